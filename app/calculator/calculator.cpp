/*
 * Turns key presses into a new display text and an Outcome for the window. press() hands each key
 * to one handler. Digits and the point only edit display_; an operand is counted and read back
 * from that text when an operator key follows. The operator in pending_ is therefore applied one
 * operator key later, once two operands are collected. lastInput_ decides whether a digit extends
 * the number or starts a new one.
 */
#include "calculator/calculator.h"

#include "calculator/number_text.h"

#include <algorithm>

namespace lumika::calc {
namespace {

// An entry holds at most as many characters, besides its point, as a result shows.
bool entryFits(const std::string& text) {
    return text.size() - static_cast<std::size_t>(std::count(text.begin(), text.end(), '.')) <=
           ResultWidth;
}

// Operands collected, never more than the two a calculation takes, so that a percent key
// followed by a number cannot leave the calculator ignoring every operator.
int collectOne(int count) {
    return std::min(count + 1, 2);
}

Outcome saying(std::string clip) {
    Outcome out;
    out.clip = std::move(clip);
    return out;
}

} // namespace

Outcome Calculator::press(Key key) {
    switch (key.kind) {
    case KeyKind::Digit:
        return digit(key.index);
    case KeyKind::Point:
        return point();
    case KeyKind::Clear:
        return clear();
    case KeyKind::ClearEntry:
        return clearEntry();
    case KeyKind::Percent:
        return percent();
    case KeyKind::Operator:
        return operatorKey(key.index);
    }
    return {};
}

// Works on copies and commits them only after the width check, so a refused key changes no state.
// pointEntered_ counts only while a number is being typed, since other keys can leave it set.
// Digits 1, 2, point, 5 give "1.", "12.", "12." and "12.5".
Outcome Calculator::digit(int d) {
    std::string text = lastInput_ == Input::Number ? display_ : ".";
    const bool pointEntered = lastInput_ == Input::Number && pointEntered_;
    const char c = static_cast<char>('0' + d);
    if (pointEntered)
        text += c;
    else
        text.insert(text.find('.'), 1, c);
    if (lastInput_ == Input::Negative)
        text = "-" + text;
    if (!entryFits(text))
        return {}; // the display is full: the key is not taken
    display_ = text;
    pointEntered_ = pointEntered;
    lastInput_ = Input::Number;
    return saying(std::string("WAV0") + c);
}

Outcome Calculator::point() {
    if (lastInput_ == Input::Negative)
        display_ = "-0.";
    else if (lastInput_ != Input::Number)
        display_ = "0.";
    pointEntered_ = true;
    lastInput_ = Input::Number;
    return saying("WAV107");
}

Outcome Calculator::clear() {
    display_ = "0.";
    first_ = 0.0;
    second_ = 0.0;
    pointEntered_ = false;
    operandCount_ = 0;
    lastInput_ = Input::None;
    pending_ = ' ';
    return saying("WAV100");
}

// Keeps first_, pending_ and operandCount_, so 5 + 3, clear entry, 4 = still gives 9.
Outcome Calculator::clearEntry() {
    display_ = "0.";
    pointEntered_ = false;
    lastInput_ = Input::ClearEntry;
    return saying("WAV101");
}

Outcome Calculator::percent() {
    display_ = GeneralFormat(LeadingNumber(display_) / 100.0).substr(0, ResultWidth);
    lastInput_ = Input::Percent;
    // Replaces the waiting operator with a multiplication by the hundredth: 200 X 50 % = shows
    // 0.5, then 100.
    pending_ = '%';
    operandCount_ = collectOne(operandCount_);
    pointEntered_ = true;
    return saying("WAV108");
}

Outcome::Box Calculator::calculate() {
    const double a = first_.value_or(0.0);
    const double b = second_.value_or(0.0);
    double result = a;
    switch (pending_) {
    case '+':
        result = a + b;
        break;
    case '-':
        result = a - b;
        break;
    case 'X':
    case '%':
        result = a * b;
        break;
    case '/':
        if (b == 0.0)
            return Outcome::Box::DivisionByZero;
        result = a / b;
        break;
    case '=':
        // A number typed after "=" starts a new calculation, so it replaces the old result.
        first_ = second_;
        return Outcome::Box::None;
    default:
        return Outcome::Box::None;
    }
    if (!FitsDisplay(result))
        return Outcome::Box::TooManyDigits; // the first operand keeps its value
    first_ = result;
    return Outcome::Box::None;
}

// The index must be 0 to 4, as it picks from two tables unchecked. For 2 + 3 =, "+" stores 2 in
// first_ and waits; "=" stores 3 in second_, calculates 5 and leaves it as the one operand of the
// next calculation.
Outcome Calculator::operatorKey(int index) {
    static constexpr const char* Clips[] = {"WAV105", "WAV102", "WAV104", "WAV103", "WAV106"};
    const char t = OperatorText[index];
    Outcome out = saying(Clips[index]);
    out.clipBeforeShow = true;

    const std::string entry = display_;
    if (lastInput_ == Input::Number)
        operandCount_ = collectOne(operandCount_);
    switch (operandCount_) {
    case 0:
        if (t == '-' && lastInput_ != Input::Negative) {
            display_ = "-" + display_;
            lastInput_ = Input::Negative;
        }
        break;
    case 1:
        first_ = LeadingNumber(display_);
        // A minus right after another operator is the sign of the next number: 5 X - 3 = gives
        // -15. After "=" it subtracts from the result instead.
        if (t == '-' && lastInput_ != Input::Number && pending_ != '=') {
            display_ = "-";
            lastInput_ = Input::Negative;
        }
        break;
    case 2:
        second_ = LeadingNumber(entry);
        out.box = calculate();
        operandCount_ = 1;
        break;
    default:
        break;
    }
    // While a sign waits for its number, the earlier operator stays pending.
    if (lastInput_ != Input::Negative) {
        lastInput_ = Input::Operator;
        pending_ = t;
    }

    const ResultText result = ResultDisplay(first_);
    display_ = result.shown;
    if (index == Equals)
        out.reading = ReadAloud(result.shown, result.length, result.place);
    return out;
}

} // namespace lumika::calc
