/*
 * Lets the user resize a window by a border widget that lies under its other children. A press is
 * turned into edges by ResizeEdgesAt; if the window manager does not take the resize over, the
 * edges, the pointer and the window's geometry are stored, and each move works out a new geometry
 * from them until the left button is released. While no edge is held, moves just change the
 * cursor. An event filter on the parent keeps the border as large as the window.
 */
#include "sizing_border.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>

namespace lumika {

Qt::Edges ResizeEdgesAt(QSize size, QPoint at, int border, int corner) {
    const int x = at.x(), y = at.y(), w = size.width(), h = size.height();
    if (x < 0 || y < 0 || x >= w || y >= h)
        return {};
    Qt::Edges edges;
    if (x < border)
        edges |= Qt::LeftEdge;
    if (x >= w - border)
        edges |= Qt::RightEdge;
    if (y < border)
        edges |= Qt::TopEdge;
    if (y >= h - border)
        edges |= Qt::BottomEdge;
    // Near a corner the second side joins in. In a 200 × 100 window with border 4 and corner 22, a
    // press at (2, 10) holds left and top, while (2, 50) holds left alone.
    if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
        if (y < corner)
            edges |= Qt::TopEdge;
        else if (y >= h - corner)
            edges |= Qt::BottomEdge;
    }
    // The same for a press on the top or bottom: (10, 2) there holds top and left.
    if (edges & (Qt::TopEdge | Qt::BottomEdge)) {
        if (x < corner)
            edges |= Qt::LeftEdge;
        else if (x >= w - corner)
            edges |= Qt::RightEdge;
    }
    return edges;
}

QRect ResizedGeometry(QRect from, Qt::Edges edges, QPoint delta, QSize min, QSize max) {
    // One axis: the held ends move, then the length is kept within its limits.
    const auto span = [](int low, int high, int move, int least, int most, bool lowHeld,
                         bool highHeld) {
        int a = low + (lowHeld ? move : 0);
        int b = high + (highHeld ? move : 0);
        // The inner max keeps the clamp's bounds in order when the maximum is below the minimum.
        // Dragging past the opposite side gives a negative length, which becomes the minimum: 100
        // to 300 with the low end moved by 250 is -50 long, so with a minimum of 120 it ends as
        // 180 to 300.
        const int length = std::clamp(b - a, least, std::max(least, most));
        if (lowHeld)
            a = b - length;
        else
            b = a + length;
        return std::pair{a, b};
    };
    // Right and bottom taken one past the last pixel, so lengths are plain differences.
    const auto [left, right] = span(from.left(), from.right() + 1, delta.x(), min.width(),
                                    max.width(), edges & Qt::LeftEdge, edges & Qt::RightEdge);
    const auto [top, bottom] = span(from.top(), from.bottom() + 1, delta.y(), min.height(),
                                    max.height(), edges & Qt::TopEdge, edges & Qt::BottomEdge);
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

Qt::CursorShape ResizeCursor(Qt::Edges edges) {
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top left and bottom right share the falling diagonal: there left and top are both held
        // or both not.
        const bool falling = bool(edges & Qt::LeftEdge) == bool(edges & Qt::TopEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal)
        return Qt::SizeHorCursor;
    if (vertical)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

SizingBorder::SizingBorder(QWidget* window) : QWidget(window) {
    setObjectName("SizingBorder");
    // Without tracking, moves arrive only while a button is down and the cursor would not change
    // on hovering.
    setMouseTracking(true);
    setGeometry(window->rect());
    lower();
    window->installEventFilter(this);
}

QRect SizingBorder::inside() const {
    return rect().adjusted(Width, Width, -Width, -Width);
}

bool SizingBorder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is passed on, so the window still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void SizingBorder::paintEvent(QPaintEvent*) {
    // A raised frame: light along the top and left, shadowed along the bottom and right, on
    // the grey face of a dialog.
    QPainter p(this);
    const QRect r = rect();
    const QColor face(192, 192, 192), light(255, 255, 255), shadow(128, 128, 128), dark(0, 0, 0);
    p.fillRect(r, face);
    // Bottom and right are filled last, so they win the two corner pixels they share with the top
    // and left.
    const auto ring = [&p](QRect at, QColor topLeft, QColor bottomRight) {
        p.fillRect(QRect(at.left(), at.top(), at.width(), 1), topLeft);
        p.fillRect(QRect(at.left(), at.top(), 1, at.height()), topLeft);
        p.fillRect(QRect(at.left(), at.bottom(), at.width(), 1), bottomRight);
        p.fillRect(QRect(at.right(), at.top(), 1, at.height()), bottomRight);
    };
    // The two rings take the outer two of the border's four pixels; the rest stays in the face
    // colour.
    ring(r, face, dark);
    ring(r.adjusted(1, 1, -1, -1), light, shadow);
}

void SizingBorder::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const Qt::Edges edges = ResizeEdgesAt(size(), event->position().toPoint(), Width, Corner);
    if (!edges)
        return;
    // A window manager that offers it resizes the window itself, keeping its size hints;
    // without one the window follows the pointer here.
    QWindow* handle = window()->windowHandle();
    if (handle && handle->startSystemResize(edges))
        return;
    // Moves are measured from this starting state and not from the previous move, so a drag past a
    // size limit and back brings the side under the pointer again. The press is kept in global
    // coordinates because the widget itself shifts when its left or top side is dragged.
    held_ = edges;
    pressedAt_ = event->globalPosition().toPoint();
    from_ = window()->geometry();
}

void SizingBorder::mouseMoveEvent(QMouseEvent* event) {
    if (!held_) {
        setCursor(ResizeCursor(ResizeEdgesAt(size(), event->position().toPoint(), Width, Corner)));
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QWidget* w = window();
    window()->setGeometry(ResizedGeometry(from_, held_,
                                          event->globalPosition().toPoint() - pressedAt_,
                                          w->minimumSize(), w->maximumSize()));
}

void SizingBorder::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        held_ = {};
}

} // namespace lumika
