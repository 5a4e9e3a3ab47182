// DAY_FORM: today's schedule at start, in its stored look, and its two buttons.

#include "calendar_rig.h"
#include "ui/drawn_title_bar.h"
#include "ui/window_ops.h"

#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Puts schedules into a CalendarRig, calls ShowTodaySchedule and examines the window, the sounds
// and the dialogs that follow. This date must be the one the rig's services report as today,
// because a schedule for the 19th shows nothing. The outcome is read from the form registry, where
// a null window means that it was not shown or has been closed.
constexpr DayDate Today{2026, 12, 20};

// The inherited constructors let a test pass settings text, as the standby and silent cases do;
// the others start from the defaults.
struct Today_ : CalendarRig {
    using CalendarRig::CalendarRig;
    // The form is looked up again on each call, so after a button closes it the result is null
    // instead of a stale pointer.
    TodaysScheduleWindow* window() const {
        return forms.find<TodaysScheduleWindow>(TodaysScheduleWindow::Name);
    }
    template <class W = QWidget> W* part(const char* name) const {
        return NamedChild<W>(window(), name);
    }
};

TEST(TodaysSchedule, ShowsTheTextInItsLookAndSaysSo) {
    Today_ r;
    // The stored form is three codes, each with a space before its digit, followed by the text in
    // code page 932. Here 5 is 24 points, 7 is red text and 2 is a white background, as checked
    // below.
    r.put(Today, " 5 7 2" + Utf8ToCp932("歯医者 10時"));
    ShowTodaySchedule(r.forms, r.services);
    TodaysScheduleWindow* w = r.window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "今日の予定でぇーす。");
    auto* text = r.part<QPlainTextEdit>("txtEdit");
    EXPECT_EQ(text->toPlainText(), "歯医者 10時");
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 24);
    EXPECT_EQ(text->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(r.part<QLabel>("lblDate")->text(), "令和8年12月20日(日曜日)");
    // The client height below the title bar, which has no close button.
    EXPECT_EQ(w->height(), PixelsY(3200) + DrawnTitleBar::Height);
    EXPECT_EQ(w->width(), PixelsX(5415));
    // The bar is drawn inside the window, so the client area starts beneath it and the bar's
    // height is added to the window's height but not to its width.
    EXPECT_EQ(ClientArea(w)->geometry().top(), DrawnTitleBar::Height);
    // The whole list is compared, so an extra sound or a changed order fails too.
    EXPECT_EQ(r.sound.names(), (std::vector<std::string>{"TWAV_T5.WAV", "TWAV_T3.WAV"}));
    // The flag may be found on the widget or on its native window, and the native window may not
    // exist, hence the null check.
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint ||
                (w->windowHandle() && w->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
}

TEST(TodaysSchedule, ShowsNothingInStandbyOrWithoutASchedule) {
    // A schedule for today does exist here, so it is the setting alone that keeps the window away.
    Today_ standby("[DAY_PAS]\r\nDAY1=1\r\n");
    standby.put(Today, " 0 0 0予定あり");
    ShowTodaySchedule(standby.forms, standby.services);
    EXPECT_EQ(standby.window(), nullptr);
    EXPECT_TRUE(standby.sound.played.empty());

    Today_ none;
    none.put({2026, 12, 19}, " 0 0 0昨日");
    ShowTodaySchedule(none.forms, none.services);
    EXPECT_EQ(none.window(), nullptr);
    EXPECT_TRUE(none.sound.played.empty());
}

TEST(TodaysSchedule, IsSilentWithVoiceOutputOff) {
    Today_ r("[pach]\r\nTS4=0\r\n");
    r.put(Today, " 0 0 0静かに");
    // Only the sounds depend on this setting; the window must still appear.
    ShowTodaySchedule(r.forms, r.services);
    EXPECT_NE(r.window(), nullptr);
    EXPECT_TRUE(r.sound.played.empty());
}

TEST(TodaysSchedule, ConfirmClosesAndKeepsTheSchedule) {
    Today_ r;
    r.put(Today, " 0 0 0確認だけ");
    ShowTodaySchedule(r.forms, r.services);
    r.part<QPushButton>("cmdOk")->click();
    EXPECT_EQ(r.window(), nullptr);
    EXPECT_TRUE(r.exists(Today));
}

TEST(TodaysSchedule, EraseAsksThenDeletesAndTheCalendarDropsTheBold) {
    Today_ r;
    r.put(Today, " 0 0 0消す");
    // The calendar is opened first so that its cell for the 20th is already bold and the later
    // change can be seen in an open window.
    r.open();
    ASSERT_TRUE(r.day(r.cellOf(20))->font().bold());
    ShowTodaySchedule(r.forms, r.services);
    // Answering No leaves both the window and the schedule in place. DefaultButton2 makes No the
    // default of the Yes/No box, so a stray Enter does not erase.
    r.dialogs.boxAnswers = {Box::No};
    r.part<QPushButton>("cmdErase")->click();
    EXPECT_NE(r.window(), nullptr);
    EXPECT_TRUE(r.exists(Today));
    EXPECT_EQ(r.dialogs.asked.back().text, "今日のスケジュール記録を消去します");
    EXPECT_EQ(r.dialogs.asked.back().title, "スケジュールカレンダー");
    EXPECT_EQ(r.dialogs.asked.back().style, Box::YesNo | Box::Exclamation | Box::DefaultButton2);

    r.dialogs.boxAnswers = {Box::Yes};
    r.part<QPushButton>("cmdErase")->click();
    EXPECT_EQ(r.window(), nullptr);
    EXPECT_FALSE(r.exists(Today));
    EXPECT_FALSE(r.day(r.cellOf(20))->font().bold());
    CalendarRig::flush();
    ShowTodaySchedule(r.forms, r.services); // as at the next start: nothing to show
    EXPECT_EQ(r.window(), nullptr);
}

} // namespace
