// A launch-control host for tests: virtual time, a fake screen and pointer, and hooks that
// record what the control asked for instead of doing it.
#pragma once

#include "launch_button.h"
#include "launch_host.h"

#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace launchtest {

using lumika::launchhost::LaunchButton;
using lumika::launchhost::LaunchHost;

// Timers that run only when a test advances the clock.
class VirtualTimers final : public lumika::launchhost::TimerService {
public:
    void start(std::uint64_t key, int milliseconds, std::function<void()> tick) override;
    void stop(std::uint64_t key) override;
    void advance(int milliseconds);
    bool isRunning(std::uint64_t key) const { return timers_.count(key) != 0; }

private:
    struct Timer {
        std::int64_t period, due, order;
        std::function<void()> tick;
    };
    std::map<std::uint64_t, Timer> timers_;
    std::int64_t now_ = 0, order_ = 0;
};

class FakeDesktop final : public lumika::launchhost::DesktopService {
public:
    QPoint cursorPos() const override { return cursor; }
    QSize screenSize() const override { return screen; }
    QPoint cursor{0, 0};
    QSize screen{800, 600};
};

struct Started {
    QString program;
    QStringList arguments;
};

struct ShownBox {
    QWidget* owner;
    QString text, title;
    unsigned flags;
};

class TestHost {
public:
    explicit TestHost(bool runMode = true, const QString& programDir = {});
    ~TestHost();

    LaunchHost& host() { return *host_; }
    QWidget& form() { return form_; }

    // A shown button on the form; `outer` includes its one-pixel border.
    LaunchButton* button(QRect outer = QRect(10, 10, 122, 42));

    void press(LaunchButton* b, QPoint client = {5, 5});
    void release(LaunchButton* b, QPoint client = {5, 5});
    void click(LaunchButton* b) { press(b), release(b); }
    void doubleClick(LaunchButton* b);
    void key(LaunchButton* b, int qtKey, bool down);
    void focus(LaunchButton* b);
    // Moves the pointer over the button; the fake pointer follows.
    void moveMouse(LaunchButton* b, QPoint client = {5, 5});
    QImage image(LaunchButton* b) { return host_->clientImage(b->wnd()); }
    // Counts a button's Click and DblClick events.
    void countEvents(LaunchButton* b);

    VirtualTimers timers;
    FakeDesktop desktop;
    std::vector<Started> started;
    std::vector<QString> sounds;
    std::vector<ShownBox> boxes;
    std::vector<QString> helpFiles;
    std::vector<std::pair<int, int>> hostHelp;
    std::function<void(QDialog&)> onDialog;
    int clicks = 0, doubleClicks = 0;

private:
    void mouse(LaunchButton* b, QEvent::Type type, QPoint client, Qt::MouseButtons buttons);

    QWidget form_;
    std::unique_ptr<LaunchHost> host_;
};

// A file of a real folder, removed at the end of the test.
class TempFiles {
public:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString write(const QString& name, const QByteArray& content, bool executable = false);
    QString image(const QString& name, const QImage& picture);

private:
    QTemporaryDir dir_;
};

// A 32 by 32 picture of one colour.
QImage solidPicture(QColor colour);

} // namespace launchtest
