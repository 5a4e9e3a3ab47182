/*
 * Checks how a window whose remembered place cannot be reached is brought back. The table drives
 * ReachablePosition, a calculation on plain rectangles, so monitors can be added or removed
 * without any hardware. The last test goes through real widgets: a form from Forms is sent to a
 * place off the screen and must land on it, clear of the character window. Two rules run through
 * both: a window that can be reached stays where the user left it, and one that cannot is moved
 * wholly onto a screen.
 */
#include "ui/forms.h"
#include "ui/stacking.h"
#include "ui/window_ops.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using namespace lumika;

namespace {

// A titled window: 131 × 161 outer, its title bar the top 28 pixels.
const QSize Outer(131, 161);
const QRect Title(0, 0, 131, 28);
const QRect Hd(0, 0, 1920, 1080);

// One row of the table. Places and screens share one desktop coordinate system, in pixels; the
// window always has the size Outer.
struct Case {
    const char* what;
    QPoint at;
    // The part that must be on screen for the window to be reachable, measured from the window's
    // own top left corner. The rest may hang off: with the panel button at x 87, a window at -87
    // is still in reach.
    QRect grip;
    std::vector<QRect> screens;
    QPoint expected;
    // Left empty in most rows, which means there is nobody to keep clear of.
    QRect her = {}; // the character window, which a pulled window is kept off
};

class Placement : public ::testing::TestWithParam<Case> {};

// Only the grip decides whether to move, but the whole window decides where to. With the title at
// y 1070, 1070 + 28 passes 1080, so the window goes to 1080 - 161 = 919; at y 1000 the title fits
// and the body may hang below. Off the right edge, x becomes 1920 - 131 = 1789.
TEST_P(Placement, PullsAnUnreachableWindowWhollyOntoAScreenBesideHer) {
    const Case& c = GetParam();
    EXPECT_EQ(ReachablePosition(QRect(c.at, Outer), c.grip, c.screens, c.her), c.expected)
        << c.what;
}

// The second of three monitors, lower than the first.
const QRect Middle(1920, 56, 1280, 1024);

// The main window without a window manager: only its panel button (87, 0, 32 × 32) must show.
const QRect PanelButton(87, 0, 32, 32);

// Keeping off her starts from the pulled place and takes the shortest way that has room. From
// (3300, 400) the pull gives x 3200 - 131 = 3069, which covers her. Below her is y 350 + 147 =
// 497, a move of 97; left is x 3079 - 131 = 2948, a move of 121; above is y 350 - 161 = 189, a
// move of 211; right has no room. So it goes to (3069, 497). A window that needed no pull may lie
// over her.
INSTANTIATE_TEST_SUITE_P(
    Screens, Placement,
    ::testing::Values(
        Case{"wholly on screen stays", {300, 200}, Title, {Hd}, {300, 200}},
        Case{"half off the left edge", {-60, 200}, Title, {Hd}, {0, 200}},
        Case{"half off the right edge", {1850, 200}, Title, {Hd}, {1789, 200}},
        Case{"title above the top edge", {300, -10}, Title, {Hd}, {300, 0}},
        Case{"title below the bottom edge: wholly back", {300, 1070}, Title, {Hd}, {300, 919}},
        Case{"far off in a corner", {-3000, -3000}, Title, {Hd}, {0, 0}},
        Case{"body below the bottom is fine", {300, 1000}, Title, {Hd}, {300, 1000}},
        Case{"untitled: the panel button off the left", {-200, -200}, PanelButton, {Hd}, {0, 0}},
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
        Case{"no screens known: untouched", {-50, -50}, Title, {}, {-50, -50}},
        // Three monitors not aligned at the top; the third one (right) is gone.
        Case{"saved on the third monitor: wholly on the second, at its right edge",
             {3300, 400},
             Title,
             {Hd, Middle},
             {3069, 400}},
        Case{"saved below the second monitor's bottom, in no monitor's area",
             {2500, 1060},
             Title,
             {Hd, Middle},
             {2500, 919}},
        Case{"pulled over her: goes below her, the nearest free place",
             {3300, 400},
             Title,
             {Hd, Middle},
             {3069, 497},
             QRect(3079, 350, 121, 147)},
        Case{"pulled over her near the top: above has no room, below is nearer than left",
             {1850, 90},
             Title,
             {Hd},
             {1789, 100},
             QRect(1700, 0, 300, 100)},
        Case{"no free place beside her on the screen: lies where pulled",
             {700, 10},
             Title,
             {QRect(0, 0, 640, 480)},
             {509, 10},
             QRect(0, 0, 640, 480)},
        Case{"reachable over her: the user's own place stays",
             {3000, 400},
             Title,
             {Hd, Middle},
             {3000, 400},
             QRect(3079, 350, 121, 147)},
        Case{"pulled beside her but not over her: only pulled",
             {-500, 700},
             Title,
             {Hd},
             {0, 700},
             QRect(500, 0, 121, 147)}));

} // namespace

namespace {

// Her window at the right edge of the screen, and a window whose remembered place lies on a
// screen that is gone, further right at her height.
TEST(PulledPlace, AWindowFromAMissingScreenComesBackWhollyOnTheScreenAndOffHer) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget her(nullptr, Qt::Window | Qt::FramelessWindowHint);
    // The form below is not handed her window, so this marks it as the one to keep clear of.
    StackAsCharacter(&her);
    // QRect's right() is the last column inside, so a width of 121 starting at right() - 120 ends
    // exactly at the screen's edge.
    her.setGeometry(screen.right() - 120, screen.top() + 100, 121, 147);
    her.show();
    Forms forms;
    forms.define("Probe", [](Forms& f) {
        auto w = std::make_unique<Form>("Probe", f);
        w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        w->resize(150, 100);
        return w;
    });
    Form* w = forms.get("Probe");
    // Pulling alone would not be enough: at the right edge, 120 below the top, the 150 × 100 form
    // would cover her, who spans 100 to 246. It has to move a second time to pass both checks
    // below.
    w->moveToRememberedPlace(QPoint(screen.right() + 600, screen.top() + 120));
    EXPECT_TRUE(screen.contains(w->frameGeometry()));
    EXPECT_FALSE(w->frameGeometry().intersects(her.frameGeometry()));
    EXPECT_TRUE(w->standsWherePulled());
    w->move(w->pos() + QPoint(-20, 0)); // the user moves it: its place now
    EXPECT_FALSE(w->standsWherePulled());
}

} // namespace
