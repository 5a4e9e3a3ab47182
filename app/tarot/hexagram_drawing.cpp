/*
 * Paints a hexagram over the card table: two circles, two triangles whose corners are the centres
 * of six card places, and a diamond at each point where the triangles cross. The centres are
 * worked out again at every paint from the spread places and the card size given at construction.
 */
#include "tarot/hexagram_drawing.h"

#include "tarot/spread_places.h"
#include "ui/window_ops.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace lumika {
namespace {

QPointF centreOf(int position, QSize card) {
    // The position must be one that has a place, as the result is dereferenced at once. Dividing
    // by 2.0 keeps the half pixel of an odd card width: 71 gives 35.5.
    const TwipsPoint p = SpreadPlaceOf(position)->place;
    return {PixelsX(p.left) + card.width() / 2.0, PixelsY(p.top) + card.height() / 2.0};
}

// Where the edge a–b crosses the edge c–d, if it does.
std::optional<QPointF> crossing(QPointF a, QPointF b, QPointF c, QPointF d) {
    const QPointF r = b - a, s = d - c;
    const double det = r.x() * s.y() - r.y() * s.x();
    // Parallel edges have no single crossing, and the divisions below need a determinant clear of
    // zero.
    if (std::abs(det) < 1e-9)
        return std::nullopt;
    // Solves a + t·r = c + u·s; t and u must both lie in 0 … 1 for the point to be on both edges.
    // For (0,0)–(4,0) and (2,−1)–(2,1), det is 8, t and u are 0.5 and the point is (2,0).
    const double t = ((c.x() - a.x()) * s.y() - (c.y() - a.y()) * s.x()) / det;
    const double u = ((c.x() - a.x()) * r.y() - (c.y() - a.y()) * r.x()) / det;
    if (t < 0 || t > 1 || u < 0 || u > 1)
        return std::nullopt;
    return a + t * r;
}

} // namespace

HexagramDrawing::HexagramDrawing(QWidget* table, QSize cardSize)
    : QWidget(table), cardSize_(cardSize) {
    setObjectName("Hexagram");
    // The overlay spans the table, so without this it would take the clicks meant for what lies
    // beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(table->rect());
    hide();
}

void HexagramDrawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const std::array<QPointF, 3> up = {centreOf(7, cardSize_), centreOf(8, cardSize_),
                                       centreOf(9, cardSize_)};
    const std::array<QPointF, 3> down = {centreOf(16, cardSize_), centreOf(17, cardSize_),
                                         centreOf(18, cardSize_)};
    const QPointF centre = centreOf(19, cardSize_);

    // The farthest corner sets the size, so the outer circle encloses both triangles; a radius of
    // 240 gives circles of 252 and 100.
    double radius = 0;
    for (const auto& tri : {up, down})
        for (const QPointF& v : tri)
            radius = std::max(radius, QLineF(centre, v).length());

    p.setPen(QPen(QColor(180, 160, 255, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius + 12, radius + 12);
    p.drawEllipse(centre, radius / 2.4, radius / 2.4);

    p.setPen(QPen(QColor(255, 215, 90), 2.0));
    for (const auto& tri : {up, down})
        for (int i = 0; i < 3; ++i)
            p.drawLine(tri[static_cast<std::size_t>(i)],
                       tri[static_cast<std::size_t>((i + 1) % 3)]);

    // The inner hexagon's corners: every edge of one triangle crosses two edges of the other.
    p.setPen(QPen(QColor(255, 240, 200), 1.0));
    p.setBrush(QColor(120, 230, 255));
    // Tries all nine edge pairs; those that do not meet give no corner and are skipped.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const QPointF a = up[static_cast<std::size_t>(i)];
            const QPointF b = up[static_cast<std::size_t>((i + 1) % 3)];
            const QPointF c = down[static_cast<std::size_t>(j)];
            const QPointF d = down[static_cast<std::size_t>((j + 1) % 3)];
            const std::optional<QPointF> corner = crossing(a, b, c, d);
            if (!corner)
                continue;
            const QPointF x = *corner;
            QPainterPath diamond;
            diamond.moveTo(x + QPointF(0, -5));
            diamond.lineTo(x + QPointF(4, 0));
            diamond.lineTo(x + QPointF(0, 5));
            diamond.lineTo(x + QPointF(-4, 0));
            diamond.closeSubpath();
            p.drawPath(diamond);
        }
}

} // namespace lumika
