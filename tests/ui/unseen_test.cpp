// While nobody can see her, her drawing timers rest and the clock's calls keep their times;
// seen again she shows what they would have drawn. On virtual time.
#include "app_rig.h"

#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

struct Rig : AppRig {
    MainWindow* w = nullptr;
    explicit Rig(const std::string& settings = "") {
        ini(settings);
        w = start();
        clock.set(At(2026, 12, 20, 12, 30, 0)); // no hourly signal in the spans below
        w->Timer2().setEnabled(true);           // counted from here
    }
    // Every draw says "blink now": a blink timer left running would draw at every tick.
    void blinkAtEveryDraw() { random.values.assign(100000, 0.0); }
};

TEST(Unseen, EachReasonRestsHerDrawingAndSleepAndSeenAgainSheShowsASleepingFrame) {
    for (Unseen fact : {Unseen::ScreenSaver, Unseen::DisplayOff, Unseen::SessionLocked,
                        Unseen::Unmapped, Unseen::Obscured, Unseen::Minimised, Unseen::Hidden}) {
        SCOPED_TRACE(static_cast<int>(fact));
        Rig t("[SETDATA]\nSET_1=1\n");
        t.state.ClockMode = ClockDisplay::Analogue; // the analogue face and its second hand
        t.w->clock().face().refresh();
        t.w->ShowFrame(2);
        t.blinkAtEveryDraw();
        t.w->sight().report(fact, true);
        const std::size_t draws = t.random.values.size();
        const long long ticks = t.scheduler.ticks();
        t.scheduler.advance(10 * 60 * 1000);
        // The monitor every 10 s, the clock's minute, the doze's minute and the checks of
        // Timer8: nothing of the blink, the mood, the sleep or the hands.
        EXPECT_LE(t.scheduler.ticks() - ticks, 60 + 10 + 2 + 10);
        EXPECT_EQ(t.random.values.size(), draws) << "nothing was drawn";
        EXPECT_EQ(t.w->currentFrame(), 19) << "fell asleep without frames nobody sees";
        EXPECT_TRUE(t.w->sleeping());
        EXPECT_FALSE(t.w->Timer11().enabled());
        EXPECT_FALSE(t.w->clock().face().Timer9().enabled());

        t.random.values = {0.1}; // the sleep's draw for the seconds nobody saw: frame 25
        t.w->sight().report(fact, false);
        EXPECT_EQ(t.w->currentFrame(), 25);
        EXPECT_TRUE(t.w->Timer11().enabled());
        EXPECT_TRUE(t.w->clock().face().Timer9().enabled());
    }
}

TEST(Unseen, AnAlarmAndTheWarningComeOnTimeWhileCoveredAndSeenAgainSheShowsTheMoodOfNow) {
    Rig t;
    t.dialogs.inputAnswers.push_back("12:35");
    t.w->clock().face().label1Released(Qt::RightButton); // the alarm at 12:35
    t.w->ShowFrame(2);
    t.w->sight().report(Unseen::Obscured, true);
    t.scheduler.advance(5 * 60 * 1000 - 1000);
    EXPECT_TRUE(t.popups.opened.empty());
    t.scheduler.advance(1500);
    EXPECT_EQ(t.popups.opened, std::vector<std::string>{"alarm"});
    EXPECT_EQ(t.w->currentFrame(), 2);
    t.sound.played.clear();
    t.system.resources.system = 10; // the low-resource warning is heard, so it still comes
    t.scheduler.advance(10000);
    EXPECT_EQ(t.sound.names(), (std::vector<std::string>{"AH.WAV", "TAIHEN.WAV"}));
    EXPECT_EQ(t.w->currentFrame(), 2);
    t.system.resources.system = 50;

    // Seen again: the next blink is drawn (at the first tick), then the mood nobody saw drawn
    // (5), whose rest frame by day is 10.
    t.random.values = {0.0, 0.9};
    t.w->sight().report(Unseen::Obscured, false);
    EXPECT_EQ(t.w->currentFrame(), 10);
    t.random.values = {0.9};
    t.scheduler.advance(IdleTickMs);
    EXPECT_TRUE(t.random.values.empty()) << "the blinks are drawn again";
}

TEST(Unseen, ABreakReminderDueWhileTheSessionIsLockedOpensOnTimeAndSeenAgainSheShowsTheMoodOfNow) {
    Rig t;
    ReminderEntry& e = t.state.reminders[ReminderKind::Breaks].entry(1);
    e.on = true;
    e.at = TimeOfDay{12, 32};
    t.w->clock().settingsChanged();
    t.w->ShowFrame(2);
    t.w->sight().report(Unseen::SessionLocked, true);
    t.scheduler.advance(2 * 60 * 1000 - 1000);
    EXPECT_TRUE(t.popups.opened.empty());
    t.scheduler.advance(1500);
    EXPECT_EQ(t.popups.opened, std::vector<std::string>{"break"});
    EXPECT_EQ(t.w->currentFrame(), 2) << "nothing was drawn while locked";

    t.random.values = {0.0, 0.9}; // the blink at the first tick, then the mood: 5, rest frame 10
    t.w->sight().report(Unseen::SessionLocked, false);
    EXPECT_EQ(t.w->currentFrame(), 10);
}

TEST(Unseen, TheMinimisedCaptionRestsOnlyWhileTheScreenShowsNothing) {
    Rig t;
    t.w->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(t.w->Timer7().enabled());
    t.w->sight().report(Unseen::SessionLocked, true);
    EXPECT_FALSE(t.w->Timer7().enabled());
    t.w->sight().report(Unseen::SessionLocked, false);
    EXPECT_TRUE(t.w->Timer7().enabled());
}

} // namespace
