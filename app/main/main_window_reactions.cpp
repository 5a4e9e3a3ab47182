// The character's reactions to the mouse and the night hotspot, her idle animation, the doze,
// and the free-resource monitor with its read-outs and the caption.

#include "main/main_window.h"

#include <QLabel>

namespace lumika {
namespace {

// Plays the character's behaviour: answers to clicks and drags, blinking, dozing and waking, and a
// periodic resource check that feeds the read-outs and the caption. Mouse handlers and timer ticks
// meet in shared members: dragArmed_ links press, move and release, nightTouchCount_ steers the
// night frames, mood_ the blink, and freeNow_ carries the last measurement to the minimised
// caption. Scenes are plain sequences of ShowFrame, PlayVoice and WaitSeconds. Dozing hands over
// from timer2_ and timer3_ to timer11_, and waking hands back.
void setTextColour(QLabel* l, QColor c) {
    QPalette pal = l->palette();
    // Both colour groups are compared because a disabled label paints with the Disabled one.
    // Returning early spares a palette change on every tick.
    if (pal.color(QPalette::WindowText) == c &&
        pal.color(QPalette::Disabled, QPalette::WindowText) == c)
        return;
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, c);
    l->setPalette(pal);
}

} // namespace

void MainWindow::setResourceReadouts(bool enabled) {
    if (timer2_)
        timer2_->setReadoutsShown(enabled);
    // One label can answer for all three, since the loop below switches them together.
    if (systemReadout_->isEnabled() == enabled)
        return; // as they are: nothing to restack or repaint
    // Shown read-outs lie over the hotspot; disabled ones beneath it, so that its corner is
    // the hotspot's and the rest goes on to the picture.
    for (QLabel* l : {systemReadout_, gdiReadout_, userReadout_}) {
        l->setEnabled(enabled);
        if (!enabled)
            l->stackUnder(nightHotspot_); // in turn, so they stay in their order
    }
    // The system read-out is the lowest of the three after the disabled stacking, so going beneath
    // it puts the hotspot beneath them all.
    if (enabled)
        nightHotspot_->stackUnder(systemReadout_);
}

void MainWindow::speakReadout(QLabel* label) {
    if (!label->isEnabled())
        return; // an empty read-out says nothing
    // Measured afresh rather than taken from freeNow_, so the spoken value can differ from the one
    // displayed.
    const FreeResources now = services_.system.freeResources();
    clock_->speakPercent(label == systemReadout_ ? now.system
                         : label == gdiReadout_  ? now.gdi
                                                 : now.user);
}

void MainWindow::pictureDown(Qt::MouseButton) {
    dragArmed_ = true;
}

// Acts only at or above the top edge while a press is armed. At y = 0, x = 999 opens the menu and
// closes the panels, x = 1000 shows the boss button; y = 15 does nothing.
void MainWindow::pictureMove(int xTwips, int yTwips) {
    if (!dragArmed_ || yTwips > 0)
        return;
    if (xTwips >= 1000) {
        setBossButtonShown(true);
    } else {
        showMenu();
        CollapseAll();
    }
}

void MainWindow::pictureUp(Qt::MouseButton button) {
    Voice& v = services_.voice;
    if (dragArmed_ && bossButtonShown()) {
        // Disarmed before the wait, so a move handled during those two seconds finds no drag to
        // continue.
        dragArmed_ = false;
        v.WaitSeconds(2);
        setBossButtonShown(false);
    }
    if (button != Qt::LeftButton) {
        v.PlayVoiceAsync("UFUT.WAV");
        if (hooks_.showSettings)
            hooks_.showSettings();
        return;
    }
    // Of the ten outcomes, 1 to 3 give the short reaction, 4 the long one, and 5 to 10 nothing.
    const int r = RandomFrom1To(services_.random, 10);
    if (r <= 3) {
        if (night()) {
            v.PlayVoice("URESII.WAV");
        } else {
            ShowFrame(4);
            v.PlayVoice("UFUT.WAV");
            v.WaitSeconds(0.5);
            ShowFrame(1);
        }
    } else if (r == 4) {
        leftClickReaction();
    }
}

void MainWindow::leftClickReaction() {
    Voice& v = services_.voice;
    if (night()) {
        // A count of 19 still gives frames 15 and 13; from 20 on they are 22 and 14.
        const bool later = nightTouchCount_ >= 20;
        ShowFrame(later ? 22 : 15);
        v.PlayVoice("UFUT.WAV");
        v.WaitSeconds(1);
        v.PlayVoice("HAYAKU.WAV");
        v.WaitSeconds(2);
        ShowFrame(later ? 14 : 13);
        return;
    }
    // Undisturbed by the idle animation for its whole length.
    timer2_->setEnabled(false);
    ShowFrame(3);
    v.PlayVoice("HIDOI.WAV");
    v.WaitSeconds(1);
    ShowFrame(8);
    v.WaitSeconds(1);
    ShowFrame(2);
    timer2_->setEnabled(true);
}

// menuDown also ends here for band 0, so this must close the menu as well as the panels. The voice
// is heard only if a panel was open.
void MainWindow::pictureDoubleClick() {
    if (services_.state.PanelState != 0) {
        services_.voice.PlayVoice("WAKARI.WAV");
        CollapseAll();
    }
    hideMenu();
    dragArmed_ = false;
}

