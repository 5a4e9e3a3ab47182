#pragma once
// Everything of the main window that keeps time: the clock on the character picture, the
// spoken time and figures, the alarm, the checks of Timer8 (timed exit, alarm, reminders,
// calls), the management panel's exit and restart controls and its blinking star.
//
// Nothing polls: Timer8 is timed for the next moment a check can change anything and timed
// again whenever the settings, the alarm or the timed exit change and whenever the wall clock
// jumps. What the checks could not see is announced late, once: what a jump forward (suspend,
// a clock set ahead) skipped, and whatever fell between the last look and a check that came
// late or took long (the process stopped or starved, a clip holding the loop). The star
// blinks only while a timed exit is set and the panel shows.

#include "core/popups.h"
#include "core/services.h"
#include "main/clock/alarm.h"
#include "main/clock/clock_face.h"
#include "main/clock/clock_hooks.h"
#include "main/clock/management_panel.h"
#include "main/clock/reminder_checks.h"
#include "main/clock/timed_exit.h"
#include "ui/picture.h"

#include <memory>

namespace lumika {

class Timekeeping {
public:
    // Places its controls as children of `picture` (the character picture), over its frame.
    Timekeeping(QWidget* picture, Services& services, Popups& popups, PictureStore& pictures,
                ClockHooks hooks);
    Timekeeping(const Timekeeping&) = delete;
    Timekeeping& operator=(const Timekeeping&) = delete;

    // The management panel's controls (Image13, Image14, Label8, Label9).
    void setManagementVisible(bool on);
    // The clock text's day and night colour.
    void setNightColours(bool night) { face_.setNightColours(night); }
    // Timer7's part: the hour and minute for the spoken time.
    // A release on a resource read-out: the percentage, then "TWAV_X.WAV".
    void speakPercent(int percent);
    // The settings dialog changed options or tables: the clock text and the checks follow.
    void settingsChanged();
    // The wall clock jumped: what a jump forward skipped is announced, every timer is timed
    // again.
    void clockJumped();
    // On the clock's minute: a change the system did not report (the local time's offset,
    // summer time) is taken as a jump too.
    void checkClock();

    void timer8Tick();
    void starTick();
    // While nobody can see her the hands and the star rest; the checks of Timer8 and the
    // hourly signal of Timer1 keep their times.
    void setSeen(bool seen);

    ClockFace& face() { return face_; }
    ManagementPanel& panel() { return panel_; }
    AlarmClock& alarm() { return alarm_; }
    TimedExit& timedExit() { return exit_; }
    Timer& Timer8() const { return *timer8_; }
    Timer& StarTimer() const { return *starTimer_; }

private:
    void rearmChecks();
    // What fell after `fromMs` (civil) up to now, when that is longer than the checks may lag.
    void catchUpSince(long long fromMs);
    // A check overdue by more than it may lag catches up from where the checks last looked.
    void catchUpIfLate();
    void updateStar(); // the blink runs only while there is something to blink for
    void takeClockReference();

    Services& services_;
    ClockHooks hooks_;
    AlarmClock alarm_;
    TimedExit exit_;
    PeriodicChecks checks_;
    ClockFace face_;
    ManagementPanel panel_;
    std::unique_ptr<Timer> timer8_, starTimer_;
    bool panelShown_ = false;
    bool seen_ = true;
    long long wallReference_ = 0, steadyReference_ = 0; // the same moment on both clocks
    long long lookedAtMs_ = 0, dueAtMs_ = 0;            // civil: the checks' last look, their next
    Subscription clockJumps_; // last: the first to go, before anything a jump would reach
};

} // namespace lumika
