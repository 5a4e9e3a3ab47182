#pragma once
// Clicks on controls that are not buttons (labels, pictures): a left press and release on the
// control, as a button counts them.

#include <Qt>

#include <functional>

class QWidget;

namespace lumika {

// The rule: a left press on the control, then the left release inside it. Other buttons
// neither make nor spoil a click.
class LeftClick {
public:
    void press(Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            pressed_ = true;
    }
    // True when this release completes a click.
    bool release(Qt::MouseButton button, bool inside) {
        if (button != Qt::LeftButton)
            return false;
        const bool click = pressed_ && inside;
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};

// Runs `handler` on each click on `control`; the left button's presses and releases go no
// further than that.
void OnClick(QWidget* control, std::function<void()> handler);

} // namespace lumika
