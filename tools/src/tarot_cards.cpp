/*
 * Paints the tarot pictures with QPainter and writes sets of cards as indexed bitmaps.
 * TarotArt::load keeps the emblem SVG in memory and must succeed before card() is asked for a
 * face, since a face takes its emblem from it; the back needs no SVG. saveLowColourCards gets its
 * pictures through card() and reduces them to one palette. Card coordinates are fixed pixels
 * around the centre (20, 30), while the table's spread is scaled from the requested size.
 */
#include "tarot_cards.h"

#include "palette.h"
#include "pictures.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <cstdint>

namespace lumika::assets {
namespace {

// The order matters: card n uses entry n - 1, so the first name is card 1 and the last is the card
// whose numeral is ０.
constexpr std::array<const char*, kCardCount> kNames = {
    "魔術師", "女皇帝",   "女帝", "皇帝",       "法皇", "恋人", "戦車", "力",
    "隠者",   "運命の輪", "正義", "吊された男", "死神", "節制", "悪魔", "塔",
    "星",     "月",       "太陽", "審判",       "世界", "愚者",
};

const QColor kGold(212, 169, 60);
const QColor kInk(58, 36, 20);

// Each card has its own soft colour, spread round the colour wheel.
QColor cardTint(int card) {
    // 47 and 360 share no factor, so the 22 cards all get different hues: card 1 gets 47, card 8
    // gets 376 % 360 = 16.
    return QColor::fromHsv((card * 47) % 360, 60, 255);
}

void drawFrame(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(kGold.darker(130), 1));
    p.setBrush(fill);
    // Insets ending in .5 centre the one-pixel pen on a row of pixels, so antialiasing does not
    // smear the straight edges over two.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(QPen(kGold, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
}

// The largest pixel size (down to 7) at which `text` fits `width`.
QFont fitted(const QString& family, const QString& text, double width, int largest) {
    QFont font(family);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    for (int size = largest; size > 7; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width) {
            return font;
        }
    }
    // Size 7 is returned without measuring, so the text may still be wider than `width`.
    font.setPixelSize(7);
    return font;
}

void drawStar(QPainter& p, QPointF c, double outer, double inner, int points) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        // y grows downwards, so -pi/2 is the top point; the corners then alternate between the
        // outer and inner radius.
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF v(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0) {
            path.moveTo(v);
        } else {
            path.lineTo(v);
        }
    }
    path.closeSubpath();
    p.drawPath(path);
}

void drawHexagram(QPainter& p, QPointF c, double r) {
    for (double start : {-M_PI / 2, M_PI / 2}) {
        QPolygonF triangle;
        for (int i = 0; i < 3; ++i) {
            const double a = start + i * 2 * M_PI / 3;
            triangle << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        }
        p.drawPolygon(triangle);
    }
}

QImage cardBack() {
    QImage image(kCardWidth, kCardHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, kCardWidth, kCardHeight);
    drawFrame(p, r, QColor(58, 44, 128), QColor(26, 18, 70));
    // A lattice of fine gold lines, then the hexagram in a ring, symmetric when turned.
    p.setPen(QPen(QColor(212, 169, 60, 70), 0.6));
    // The lines run at 45 degrees; k starts a card height left of the edge so that slants entering
    // from the side are drawn too.
    for (int k = -kCardHeight; k < kCardWidth + kCardHeight; k += 6) {
        p.drawLine(QPointF(k, 4), QPointF(k + kCardHeight - 8, kCardHeight - 4));
        p.drawLine(QPointF(k, kCardHeight - 4), QPointF(k + kCardHeight - 8, 4));
    }
    p.setPen(QPen(kGold, 1));
    p.setBrush(QColor(26, 18, 70));
    // The opaque panel hides the lattice behind the hexagram. It spans 7.5 to 32.5 by 14.5 to
    // 45.5, so its centre is (20, 30), and the small stars lie 22 above and below that. Moving one
    // figure without its counterpart would break the match after a half turn.
    p.drawRoundedRect(QRectF(7.5, 14.5, 25, 31), 4, 4);
    p.setPen(QPen(QColor(255, 222, 120), 1));
    p.setBrush(Qt::NoBrush);
    drawHexagram(p, QPointF(20, 30), 10);
    p.setBrush(QColor(255, 222, 120));
    p.setPen(Qt::NoPen);
    drawStar(p, QPointF(20, 30), 2.5, 1, 4);
    drawStar(p, QPointF(20, 8), 2, 0.8, 4);
    drawStar(p, QPointF(20, 52), 2, 0.8, 4);
    p.end();
    return image;
}

} // namespace

QString cardNumeral(int card) {
    if (card == kCardCount) {
        return QStringLiteral("０");
    }
    // Ⅰ..Ⅹ are single characters; the larger numbers are written from Ⅹ and Ⅰ..Ⅸ.
    QString numeral;
    int n = card;
    // The test is > 10, not >= 10, so that 10 and 20 still end in a numeral from the step below:
    // 20 gives Ⅹ then Ⅹ, 14 gives Ⅹ then Ⅳ.
    while (n > 10) {
        numeral += QChar(0x2169);
        n -= 10;
    }
    if (n > 0) {
        numeral += QChar(0x2160 + n - 1);
    }
    return numeral;
}

