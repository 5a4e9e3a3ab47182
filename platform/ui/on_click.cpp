/*
 * Filters a control's left presses and releases through LeftClick and runs the handler when a pair
 * completes. The filter is the control's child, so it lasts as long as the control does.
 */
#include "ui/on_click.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace lumika {
namespace {

class ClickFilter : public QObject {
public:
    ClickFilter(QWidget* control, std::function<void()> handler)
        : QObject(control), control_(control), handler_(std::move(handler)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Qt keeps sending the mouse to the pressed control until release, even outside it, so the
        // position must be tested: a release dragged off the control clears the press without a
        // click.
        if (event->type() == QEvent::MouseButtonPress)
            click_.press(mouse->button());
        else if (click_.release(mouse->button(),
                                control_->rect().contains(mouse->position().toPoint())))
            handler_(); // last: the handler may close the window
        return true;
    }

private:
    QWidget* control_;
    std::function<void()> handler_;
    LeftClick click_;
};

} // namespace

void OnClick(QWidget* control, std::function<void()> handler) {
    control->installEventFilter(new ClickFilter(control, std::move(handler)));
}

} // namespace lumika
