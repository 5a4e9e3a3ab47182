/*
 * Checks from a table of rectangles when she gives up her place above other windows: only a
 * full-screen rectangle that overlaps hers makes her yield.
 */
#include "ui/full_screen_watch.h"

#include <gtest/gtest.h>

using namespace lumika;

namespace {

// Left's last column is 1919 and Right's first is 1920.
const QRect Left(0, 0, 1920, 1080), Right(1920, 0, 1280, 1024);

struct Case {
    const char* what;
    std::optional<QRect> fullScreen;
    std::optional<QRect> her;
    bool yields;
};

class FullScreen : public ::testing::TestWithParam<Case> {};

TEST_P(FullScreen, SheLeavesTheAboveLayerOnlyForAnActiveFullScreenWindowOverHer) {
    const Case& c = GetParam();
    EXPECT_EQ(YieldsToFullScreen(c.fullScreen, c.her), c.yields) << c.what;
}

// At x = 1799 she ends at column 1919, short of Right; at 1850 she reaches 1970 and overlaps it.
INSTANTIATE_TEST_SUITE_P(
    Monitors, FullScreen,
    ::testing::Values(
        Case{"the active window is not full screen", std::nullopt, QRect(105, 67, 121, 147), false},
        Case{"full screen on her monitor", Left, QRect(105, 67, 121, 147), true},
        Case{"full screen on the other monitor", Right, QRect(105, 67, 121, 147), false},
        Case{"she stands at the very edge of the other monitor", Right, QRect(1799, 0, 121, 147),
             false},
        Case{"she stands across both monitors", Right, QRect(1850, 0, 121, 147), true},
        Case{"she is not shown", Left, std::nullopt, false}));

} // namespace