void MainWindow::hotspotDoubleClick() {
    if (!night())
        return;
    Voice& v = services_.voice;
    switch (NightHotspotReaction(nightTouchCount_)) {
    case HotspotReaction::Ah:
    case HotspotReaction::Dameee:
        ShowFrame(12);
        v.PlayVoice(NightHotspotReaction(nightTouchCount_) == HotspotReaction::Ah ? "AH.WAV"
                                                                                  : "DAMEEE.WAV");
        v.WaitSeconds(0.5);
        ShowFrame(13);
        break;
    case HotspotReaction::Hayaku:
        ShowFrame(22);
        v.PlayVoice("AH.WAV");
        v.PlayVoice("DAMEEE.WAV");
        v.WaitSeconds(0.5);
        v.PlayVoice("HAYAKU.WAV");
        v.WaitSeconds(3);
        ShowFrame(7);
        break;
    case HotspotReaction::Lonely:
        lonelyReaction();
        // The shared increment below turns -1 into 0, so the cycle of reactions starts over.
        nightTouchCount_ = -1;
        break;
    case HotspotReaction::None:
        break;
    }
    ++nightTouchCount_;
}

void MainWindow::lonelyReaction() {
    Voice& v = services_.voice;
    timer2_->setEnabled(false);
    ShowFrame(23);
    v.PlayVoice("UFUT.WAV");
    ShowFrame(24);
    v.PlayVoice("SAMISII.WAV");
    ShowFrame(23);
    v.PlayVoice("TAISETU.WAV");
    // Five changes a second apart end on frame 24, which is held one more second before timer2_
    // resumes.
    for (int frame : {24, 23, 24, 23, 24}) {
        v.WaitSeconds(1);
        ShowFrame(frame);
    }
    v.WaitSeconds(1);
    timer2_->setEnabled(true);
}

void MainWindow::tickTimer2() {
    SharedState& s = services_.state;
    Voice& v = services_.voice;
    // Kept in a member because tickTimer7 builds its caption from it without measuring again.
    freeNow_ = services_.system.freeResources();
    if (isNormalState()) {
        const QString caption = QString::fromStdString(s.CharacterName);
        if (windowTitle() != caption)
            setWindowTitle(caption);
    }
    resources_.threshold = lowResourceThreshold_;
    // Only the system value decides on warning and read-outs; the other two are just displayed.
    const ResourceTick r = CheckResources(resources_, freeNow_.system);
    if (r.warn) {
        v.PlayVoice("AH.WAV");
        v.PlayVoice("TAIHEN.WAV");
    }
    if (r.readoutsEmptied) {
        for (QLabel* l : {systemReadout_, gdiReadout_, userReadout_})
            if (!l->text().isEmpty())
                l->clear(); // repaint only what changed
        setResourceReadouts(false);
    } else if (r.readoutsEnabled) {
        setResourceReadouts(true);
        const std::pair<QLabel*, std::string> readouts[] = {
            {systemReadout_, ResourceReadout('S', freeNow_.system)},
            {gdiReadout_, ResourceReadout('G', freeNow_.gdi)},
            {userReadout_, ResourceReadout('U', freeNow_.user)}};
        for (const auto& [label, text] : readouts)
            if (label->text().toStdString() != text)
                label->setText(QString::fromStdString(text));
    }

    const bool low = lowResources();
    // Low resources override the night: read-outs and clock then keep their day colours.
    const bool atNight = !low && night();
    const QColor readout = atNight ? QColor(255, 0, 255) : QColor(Qt::black);
    for (QLabel* l : {systemReadout_, gdiReadout_, userReadout_})
        setTextColour(l, readout);
    clock_->setNightColours(atNight);
}

void MainWindow::idleBlink() {
    // Evaluated anew for each frame, since night, resources or the touch count may change during
    // the pause.
    auto look = [this] { return IdleLook{lowResources(), night(), nightTouchCount_}; };
    timer3_->catchUp();
    ShowFrame(IdleFirstFrame(mood_, look()));
    services_.voice.WaitSeconds(IdlePauseSeconds(mood_));
    timer3_->catchUp(); // the mood may have been drawn again during the pause
    ShowFrame(IdleSecondFrame(mood_, look()));
}

void MainWindow::tickTimer3() {
    mood_ = RandomFrom1To(services_.random, 5);
}

void MainWindow::tickTimer5() {
    // The timer switches itself off at the first tick after night ends.
    if (!night()) {
        timer5_->setEnabled(false);
        return;
    }
    if (RandomFrom1To(services_.random, 2) == 2)
        services_.voice.PlayVoice("HAYAKU.WAV");
}

void MainWindow::tickTimer7() {
    if (!(windowState() & Qt::WindowMinimized))
        return;
    setWindowTitle(QString::fromStdString(
        MinimisedCaption(TimeText(services_.clock.now()), freeNow_.system, freeNow_.user)));
}

void MainWindow::fallAsleep() {
    Voice& v = services_.voice;
    // Both timers stop before the four-second scene so that their ticks do not disturb it;
    // timer11_ starts only after it. At night the doze begins without the scene.
    timer2_->setEnabled(false);
    timer3_->setEnabled(false);
    if (!night()) {
        ShowFrame(1);
        v.WaitSeconds(1);
        ShowFrame(10);
        v.WaitSeconds(1);
        ShowFrame(19);
        v.WaitSeconds(2);
    }
    timer11_->setEnabled(true);
}

void MainWindow::wakeUp() {
    timer2_->setEnabled(true);
    timer3_->setEnabled(true);
    timer11_->setEnabled(false);
    // Replaces the last doze frame at once instead of leaving it until the next blink.
    ShowFrame(night() ? 11 : 5);
}

void MainWindow::tickTimer11() {
    // One outcome in four picks the first doze frame, two the second, and 4 leaves the picture as
    // it is.
    const int r = RandomFrom1To(services_.random, 4);
    const bool n = night();
    if (r == 1)
        ShowFrame(n ? 27 : 25);
    else if (r <= 3)
        ShowFrame(n ? 28 : 26);
}

} // namespace lumika
