// Lumika's composition root: finds the home folder, refuses a second instance, builds the real
// adapters behind the ports and runs the start-up sequence.

#include "adapters/blocking_wait.h"
#include "adapters/cd_audio_cdio.h"
#include "adapters/fatal_exit.h"
#include "adapters/home.h"
#include "adapters/instance_lock.h"
#include "adapters/lha_archiver.h"
#include "adapters/linux_system.h"
#include "adapters/logind_lock_watch.h"
#include "adapters/media_copies.h"
#include "adapters/qt_clipboard.h"
#include "adapters/qt_clock.h"
#include "adapters/sdl_sound.h"
#include "adapters/timerfd_clock_watch.h"
#include "adapters/x11_pointer_motion.h"
#include "adapters/x11_sight_watch.h"
#include "main/display_notice.h"
#include "main/idle_watch.h"
#include "main/start_up.h"
#include "main/tray_icon.h"
#include "notes/unsaved_texts.h"
#include "settings/start_at_login.h"
#include "ui/drawing_threads.h"
#include "ui/fonts.h"
#include "ui/qt_dialogs.h"
#include "ui/stacking.h"
#include "ui/x11_atom.h"

#ifdef LUMIKA_HAS_LAUNCH_HOST
#include "launch_adapter.h"
#endif

#include <QApplication>
#include <QDBusConnection>
#include <QDialog>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

// "lumika.start: started" once the start-up is over (greeting, notes, boxes) and the main loop
// runs; off unless QT_LOGGING_RULES turns on "lumika.start.debug".
Q_LOGGING_CATEGORY(startLog, "lumika.start", QtInfoMsg)

int signalPipe[2] = {-1, -1};

constexpr const char* NoSessionBusMessage = "セッションのバスにつながりませんでした。";
// A bus started for the session answers in far less; on a loaded machine under the sanitizers a
// start was once seen to wait for it past 30 s.
constexpr unsigned SessionBusSeconds = 120;

// The session's SIGTERM ends Lumika like a close of the main window, at any moment; should
// that not be over in a few seconds (the program hangs), the fatal exit ends it.
void onTerminate(int) {
    if (signalPipe[1] < 0)
        lumika::FatalExit("終了を求められましたが、その知らせを受ける口を作れませんでした。");
    lumika::StartOrderlyEndDeadline();
    const char c = 1;
    [[maybe_unused]] auto n = ::write(signalPipe[1], &c, 1);
}

// Made first, while the process still has descriptors to spare.
void catchTermination() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        signalPipe[0] = signalPipe[1] = -1;
    struct sigaction sa {};
    sa.sa_handler = onTerminate;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}

// Positions and keep-above need X11; in a Wayland session run on XWayland unless the user
// chose a platform. Without an X server, Wayland itself, whatever the session says it is.
void preferX11() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "wayland" : "xcb");
}

// The windows are small: their frames reach the X server faster copied than through shared
// memory, where each repaint first waits for the server to have read the last one, a round
// trip that wakes two threads at every frame of the idle animation. Only this program's own
// connection is made so; the programs it starts get the environment as it was.
class CopiedFrames {
public:
    CopiedFrames() : set_(qEnvironmentVariableIsSet(Name)) {
        if (!set_)
            qputenv(Name, "1");
    }
    void connected() const {
        if (!set_)
            qunsetenv(Name);
    }

private:
    static constexpr const char* Name = "QT_XCB_NO_MITSHM";
    bool set_;
};

} // namespace

