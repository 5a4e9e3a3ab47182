#pragma once
// The calculator's arithmetic and its display, key by key, as plain values. The window applies
// what each key press asks for: a clip, a message box, reading the result aloud.

#include "calculator/reading.h"

#include <optional>
#include <string>

namespace lumika::calc {

enum class KeyKind { Digit, Point, Clear, ClearEntry, Percent, Operator };

// Operator keys by index.
inline constexpr const char OperatorText[] = {'/', '+', 'X', '-', '='};
inline constexpr int Divide = 0, Add = 1, Multiply = 2, Subtract = 3, Equals = 4;

struct Key {
    KeyKind kind = KeyKind::Clear;
    int index = 0; // the digit, or the operator's index
};

// What a key press asks of the window, besides the new display text.
struct Outcome {
    enum class Box { None, DivisionByZero, TooManyDigits };
    Box box = Box::None;             // shown before the clip
    std::string clip;                // the key's clip ("" for a key that was not taken)
    bool clipBeforeShow = false;     // operators speak before their result shows
    std::optional<ClipList> reading; // the equals key: the result, read after a short pause
};

inline constexpr const char* DivisionByZeroText = "ゼロで割れませんよ！。";
inline constexpr const char* TooManyDigitsText = "桁が多すぎて表示できませんよ！。";
inline constexpr const char* BoxTitle = "電卓";

class Calculator {
public:
    enum class Input { None, ClearEntry, Number, Negative, Operator, Percent };

    Outcome press(Key key);
    const std::string& display() const { return display_; }

    int operandCount() const { return operandCount_; }
    Input lastInput() const { return lastInput_; }
    char pendingOperator() const { return pending_; }

private:
    Outcome digit(int d);
    Outcome point();
    Outcome clear();
    Outcome clearEntry();
    Outcome percent();
    Outcome operatorKey(int index);
    Outcome::Box calculate();

    std::string display_ = "0.";
    std::optional<double> first_, second_;
    bool pointEntered_ = false;
    int operandCount_ = 0;
    Input lastInput_ = Input::None;
    char pending_ = ' ';
};

} // namespace lumika::calc
