// The size and sound switches in the settings file, and where the window opens.

#include "calculator/placement.h"
#include "calculator/switch_store.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace lumika::calc;
using lumika::testing::TempDir;

namespace {

// Only "1" counts as switched on. Both 7 and the non-number x read as 0, and so does a missing
// file.
TEST(Switches, ReadZeroWithoutAFileOrForValuesOtherThanOne) {
    TempDir dir;
    EXPECT_EQ(LoadSwitches(dir.file("LUMIKAP.INI")).size, 0);
    dir.write("LUMIKAP.INI", "[CALC]\r\nWS=7\r\nML=x\r\n");
    const Switches s = LoadSwitches(dir.file("LUMIKAP.INI"));
    EXPECT_EQ(s.size, 0);
    EXPECT_EQ(s.sound, 0);
}

// The first value goes to WS and the second to ML. The file has no [CALC] section at first, so the
// save has to add one while the comment line and the other section stay.
TEST(Switches, SurviveASaveAndKeepTheRestOfTheFile) {
    TempDir dir;
    dir.write("LUMIKAP.INI", "; mine\r\n[SETDATA]\r\nSET_3=0\r\n");
    ASSERT_TRUE(SaveSwitches(dir.file("LUMIKAP.INI"), {1, 1}).isOk());
    const Switches s = LoadSwitches(dir.file("LUMIKAP.INI"));
    EXPECT_EQ(s.size, 1);
    EXPECT_EQ(s.sound, 1);
    const std::string text = dir.read("LUMIKAP.INI");
    EXPECT_NE(text.find("; mine"), std::string::npos);
    EXPECT_NE(text.find("SET_3=0"), std::string::npos);
    EXPECT_NE(text.find("[CALC]\r\nWS=1\r\nML=1"), std::string::npos);
}

// To the right, 1575 + 1125 = 2700; to the left, 1575 - 450 = 1125. The top is 1005 + 1420 = 2425
// in both cases, so the flag moves the window sideways only.
TEST(Placement, OpensRightAndBelowOrALittleLeftOfTheMainWindow) {
    const TwipsPoint right = CalculatorTopLeft({1575, 1005}, true);
    EXPECT_EQ(right.left, 2700);
    EXPECT_EQ(right.top, 2425);
    const TwipsPoint left = CalculatorTopLeft({1575, 1005}, false);
    EXPECT_EQ(left.left, 1125);
    EXPECT_EQ(left.top, 2425);
}

} // namespace
