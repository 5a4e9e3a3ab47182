#include "picture.h"

#include <QFile>
#include <QImageReader>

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
        file.seek(0);
    }
    return QImageReader(&file).read();
}

} // namespace

const QPixmap& Picture::pixmap() const {
    static const QPixmap none;
    if (!data_)
        return none;
    if (!data_->pixmap)
        data_->pixmap = QPixmap::fromImage(readPicture(data_->path));
    return *data_->pixmap;
}

Picture Picture::fromPixmap(QPixmap p) {
    Picture pic;
    pic.data_ = std::make_shared<const Data>(Data{QString(), std::move(p)});
    return pic;
}

Picture Picture::fromFile(QString path) {
    Picture pic;
    pic.data_ = std::make_shared<const Data>(Data{std::move(path), std::nullopt});
    return pic;
}

Picture PictureStore::load(const std::string& fileName) {
    auto it = cache_.find(fileName);
    if (it != cache_.end())
        return it->second;
    Picture p = Picture::fromFile(QString::fromStdString(dir_ + fileName));
    cache_[fileName] = p;
    return p;
}

Picture PictureStore::cell(const std::string& fileName, QSize cellSize, int index) {
    const std::string key = fileName + "#" + std::to_string(index);
    if (key == lastCellKey_)
        return lastCell_;
    auto cut = cells_.find(key);
    if (cut == cells_.end()) {
        QImage piece;
        // read for this cell only
        const QImage strip = readPicture(QString::fromStdString(dir_ + fileName));
        if (!strip.isNull() && cellSize.width() > 0) {
            const int columns = strip.width() / cellSize.width();
            if (columns > 0)
                piece = strip.copy((index % columns) * cellSize.width(),
                                   (index / columns) * cellSize.height(), cellSize.width(),
                                   cellSize.height());
        }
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
    drawn_ = isVisible();
    if (drawn_)
        setPixmap(p.pixmap());
}

void PictureBox::showEvent(QShowEvent* event) {
    if (!drawn_) {
        drawn_ = true;
        setPixmap(picture_.pixmap());
    }
    QLabel::showEvent(event);
}

} // namespace lumika
