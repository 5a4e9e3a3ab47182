#include "fatal_exit.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <csignal>
#include <cstring>
#include <exception>
#include <limits.h>
#include <unistd.h>
#include <utility>

namespace lumika {
namespace {

// Written before any fault and only read after: no allocation, no lock at the fatal moment.
char files[2][PATH_MAX];
volatile std::sig_atomic_t fileCount = 0;
volatile std::sig_atomic_t exiting = 0;
QtMessageHandler previousHandler = nullptr;
void (*displayLostSave)() = nullptr;
std::atomic<const char*> deadlineWhy{nullptr}; // lock-free: read inside the handler
static_assert(std::atomic<const char*>::is_always_lock_free);

void say(const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

void keep(int slot, const std::string& path) {
    files[slot][0] = '\0'; // a path too long for the room is not kept
    if (path.size() < PATH_MAX)
        std::memcpy(files[slot], path.c_str(), path.size() + 1);
}

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (previousHandler)
        previousHandler(type, context, text); // says it as Qt would
    if (type == QtFatalMsg)
        FatalExit("Qt がこれ以上動けません。");
    if (text.startsWith(QLatin1String("QThread::start: Thread creation error")))
        FatalExit(NoThreadMessage);
    // Qt ends the process right after saying this; the windows are still there to be saved.
    if (text.startsWith(QLatin1String("The X11 connection broke"))) {
        if (void (*save)() = std::exchange(displayLostSave, nullptr))
            save();
        FatalExit(DisplayLostMessage);
    }
}

void onTerminate() {
    const char* why = "処理されない例外が起きました。";
    try {
        if (const auto e = std::current_exception())
            std::rethrow_exception(e);
    } catch (const std::exception& e) {
        say(e.what());
        say("\n");
    } catch (...) {
    }
    FatalExit(why);
}

void onSignal(int signal) {
    switch (signal) {
    case SIGALRM:
        if (const char* why = deadlineWhy.load())
            FatalExit(why);
        return; // a deadline cancelled as it ran out
    case SIGABRT:
    case SIGTRAP:
        FatalExit("ライブラリが処理を続けられなくなりました。");
    default:
        FatalExit("プログラムの誤りでメモリーに触れられませんでした。");
    }
}

bool sanitized() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

} // namespace

void SetDisplayLostSave(void (*save)()) {
    displayLostSave = save;
}

void SetFatalExitFiles(const std::string& lock, const std::string& socket) {
    fileCount = 0;
    keep(0, lock);
    keep(1, socket);
    fileCount = 2;
}

void ClearFatalExitFiles() {
    fileCount = 0;
}

void FatalExit(const char* why) {
    if (!exiting) {
        exiting = 1;
        say("Lumika は続けられないため終了します。");
        say(why);
        say("\n");
        for (int i = 0; i < fileCount; ++i)
            if (files[i][0] != '\0')
                ::unlink(files[i]);
    }
    ::_exit(1);
}

void StartDeadline(unsigned seconds, const char* why) {
    deadlineWhy.store(why);
    ::alarm(seconds);
}

void CancelDeadline(const char* why) {
    // Only its own: a SIGTERM's deadline started meanwhile stays. (Should one start between
    // these two steps, the orderly end still runs; only its bound is lost.)
    const char* expected = why;
    if (deadlineWhy.compare_exchange_strong(expected, nullptr))
        ::alarm(0);
}

void StartOrderlyEndDeadline() {
    static volatile std::sig_atomic_t started = 0;
    if (!started) {
        started = 1;
        StartDeadline(OrderlyEndSeconds, "終了の処理が時間内に終わりませんでした。");
    }
}

void InstallFatalExit() {
    previousHandler = qInstallMessageHandler(onQtMessage);
    std::set_terminate(onTerminate);
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    for (int s : {SIGABRT, SIGTRAP, SIGALRM})
        sigaction(s, &sa, nullptr);
    if (!sanitized())
        for (int s : {SIGSEGV, SIGBUS, SIGILL, SIGFPE})
            sigaction(s, &sa, nullptr);
}

} // namespace lumika
