// Drawing operations of the control library, carried out on a QImage. Coordinates are pixels
// of the image; rectangles leave out their right and bottom edges.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace lumika::launchhost {

QColor colorFromRef(quint32 ref);
quint32 refFromColor(const QColor& color);

void fillRect(QImage& image, const QRect& rect, const QColor& color);
// A solid one-pixel line that covers its start and stops one pixel short of its end.
void drawLine(QImage& image, QPoint from, QPoint to, const QColor& color);
void drawIcon(QImage& image, QPoint at, const QImage& icon);
// Scales without smoothing, as a picture copy would.
void stretchCopy(QImage& dst, const QRect& to, const QImage& src, const QRect& from);
// Single-line text, transparent background, clipped to the rectangle; `flags` are the
// library's DT_* bits (centre, vertical centre).
void drawText(QImage& image, const QFont& font, const QString& text, const QRect& rect,
              unsigned flags, const QColor& color);
QSize textExtent(const QFont& font, const QString& text);
// A dotted rectangle drawn by inverting every other pixel of its edge.
void drawFocusRect(QImage& image, const QRect& rect);
void invertRect(QImage& image, const QRect& rect);

// Drawing fonts have no smoothing, so a glyph's pixels are exactly the text colour.
QFont drawingFont(QFont font);

} // namespace lumika::launchhost
