#pragma once
// A picture button of a text box's tool strip: it shows a single-line border while a mouse
// button is held on it, and a left click (press and release on it) runs its action.

#include "ui/on_click.h"
#include "ui/picture.h"

#include <functional>

namespace lumika {

class ToolButton : public PictureBox {
public:
    ToolButton(QWidget* parent, const char* name, const Picture& picture,
               std::function<void()> action);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHeld(bool held);

    std::function<void()> action_;
    LeftClick click_;
};

} // namespace lumika
