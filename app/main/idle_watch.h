#pragma once
// The character window's idle timers, each waking only when it has something to do.
//
// IdleLoop (Timer2): the free-resource monitor, every 500 ms while its read-outs show and
// otherwise at each blink and at least every 10 s (often enough for the low-resource warning),
// and the idle blink, one timer set for the next blink. Both are switched on and off together.
// While nobody can see her the blink rests and the monitor reads only every 10 s, for the
// low-resource warning that is heard.
//
// CatchUpTimer (Timer3): a timer whose ticks only matter when something reads what they drew.
//
// DozeWatch (Timer10): one timer for "last move + one minute", restarted by the pointer's moves
// as the display reports them; while she sleeps only a move can wake the program. While nobody
// can see her the moves are not watched: the minute looks where the pointer is before she
// falls asleep, and being seen again counts as a look.

#include "core/ports/clock.h"
#include "core/ports/pointer_motion.h"
#include "core/ports/random.h"
#include "core/ports/scheduler.h"
#include "core/ports/system.h"
#include "main/character_rules.h"

#include <functional>
#include <memory>

namespace lumika {

// Paused and resumed like any timer; its interval is the monitor's.
class IdleLoop : public Timer {
public:
    static constexpr int ShownMs = 500, HiddenMs = 10000;

    IdleLoop(Scheduler& scheduler, Random& random, std::function<void()> monitor,
             std::function<void()> blink);
    void setInterval(int ms) override;
    int interval() const override;
    void setEnabled(bool on) override;
    bool enabled() const override { return on_; }
    // Whether the read-outs show: the monitor then keeps them current every 500 ms.
    void setReadoutsShown(bool shown) { setInterval(shown ? ShownMs : HiddenMs); }
    // Seen again, the monitor reads at once and the blinks are drawn from now.
    void setSeen(bool seen);

private:
    void armBlink();
    void applyInterval();

    Random& random_;
    std::function<void()> monitor_, blink_;
    std::unique_ptr<Timer> monitorTimer_, blinkTimer_;
    bool on_ = false;
    bool seen_ = true;
    bool blinks_ = false;     // the armed draw ends in a blink
    int wantedMs_ = HiddenMs; // the monitor's interval while she is seen
};

// Never wakes the program: catchUp(), called before the ticks' result is used, runs the tick once
// when one or more intervals have passed since it was enabled or last caught up. For a tick
// that draws afresh (the mood), one draw stands for the ones nobody saw; intervals are counted
// from the moment it was enabled, as a running timer's would be.
class CatchUpTimer : public Timer {
public:
    CatchUpTimer(const Clock& clock, int intervalMs, std::function<void()> tick);
    void setInterval(int ms) override { intervalMs_ = ms; }
    int interval() const override { return intervalMs_; }
    void setEnabled(bool on) override;
    bool enabled() const override { return on_; }
    void catchUp();

private:
    const Clock& clock_;
    int intervalMs_;
    std::function<void()> tick_;
    bool on_ = false;
    long long since_ = 0;   // when it was enabled, in civil milliseconds
    long long counted_ = 0; // intervals already caught up
};

// Reports a "move" every 100 ms, for a display that cannot tell of its pointer's motion (and
// for tests on virtual time): the doze then looks at the pointer as often as it used to.
class PolledPointerMotion : public PointerMotion {
public:
    explicit PolledPointerMotion(Scheduler& scheduler);
    Subscription start(std::function<void()> moved) override;

private:
    std::unique_ptr<Timer> poll_;
    CallbackSlot moved_{[this] { poll_->setEnabled(false); }};
};

class DozeWatch {
public:
    DozeWatch(Scheduler& scheduler, System& system, PointerMotion& motion, Doze& doze,
              std::function<void()> fallAsleep, std::function<void()> wakeUp);
    void setEnabled(bool on);
    bool enabled() const { return on_; }
    void setSeen(bool seen);

private:
    void moved();
    void watchMoves();

    System& system_;
    PointerMotion& motion_;
    Doze& doze_;
    std::function<void()> fallAsleep_, wakeUp_;
    std::unique_ptr<Timer> minute_;
    bool on_ = false;
    bool seen_ = true;
    Subscription motionWatch_; // last: the first to go
};

} // namespace lumika
