// Saves pictures of the calendar (full and locked) and of today's schedule, drawn with the
// supplied media, for looking at them: calendar_screenshots MEDIA_DIR OUT_DIR.

#include "calendar/calendar_forms.h"
#include "calendar/calendar_settings.h"
#include "calendar/calendar_window.h"
#include "calendar/day_marks.h"
#include "calendar/schedule_store.h"
#include "calendar/todays_schedule.h"
#include "core/settings_store.h"
#include "screenshot_main.h"
#include "temp_dir.h"

#include <QDir>

using namespace lumika;
using namespace lumika::testing;

// Fills a scratch home with pictures, three December 2026 schedules and some day marks, then has
// RunScreenshots run the lambda that shows each window and saves its picture. The data is written
// before the first window is shown. The calendar is unloaded between its two pictures, and the
// password is stored in that gap, so the second showing meets it from the start.
int main(int argc, char** argv) {
    return RunScreenshots(argc, argv, [](Shots& r) {
        // A scratch home with the supplied pictures, so nothing is written beside the media.
        TempDir home;
        // entryList gives bare file names that are appended straight to both paths, so r.media and
        // home.path() must already end in a separator.
        for (const QString& name : QDir(QString::fromStdString(r.media)).entryList({"*.PNG"}))
            QFile::copy(QString::fromStdString(r.media) + name,
                        QString::fromStdString(home.path()) + name);
        SetProgramDir(r.state, home.path());
        PictureStore pictures(home.path());
        CalendarHooks hooks;
        Forms forms;
        DefineCalendarForms(forms, r.services, pictures, hooks);

        ScheduleStore store(home.path());
        // The three numbers are codes for size, text colour and background: 4, 6, 3 is 18 points,
        // green on cyan, while 0, 0, 0 is the plain look.
        store.save({2026, 12, 20}, {4, 6, 3, "忘年会 19時\n駅前の居酒屋"});
        store.save({2026, 12, 24}, {5, 7, 2, "クリスマス"});
        store.save({2026, 12, 3}, {0, 0, 0, "歯医者"});
        DayMarkStore marks(home.path());
        std::string december = *marks.read(2026, 12);
        december = WithDayMark(december, 24, 3, 2);
        december = WithDayMark(december, 3, 1, 1);
        december = WithDayMark(december, 11, 2, 3);
        marks.write(2026, 12, december);

        Form* calendar = forms.show(CalendarWindow::Name);
        r.save(calendar, "InpDate.png");
        forms.unload(CalendarWindow::Name);

        WriteCalendarPassword(r.state.SettingsPath, "ab12");
        calendar = forms.show(CalendarWindow::Name);
        r.save(calendar, "InpDate-locked.png");
        forms.unload(CalendarWindow::Name);

        ShowTodaySchedule(forms, r.services);
        // ShowTodaySchedule opens nothing when there is no schedule for today, and then no
        // DAY_FORM.png is saved.
        if (Form* today = forms.find(TodaysScheduleWindow::Name))
            r.save(today, "DAY_FORM.png");
    });
}
