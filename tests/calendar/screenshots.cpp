// Saves pictures of the calendar (full and locked) and of today's schedule, drawn with the
// supplied media, for looking at them: calendar_screenshots MEDIA_DIR OUT_DIR.

#include "calendar/calendar_forms.h"
#include "calendar/calendar_settings.h"
#include "calendar/calendar_window.h"
#include "calendar/day_marks.h"
#include "calendar/schedule_store.h"
#include "calendar/todays_schedule.h"
#include "core/settings_store.h"
#include "fakes.h"
#include "temp_dir.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

using namespace lumika;
using namespace lumika::testing;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MEDIA_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    const std::string media = WithTrailingSlash(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]) + "/";

    // A scratch home with the supplied pictures, so nothing is written beside the media.
    TempDir home;
    for (const QString& name : QDir(QString::fromStdString(media)).entryList({"*.PNG"}))
        QFile::copy(QString::fromStdString(media) + name,
                    QString::fromStdString(home.path()) + name);
    SharedState state;
    SetProgramDir(state, home.path());
    FakeClock clock(At(2026, 12, 20, 14, 5, 9));
    FakeScheduler scheduler(clock);
    FakeRandom random;
    FakeSound sound;
    FakeDialogs dialogs;
    FakeClipboard clipboard;
    FakeSystem system;
    Voice voice(state, sound, clock, scheduler);
    Services services{state, clock, random, scheduler, sound, dialogs, clipboard, system, voice};
    PictureStore pictures(home.path());
    CalendarHooks hooks;
    Forms forms;
    DefineCalendarForms(forms, services, pictures, hooks);

    ScheduleStore store(home.path());
    store.save({2026, 12, 20}, {4, 6, 3, "忘年会 19時\n駅前の居酒屋"});
    store.save({2026, 12, 24}, {5, 7, 2, "クリスマス"});
    store.save({2026, 12, 3}, {0, 0, 0, "歯医者"});
    DayMarkStore marks(home.path());
    std::string december = marks.read(2026, 12);
    december = WithDayMark(december, 24, 3, 2);
    december = WithDayMark(december, 3, 1, 1);
    december = WithDayMark(december, 11, 2, 3);
    marks.write(2026, 12, december);

    Form* calendar = forms.show(CalendarWindow::Name);
    QApplication::processEvents();
    calendar->grab().save(out + "InpDate.png");
    forms.unload(CalendarWindow::Name);

    WriteCalendarPassword(state.SettingsPath, "ab12");
    calendar = forms.show(CalendarWindow::Name);
    QApplication::processEvents();
    calendar->grab().save(out + "InpDate-locked.png");
    forms.unload(CalendarWindow::Name);

    ShowTodaySchedule(forms, services);
    QApplication::processEvents();
    if (Form* today = forms.find(TodaysScheduleWindow::Name))
        today->grab().save(out + "DAY_FORM.png");
    return 0;
}
