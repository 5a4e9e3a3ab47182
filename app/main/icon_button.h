#pragma once
// A 32 × 32 icon that dips 2 pixels right and down while the mouse button is held on it.

#include "ui/picture.h"

#include <QMouseEvent>
#include <functional>

namespace lumika {

class IconButton : public PictureBox {
public:
    explicit IconButton(QWidget* parent, const char* name);

    // Places the icon at its resting place (pixels) and shows it.
    void showAt(int x, int y);

    std::function<void(Qt::MouseButton)> onPress;
    std::function<void(Qt::MouseButton)> onRelease;
    std::function<void()> onDoubleClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QPoint rest_;
    bool down_ = false;
};

} // namespace lumika
