// The month arithmetic, the labels' texts, the era dates and the lock's decisions.

#include "calendar/calendar_lock.h"
#include "calendar/era_date.h"
#include "calendar/month_layout.h"
#include "core/password.h"
#include "fakes.h"

#include <gtest/gtest.h>

using namespace lumika;
using lumika::testing::At;

namespace {

// A year divisible by 100 is a leap year only when 400 divides it too, so 2000 has 29 days in
// February while 1900 and 2100 have 28.
TEST(MonthLayout, LeapYearsFollowTheGregorianRule) {
    const struct {
        int year;
        int februaryDays;
    } cases[] = {{2000, 29}, {1900, 28}, {1996, 29}, {2023, 28}, {2024, 29}, {2100, 28}};
    for (auto c : cases) {
        EXPECT_EQ(DaysInMonth(c.year, 2), c.februaryDays) << c.year;
        EXPECT_EQ(IsLeapYear(c.year), c.februaryDays == 29) << c.year;
    }
}

// Columns count from Sunday as 0 and cells run on from there, so lastCell is firstColumn + days -
// 1: for January 2022 that is 6 + 31 - 1 = 36.
TEST(MonthLayout, PlacesDay1UnderItsWeekdayAndCountsTheLastCell) {
    const struct {
        int year, month, days, firstColumn, lastCell;
    } cases[] = {
        {2022, 1, 31, 6, 36}, // begins on a Saturday: the last day fills cell 36
        {1996, 5, 31, 3, 33}, // Wednesday
        {2026, 2, 28, 0, 27}, // Sunday, four full weeks
        {2000, 2, 29, 2, 30}, {1900, 2, 28, 4, 31}, {2026, 4, 30, 3, 32},
    };
    for (auto c : cases) {
        const MonthLayout m = MonthLayoutOf(c.year, c.month);
        EXPECT_EQ(m.days, c.days) << c.year << "-" << c.month;
        EXPECT_EQ(m.firstColumn, c.firstColumn) << c.year << "-" << c.month;
        EXPECT_EQ(m.lastCell, c.lastCell) << c.year << "-" << c.month;
        // Cells just outside the month must give 0, which is no day; for February 2026 the one
        // before it is cell -1.
        EXPECT_EQ(m.dayIn(m.firstColumn - 1), 0);
        EXPECT_EQ(m.dayIn(m.cellOf(1)), 1);
        EXPECT_EQ(m.dayIn(m.lastCell), c.days);
        EXPECT_EQ(m.dayIn(m.lastCell + 1), 0);
    }
}

// The month wraps even where the year is held at its limit: after December 2030 comes January
// 2030, and before January 1990 comes December 1990.
TEST(MonthNavigation, StaysWithin1990To2030AndWrapsMonthsThroughTheYear) {
    const struct {
        YearMonth from, next, previous;
    } cases[] = {
        {{2026, 12}, {2027, 1}, {2026, 11}},
        {{2030, 12}, {2030, 1}, {2030, 11}}, // the year does not go past 2030
        {{1990, 1}, {1990, 2}, {1990, 12}},  // nor before 1990
        {{2026, 1}, {2026, 2}, {2025, 12}},
    };
    for (auto c : cases) {
        EXPECT_EQ(NextMonth(c.from), c.next) << c.from.year << "-" << c.from.month;
        EXPECT_EQ(PreviousMonth(c.from), c.previous) << c.from.year << "-" << c.from.month;
    }
    EXPECT_EQ(NextYear(2029), 2030);
    EXPECT_EQ(NextYear(2030), 2030);
    EXPECT_EQ(PreviousYear(1991), 1990);
    EXPECT_EQ(PreviousYear(1990), 1990);
}

TEST(CalendarTexts, DayNumbersDatesAndTheTwelveHourClock) {
    // The space is put before the number whatever its width, so two-digit days have it as well.
    EXPECT_EQ(DayNumberText(1), " 1");
    EXPECT_EQ(DayNumberText(10), " 10");
    EXPECT_EQ(JapaneseDateText(2026, 12, 5), "2026年12月5日");
    // Hours 0 and 12 both show as 12, and 14 shows as 02; the hour keeps two digits.
    const struct {
        int hour, minute;
        const char* text;
    } clocks[] = {{0, 5, "AM12:05"},
                  {9, 5, "AM09:05"},
                  {12, 0, "PM12:00"},
                  {14, 5, "PM02:05"},
                  {23, 59, "PM11:59"}};
    for (auto c : clocks)
        EXPECT_EQ(AmPmClockText(At(2026, 1, 1, c.hour, c.minute)), c.text);
}

// Eras change on a day and not at New Year: 30 April 2019 is still Heisei 31 (2019 - 1988), and
// the next day is Reiwa 1 (2019 - 2018). 7 January 1989 is the last day of Showa 64.
TEST(EraDate, NamesTheEraItsYearAndTheFullWeekday) {
    EXPECT_EQ(EraDateText(2026, 12, 20), "令和8年12月20日(日曜日)");
    EXPECT_EQ(EraDateText(2019, 5, 1), "令和1年5月1日(水曜日)");
    EXPECT_EQ(EraDateText(2019, 4, 30), "平成31年4月30日(火曜日)");
    EXPECT_EQ(EraDateText(1996, 5, 1), "平成8年5月1日(水曜日)");
    EXPECT_EQ(EraDateText(1989, 1, 7), "昭和64年1月7日(土曜日)");
}

// The entry "****" is what the box shows before anything is typed, so its meaning depends on the
// state: nothing without a password, a wrong entry while locked, the offer to erase once unlocked.
// An empty entry gives RefuseLength even when locked, not RefuseWrong.
TEST(CalendarLock, DecidesEachPressFromTheStateTheStoredPasswordAndTheEntry) {
    const std::string hash = HashPassword("ab12");
    const struct {
        LockState state;
        std::string stored, entry;
        LockAction action;
    } cases[] = {
        {LockState::None, "****", "abc", LockAction::RefuseLength},
        {LockState::Locked, hash, "", LockAction::RefuseLength},
        {LockState::Locked, hash, "ab12", LockAction::Unlock},
        {LockState::Locked, "ab12", "ab12", LockAction::Unlock}, // a clear value of an older file
        {LockState::Locked, hash, "zz99", LockAction::RefuseWrong},
        {LockState::Locked, hash, "****", LockAction::RefuseWrong},
        {LockState::None, "****", "wxyz", LockAction::Register},
        {LockState::None, "", "wxyz", LockAction::Register},
        {LockState::None, "****", "****", LockAction::Nothing},
        {LockState::Unlocked, hash, "****", LockAction::OfferErase},
        {LockState::Unlocked, hash, "zz99", LockAction::Nothing},
        {LockState::Unlocked, hash, "ab12", LockAction::Unlock},
        {LockState::None, "****", "日本語五", LockAction::Register}, // four characters
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecideLockPress(c.state, c.stored, c.entry), c.action)
            << "entry '" << c.entry << "' stored '" << c.stored.substr(0, 10) << "'";
}

// Stars and the empty string both stand for no password and must be stored unchanged. Hashed, they
// would open the calendar as Locked, as the last check shows for a real hash.
TEST(CalendarLock, NoPasswordIsNeverHashedIntoALock) {
    EXPECT_EQ(StoredCalendarPassword("****"), "****");
    EXPECT_EQ(StoredCalendarPassword(""), "");
    const std::string stored = StoredCalendarPassword("ab12");
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(PasswordMatches(stored, "ab12"));
    EXPECT_EQ(LockStateAtOpen("****"), LockState::None);
    EXPECT_EQ(LockStateAtOpen(""), LockState::None);
    EXPECT_EQ(LockStateAtOpen(stored), LockState::Locked);
}

} // namespace
