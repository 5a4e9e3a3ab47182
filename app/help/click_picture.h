#pragma once
// A picture that acts on a left click: pressed and released on the picture, as a button
// counts it.

#include "ui/picture.h"

#include <functional>

namespace lumika {

class ClickPicture : public PictureBox {
public:
    explicit ClickPicture(QWidget* parent) : PictureBox(parent) {}
    std::function<void()> onClick = [] {};

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace lumika
