// The character's pictures: one SVG drawing whose "v-" variation groups are switched on and off
// per frame by a frame table.
#pragma once

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

namespace lumika::assets {

class CharacterArt {
public:
    // Reads the drawing and the frame table; `error` tells what went wrong when false.
    bool load(const QString& svgPath, const QString& framesPath, QString& error);

    // The picture `name` of the frame table ("0".."29", "portrait", "icon"), rendered so that
    // the drawing's 132 x 132 cell fills `size` x `size` pixels. Transparent where nothing is
    // drawn.
    QImage render(const QString& name, int size) const;

    bool has(const QString& name) const { return frames_.contains(name); }

private:
    QByteArray svg_;
    QMap<QString, QStringList> frames_;
};

// The 660 x 792 strip of 6 rows by 5 cells, numbered row by row, still in true colour.
QImage renderFrameStrip(const CharacterArt& art);

// The head, cut out of the "icon" picture, at `size` x `size`.
QImage renderWindowIcon(const CharacterArt& art, int size);

} // namespace lumika::assets
