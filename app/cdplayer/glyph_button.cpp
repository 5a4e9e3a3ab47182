/*
 * Paints a push button entirely by hand, from the grey face and bevel to a symbol picked by the
 * button kind. The painting reads the pressed and enabled state afresh each time, so the base
 * class only has to repaint when either changes. Symbols are laid out in a fixed 10 × 8 box that
 * is centred but not scaled.
 */
#include "glyph_button.h"

#include <QPainter>
#include <QPolygonF>

namespace lumika {

namespace {

// The symbol of `kind` inside a 10 × 8 box whose top left corner is `o`.
void DrawGlyph(QPainter& p, CdButton kind, QPointF o) {
    auto at = [&](double x, double y) { return o + QPointF(x, y); };
    // The order of the arguments gives the direction: (9, 3) points left with its tip touching the
    // bar of Previous, (1, 7) points right.
    auto triangle = [&](double x0, double x1) { // pointing from x0 towards x1
        p.drawPolygon(QPolygonF({at(x0, 0), at(x1, 4), at(x0, 8)}));
    };
    switch (kind) {
    case CdButton::Previous:
        p.drawRect(QRectF(at(1, 0), QSizeF(2, 8)));
        triangle(9, 3);
        break;
    case CdButton::Next:
        triangle(1, 7);
        p.drawRect(QRectF(at(7, 0), QSizeF(2, 8)));
        break;
    case CdButton::Play:
        triangle(2, 8);
        break;
    case CdButton::Pause:
        p.drawRect(QRectF(at(2, 0), QSizeF(2, 8)));
        p.drawRect(QRectF(at(6, 0), QSizeF(2, 8)));
        break;
    case CdButton::Stop:
        p.drawRect(QRectF(at(1, 0), QSizeF(8, 8)));
        break;
    case CdButton::Eject:
        p.drawPolygon(QPolygonF({at(0, 5), at(5, 0), at(10, 5)}));
        // The bar starts 1.5 below the triangle's base at y = 5, which leaves the gap between
        // them.
        p.drawRect(QRectF(at(0, 6.5), QSizeF(10, 1.5)));
        break;
    }
}

} // namespace

GlyphButton::GlyphButton(CdButton kind, QWidget* parent) : QAbstractButton(parent), kind_(kind) {
    setFocusPolicy(Qt::NoFocus);
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const bool down = isDown();
    p.fillRect(rect(), QColor(192, 192, 192));
    // A raised bevel, sunk while held down.
    p.setPen(down ? QColor(64, 64, 64) : Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? Qt::white : QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    // Switched on only after the bevel, whose straight lines stay sharp without it.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // At 18 × 22 the box starts at (4, 7); while held down it moves to (5, 8), along with the
    // sunken bevel.
    const QPointF origin((width() - 10) / 2.0 + (down ? 1 : 0),
                         (height() - 8) / 2.0 + (down ? 1 : 0));
    if (!isEnabled()) { // engraved, as disabled controls are drawn
        // The white copy must come first, so that the grey symbol covers all but its lower right
        // edge.
        p.setBrush(Qt::white);
        DrawGlyph(p, kind_, origin + QPointF(1, 1));
    }
    p.setBrush(isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
    DrawGlyph(p, kind_, origin);
}

} // namespace lumika
