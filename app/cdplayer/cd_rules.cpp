/*
 * Holds the CD player's decisions as plain functions of the drive's status: what a button does,
 * when it must explain itself, what the status line says and whether to keep looking. None of them
 * talks to the drive or keeps state. The caller asks CdRefusal first and takes ButtonStep only
 * when the refusal is empty. An empty step means that the click does nothing.
 */
#include "cd_rules.h"

#include <cstdio>

namespace lumika {

namespace {

// A drive that is still reading counts as having no disc yet, so the track buttons and eject give
// no step until it is done.
bool HasDisc(CdMode m) {
    return m == CdMode::Stopped || m == CdMode::Playing || m == CdMode::Paused;
}

CdStep Seek(int track) {
    return {CdAction::SeekTrack, track};
}

} // namespace

CdStep ButtonStep(CdButton button, const CdStatus& s) {
    const CdMode m = s.mode;
    switch (button) {
    case CdButton::Previous:
        if (!HasDisc(m))
            return {};
        // Well into track 5 this restarts track 5, and near its beginning it goes to track 4.
        // Track 1 has none before it and restarts either way.
        return Seek(s.trackFrame >= RestartTrackFrames || s.track <= 1 ? s.track : s.track - 1);
    case CdButton::Next:
        // On the last track there is no step; it does not wrap to the first.
        return HasDisc(m) && s.track < s.tracks ? Seek(s.track + 1) : CdStep{};
    case CdButton::Play:
        // Without a disc, play looks into the drive again (closing an open tray first).
        return m == CdMode::Stopped || m == CdMode::Paused || m == CdMode::NoDisc ||
                       m == CdMode::Ejected
                   ? CdStep{CdAction::Play}
                   : CdStep{};
    case CdButton::Pause:
        return m == CdMode::Playing ? CdStep{CdAction::Pause} : CdStep{};
    case CdButton::Stop:
        return m == CdMode::Playing || m == CdMode::Paused ? CdStep{CdAction::StopAndRewind}
                                                           : CdStep{};
    case CdButton::Eject:
        // The same button closes the tray when it is open.
        if (m == CdMode::Ejected)
            return {CdAction::CloseTray};
        return HasDisc(m) || m == CdMode::NoDisc ? CdStep{CdAction::Eject} : CdStep{};
    }
    return {};
}

std::string CdRefusal(CdButton button, const CdStatus& s, bool driveFound) {
    // A missing drive refuses every button, while a missing disc refuses only those that are not
    // enabled without one.
    if (!driveFound || s.mode == CdMode::NoDevice)
        return NoDriveText;
    if (s.mode == CdMode::NoDisc && !ButtonEnabled(button, s))
        return NoDiscText;
    return {};
}

bool KeepsPolling(CdMode m) {
    // NotReady is included so that the end of loading gets noticed. A stopped disc is not polled,
    // so its state is read again at the next refresh from elsewhere.
    return m == CdMode::NotReady || m == CdMode::Playing || m == CdMode::Paused;
}

std::string StatusText(const CdStatus& s) {
    const char* state = "";
    switch (s.mode) {
    case CdMode::Closed:
        return "CDプレーヤー";
    case CdMode::NotReady:
        return "CDを読み込み中…";
    case CdMode::NoDevice:
        return NoDriveText;
    case CdMode::NoDisc:
        return NoDiscText;
    case CdMode::Ejected:
        return "トレイが開いています";
    case CdMode::Stopped:
        state = "停止";
        break;
    case CdMode::Playing:
        state = "再生中";
        break;
    case CdMode::Paused:
        state = "一時停止";
        break;
    }
    // Whole seconds, rounded down: 125 seconds into the track shows as 2:05.
    const int seconds = s.trackFrame / CdFramesPerSecond;
    char text[96];
    std::snprintf(text, sizeof text, "%s  トラック %d/%d  %d:%02d", state, s.track, s.tracks,
                  seconds / 60, seconds % 60);
    return text;
}

ToggleStep ToggleDevice(DeviceCommand last) {
    // Anything but Open, including None at the start, leads to opening, so the first toggle always
    // opens.
    if (last == DeviceCommand::Open)
        return {DeviceCommand::Close, "♪"};
    return {DeviceCommand::Open, "♯"};
}

} // namespace lumika
