#pragma once
// The audio-CD drive: its table of contents, the transport and the tray. Every call returns at
// once; the drive's slow work (spinning up, reading the contents, moving the tray, reading audio)
// happens behind the port, and its outcome shows in status().

#include "core/result.h"

#include <optional>

namespace lumika {

constexpr int CdFramesPerSecond = 75; // one frame is one 2352-byte audio sector

enum class CdMode {
    Closed,   // the device is not open
    NotReady, // the drive is busy: opening, reading the contents or moving the tray
    NoDevice, // there is no drive (or the image cannot be read)
    NoDisc,   // no audio disc in the drive
    Ejected,  // the tray is open
    Stopped,
    Playing,
    Paused,
};

enum CdErrorCode : int {
    CdNotOpen = 1,
    CdBusy,
    CdNoDevice,
    CdNoDisc,
    CdUnsupported, // the drive cannot do it (an image has no tray)
    CdNoSound,     // no sound device to play through
    CdBadTrack,
    CdReadFailed,
};

struct CdStatus {
    CdMode mode = CdMode::Closed;
    int tracks = 0;             // audio tracks on the disc
    int track = 0;              // the current track, from 1; 0 without a disc
    int trackFrame = 0;         // frames since the start of the current track
    int frame = 0;              // frames since the start of the first track
    std::optional<Error> error; // the drive's last failure; cleared when it next succeeds
};

class CdAudio {
public:
    virtual ~CdAudio() = default;

    // Opens the device and starts reading the disc's contents (mode NotReady until done).
    virtual Status open() = 0;
    // Stops and releases the device.
    virtual void close() = 0;
    // Whether there is a drive to open at all; cheap, opens nothing.
    virtual bool driveFound() = 0;
    // The last known state; cheap, never waits for the drive.
    virtual CdStatus status() = 0;

    // Plays from the current position; resumes after a pause. Without a disc it reads the drive
    // again (closing the tray first when it is open) and plays when a disc is found.
    virtual Status play() = 0;
    virtual Status pause() = 0;
    // Stops; the position stays where it was.
    virtual Status stop() = 0;
    // Moves to the start of the first track; keeps playing when playing.
    virtual Status seekToStart() = 0;
    // Moves to the start of `track` (from 1); keeps playing when playing.
    virtual Status seekTrack(int track) = 0;

    virtual Status eject() = 0;
    // Closes the tray and reads the disc again.
    virtual Status closeTray() = 0;
};

} // namespace lumika
