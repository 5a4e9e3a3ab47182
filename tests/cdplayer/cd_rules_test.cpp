/*
 * Checks the decisions behind the CD buttons as plain functions of a CdStatus, with no drive,
 * window or timer involved. ButtonStep says what a button does in a state, and ButtonEnabled must
 * be true exactly when that step is not None. CdRefusal supplies the message for a button that
 * cannot act because the drive or the disc is missing. The remaining tests cover when polling goes
 * on, the status wording and the open/close toggle.
 */
#include "cdplayer/cd_rules.h"

#include <gtest/gtest.h>

namespace lumika {
namespace {

// Only the three modes with a readable disc get track numbers. For the others the track arguments
// are ignored and the fields keep their defaults, so no case can describe, say, an empty drive
// with three tracks.
CdStatus At(CdMode mode, int track = 1, int trackFrame = 0, int tracks = 3) {
    CdStatus s;
    s.mode = mode;
    if (mode == CdMode::Stopped || mode == CdMode::Playing || mode == CdMode::Paused) {
        s.tracks = tracks;
        s.track = track;
        s.trackFrame = trackFrame;
    }
    return s;
}

constexpr int Second = CdFramesPerSecond;
// A default step must have the action None, since the cases that use it also expect the button to
// be disabled.
const CdStep Nothing{};
CdStep Seek(int track) {
    return {CdAction::SeekTrack, track};
}

struct ButtonCase {
    // Becomes the last part of the test's name, so it must be unique and made only of letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    CdButton button;
    CdStatus status;
    CdStep step;
};

class CdButtonRule : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(CdButtonRule, DoesWhatTheStateAllows) {
    const ButtonCase& c = GetParam();
    EXPECT_EQ(ButtonStep(c.button, c.status), c.step);
    EXPECT_EQ(ButtonEnabled(c.button, c.status), c.step.action != CdAction::None);
}

// Previous depends on how far the track has run: at 1 second of track 2 it goes to track 1, at 2
// seconds it restarts track 2. On track 1 there is nothing before, so it seeks to 1 even after 10
// frames. Next has no step on track 3 of 3. Play does more than start a disc: it also acts on a
// pause, an empty drive and an open tray, leaving it to the drive to find out whether a disc is
// there.
INSTANTIATE_TEST_SUITE_P(
    Cases, CdButtonRule,
    ::testing::Values(
        ButtonCase{"PlayWhenStopped", CdButton::Play, At(CdMode::Stopped), {CdAction::Play}},
        ButtonCase{"PlayResumesAPause", CdButton::Play, At(CdMode::Paused), {CdAction::Play}},
        ButtonCase{"PlayWhilePlaying", CdButton::Play, At(CdMode::Playing), Nothing},
        ButtonCase{"PlayLooksForANewDisc", CdButton::Play, At(CdMode::NoDisc), {CdAction::Play}},
        ButtonCase{"PlayClosesTheTray", CdButton::Play, At(CdMode::Ejected), {CdAction::Play}},
        ButtonCase{"PlayWhileClosed", CdButton::Play, At(CdMode::Closed), Nothing},
        ButtonCase{"PlayWithoutDrive", CdButton::Play, At(CdMode::NoDevice), Nothing},
        ButtonCase{"PlayWhileBusy", CdButton::Play, At(CdMode::NotReady), Nothing},
        ButtonCase{"PauseWhilePlaying", CdButton::Pause, At(CdMode::Playing), {CdAction::Pause}},
        ButtonCase{"PauseWhilePaused", CdButton::Pause, At(CdMode::Paused), Nothing},
        ButtonCase{"PauseWhenStopped", CdButton::Pause, At(CdMode::Stopped), Nothing},
        ButtonCase{
            "StopWhilePlaying", CdButton::Stop, At(CdMode::Playing), {CdAction::StopAndRewind}},
        ButtonCase{
            "StopWhilePaused", CdButton::Stop, At(CdMode::Paused), {CdAction::StopAndRewind}},
        ButtonCase{"StopWhenStopped", CdButton::Stop, At(CdMode::Stopped), Nothing},
        ButtonCase{"StopWhileClosed", CdButton::Stop, At(CdMode::Closed), Nothing},
        ButtonCase{"PreviousEarlyGoesBack", CdButton::Previous, At(CdMode::Playing, 2, Second),
                   Seek(1)},
        ButtonCase{"PreviousLateRestarts", CdButton::Previous, At(CdMode::Playing, 2, 2 * Second),
                   Seek(2)},
        ButtonCase{"PreviousOnFirstTrack", CdButton::Previous, At(CdMode::Paused, 1, 10), Seek(1)},
        ButtonCase{"PreviousWhenStopped", CdButton::Previous, At(CdMode::Stopped, 3, 0), Seek(2)},
        ButtonCase{"PreviousWithoutDisc", CdButton::Previous, At(CdMode::NoDisc), Nothing},
        ButtonCase{"NextWhilePlaying", CdButton::Next, At(CdMode::Playing, 1), Seek(2)},
        ButtonCase{"NextWhenPaused", CdButton::Next, At(CdMode::Paused, 2), Seek(3)},
        ButtonCase{"NextOnLastTrack", CdButton::Next, At(CdMode::Playing, 3), Nothing},
        ButtonCase{"NextWhileClosed", CdButton::Next, At(CdMode::Closed), Nothing},
        ButtonCase{"EjectWhenStopped", CdButton::Eject, At(CdMode::Stopped), {CdAction::Eject}},
        ButtonCase{"EjectWhilePlaying", CdButton::Eject, At(CdMode::Playing), {CdAction::Eject}},
        ButtonCase{"EjectWithoutDisc", CdButton::Eject, At(CdMode::NoDisc), {CdAction::Eject}},
        ButtonCase{
            "EjectAgainClosesTheTray", CdButton::Eject, At(CdMode::Ejected), {CdAction::CloseTray}},
        ButtonCase{"EjectWhileClosed", CdButton::Eject, At(CdMode::Closed), Nothing},
        ButtonCase{"EjectWhileBusy", CdButton::Eject, At(CdMode::NotReady), Nothing},
        ButtonCase{"EjectWithoutDrive", CdButton::Eject, At(CdMode::NoDevice), Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs all six buttons through the three modes, 18 pairs, where the cases above pick out only
// some. With no step to take in these modes, any message about a missing drive has to come from
// CdRefusal.
TEST(CdButtonRules, NothingIsEnabledWithoutAnOpenDrive) {
    for (CdMode mode : {CdMode::Closed, CdMode::NotReady, CdMode::NoDevice})
        for (CdButton b : AllCdButtons)
            EXPECT_FALSE(ButtonEnabled(b, At(mode))) << static_cast<int>(mode);
}

// The drive flag decides while the device is closed: Play then reports a missing drive only if the
// flag is false. In the NoDevice mode the same message comes even with the flag true, because
// opening has already failed. A missing disc is reported only for buttons that need one.
TEST(CdRefusals, NoDriveOrNoDiscIsToldWhereTheButtonCannotAct) {
    struct Case {
        CdButton button;
        CdMode mode;
        bool drive;
        const char* said;
    } cases[] = {
        {CdButton::Play, CdMode::Closed, false, "CDドライブが見つかりません"},
        {CdButton::Eject, CdMode::NoDevice, true, "CDドライブが見つかりません"},
        {CdButton::Next, CdMode::NoDisc, true, "CDが入っていません"},
        {CdButton::Play, CdMode::NoDisc, true, ""},  // looks into the drive again
        {CdButton::Eject, CdMode::NoDisc, true, ""}, // opens the tray for a disc
        {CdButton::Play, CdMode::Closed, true, ""},  // greyed until the device is opened
        {CdButton::Pause, CdMode::Stopped, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CdRefusal(c.button, At(c.mode), c.drive), c.said)
            << static_cast<int>(c.button) << " " << static_cast<int>(c.mode);
}

// A busy drive is polled so that the end of loading is noticed, and a paused one is polled
// although its position stands still. An empty, open or stopped drive is not, so a disc put in
// later is noticed only when something else, such as a click on Play, looks again.
TEST(CdPolling, RunsWhilePlayingPausedOrBusy) {
    const std::pair<CdMode, bool> cases[] = {
        {CdMode::Closed, false}, {CdMode::NotReady, true}, {CdMode::NoDevice, false},
        {CdMode::NoDisc, false}, {CdMode::Ejected, false}, {CdMode::Stopped, false},
        {CdMode::Playing, true}, {CdMode::Paused, true},
    };
    for (const auto& [mode, polls] : cases)
        EXPECT_EQ(KeepsPolling(mode), polls) << static_cast<int>(mode);
}

// The time is that within the track, with minutes unpadded and seconds in two digits: 65 seconds
// is 1:05. Part seconds are dropped, not rounded: with 75 frames to a second, 9 * 75 + 74 is one
// frame short of 10 seconds and still reads 0:09. States without a playable disc show a fixed text
// and no track.
TEST(CdStatusText, TellsStateTrackAndTime) {
    const std::pair<CdStatus, std::string> cases[] = {
        {At(CdMode::Playing, 2, 65 * Second), "再生中  トラック 2/3  1:05"},
        {At(CdMode::Paused, 1, 9 * Second + 74), "一時停止  トラック 1/3  0:09"},
        {At(CdMode::Stopped), "停止  トラック 1/3  0:00"},
        {At(CdMode::NoDevice), "CDドライブが見つかりません"},
        {At(CdMode::NoDisc), "CDが入っていません"},
        {At(CdMode::Ejected), "トレイが開いています"},
        {At(CdMode::NotReady), "CDを読み込み中…"},
        {At(CdMode::Closed), "CDプレーヤー"},
    };
    for (const auto& [status, text] : cases)
        EXPECT_EQ(StatusText(status), text);
}

// The function keeps no state: it takes the last command and returns the next one with its
// caption. None counts as closed, so the first toggle opens. Feeding each result back in
// alternates Open with ♯ and Close with ♪.
TEST(CdDeviceToggle, AlternatesOpenAndCloseWithTheirCaptions) {
    EXPECT_EQ(ToggleDevice(DeviceCommand::None), (ToggleStep{DeviceCommand::Open, "♯"}));
    EXPECT_EQ(ToggleDevice(DeviceCommand::Open), (ToggleStep{DeviceCommand::Close, "♪"}));
    EXPECT_EQ(ToggleDevice(DeviceCommand::Close), (ToggleStep{DeviceCommand::Open, "♯"}));
}

} // namespace
} // namespace lumika
