/*
 * Converts between twips and pixels and places top-level windows by their outer frame.
 * KeepReachable measures a shown window and asks ReachablePlace, which gathers the frame size, the
 * grip, the screens' usable areas and her frame, and hands them to ReachablePosition, where the
 * decision is plain geometry on rectangles. ClampToScreens enters the same geometry with a made-up
 * grip, for a window that has no frame yet. Nothing is remembered between calls: screens and
 * frames are read afresh.
 */
#include "window_ops.h"

#include "drawn_title_bar.h"
#include "stacking.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace lumika {
namespace {

// Rounds to the nearest whole twip: 96 DPI gives 15, 144 gives 10. The result is never 0, since a
// DPI above 2880 would round to it and falls back to 15, so the divisions in PixelsX and PixelsY
// are sound.
int twipsPer(qreal dpi) {
    int t = dpi > 0 ? static_cast<int>(1440.0 / dpi + 0.5) : 15;
    return t > 0 ? t : 15;
}

QScreen* screenOf(const QWidget* w) {
    QScreen* s = w ? w->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

} // namespace

int TwipsPerPixelX() {
    QScreen* s = QGuiApplication::primaryScreen();
    return twipsPer(s ? s->logicalDotsPerInchX() : 96.0);
}

int TwipsPerPixelY() {
    QScreen* s = QGuiApplication::primaryScreen();
    return twipsPer(s ? s->logicalDotsPerInchY() : 96.0);
}

void MoveTwips(QWidget* control, int leftTwips, int topTwips) {
    control->move(PixelsX(leftTwips), PixelsY(topTwips));
}

void MoveTwips(QWidget* control, int leftTwips, int topTwips, int widthTwips, int heightTwips) {
    control->setGeometry(PixelsX(leftTwips), PixelsY(topTwips), PixelsX(widthTwips),
                         PixelsY(heightTwips));
}

void MoveWindowTwips(QWidget* window, int leftTwips, int topTwips) {
    window->move(PixelsX(leftTwips), PixelsY(topTwips)); // QWidget::move places the frame
}

// Whole pixels only survive the round trip: at 15 twips a pixel, 100 twips are placed at pixel 6
// and read back here as 90.
QPoint WindowPosTwips(const QWidget* window) {
    const QPoint p = window->frameGeometry().topLeft();
    return {TwipsX(p.x()), TwipsY(p.y())};
}

QMargins FrameMargins(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QSize OuterSize(const QWidget* window) {
    return window->frameGeometry().size();
}

void SetOuterSize(QWidget* window, QSize outer) {
    // What the frame adds around the client area. A 408 × 330 frame around a 400 × 300 client adds
    // 8 × 30, so an outer size of 500 × 400 makes the client 492 × 370. Before the window is
    // framed this is zero.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    window->resize(outer - frame);
}

void SetFixedOuterSize(QWidget* window, QSize outer) {
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    window->setFixedSize(outer - frame);
}

void CentreOnScreen(QWidget* window) {
    const QScreen* s = screenOf(window);
    const QRect screen = s ? s->geometry() : QRect(0, 0, 1024, 768);
    const QSize size = OuterSize(window);
    window->move(screen.x() + (screen.width() - size.width()) / 2,
                 screen.y() + (screen.height() - size.height()) / 2);
}

void KeepAbove(QWidget* window, bool above) {
    // Set before the show below, which would otherwise activate the window.
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (QWindow* handle = window->windowHandle()) {
        // Changing the native window's flag restacks it without re-creating the widget,
        // so it keeps its place and size and is not activated.
        handle->setFlag(Qt::WindowStaysOnTopHint, above);
    } else {
        // With no native window yet, the flag waits on the widget for its creation. Changing it
        // this way hides a visible widget, hence the check after it.
        window->setWindowFlag(Qt::WindowStaysOnTopHint, above);
    }
    if (!window->isVisible())
        window->show();
}

namespace {

std::vector<QRect> screenAreas() {
    std::vector<QRect> areas;
    // The available area leaves out panels and docks, so a title bar beneath one counts as out of
    // reach.
    for (QScreen* s : QGuiApplication::screens())
        areas.push_back(s->availableGeometry());
    return areas;
}

// Widened before multiplying, so that large rectangles do not overflow an int.
long long area(const QRect& r) {
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

// Zero on an axis where the point lies within the rectangle's span. QRect's right and bottom are
// its last pixels inside: for a span of 0 to 1919, x = 1930 is 11 away.
long long distanceSquared(QPoint p, const QRect& r) {
    const long long dx = p.x() < r.left()    ? r.left() - p.x()
                         : p.x() > r.right() ? p.x() - r.right()
                                             : 0;
    const long long dy = p.y() < r.top()      ? r.top() - p.y()
                         : p.y() > r.bottom() ? p.y() - r.bottom()
                                              : 0;
    return dx * dx + dy * dy;
}

// Moves `from` into [lo, lo + room − length], the low end when it does not fit.
int clampInto(int from, int length, int lo, int room) {
    // The low end is applied last and so wins. With lo 0 and room 1920, a length of 400 at 1800
    // moves to 1520; a length of 2000 gives −80, then 0.
    return std::max(lo, std::min(from, lo + room - length));
}

// Beside `keepOff` on `screen`: the free place nearest to `at` left, right, above or below it
// where the whole frame fits on the screen; `at` itself when none does.
QPoint besideKeepOff(QRect at, QRect keepOff, QRect screen) {
    if (keepOff.isEmpty() || !at.intersects(keepOff))
        return at.topLeft();
    const int y = at.y(), x = at.x();
    const QPoint candidates[] = {
        {keepOff.left() - at.width(), y},
        {keepOff.right() + 1, y},
        {x, keepOff.top() - at.height()},
        {x, keepOff.bottom() + 1},
    };
    // Each candidate shifts along one axis, so its Manhattan length is that shift; on a tie the
    // earlier one stays. A 200 × 100 window at (100, 100) against a 100 × 200 rectangle at (250,
    // 50) can go left by 50, right by 250 or down by 150, and goes left to (50, 100).
    QPoint best = at.topLeft();
    int nearest = -1;
    for (const QPoint& c : candidates) {
        if (!screen.contains(QRect(c, at.size())))
            continue;
        if (const int d = (c - at.topLeft()).manhattanLength(); nearest < 0 || d < nearest) {
            nearest = d;
            best = c;
        }
    }
    return best;
}

} // namespace

QPoint ReachablePosition(QRect frame, QRect grip, const std::vector<QRect>& screens,
                         QRect keepOff) {
    if (screens.empty())
        return frame.topLeft();
    // The grip's parts are summed over the screens, so a title bar spanning two adjoining monitors
    // counts as wholly visible. A window that passes is left alone even where it covers `keepOff`.
    const QRect onDesk = grip.translated(frame.topLeft());
    long long covered = 0;
    for (const QRect& s : screens)
        covered += area(s.intersected(onDesk));
    if (covered >= area(onDesk))
        return frame.topLeft();

    // The screen the window is mostly on keeps it; a window on none goes to the nearest.
    const QRect* target = nullptr;
    // Starting from 0 with a strict comparison, a screen that shares nothing with the frame is not
    // chosen, and the first of equal shares wins.
    long long best = 0;
    for (const QRect& s : screens)
        if (long long a = area(s.intersected(frame)); a > best) {
            best = a;
            target = &s;
        }
    if (!target) {
        // Measured from the grip's centre. The first screen is taken whatever its distance, so
        // `target` is set from here on, the list not being empty.
        long long nearest = -1;
        for (const QRect& s : screens)
            if (long long d = distanceSquared(onDesk.center(), s); nearest < 0 || d < nearest) {
                nearest = d;
                target = &s;
            }
    }
    // Wholly on it; a window larger than the screen shows its top left part.
    const QRect pulled(QPoint(clampInto(frame.x(), frame.width(), target->x(), target->width()),
                              clampInto(frame.y(), frame.height(), target->y(), target->height())),
                       frame.size());
    return besideKeepOff(pulled, keepOff, *target);
}

QRect GripOf(const QWidget* window, QRect untitled) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    // Zero when the window manager put no title bar above the client area, or has not framed the
    // window yet.
    const int title = client.top() - frame.top();
    if (title > 0)
        return {0, 0, frame.width(), title};
    if (const int drawn = DrawnTitleHeight(window); drawn > 0)
        return {0, 0, frame.width(), drawn};
    if (untitled.isEmpty())
        untitled = QRect(0, 0, 32, 32);
    // Cut to the client area, as a part reaching beyond the window could not be wholly on a
    // screen; then shifted from client to frame coordinates.
    untitled = untitled.intersected(QRect(QPoint(0, 0), client.size()));
    return untitled.translated(client.topLeft() - frame.topLeft());
}

namespace {

// Her frame, which a window pulled onto a screen is kept off; none for her own window.
QRect characterFrameBesides(const QWidget* window) {
    // An empty rectangle means nothing to keep off, as when she is hidden or not marked yet.
    const QWidget* her = CharacterWindow();
    return her && her != window && her->isVisible() ? her->frameGeometry() : QRect();
}

} // namespace

QPoint ReachablePlace(const QWidget* window, QPoint topLeft, QRect untitled) {
    return ReachablePosition(QRect(topLeft, window->frameGeometry().size()),
                             GripOf(window, untitled), screenAreas(),
                             characterFrameBesides(window));
}

std::optional<QPoint> KeepReachable(QWidget* window, QRect untitled) {
    const QRect frame = window->frameGeometry();
    const QPoint to = ReachablePlace(window, frame.topLeft(), untitled);
    if (to == frame.topLeft())
        return std::nullopt;
    window->move(to);
    return to;
}

QPoint ClampToScreens(QPoint topLeft, QSize size) {
    // A window smaller than 32 pixels gets a smaller grip: 20 × 50 gives 20 × 32. The null window
    // below means her frame is kept off whichever window is being placed.
    const QSize grip(std::min(size.width(), 32), std::min(size.height(), 32));
    return ReachablePosition(QRect(topLeft, size), QRect(QPoint(0, 0), grip), screenAreas(),
                             characterFrameBesides(nullptr));
}

} // namespace lumika
