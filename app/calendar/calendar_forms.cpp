/*
 * Registers the two calendar windows with factories that capture by reference, so the arguments
 * must outlive forms.
 */
#include "calendar/calendar_forms.h"

#include "calendar/calendar_window.h"
#include "calendar/todays_schedule.h"

#include <QApplication>
#include <QCursor>

namespace lumika {

// Qt stacks override cursors, so each call with true needs its own call with false before the
// normal pointer returns.
void SetBusyPointer(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void DefineCalendarForms(Forms& forms, Services& services, PictureStore& pictures,
                         CalendarHooks& hooks) {
    forms.define(CalendarWindow::Name, [&](Forms& f) {
        return std::make_unique<CalendarWindow>(f, services, pictures, hooks);
    });
    forms.define(TodaysScheduleWindow::Name, [&](Forms& f) {
        return std::make_unique<TodaysScheduleWindow>(f, services, pictures);
    });
}

} // namespace lumika
