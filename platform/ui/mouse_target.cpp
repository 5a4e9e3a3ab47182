/*
 * Turns a control's raw mouse events into callbacks through an event filter owned by that control.
 * Each press is judged once as taken or passed on, and the release that follows obeys that verdict
 * even if the control has been hidden, disabled or emptied meanwhile.
 */
#include "ui/mouse_target.h"

#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace lumika {

MouseTarget::MouseTarget(QWidget* control, Dip dip)
    : QObject(control), control_(control), dips_(dip == Dip::Yes) {
    control->installEventFilter(this);
}

void MouseTarget::trackMoves() {
    control_->setMouseTracking(true);
}

bool MouseTarget::takesPresses() const {
    if (!control_->isVisible() || !control_->isEnabled())
        return false;
    if (passWhenEmpty_)
        if (const auto* label = qobject_cast<const QLabel*>(control_))
            return !label->text().isEmpty() || !label->pixmap().isNull();
    return true;
}

bool MouseTarget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != control_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Passed on: the control ignores it and Qt hands it to the control beneath.
        press_ = takesPresses() ? Press::Taken : Press::Passed;
        if (press_ == Press::Passed)
            return false;
        // A second button pressed while the first is held must not shift the control again: from
        // (10, 10) it goes to (12, 12) once, and the first release brings it back.
        if (dips_ && !down_) {
            down_ = true;
            control_->move(control_->pos() + QPoint(2, 2));
        }
        // Without a double-click handler the second press of a fast pair counts as an ordinary
        // press, so quick clicking loses none.
        if (event->type() == QEvent::MouseButtonDblClick && onDoubleClick)
            onDoubleClick();
        else if (onPress)
            onPress(static_cast<QMouseEvent*>(event)->button());
        return true;
    case QEvent::MouseButtonRelease: {
        if (down_) {
            down_ = false; // back in place before the handler opens any box
            control_->move(control_->pos() - QPoint(2, 2));
        }
        // With no press on record, the control's present state decides.
        const bool taken = press_ == Press::None ? takesPresses() : press_ == Press::Taken;
        press_ = Press::None;
        if (!taken)
            return false;
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (onRelease)
            onRelease(button);
        return true;
    }
    case QEvent::MouseMove:
        if (!onMove)
            return false; // the picture behind still sees the pointer cross its top row
        onMove();
        return true;
    default:
        return false;
    }
}

} // namespace lumika
