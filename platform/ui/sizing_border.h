#pragma once
// The sizable border of a frameless window: a raised frame a few pixels wide around it whose
// sides and corners resize the window, through the window manager where it offers that and by
// hand otherwise, with the sizing cursors and the window's minimum and maximum sizes kept.

#include <QPoint>
#include <QRect>
#include <QWidget>

namespace lumika {

// The edges a press at `at` (window coordinates) in a window of `size` takes hold of: the side
// within `border` pixels of it, and both sides of a corner within `corner` pixels of that
// corner along the border; none inside the border or outside the window.
Qt::Edges ResizeEdgesAt(QSize size, QPoint at, int border, int corner);

// Where a window at `from` goes when `edges` are dragged by `delta`: the sides held move, the
// others stay, and the size stays within `min` and `max` (a held left or top side stops where
// the limit is reached, the opposite side keeping its place).
QRect ResizedGeometry(QRect from, Qt::Edges edges, QPoint delta, QSize min, QSize max);

// The pointer shape over `edges`.
Qt::CursorShape ResizeCursor(Qt::Edges edges);

class SizingBorder : public QWidget {
public:
    static constexpr int Width = 4;   // pixels on every side
    static constexpr int Corner = 22; // pixels along a side that resize from its corner

    // Lies under the window's other children, covering it; only the ring `Width` pixels wide
    // around them shows and takes the mouse.
    explicit SizingBorder(QWidget* window);

    // The window less its border.
    QRect inside() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Qt::Edges held_;   // the edges we resize by hand: the platform has no system resize
    QPoint pressedAt_; // global
    QRect from_;
};

} // namespace lumika
