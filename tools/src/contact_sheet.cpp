/*
 * Lays out one overview picture from the files already in the media folder, so it shows what was
 * really stored and must run after they are written. The catalogue is sorted into icons and two
 * card sets, whose counts decide the size of the sheet before anything is painted. Frames go on
 * the left, icons with the tarot table on the right, and the card sets below both.
 */
#include "contact_sheet.h"

#include "asset_catalog.h"

#include <QImage>
#include <QPainter>

namespace lumika::assets {
namespace {

constexpr int kMargin = 16;
constexpr int kIconTile = 96;
constexpr int kIconsPerRow = 8;
constexpr int kCardsPerRow = 15;
constexpr int kCardScale = 2;

// A file that cannot be read gives a null image, which paints nothing, so the sheet still comes
// out with a gap where the picture belongs.
QImage load(const QDir& media, const std::string& name) {
    return QImage(media.filePath(QString::fromStdString(name)));
}

void caption(QPainter& p, const QRect& box, const QString& text) {
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, text);
}

} // namespace

bool writeContactSheet(const QDir& media, const QString& path) {
    QList<AssetEntry> icons;
    QList<AssetEntry> lowCards;
    QList<AssetEntry> highCards;
    for (const AssetEntry& asset : assetCatalog()) {
        if (asset.kind != AssetKind::Picture) {
            continue;
        }
        // The two card sets are told apart only by the first letter of the file name, so renaming
        // cards can move them to the other set.
        if (asset.picture == PictureSource::CardBack || asset.picture == PictureSource::CardFace) {
            (asset.name[0] == 'L' ? lowCards : highCards).push_back(asset);
        } else if (asset.picture == PictureSource::Icon ||
                   asset.picture == PictureSource::WindowIcon ||
                   asset.picture == PictureSource::Portrait) {
            icons.push_back(asset);
        }
    }
    const QImage strip = load(media, kFrameStripName);
    const QImage table = load(media, "TAROT_TABLE.BMP");
    // Rounds up to full rows: 17 icons at 8 per row give (17 + 7) / 8 = 3.
    const int iconRows = static_cast<int>((icons.size() + kIconsPerRow - 1) / kIconsPerRow);
    const int cardRows = static_cast<int>((lowCards.size() + kCardsPerRow - 1) / kCardsPerRow);
    // Each card row takes 60 * 2 + 8 = 128 pixels. The height found for the low set is used for
    // both sets, so the high set must not need more rows.
    const int cardBlock = cardRows * (kCardHeight * kCardScale + 8);
    const int rightX = kMargin * 2 + strip.width();
    const int width = rightX + kIconsPerRow * kIconTile + kMargin;
    const int rightHeight = iconRows * kIconTile + kMargin + table.height();
    const int height =
        kMargin + std::max(strip.height(), rightHeight) + kMargin + 2 * (cardBlock + kMargin);

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 240));
    QPainter p(&sheet);

    // Frames with their numbers.
    p.drawImage(kMargin, kMargin, strip);
    QFont number(QStringLiteral("IPAGothic"));
    number.setPixelSize(14);
    number.setBold(true);
    p.setFont(number);
    for (int n = 0; n < kFrameColumns * kFrameRows; ++n) {
        // The same column and row arithmetic as in renderFrameStrip, shifted by the margin, so
        // each number falls on its own frame.
        const QRect cell(kMargin + (n % kFrameColumns) * kFrameCell,
                         kMargin + (n / kFrameColumns) * kFrameCell, kFrameCell, kFrameCell);
        p.setPen(QColor(255, 255, 255, 160));
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        p.setPen(Qt::red);
        p.drawText(cell.adjusted(3, 0, -3, -2), Qt::AlignRight | Qt::AlignBottom,
                   QString::number(n));
    }

    // Icons at twice their size (the portrait at its own).
    for (qsizetype i = 0; i < icons.size(); ++i) {
        const QImage icon = load(media, icons[i].name);
        const QRect tile(rightX + static_cast<int>(i % kIconsPerRow) * kIconTile,
                         kMargin + static_cast<int>(i / kIconsPerRow) * kIconTile, kIconTile,
                         kIconTile);
        // Pictures wider than 40 pixels are fitted into 64 x 64 with smoothing. Smaller ones are
        // doubled without it, so their single pixels stay visible: 24 becomes 48.
        const QImage shown =
            icon.width() > 40 ? icon.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : icon.scaled(icon.size() * 2);
        p.fillRect(QRect(tile.x() + 14, tile.y() + 2, 68, 68), QColor(255, 255, 255));
        p.drawImage(tile.x() + (kIconTile - shown.width()) / 2, tile.y() + 4, shown);
        caption(p, QRect(tile.x(), tile.y() + 72, kIconTile, 24),
                QString::fromStdString(icons[i].name));
    }
    p.drawImage(rightX, kMargin + iconRows * kIconTile + kMargin, table);

    // Both card sets.
    int y = kMargin + std::max(strip.height(), rightHeight) + kMargin;
    // The high set is painted first; y then moves down by one block for the low set.
    for (const QList<AssetEntry>* set : {&highCards, &lowCards}) {
        for (qsizetype i = 0; i < set->size(); ++i) {
            const QImage card = load(media, (*set)[i].name);
            p.drawImage(kMargin +
                            static_cast<int>(i % kCardsPerRow) * (kCardWidth * kCardScale + 8),
                        y + static_cast<int>(i / kCardsPerRow) * (kCardHeight * kCardScale + 8),
                        card.scaled(card.size() * kCardScale));
        }
        y += cardBlock + kMargin;
    }
    // Painting has to be finished before the image is saved.
    p.end();
    return sheet.save(path, "PNG");
}

} // namespace lumika::assets
