// liblaunch.so, opened at run time; a missing library leaves the host without controls.
#pragma once

#include "launch/launch.h"

#include <QString>

namespace lumika::launchhost {

class LaunchLibrary {
public:
    explicit LaunchLibrary(const QString& path);
    ~LaunchLibrary();
    LaunchLibrary(const LaunchLibrary&) = delete;
    LaunchLibrary& operator=(const LaunchLibrary&) = delete;

    bool isLoaded() const { return handle_ != nullptr; }
    const QString& error() const { return error_; }

    decltype(&LaunchAttachHost) attachHost = nullptr;
    decltype(&VBINITCC) initialise = nullptr;
    decltype(&VBTERMCC) terminate = nullptr;
    decltype(&VBGETMODELINFO) modelInfo = nullptr;

private:
    void* handle_ = nullptr;
    QString error_;
};

} // namespace lumika::launchhost
