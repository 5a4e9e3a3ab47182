/*
 * Reads the machine's state and passes requests on to the Linux desktop. The free-resource figures
 * start as text from /proc, which stateless parsing functions turn into percentages. The processor
 * figure also needs the totals kept from the previous call, so a reading covers the time between
 * two calls. Ending the session goes to logind over the system bus; the answer reaches the
 * caller's callback later, through the event loop, with D-Bus error names sorted into refusal
 * codes.
 */
#include "linux_system.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QUrl>

#include <fstream>
#include <sstream>
#include <sys/statvfs.h>

namespace lumika {
namespace {

// A file that cannot be opened gives an empty string, from which the parsers below get zeros.
std::string readFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// strtoull skips the blanks after the colon and stops at the unit, so "MemTotal:   2048 kB" gives
// 2048. An absent name gives 0.
unsigned long long field(const std::string& text, const std::string& name) {
    auto at = text.find(name + ":");
    if (at == std::string::npos)
        return 0;
    return std::strtoull(text.c_str() + at + name.size() + 1, nullptr, 10);
}

// Rounds down: 1 of 3 is 33. A whole of 0, as from an unreadable file, counts as all free.
int percent(unsigned long long part, unsigned long long whole) {
    return whole == 0 ? 100 : static_cast<int>(part * 100 / whole);
}

// The login manager may ask the user for authorisation before it answers.
constexpr int SessionAnswerTimeoutMs = 120000;

} // namespace

LinuxSystem::LinuxSystem(std::string programDir)
    : programDir_(std::move(programDir)), pendingCalls_(std::make_unique<QObject>()) {}

LinuxSystem::~LinuxSystem() = default;

int MemoryFreePercent(const std::string& meminfo) {
    return percent(field(meminfo, "MemAvailable"), field(meminfo, "MemTotal"));
}

// Adds up the numbers of the first line, which covers all processors together: "cpu 10 0 20 60 10"
// gives total 100 and idle 70.
CpuTimes ParseCpuTimes(const std::string& stat) {
    CpuTimes t;
    std::istringstream in(stat.substr(0, stat.find('\n')));
    std::string label;
    in >> label;
    unsigned long long v = 0;
    for (int i = 0; in >> v; ++i) {
        t.total += v;
        if (i == 3 || i == 4) // idle and iowait
            t.idle += v;
    }
    return t;
}

// The counters grow from boot, so their differences are compared: from idle 70 of 100 to idle 100
// of 200 is 30 percent. The early return also keeps the unsigned subtraction of the totals from
// wrapping.
int IdlePercent(const CpuTimes& before, const CpuTimes& after) {
    if (after.total <= before.total)
        return 100;
    return percent(after.idle - before.idle, after.total - before.total);
}

FreeResources LinuxSystem::freeResources() {
    FreeResources r;
    r.system = MemoryFreePercent(readFile("/proc/meminfo"));
    struct statvfs fs {};
    // When the call fails, r.gdi keeps its default.
    if (statvfs(programDir_.c_str(), &fs) == 0)
        r.gdi = percent(fs.f_bavail, fs.f_blocks);
    CpuTimes now = ParseCpuTimes(readFile("/proc/stat"));
    // The first call compares with zeros and so gives the average since boot.
    r.user = IdlePercent({lastIdle_, lastTotal_}, now);
    lastIdle_ = now.idle;
    lastTotal_ = now.total;
    return r;
}

Point LinuxSystem::cursorPos() const {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

Point LinuxSystem::screenSize() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? Point{s->geometry().width(), s->geometry().height()} : Point{1024, 768};
}

int LinuxSystem::colourDepth() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->depth() : 24;
}

bool LinuxSystem::startCommand(const std::string& commandLine) {
    QStringList words = QProcess::splitCommand(QString::fromStdString(commandLine));
    // takeFirst needs a non-empty list, and a blank command line splits into no words.
    if (words.isEmpty())
        return false;
    const QString program = words.takeFirst();
    return QProcess::startDetached(program, words, QString::fromStdString(programDir_));
}

bool LinuxSystem::openFile(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

// Looks for parts of the name, so the prefix does not matter: "org.freedesktop.DBus.Error.NoReply"
// gives SessionNoAnswer. The first group that matches wins.
int SessionRefusalCode(const std::string& name) {
    const auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    if (has("ServiceUnknown") || has("NameHasNoOwner") || has("NoServer") || has("Disconnected"))
        return SessionNoService;
    if (has("Inhibit"))
        return SessionInhibited;
    if (has("AccessDenied") || has("InteractiveAuthorizationRequired") || has("NotAuthorized") ||
        has("AuthFailed"))
        return SessionDenied;
    if (has("OperationInProgress"))
        return SessionBusy;
    if (has("NoReply") || has("Timeout"))
        return SessionNoAnswer;
    return SessionOtherRefusal;
}

void LinuxSystem::endSession(SessionEnd how, std::function<void(const Status&)> answered) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        // Answered from the event loop all the same, never inside the request.
        QMetaObject::invokeMethod(
            pendingCalls_.get(),
            [answered = std::move(answered)] {
                answered(Error{SessionNoService, "the system bus is not reachable"});
            },
            Qt::QueuedConnection);
        return;
    }
    // A plain message, not an interface object: that would first ask the service to describe
    // itself and wait for the description, however long the service takes.
    QDBusMessage call = QDBusMessage::createMethodCall(
        "org.freedesktop.login1", "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
        how == SessionEnd::PowerOff ? "PowerOff" : "Reboot");
    call << true; // interactive: the system may ask the user for authorisation
    // As a child of pendingCalls_ the watcher dies with it, and the callback is then never run.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, SessionAnswerTimeoutMs),
                                                pendingCalls_.get());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, pendingCalls_.get(),
                     [watcher, answered = std::move(answered)] {
                         watcher->deleteLater();
                         if (watcher->isError())
                             answered(
                                 Error{SessionRefusalCode(watcher->error().name().toStdString()),
                                       watcher->error().message().toStdString()});
                         else
                             answered(Status::ok());
                     });
}

// The second program is tried when the first cannot be started, not when it starts and then fails.
bool LinuxSystem::startScreenSaver() {
    return QProcess::startDetached("xdg-screensaver", {"activate"}) ||
           QProcess::startDetached("loginctl", {"lock-session"});
}

} // namespace lumika
