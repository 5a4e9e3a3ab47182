/*
 * Runs a notification pop-up. The constructor builds the widgets and two timers, onLoad sets the
 * texts and a newly drawn walk and starts the step timer, and onUnload stops both timers. Each
 * step may play a chirp, then advances the PopupWalk and copies its positions and poses to the
 * widgets. The sound switch is kept in SharedState by kind, not in the window.
 */
#include "settings/popup_window.h"

#include "ui/drawn_title_bar.h"
#include "ui/on_click.h"
#include "ui/stacking.h"
#include "ui/window_look.h"
#include "ui/window_ops.h"
#include "ui/workspaces.h"

#include <QLabel>
#include <QPushButton>

namespace lumika {
namespace {

QColor colour(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

PictureBox* picture(QWidget* parent, const char* name, int left, int top, int size) {
    auto* p = new PictureBox(parent);
    p->setObjectName(name);
    MoveTwips(p, left, top, size, size);
    return p;
}

constexpr int StepMs = 500;
constexpr int SelfCloseMs = 59000;
constexpr int IconLeft = 3360, IconTop = 90, IconSize = 480; // 32 × 32 pixels at 15 twips

} // namespace

// look_ is a reference to the look in the pop-up's table row, not a copy, so that row must outlive
// the window.
PopupWindow::PopupWindow(Forms& forms, Services& services, PictureStore& pictures, PopupKind kind)
    : Form(RowOf(kind).formName, forms), services_(services), pictures_(pictures), kind_(kind),
      look_(RowOf(kind).look) {
    // A fixed size and a title bar of our own, without a close or maximise button.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    StackAboveCharacter(this); // a pop-up is never hidden under her
    KeepOffTaskList(this);
    QWidget* client = (new DrawnTitleBar(this))->client();
    setWindowIcon(QIcon(pictures_.load("MOUSE_FRONT.PNG").pixmap()));
    SetBackground(this, colour(look_.back));

    message_ = new QLabel(client);
    message_->setObjectName("Label1");
    MoveTwips(message_, 600, 120, 2775, 375);
    SetBackground(message_, colour(look_.labelBack));
    SetTextColour(message_, colour(look_.labelText));
    if (look_.systemFont) {
        QFont f("System");
        f.setPointSizeF(13.5);
        message_->setFont(f);
    }

    walker_ = picture(client, "Image1", 120, PopupWalk::Top, 495);
    follower_ = picture(client, "Image4", 1200, PopupWalk::Top, look_.carriedSize);
    ok_ = new QPushButton("OK", client);
    ok_->setObjectName("Command1");
    MoveTwips(ok_, PopupWalk::OkStartLeft, PopupWalk::Top, 735, 495);
    connect(ok_, &QPushButton::clicked, this, [this] { closePopup(); });

    soundOnIcon_ = picture(client, "Image9", IconLeft, IconTop, IconSize);
    soundOnIcon_->setPicture(pictures_.load("STAVE_NOTES.PNG"));
    // Both icons lie on the same spot and setSoundOff() shows just one of them, so a click there
    // flips the switch whichever is visible.
    soundOffIcon_ = picture(client, look_.soundOffIcon, IconLeft, IconTop, IconSize);
    soundOffIcon_->setPicture(pictures_.load("STAVE_EMPTY.PNG"));
    OnClick(soundOnIcon_, [this] { setSoundOff(true); });
    OnClick(soundOffIcon_, [this] { setSoundOff(false); });

    stepTimer_ = services_.scheduler.createTimer(StepMs, [this] { step(); });
    closeTimer_ = services_.scheduler.createTimer(SelfCloseMs, [this] { closePopup(); });
}

PopupWindow::~PopupWindow() = default;

void PopupWindow::onLoad() {
    SharedState& s = services_.state;
    closeTimer_->setEnabled(s.settings.popupsCloseThemselves());
    // Each load draws a new walk from its start; 4 is the procession, so it comes up about one
    // time in four.
    walk_ = PopupWalk(RandomFrom1To(services_.random, 4));
    // step() moves the button along with the walk, so it is put where the new walk has it.
    MoveTwips(ok_, walk_.okLeft(), PopupWalk::Top);
    setWindowTitle(QString::fromStdString(PopupCaption(TimeText(services_.clock.now()))));
    message_->setText(QString::fromStdString(PopupMessage(kind_, s)));
    placeWindow();
    // Stores the value just read; the call is made for its other effect, showing the icon that
    // matches the switch.
    setSoundOff(soundOff());
    stepTimer_->setEnabled(true);
}

void PopupWindow::placeWindow() {
    SetFixedOuterSize(this, QSize(270, 100));
    MoveWindowTwips(this, look_.left, look_.top);
}

void PopupWindow::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    placeWindow(); // now that the frame is known
}

void PopupWindow::onUnload() {
    stepTimer_->setEnabled(false);
    closeTimer_->setEnabled(false);
    // The index has to be set before the window is loaded, because onLoad reads it for the
    // message.
    services_.state.CurrentCallIndex = 0;
}

bool PopupWindow::soundOff() const {
    return services_.state.PopupSoundOff[IndexOf(kind_)];
}

void PopupWindow::setSoundOff(bool off) {
    services_.state.PopupSoundOff[IndexOf(kind_)] = off;
    soundOnIcon_->setVisible(!off);
    soundOffIcon_->setVisible(off);
}

Picture PopupWindow::pictureOf(Pose pose) {
    switch (pose) {
    case Pose::FacingRight:
        return pictures_.load("MOUSE_R.PNG");
    case Pose::FacingLeft:
        return pictures_.load("MOUSE_L.PNG");
    case Pose::FacingViewer:
        return pictures_.load("MOUSE_FRONT.PNG");
    case Pose::Carried:
        return pictures_.load(look_.carried);
    case Pose::None:
        break;
    }
    // Pose::None has no image: step() gets a default Picture and sets it like the others.
    return {};
}

// The draw stands first in the test, so a number is taken on each step even with the sound off.
// ProgramDir and ChirpFile are joined as they are, so ProgramDir must end with a separator.
void PopupWindow::step() {
    // One chance in four of a chirp; it plays to its end before the mice move on.
    if (RandomFrom1To(services_.random, 4) == 1 && !soundOff())
        services_.voice.PlaySoundAndWait(services_.state.ProgramDir + ChirpFile);
    // The walk moves first, and the widgets then read their new places and poses from it.
    walk_.step();
    MoveTwips(walker_, walk_.walkerLeft(), PopupWalk::Top);
    walker_->setPicture(pictureOf(walk_.walker()));
    MoveTwips(follower_, walk_.followerLeft(), PopupWalk::Top);
    follower_->setPicture(pictureOf(walk_.follower()));
    MoveTwips(ok_, walk_.okLeft(), PopupWalk::Top);
}

void PopupWindow::closePopup() {
    // The OK button and the self-close timer share this way out.
    forms().unload(formName());
}

} // namespace lumika
