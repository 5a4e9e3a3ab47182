#pragma once
// Opening the four notification pop-ups: one call per kind. A call pop-up shows the message of
// the entry numbered CurrentCallIndex, which the caller sets first. Opening a pop-up that is
// already open only activates it.

namespace lumika {

class Popups {
public:
    virtual ~Popups() = default;
    virtual void showAlarm() = 0;      // Form3, the one-shot alarm
    virtual void showBreak() = 0;      // Form4, a break reminder
    virtual void showWeeklyCall() = 0; // Form5, a weekly call
    virtual void showAnnualCall() = 0; // Form6, an annual call
};

} // namespace lumika
