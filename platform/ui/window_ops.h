#pragma once
// Coordinates in twips and the window operations the windows share.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class QWidget;

namespace lumika {

// Twips per pixel of the screen (1440 / logical DPI; 15 at 96 DPI), horizontally and vertically.
int TwipsPerPixelX();
int TwipsPerPixelY();

inline int PixelsX(int twips) {
    return twips / TwipsPerPixelX();
}
inline int PixelsY(int twips) {
    return twips / TwipsPerPixelY();
}
inline int TwipsX(int pixels) {
    return pixels * TwipsPerPixelX();
}
inline int TwipsY(int pixels) {
    return pixels * TwipsPerPixelY();
}

// Moves a control within its window to (left, top) twips, and sizes it when a size is given.
void MoveTwips(QWidget* control, int leftTwips, int topTwips);
void MoveTwips(QWidget* control, int leftTwips, int topTwips, int widthTwips, int heightTwips);

// Moves a top-level window so that its outer frame's top left is at (left, top) twips.
void MoveWindowTwips(QWidget* window, int leftTwips, int topTwips);
// The outer frame's top left in twips.
QPoint WindowPosTwips(const QWidget* window);

// The window manager's frame around a top-level window, as far as it has told it (none before
// it has framed the window). Fresher than the frame QWidget::frameGeometry adds, which Qt only
// takes in at the window's next move or resize.
QMargins FrameMargins(const QWidget* window);

// Outer size in pixels: the frame's, as far as the window manager has told us.
QSize OuterSize(const QWidget* window);
// Sets the client size so that the outer size becomes `outer` pixels.
void SetOuterSize(QWidget* window, QSize outer);

// As SetOuterSize, for a window the user cannot resize. The frame is known only once the window
// has been shown: a window sized before that calls this again from its first show event.
void SetFixedOuterSize(QWidget* window, QSize outer);

// left = (screen width − width) / 2, top = (screen height − height) / 2, on the window's screen.
void CentreOnScreen(QWidget* window);

// Keeps a window above the others (or not) without moving, resizing or activating it; shows it.
void KeepAbove(QWidget* window, bool above);

// A position that keeps a window of `size` reachable on a screen that exists (see KeepReachable);
// a window placed before it is shown, whose frame is not known yet.
QPoint ClampToScreens(QPoint topLeft, QSize size);

// Where a window's outer frame goes so that it can be reached: its own place when `grip` (a part
// of it, in frame coordinates: the title bar, or a 32 × 32 piece of a window without one) lies
// on the screens, as the user may have left it partly beyond an edge. Otherwise (its screen is
// gone, or it was saved beyond the desktop) it is pulled wholly onto the screen it is mostly on,
// or, when it is on none, the screen nearest to it; and when it would lie over `keepOff` (her
// window) there, it goes beside her on that screen instead, at the nearest place that is free.
QPoint ReachablePosition(QRect frame, QRect grip, const std::vector<QRect>& screens,
                         QRect keepOff = {});

// The part of a window that must stay on a screen: its title bar when it has one (the window
// manager's or one drawn in the window), else `untitled` (client coordinates; a 32 × 32 square
// at the top left when empty).
QRect GripOf(const QWidget* window, QRect untitled = {});

// Where `window`'s frame goes from `topLeft` (ReachablePosition with its size, its grip and her
// window to keep off, unless it is hers).
QPoint ReachablePlace(const QWidget* window, QPoint topLeft, QRect untitled = {});

// Moves a shown window, measured with its real frame, so that it can be reached; returns the new
// frame position when it had to move.
std::optional<QPoint> KeepReachable(QWidget* window, QRect untitled = {});

} // namespace lumika
