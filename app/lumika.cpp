// Lumika's composition root: finds the home folder, refuses a second instance, builds the real
// adapters behind the ports and runs the start-up sequence.

#include "adapters/cd_audio_cdio.h"
#include "adapters/home.h"
#include "adapters/instance_lock.h"
#include "adapters/lha_archiver.h"
#include "adapters/linux_system.h"
#include "adapters/qt_clipboard.h"
#include "adapters/qt_clock.h"
#include "adapters/sdl_sound.h"
#include "adapters/x11_pointer_motion.h"
#include "main/start_up.h"
#include "ui/fonts.h"
#include "ui/qt_dialogs.h"

#ifdef LUMIKA_HAS_LAUNCH_HOST
#include "launch_adapter.h"
#endif

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onTerminate(int) {
    const char c = 1;
    [[maybe_unused]] auto n = ::write(signalPipe[1], &c, 1);
}

// Positions and keep-above need X11; in a Wayland session run on XWayland unless the user
// chose a platform.
void preferX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char** argv) {
    using namespace lumika;

    lumika::InstanceLock lock;
    if (!lock.acquired())
        return 0; // another Lumika runs: end at once, showing nothing

    preferX11();
    QApplication app(argc, argv);
    QApplication::setApplicationName("lumika");
    QApplication::setApplicationDisplayName("Lumika");
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();

    std::vector<std::string> args;
    for (const QString& a : QApplication::arguments())
        args.push_back(a.toStdString());
    HomeChoice home = ChooseHome(args, QApplication::applicationDirPath().toStdString());
    PrepareHome(home);

    SharedState state;
    QtClock clock;
    StdRandom random;
    QtScheduler scheduler;
    SdlSound sound;
    QtDialogs dialogs;
    QtClipboard clipboard;
    LinuxSystem system(home.dir);
    Voice voice(state, sound, clock, scheduler);
    Services services{state, clock, random, scheduler, sound, dialogs, clipboard, system, voice};

    // Ports the windows hold on to are made before the windows, so they outlive them.
    LhaArchiver archiver;
    // The pointer's motion from the X server; elsewhere the doze looks at the pointer itself.
    std::unique_ptr<X11PointerMotion> pointerMotion;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        pointerMotion = std::make_unique<X11PointerMotion>();
    CdioAudio cdAudio; // the first CD drive
#ifdef LUMIKA_HAS_LAUNCH_HOST
    // The launch buttons: a missing library leaves them out and Lumika running.
    launchhost::HostOptions hostOptions;
    hostOptions.programDir = QString::fromStdString(home.dir);
    launchhost::HostHooks hostHooks = launchhost::defaultHooks();
    hostHooks.playSoundAsync = [&sound](const QString& file) {
        sound.playAsync(file.toStdString());
    };
    launchhost::LaunchHost launchHost(hostOptions, hostHooks);
    HostLaunchButtons launchButtons(launchHost);
#endif
    Forms forms;
    PictureStore pictures(home.dir);
    Program program(services, forms, pictures);
    program.quit = [] { QApplication::quit(); };
    program.mainWindowHooks.archiver = &archiver;
    program.mainWindowHooks.cdAudio = &cdAudio;
    if (pointerMotion && pointerMotion->available())
        program.mainWindowHooks.pointerMotion = pointerMotion.get();
#ifdef LUMIKA_HAS_LAUNCH_HOST
    program.launchButtons = &launchButtons;
#endif

    // The session's SIGTERM closes the main window like any other close.
    MainWindow* mainWindow = nullptr;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, [&] {
            char c;
            [[maybe_unused]] auto n = ::read(signalPipe[0], &c, 1);
            if (mainWindow)
                mainWindow->close();
            else
                QApplication::quit();
        });
        struct sigaction sa {};
        sa.sa_handler = onTerminate;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &sa, nullptr);
        sigaction(SIGINT, &sa, nullptr);
        sigaction(SIGHUP, &sa, nullptr);
    }

    mainWindow = program.StartUp(home.dir);
    const int status = QApplication::exec();
    forms.destroyAll(); // the windows go before the ports and the program they use
    return status;
}
