// The audio drivers SDL is let try: ALSA only where it has somewhere to play.

#include "adapters/audio_drivers.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace lumika;
using namespace lumika::testing;

namespace {

// An empty hint leaves the choice to SDL. Otherwise the drivers keep SDL's order, without alsa,
// sndio, disk and dummy: the Debian list shrinks to pulseaudio, pipewire and dsp. If nothing
// remains, the hint is empty too.
TEST(AudioDrivers, WithoutAnywhereForAlsaOnlySdlsOtherDeviceDriversAreTried) {
    const std::vector<std::string> debian = {"pulseaudio", "alsa", "sndio", "pipewire",
                                             "dsp",        "disk", "dummy"};
    const struct {
        std::vector<std::string> order;
        bool alsaCanPlay;
        std::string hint;
    } cases[] = {
        {debian, true, ""}, // SDL chooses alone
        {debian, false, "pulseaudio,pipewire,dsp"},
        {{"pipewire", "pulseaudio", "alsa", "jack", "disk", "dummy"},
         false,
         "pipewire,pulseaudio,jack"},
        {{"alsa", "sndio", "disk", "dummy"}, false, ""}, // nothing else to try
        {{}, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AudioDriverHint(c.order, c.alsaCanPlay), c.hint) << c.order.size();
}

// A playback device is told by its whole name, pcmC, a number, D, a number and a final p. pcmC0D0c
// ends in c and pcmC0D0pX goes on after the p, so neither counts. A configuration file is enough
// without any device.
TEST(AudioDrivers, AlsaCanPlayOnAPlaybackDeviceOrWhereTheUserConfiguredIt) {
    const struct {
        std::vector<std::string> devices;
        bool config;
        bool canPlay;
    } cases[] = {
        {{}, false, false},
        {{"controlC0", "timer", "seq", "pcmC0D0c"}, false, false}, // a capture device only
        {{"controlC0", "pcmC0D0c", "pcmC0D3p"}, false, true},
        {{"pcmC12D10p"}, false, true},
        {{"pcmC0D0pX"}, false, false},
        {{}, true, true},
    };
    for (const auto& c : cases) {
        // A new folder for each row, so devices of one row cannot count in the next.
        TempDir dir;
        std::filesystem::create_directory(dir.file("snd"));
        for (const std::string& name : c.devices)
            dir.write("snd/" + name, "");
        if (c.config)
            dir.write("asoundrc", "pcm.!default { type plug slave.pcm \"x\" }\n");
        // asound.conf is never written, so one existing file among the candidates is enough.
        EXPECT_EQ(AlsaCanPlay(dir.file("snd"), {dir.file("asound.conf"), dir.file("asoundrc")}),
                  c.canPlay)
            << c.devices.size() << " devices, config " << c.config;
    }
    TempDir none;
    // A missing device folder and an empty path simply mean no.
    EXPECT_FALSE(AlsaCanPlay(none.file("no such folder"), {""}));
}

} // namespace
