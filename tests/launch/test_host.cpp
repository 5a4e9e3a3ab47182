/*
 * Surrounds a launch-control host with a clock, a pointer and hooks that the tests control. The
 * hooks append what the host asks for to public lists, or hand a dialog to onDialog, and the test
 * reads the lists afterwards. Mouse and key helpers send Qt events straight to the button, so
 * these need no event loop. Time stands still until advance() runs the ticks that are due. main()
 * creates the QApplication first, because the tests build widgets.
 */
#include "test_host.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace launchtest {

// Starting a key again replaces its timer. The first tick is one full period away, and order_
// records who started first, to settle ties.
void VirtualTimers::start(std::uint64_t key, int milliseconds, std::function<void()> tick) {
    timers_[key] = {milliseconds, now_ + milliseconds, order_++, std::move(tick)};
}

void VirtualTimers::stop(std::uint64_t key) {
    timers_.erase(key);
}

void VirtualTimers::advance(int milliseconds) {
    // Ticks due exactly at the end still run: with a period of 500, advance(1000) ticks at 500 and
    // 1000. The search starts over after each tick, since a tick may add or remove timers.
    const std::int64_t end = now_ + milliseconds;
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= end &&
                (next == timers_.end() || it->second.due < next->second.due ||
                 (it->second.due == next->second.due && it->second.order < next->second.order)))
                next = it;
        if (next == timers_.end())
            break;
        now_ = next->second.due;
        // Done before the call: the tick may stop its own timer, which makes the iterator invalid
        // and destroys the stored function, so a copy is run.
        next->second.due += next->second.period;
        auto tick = next->second.tick;
        tick();
    }
    now_ = end;
}

TestHost::TestHost(bool runMode, const QString& programDir) {
    lumika::launchhost::HostOptions options;
    options.runMode = runMode;
    options.programDir = programDir;
    options.timers = &timers;
    options.desktop = &desktop;
    lumika::launchhost::HostHooks hooks;
    hooks.startProgram = [this](const QString& program, const QStringList& arguments) {
        started.push_back({program, arguments});
    };
    hooks.playSoundAsync = [this](const QString& file) { sounds.push_back(file); };
    hooks.messageBox = [this](QWidget* owner, const QString& text, const QString& title,
                              unsigned flags) {
        boxes.push_back({owner, text, title, flags});
    };
    hooks.runDialog = [this](QDialog& dialog) {
        if (onDialog)
            onDialog(dialog);
    };
    hooks.showHelp = [this](const QString& file, unsigned, quint32) { helpFiles.push_back(file); };
    hooks.showHostHelp = [this](int kind, int entry) { hostHelp.emplace_back(kind, entry); };
    form_.setGeometry(0, 0, 400, 300);
    form_.show();
    QApplication::setActiveWindow(&form_);
    host_ = std::make_unique<LaunchHost>(options, hooks);
}

TestHost::~TestHost() {
    // The host goes first, while the form, the timers and the lists its hooks write to still
    // exist.
    host_.reset();
    form_.hide();
}

LaunchButton* TestHost::button(QRect outer) {
    LaunchButton* b = host_->createButton(&form_);
    if (!b)
        return nullptr;
    b->setGeometry(outer);
    b->show();
    return b;
}

void TestHost::countEvents(LaunchButton* b) {
    QObject::connect(b, &LaunchButton::clicked, [this] { ++clicks; });
    QObject::connect(b, &LaunchButton::doubleClicked, [this] { ++doubleClicks; });
}

void TestHost::mouse(LaunchButton* b, QEvent::Type type, QPoint client, Qt::MouseButtons buttons) {
    // Client (5, 5) is widget (6, 6) because of the border. The fake pointer moves before the
    // event is sent, so a handler that asks for it sees the new place.
    const QPointF local = client + QPoint(1, 1);
    const QPointF global = b->mapToGlobal(local);
    desktop.cursor = global.toPoint();
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(b, &event);
}

void TestHost::press(LaunchButton* b, QPoint client) {
    mouse(b, QEvent::MouseButtonPress, client, Qt::LeftButton);
}

void TestHost::release(LaunchButton* b, QPoint client) {
    mouse(b, QEvent::MouseButtonRelease, client, Qt::NoButton);
}

void TestHost::doubleClick(LaunchButton* b) {
    press(b);
    release(b);
    mouse(b, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton);
    release(b);
}

void TestHost::moveMouse(LaunchButton* b, QPoint client) {
    mouse(b, QEvent::MouseMove, client, Qt::NoButton);
}

void TestHost::key(LaunchButton* b, int qtKey, bool down) {
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, Qt::NoModifier);
    QApplication::sendEvent(b, &event);
}

void TestHost::focus(LaunchButton* b) {
    // Qt gives a widget the focus only in the active window.
    QApplication::setActiveWindow(&form_);
    b->setFocus(Qt::TabFocusReason);
}

QString TempFiles::write(const QString& name, const QByteArray& content, bool executable) {
    QFile f(path(name));
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(content);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
    return f.fileName();
}

QString TempFiles::image(const QString& name, const QImage& picture) {
    picture.save(path(name));
    return path(name);
}

QImage solidPicture(QColor colour) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace launchtest

int main(int argc, char** argv) {
    // Qt picks its platform when QApplication is built, so the variable must be set before. A
    // value from outside wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
