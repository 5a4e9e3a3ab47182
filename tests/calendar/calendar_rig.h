/*
 * Sets up everything a calendar test needs and gives short ways to reach the open window. The
 * constructor lays out clock, pictures and settings first and defines the forms last; the test
 * then opens the calendar itself, after putting any schedules in place. From then on the widget
 * helpers look up children of the live window by object name, so they need an open calendar, while
 * store, put, exists and ini go to the files under the same temporary home.
 */
#pragma once
// A temporary home with the calendar's pictures, fake ports on virtual time, and the calendar
// forms defined in a registry.

#include "calendar/calendar_forms.h"
#include "calendar/calendar_window.h"
#include "calendar/schedule_store.h"
#include "calendar/todays_schedule.h"
#include "core/settings_store.h"
#include "core/text_encoding.h"
#include "named_child.h"
#include "service_rig.h"
#include "temp_dir.h"
#include "ui/fonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace lumika::testing {

struct CalendarRig : ServiceRig {
    TempDir home;
    // Built from home's path, so home has to be declared above it.
    PictureStore pictures{home.path()};
    CalendarHooks hooks;
    // The balance of busy pointer switches, which is 0 once each "on" has had its "off"; busyCalls
    // counts both.
    int busy = 0, busyCalls = 0;
    // Declared last so that it is destroyed first, while home, pictures and hooks still exist.
    Forms forms;

    explicit CalendarRig(const std::string& ini = "") {
        InstallFontSubstitutions();
        clock.set(At(2026, 12, 20, 14, 5, 9));
        int hue = 0;
        for (const char* name :
             {"CALENDAR.PNG", "TOOL_COPY.PNG", "TOOL_PASTE.PNG", "TOOL_CUT.PNG", "TOOL_DELDAY.PNG",
              "TOOL_SIZE.PNG", "TOOL_TEXTCOLOR.PNG", "TOOL_BACKCOLOR.PNG"}) {
            QImage image(24, 24, QImage::Format_RGB32);
            image.fill(QColor::fromHsv((hue += 37) % 360, 200, 230));
            image.save(QString::fromStdString(home.file(name)));
        }
        // The file has to be there before LoadSettings runs below.
        if (!ini.empty())
            home.write("LUMIKAP.INI", ini);
        SetProgramDir(state, home.path());
        LoadSettings(state);
        hooks.busyPointer = [this](bool on) {
            busy += on ? 1 : -1;
            ++busyCalls;
        };
        DefineCalendarForms(forms, services, pictures, hooks);
    }

    ScheduleStore store() const { return ScheduleStore(home.path()); }
    // Writes raw bytes, so the caller supplies the three two-character codes and the CP932 text
    // itself.
    void put(DayDate d, const std::string& bytes) const {
        std::filesystem::create_directories(home.file("DAY"));
        home.write("DAY/" + ScheduleFileName(d), bytes);
    }
    bool exists(DayDate d) const { return std::filesystem::exists(store().pathOf(d)); }

    CalendarWindow* open() {
        return static_cast<CalendarWindow*>(forms.show(CalendarWindow::Name));
    }
    CalendarWindow* calendar() const { return forms.find<CalendarWindow>(CalendarWindow::Name); }

    template <class W = QWidget> W* child(const char* name) const {
        return NamedChild<W>(calendar(), name);
    }
    // Sends mouse events to the widget, which suits the labels used as tools; press calls the
    // button's own click instead.
    void click(const char* name) const { QTest::mouseClick(child(name), Qt::LeftButton); }
    void press(const char* name) const { child<QPushButton>(name)->click(); }
    QPlainTextEdit* text() const { return child<QPlainTextEdit>("txtEdit"); }
    QLabel* day(int cell) const { return child<QLabel>(("lblDay" + std::to_string(cell)).c_str()); }
    QLabel* mark(int cell) const {
        return child<QLabel>(("lblMark" + std::to_string(cell)).c_str());
    }
    // The cell of day d in the month shown.
    int cellOf(int d) const {
        const YearMonth m = calendar()->shownMonth();
        return MonthLayoutOf(m.year, m.month).cellOf(d);
    }
    void clickDay(int d) const { QTest::mouseClick(day(cellOf(d)), Qt::LeftButton); }
    std::string ini() const { return home.read("LUMIKAP.INI"); }
    std::string label(const char* name) const { return child<QLabel>(name)->text().toStdString(); }
    std::string caption(const char* name) const {
        return child<QPushButton>(name)->text().toStdString();
    }

    // Destroys the windows that were unloaded.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace lumika::testing
