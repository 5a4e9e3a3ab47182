// Her first frame and the pictures behind it: a picture is read when first drawn, a control
// draws it when shown, a file that is not what its name says still shows, a cell of the frame
// strip is read from its rows alone, and the first frame is painted before ShowFirstFrame
// returns.

#include "temp_dir.h"
#include "ui/bmp_piece.h"
#include "ui/first_frame.h"
#include "ui/picture.h"

#include <QBuffer>
#include <QImage>
#include <QPaintEvent>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>

using namespace lumika;
using namespace lumika::testing;

namespace {

void SavePicture(const std::string& path, const char* format, QColor colour) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(path), format));
}

QColor CentreOf(const QPixmap& p) {
    return p.toImage().pixelColor(16, 16);
}

TEST(PictureStore, ReadsAFileWhenItIsFirstDrawnAndEachFileWhateverItsName) {
    TempDir home;
    PictureStore store(home.path());
    const struct {
        const char* name;
        const char* format; // what the file really holds
    } cases[] = {{"A.PNG", "PNG"}, {"B.BMP", "BMP"}, {"C.PNG", "BMP"}, {"D.BMP", "PNG"}};
    for (const auto& c : cases) {
        const Picture p = store.load(c.name); // nothing there yet: it is read when drawn
        SavePicture(home.file(c.name), c.format, Qt::red);
        EXPECT_EQ(CentreOf(p.pixmap()), QColor(Qt::red)) << c.name;
        EXPECT_EQ(store.load(c.name), p) << c.name; // the same picture afterwards
    }
    EXPECT_TRUE(store.load("MISSING.PNG").isNull());
    EXPECT_TRUE(store.load("MISSING.PNG").size().isEmpty());
}

// The gate before a read is where a first start copies the file: what it writes is what is read.
TEST(PictureStore, AFileIsGivenToTheGateJustBeforeItIsRead) {
    TempDir home;
    std::vector<std::string> asked;
    PictureStore store(home.path(), [&](const std::string& path) {
        asked.push_back(path);
        QImage strip(16, 8, QImage::Format_RGB32);
        strip.fill(Qt::red);
        ASSERT_TRUE(strip.save(QString::fromStdString(path), "BMP"));
    });
    const Picture icon = store.load("ICON.BMP");
    EXPECT_TRUE(asked.empty()); // not read yet
    EXPECT_EQ(icon.pixmap().toImage().pixelColor(4, 4), QColor(Qt::red));
    EXPECT_EQ(asked, std::vector<std::string>{home.file("ICON.BMP")});
    icon.pixmap(); // read once
    EXPECT_EQ(store.cell("STRIP.BMP", QSize(8, 8), 1).pixmap().toImage().pixelColor(4, 4),
              QColor(Qt::red));
    EXPECT_EQ(asked, (std::vector<std::string>{home.file("ICON.BMP"), home.file("STRIP.BMP")}));
}

TEST(PictureBox, AHiddenBoxDrawsItsPictureWhenShown) {
    TempDir home;
    PictureStore store(home.path());
    QWidget window;
    window.resize(64, 64);
    auto* box = new PictureBox(&window);
    box->hide();
    box->setPicture(store.load("ICON.PNG"));
    SavePicture(home.file("ICON.PNG"), "PNG", Qt::green); // read only now, at the show
    window.show();
    box->show();
    EXPECT_EQ(CentreOf(box->grab()), QColor(Qt::green));
    // Shown, a new picture is drawn at once.
    SavePicture(home.file("OTHER.PNG"), "PNG", Qt::blue);
    box->setPicture(store.load("OTHER.PNG"));
    EXPECT_EQ(CentreOf(box->grab()), QColor(Qt::blue));
}

TEST(PictureStore, TellsWhereTwoCellsOfAStripDiffer) {
    TempDir home;
    for (const QImage::Format format : {QImage::Format_Indexed8, QImage::Format_RGB32}) {
        QImage strip(16, 8, QImage::Format_RGB32); // two cells of 8 x 8 side by side
        strip.fill(Qt::white);
        for (int y = 3; y <= 5; ++y)
            for (int x = 9; x <= 10; ++x)
                strip.setPixelColor(x, y, Qt::black); // the second cell differs at (1..2, 3..5)
        strip.setPixelColor(0, 7, Qt::red);
        strip.setPixelColor(8, 7, Qt::red); // alike in both
        ASSERT_TRUE(strip.convertToFormat(format, Qt::ThresholdDither)
                        .save(QString::fromStdString(home.file("STRIP.PNG"))));
        PictureStore store(home.path());
        const QSize cell(8, 8);
        EXPECT_EQ(store.cellChange("STRIP.PNG", cell, 0, 1), QRect(0, 0, 8, 8)); // not read yet
        store.cell("STRIP.PNG", cell, 0);
        store.cell("STRIP.PNG", cell, 1);
        EXPECT_EQ(store.cellChange("STRIP.PNG", cell, 0, 1), QRect(1, 3, 2, 3)) << format;
        EXPECT_EQ(store.cellChange("STRIP.PNG", cell, 1, 0), QRect(1, 3, 2, 3)) << format;
        EXPECT_TRUE(store.cellChange("STRIP.PNG", cell, 1, 1).isEmpty()) << format;
    }
}

