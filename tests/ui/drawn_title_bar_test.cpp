// The title bar Lumika draws for windows whose title bar has no buttons, or only its own.

#include "mouse_input.h"
#include "ui/drawn_title_bar.h"
#include "ui/window_ops.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

struct TitledWindow {
    QWidget window;
    DrawnTitleBar* bar;
    explicit TitledWindow(const char* caption, QSize size = {121, 129 + DrawnTitleBar::Height},
                          unsigned buttons = 0) {
        window.setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
        bar = new DrawnTitleBar(&window, DrawnTitleBar::Plain, buttons);
        window.setWindowTitle(QString::fromUtf8(caption));
        window.setFixedSize(size);
    }
    QColor stripColour() { return bar->grab().toImage().pixelColor(1, 1); }
};

TEST(DrawnTitleBar, TheWindowIsFramelessWithTheStripOnTopAndItsControlsBelow) {
    TitledWindow t("Lumika_S");
    t.window.show();
    EXPECT_TRUE(t.window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(t.window.windowFlags() & Qt::WindowStaysOnTopHint);
    for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
        EXPECT_FALSE(t.window.windowFlags() & button) << button;
    EXPECT_EQ(t.bar->geometry(), QRect(0, 0, 121, DrawnTitleBar::Height));
    EXPECT_EQ(ClientArea(&t.window), t.bar->client());
    EXPECT_EQ(t.bar->client()->geometry(), QRect(0, DrawnTitleBar::Height, 121, 129));
    EXPECT_EQ(DrawnTitleHeight(&t.window), DrawnTitleBar::Height);

    // It follows the window's width.
    t.window.setFixedWidth(223);
    // Lets pending resize and layout events run before the new width is measured.
    QApplication::processEvents();
    EXPECT_EQ(t.bar->width(), 223);
    EXPECT_EQ(t.bar->client()->width(), 223);

    // A window without a bar is its own client area and has a title height of 0.
    QWidget plain;
    EXPECT_EQ(ClientArea(&plain), &plain);
    EXPECT_EQ(DrawnTitleHeight(&plain), 0);
}

TEST(DrawnTitleBar, TheWholeCaptionFitsItsWindowInTheFullSize) {
    // The compact character window and today's schedule.
    const struct {
        const char* caption;
        int width;
    } cases[] = {{"Lumika_S", 121}, {"今日の予定でぇーす。", 361}};
    for (const auto& c : cases) {
        TitledWindow t(c.caption, {c.width, 100});
        const QFont f = t.bar->captionFont();
        EXPECT_TRUE(f.bold()) << c.caption;
        EXPECT_EQ(f.pointSizeF(), 9) << c.caption;
        // Keeps 6 pixels free: at width 121 the caption may take 115, at 361 it may take 355.
        EXPECT_LE(QFontMetrics(f).horizontalAdvance(QString::fromUtf8(c.caption)), c.width - 6)
            << c.caption;
        EXPECT_LE(QFontMetrics(f).height(), DrawnTitleBar::Height) << c.caption;
    }
    // A caption too long for the width is drawn smaller rather than cut.
    TitledWindow narrow("今日の予定でぇーす。", {121, 100});
    EXPECT_LT(narrow.bar->captionFont().pointSizeF(), 9);
}

TEST(DrawnTitleBar, TheCaptionFollowsTheWindowTitle) {
    TitledWindow t("Lumika_S");
    t.window.show();
    const QImage before = t.bar->grab().toImage();
    t.window.setWindowTitle("Lumika_T");
    EXPECT_NE(t.bar->grab().toImage(), before);    // drawn anew with the new caption
    EXPECT_EQ(t.window.windowTitle(), "Lumika_T"); // task lists still read it
}

TEST(DrawnTitleBar, DarkBlueWhileActiveAndGreyWhileNot) {
    TitledWindow t("Lumika_S");
    // Not shown yet, so it can't be active.
    EXPECT_FALSE(t.window.isActiveWindow());
    EXPECT_EQ(t.stripColour(), QColor(128, 128, 128));
    t.window.show();
    t.window.activateWindow();
    QApplication::processEvents();
    // Ends the test if the platform did not activate the window, as the colour would then prove
    // nothing.
    ASSERT_TRUE(t.window.isActiveWindow());
    EXPECT_EQ(t.stripColour(), QColor(0, 0, 128));
}

TEST(DrawnTitleBar, DraggingTheStripMovesTheWindow) {
    TitledWindow t("Lumika_S");
    t.window.move(100, 80);
    t.window.show();
    QApplication::processEvents();
    // From (100, 80) a drag by (60, 40) must end at (160, 120).
    Drag(t.bar, {60, 40});
    EXPECT_EQ(t.window.pos(), QPoint(160, 120));

    // A press below the strip, on the window's controls, does not move it.
    Drag(t.bar->client(), {30, 30});
    EXPECT_EQ(t.window.pos(), QPoint(160, 120));
    // Nor does a right-button drag on the strip.
    SendMouse(t.bar, QEvent::MouseButtonPress, Qt::RightButton, {10, 5});
    // A move is caused by no button, so the held right button goes into the buttons state instead.
    // Had the strip taken this drag, the window would have shifted by (50, 40).
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 45), t.bar->mapToGlobal(QPointF(60, 45)),
                     Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(t.bar, &move);
    SendMouse(t.bar, QEvent::MouseButtonRelease, Qt::RightButton, {60, 45});
    EXPECT_EQ(t.window.pos(), QPoint(160, 120));
}

