#pragma once
// Pictures with an identity: a picture control shows one stored picture at a time, assigning
// another control's picture shares it, and "does this slot show the burn picture" compares
// which stored picture is shown, never pixels.

#include "core/before_read.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace lumika {

class Picture {
public:
    Picture() = default;
    // A picture whose file was missing is empty but still has its own identity.
    bool isNull() const { return pixmap().isNull(); }
    const QPixmap& pixmap() const;
    QSize size() const { return pixmap().size(); }
    bool operator==(const Picture& o) const { return data_ == o.data_; }

    static Picture fromPixmap(QPixmap p);
    // Read from the file when first drawn or measured: the icons of panels not yet opened are
    // never read before her first frame. `beforeRead` runs just before.
    static Picture fromFile(QString path, std::function<void()> beforeRead = {});

private:
    struct Data {
        QString path;
        mutable std::optional<QPixmap> pixmap;
        std::function<void()> beforeRead;
    };
    std::shared_ptr<const Data> data_;
};

// Loads pictures from the program's folder once and hands out the same picture afterwards.
class PictureStore {
public:
    // `beforeRead` is given a file's path before the file is read.
    explicit PictureStore(std::string dir, BeforeRead beforeRead = {});
    // A missing or unreadable file gives a null picture.
    Picture load(const std::string& fileName);
    // Cell `index` of a strip cut into cells of `cell` pixels, numbered row by row. Only the
    // cells asked for are kept, as the file holds them (a palette strip keeps a byte a pixel):
    // a strip of thirty frames, of which an idle window shows four, is read again for a cell
    // not yet seen. Only the cell shown is kept as a full-colour picture; asked again it is the
    // same picture.
    Picture cell(const std::string& fileName, QSize cellSize, int index);
    // The smallest rectangle holding every pixel in which cells `from` and `to` of the strip
    // differ (empty when they are alike); the whole cell when either has not been read.
    QRect cellChange(const std::string& fileName, QSize cellSize, int from, int to);

private:
    std::string dir_;
    BeforeRead beforeRead_;
    std::map<std::string, Picture> cache_;
    std::map<std::string, QImage> cells_;  // "file#index" → the cell as the file holds it
    std::map<std::string, QRect> changes_; // "file#from#to" → where the two cells differ
    std::string lastCellKey_;
    Picture lastCell_;
};

// A control that shows one picture at its top left, inside its frame. It draws the picture
// itself: a picture is read only when first drawn (a hidden control's never before it shows),
// and a new picture repaints only the part said to have changed.
class PictureBox : public QLabel {
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const Picture& p);
    // `p` differs from the picture shown only inside `changed` (picture pixels).
    void setPicture(const Picture& p, QRect changed);
    const Picture& picture() const { return picture_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
};

} // namespace lumika
