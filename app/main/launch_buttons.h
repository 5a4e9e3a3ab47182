#pragma once
// What the main window asks of the launch-button control: make a button, point it at a
// program, read it back, and make the boss button. Implemented over the control's host by the
// composition root; without the control no button is made and the window works without them.

#include <QWidget>
#include <functional>
#include <string>

namespace lumika {

class LaunchButtons {
public:
    virtual ~LaunchButtons() = default;
    // A new button on `parent`, or nullptr when the control is not available.
    virtual QWidget* create(QWidget* parent) = 0;
    virtual void setPath(QWidget* button, const std::string& path) = 0;
    virtual std::string path(QWidget* button) const = 0;
    virtual void setCaption(QWidget* button, const std::string& caption) = 0;
    virtual std::string caption(QWidget* button) const = 0;
    // Calls `click` and `doubleClick` when the button raises its Click and DblClick events.
    virtual void onEvents(QWidget* button, std::function<void()> click,
                          std::function<void()> doubleClick) = 0;
    // A button of the launcher row: icon only with a tip, the icon stretched, no emboss, no
    // screen saver, no focus flash.
    virtual void makeLauncherButton(QWidget* button) = 0;
    // The hidden boss button: starts the screen saver, icon only, flashes its focus, no tip,
    // no emboss, no stretching, grey background, caption "LaunchBtn6".
    virtual void makeBossButton(QWidget* button) = 0;
};

} // namespace lumika
