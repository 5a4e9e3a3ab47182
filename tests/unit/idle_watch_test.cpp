// The idle loop and the doze on virtual time: what runs, and how often, when nothing happens.
#include "fakes.h"
#include "main/idle_watch.h"

#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

struct Loop {
    FakeClock clock;
    FakeScheduler scheduler{clock};
    FakeRandom random;
    int monitors = 0;
    std::vector<long long> blinks;
    IdleLoop loop{scheduler, random, [this] { ++monitors; },
                  [this] { blinks.push_back(scheduler.elapsed()); }};
};

TEST(IdleLoop, TheMonitorReadsEveryTenSecondsUnlessTheReadOutsShow) {
    Loop t;
    t.loop.setEnabled(true);
    t.scheduler.advance(30000);
    EXPECT_EQ(t.monitors, 3);
    t.loop.setReadoutsShown(true);
    t.scheduler.advance(5000);
    EXPECT_EQ(t.monitors, 3 + 10);
    t.loop.setReadoutsShown(false);
    t.loop.setEnabled(false);
    t.scheduler.advance(60000);
    EXPECT_EQ(t.monitors, 13);
}

TEST(IdleLoop, ABlinkCarriesTheMonitorAndPutsOffItsOwnWakeUp) {
    struct Case {
        bool readoutsShown;
        std::vector<long long> blinksAt;
        int monitorsBy21s; // the readings until 21 s
    };
    // r = 1 at the first tick: one blink at 500 ms, then none (0.5 from then on).
    const Case cases[] = {
        {false, {500}, 3}, // 500 (with the blink), 10 500, 20 500
        {true, {500}, 42}, // every 500 ms; the blink adds nothing
    };
    for (const Case& c : cases) {
        Loop t;
        t.random.values = {0.05};
        t.loop.setReadoutsShown(c.readoutsShown);
        t.loop.setEnabled(true);
        t.scheduler.advance(500);
        EXPECT_EQ(t.monitors, 1) << "read with the blink, or by the 500 ms timer";
        t.scheduler.advance(20500);
        EXPECT_EQ(t.blinks, c.blinksAt);
        EXPECT_EQ(t.monitors, c.monitorsBy21s) << "read-outs shown: " << c.readoutsShown;
    }
}

TEST(IdleLoop, OneTimerForTheNextBlinkDrawnFromTheTicksChance) {
    Loop t;
    // r = 6, 6, 1: the third tick blinks; then r = 1 at once; then none for a long while.
    t.random.values = {0.5, 0.5, 0.05, 0.0};
    t.loop.setEnabled(true);
    t.scheduler.advance(70000);
    ASSERT_GE(t.blinks.size(), 2u);
    EXPECT_EQ(t.blinks[0], 1500);
    EXPECT_EQ(t.blinks[1], 2000);
    EXPECT_EQ(t.blinks.size(), 2u); // 0.5 from then on: r = 6, never a blink
    t.loop.setEnabled(false);
    t.random.values = {0.0};
    t.scheduler.advance(10000);
    EXPECT_EQ(t.blinks.size(), 2u); // paused: no blink
}

TEST(CatchUpTimer, OneTickWhenReadAfterIntervalsPassedAndNoneOnItsOwn) {
    FakeClock clock;
    FakeScheduler scheduler{clock};
    int ticks = 0;
    CatchUpTimer mood(clock, 5000, [&] { ++ticks; });
    mood.setEnabled(true);
    scheduler.advance(4999);
    mood.catchUp();
    EXPECT_EQ(ticks, 0) << "no interval has passed yet";
    scheduler.advance(1);
    EXPECT_EQ(ticks, 0) << "it never wakes by itself";
    mood.catchUp();
    EXPECT_EQ(ticks, 1);
    mood.catchUp();
    scheduler.advance(4999); // 9999: still the same interval
    mood.catchUp();
    EXPECT_EQ(ticks, 1);
    scheduler.advance(20001); // four more intervals, one draw for them all
    mood.catchUp();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(scheduler.ticks(), 0);

    mood.setEnabled(false);
    scheduler.advance(10000);
    mood.catchUp();
    EXPECT_EQ(ticks, 2) << "off: nothing is drawn";
    mood.setEnabled(true); // counts from here again
    scheduler.advance(4000);
    mood.catchUp();
    EXPECT_EQ(ticks, 2);
    clock.set(At(2000, 1, 1, 0, 0, 0)); // the wall clock went back: counted afresh
    mood.catchUp();
    scheduler.advance(5000);
    mood.catchUp();
    EXPECT_EQ(ticks, 3);
}

// Motion as the display tells it, sent by the test.
class ToldMotion : public PointerMotion {
public:
    CallbackSlot moved{[this] { ++stops; }};
    int starts = 0, stops = 0;
    Subscription start(std::function<void()> m) override {
        ++starts;
        return moved.hold(std::move(m));
    }
};

class CountingSystem : public FakeSystem {
public:
    mutable int looks = 0;
    Point cursorPos() const override {
        ++looks;
        return cursor;
    }
};

struct Dozing {
    FakeClock clock;
    FakeScheduler scheduler{clock};
    CountingSystem system;
    ToldMotion motion;
    Doze doze;
    std::vector<std::string> changes;
    DozeWatch watch{scheduler,
                    system,
                    motion,
                    doze,
                    [this] { changes.push_back("asleep"); },
                    [this] { changes.push_back("awake"); }};
    void moveTo(int x, int y) {
        system.cursor = {x, y};
        motion.moved();
    }
};

TEST(DozeWatch, AsleepAMinuteAfterTheLastCountedMoveAndNothingLooksWhileStill) {
    Dozing t;
    t.watch.setEnabled(true);
    t.moveTo(400, 300);
    t.scheduler.advance(30000);
    t.moveTo(450, 250); // x + y is the same: does not count
    t.scheduler.advance(29999);
    EXPECT_TRUE(t.changes.empty());
    t.scheduler.advance(1);
    EXPECT_EQ(t.changes, (std::vector<std::string>{"asleep"}));
    const int looks = t.system.looks;
    t.scheduler.advance(10 * 60000); // she sleeps: nobody asks for the pointer
    EXPECT_EQ(t.system.looks, looks);
    t.moveTo(451, 250);
    EXPECT_EQ(t.changes, (std::vector<std::string>{"asleep", "awake"}));
    t.scheduler.advance(60000);
    EXPECT_EQ(t.changes, (std::vector<std::string>{"asleep", "awake", "asleep"}));
}

TEST(DozeWatch, SwitchedOffItStopsWatchingAndKeepsHerAsSheIs) {
    Dozing t;
    t.watch.setEnabled(true);
    t.watch.setEnabled(true);
    EXPECT_EQ(t.motion.starts, 1);
    t.watch.setEnabled(false);
    EXPECT_EQ(t.motion.stops, 1);
    t.scheduler.advance(120000);
    EXPECT_TRUE(t.changes.empty());
    EXPECT_FALSE(t.watch.enabled());
}

} // namespace
