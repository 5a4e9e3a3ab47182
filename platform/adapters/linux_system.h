#pragma once
// The desktop and the operating system on Linux: free resources from /proc, the pointer and
// screen from Qt, programs started without a shell, the session ended through logind.

#include "core/ports/system.h"

#include <QObject>

#include <memory>
#include <string>

namespace lumika {

class LinuxSystem : public System {
public:
    explicit LinuxSystem(std::string programDir);
    ~LinuxSystem() override;

    FreeResources freeResources() override;
    Point cursorPos() const override;
    Point screenSize() const override;
    int colourDepth() const override;
    bool startCommand(const std::string& commandLine) override;
    bool openFile(const std::string& path) override;
    void endSession(SessionEnd how, std::function<void(const Status&)> answered) override;
    bool startScreenSaver() override;

private:
    std::string programDir_;
    unsigned long long lastIdle_ = 0, lastTotal_ = 0;
    // Owns the calls still waiting for their answer: an answer that comes after this object is
    // gone is dropped.
    std::unique_ptr<QObject> pendingCalls_;
};

// The refusal code for a D-Bus error name of logind's PowerOff or Reboot.
int SessionRefusalCode(const std::string& dbusErrorName);

// Percent of memory available, from the text of /proc/meminfo.
int MemoryFreePercent(const std::string& meminfo);

// Idle percent between two readings of the "cpu" line of /proc/stat.
struct CpuTimes {
    unsigned long long idle = 0, total = 0;
};
CpuTimes ParseCpuTimes(const std::string& stat);
int IdlePercent(const CpuTimes& before, const CpuTimes& after);

} // namespace lumika
