/*
 * Draws into a QImage and converts colours to and from packed 32-bit numbers. Fills, icons, scaled
 * copies and text go through a QPainter made for each call, while lines and inversions touch
 * pixels directly and so check the image bounds themselves. The focus rectangle and the inverted
 * area share invertPixel().
 */
#include "gdi_surface.h"

#include "launch/launch.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>

namespace lumika::launchhost {
namespace {

void invertPixel(QImage& image, int x, int y) {
    if (!image.rect().contains(x, y))
        return;
    const QRgb p = image.pixel(x, y);
    // Alpha is kept, so a second inversion of an opaque 32-bit pixel restores it.
    image.setPixel(x, y, qRgba(255 - qRed(p), 255 - qGreen(p), 255 - qBlue(p), qAlpha(p)));
}

} // namespace

QColor colorFromRef(quint32 ref) {
    // Red sits in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

quint32 refFromColor(const QColor& color) {
    return LAUNCH_RGB(quint32(color.red()), quint32(color.green()), quint32(color.blue()));
}

void fillRect(QImage& image, const QRect& rect, const QColor& color) {
    QPainter p(&image);
    p.fillRect(rect, color);
}

void drawLine(QImage& image, QPoint from, QPoint to, const QColor& color) {
    // Bresenham's walk, stopping before the end point.
    int x = from.x(), y = from.y();
    const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
    // From (0,0) to (3,1) err starts at 3 - 1 = 2 and the walk sets (0,0), (1,0) and (2,1); equal
    // ends set nothing.
    int err = dx + dy;
    const QRgb rgb = color.rgba();
    while (x != to.x() || y != to.y()) {
        if (image.rect().contains(x, y))
            image.setPixel(x, y, rgb);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void drawIcon(QImage& image, QPoint at, const QImage& icon) {
    QPainter p(&image);
    p.drawImage(at, icon);
}

void stretchCopy(QImage& dst, const QRect& to, const QImage& src, const QRect& from) {
    QPainter p(&dst);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(to, src, from);
}

void drawText(QImage& image, const QFont& font, const QString& text, const QRect& rect,
              unsigned flags, const QColor& color) {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(color);
    p.setClipRect(rect);
    int align = Qt::TextSingleLine;
    align |= (flags & LAUNCH_DT_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    align |= (flags & LAUNCH_DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    p.drawText(rect, align, text);
}

QSize textExtent(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void drawFocusRect(QImage& image, const QRect& rect) {
    if (rect.isEmpty())
        return;
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0)
            invertPixel(image, x, y);
    };
    // No pixel may be visited twice, as a second inversion would erase its dot: a rectangle one
    // pixel high skips the bottom row, and the sides below leave out the corners.
    for (int x = l; x <= r; ++x) {
        dot(x, t);
        if (b != t)
            dot(x, b);
    }
    for (int y = t + 1; y < b; ++y) {
        dot(l, y);
        if (r != l)
            dot(r, y);
    }
}

void invertRect(QImage& image, const QRect& rect) {
    // Clipping first keeps the loops short when rect reaches far outside the image; with no
    // overlap they do not run.
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            invertPixel(image, x, y);
}

QFont drawingFont(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace lumika::launchhost
