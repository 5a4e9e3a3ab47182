/*
 * Declares the adapter through which the main window creates, fills and listens to launch buttons
 * without knowing the control's own type.
 */
#pragma once
// The main window's launch buttons, made by the launch control's host.

#include "launchhost/launch_host.h"
#include "main/launch_buttons.h"

namespace lumika {

class HostLaunchButtons : public LaunchButtons {
public:
    explicit HostLaunchButtons(launchhost::LaunchHost& host) : host_(host) {}
    QWidget* create(QWidget* parent) override;
    void setPath(QWidget* button, const std::string& path) override;
    std::string path(QWidget* button) const override;
    void setCaption(QWidget* button, const std::string& caption) override;
    std::string caption(QWidget* button) const override;
    void onEvents(QWidget* button, std::function<void()> click,
                  std::function<void()> doubleClick) override;
    void makeLauncherButton(QWidget* button) override;
    void makeBossButton(QWidget* button) override;

private:
    // Borrowed, not owned: the host must outlive this object, since create goes back to it at each
    // call.
    launchhost::LaunchHost& host_;
};

} // namespace lumika
