/*
 * Checks the arithmetic that brings a window back within reach when its saved place is no longer
 * on a screen. Each case gives ReachablePosition a window rectangle, a grip inside it and a list
 * of screens, and expects the top-left corner to use. The grip is the part that must stay visible;
 * the rest of the window may hang off the screen.
 */
#include "ui/window_ops.h"

#include <gtest/gtest.h>

using namespace lumika;

namespace {

// A titled window: 131 × 161 outer, its title bar the top 28 pixels.
const QSize Outer(131, 161);
// A grip is measured from the window's own top-left corner, not from the screen's.
const QRect Title(0, 0, 131, 28);
const QRect Hd(0, 0, 1920, 1080);

// The text in what is printed when a case fails, as the values alone would not say which situation
// was meant.
struct Case {
    const char* what;
    QPoint at;
    QRect grip;
    std::vector<QRect> screens;
    QPoint expected;
};

class Placement : public ::testing::TestWithParam<Case> {};

TEST_P(Placement, KeepsTheGripOnAScreen) {
    const Case& c = GetParam();
    EXPECT_EQ(ReachablePosition(QRect(c.at, Outer), c.grip, c.screens), c.expected) << c.what;
}

// The main window without a window manager: only its panel button (87, 0, 32 × 32) must show.
const QRect PanelButton(87, 0, 32, 32);

// A window moves only as far as its grip needs: at the right edge 1920 - 131 = 1789, at the bottom
// 1080 - 28 = 1052, on the second monitor 1920 + 1280 - 131 = 3069. The panel button starts 87
// pixels in, so x may go down to -87. A grip spread over two adjoining screens counts as visible
// and stays.
INSTANTIATE_TEST_SUITE_P(
    Screens, Placement,
    ::testing::Values(
        Case{"wholly on screen stays", {300, 200}, Title, {Hd}, {300, 200}},
        Case{"half off the left edge", {-60, 200}, Title, {Hd}, {0, 200}},
        Case{"half off the right edge", {1850, 200}, Title, {Hd}, {1789, 200}},
        Case{"title above the top edge", {300, -10}, Title, {Hd}, {300, 0}},
        Case{"title below the bottom edge", {300, 1070}, Title, {Hd}, {300, 1052}},
        Case{"far off in a corner", {-3000, -3000}, Title, {Hd}, {0, 0}},
        Case{"body below the bottom is fine", {300, 1000}, Title, {Hd}, {300, 1000}},
        Case{"untitled: the panel button off the left", {-200, -200}, PanelButton, {Hd}, {-87, 0}},
        Case{"untitled: the panel button just on", {-87, 500}, PanelButton, {Hd}, {-87, 500}},
        Case{"3840 wide, FormLeft 45000 twips = 3000 px",
             {3000, 67},
             Title,
             {QRect(0, 0, 3840, 2160)},
             {3000, 67}},
        Case{"saved on the second monitor, which is there",
             {2500, 300},
             Title,
             {Hd, QRect(1920, 0, 1280, 1024)},
             {2500, 300}},
        Case{"partly off the second monitor: stays on it",
             {3150, 300},
             Title,
             {Hd, QRect(1920, 0, 1280, 1024)},
             {3069, 300}},
        Case{"saved on the second monitor, which is gone", {2500, 300}, Title, {Hd}, {1789, 300}},
        Case{"the second monitor left of the first, gone", {-1000, 300}, Title, {Hd}, {0, 300}},
        Case{"across two monitors side by side",
             {1850, 300},
             Title,
             {Hd, QRect(1920, 0, 1280, 1024)},
             {1850, 300}},
        Case{"wider than the screen: its left edge shows",
             {-50, 10},
             QRect(0, 0, 700, 28),
             {QRect(0, 0, 640, 480)},
             {0, 10}},
        Case{"no screens known: untouched", {-50, -50}, Title, {}, {-50, -50}}));

} // namespace
