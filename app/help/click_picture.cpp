/*
 * Turns a left press followed by a left release inside the picture into one onClick call;
 * releasing outside it, or with another button, forgets the press.
 */
#include "help/click_picture.h"

#include <QMouseEvent>

namespace lumika {

void ClickPicture::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickPicture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        onClick(); // last: the handler may close the window
}

} // namespace lumika
