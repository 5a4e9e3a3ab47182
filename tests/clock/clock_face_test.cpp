/*
 * Drives the clock face through a TimekeepingRig: mouse events go to its widgets, virtual time
 * moves its timers, and the tests read back the shared state, the label text, the widgets and the
 * clips played. A left click steps the mode from digital to date to analogue and round again. A
 * test that starts in another mode writes it to the state before start. Spoken time and
 * percentages are checked as lists of clip names.
 */
#include "main/clock/clock_hands.h"
#include "timekeeping_rig.h"

#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// isVisibleTo asks whether the face would show if the picture did, so the answer does not depend
// on a window being on screen.
bool faceShown(TimekeepingRig& r) {
    return r.face().Picture10()->isVisibleTo(&r.picture);
}

TEST(ClockFace, LeftClicksStepTimeDateFaceAndBackToTime) {
    TimekeepingRig r;
    r.start();
    r.scheduler.advance(500);
    EXPECT_EQ(r.label1(), "09:05PM");
    EXPECT_FALSE(faceShown(r));

    Click(r.face().Label1(), Qt::LeftButton);
    EXPECT_EQ(r.state.ClockMode, ClockDisplay::Date);
    EXPECT_EQ(r.label1(), "26/12/20");
    Click(r.face().Label1(), Qt::LeftButton);
    EXPECT_EQ(r.state.ClockMode, ClockDisplay::Analogue);
    EXPECT_EQ(r.label1(), "");
    EXPECT_TRUE(faceShown(r));
    EXPECT_EQ(r.face().Picture10()->pos(), QPoint(0, 0));
    EXPECT_TRUE(r.face().Timer9().enabled());
    // Ten seconds is twice the time after which a clicked date falls back, so this shows that the
    // fallback does not touch the analogue face.
    r.scheduler.advance(10000);
    EXPECT_EQ(r.state.ClockMode, ClockDisplay::Analogue); // the face stays

    // Beside the face the clock text still takes the click.
    Click(r.face().Label1(), Qt::LeftButton, {60, 8});
    EXPECT_EQ(r.state.ClockMode, ClockDisplay::Digital);
    EXPECT_FALSE(faceShown(r));
    EXPECT_FALSE(r.face().Timer9().enabled()); // a hidden face's timer stays stopped
    EXPECT_EQ(r.label1(), "09:05PM");
    EXPECT_EQ(r.picture.presses, 0); // the clock's clicks are not the character's
}

TEST(ClockFace, DateFallsBackToTimeWithinFiveSeconds) {
    TimekeepingRig r;
    r.start();
    // The click comes at 2.2 s; the date still stands at 7.1 s and is gone at 7.2 s. The five
    // seconds therefore run from the click: a timer counting from the start would have fired at 5
    // s.
    r.scheduler.advance(2200);
    Click(r.face().Label1(), Qt::LeftButton);
    r.scheduler.advance(4900);
    EXPECT_EQ(r.state.ClockMode, ClockDisplay::Date);
    r.scheduler.advance(100);
    EXPECT_EQ(r.state.ClockMode, ClockDisplay::Digital);
    EXPECT_EQ(r.label1(), "09:05PM");
    EXPECT_FALSE(r.face().Timer4().enabled());
}

