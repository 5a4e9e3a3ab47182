// The calculator's keys, typed as the keyboard types them: what the display shows, what each
// key says, the message boxes and what "=" reads aloud.

#include "calculator/calculator.h"
#include "calculator/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumika::calc;

namespace {

// Both vectors get one entry for each key, so the same index in either belongs to the same
// keystroke.
struct Typed {
    std::vector<std::string> displays; // after each key
    std::vector<Outcome> outcomes;
};

// Drives c with one press for each character and reads the display after the press, so an entry
// shows the effect of its own key. The calculator keeps its state, and a second call goes on from
// the first.
Typed type(Calculator& c, const std::string& keys) {
    Typed t;
    for (char ch : keys) {
        const auto key = KeyForCharacter(static_cast<unsigned char>(ch));
        EXPECT_TRUE(key.has_value()) << ch;
        t.outcomes.push_back(c.press(*key));
        t.displays.push_back(c.display());
    }
    return t;
}

// Starts from a new calculator each time, so calls do not influence one another.
std::string display(const std::string& keys) {
    Calculator c;
    type(c, keys);
    return c.display();
}

// A trailing point marks a number still being typed, and a computed result has none. Results are
// cut to three decimals, not rounded: 2/3 shows 0.666. Entries hold twelve characters with the
// sign counted, so the thirteenth digit of 1234567890123 is dropped and -123456789012 loses its
// last digit. With "%" the second number is a share of the first: 50+10% gives 5, not 60. The
// escape case is split into two literals because "\x1b3" would be read as one longer hex escape.
TEST(CalculatorKeys, ShowWhatTheyComputed) {
    const struct {
        const char* keys;
        const char* display;
    } cases[] = {
        {"", "0."},
        {"5", "5."},
        {"53", "53."},
        {"53.2", "53.2"},
        {".", "0."},
        {".5", "0.5"},
        {"0.05", "0.05"},
        {"12+3=", "15"},
        {"9-12=", "-3"},
        {"6X7=", "42"},
        {"2/3=", "0.666"},
        {"2+3+4=", "9"},
        {"2+3=4=", "4"},
        {"2+3=-1=", "4"},
        {"5X-3=", "-15"},
        {"-5+2=", "-3"},
        {"-.5+1=", "0.5"},
        {"200X5%=", "10"},
        {"50+10%=", "5"},
        {"5%", "0.05"},
        {"12+C", "0."},
        {"12+C3+4=", "7"},
        {"12+5\x1b"
         "3=",
         "15"},
        {"3x4=", "12"},
        {"3*4\r", "12"},
        {"1234567890123", "123456789012."},
        {"-123456789012", "-12345678901."},
        {"999999X999999=", "999998000001"},
        {"5+3%4=2+3=", "5"}, // a number typed after "%" does not stop the operators
        {"5+3%%=", "0.001"},
        {"+", ""}, // an operator before any number shows the unset result as nothing
        {"+7=", "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(display(c.keys), c.display) << c.keys;
}

TEST(CalculatorKeys, MinusAfterAnOperatorSignsTheNextNumber) {
    Calculator c;
    const Typed t = type(c, "5X-3=");
    // The result of "5X" shows as "5" without the point. The minus that follows changes nothing on
    // the display; it is held back until the 3 arrives and makes the entry "-3.", so 5 times -3
    // gives -15.
    EXPECT_EQ(t.displays, (std::vector<std::string>{"5.", "5", "5", "-3.", "-15"}));
    EXPECT_EQ(t.outcomes.back().reading, (ClipList{"WAV109", "WAV201", "WAV05"}));
}

TEST(CalculatorKeys, ANumberAfterEqualsStartsAfresh) {
    Calculator c;
    const Typed t = type(c, "2+3=4=");
    // Index 3 is the first "=", 4 the digit typed after it and 5 the second "=". The 5 from 2+3
    // plays no part in the last result.
    EXPECT_EQ(t.displays[3], "5");
    EXPECT_EQ(t.displays[4], "4.");
    EXPECT_EQ(t.displays[5], "4");
}

// Division by zero and a result too long for the display are refused with a box; the first
// operand stays and the calculator goes on from it.
TEST(CalculatorKeys, ARefusedResultKeepsTheFirstOperand) {
    const struct {
        const char* keys;
        Outcome::Box box;
        const char* kept;
        const char* more;
        const char* then;
    } cases[] = {
        {"1/0=", Outcome::Box::DivisionByZero, "1", "+2=", "3"},
        {"999999999999X10=", Outcome::Box::TooManyDigits, "999999999999", "-9=", "999999999990"},
    };
    for (const auto& k : cases) {
        Calculator c;
        const Typed t = type(c, k.keys);
        EXPECT_EQ(t.outcomes.back().box, k.box) << k.keys;
        EXPECT_EQ(c.display(), k.kept) << k.keys;
        // Types the whole sequence again on a new calculator, refused step included. "1/0=" leaves
        // 1, and "+2=" then gives 3; 999999999999 less 9 gives 999999999990.
        EXPECT_EQ(display(std::string(k.keys) + k.more), k.then) << k.keys;
    }
}

TEST(CalculatorKeys, AFullEntryTakesNoMoreDigits) {
    Calculator c;
    type(c, "123456789012");
    // The entry already holds twelve digits. The refused thirteenth says no clip, which is how a
    // caller can tell that nothing went in.
    EXPECT_TRUE(c.press({KeyKind::Digit, 3}).clip.empty());
    EXPECT_EQ(c.display(), "123456789012.");
    EXPECT_EQ(c.press({KeyKind::Point, 0}).clip, "WAV107"); // the point still goes in
}

TEST(CalculatorKeys, ClearEntryKeepsTheOperandsAndClearForgetsThem) {
    Calculator c;
    // "\x1b" is the clear-entry key: it drops the 5 but leaves the 8 and the waiting "+".
    type(c, "8+5\x1b");
    EXPECT_EQ(c.display(), "0.");
    EXPECT_EQ(c.operandCount(), 1);
    EXPECT_EQ(c.pendingOperator(), '+');
    type(c, "C");
    EXPECT_EQ(c.operandCount(), 0);
    EXPECT_EQ(c.pendingOperator(), ' ');
    EXPECT_EQ(c.lastInput(), Calculator::Input::None);
}

TEST(CalculatorKeys, EachKeySaysItsClip) {
    const struct {
        char key;
        const char* clip;
    } cases[] = {
        {'0', "WAV00"},     {'1', "WAV01"},  {'9', "WAV09"},  {'C', "WAV100"},
        {'\x1b', "WAV101"}, {'+', "WAV102"}, {'-', "WAV103"}, {'X', "WAV104"},
        {'/', "WAV105"},    {'=', "WAV106"}, {'.', "WAV107"}, {'%', "WAV108"},
    };
    // Each key gets its own calculator, so the clip cannot depend on keys pressed earlier.
    for (const auto& c : cases) {
        Calculator calc;
        const Outcome out = calc.press(*KeyForCharacter(static_cast<unsigned char>(c.key)));
        EXPECT_EQ(out.clip, c.clip) << c.key;
        // "=" carries a reading even when it is the first key, with nothing computed yet.
        EXPECT_EQ(out.reading.has_value(), c.key == '=') << c.key;
    }
}

TEST(CalculatorKeys, OperatorsSpeakBeforeTheirResultShowsAndDigitsAfter) {
    Calculator c;
    EXPECT_FALSE(c.press({KeyKind::Digit, 4}).clipBeforeShow);
    EXPECT_TRUE(c.press({KeyKind::Operator, Add}).clipBeforeShow);
}

// Case matters for the clear key: "C" is a key and "c" is not, though both "X" and "x" multiply.
// The plus in the list is the full-width one, which is not taken for the ASCII "+".
TEST(Keyboard, IgnoresCharactersThatAreNoKey) {
    for (char32_t c : {U'c', U'a', U' ', U'\t', U'(', U'＋', U'e'})
        EXPECT_FALSE(KeyForCharacter(c).has_value()) << static_cast<int>(c);
}

} // namespace
