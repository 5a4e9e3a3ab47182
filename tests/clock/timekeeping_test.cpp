/*
 * Tests the timekeeping from the outside: mouse events go to the management panel's widgets, and
 * time moves only through the rig's scheduler. Results are read from label texts, widget
 * positions, opened popups, played clips and requested session ends. A value meant to count as
 * restored from an earlier run is put in the state before start(). Dialog answers are queued
 * before the click that opens the box.
 */
#include "control_place.h"
#include "timekeeping_rig.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

TEST(ManagementPanel, ShowsAndHidesItsControlsAtTheirPlaces) {
    TimekeepingRig r;
    r.start();
    ManagementPanel& p = r.panel();
    using C = PanelControl;
    const std::vector<std::pair<QWidget*, QPoint>> controls{
        {p.Image13(), PlaceOfControl(C::ExitIcon)},
        {p.Image14(), PlaceOfControl(C::RestartIcon)},
        {p.Label8(), PlaceOfControl(C::ExitTime)},
        {p.Label9(), PlaceOfControl(C::ExitStar)}};
    // isVisibleTo asks whether the control would show if the picture did, so the result does not
    // depend on the picture being on screen.
    for (const auto& [w, at] : controls)
        EXPECT_FALSE(w->isVisibleTo(&r.picture)) << w->objectName().toStdString();
    r.keeping->setManagementVisible(true);
    for (const auto& [w, at] : controls) {
        EXPECT_TRUE(w->isVisibleTo(&r.picture)) << w->objectName().toStdString();
        EXPECT_EQ(w->pos(), at) << w->objectName().toStdString();
    }
    r.keeping->setManagementVisible(false);
    EXPECT_FALSE(p.Label9()->isVisibleTo(&r.picture));
}

TEST(ManagementPanel, IconDipsWhileHeldAndTheRightButtonSetsTheTimedExit) {
    TimekeepingRig r;
    r.start();
    r.keeping->setManagementVisible(true);
    QWidget* exitIcon = r.panel().Image13();
    SendMouse(exitIcon, QEvent::MouseButtonPress, Qt::RightButton);
    // A held icon sits two pixels right and down of its place, and the release below puts it back.
    EXPECT_EQ(exitIcon->pos(), PlaceOfControl(PanelControl::ExitIcon, {2, 2}));
    // Queued between press and release, as the release is what opens the time box.
    r.dialogs.inputAnswers.push_back("23:30");
    SendMouse(exitIcon, QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_EQ(exitIcon->pos(), PlaceOfControl(PanelControl::ExitIcon));
    EXPECT_EQ(r.titles(), std::vector<std::string>{"Windows の終了時間"});
    EXPECT_EQ(r.panel().Label8()->text().toStdString(), "23:30");
    EXPECT_EQ(r.panel().Label9()->text().toStdString(), " ☆");
    // The star changes once every 500 ms, so two steps bring back the first form.
    r.scheduler.advance(500);
    EXPECT_EQ(r.panel().Label9()->text().toStdString(), " ★");
    r.scheduler.advance(500);
    EXPECT_EQ(r.panel().Label9()->text().toStdString(), " ☆");
}

TEST(ManagementPanel, StarClickLocksWithAPasswordAndBlinksP) {
    TimekeepingRig r;
    r.start();
    r.keeping->setManagementVisible(true);
    // The answers are used in order: the time for the icon's right click, then the password and
    // its confirmation for the star.
    r.dialogs.inputAnswers = {"23:30", "himitsu", "himitsu"};
    r.dialogs.boxAnswers = {Box::No};
    Click(r.panel().Image13(), Qt::RightButton);
    Click(r.panel().Label9(), Qt::LeftButton);
    r.scheduler.advance(500);
    const std::string first = r.panel().Label9()->text().toStdString();
    r.scheduler.advance(500);
    const std::string second = r.panel().Label9()->text().toStdString();
    // Which star comes first does not matter here, so the two texts are sorted before joining; "★"
    // sorts before "☆" by its bytes.
    EXPECT_EQ(std::min(first, second) + std::max(first, second), "P★P☆");
    EXPECT_EQ(r.panel().Label8()->text().toStdString(), "23:30");
    EXPECT_FALSE(r.state.TimerPassword.empty());
}

TEST(ManagementPanel, RestartIconAsksAndRestartsThroughTheSystem) {
    TimekeepingRig r;
    r.start();
    r.keeping->setManagementVisible(true);
    r.dialogs.boxAnswers = {Box::Yes};
    Click(r.panel().Image14(), Qt::LeftButton);
    EXPECT_EQ(r.system.sessionEnds, std::vector<SessionEnd>{SessionEnd::Reboot});
    // The fake system accepts the restart, so the program is also told to quit, once.
    EXPECT_EQ(r.quits, 1);
}

TEST(ManagementPanel, ATimeRestoredWithItsPasswordShowsAtStart) {
    TimekeepingRig r;
    r.state.TimerPassword = "stored";
    r.state.TimerEnd = "22:15:00";
    r.start();
    EXPECT_EQ(r.panel().Label8()->text().toStdString(), "22:15");
    EXPECT_EQ(r.panel().Label9()->text().toStdString(), "P☆");
    // Drawn whole, inside the picture, once the panel shows.
    r.panel().setVisible(true);
    for (QLabel* l : {r.panel().Label8(), r.panel().Label9()}) {
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width());
        // bottom() is the last row inside the label, so the lowest one allowed is height - 1: in a
        // picture 100 high, row 99.
        EXPECT_LE(l->geometry().bottom(), r.picture.height() - 1);
    }
    EXPECT_LE(r.panel().Label9()->fontMetrics().height(), r.panel().Label9()->height());
}

