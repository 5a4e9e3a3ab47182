/*
 * Paints a widget as a filled rounded rectangle, with an outline when the edge colour is not fully
 * transparent.
 */
#include "rounded_plate.h"

#include <QPainter>

namespace lumika {

RoundedPlate::RoundedPlate(QWidget* parent, QColor fill, int radius, QColor edge)
    : QWidget(parent), fill_(fill), edge_(edge), radius_(radius) {}

void RoundedPlate::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill_);
    if (edge_.alpha() == 0) {
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(rect(), radius_, radius_);
        return;
    }
    p.setPen(QPen(edge_, 1));
    // Half a pixel inward, the one-pixel pen stays within the widget instead of straddling its
    // bounds.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
}

} // namespace lumika
