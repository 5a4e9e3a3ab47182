#pragma once
// A CD drive on virtual time: a disc of tracks given by their lengths, transport that answers
// at once (or, for a slow drive, when the test says so), and a record of what was asked.

#include "core/ports/cd_audio.h"

#include <numeric>
#include <string>
#include <vector>

namespace lumika::testing {

class FakeCdAudio : public CdAudio {
public:
    bool hasDrive = true;
    bool hasTray = true;
    bool slowDrive = false; // loading stays NotReady until finishLoading()
    // The disc in the drive, by the length of each track; empty: no disc.
    std::vector<int> trackFrames{60 * CdFramesPerSecond, 90 * CdFramesPerSecond,
                                 30 * CdFramesPerSecond};
    std::vector<std::string> calls; // "open", "play", "seekTrack 2", ...
    int looks = 0;                  // how often the status was read

    CdMode mode = CdMode::Closed;
    int frame = 0; // from the start of the first track

    // Plays on for `frames`; past the end of the disc it stops back at the start.
    void advance(int frames) {
        if (mode != CdMode::Playing)
            return;
        frame += frames;
        if (frame >= discFrames()) {
            frame = 0;
            mode = CdMode::Stopped;
        }
    }
    void finishLoading() {
        frame = 0;
        if (!hasDrive)
            mode = CdMode::NoDevice;
        else
            mode = trackFrames.empty() ? CdMode::NoDisc
                                       : (playWhenLoaded_ ? CdMode::Playing : CdMode::Stopped);
        playWhenLoaded_ = false;
    }

    Status open() override {
        calls.push_back("open");
        if (mode == CdMode::Closed)
            load(false);
        return Status::ok();
    }
    bool driveFound() override { return hasDrive; }
    void close() override {
        calls.push_back("close");
        mode = CdMode::Closed;
        frame = 0;
    }
    CdStatus status() override {
        ++looks;
        CdStatus s;
        s.mode = mode;
        if (!hasDisc())
            return s;
        s.tracks = static_cast<int>(trackFrames.size());
        s.frame = frame;
        int start = 0;
        s.track = 1;
        for (int len : trackFrames) {
            if (frame < start + len)
                break;
            start += len;
            ++s.track;
        }
        s.trackFrame = frame - start;
        return s;
    }
    Status play() override {
        calls.push_back("play");
        if (mode == CdMode::NoDisc || mode == CdMode::Ejected) {
            load(true);
            return Status::ok();
        }
        if (!hasDisc())
            return Error{CdNoDisc, "no disc"};
        mode = CdMode::Playing;
        return Status::ok();
    }
    Status pause() override {
        calls.push_back("pause");
        if (mode == CdMode::Playing)
            mode = CdMode::Paused;
        return Status::ok();
    }
    Status stop() override {
        calls.push_back("stop");
        if (!hasDisc())
            return Error{CdNoDisc, "no disc"};
        mode = CdMode::Stopped;
        return Status::ok();
    }
    Status seekToStart() override {
        calls.push_back("seekToStart");
        if (!hasDisc())
            return Error{CdNoDisc, "no disc"};
        frame = 0;
        return Status::ok();
    }
    Status seekTrack(int track) override {
        calls.push_back("seekTrack " + std::to_string(track));
        if (!hasDisc() || track < 1 || track > static_cast<int>(trackFrames.size()))
            return Error{CdBadTrack, "no such track"};
        frame = std::accumulate(trackFrames.begin(), trackFrames.begin() + (track - 1), 0);
        return Status::ok();
    }
    Status eject() override {
        calls.push_back("eject");
        if (!hasTray)
            return Error{CdUnsupported, "no tray"};
        mode = CdMode::Ejected;
        return Status::ok();
    }
    Status closeTray() override {
        calls.push_back("closeTray");
        if (mode == CdMode::Ejected)
            load(false);
        return Status::ok();
    }

private:
    bool playWhenLoaded_ = false;

    bool hasDisc() const {
        return mode == CdMode::Stopped || mode == CdMode::Playing || mode == CdMode::Paused;
    }
    int discFrames() const { return std::accumulate(trackFrames.begin(), trackFrames.end(), 0); }
    void load(bool thenPlay) {
        mode = CdMode::NotReady;
        playWhenLoaded_ = thenPlay;
        if (!slowDrive)
            finishLoading();
    }
};

} // namespace lumika::testing
