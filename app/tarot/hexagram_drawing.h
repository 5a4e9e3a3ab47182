#pragma once
// The hexagram over the card table: six lines joining the centres of the spread's two
// triangles and eight decorations (a circle round the star, one round its centre and a small
// diamond at each corner of the inner hexagon). It lets the pointer through to the table.

#include <QSize>
#include <QWidget>

namespace lumika {

class HexagramDrawing : public QWidget {
public:
    // `cardSize` in pixels: the lines meet at the cards' centres.
    HexagramDrawing(QWidget* table, QSize cardSize);
    void setCardSize(QSize cardSize) { cardSize_ = cardSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize cardSize_;
};

} // namespace lumika
