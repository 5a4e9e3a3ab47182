/*
 * Builds a whole uncompressed BMP in memory and then writes it to disk in one go. The input is
 * checked first, then the row size, pixel offset and file size are worked out, because the header
 * states all three before the first pixel. Header, colour table and padded rows follow in that
 * order, with the two helpers appending numbers low byte first whatever the machine's own byte
 * order.
 */
#include "bmp_writer.h"

#include <QFile>
#include <QSaveFile>

#include <cstdint>
#include <vector>

namespace lumika::assets {
namespace {

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(v & 0xff);
    out.push_back(v >> 8);
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back((v >> (8 * i)) & 0xff);
    }
}

} // namespace

bool writeBmp(const QImage& source, int bitsPerPixel, const QString& path) {
    const bool indexed = bitsPerPixel == 4 || bitsPerPixel == 8;
    // The pixel loop copies index bytes as they are, so an indexed depth needs an Indexed8 source
    // whose indexes fit the depth.
    if (indexed &&
        (source.format() != QImage::Format_Indexed8 || source.colorCount() > (1 << bitsPerPixel))) {
        return false;
    }
    const QImage image = indexed ? source : source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const uint32_t paletteEntries = indexed ? static_cast<uint32_t>(image.colorCount()) : 0;
    // Rows are padded to a multiple of 4 bytes: 33 pixels at 24 bits need 99 bytes and take 100.
    const uint32_t rowBytes = ((width * bitsPerPixel + 31) / 32) * 4;
    // A 14-byte file header, a 40-byte info header and 4 bytes per colour: 16 colours put the
    // pixels at 118.
    const uint32_t pixelOffset = 14 + 40 + paletteEntries * 4;
    const uint32_t fileSize = pixelOffset + rowBytes * height;

    std::vector<uint8_t> out;
    out.reserve(fileSize);
    out.push_back('B');
    out.push_back('M');
    put32(out, fileSize);
    put32(out, 0);
    put32(out, pixelOffset);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(width));
    put32(out, static_cast<uint32_t>(height)); // positive: rows stored bottom-up
    put16(out, 1);
    put16(out, static_cast<uint16_t>(bitsPerPixel));
    put32(out, 0); // BI_RGB
    put32(out, rowBytes * height);
    put32(out, 2835); // 72 dpi
    put32(out, 2835);
    put32(out, paletteEntries);
    put32(out, 0);
    for (uint32_t i = 0; i < paletteEntries; ++i) {
        const QRgb c = image.color(static_cast<int>(i));
        out.push_back(qBlue(c));
        out.push_back(qGreen(c));
        out.push_back(qRed(c));
        out.push_back(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        std::vector<uint8_t> row(rowBytes, 0);
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (bitsPerPixel == 8) {
                row[x] = line[x];
            } else if (bitsPerPixel == 4) {
                // The even pixel takes the high half of the byte, so indexes 3 and 10 become 0x3A.
                // The OR relies on the row starting as zeros.
                row[x / 2] |= (x % 2 == 0) ? (line[x] << 4) : line[x];
            } else {
                const QRgb c = reinterpret_cast<const QRgb*>(line)[x];
                row[3 * x] = qBlue(c);
                row[3 * x + 1] = qGreen(c);
                row[3 * x + 2] = qRed(c);
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<qint64>(out.size()));
    // QSaveFile replaces the target only here, and an earlier write error makes commit fail too,
    // so this one result covers both.
    return file.commit();
}

} // namespace lumika::assets
