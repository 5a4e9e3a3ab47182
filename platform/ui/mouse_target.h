#pragma once
// Mouse handling for labels and icons laid over a picture: the press is taken by the control
// itself (so it does not reach the picture behind it), and the press, release, double-click
// and move are handed to callbacks. An icon can dip 2 pixels right and down while it is held.

#include <QObject>

#include <functional>

class QWidget;

namespace lumika {

class MouseTarget : public QObject {
public:
    enum class Dip { No, Yes };
    explicit MouseTarget(QWidget* control, Dip dip = Dip::No);

    std::function<void(Qt::MouseButton)> onPress;
    std::function<void(Qt::MouseButton)> onRelease;
    std::function<void()> onDoubleClick;
    std::function<void()> onMove; // the control tracks the mouse once this is set

    void trackMoves();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* control_;
    bool dips_;
    bool down_ = false;
};

} // namespace lumika
