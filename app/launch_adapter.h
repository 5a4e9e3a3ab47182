#pragma once
// The main window's launch buttons, made by the launch control's host.

#include "launchhost/launch_host.h"
#include "main/launch_buttons.h"

#include <optional>
#include <utility>

namespace lumika {

// The host, and with it the control's library, is made with the first button: none is needed
// before her first frame.
class HostLaunchButtons : public LaunchButtons {
public:
    HostLaunchButtons(launchhost::HostOptions options, launchhost::HostHooks hooks)
        : options_(std::move(options)), hooks_(std::move(hooks)) {}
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
    launchhost::HostOptions options_;
    launchhost::HostHooks hooks_;
    std::optional<launchhost::LaunchHost> host_;
};

} // namespace lumika
