/*
 * Pictures share their data between copies, and a picture from a file is decoded at the first call
 * of pixmap(), which painting, measuring and isNull() all go through. The store keeps whole
 * pictures by file name and cut cells by file and index. cellChange() compares cells that cell()
 * has already cut, so cell() must have been asked for both indexes first. The box takes a new
 * picture together with such a rectangle and repaints just that part.
 */
#include "picture.h"

#include "bmp_piece.h"

#include <QFile>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include <cstring>

namespace lumika {
namespace {

// The supplied pictures are PNG files and bitmaps. Their own readers take them straight away:
// asked to find a file's reader, Qt loads every image plug-in (and the libraries behind them)
// to ask each whether it reads the file. Only a file that is not what its name says goes on
// to that search.
QImage readPicture(const QString& path) {
    const QByteArray suffix = path.section(u'.', -1).toLower().toLatin1();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (suffix == "png" || suffix == "bmp") {
        QImageReader own(&file, suffix);
        own.setAutoDetectImageFormat(false);
        if (QImage image = own.read(); !image.isNull())
            return image;
        // The first reader has moved the file's position, and the search for a fitting reader
        // looks at the leading bytes, so it must start from 0 again.
        file.seek(0);
    }
    return QImageReader(&file).read();
}

} // namespace

const QPixmap& Picture::pixmap() const {
    static const QPixmap none;
    if (!data_)
        return none;
    if (!data_->pixmap) {
        if (data_->beforeRead)
            data_->beforeRead();
        // The result is kept even when it is null, so a missing file is tried once, and beforeRead
        // runs once for all copies of the picture.
        data_->pixmap = QPixmap::fromImage(readPicture(data_->path));
    }
    return *data_->pixmap;
}

Picture Picture::fromPixmap(QPixmap p) {
    Picture pic;
    // New data on each call: two pictures made from the same pixmap compare unequal, while copies
    // of the returned one compare equal.
    pic.data_ = std::make_shared<const Data>(Data{QString(), std::move(p), nullptr});
    return pic;
}

Picture Picture::fromFile(QString path, std::function<void()> beforeRead) {
    Picture pic;
    pic.data_ =
        std::make_shared<const Data>(Data{std::move(path), std::nullopt, std::move(beforeRead)});
    return pic;
}

PictureStore::PictureStore(std::string dir, BeforeRead beforeRead)
    : dir_(std::move(dir)), beforeRead_(std::move(beforeRead)) {}

Picture PictureStore::load(const std::string& fileName) {
    auto it = cache_.find(fileName);
    if (it != cache_.end())
        return it->second;
    const std::string path = dir_ + fileName;
    std::function<void()> before;
    // Gate and path are copied into the function, because the file may be read long after this
    // call and must not depend on the store still existing.
    if (beforeRead_)
        before = [gate = beforeRead_, path] { gate(path); };
    Picture p = Picture::fromFile(QString::fromStdString(path), std::move(before));
    cache_[fileName] = p;
    return p;
}

QRect PictureStore::cellChange(const std::string& fileName, QSize cellSize, int from, int to) {
    const std::string key = fileName + "#" + std::to_string(from) + "#" + std::to_string(to);
    if (auto it = changes_.find(key); it != changes_.end())
        return it->second;
    const auto a = cells_.find(fileName + "#" + std::to_string(from));
    const auto b = cells_.find(fileName + "#" + std::to_string(to));
    // Equal bytes mean equal pixels only under the same format and palette. This answer is not
    // cached, so a later call can still compare the cells once both are cut.
    if (a == cells_.end() || b == cells_.end() || a->second.size() != b->second.size() ||
        a->second.format() != b->second.format() ||
        a->second.colorTable() != b->second.colorTable())
        return QRect(QPoint(0, 0), cellSize); // not compared: all of it
    const QImage& x = a->second;
    const QImage& y = b->second;
    const int bytes = x.bytesPerLine(), depth = x.depth();
    QRect changed;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        if (std::memcmp(p, q, static_cast<std::size_t>(bytes)) == 0)
            continue;
        int first = 0, last = bytes - 1;
        // Neither loop checks a bound: memcmp has just found a difference in this row, so both
        // stop inside it.
        while (p[first] == q[first])
            ++first;
        while (p[last] == q[last])
            --last;
        // Bytes become pixels, rounded outwards. At 32 bits, differing bytes 5 to 6 give 40/32 = 1
        // and 55/32 = 1, so pixel 1; at 1 bit, byte 2 alone gives pixels 16 to 23.
        const int left = first * 8 / depth, right = ((last + 1) * 8 - 1) / depth;
        changed |= QRect(left, row, right - left + 1, 1);
    }
    // Rows are padded to whole 4-byte units, so a 1-bit row of 10 pixels spans 32; this cuts off
    // what lies past the width.
    changed &= QRect(QPoint(0, 0), x.size());
    changes_.emplace(key, changed);
    return changed;
}

Picture PictureStore::cell(const std::string& fileName, QSize cellSize, int index) {
    const std::string key = fileName + "#" + std::to_string(index);
    // Returning the same picture lets setPicture() see that nothing changed and skip the repaint.
    if (key == lastCellKey_)
        return lastCell_;
    auto cut = cells_.find(key);
    if (cut == cells_.end()) {
        if (beforeRead_)
            beforeRead_(dir_ + fileName);
        const QString path = QString::fromStdString(dir_ + fileName);
        QImage piece = ReadBmpCell(path, cellSize, index).value_or(QImage());
        // Any other picture is read whole, for this cell only.
        const QImage strip = piece.isNull() ? readPicture(path) : QImage();
        if (!strip.isNull() && cellSize.width() > 0) {
            const int columns = strip.width() / cellSize.width();
            // With a strip 300 wide and cells 100 wide there are 3 columns, so index 4 is cut from
            // column 1 of row 1.
            if (columns > 0)
                piece = strip.copy((index % columns) * cellSize.width(),
                                   (index / columns) * cellSize.height(), cellSize.width(),
                                   cellSize.height());
        }
        // An empty piece is stored as well, so a cell that could not be read does not send every
        // later request back to the file.
        cut = cells_.emplace(key, std::move(piece)).first;
    }
    Picture p;
    if (!cut->second.isNull())
        p = Picture::fromPixmap(QPixmap::fromImage(cut->second));
    lastCellKey_ = key;
    lastCell_ = p;
    return p;
}

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::setPicture(const Picture& p) {
    if (p == picture_)
        return; // repaint only what changed
    picture_ = p;
    updateGeometry();
    update();
}

void PictureBox::setPicture(const Picture& p, QRect changed) {
    if (p == picture_)
        return;
    picture_ = p;
    // The rectangle is in picture pixels, so it is moved by the frame. The layout is not told of a
    // new size here: the new picture should be as large as the old one.
    update(changed.translated(contentsRect().topLeft()));
}

QSize PictureBox::sizeHint() const {
    const int frame = 2 * frameWidth();
    return picture_.size() + QSize(frame, frame);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    const QRect area = event->rect() & inside;
    // Only the exposed part is drawn, from the matching place in the picture: with a frame 2 wide,
    // widget column 12 shows picture column 10.
    painter.drawPixmap(area.topLeft(), picture_.pixmap(), area.translated(-inside.topLeft()));
}

} // namespace lumika
