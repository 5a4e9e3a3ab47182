#pragma once
// A piece of a palette bitmap read straight from its rows: one cell of the character's frame
// strip is some 17 KB of a 512 KB file, which a whole read would decode entirely.

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace lumika {

// Cell `index` (numbered row by row) of the uncompressed 8-bit BMP at `path` cut into cells of
// `cell` pixels, as an indexed image with the file's palette; nothing when the file is not such
// a bitmap or the cell does not lie whole inside it (the caller then reads the file whole).
std::optional<QImage> ReadBmpCell(const QString& path, QSize cell, int index);

} // namespace lumika
