// The real drive adapter against a CUE/BIN image of two one-second tones, played through SDL's
// disk audio driver so the samples that came out can be compared with the disc.

#include "adapters/cd_audio_cdio.h"
#include "temp_dir.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace lumika {
namespace {

using testing::TempDir;

constexpr int TrackFrames = CdFramesPerSecond; // one second each
constexpr std::size_t SampleFrameBytes = 4;    // 16-bit stereo

bool HaveSox() {
    return std::system("command -v sox >/dev/null 2>&1") == 0;
}

// One second of a sine tone as raw CD audio.
bool MakeTone(const std::string& path, int hertz) {
    const std::string command = "sox -q -D -r 44100 -c 2 -n -t raw -r 44100 -c 2 -b 16 "
                                "-e signed-integer -L '" +
                                path + "' synth 1.0 sine " + std::to_string(hertz) + " vol 0.5";
    return std::system(command.c_str()) == 0;
}

// The audio without its all-zero sample frames: the sound device pads with silence whenever
// the player has not queued anything yet, so only the non-silent frames must match.
std::string Audible(const std::string& audio) {
    std::string out;
    static const char zero[SampleFrameBytes] = {};
    for (std::size_t i = 0; i + SampleFrameBytes <= audio.size(); i += SampleFrameBytes)
        if (std::memcmp(audio.data() + i, zero, SampleFrameBytes) != 0)
            out.append(audio, i, SampleFrameBytes);
    return out;
}

struct CdioAudioTest : ::testing::Test {
    TempDir dir;
    std::string track1, track2;

    void SetUp() override {
        if (!HaveSox())
            GTEST_SKIP() << "sox is not installed";
        ASSERT_TRUE(MakeTone(dir.file("t1.raw"), 440));
        ASSERT_TRUE(MakeTone(dir.file("t2.raw"), 880));
        track1 = dir.read("t1.raw");
        track2 = dir.read("t2.raw");
        dir.write("disc.bin", track1 + track2);
        dir.write("disc.cue", "FILE \"disc.bin\" BINARY\n"
                              "  TRACK 01 AUDIO\n"
                              "    INDEX 01 00:00:00\n"
                              "  TRACK 02 AUDIO\n"
                              "    INDEX 01 00:01:00\n");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", dir.file("out.raw").c_str(), 1);
        // A little delay per buffer keeps the driver from spinning out silence between refills.
        setenv("SDL_DISKAUDIODELAY", "10", 1);
    }

    // Polls the drive (as the control does) until `done`, for at most five seconds.
    static bool WaitFor(CdAudio& cd, const std::function<bool(const CdStatus&)>& done) {
        for (int i = 0; i < 1000; ++i) {
            if (done(cd.status()))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    static bool Loaded(CdAudio& cd) {
        return WaitFor(cd, [](const CdStatus& s) { return s.mode != CdMode::NotReady; });
    }
    static bool PlayedOut(CdAudio& cd) {
        return WaitFor(cd, [](const CdStatus& s) { return s.mode == CdMode::Stopped; });
    }
};

TEST_F(CdioAudioTest, OpeningReadsTheTracksAndStopsAtTheStart) {
    CdioAudio cd(dir.file("disc.cue"));
    ASSERT_TRUE(cd.open());
    ASSERT_TRUE(Loaded(cd));
    const CdStatus s = cd.status();
    EXPECT_EQ(s.mode, CdMode::Stopped);
    EXPECT_EQ(s.tracks, 2);
    EXPECT_EQ(s.track, 1);
    EXPECT_EQ(s.frame, 0);
    EXPECT_FALSE(s.error.has_value());
}

TEST_F(CdioAudioTest, PlayDeliversTheFirstTracksSamplesThenStopAndSeekGoBackToTheStart) {
    CdioAudio cd(dir.file("disc.cue"));
    cd.open();
    ASSERT_TRUE(Loaded(cd));
    ASSERT_TRUE(cd.play());
    ASSERT_TRUE(WaitFor(cd, [](const CdStatus& s) { return s.track == 2; }));
    ASSERT_TRUE(cd.stop());
    EXPECT_EQ(cd.status().mode, CdMode::Stopped);
    EXPECT_GE(cd.status().frame, TrackFrames);
    ASSERT_TRUE(cd.seekToStart());
    EXPECT_EQ(cd.status().track, 1);
    EXPECT_EQ(cd.status().frame, 0);

    const std::string heard = Audible(dir.read("out.raw"));
    const std::string first = Audible(track1);
    ASSERT_GE(heard.size(), first.size());
    EXPECT_TRUE(heard.compare(0, first.size(), first) == 0);
}

TEST_F(CdioAudioTest, PlayingFromTheSecondTrackRunsToTheEndAndRewinds) {
    CdioAudio cd(dir.file("disc.cue"));
    cd.open();
    ASSERT_TRUE(Loaded(cd));
    ASSERT_TRUE(cd.seekTrack(2));
    EXPECT_EQ(cd.status().frame, TrackFrames);
    ASSERT_TRUE(cd.play());
    ASSERT_TRUE(PlayedOut(cd));
    const CdStatus s = cd.status();
    EXPECT_EQ(s.track, 1);
    EXPECT_EQ(s.frame, 0);
    EXPECT_TRUE(Audible(dir.read("out.raw")) == Audible(track2));
}

TEST_F(CdioAudioTest, AnImageHasNoTrayToEject) {
    CdioAudio cd(dir.file("disc.cue"));
    cd.open();
    ASSERT_TRUE(Loaded(cd));
    const Status ejected = cd.eject();
    ASSERT_FALSE(ejected);
    EXPECT_EQ(ejected.error().code, CdUnsupported);
    EXPECT_EQ(cd.status().mode, CdMode::Stopped);
    EXPECT_EQ(cd.status().tracks, 2);
}

TEST_F(CdioAudioTest, AMissingDeviceIsAQuietState) {
    CdioAudio cd(dir.file("none.cue"));
    cd.open();
    ASSERT_TRUE(Loaded(cd));
    EXPECT_EQ(cd.status().mode, CdMode::NoDevice);
    EXPECT_EQ(cd.play().error().code, CdNoDevice);
    EXPECT_EQ(cd.seekToStart().error().code, CdNoDevice);
    EXPECT_EQ(cd.eject().error().code, CdNoDevice);
}

TEST_F(CdioAudioTest, ClosingWhilePlayingReleasesTheDevice) {
    CdioAudio cd(dir.file("disc.cue"));
    cd.open();
    ASSERT_TRUE(Loaded(cd));
    ASSERT_TRUE(cd.play());
    cd.close();
    EXPECT_EQ(cd.status().mode, CdMode::Closed);
    EXPECT_EQ(cd.play().error().code, CdNotOpen);
    cd.open(); // and it opens again
    ASSERT_TRUE(Loaded(cd));
    EXPECT_EQ(cd.status().tracks, 2);
}

} // namespace
} // namespace lumika