// Every synchronous clip takes two seconds of virtual time, as a real one blocks the thread.
TEST(Timer8, WindowsFireOnceAlthoughTwoSecondClipsDelayTheTicks) {
    // Starting twenty seconds early lets the minute of noon arrive while the ticks are already
    // running.
    TimekeepingRig r(At(2026, 12, 20, 11, 59, 40)); // a Sunday
    // Advancing the scheduler from inside the play call lets time run on in the middle of a tick,
    // so later checks come seconds late.
    r.sound.onSync = [&](const std::string&) { r.scheduler.advance(2000); };
    auto& t = r.state.reminders;
    const TimeOfDay noon{12, 0};
    // Both breaks, both weekly calls, the annual one and the alarm share noon, so their clips pile
    // up in the same minute.
    for (int i : {1, 2})
        t[ReminderKind::Breaks].entry(i) = {true, {}, noon, "", {}};
    t[ReminderKind::Weekly].entry(3) = {true, {}, noon, "", Weekday::EveryDay};
    t[ReminderKind::Weekly].entry(4) = {true, {}, noon, "", Weekday::Sunday};
    t[ReminderKind::Annual].entry(5) = {true, EntryDate{2026, 12, 20}, noon, "", {}};
    r.start();
    r.state.AlarmTime = "";
    r.dialogs.inputAnswers.push_back("12:00");
    r.keeping->alarm().enter();
    // Set a minute after the reminders, so that the end request falls after noon's crowd of
    // windows.
    r.state.TimerEnd = "12:01:00";
    // The refusal keeps the program alive, so a second request would be seen.
    r.system.sessionAnswer = Error{2, "inhibited"};

    // Three minutes from 11:59:40 reach at least 12:02:40, past both noon and the exit's 12:01.
    r.scheduler.advance(3 * 60 * 1000);
    // Comparing the whole list catches a window opened twice as well as a missing one or a changed
    // order.
    EXPECT_EQ(r.popups.opened, (std::vector<std::string>{"alarm", "break", "break", "weekly:3",
                                                         "weekly:4", "annual:5"}));
    EXPECT_EQ(r.system.sessionEnds.size(), 1u); // refused, and not retried within its minute
    EXPECT_EQ(r.quits, 0);
    const auto played = r.sound.names();
    EXPECT_EQ(std::count(played.begin(), played.end(), "alarm.wav"), 3);
    EXPECT_EQ(std::count(played.begin(), played.end(), "break.wav"), 2);
    // The one "OK!.WAV" belongs to the refused session end.
    EXPECT_EQ(std::count(played.begin(), played.end(), "OK!.WAV"), 1);
}

} // namespace
