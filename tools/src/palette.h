// Reduces pictures to a small shared palette (median cut), for the 16- and 256-colour files.
#pragma once

#include <QImage>
#include <QList>
#include <QVector>

namespace lumika::assets {

// A palette of at most `colours` entries that serves all `images` together (opaque pixels only:
// pixels with alpha below 128 are left out).
QVector<QRgb> medianCutPalette(const QList<QImage>& images, int colours);

// `image` mapped to the nearest entries of `palette` (no dithering, so flat areas stay flat).
// With `transparentIndex` >= 0, pixels with alpha below 128 take that index.
QImage toIndexed(const QImage& image, const QVector<QRgb>& palette, int transparentIndex = -1);

} // namespace lumika::assets
