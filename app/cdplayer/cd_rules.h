#pragma once
// What each button of the CD player does in each state of the drive, and the device toggle
// beside it. Plain values in, decisions out.

#include "core/ports/cd_audio.h"

#include <array>
#include <string>

namespace lumika {

enum class CdButton { Previous, Next, Play, Pause, Stop, Eject };
constexpr std::array<CdButton, 6> AllCdButtons{CdButton::Previous, CdButton::Next, CdButton::Play,
                                               CdButton::Pause,    CdButton::Stop, CdButton::Eject};

enum class CdAction {
    None,
    SeekTrack,
    Play,
    Pause,
    StopAndRewind, // stop, then back to the start, so the next play begins the disc
    Eject,
    CloseTray,
};

struct CdStep {
    CdAction action = CdAction::None;
    int track = 0; // for SeekTrack
    bool operator==(const CdStep&) const = default;
};

// Within this far into a track "previous" goes to the track before; later it restarts the track.
constexpr int RestartTrackFrames = 2 * CdFramesPerSecond;

CdStep ButtonStep(CdButton button, const CdStatus& status);
// A button is enabled exactly when pressing it would do something.
inline bool ButtonEnabled(CdButton button, const CdStatus& status) {
    return ButtonStep(button, status).action != CdAction::None;
}

// What a click says instead of acting: the drive is missing, or the button needs a disc and
// there is none. Empty: the click acts (or, with nothing to do, the button is greyed).
std::string CdRefusal(CdButton button, const CdStatus& status, bool driveFound);
inline bool ButtonClickable(CdButton button, const CdStatus& status, bool driveFound) {
    return ButtonEnabled(button, status) || !CdRefusal(button, status, driveFound).empty();
}
inline constexpr const char* NoDriveText = "CDドライブが見つかりません";
inline constexpr const char* NoDiscText = "CDが入っていません";

// Whether the player looks at the drive every second: while it plays, pauses or is busy.
bool KeepsPolling(CdMode mode);

// The player's tool tip: its state, track and time.
std::string StatusText(const CdStatus& status);

// The device toggle: "Open" unless the last command sent was "Open", then "CLOSE".
enum class DeviceCommand { None, Open, Close };
struct ToggleStep {
    DeviceCommand send;
    std::string caption; // the toggle's caption afterwards
    bool operator==(const ToggleStep&) const = default;
};
ToggleStep ToggleDevice(DeviceCommand last);

} // namespace lumika
