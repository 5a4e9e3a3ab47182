#pragma once
// DAY_FORM, today's schedule: shown at start and from the main window's calendar button, on
// top of the other windows and without taking the focus, with the text in its stored size and
// colours and today's date in the Japanese era form.

#include "calendar/schedule_store.h"
#include "core/form_names.h"
#include "core/services.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <memory>

class QLabel;
class QPlainTextEdit;

namespace lumika {

class TodaysScheduleWindow : public Form {
public:
    static constexpr const char* Name = FormName::TodaysSchedule;

    TodaysScheduleWindow(Forms& forms, Services& services, PictureStore& pictures);
    ~TodaysScheduleWindow() override;

    void onLoad() override;
    void onUnload() override;

    // Puts the schedule into the text display, in its size and colours.
    void fill(const Schedule& s);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeWindow();
    void tickDate();
    void confirm();
    void erase();

    Services& services_;
    ScheduleStore store_;
    QPlainTextEdit* text_ = nullptr;
    QLabel* date_ = nullptr;
    std::unique_ptr<Timer> dateTimer_;
};

// Today's schedule at start and from the calendar button: nothing in standby (DAY1 = 1) or
// when today has no schedule; otherwise the window shows it and the voice says so.
void ShowTodaySchedule(Forms& forms, Services& services);

} // namespace lumika