QString cardName(int card) {
    // at() throws for a card outside 1 to kCardCount; card 0 wraps to a huge index and throws as
    // well.
    return QString::fromUtf8(kNames.at(static_cast<size_t>(card - 1)));
}

bool TarotArt::load(const QString& emblemsSvg, QString& error) {
    QFile file(emblemsSvg);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read ") + emblemsSvg;
        return false;
    }
    emblems_ = file.readAll();
    return true;
}

QImage TarotArt::face(int card) const {
    QImage image(kCardWidth, kCardHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor tint = cardTint(card);
    drawFrame(p, QRectF(0, 0, kCardWidth, kCardHeight), QColor(255, 252, 240), tint);

    // The emblem on a soft halo in the middle.
    QRadialGradient halo(QPointF(20, 27), 14);
    halo.setColorAt(0, QColor(255, 255, 255, 230));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(20, 27), 14, 14);
    const QImage emblem =
        renderSvgVariant(emblems_, {QStringLiteral("v-emblem-%1").arg(card)}, 26, 26);
    // The 26-pixel emblem placed at (7, 14) is centred on (20, 27), the middle of the halo.
    p.drawImage(7, 14, emblem);

    // Numeral at the top, name at the bottom.
    p.setPen(kInk);
    const QString numeral = cardNumeral(card);
    p.setFont(fitted(QStringLiteral("IPAMincho"), numeral, 30, 10));
    p.drawText(QRectF(3, 2.5, 34, 11), Qt::AlignHCenter | Qt::AlignVCenter, numeral);
    const QString name = cardName(card);
    p.setPen(QPen(kGold, 0.8));
    p.setBrush(QColor(255, 250, 232));
    p.drawRoundedRect(QRectF(3.5, 43.5, 33, 12), 2, 2);
    p.setPen(kInk);
    p.setFont(fitted(QStringLiteral("IPAGothic"), name, 32, 10));
    p.drawText(QRectF(3, 43.5, 34, 12), Qt::AlignHCenter | Qt::AlignVCenter, name);
    p.end();
    return image;
}

QImage TarotArt::card(const AssetEntry& asset) const {
    if (asset.picture == PictureSource::CardBack) {
        return cardBack();
    }
    const QImage upright = face(asset.card);
    // Mirroring on both axes is a half turn; one axis alone would leave the writing back to front.
    return asset.reversed ? upright.mirrored(true, true) : upright;
}

QImage renderTarotTable(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(40, 26, 78));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width / 2.0, height / 2.0);
    QRadialGradient light(centre, width * 0.65);
    light.setColorAt(0, QColor(70, 46, 120));
    light.setColorAt(1, QColor(22, 12, 46));
    p.fillRect(image.rect(), light);

    // A faint hexagram in a double ring, woven into the cloth under the spread, whose cards
    // are laid out around (148, 211) on the table; the right side stays free for the meanings.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 190, 90, 40), 2));
    // At 476 by 370 this is exactly (148, 211) and r is 125.8. The radius follows the height
    // alone, so the rings stay round at other proportions.
    const QPointF spread(width * 148.0 / 476.0, height * 211.0 / 370.0);
    const double r = height * 0.34;
    p.drawEllipse(spread, r * 1.08, r * 1.08);
    p.drawEllipse(spread, r * 1.12, r * 1.12);
    drawHexagram(p, spread, r);
    p.setPen(QPen(QColor(230, 190, 90, 60), 1.5));
    p.drawRect(QRectF(5.5, 5.5, width - 11, height - 11));
    p.drawRect(QRectF(9.5, 9.5, width - 19, height - 19));
    p.end();

    // The weave: a fixed-seed grain and a fine diagonal twill, so the cloth is not flat.
    uint32_t seed = 20240601u;
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top byte is used because the low bits of such a generator repeat quickly. The
            // grain runs from -4 to 4 and every fourth diagonal adds 5, so d runs from -4 to 9.
            const int grain = static_cast<int>((seed >> 24) % 9) - 4;
            const int twill = ((x + y) % 4 == 0) ? 5 : 0;
            const int d = grain + twill;
            // qRgb keeps only the low 8 bits of each channel, so without the clamp a value of -1
            // would turn into 255.
            line[x] =
                qRgb(std::clamp(qRed(line[x]) + d, 0, 255), std::clamp(qGreen(line[x]) + d, 0, 255),
                     std::clamp(qBlue(line[x]) + d, 0, 255));
        }
    }
    return image;
}

bool saveLowColourCards(const TarotArt& art, const QList<AssetEntry>& cards, const QDir& out) {
    QList<QImage> images;
    // All cards are rendered before any is written, since the palette is chosen from the whole
    // set. images[i] must stay paired with cards[i], whose name becomes the file name.
    for (const AssetEntry& asset : cards) {
        images.push_back(art.card(asset));
    }
    const QVector<QRgb> palette = medianCutPalette(images, 256);
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (!saveIndexedBmp(toIndexed(images[i], palette),
                            out.filePath(QString::fromStdString(cards[i].name)))) {
            return false;
        }
    }
    return true;
}

} // namespace lumika::assets
