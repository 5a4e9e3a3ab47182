/*
 * Passes mouse presses and releases to click_, which decides whether they make a click, while the
 * frame follows the buttons on its own.
 */
#include "text_tools/tool_button.h"

#include <QMouseEvent>

namespace lumika {

ToolButton::ToolButton(QWidget* parent, const char* name, const Picture& picture,
                       std::function<void()> action)
    : PictureBox(parent), action_(std::move(action)) {
    setObjectName(name);
    setPicture(picture);
    setAlignment(Qt::AlignCenter);
    setHeld(false);
}

void ToolButton::setHeld(bool held) {
    setFrameStyle(held ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
}

void ToolButton::mousePressEvent(QMouseEvent* event) {
    click_.press(event->button());
    setHeld(true);
    event->accept();
}

void ToolButton::mouseReleaseEvent(QMouseEvent* event) {
    // buttons() holds what is still down after this release, so with two buttons held the frame
    // stays until the second goes up.
    if (event->buttons() == Qt::NoButton)
        setHeld(false);
    const bool click =
        click_.release(event->button(), rect().contains(event->position().toPoint()));
    event->accept();
    if (click && action_)
        action_();
}

} // namespace lumika