// A strip of 2 x 2 cells of 5 x 4 pixels, each pixel its own colour, 10 pixels a row (rows
// padded to 12 bytes in the file), as Qt writes it: bottom up.
QByteArray StripBmp() {
    QImage strip(10, 8, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 80; ++i)
        table.append(qRgb(i * 3, 255 - i * 3, i));
    strip.setColorTable(table);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            strip.setPixel(x, y, static_cast<uint>(y * 10 + x));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(strip.save(&buffer, "BMP"));
    return bytes;
}

// A header field of a bitmap, read and written in place.
qint32 Field(const QByteArray& bmp, int offset) {
    qint32 v = 0;
    if (bmp.size() >= offset + 4)
        std::memcpy(&v, bmp.constData() + offset, sizeof v);
    return qFromLittleEndian(v);
}
void SetField(QByteArray& bmp, int offset, qint32 value) {
    const qint32 v = qToLittleEndian(value);
    if (bmp.size() >= offset + 4)
        std::memcpy(bmp.data() + offset, &v, sizeof v);
}

// The same pixels stored top down: rows in reading order, the height negative.
QByteArray TopDown(const QByteArray& bmp) {
    const int rowsAt = Field(bmp, 10), height = Field(bmp, 22), stride = 12;
    QByteArray flipped = bmp.left(rowsAt);
    for (int row = height - 1; row >= 0; --row)
        flipped += bmp.mid(rowsAt + row * stride, stride);
    SetField(flipped, 22, -height);
    return flipped;
}

TEST(ReadBmpCell, ReadsEachCellAsAWholeReadWouldAndLeavesOtherFilesToIt) {
    TempDir home;
    home.write("UP.BMP", StripBmp().toStdString());
    home.write("DOWN.BMP", TopDown(StripBmp()).toStdString());
    const QImage whole(QString::fromStdString(home.file("UP.BMP")));
    ASSERT_FALSE(whole.isNull());
    for (const char* name : {"UP.BMP", "DOWN.BMP"})
        for (int index = 0; index < 4; ++index) {
            const std::optional<QImage> cell =
                ReadBmpCell(QString::fromStdString(home.file(name)), {5, 4}, index);
            ASSERT_TRUE(cell) << name << index;
            EXPECT_EQ(cell->format(), QImage::Format_Indexed8);
            EXPECT_EQ(cell->convertToFormat(QImage::Format_RGB32),
                      whole.copy(index % 2 * 5, index / 2 * 4, 5, 4)
                          .convertToFormat(QImage::Format_RGB32))
                << name << index;
        }
    const QString up = QString::fromStdString(home.file("UP.BMP"));
    EXPECT_FALSE(ReadBmpCell(up, {5, 4}, 4));             // beyond the strip
    EXPECT_FALSE(ReadBmpCell(up, {11, 4}, 0));            // wider than it
    SavePicture(home.file("COLOUR.BMP"), "BMP", Qt::red); // 24 bits a pixel
    SavePicture(home.file("A.PNG"), "PNG", Qt::red);
    const QByteArray bmp = StripBmp();
    home.write("CUT.BMP", bmp.left(bmp.size() - 20).toStdString()); // its top rows missing
    QByteArray endless = bmp;
    SetField(endless, 22, std::numeric_limits<qint32>::min());
    home.write("ENDLESS.BMP", endless.toStdString());
    for (const char* other : {"COLOUR.BMP", "A.PNG", "MISSING.BMP", "ENDLESS.BMP"})
        EXPECT_FALSE(ReadBmpCell(QString::fromStdString(home.file(other)), {5, 4}, 0)) << other;
    EXPECT_FALSE(ReadBmpCell(QString::fromStdString(home.file("CUT.BMP")), {5, 4}, 0));
    EXPECT_TRUE(ReadBmpCell(QString::fromStdString(home.file("CUT.BMP")), {5, 4}, 2)); // whole
}

class PaintCount : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(ShowFirstFrame, ReturnsWithTheWindowShownAndPainted) {
    PaintCount window;
    window.resize(121, 129);
    ShowFirstFrame(&window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_GE(window.paints, 1);
}

} // namespace
