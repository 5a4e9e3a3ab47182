/*
 * Joins six buttons to the CD drive and keeps their state in line with it. A click takes the
 * drive's status, lets the rules refuse it or name a step, carries that step out and refreshes.
 * The rules in cd_rules decide, and this class only acts and displays. Refresh also switches the
 * poll timer, whose ticks call refresh again, so polling ends by itself once the drive reaches a
 * state that needs none.
 */
#include "cd_control.h"

#include "glyph_button.h"

namespace lumika {

namespace {

constexpr int PollMs = 1000;

const char* ObjectName(CdButton b) {
    switch (b) {
    case CdButton::Previous:
        return "Prev";
    case CdButton::Next:
        return "Next";
    case CdButton::Play:
        return "Play";
    case CdButton::Pause:
        return "Pause";
    case CdButton::Stop:
        return "Stop";
    case CdButton::Eject:
        return "Eject";
    }
    return "";
}

} // namespace

CdControl::CdControl(CdAudio& audio, Services& services, QWidget* parent)
    : QWidget(parent), audio_(audio), dialogs_(services.dialogs) {
    setObjectName("MMControl1");
    resize(Width, Height);
    const int n = static_cast<int>(AllCdButtons.size());
    for (int i = 0; i < n; ++i) {
        const CdButton kind = AllCdButtons[static_cast<std::size_t>(i)];
        auto* b = new GlyphButton(kind, this);
        b->setObjectName(ObjectName(kind));
        // Taking both edges from the same formula leaves no gap or overlap: six buttons begin at
        // 0, 17, 35, 53, 70 and 88, and the last ends at 106.
        const int x0 = i * Width / n, x1 = (i + 1) * Width / n; // the widths share out 106
        b->setGeometry(x0, 0, x1 - x0, Height);
        connect(b, &QAbstractButton::clicked, this, [this, kind] { press(kind); });
        // Stored by position in AllCdButtons but looked up by enum value in button(), so the two
        // orders must agree.
        buttons_[static_cast<std::size_t>(i)] = b;
    }
    poll_ = services.scheduler.createTimer(PollMs, [this] { refresh(); });
    // Off until a refresh finds a state worth polling, so building the control does not query the
    // drive.
    poll_->setEnabled(false);
}

CdControl::~CdControl() = default;

bool CdControl::refused(const std::string& why) {
    if (why.empty())
        return false;
    dialogs_.messageBox(why, Box::OkOnly | Box::Exclamation, "注意");
    return true;
}

QString CdControl::toggleDevice() {
    const ToggleStep step = ToggleDevice(last_);
    // Without a drive the toggle says so and stays as it was.
    if (step.send == DeviceCommand::Open && !audio_.driveFound()) {
        refused(NoDriveText);
        // Asking as if Open had been sent gives "♪", the caption for a closed device. last_ is not
        // changed, so the next click tries to open again.
        return QString::fromStdString(ToggleDevice(step.send).caption);
    }
    // Recorded whatever open() answers, so the next toggle sends Close.
    last_ = step.send;
    if (step.send == DeviceCommand::Open)
        (void)audio_.open(); // a missing drive shows in the buttons and the tool tip
    else
        audio_.close();
    refresh();
    return QString::fromStdString(step.caption);
}

void CdControl::press(CdButton button) {
    // One snapshot serves both the refusal and the step, so they cannot disagree about the drive's
    // mode.
    const CdStatus status = audio_.status();
    if (refused(CdRefusal(button, status, audio_.driveFound())))
        return;
    const CdStep step = ButtonStep(button, status);
    // A refusal of the drive leaves the state as it was; refresh() shows what is true.
    switch (step.action) {
    case CdAction::None:
        break;
    case CdAction::SeekTrack:
        (void)audio_.seekTrack(step.track);
        break;
    case CdAction::Play:
        (void)audio_.play();
        break;
    case CdAction::Pause:
        (void)audio_.pause();
        break;
    case CdAction::StopAndRewind:
        (void)audio_.stop();
        (void)audio_.seekToStart();
        break;
    case CdAction::Eject:
        (void)audio_.eject();
        break;
    case CdAction::CloseTray:
        (void)audio_.closeTray();
        break;
    }
    refresh();
}

void CdControl::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

void CdControl::refresh() {
    const CdStatus s = audio_.status();
    const bool drive = audio_.driveFound();
    for (GlyphButton* b : buttons_)
        b->setEnabled(ButtonClickable(b->kind(), s, drive));
    setToolTip(QString::fromStdString(StatusText(s)));
    for (GlyphButton* b : buttons_)
        b->setToolTip(toolTip());
    // The timer is touched only when the answer changes, not on each tick.
    if (poll_->enabled() != KeepsPolling(s.mode))
        poll_->setEnabled(KeepsPolling(s.mode));
}

} // namespace lumika
