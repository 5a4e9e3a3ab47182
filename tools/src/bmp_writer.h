// Writes Windows BMP files (uncompressed, bottom-up) in the colour depths the program expects.
#pragma once

#include <QImage>
#include <QString>

namespace lumika::assets {

// `image` must be Format_Indexed8 for 4 and 8 bits (at most 16 or 256 palette entries) and is
// converted to RGB for 24 bits. Returns false when the file cannot be written.
bool writeBmp(const QImage& image, int bitsPerPixel, const QString& path);

} // namespace lumika::assets
