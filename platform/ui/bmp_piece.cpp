/*
 * Reads one cell of an 8-bit BMP without loading the rest of the picture. The header is checked
 * first, the cell's place is worked out and tested against the picture, and then the palette and
 * the cell's rows are read by seeking to them. Each failed check or short read returns nothing.
 */
#include "bmp_piece.h"

#include <QFile>
#include <QRect>

#include <cstdint>
#include <cstring>
#include <limits>

namespace lumika {
namespace {

// Little-endian. The top byte is widened before the shift, since 0x80 << 24 would overflow an int.
std::uint32_t U32(const uchar* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t U16(const uchar* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

} // namespace

std::optional<QImage> ReadBmpCell(const QString& path, QSize cell, int index) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    uchar head[54];
    if (file.read(reinterpret_cast<char*>(head), sizeof head) != sizeof head ||
        std::memcmp(head, "BM", 2) != 0)
        return std::nullopt;
    const std::uint32_t rowsAt = U32(head + 10), infoSize = U32(head + 14);
    const auto width = static_cast<std::int32_t>(U32(head + 18));
    const auto height = static_cast<std::int32_t>(U32(head + 22));
    const std::uint16_t bits = U16(head + 28);
    const std::uint32_t compression = U32(head + 30), coloursUsed = U32(head + 46);
    // This one value has no positive counterpart in 32 bits, so negating it below would overflow.
    if (height == std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    const int rows = height < 0 ? -height : height;
    // The order matters: an empty cell is rejected before the division by its width. A cell wider
    // than the picture would give 0 columns and a division by zero below.
    if (infoSize < 40 || bits != 8 || compression != 0 || width <= 0 || rows == 0 ||
        cell.isEmpty() || index < 0 || width / cell.width() == 0)
        return std::nullopt;
    const int columns = width / cell.width();
    // With 2 columns of 40 by 30 cells, index 3 starts at (40, 30).
    const QRect piece(QPoint(index % columns * cell.width(), index / columns * cell.height()),
                      cell);
    if (!QRect(0, 0, width, rows).contains(piece))
        return std::nullopt;
    const int colours = coloursUsed == 0 ? 256 : static_cast<int>(coloursUsed);
    if (colours > 256 || !file.seek(14 + infoSize))
        return std::nullopt;
    QByteArray palette = file.read(4 * colours);
    if (palette.size() != 4 * colours)
        return std::nullopt;
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i) {
        const auto* c = reinterpret_cast<const uchar*>(palette.constData()) + 4 * i;
        table.append(qRgb(c[2], c[1], c[0]));
    }
    table.resize(256, qRgb(0, 0, 0)); // a pixel beyond a short palette is black, never unread
    // Rows run bottom up unless the height is negative; each is padded to four bytes. The
    // piece's rows lie together in the file: one read takes them all.
    const qint64 stride = (static_cast<qint64>(width) + 3) / 4 * 4;
    // With 60 bottom-up rows, a piece covering rows 0 to 29 starts at stored row 30.
    const int firstRow = height < 0 ? piece.top() : rows - 1 - piece.bottom();
    if (!file.seek(rowsAt + firstRow * stride))
        return std::nullopt;
    const QByteArray band = file.read(stride * piece.height());
    if (band.size() != stride * piece.height())
        return std::nullopt;
    QImage image(piece.size(), QImage::Format_Indexed8);
    image.setColorTable(table);
    for (int y = 0; y < piece.height(); ++y) {
        const int inBand = height < 0 ? y : piece.height() - 1 - y;
        std::memcpy(image.scanLine(y), band.constData() + inBand * stride + piece.left(),
                    static_cast<std::size_t>(piece.width()));
    }
    return image;
}

} // namespace lumika
