#include "window_ops.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace lumika {
namespace {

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

QPoint WindowPosTwips(const QWidget* window) {
    const QPoint p = window->frameGeometry().topLeft();
    return {TwipsX(p.x()), TwipsY(p.y())};
}

QSize OuterSize(const QWidget* window) {
    return window->frameGeometry().size();
}

void SetOuterSize(QWidget* window, QSize outer) {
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
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (QWindow* handle = window->windowHandle()) {
        // Changing the native window's flag restacks it without re-creating the widget,
        // so it keeps its place and size and is not activated.
        handle->setFlag(Qt::WindowStaysOnTopHint, above);
    } else {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, above);
    }
    if (!window->isVisible())
        window->show();
}

QPoint ClampToScreens(QPoint topLeft, QSize size) {
    const QRect wanted(topLeft, size);
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry().intersects(wanted))
            return topLeft;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return topLeft;
    const QRect g = primary->availableGeometry();
    return {std::clamp(topLeft.x(), g.left(), std::max(g.left(), g.right() - size.width())),
            std::clamp(topLeft.y(), g.top(), std::max(g.top(), g.bottom() - size.height()))};
}

} // namespace lumika
