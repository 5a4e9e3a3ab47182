/*
 * Checks the clock's text formats and the geometry of its hands at fixed moments. HandsAt gives
 * each hand as a line from the centre, with y growing downwards; two helpers turn such a line back
 * into an angle and a length, so the tests can state directions as read on a dial.
 */
#include "fakes.h"
#include "main/clock/clock_face_text.h"
#include "main/clock/clock_hands.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace lumika;
using lumika::testing::At;

namespace {

TEST(ClockText, ShowsTwelveHourTimeAndShortDate) {
    struct Case {
        int hour, minute;
        const char* text;
    };
    for (const Case& c : {Case{21, 5, "09:05PM"}, Case{9, 5, "09:05AM"}, Case{0, 0, "12:00AM"},
                          Case{12, 30, "12:30PM"}, Case{23, 59, "11:59PM"}})
        EXPECT_EQ(DigitalClockText(At(2026, 1, 1, c.hour, c.minute)), c.text) << c.text;
    EXPECT_EQ(ShortDateText(At(1996, 3, 5, 10, 0)), "96/3/5");
    EXPECT_EQ(ShortDateText(At(2005, 12, 25, 10, 0)), "05/12/25");
}

// The direction of a hand seen from the centre, in degrees clockwise from 12 o'clock.
double clockwiseFromTwelve(const HandLine& l) {
    // The arguments are swapped against the usual atan2(y, x) so that zero is straight up and
    // angles grow clockwise; y1 - y2 undoes the downward y axis. A hand pointing left gives -90,
    // returned as 270.
    const double deg = std::atan2(l.x2 - l.x1, l.y1 - l.y2) * 180 / 3.14159265358979;
    return deg < 0 ? deg + 360 : deg;
}

double length(const HandLine& l) {
    return std::hypot(l.x2 - l.x1, l.y2 - l.y1);
}

TEST(ClockHands, HourHandAtHalfPastTwoPointsHalfwayBetweenTwoAndThree) {
    const HandLine two = HandsAt(At(2026, 1, 1, 2, 0)).hour;
    const HandLine three = HandsAt(At(2026, 1, 1, 3, 0)).hour;
    const HandLine halfPast = HandsAt(At(2026, 1, 1, 2, 30)).hour;
    EXPECT_NEAR(clockwiseFromTwelve(two), 60, 0.01);
    EXPECT_NEAR(clockwiseFromTwelve(three), 90, 0.01);
    EXPECT_NEAR(clockwiseFromTwelve(halfPast), 75, 0.01);
    EXPECT_NEAR(length(halfPast), 125, 0.01);
}

TEST(ClockHands, StartAtTheCentreAndPointWhereTheClockSays) {
    const ClockHands h = HandsAt(At(2026, 1, 1, 12, 15, 45));
    for (const HandLine* l : {&h.hour, &h.minute, &h.second}) {
        EXPECT_DOUBLE_EQ(l->x1, 235);
        EXPECT_DOUBLE_EQ(l->y1, 215);
    }
    // At 12:15 the hour hand stands at 12.25 * 30 = 367.5 degrees, slightly past noon. The
    // shortened pi is deliberate: with a tolerance of 1e-9, a more exact value would already fail.
    EXPECT_NEAR(h.hour.x2, 235 - 125 * std::cos((12.25 * 30 + 90) * 3.141592 / 180), 1e-9);
    EXPECT_NEAR(clockwiseFromTwelve(h.minute), 90, 0.01);  // quarter past: right
    EXPECT_NEAR(clockwiseFromTwelve(h.second), 270, 0.01); // 45 s: left
    EXPECT_NEAR(length(h.minute), 150, 0.01);
    EXPECT_NEAR(length(h.second), 225, 0.01);
    // Noon points straight up.
    const HandLine noon = HandsAt(At(2026, 1, 1, 12, 0)).hour;
    EXPECT_NEAR(noon.x2, 235, 0.001);
    EXPECT_NEAR(noon.y2, 90, 0.001);
}

} // namespace
