// The size and colour cycles with their codes, and the password prompts.

#include "core/password.h"
#include "fakes.h"
#include "text_tools/colour_cycle.h"
#include "text_tools/password_prompt.h"

#include <gtest/gtest.h>

using namespace lumika;
using lumika::testing::FakeDialogs;

namespace {

// Checks that stepping through type sizes and colours agrees with looking their codes up again,
// and that RunPasswordPrompt changes a password only on the right answers. A step returns the next
// value together with the code to store for it, and the lookup must turn that code back into the
// same value. The prompt tests script a FakeDialogs through inputAnswers and then read its asked
// list, which records entry boxes and message boxes alike in the order they came up.
TEST(ColourCycle, TypeSizesStepAndGiveTheirCodes) {
    const struct {
        double from, to;
        int code;
    } steps[] = {{8.25, 12, 2}, {12, 13.5, 3}, {13.5, 18, 4}, {18, 24, 5}, {24, 8.25, 1}};
    for (auto s : steps) {
        const CycleStep<double> next = NextTypeSize(s.from);
        EXPECT_DOUBLE_EQ(next.value, s.to) << s.from;
        EXPECT_EQ(next.code, s.code) << s.from;
        EXPECT_DOUBLE_EQ(TypeSizeOfCode(s.code), s.to);
    }
    // Ten points is not in the cycle, so the step lands on the plain 12 and carries no code,
    // although 12 reached from 8.25 carries code 2.
    const CycleStep<double> odd = NextTypeSize(10);
    EXPECT_DOUBLE_EQ(odd.value, 12);
    EXPECT_FALSE(odd.code);
}

TEST(ColourCycle, TextAndBackgroundStepThroughTheSameSevenColours) {
    // The codes count down as the cycle advances: black to red gives 7, red to green 6, and so on
    // until white to black gives 1.
    const struct {
        ColourRgb from, to;
        int code;
    } steps[] = {{Colours::Black, Colours::Red, 7},    {Colours::Red, Colours::Green, 6},
                 {Colours::Green, Colours::Yellow, 5}, {Colours::Yellow, Colours::Blue, 4},
                 {Colours::Blue, Colours::Cyan, 3},    {Colours::Cyan, Colours::White, 2},
                 {Colours::White, Colours::Black, 1}};
    for (auto s : steps) {
        for (auto next : {NextTextColour(s.from), NextBackColour(s.from)}) {
            EXPECT_EQ(next.value, s.to);
            EXPECT_EQ(next.code, s.code);
        }
        // The code stored for a colour gives that colour back (code 1 is black for both).
        EXPECT_EQ(TextColourOfCode(s.code), s.to);
        EXPECT_EQ(BackColourOfCode(s.code), s.to);
    }
    // A colour outside the seven is where the two cycles differ: text falls back to black and
    // background to white, again without a code.
    const ColourRgb grey{128, 128, 128};
    EXPECT_EQ(NextTextColour(grey).value, Colours::Black);
    EXPECT_FALSE(NextTextColour(grey).code);
    EXPECT_EQ(NextBackColour(grey).value, Colours::White);
    EXPECT_FALSE(NextBackColour(grey).code);
}

// Code 0 must not be treated like code 1: for the background, 1 is black but 0 falls back to
// white. Negative codes take the same fallback as those above the table.
TEST(ColourCycle, CodeZeroAndCodesPastTheTableGiveThePlainLook) {
    for (int code : {0, 8, 9, 42, -1}) {
        EXPECT_DOUBLE_EQ(TypeSizeOfCode(code), 12) << code;
        EXPECT_EQ(TextColourOfCode(code), Colours::Black) << code;
        EXPECT_EQ(BackColourOfCode(code), Colours::White) << code;
    }
    // Codes 6 and 7 exist only as colours: their size is the plain one.
    EXPECT_DOUBLE_EQ(TypeSizeOfCode(6), 12);
    EXPECT_DOUBLE_EQ(TypeSizeOfCode(7), 12);
    // A schedule with codes 4, 6 and 3 is 18 points, green on cyan; 5, 7, 2 is 24, red on white.
    EXPECT_DOUBLE_EQ(TypeSizeOfCode(4), 18);
    EXPECT_EQ(TextColourOfCode(6), Colours::Green);
    EXPECT_EQ(BackColourOfCode(3), Colours::Cyan);
    EXPECT_DOUBLE_EQ(TypeSizeOfCode(5), 24);
    EXPECT_EQ(TextColourOfCode(7), Colours::Red);
    EXPECT_EQ(BackColourOfCode(2), Colours::White);
}

// Every text and title differs from the others, so a test can tell from what was recorded which
// box was shown.
PasswordPromptTexts texts() {
    PasswordPromptTexts t;
    t.set = {"set", "SetTitle", "", false};
    t.confirm = {"again", "ConfirmTitle", "", false};
    t.remove = {"remove", "RemoveTitle", "", false};
    t.mismatch = "mismatch";
    t.wrong = "wrong";
    t.boxTitle = "Lumika";
    return t;
}

// An empty stored value makes the prompt set a password. It asks twice, and the result to store is
// a hash that matches the entry, not the entry itself.
TEST(PasswordPrompt, SetsAPasswordOnlyWhenTwoMaskedEntriesAgree) {
    FakeDialogs d;
    d.inputAnswers = {std::string("ab12"), std::string("ab12")};
    PasswordChange c = RunPasswordPrompt(d, "", texts());
    EXPECT_TRUE(c.changed);
    EXPECT_TRUE(IsPasswordHash(c.stored));
    EXPECT_TRUE(PasswordMatches(c.stored, "ab12"));
    ASSERT_EQ(d.asked.size(), 2u);
    EXPECT_TRUE(d.asked[0].masked);
    EXPECT_TRUE(d.asked[1].masked);
    EXPECT_EQ(d.asked[1].title, "ConfirmTitle");

    FakeDialogs differ;
    // The entries differ only in their last character. The stored value stays as it was and the
    // last box shown is the mismatch message.
    differ.inputAnswers = {std::string("ab12"), std::string("ab13")};
    c = RunPasswordPrompt(differ, "", texts());
    EXPECT_FALSE(c.changed);
    EXPECT_EQ(c.stored, "");
    EXPECT_EQ(differ.asked.back().text, "mismatch");

    FakeDialogs cancelled; // no answers scripted: the first box is cancelled
    c = RunPasswordPrompt(cancelled, "", texts());
    EXPECT_FALSE(c.changed);
    EXPECT_EQ(cancelled.asked.size(), 1u);
}

// With a password already stored, the prompt removes it instead: one matching entry is enough, and
// the new stored value is empty, the same value from which the test above starts setting one.
TEST(PasswordPrompt, RemovesThePasswordOnlyForTheRightEntry) {
    const std::string stored = HashPassword("ab12");
    FakeDialogs right;
    right.inputAnswers = {std::string("ab12")};
    PasswordChange c = RunPasswordPrompt(right, stored, texts());
    EXPECT_TRUE(c.changed);
    EXPECT_EQ(c.stored, "");
    EXPECT_TRUE(right.asked[0].masked);

    FakeDialogs wrong;
    wrong.inputAnswers = {std::string("nope")};
    c = RunPasswordPrompt(wrong, stored, texts());
    EXPECT_FALSE(c.changed);
    // A wrong entry hands back the very hash that was passed in, so a caller that saves c.stored
    // anyway loses nothing.
    EXPECT_EQ(c.stored, stored);
    EXPECT_EQ(wrong.asked.back().text, "wrong");

    FakeDialogs older; // a clear value of an older file is still accepted
    older.inputAnswers = {std::string("ab12")};
    EXPECT_TRUE(RunPasswordPrompt(older, "ab12", texts()).changed);
}

} // namespace
