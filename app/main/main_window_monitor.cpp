// The free-resource monitor (Timer2's tick) with its read-outs, and the caption, minimised
// (Timer7) or not.

#include "main/main_window.h"

#include <QLabel>

namespace lumika {
namespace {

void setTextColour(QLabel* l, QColor c) {
    QPalette pal = l->palette();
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
    if (systemReadout_->isEnabled() == enabled)
        return; // as they are: nothing to restack or repaint
    // Shown read-outs lie over the hotspot; disabled ones beneath it, so that its corner is
    // the hotspot's and the rest goes on to the picture.
    for (QLabel* l : {systemReadout_, gdiReadout_, userReadout_}) {
        l->setEnabled(enabled);
        if (!enabled)
            l->stackUnder(nightHotspot_); // in turn, so they stay in their order
    }
    if (enabled)
        nightHotspot_->stackUnder(systemReadout_);
}

void MainWindow::speakReadout(QLabel* label) {
    if (!label->isEnabled())
        return; // an empty read-out says nothing
    const FreeResources now = services_.system.freeResources();
    clock_->speakPercent(label == systemReadout_ ? now.system
                         : label == gdiReadout_  ? now.gdi
                                                 : now.user);
}

void MainWindow::tickTimer2() {
    SharedState& s = services_.state;
    Voice& v = services_.voice;
    freeNow_ = services_.system.freeResources();
    if (isNormalState()) {
        const QString caption = QString::fromStdString(s.CharacterName);
        if (windowTitle() != caption)
            setWindowTitle(caption);
    }
    resources_.threshold = lowResourceThreshold_;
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
    const bool atNight = !low && night();
    const QColor readout = atNight ? QColor(255, 0, 255) : QColor(Qt::black);
    for (QLabel* l : {systemReadout_, gdiReadout_, userReadout_})
        setTextColour(l, readout);
    clock_->setNightColours(atNight);
}

void MainWindow::tickTimer7() {
    if (!(windowState() & Qt::WindowMinimized))
        return;
    setWindowTitle(QString::fromStdString(
        MinimisedCaption(TimeText(services_.clock.now()), freeNow_.system, freeNow_.user)));
}

} // namespace lumika
