#pragma once
// InpDate, the schedule calendar: a month grid with day marks, the chosen day's schedule text
// with its tools, the lock, the notify mode and the tidy-up of past years.

#include "calendar/calendar_hooks.h"
#include "calendar/calendar_lock.h"
#include "calendar/day_marks.h"
#include "calendar/month_layout.h"
#include "calendar/schedule_store.h"
#include "core/form_names.h"
#include "core/services.h"
#include "text_tools/text_look.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lumika {

class ToolButton;

class CalendarWindow : public Form {
public:
    static constexpr const char* Name = FormName::Calendar;

    CalendarWindow(Forms& forms, Services& services, PictureStore& pictures, CalendarHooks& hooks);
    ~CalendarWindow() override;

    void onLoad() override;
    void onUnload() override;

    // The month shown: numbers in bold for the days with a schedule, the marker on today.
    void DrawMonth();
    // The chosen day's file into the text box, then the marks.
    void ReadDaySchedule();
    void RefreshDayMarks();

    // What the window shows, for tests.
    YearMonth shownMonth() const { return shown_; }
    int selectedDay() const { return selectedDay_; }
    LockState lockState() const { return lock_; }
    int colourChoice() const { return colourChoice_; }
    int symbolChoice() const { return symbolChoice_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildUpper();
    void buildLower();
    QPushButton* button(QWidget* parent, const char* name, const char* caption, int left, int top,
                        int width, int height, void (CalendarWindow::*handler)());

    DayDate chosenDay() const;
    DateTime today() const { return services_.clock.now(); }
    bool showsCurrentMonth() const;
    void applyHeight();
    void playAndWait(const char* clip);
    void placeMarker(int cell, bool visible);
    void showDate(int day);
    void ShowDaySchedule();
    bool SaveDaySchedule(); // false: the user was told it failed
    bool boxHoldsDaysText() const;
    void SetDayMark();

    void selectCell(int cell);
    void afterNavigation();
    void previousYear();
    void nextYear();
    void previousMonth();
    void nextMonth();
    void goToday();
    void pressLock();
    void toggleNotify();
    void tidyUp();
    void chooseColour(int choice);
    void chooseSymbol(int choice);
    void clearMark();
    void pressSave();   // 作成
    void pressEnd();    // 終了
    void pressCancel(); // ｷｬﾝｾﾙ
    void deleteDay();
    void stepSize();
    void stepTextColour();
    void stepBackColour();
    void tickClock();

    Services& services_;
    PictureStore& pictures_;
    CalendarHooks& hooks_;
    ScheduleStore store_;
    DayMarkStore marks_;

    QLabel* dateLabel_ = nullptr;           // lblDate
    QLabel* yearLabel_ = nullptr;           // lblYear
    QLabel* monthLabel_ = nullptr;          // lblMonth
    QLabel* clockLabel_ = nullptr;          // lblTime
    QLabel* marker_ = nullptr;              // lblSelect
    QFrame* grid_ = nullptr;                // picGrid
    QWidget* lower_ = nullptr;              // fraLower
    QLineEdit* passwordBox_ = nullptr;      // txtPassword
    QPushButton* lockButton_ = nullptr;     // cmdLock
    QPushButton* notifyButton_ = nullptr;   // cmdNotify
    QPushButton* tidyButton_ = nullptr;     // cmdTidy
    QPlainTextEdit* scheduleBox_ = nullptr; // txtEdit
    std::array<QLabel*, GridColumns> captions_{};
    std::array<QLabel*, GridCells> days_{};
    std::array<QLabel*, GridCells> markLabels_{};
    std::array<QLabel*, 3> colourChoosers_{};
    std::array<QLabel*, 3> symbolChoosers_{};
    std::unique_ptr<Timer> clockTimer_;

    YearMonth shown_;
    MonthLayout layout_;
    int selectedDay_ = 0;
    bool monthNavigated_ = false;
    int notifyMode_ = 0;
    std::string password_;
    LockState lock_ = LockState::None;
    Schedule schedule_;
    TextLook look_;
    bool textShowsDay_ = false;
    int colourChoice_ = 1;
    int symbolChoice_ = 1;
    std::string monthMarks_;
};

} // namespace lumika
