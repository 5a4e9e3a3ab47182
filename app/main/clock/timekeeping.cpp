#include "main/clock/timekeeping.h"

#include "main/clock/due_times.h"
#include "main/clock/missed_calls.h"
#include "main/clock/say_number.h"

#include <algorithm>

namespace lumika {

namespace {
constexpr int FirstCheckMs = 500; // the first check comes half a second after start
constexpr int StarBlinkMs = 500;
} // namespace

Timekeeping::Timekeeping(QWidget* picture, Services& services, Popups& popups,
                         PictureStore& pictures, ClockHooks hooks)
    : services_(services), hooks_(std::move(hooks)), alarm_(services, popups),
      exit_(services, hooks_), checks_(services, popups, exit_, alarm_),
      face_(picture, services, pictures, alarm_), panel_(picture, pictures, exit_),
      timer8_(services.scheduler.createTimer(FirstCheckMs, [this] { timer8Tick(); })),
      starTimer_(services.scheduler.createTimer(StarBlinkMs, [this] { starTick(); })) {
    alarm_.onChange = [this] { rearmChecks(); };
    exit_.onChange = [this] {
        rearmChecks();
        updateStar();
    };
    lookedAtMs_ = CivilMs(services_.clock.now());
    dueAtMs_ = lookedAtMs_ + FirstCheckMs;
    timer8_->setEnabled(true);
    exit_.blinkStar(); // a time restored with its password shows at once
    panel_.refresh();
    if (hooks_.wallClock) {
        takeClockReference();
        clockJumps_ = hooks_.wallClock->onChange([this] { clockJumped(); });
        face_.onTick = [this] { checkClock(); };
    }
}

void Timekeeping::timer8Tick() {
    catchUpIfLate();
    const long long looked = CivilMs(services_.clock.now());
    checks_.run();
    catchUpSince(looked); // the checks' own sounds may have held the loop
    rearmChecks();
}

void Timekeeping::rearmChecks() {
    catchUpIfLate(); // timed again before an overdue check could run
    const DateTime now = services_.clock.now();
    const int wait = checks_.waitMs(now);
    lookedAtMs_ = CivilMs(now);
    dueAtMs_ = lookedAtMs_ + wait;
    timer8_->setInterval(wait);
}

void Timekeeping::catchUpIfLate() {
    if (CivilMs(services_.clock.now()) - dueAtMs_ > JumpToleranceMs)
        catchUpSince(lookedAtMs_);
}

void Timekeeping::catchUpSince(long long fromMs) {
    // Without a report of the wall clock's jumps nothing is caught up: a late check could
    // not be told from a clock set forward.
    const long long now = CivilMs(services_.clock.now());
    if (!hooks_.wallClock || now - fromMs <= JumpToleranceMs)
        return;
    lookedAtMs_ = now;
    checks_.catchUp({std::max(fromMs, now - CatchUpLimitMs), now});
}

void Timekeeping::starTick() {
    exit_.blinkStar();
    panel_.refresh();
    updateStar();
}

void Timekeeping::updateStar() {
    const bool on = panelShown_ && seen_ && exit_.set();
    if (on != starTimer_->enabled())
        starTimer_->setEnabled(on);
    if (!on && !exit_.set())
        exit_.blinkStar(); // empties the star once the timed exit is gone
    panel_.refresh();
}

void Timekeeping::setSeen(bool seen) {
    seen_ = seen;
    face_.setSeen(seen);
    updateStar();
}

void Timekeeping::setManagementVisible(bool on) {
    panelShown_ = on;
    panel_.setVisible(on);
    updateStar();
}

void Timekeeping::settingsChanged() {
    face_.refresh();
    rearmChecks();
}

void Timekeeping::takeClockReference() {
    wallReference_ = CivilMs(services_.clock.now());
    steadyReference_ = hooks_.wallClock->steadyMs();
}

void Timekeeping::clockJumped() {
    if (!hooks_.wallClock)
        return;
    const long long wall = CivilMs(services_.clock.now());
    const long long steady = hooks_.wallClock->steadyMs();
    // Measured against the old reference, so takeClockReference must come after this line.
    const auto skipped = ForwardJump(wallReference_, steadyReference_, wall, steady);
    takeClockReference();
    if (skipped)
        checks_.catchUp(*skipped);
    face_.refresh();
    face_.rearm();
    rearmChecks();
}

// Needs hooks_.wallClock; the constructor connects this to the face's tick only when there is one.
void Timekeeping::checkClock() {
    // The reference plus the steady time passed since: from 1000000 and 50000, a steady reading of
    // 110000 expects 1060000 on the wall clock.
    const long long expected = wallReference_ + (hooks_.wallClock->steadyMs() - steadyReference_);
    const long long off = CivilMs(services_.clock.now()) - expected;
    if (off > JumpToleranceMs || off < -JumpToleranceMs)
        clockJumped();
    else
        takeClockReference(); // the two clocks drift apart a little; keep them close
}

void Timekeeping::speakPercent(int percent) {
    for (const std::string& clip : SayPercent(percent))
        services_.voice.PlayVoice(clip);
}

} // namespace lumika
