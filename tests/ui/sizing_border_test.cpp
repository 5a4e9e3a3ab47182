// The sizable border of a window with a drawn title bar: which point takes which edges, and
// the window resized by hand where the platform does not resize it.

#include "mouse_input.h"
#include "ui/drawn_title_bar.h"
#include "ui/sizing_border.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// These are typed as Qt::Edges rather than single Qt::Edge values, so a lone side, a combination
// such as T | L and the empty {} all fit the same field of the case tables below.
constexpr Qt::Edges L = Qt::LeftEdge, R = Qt::RightEdge, T = Qt::TopEdge, B = Qt::BottomEdge;

// The points sit on both sides of each limit. In a 368 × 127 window column 367 is the last one, so
// x = 364 still takes the right side and 363 takes nothing: the border is four pixels deep. A
// corner reaches 22 pixels along both sides, so (2, 21) takes T | L while (2, 22) takes only L,
// and from the far end 346 is in the corner and 345 is not. Points just outside the window, such
// as (-1, 60) or (368, 60), take no edge.
TEST(SizingBorder, EachPointOfTheBorderTakesItsSideOrItsCorner) {
    const QSize size(368, 127);
    const struct {
        QPoint at;
        Qt::Edges edges;
    } cases[] = {
        {{0, 60}, L},       {{3, 60}, L},      {{367, 60}, R},      {{364, 60}, R},
        {{100, 0}, T},      {{100, 3}, T},     {{100, 126}, B},     {{100, 123}, B},
        {{0, 0}, T | L},    {{367, 0}, T | R}, {{0, 126}, B | L},   {{367, 126}, B | R},
        {{2, 21}, T | L},   {{2, 22}, L},      {{21, 1}, T | L},    {{22, 1}, T},
        {{346, 1}, T | R},  {{345, 1}, T},     {{366, 105}, B | R}, {{366, 104}, R},
        {{21, 125}, B | L}, {{22, 125}, B},    {{4, 60}, {}},       {{363, 60}, {}},
        {{100, 4}, {}},     {{100, 122}, {}},  {{-1, 60}, {}},      {{368, 60}, {}},
        {{100, -1}, {}},    {{100, 127}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResizeEdgesAt(size, c.at, SizingBorder::Width, SizingBorder::Corner), c.edges)
            << c.at.x() << "," << c.at.y();
}

// Only the part of the delta that lies along a held side counts: R with (30, 9) widens 300 to 330
// and ignores the 9. A held left or top side moves the origin too, so at the minimum width of 80
// the left side stops at 100 + 300 - 80 = 320, which keeps the right side where it was. With no
// edge held the rectangle comes back unchanged.
TEST(SizingBorder, HeldSidesMoveWithinTheLimitsAndTheOthersStay) {
    const QRect from(100, 50, 300, 120);
    const QSize min(80, 40), max(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const struct {
        Qt::Edges edges;
        QPoint delta;
        QRect to;
    } cases[] = {
        {R, {30, 9}, QRect(100, 50, 330, 120)},
        {B, {9, -20}, QRect(100, 50, 300, 100)},
        {L, {30, 9}, QRect(130, 50, 270, 120)},
        {T, {9, -25}, QRect(100, 25, 300, 145)},
        {B | R, {-10, 10}, QRect(100, 50, 290, 130)},
        {T | L, {-10, -10}, QRect(90, 40, 310, 130)},
        // Past the minimum: the held side stops there, the opposite side keeps its place.
        {L, {500, 0}, QRect(320, 50, 80, 120)},
        {R, {-500, 0}, QRect(100, 50, 80, 120)},
        {T, {0, 500}, QRect(100, 130, 300, 40)},
        {B | L, {500, -500}, QRect(320, 50, 80, 40)},
        {{}, {40, 40}, from},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResizedGeometry(from, c.edges, c.delta, min, max), c.to)
            << int(c.edges) << " by " << c.delta.x() << "," << c.delta.y();
    // And the maximum.
    EXPECT_EQ(ResizedGeometry(from, R | B, {100, 100}, min, {320, 130}), QRect(100, 50, 320, 130));
    // The left side pulled out by 100 would make the width 400. The maximum of 320 stops it at x =
    // 400 - 320 = 80, again with the right side fixed, and the height of 120 stays because no
    // horizontal side is held.
    EXPECT_EQ(ResizedGeometry(from, L, {-100, 0}, min, {320, 130}), QRect(80, 50, 320, 120));
}

TEST(SizingBorder, TheCursorShowsWhichWayTheBorderResizes) {
    EXPECT_EQ(ResizeCursor(L), Qt::SizeHorCursor);
    EXPECT_EQ(ResizeCursor(R), Qt::SizeHorCursor);
    EXPECT_EQ(ResizeCursor(T), Qt::SizeVerCursor);
    EXPECT_EQ(ResizeCursor(B), Qt::SizeVerCursor);
    // The FDiag shape runs from top left to bottom right, so these two opposite corners share it;
    // the other pair shares BDiag.
    EXPECT_EQ(ResizeCursor(T | L), Qt::SizeFDiagCursor);
    EXPECT_EQ(ResizeCursor(B | R), Qt::SizeFDiagCursor);
    EXPECT_EQ(ResizeCursor(T | R), Qt::SizeBDiagCursor);
    EXPECT_EQ(ResizeCursor(B | L), Qt::SizeBDiagCursor);
    EXPECT_EQ(ResizeCursor({}), Qt::ArrowCursor);
}

struct SizableWindow {
    QWidget window;
    DrawnTitleBar* bar;
    SizingBorder* border;
    SizableWindow() {
        window.setWindowFlags(Qt::Window);
        bar = new DrawnTitleBar(&window, DrawnTitleBar::Sizable);
        // The border comes into being with the sizable title bar and is found by its object name,
        // so this lookup has to follow the bar's construction.
        border = window.findChild<SizingBorder*>("SizingBorder");
        window.setWindowTitle(" Lumika について");
        window.setGeometry(100, 50, 368, 127);
        window.show();
        // Lets the pending show and layout events arrive, so that the geometry the tests read has
        // settled.
        QApplication::processEvents();
    }
    // Sends a move with no button held straight to the border, so the cursor is chosen from the
    // point alone and the real pointer plays no part.
    void hover(QPoint at) {
        QMouseEvent e(QEvent::MouseMove, QPointF(at), border->mapToGlobal(QPointF(at)),
                      Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(border, &e);
    }
};

TEST(SizingBorder, TheStripAndTheControlsLieInsideTheBorder) {
    SizableWindow s;
    ASSERT_NE(s.border, nullptr);
    const int w = SizingBorder::Width;
    EXPECT_EQ(s.border->geometry(), QRect(0, 0, 368, 127));
    EXPECT_EQ(s.bar->geometry(), QRect(w, w, 368 - 2 * w, DrawnTitleBar::Height));
    // Top to bottom the 127 pixels are border, strip, client area, border, so the client area
    // starts below the strip and loses the border's width twice but the strip's height once.
    EXPECT_EQ(ClientArea(&s.window)->geometry(), QRect(w, w + DrawnTitleBar::Height, 368 - 2 * w,
                                                       127 - 2 * w - DrawnTitleBar::Height));
    EXPECT_TRUE(s.window.windowFlags() & Qt::FramelessWindowHint);
    // The border is drawn raised: dark on the outer bottom-right line, light just inside the
    // top-left one.
    const QImage look = s.window.grab().toImage();
    EXPECT_EQ(look.pixelColor(367, 60), QColor(0, 0, 0));
    EXPECT_EQ(look.pixelColor(1, 60), QColor(255, 255, 255));
    EXPECT_EQ(look.pixelColor(366, 60), QColor(128, 128, 128));
}

// Each drag starts from the geometry the one before it left, so the order matters: 368 + 40 gives
// 408, then 408 + 20 gives 428. Drag takes the distance first and the starting point in the border
// second.
TEST(SizingBorder, DraggingASideOrCornerResizesTheWindowByHand) {
    SizableWindow s;
    Drag(s.border, {40, 0}, {366, 60}); // the right side
    EXPECT_EQ(s.window.geometry(), QRect(100, 50, 408, 127));
    Drag(s.border, {-20, -10}, {1, 1}); // the top-left corner
    EXPECT_EQ(s.window.geometry(), QRect(80, 40, 428, 137));
    Drag(s.border, {0, 30}, {200, 1}); // the top side: the bottom stays
    EXPECT_EQ(s.window.geometry(), QRect(80, 70, 428, 107));

    // The window's minimum size holds.
    s.window.setMinimumSize(200, 60);
    // The window is 428 × 107 by now, so (427, 106) is its very last pixel.
    Drag(s.border, {-900, -900}, {427, 106}); // the bottom-right corner
    EXPECT_EQ(s.window.geometry(), QRect(80, 70, 200, 60));

    // Inside the border, on the strip or the controls, nothing is resized.
    Drag(ClientArea(&s.window), {50, 50}, {30, 10});
    EXPECT_EQ(s.window.size(), QSize(200, 60));
}

TEST(SizingBorder, TheWindowKeepsRoomForTheBorderAndTheStrip) {
    SizableWindow s;
    EXPECT_GE(s.window.minimumHeight(), 2 * SizingBorder::Width + DrawnTitleBar::Height);
    // Pulls the bottom side up by far more than the window's height, so only the minimum stops it.
    Drag(s.border, {0, -900}, {200, 126});
    EXPECT_GE(s.window.height(), 2 * SizingBorder::Width + DrawnTitleBar::Height);
}

TEST(SizingBorder, HoveringTheBorderShowsTheSizingCursor) {
    SizableWindow s;
    const struct {
        QPoint at;
        Qt::CursorShape shape;
    } cases[] = {{{1, 60}, Qt::SizeHorCursor},
                 {{200, 126}, Qt::SizeVerCursor},
                 {{1, 1}, Qt::SizeFDiagCursor},
                 {{366, 1}, Qt::SizeBDiagCursor}};
    for (const auto& c : cases) {
        s.hover(c.at);
        EXPECT_EQ(s.border->cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
}

} // namespace