TEST(DrawnTitleBar, TheButtonsItIsAskedForSitAtItsRightEndAndAct) {
    constexpr unsigned both = DrawnTitleBar::Minimise | DrawnTitleBar::Close;
    TitledWindow t("タロットカード占い  ☆ 六芒星スプレッド ☆", {476, 300}, both);
    t.window.move(100, 80);
    t.window.show();
    QApplication::processEvents();
    for (Qt::WindowType button :
         {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        EXPECT_FALSE(t.window.windowFlags() & button) << button; // none of the window manager's
    auto* minimise = t.bar->findChild<QWidget*>("MinimiseButton");
    auto* close = t.bar->findChild<QWidget*>("CloseButton");
    ASSERT_TRUE(minimise && close);
    EXPECT_EQ(close->geometry(), QRect(476 - 2 - 16, 2, 16, 14));
    EXPECT_EQ(minimise->geometry(), QRect(476 - 2 * (2 + 16), 2, 16, 14));
    // The caption keeps its full size and stops short of the buttons.
    const QFont f = t.bar->captionFont();
    EXPECT_EQ(f.pointSizeF(), 9);
    EXPECT_LE(3 + QFontMetrics(f).horizontalAdvance(t.window.windowTitle()), minimise->x());

    // A press on a button does not move the window, and a release off it does nothing.
    Drag(close, {60, 40}, {8, 7});
    EXPECT_EQ(t.window.pos(), QPoint(100, 80));
    EXPECT_TRUE(t.window.isVisible());

    Click(minimise, Qt::LeftButton, {8, 7});
    EXPECT_TRUE(t.window.isMinimized());
    t.window.showNormal();
    Click(close, Qt::LeftButton, {8, 7});
    EXPECT_FALSE(t.window.isVisible());

    // Without buttons asked for there are none, and the caption has the whole strip.
    TitledWindow plain("Lumika_S");
    EXPECT_EQ(plain.bar->findChild<QWidget*>("CloseButton"), nullptr);
    EXPECT_EQ(plain.bar->findChild<QWidget*>("MinimiseButton"), nullptr);
}

TEST(DrawnTitleBar, TheStripIsWhatMustStayOnAScreen) {
    TitledWindow t("Lumika_S");
    t.window.show();
    QApplication::processEvents();
    // The rectangle passed in is not the answer here: with a drawn bar it is the whole strip, 121
    // wide.
    EXPECT_EQ(GripOf(&t.window, QRect(87, 0, 32, 32)), QRect(0, 0, 121, DrawnTitleBar::Height));
}

} // namespace
