/*
 * Builds the character window and routes its events. The constructor makes the first frame and
 * then the timers; buildRest() adds the remaining controls later, so a handler that may run
 * earlier has to allow for a null control. Closing, minimising and activation become the exit
 * callback, sight reports and updates of the composer and CD player. The event filter turns drops
 * and mouse events on the picture and the menu text into calls of the window's own handlers, with
 * positions converted from pixels to twips.
 */
#include "main/main_window.h"

#include "ui/drawn_title_bar.h"
#include "ui/stacking.h"
#include "ui/window_ops.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSysInfo>

#include <filesystem>

namespace lumika {

MainWindow::MainWindow(Forms& forms, Services& services, PictureStore& pictures, Popups& popups,
                       LaunchButtons* launchButtons, MainWindowHooks h)
    : Form(Name, forms), services_(services), pictures_(pictures), launch_(launchButtons),
      hooks_(std::move(h)) {
    // A fixed size and a title bar of our own, without minimise, maximise and close buttons.
    setWindowFlags(Qt::Window);
    StackAsCharacter(this);
    new DrawnTitleBar(this);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setWindowTitle(QString::fromStdString(services_.state.CharacterName));
    buildFirstFrame(popups);
    buildTimers();
}

MainWindow::~MainWindow() = default;

// The order matters: the reactions are given *timer2_, so it is made first, and its blink callback
// goes through reactions_, so it is switched on only once they exist.
void MainWindow::buildTimers() {
    Scheduler& s = services_.scheduler;
    timer2_ = std::make_unique<IdleLoop>(
        s, services_.random, [this] { tickTimer2(); }, [this] { reactions_->idleBlink(); });
    reactions_ = std::make_unique<CharacterReactions>(
        services_, *timer2_, hooks_.pointerMotion,
        CharacterReactions::Window{[this](int n) { ShowFrame(n); },
                                   [this] { return lowResources(); },
                                   [this] { return currentFrame(); }});
    timer7_ = s.createTimer(3000, [this] { tickTimer7(); });
    timer2_->setEnabled(true);
    reactions_->start();
    // Connected last, so a sight change reaches applySight() only when the timers and reactions
    // are there.
    sight_.onChange = [this] { applySight(); };
}

// Tests single flags instead of comparing with Qt::WindowNoState, because an active window also
// carries Qt::WindowActive.
bool MainWindow::isNormalState() const {
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool MainWindow::night() const {
    return services_.voice.IsNight();
}

// The threshold itself counts as low: at the default of 20, a reading of 20 is low and 21 is not.
bool MainWindow::lowResources() const {
    return freeNow_.system <= lowResourceThreshold_;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose_)
        onClose_();
}

void MainWindow::changeEvent(QEvent* event) {
    // State changes can come before buildTimers() has run; timer7_ is made after the reactions, so
    // testing it covers both.
    if (event->type() == QEvent::WindowStateChange && timer7_)
        sight_.report(Unseen::Minimised, windowState() & Qt::WindowMinimized);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (!services_.state.ComposerText.empty())
            composer()->takeHandOver(); // a peeled-off note's text waits for the composer
        if (cdPlayer_)
            cdPlayer_->refresh();
    }
    Form::changeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (watched == characterBox_ && (type == QEvent::DragEnter || type == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QByteArray uris = drop->mimeData()->data("text/uri-list");
        const std::vector<std::string> paths =
            LocalPathsFromUriList({uris.constData(), static_cast<std::size_t>(uris.size())},
                                  QSysInfo::machineHostName().toStdString());
        // Without a local path the drag is not accepted here and the event goes on to the picture
        // box.
        if (paths.empty())
            return false;
        drop->acceptProposedAction();
        // Entering only accepts the offer; the files are taken on the drop itself.
        if (type == QEvent::Drop)
            acceptDrop(paths);
        return true;
    }
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return Form::eventFilter(watched, event);
    const QPoint p = mouse->position().toPoint();
    const int xT = TwipsX(p.x());
    const int yT = TwipsY(p.y());
    if (watched == characterBox_) {
        if (type == QEvent::MouseButtonPress)
            pictureDown(mouse->button());
        else if (type == QEvent::MouseMove)
            pictureMove(xT, yT);
        else if (type == QEvent::MouseButtonRelease)
            pictureUp(mouse->button());
        else if (type == QEvent::MouseButtonDblClick)
            pictureDoubleClick();
        return false;
    }
    if (watched == menu_->text()) {
        // Qt delivers the second press of a quick pair as a double-click, so both count as a press
        // on the menu.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            menuDown(yT);
        else if (type == QEvent::MouseMove)
            menuMove(yT);
        // Swallows every mouse event on the menu text, releases included, whereas the picture
        // above still receives its own.
        return true;
    }
    return Form::eventFilter(watched, event);
}

} // namespace lumika
