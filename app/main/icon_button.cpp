#include "main/icon_button.h"

namespace lumika {

IconButton::IconButton(QWidget* parent, const char* name) : PictureBox(parent) {
    setObjectName(name);
    resize(32, 32);
    hide();
}

void IconButton::showAt(int x, int y) {
    rest_ = {x, y};
    down_ = false;
    move(rest_);
    show();
}

void IconButton::mousePressEvent(QMouseEvent* e) {
    if (!down_) {
        rest_ = pos();
        down_ = true;
        move(rest_ + QPoint(2, 2));
    }
    if (onPress)
        onPress(e->button());
}

void IconButton::mouseReleaseEvent(QMouseEvent* e) {
    if (down_) {
        down_ = false;
        move(rest_);
    }
    if (onRelease)
        onRelease(e->button());
}

void IconButton::mouseDoubleClickEvent(QMouseEvent* e) {
    if (onDoubleClick)
        onDoubleClick();
    else
        mousePressEvent(e);
}

} // namespace lumika
