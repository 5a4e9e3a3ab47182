#pragma once
// Mouse handling for labels and icons laid over a picture: the press is taken by the control
// itself (so it does not reach the picture behind it), and the press, release, double-click
// and move are handed to callbacks. An icon can dip 2 pixels right and down while it is held.
// A hidden or disabled control takes nothing: its press, release and double-click go on to the
// control it lies on, as do moves without a handler here.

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
    // A label showing neither text nor a picture passes its presses on as well.
    void passWhenEmpty() { passWhenEmpty_ = true; }
    // Whether a press here now is this control's own.
    bool takesPresses() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* control_;
    bool dips_;
    bool passWhenEmpty_ = false;
    bool down_ = false;
    // The release follows its press, wherever that went; a release alone goes by the control.
    enum class Press { None, Taken, Passed } press_ = Press::None;
};

} // namespace lumika
