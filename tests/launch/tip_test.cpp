// The tool tip: when it shows, where, and what removes it.
#include "gdi_surface.h"
#include "host_window.h"
#include "test_host.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

namespace launchtest {
namespace {

// Moves a simulated mouse over launch buttons, advances timers by hand and then looks for host
// windows of class "static", which is how a shown tip is recognised. The fixture tests make their
// buttons through tipButton, which sets the tool tip flag and the caption, and they share one
// TestHost holding the desktop, the timers and the windows. The order is move, then time, then
// look, because a tip comes from a timer and not from the move itself. The last test builds its
// own hosts, since it varies the run mode.
class Tip : public testing::Test {
protected:
    LaunchButton* tipButton(QRect outer, const QString& caption) {
        LaunchButton* b = t.button(outer);
        b->setFlag(LAUNCH_PROP_TOOLTIP, true);
        b->setCaption(caption);
        return b;
    }
    std::vector<LaunchWnd> tips() { return t.host().windowsOfClass(QStringLiteral("static")); }
    bool tipTimerRuns(LaunchButton* b) {
        return t.timers.isRunning(lumika::launchhost::timerKey(b->wnd(), LAUNCH_TIMER_TIP));
    }
    // The expected size is measured with the system's fixed font and not written as a number, so
    // it follows the fonts of the machine; 10 is added to the text's width and 2 to its height.
    QSize tipSize(const QString& caption) {
        const QSize text = lumika::launchhost::textExtent(
            lumika::launchhost::drawingFont(QFontDatabase::systemFont(QFontDatabase::FixedFont)),
            caption);
        return text + QSize(10, 2);
    }

    TestHost t;
};

TEST_F(Tip, AppearsSixHundredMillisecondsAfterTheLastMove) {
    LaunchButton* b = tipButton(QRect(10, 10, 122, 42), QStringLiteral("メモ帳"));
    t.moveMouse(b, {5, 5});
    t.timers.advance(400);
    t.moveMouse(b, {8, 6});
    // The second move restarts the wait: 999 ms have passed since the first move but 599 since the
    // last one, so one more millisecond is needed.
    t.timers.advance(599);
    EXPECT_TRUE(tips().empty());
    t.timers.advance(1);
    ASSERT_EQ(tips().size(), 1u);
    const LaunchWnd tip = tips()[0];
    EXPECT_EQ(t.host().windowText(tip), QStringLiteral("メモ帳"));
    EXPECT_EQ(t.host().windowOwner(tip), b->wnd());
    // The tip's top left corner lies 22 below the cursor at the same x.
    EXPECT_EQ(t.host().windowRect(tip),
              QRect(t.desktop.cursor + QPoint(0, 22), tipSize(QStringLiteral("メモ帳"))));
}

TEST_F(Tip, IsPushedBackAtTheScreensRightAndBottomEdges) {
    LaunchButton* b = tipButton(QRect(10, 10, 122, 42), QStringLiteral("電卓を起動します"));
    t.moveMouse(b, {110, 35});
    // Shrinking the screen after the move leaves 5 pixels to the right of the cursor and below it,
    // so the usual place 22 lower would be off the screen and the tip's far edges must end on the
    // screen's edges.
    t.desktop.screen = QSize(t.desktop.cursor.x() + 5, t.desktop.cursor.y() + 5);
    t.timers.advance(600);
    ASSERT_EQ(tips().size(), 1u);
    const QRect tip = t.host().windowRect(tips()[0]);
    EXPECT_EQ(tip.x() + tip.width(), t.desktop.screen.width());
    EXPECT_EQ(tip.y() + tip.height(), t.desktop.screen.height());
}

TEST_F(Tip, MovingToAnotherButtonHandsItOver) {
    LaunchButton* a = tipButton(QRect(10, 10, 122, 42), QStringLiteral("A"));
    LaunchButton* b = tipButton(QRect(10, 60, 122, 42), QStringLiteral("B"));
    t.moveMouse(a);
    t.timers.advance(600);
    ASSERT_EQ(tips().size(), 1u);

    // The first move onto b takes a's tip away and stops its timer but starts no wait for b, so
    // 600 ms later there is still nothing; it takes another move over b to start one.
    t.moveMouse(b);
    EXPECT_TRUE(tips().empty());
    EXPECT_FALSE(tipTimerRuns(a));
    t.timers.advance(600);
    EXPECT_TRUE(tips().empty());

    t.moveMouse(b);
    t.timers.advance(600);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(t.host().windowText(tips()[0]), QStringLiteral("B"));
}

TEST_F(Tip, PressRemovesItAtOnce) {
    LaunchButton* b = tipButton(QRect(10, 10, 122, 42), QStringLiteral("A"));
    t.moveMouse(b);
    t.timers.advance(600);
    ASSERT_EQ(tips().size(), 1u);
    t.press(b);
    EXPECT_TRUE(tips().empty());
    EXPECT_FALSE(tipTimerRuns(b));
}

TEST_F(Tip, LeavingTheButtonRemovesItAtTheNextTick) {
    LaunchButton* b = tipButton(QRect(10, 10, 122, 42), QStringLiteral("A"));
    t.moveMouse(b);
    t.timers.advance(600);
    ASSERT_EQ(tips().size(), 1u);
    // The cursor is moved without a mouse message to the button, so the leave can be noticed only
    // by the tip timer, which must still be running while the tip shows.
    t.desktop.cursor += QPoint(300, 0);
    t.timers.advance(600);
    EXPECT_TRUE(tips().empty());
    EXPECT_FALSE(tipTimerRuns(b));
}

TEST_F(Tip, EnterLeavesAShownTip) {
    LaunchButton* b = tipButton(QRect(10, 10, 122, 42), QStringLiteral("A"));
    t.moveMouse(b);
    t.timers.advance(600);
    t.focus(b);
    t.key(b, Qt::Key_Return, true);
    t.key(b, Qt::Key_Return, false);
    // Delivering the posted messages gives a start the chance to happen before the count of
    // started programs is read.
    t.host().deliverPostedMessages();
    EXPECT_EQ(t.started.size(), 0u); // no Path
    EXPECT_EQ(tips().size(), 1u);
}

TEST(TipOff, NoTipWithoutToolTipOrInTheDesignEnvironment) {
    // Each pass lacks one condition: in run mode the flag is off, and in the design environment it
    // is on.
    for (bool runMode : {true, false}) {
        TestHost t(runMode);
        LaunchButton* b = t.button();
        b->setCaption(QStringLiteral("A"));
        b->setFlag(LAUNCH_PROP_TOOLTIP, !runMode);
        t.moveMouse(b);
        EXPECT_FALSE(t.timers.isRunning(lumika::launchhost::timerKey(b->wnd(), LAUNCH_TIMER_TIP)));
        t.timers.advance(600);
        EXPECT_TRUE(t.host().windowsOfClass(QStringLiteral("static")).empty());
    }
}

} // namespace
} // namespace launchtest