TEST(ClockFace, DoubleClickOnTheFaceReturnsToTime) {
    TimekeepingRig r;
    r.state.ClockMode = ClockDisplay::Analogue;
    r.start();
    EXPECT_TRUE(faceShown(r));
    QWidget* icon = r.face().Image16();
    // Qt delivers a double click as press, release, double click, release. The whole sequence may
    // step the mode once only; a second step would go on from Digital to Date.
    SendMouse(icon, QEvent::MouseButtonPress, Qt::LeftButton);
    SendMouse(icon, QEvent::MouseButtonRelease, Qt::LeftButton);
    SendMouse(icon, QEvent::MouseButtonDblClick, Qt::LeftButton);
    SendMouse(icon, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(r.state.ClockMode, ClockDisplay::Digital);
    EXPECT_FALSE(faceShown(r));
}

TEST(ClockFace, RestoredModeShowsAtOnceAndARestoredDateStaysUntilClicked) {
    TimekeepingRig face;
    face.state.ClockMode = ClockDisplay::Analogue;
    face.start();
    EXPECT_TRUE(faceShown(face));
    EXPECT_TRUE(face.face().Timer9().enabled());

    TimekeepingRig date;
    date.state.ClockMode = ClockDisplay::Date;
    date.start();
    // A date restored from the state, not reached by a click, must not start the five-second
    // fallback, so it outlasts 20 s.
    date.scheduler.advance(20000);
    EXPECT_EQ(date.state.ClockMode, ClockDisplay::Date);
    EXPECT_EQ(date.label1(), "26/12/20");
}

TEST(ClockFace, TimeDisplayOffHidesOnlyTheClockText) {
    for (ClockDisplay mode : {ClockDisplay::Digital, ClockDisplay::Analogue}) {
        // Doubles as the expected result: with the text hidden, the face and its Timer9 must still
        // follow the mode alone.
        const bool face = mode == ClockDisplay::Analogue;
        TimekeepingRig r;
        r.state.ClockMode = mode;
        r.state.settings.set(Option::TimeShown, false);
        r.start();
        r.scheduler.advance(500);
        EXPECT_FALSE(r.face().Label1()->isVisibleTo(&r.picture)) << face;
        EXPECT_FALSE(r.face().Label1()->isEnabled()) << face;
        EXPECT_EQ(faceShown(r), face) << face; // the analogue face stays
        EXPECT_EQ(r.face().Timer9().enabled(), face) << face;
        // Switched on again in the settings: shown at once.
        r.state.settings.set(Option::TimeShown, true);
        r.keeping->settingsChanged();
        EXPECT_TRUE(r.face().Label1()->isVisibleTo(&r.picture)) << face;
    }
}

TEST(ClockFace, HandsFollowTheClockInDayAndNightColours) {
    TimekeepingRig r(At(2026, 12, 20, 14, 30, 0));
    r.state.ClockMode = ClockDisplay::Analogue;
    r.state.settings.set(Option::AdultMode, true); // night mode allowed
    r.start();
    r.scheduler.advance(1000);
    const HandsOverlay* h = r.face().hands();
    // Read after the advance, because advancing the scheduler moves the clock too: the hands now
    // stand at 14:30:01.
    const ClockHands want = HandsAt(r.clock.now());
    EXPECT_DOUBLE_EQ(h->Line1.twips.x2, want.hour.x2);
    EXPECT_DOUBLE_EQ(h->Line3.twips.y2, want.second.y2);
    EXPECT_EQ(h->Line1.colour, QColor(0, 255, 255));
    EXPECT_EQ(h->Line2.colour, QColor(0, 0, 255));
    EXPECT_EQ(h->Line3.colour, QColor(0, 0, 0));
    EXPECT_EQ(h->Line1.width, 2);
    EXPECT_EQ(h->Line3.width, 1);

    // Moving the clock to 22:00 is enough to bring the night colours at the next tick. The hour
    // hand keeps its colour; the minute hand turns from blue to yellow and the second hand from
    // black to green.
    r.clock.set(At(2026, 12, 20, 22, 0, 0));
    r.scheduler.advance(1000);
    EXPECT_EQ(h->Line1.colour, QColor(0, 255, 255));
    EXPECT_EQ(h->Line2.colour, QColor(255, 255, 0));
    EXPECT_EQ(h->Line3.colour, QColor(0, 255, 0));
}

TEST(ClockFace, ClockTextIsGreenAtNightAndBlackByDay) {
    TimekeepingRig r;
    r.start();
    // A lambda rather than a stored value, so that each check reads the palette as it is after the
    // latest change.
    const auto colour = [&] { return r.face().Label1()->palette().color(QPalette::WindowText); };
    EXPECT_EQ(colour(), QColor(Qt::black));
    r.keeping->setNightColours(true);
    EXPECT_EQ(colour(), QColor(0, 255, 0));
    r.keeping->setNightColours(false);
    EXPECT_EQ(colour(), QColor(Qt::black));
}

TEST(SpokenTime, PointerOverTheFaceSpeaksOncePerTenSeconds) {
    TimekeepingRig r(At(2026, 12, 20, 15, 7, 3));
    r.state.ClockMode = ClockDisplay::Analogue;
    r.start();
    QWidget* icon = r.face().Image16();
    SendMouse(icon, QEvent::MouseMove, Qt::NoButton);
    // The hour is spoken in twelve-hour form: 15:07 gives WAV03 for the hour and WAV07 for the
    // minute.
    const std::vector<std::string> said{"WAV03.WAV", "TWAV_T2.WAV", "WAV07.WAV", "TWAV_T1.WAV",
                                        "TWAV_T3.WAV"};
    EXPECT_EQ(r.sound.names(), said);
    r.clock.set(At(2026, 12, 20, 15, 7, 9));
    SendMouse(icon, QEvent::MouseMove, Qt::NoButton);
    EXPECT_EQ(r.sound.names().size(), said.size());
    // The limit goes by the clock's blocks of ten seconds, not by time elapsed: 15:07:03 and
    // 15:07:09 share a block, while 15:07:10 opens the next one and speaks again after only seven
    // seconds.
    r.clock.set(At(2026, 12, 20, 15, 7, 10));
    SendMouse(icon, QEvent::MouseMove, Qt::NoButton);
    EXPECT_EQ(r.sound.names().size(), 2 * said.size());
}

TEST(SpokenTime, SaysTheHourAndMinuteTheClockReadsWhenAsked) {
    TimekeepingRig r(At(2026, 12, 20, 15, 9, 59));
    r.state.ClockMode = ClockDisplay::Analogue;
    r.start();
    // The face was started at 15:09:59. Expecting the clips for 15:10 proves that the time is read
    // at the moment of speaking and not taken from the last tick.
    r.clock.set(At(2026, 12, 20, 15, 10, 1)); // no timer has run since the start
    r.face().image16Moved();
    EXPECT_EQ(r.sound.names(), (std::vector<std::string>{"WAV03.WAV", "TWAV_T2.WAV", "WAV201.WAV",
                                                         "TWAV_T4.WAV", "TWAV_T3.WAV"}));
}

TEST(AlarmEntry, RightClickOnTheClockTextOrTheFaceAsksForTheAlarm) {
    TimekeepingRig r;
    r.start();
    Click(r.face().Label1(), Qt::RightButton);
    r.state.ClockMode = ClockDisplay::Analogue;
    // The mode was written straight into the state, so refresh has to bring up the face before its
    // icon is clicked.
    r.face().refresh();
    Click(r.face().Image16(), Qt::RightButton);
    EXPECT_EQ(r.titles(), (std::vector<std::string>{"アラーム 時計", "アラーム 時計"}));
    EXPECT_EQ(r.state.ClockMode,
              ClockDisplay::Analogue); // the right button does not step the clock
}

TEST(SpokenResource, SaysThePercentage) {
    TimekeepingRig r;
    r.start();
    // 62 is built from digits and a ten: WAV06, then WAV201, the clip that also speaks minute 10,
    // then WAV02, closed by TWAV_X.
    r.keeping->speakPercent(62);
    EXPECT_EQ(r.sound.names(),
              (std::vector<std::string>{"WAV06.WAV", "WAV201.WAV", "WAV02.WAV", "TWAV_X.WAV"}));
}

} // namespace
