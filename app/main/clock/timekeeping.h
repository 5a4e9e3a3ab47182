#pragma once
// Everything of the main window that keeps time: the clock on the character picture, the
// spoken time and figures, the alarm, the periodic checks of Timer8 (timed exit, star, alarm,
// reminders, calls) and the management panel's exit and restart controls.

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

    // The management panel's controls (Image13, Image14, Label8, Label9).
    void setManagementVisible(bool on) { panel_.setVisible(on); }
    // The clock text's day and night colour.
    void setNightColours(bool night) { face_.setNightColours(night); }
    // Timer7's part: the hour and minute for the spoken time.
    void updateSpokenTime() { face_.updateSpokenTime(); }
    // A release on a resource read-out: the percentage, then "TWAV_X.WAV".
    void speakPercent(int percent);

    void timer8Tick();

    ClockFace& face() { return face_; }
    ManagementPanel& panel() { return panel_; }
    AlarmClock& alarm() { return alarm_; }
    TimedExit& timedExit() { return exit_; }
    Timer& Timer8() const { return *timer8_; }

private:
    Services& services_;
    ClockHooks hooks_;
    AlarmClock alarm_;
    TimedExit exit_;
    PeriodicChecks checks_;
    ClockFace face_;
    ManagementPanel panel_;
    std::unique_ptr<Timer> timer8_;
};

} // namespace lumika
