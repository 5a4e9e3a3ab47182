// What the host needs of the machine, replaceable by a test: timers and the screen.
#pragma once

#include <QPoint>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

class QTimer;

namespace lumika::launchhost {

// Window timers. Starting a key that runs already starts its period again.
class TimerService {
public:
    virtual ~TimerService() = default;
    virtual void start(std::uint64_t key, int milliseconds, std::function<void()> tick) = 0;
    virtual void stop(std::uint64_t key) = 0;
};

class DesktopService {
public:
    virtual ~DesktopService() = default;
    virtual QPoint cursorPos() const = 0;
    virtual QSize screenSize() const = 0;
};

class QtTimerService final : public TimerService {
public:
    QtTimerService();
    ~QtTimerService() override;
    void start(std::uint64_t key, int milliseconds, std::function<void()> tick) override;
    void stop(std::uint64_t key) override;

private:
    std::unordered_map<std::uint64_t, std::unique_ptr<QTimer>> timers_;
};

class QtDesktopService final : public DesktopService {
public:
    QPoint cursorPos() const override;
    QSize screenSize() const override;
};

} // namespace lumika::launchhost
