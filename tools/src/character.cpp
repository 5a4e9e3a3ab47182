/*
 * Reads the character's SVG and a table that lists, per picture name, the variation groups to
 * show, and renders pictures from the two. Loading has to succeed first, since rendering and name
 * lookup only read what it stored. The frame strip and the window icon are composed on top of
 * that, without state of their own.
 */
#include "character.h"

#include "asset_catalog.h"
#include "pictures.h"

#include <QFile>
#include <QPainter>

namespace lumika::assets {
bool CharacterArt::load(const QString& svgPath, const QString& framesPath, QString& error) {
    QFile svg(svgPath);
    if (!svg.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read ") + svgPath;
        return false;
    }
    svg_ = svg.readAll();
    QFile table(framesPath);
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read ") + framesPath;
        return false;
    }
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // Refuses both a missing colon (-1) and an empty name (0).
        if (colon <= 0) {
            error = QStringLiteral("frame table line without a name: ") + line;
            return false;
        }
        // A line "3: v-a v-b" stores the groups v-a and v-b under "3". A later line with the same
        // name replaces the earlier one.
        frames_.insert(line.left(colon).trimmed(),
                       line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
    return true;
}

QImage CharacterArt::render(const QString& name, int size) const {
    // An unknown name gives an empty list, which hides all variation groups instead of failing;
    // call has() first where that matters.
    return renderSvgVariant(svg_, frames_.value(name), size, size);
}

QImage renderFrameStrip(const CharacterArt& art) {
    QImage strip(kFrameCell * kFrameColumns, kFrameCell * kFrameRows, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (int n = 0; n < kFrameColumns * kFrameRows; ++n) {
        const QString name = QString::number(n);
        // A number absent from the table leaves its cell white.
        if (!art.has(name)) {
            continue;
        }
        // Cell 7 lands in column 2, row 1, at pixel 264, 132.
        painter.drawImage((n % kFrameColumns) * kFrameCell, (n / kFrameColumns) * kFrameCell,
                          art.render(name, kFrameCell));
    }
    return strip;
}

QImage renderWindowIcon(const CharacterArt& art, int size) {
    // Render large and cut out the head (hair included), which spans about x 10..110, y 12..112
    // of the cell, then scale down smoothly.
    constexpr int scale = 4;
    const QImage big = art.render(QStringLiteral("icon"), kFrameCell * scale);
    const QImage head = big.copy(10 * scale, 12 * scale, 100 * scale, 100 * scale);
    return head.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace lumika::assets
