/*
 * Clicks the buttons of a CdControl that works on a fake drive, and checks which buttons are
 * enabled, the tooltip, the calls that reach the drive and the message boxes. A test usually
 * prepares the drive, calls make(), opens the device with toggleDevice() and then clicks. Two
 * clocks are moved by hand: drive.advance moves the disc, and rig.scheduler.advance moves the time
 * by which the control polls. Keeping them apart shows what the control displays before and after
 * it has looked at the drive.
 */
#include "cdplayer/cd_control.h"
#include "cdplayer/glyph_button.h"
#include "fake_cd_audio.h"
#include "service_rig.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace lumika {
namespace {

using testing::FakeCdAudio;
using testing::ServiceRig;

constexpr int Second = CdFramesPerSecond;

// The control is declared last, so it is destroyed first, while the drive and the services it was
// given still exist.
struct CdControlTest : ::testing::Test {
    ServiceRig rig;
    FakeCdAudio drive;
    std::unique_ptr<CdControl> control;

    // Tests call this themselves, so they can alter the drive first, for example with hasDrive =
    // false, before the control has looked at it.
    void make() {
        control = std::make_unique<CdControl>(drive, rig.services);
        control->show(); // it looks at the drive when shown
    }
    void click(CdButton b) { QTest::mouseClick(control->button(b), Qt::LeftButton); }
    bool enabled(CdButton b) const { return control->button(b)->isEnabled(); }
    std::string tip() const { return control->toolTip().toStdString(); }
    // The buttons that are enabled, as a string of their initials (P N > | S E).
    std::string enabledButtons() const {
        std::string s;
        // The initials must stay in the order of AllCdButtons. "PN>--E" then reads as Previous,
        // Next, Play and Eject enabled, Pause and Stop greyed.
        const char initials[] = "PN>|SE";
        for (std::size_t i = 0; i < AllCdButtons.size(); ++i)
            s += enabled(AllCdButtons[i]) ? initials[i] : '-';
        return s;
    }
};

TEST_F(CdControlTest, IsSixButtonsSharingItsWidthInTransportOrder) {
    make();
    EXPECT_EQ(control->objectName(), "MMControl1");
    EXPECT_EQ(control->size(), QSize(106, 22));
    // Holds where the next button must start, so a gap or an overlap fails. 106 / 6 is 17 with 4
    // left over: each button gets at least 17 pixels, and the final sum proves that the spare ones
    // are handed out too.
    int x = 0;
    const char* names[] = {"Prev", "Next", "Play", "Pause", "Stop", "Eject"};
    for (std::size_t i = 0; i < AllCdButtons.size(); ++i) {
        const QRect g = control->button(AllCdButtons[i])->geometry();
        EXPECT_EQ(g.x(), x);
        EXPECT_EQ(g.height(), 22);
        EXPECT_GE(g.width(), 17);
        EXPECT_EQ(control->button(AllCdButtons[i])->objectName(), names[i]);
        x += g.width();
    }
    EXPECT_EQ(x, 106);
}

// The toggle returns the caption that goes with the new state, ♯ once open and ♪ once closed.
// Pausing swaps Pause for Play, which resumes. Closing from a pause sends the drive just "close",
// with no stop before it.
TEST_F(CdControlTest, ButtonsFollowTheDriveThroughOpenPlayPauseStopAndClose) {
    make();
    EXPECT_EQ(enabledButtons(), "------"); // not open yet
    EXPECT_EQ(control->toggleDevice(), "♯");
    EXPECT_EQ(enabledButtons(), "PN>--E");
    click(CdButton::Play);
    EXPECT_EQ(drive.mode, CdMode::Playing);
    EXPECT_EQ(enabledButtons(), "PN-|SE");
    click(CdButton::Pause);
    EXPECT_EQ(enabledButtons(), "PN>-SE");
    EXPECT_EQ(control->toggleDevice(), "♪");
    EXPECT_EQ(enabledButtons(), "------");
    EXPECT_EQ(drive.calls, (std::vector<std::string>{"open", "play", "pause", "close"}));
}

TEST_F(CdControlTest, StopRewindsSoTheNextPlayStartsTheDisc) {
    make();
    control->toggleDevice();
    click(CdButton::Play);
    // The first track is 60 seconds long, so 70 seconds is 10 seconds into the second.
    drive.advance(70 * Second); // into the second track
    click(CdButton::Stop);
    EXPECT_EQ(drive.mode, CdMode::Stopped);
    EXPECT_EQ(drive.frame, 0);
    // Clearing the record here shows that the rewind belongs to Stop: the next Play sends nothing
    // but "play" and still starts at track 1, frame 0.
    drive.calls.clear();
    click(CdButton::Play);
    EXPECT_EQ(drive.status().track, 1);
    EXPECT_EQ(drive.status().trackFrame, 0);
    EXPECT_EQ(drive.calls, (std::vector<std::string>{"play"}));
}

TEST_F(CdControlTest, LooksAtTheDriveEverySecondOnlyWhilePlaying) {
    make();
    control->toggleDevice();
    click(CdButton::Play);
    // The disc moves to second 61, one second into track 2, but the tooltip keeps its old text
    // until the poll is due. 999 ms is still too early and the 1000th triggers it.
    drive.advance(61 * Second);
    rig.scheduler.advance(999);
    EXPECT_EQ(tip(), "再生中  トラック 1/3  0:00"); // not looked yet
    rig.scheduler.advance(1);
    EXPECT_EQ(tip(), "再生中  トラック 2/3  0:01");

    click(CdButton::Stop);
    // The count is taken after Stop, so a full minute without another look proves that polling has
    // ended rather than slowed down.
    const int looks = drive.looks;
    rig.scheduler.advance(60'000);
    EXPECT_EQ(drive.looks, looks);
}

TEST_F(CdControlTest, TheEndOfTheDiscStopsPollingAndOffersPlayAgain) {
    // One track of two seconds, so three seconds run past its end. The next poll finds the drive
    // stopped, greys Pause and Stop and ends the polling. Next stays greyed because there is no
    // second track.
    drive.trackFrames = {2 * Second};
    make();
    control->toggleDevice();
    click(CdButton::Play);
    drive.advance(3 * Second);
    rig.scheduler.advance(1000);
    EXPECT_EQ(enabledButtons(), "P->--E");
    const int looks = drive.looks;
    rig.scheduler.advance(10'000);
    EXPECT_EQ(drive.looks, looks);
}

// Two presses of Next lead from track 1 to track 3 of 3, where Next is greyed. Five seconds in,
// Previous only restarts track 3; pressed again at its start, it goes to track 2. Playback carries
// on through both seeks.
TEST_F(CdControlTest, PreviousAndNextMoveBetweenTracks) {
    make();
    control->toggleDevice();
    click(CdButton::Next);
    click(CdButton::Next);
    EXPECT_EQ(drive.status().track, 3);
    EXPECT_FALSE(enabled(CdButton::Next));
    click(CdButton::Play);
    drive.advance(5 * Second);
    click(CdButton::Previous); // late in the track: back to its start
    EXPECT_EQ(drive.status().track, 3);
    click(CdButton::Previous); // at its start: the track before
    EXPECT_EQ(drive.status().track, 2);
    EXPECT_EQ(drive.mode, CdMode::Playing);
}

TEST_F(CdControlTest, WithoutADriveEachClickSaysSoOnceAndChangesNothing) {
    drive.hasDrive = false;
    make();
    // A failed opening returns the closed caption, so the next toggle tries to open again.
    EXPECT_EQ(control->toggleDevice(), "♪"); // the toggle stays
    ASSERT_EQ(rig.dialogs.asked.size(), 1u);
    EXPECT_EQ(rig.dialogs.asked[0].text, "CDドライブが見つかりません");
    EXPECT_EQ(enabledButtons(), "PN>|SE"); // each can say why it does nothing
    for (CdButton b : AllCdButtons)
        click(b);
    // One box from the toggle and one from each of the six buttons, seven in all.
    EXPECT_EQ(rig.dialogs.asked.size(), 1u + AllCdButtons.size());
    for (const auto& box : rig.dialogs.asked)
        EXPECT_EQ(box.text, "CDドライブが見つかりません");
    EXPECT_TRUE(drive.calls.empty());
    EXPECT_EQ(drive.mode, CdMode::Closed);
}

TEST_F(CdControlTest, WithoutADiscTheButtonsThatNeedOneSaySo) {
    drive.trackFrames.clear();
    make();
    control->toggleDevice();
    EXPECT_TRUE(rig.dialogs.asked.empty());
    EXPECT_EQ(enabledButtons(), "PN>|SE");
    // Play and Eject are left out because they still act without a disc: one looks into the drive
    // again, the other opens the tray. The four clicked here each bring up a box and send nothing
    // to the drive.
    for (CdButton b : {CdButton::Previous, CdButton::Next, CdButton::Pause, CdButton::Stop})
        click(b);
    ASSERT_EQ(rig.dialogs.asked.size(), 4u);
    EXPECT_EQ(rig.dialogs.asked[3].text, "CDが入っていません");
    EXPECT_EQ(drive.calls, (std::vector<std::string>{"open"}));
}

TEST_F(CdControlTest, ADiscInsertedLaterPlaysWhenPlayIsPressed) {
    drive.trackFrames.clear();
    make();
    control->toggleDevice();
    EXPECT_EQ(tip(), "CDが入っていません");
    EXPECT_EQ(enabledButtons(), "PN>|SE"); // those that need a disc say so when clicked
    // The control is not told about the new disc. Play is accepted without one and finds the two
    // tracks itself.
    drive.trackFrames = {40 * Second, 50 * Second};
    click(CdButton::Play);
    EXPECT_EQ(drive.mode, CdMode::Playing);
    EXPECT_EQ(tip(), "再生中  トラック 1/2  0:00");
}

TEST_F(CdControlTest, ASlowDriveIsPickedUpByThePoll) {
    drive.slowDrive = true;
    make();
    control->toggleDevice();
    EXPECT_EQ(enabledButtons(), "------");
    EXPECT_EQ(tip(), "CDを読み込み中…");
    // Finishing the load changes only the drive; the buttons follow at the next poll, which keeps
    // running while the drive is busy.
    drive.finishLoading();
    rig.scheduler.advance(1000);
    EXPECT_EQ(enabledButtons(), "PN>--E");
}

TEST_F(CdControlTest, EjectOpensTheTrayAndPressedAgainClosesIt) {
    make();
    control->toggleDevice();
    click(CdButton::Play);
    click(CdButton::Eject);
    EXPECT_EQ(drive.mode, CdMode::Ejected);
    EXPECT_EQ(tip(), "トレイが開いています");
    EXPECT_EQ(enabledButtons(), "-->--E");
    // The second press closes the tray and leaves the disc stopped; the playing that the first
    // press interrupted does not resume.
    click(CdButton::Eject);
    EXPECT_EQ(drive.mode, CdMode::Stopped);
    EXPECT_EQ(drive.calls, (std::vector<std::string>{"open", "play", "eject", "closeTray"}));
}

TEST_F(CdControlTest, GlyphsAreDrawnDarkWhenEnabledAndGreyWhenNot) {
    make();
    control->toggleDevice(); // stopped: play enabled, pause not
    const QImage shot = control->grab().toImage();
    auto darkest = [&](CdButton b) {
        const QRect g = control->button(b)->geometry();
        int least = 255;
        // Three pixels are skipped on every side so that the button's edge is not taken for the
        // glyph. QRect::bottom() is the last row inside: with top 0 and height 22 it is 21, and
        // the loop covers rows 3 to 18.
        for (int y = g.top() + 3; y < g.bottom() - 2; ++y)
            for (int x = g.left() + 3; x < g.right() - 2; ++x)
                least = std::min(least, qGray(shot.pixel(x, y)));
        return least;
    };
    EXPECT_LT(darkest(CdButton::Play), 40);
    // The lower limit shows that the glyph is not drawn dark, the upper one that it is not missing
    // or too faint to see.
    EXPECT_GT(darkest(CdButton::Pause), 90);
    EXPECT_LT(darkest(CdButton::Pause), 160);
}

} // namespace
} // namespace lumika
