#include "main/idle_watch.h"

#include "main/clock/due_times.h"

namespace lumika {

IdleLoop::IdleLoop(Scheduler& scheduler, Random& random, std::function<void()> monitor,
                   std::function<void()> blink)
    : random_(random), monitor_(std::move(monitor)), blink_(std::move(blink)) {
    monitorTimer_ = scheduler.createTimer(HiddenMs, [this] {
        if (monitor_)
            monitor_();
    });
    blinkTimer_ = scheduler.createTimer(IdleTickMs, [this] {
        const bool blinks = blinks_;
        armBlink(); // the next one is drawn before this one shows, as the ticks went on
        if (!blinks)
            return;
        if (monitorTimer_->interval() == HiddenMs) {
            // The program is awake for the blink anyway: the monitor reads now, and its own
            // timer wakes only after ten seconds without a blink.
            monitorTimer_->setEnabled(true);
            if (monitor_)
                monitor_();
        }
        if (blink_)
            blink_();
    });
}

void IdleLoop::setEnabled(bool on) {
    on_ = on;
    monitorTimer_->setEnabled(on);
    if (on && seen_)
        armBlink();
    else
        blinkTimer_->setEnabled(false);
}

void IdleLoop::setInterval(int ms) {
    wantedMs_ = ms;
    applyInterval();
}

void IdleLoop::applyInterval() {
    const int ms = seen_ ? wantedMs_ : HiddenMs;
    if (monitorTimer_->interval() == ms)
        return;
    monitorTimer_->setInterval(ms);
    if (on_)
        monitorTimer_->setEnabled(true); // counts from now
}

int IdleLoop::interval() const {
    return wantedMs_;
}

void IdleLoop::setSeen(bool seen) {
    if (seen == seen_)
        return;
    seen_ = seen;
    applyInterval();
    if (!on_)
        return;
    if (!seen) {
        blinkTimer_->setEnabled(false);
        return;
    }
    monitorTimer_->setEnabled(true);
    if (monitor_)
        monitor_(); // the read-outs and the caption as they are now
    armBlink();
}

void IdleLoop::armBlink() {
    const NextBlink next = DrawNextBlink(random_);
    blinks_ = next.blinks;
    blinkTimer_->setEnabled(false);
    blinkTimer_->setInterval(next.ticks * IdleTickMs);
    blinkTimer_->setEnabled(true);
}

CatchUpTimer::CatchUpTimer(const Clock& clock, int intervalMs, std::function<void()> tick)
    : clock_(clock), intervalMs_(intervalMs), tick_(std::move(tick)) {}

void CatchUpTimer::setEnabled(bool on) {
    on_ = on;
    if (on) { // enabling (again) restarts the interval
        since_ = CivilMs(clock_.now());
        counted_ = 0;
    }
}

void CatchUpTimer::catchUp() {
    if (!on_ || intervalMs_ <= 0)
        return;
    const long long now = CivilMs(clock_.now());
    if (now < since_) { // the wall clock went back: count again from here
        since_ = now;
        counted_ = 0;
        return;
    }
    const long long intervals = (now - since_) / intervalMs_;
    if (intervals <= counted_)
        return;
    counted_ = intervals;
    if (tick_)
        tick_();
}

PolledPointerMotion::PolledPointerMotion(Scheduler& scheduler) {
    poll_ = scheduler.createTimer(100, [this] { moved_(); });
}

Subscription PolledPointerMotion::start(std::function<void()> moved) {
    poll_->setEnabled(true);
    return moved_.hold(std::move(moved));
}

DozeWatch::DozeWatch(Scheduler& scheduler, System& system, PointerMotion& motion, Doze& doze,
                     std::function<void()> fallAsleep, std::function<void()> wakeUp)
    : system_(system), motion_(motion), doze_(doze), fallAsleep_(std::move(fallAsleep)),
      wakeUp_(std::move(wakeUp)) {
    minute_ = scheduler.createTimer(DozeMinuteMs, [this] {
        minute_->setEnabled(false);
        if (!seen_) { // the moves were not watched: a pointer that moved starts the minute again
            const Point p = system_.cursorPos();
            if (DozeMoved(doze_, p.x, p.y).counts) {
                minute_->setEnabled(true);
                return;
            }
        }
        if (DozeMinuteUp(doze_) && fallAsleep_)
            fallAsleep_();
    });
}

void DozeWatch::setEnabled(bool on) {
    if (on == on_)
        return;
    on_ = on;
    if (!on) {
        motionWatch_.reset();
        minute_->setEnabled(false);
        return;
    }
    // The minute runs from now, as the pointer was last seen where it is.
    if (!doze_.Sleeping)
        minute_->setEnabled(true);
    watchMoves();
}

void DozeWatch::watchMoves() {
    if (seen_)
        motionWatch_ = motion_.start([this] { moved(); });
    else
        motionWatch_.reset(); // a move nobody sees wakes nothing
}

void DozeWatch::setSeen(bool seen) {
    if (seen == seen_)
        return;
    seen_ = seen;
    if (!on_)
        return;
    watchMoves();
    if (seen)
        moved(); // where the pointer went meanwhile
}

void DozeWatch::moved() {
    const Point p = system_.cursorPos();
    const DozeMove m = DozeMoved(doze_, p.x, p.y);
    if (!m.counts)
        return;
    minute_->setEnabled(true); // starts the minute again
    if (m.wakes && wakeUp_)
        wakeUp_();
}

} // namespace lumika
