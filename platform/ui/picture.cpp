#include "picture.h"

namespace lumika {

const QPixmap& Picture::pixmap() const {
    static const QPixmap none;
    return data_ ? *data_ : none;
}

Picture Picture::fromPixmap(QPixmap p) {
    Picture pic;
    pic.data_ = std::make_shared<const QPixmap>(std::move(p));
    return pic;
}

Picture PictureStore::load(const std::string& fileName) {
    auto it = cache_.find(fileName);
    if (it != cache_.end())
        return it->second;
    Picture p = Picture::fromPixmap(QPixmap(QString::fromStdString(dir_ + fileName)));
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
        const QImage strip(QString::fromStdString(dir_ + fileName)); // read for this cell only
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
    setPixmap(p.pixmap());
}

} // namespace lumika
