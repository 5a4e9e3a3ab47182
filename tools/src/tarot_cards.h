// The tarot pictures: card faces (numeral, Japanese name, emblem), the card back and the table.
#pragma once

#include "asset_catalog.h"

#include <QDir>
#include <QImage>
#include <QList>
#include <QString>

namespace lumika::assets {

class TarotArt {
public:
    // Reads the emblem drawing (one "v-emblem-N" group per card).
    bool load(const QString& emblemsSvg, QString& error);

    // The back, or the face of `asset.card`: the reversed face is the upright one turned 180°.
    QImage card(const AssetEntry& asset) const;

private:
    QImage face(int card) const;
    QByteArray emblems_;
};

// The trump's numeral as printed on the card: Ⅰ … ⅩⅩⅠ, ０ for the Fool (card 22).
QString cardNumeral(int card);

// The card's Japanese name.
QString cardName(int card);

// The cloth of the tarot table: dark velvet with a faint hexagram.
QImage renderTarotTable(int width, int height);

// Writes the 256-colour set with one palette shared by all its cards.
bool saveLowColourCards(const TarotArt& art, const QList<AssetEntry>& cards, const QDir& out);

} // namespace lumika::assets
