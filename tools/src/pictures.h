// Renders SVG drawings and stores pictures in the file format the catalogue asks for.
#pragma once

#include "asset_catalog.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace lumika::assets {

// The SVG file drawn into `width` x `height` pixels; transparent where nothing is drawn.
QImage renderSvgFile(const QString& path, int width, int height, bool antialiased = true);

// An SVG drawing with variation groups (ids starting "v-"): only those in `shown` are drawn.
QImage renderSvgVariant(const QByteArray& svg, const QStringList& shown, int width, int height);

// Saves `image` (true colour, possibly transparent) as `asset.format` asks: palettes are computed
// here for the 16-colour and 256-colour forms. Returns false when the file cannot be written.
bool savePicture(const QImage& image, const AssetEntry& asset, const QString& path);

// Saves an already indexed picture as an 8-bit BMP (used for pictures that share one palette).
bool saveIndexedBmp(const QImage& indexed, const QString& path);

} // namespace lumika::assets