int main(int argc, char** argv) {
    using namespace lumika;

    // A fixed threshold: every large block (a picture strip read for one cell, a clip) is
    // mapped on its own and goes back to the system when freed, rather than the heap growing
    // to hold the largest block ever freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // One heap for every thread: each further one would reserve 64 MB of address space, which
    // a process under an address-space limit cannot spare, for threads that allocate little.
    mallopt(M_ARENA_MAX, 1);

    InstallFatalExit();
    // Text typed in the last second before the display went would otherwise be lost.
    SetDisplayLostSave(KeepAllUnsavedTextsNow);
    lumika::InstanceLock lock;
    if (!lock.acquired()) {
        // Another Lumika runs: it shows its window; this one ends at once, showing nothing.
        const bool shown = lock.askRunningToShow();
        std::fprintf(stderr, "%s\n",
                     shown ? "Lumika はすでに起動しています。そのウィンドウを前面に出しました。"
                           : "Lumika はすでに起動しています。");
        return 0;
    }

    catchTermination();

    preferX11();
    const CopiedFrames copiedFrames;
    QApplication app(argc, argv);
    copiedFrames.connected();
    // The atoms the window layer looks up before her window maps, asked for in one go.
    RequestAtoms(QtX11Connection(),
                 {"WM_STATE", "_NET_CLIENT_LIST_STACKING", "_NET_FRAME_EXTENTS"});
    // The first widget to change state asks for the accessibility bridge, which connects to the
    // session bus (starting one where the session has none): that connection is made on a
    // thread of its own while the windows are built, rather than before the first frame.
    // Should the bus library fail to start its own thread (the process at a limit), the
    // connection would never come and every call into the library, Qt's own too, would wait
    // for ever: a deadline ends such a start. Without a thread for the connection, the library
    // could not have one either.
    StartDeadline(SessionBusSeconds, NoSessionBusMessage);
    std::thread sessionBus;
    try {
        sessionBus = std::thread([] {
            QDBusConnection::sessionBus();
            CancelDeadline(NoSessionBusMessage);
        });
    } catch (const std::system_error&) {
        FatalExit(NoThreadMessage);
    }
    // No display name: the window system would append it to every caption.
    QApplication::setApplicationName("lumika");
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();

    std::vector<std::string> args;
    for (const QString& a : QApplication::arguments())
        args.push_back(a.toStdString());
    HomeChoice home = ChooseHome(args, QApplication::applicationDirPath().toStdString());
    MakeHome(home.dir);
    // A first start copies the media while she greets: each file before it is read.
    MediaCopies media(home);
    const BeforeRead beforeRead = [&media](const std::string& path) { media.ensure(path); };

    SharedState state;
    state.AutostartEntry = AutostartEntryPathFromEnvironment();
    state.ProgramPath = QApplication::applicationFilePath().toStdString();
    QtClock clock;
    StdRandom random;
    QtScheduler scheduler;
    SdlSound sound(beforeRead);
    QtDialogs dialogs;
    QtClipboard clipboard;
    LinuxSystem system(home.dir);
    Voice voice(state, sound, clock, scheduler);
    Services services{state, clock, random, scheduler, sound, dialogs, clipboard, system, voice};

    // Ports the windows hold on to are made before the windows, so they outlive them.
    LhaArchiver archiver;
    // The pointer's motion from the X server; elsewhere the doze looks at the pointer itself.
    PolledPointerMotion polledMotion(scheduler);
    std::unique_ptr<X11PointerMotion> pointerMotion;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        pointerMotion = std::make_unique<X11PointerMotion>(polledMotion);
    CdioAudio cdAudio; // the first CD drive
#ifdef LUMIKA_HAS_LAUNCH_HOST
    // The launch buttons: a missing library leaves them out and Lumika running.
    launchhost::HostOptions hostOptions;
    hostOptions.programDir = QString::fromStdString(home.dir);
    launchhost::HostHooks hostHooks = launchhost::defaultHooks();
    hostHooks.playSoundAsync = [&sound](const QString& file) {
        sound.playAsync(file.toStdString());
    };
    // The control's boxes, opened from a button on her, lie above her.
    hostHooks.runDialog = [run = hostHooks.runDialog](QDialog& dialog) {
        StackAboveCharacter(&dialog);
        run(dialog);
    };
    HostLaunchButtons launchButtons(hostOptions, hostHooks);
#endif
    TimerfdClockWatch wallClock;
    Forms forms;
    PictureStore pictures(home.dir, beforeRead);
    Program program(services, forms, pictures);
    // Exit has saved everything when it asks to end. Straight from the main loop the normal way
    // out runs; from anywhere else (before the loop, inside a wait, a blocking clip or a modal
    // box) the code below would carry on after a quit request, so the process ends here.
    bool inMainLoop = false; // set by the main loop's first event
    program.quit = [&lock, &inMainLoop] {
        if (inMainLoop && QThread::currentThread()->loopLevel() == 1 && !InsideBlockingWait()) {
            QApplication::quit();
            return;
        }
        lock.release();
        std::fflush(nullptr);
        ::_exit(0);
    };
    program.firstFrameShown = [&] {
        // From now on a second start raises her; before, it only says that she runs.
        lock.listen([&program] { program.RaiseMainWindow(); });
        if (!ReserveDrawingThreads())
            FatalExit(NoThreadMessage);
        media.copyRest();
    };
    program.beforeEvents = [&media] { media.finish(); };
    program.mainWindowHooks.archiver = &archiver;
    program.mainWindowHooks.cdAudio = &cdAudio;
    program.mainWindowHooks.clock.wallClock = &wallClock;
    program.mainWindowHooks.pointerMotion = pointerMotion.get();
#ifdef LUMIKA_HAS_LAUNCH_HOST
    program.launchButtons = &launchButtons;
#endif

    // A termination asked for since the start is acted on from here.
    if (signalPipe[0] >= 0) {
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, [&] {
            char c;
            [[maybe_unused]] auto n = ::read(signalPipe[0], &c, 1);
            program.Exit();
        });
    }

    MainWindow* mainWindow = program.StartUp(home.dir);
    sessionBus.join();
    // Told from inside the event loop, so that a close while the box is up ends the program.
    for (const auto& notice : {DisplayNotice(QApplication::platformName().toStdString()),
                               MediaCopyNotice(media.finish(), home.dir)})
        if (notice)
            QTimer::singleShot(0, &app, [&dialogs, text = *notice] {
                dialogs.messageBox(text, Box::Exclamation, "注意");
            });
    TrayIcon tray(*mainWindow, forms, state);
    // Who can see her, told by the X server and the login manager once she is up.
    std::unique_ptr<X11SightWatch> sightWatch;
    std::unique_ptr<LogindLockWatch> lockWatch;
    // Posted only now, so the first loop to deliver it is the main loop itself.
    QMetaObject::invokeMethod(
        &app,
        [&inMainLoop, &sightWatch, &lockWatch, mainWindow] {
            if (QGuiApplication::platformName() == QLatin1String("xcb"))
                sightWatch = std::make_unique<X11SightWatch>(
                    mainWindow->sight(), static_cast<std::uint32_t>(mainWindow->winId()));
            lockWatch = std::make_unique<LogindLockWatch>(mainWindow->sight());
            inMainLoop = true;
            qCDebug(startLog, "started"); // what a script driving her may wait for
        },
        Qt::QueuedConnection);
    const int status = QApplication::exec();
    lockWatch.reset();
    sightWatch.reset();
    forms.destroyAll(); // the windows go before the ports and the program they use
    lock.release();
    return status;
}
