#pragma once
// Pictures with an identity: a picture control shows one stored picture at a time, assigning
// another control's picture shares it, and "does this slot show the burn picture" compares
// which stored picture is shown, never pixels.

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <map>
#include <memory>
#include <string>

namespace lumika {

class Picture {
public:
    Picture() = default;
    // A picture whose file was missing is empty but still has its own identity.
    bool isNull() const { return !data_ || data_->isNull(); }
    const QPixmap& pixmap() const;
    QSize size() const { return data_ ? data_->size() : QSize(); }
    bool operator==(const Picture& o) const { return data_ == o.data_; }

    static Picture fromPixmap(QPixmap p);

private:
    std::shared_ptr<const QPixmap> data_;
};

// Loads pictures from the program's folder once and hands out the same picture afterwards.
class PictureStore {
public:
    explicit PictureStore(std::string dir) : dir_(std::move(dir)) {}
    // A missing or unreadable file gives a null picture.
    Picture load(const std::string& fileName);
    // Cell `index` of a strip cut into cells of `cell` pixels, numbered row by row. Only the
    // cells asked for are kept, as the file holds them (a palette strip keeps a byte a pixel):
    // a strip of thirty frames, of which an idle window shows four, is read again for a cell
    // not yet seen. Only the cell shown is kept as a full-colour picture; asked again it is the
    // same picture.
    Picture cell(const std::string& fileName, QSize cellSize, int index);

private:
    std::string dir_;
    std::map<std::string, Picture> cache_;
    std::map<std::string, QImage> cells_; // "file#index" → the cell as the file holds it
    std::string lastCellKey_;
    Picture lastCell_;
};

// A control that shows one picture.
class PictureBox : public QLabel {
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const Picture& p);
    const Picture& picture() const { return picture_; }

private:
    Picture picture_;
};

} // namespace lumika
