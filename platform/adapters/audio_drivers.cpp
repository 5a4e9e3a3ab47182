/*
 * Judges from files on disk whether ALSA could play, and reduces SDL's driver list to the names
 * worth trying when it could not. AlsaCanPlayHere supplies the usual paths to AlsaCanPlay; the
 * resulting bool is the kind of answer AudioDriverHint takes. No sound device is opened.
 */
#include "audio_drivers.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

namespace lumika {
namespace {

// Skips the digits at the start of `s`; false when there are none.
bool skipDigits(std::string_view& s) {
    std::size_t n = 0;
    while (n < s.size() && std::isdigit(static_cast<unsigned char>(s[n])))
        ++n;
    s.remove_prefix(n);
    return n > 0;
}

// "pcmC0D0p": a card's playback device.
bool IsPlaybackDevice(std::string_view name) {
    if (!name.starts_with("pcmC"))
        return false;
    name.remove_prefix(4);
    if (!skipDigits(name) || !name.starts_with("D"))
        return false;
    name.remove_prefix(1);
    // For "pcmC1D0c" the digits match but the remaining "c" is not "p", so a capture device is
    // turned down.
    return skipDigits(name) && name == "p";
}

} // namespace

std::string AudioDriverHint(const std::vector<std::string>& sdlOrder, bool alsaCanPlay) {
    if (alsaCanPlay)
        return {};
    std::string hint;
    for (const std::string& driver : sdlOrder) {
        if (driver == "alsa" || driver == "sndio" || driver == "disk" || driver == "dummy")
            continue;
        // The order "alsa", "pulseaudio", "jack", "dummy" gives "pulseaudio,jack".
        hint += (hint.empty() ? "" : ",") + driver;
    }
    return hint;
}

bool AlsaCanPlay(const std::string& deviceFolder, const std::vector<std::string>& configFiles) {
    std::error_code ec;
    for (const std::string& file : configFiles)
        if (!file.empty() && fs::exists(file, ec))
            return true;
    // A missing folder sets ec instead of throwing, which ends the loop and gives false.
    for (fs::directory_iterator it(deviceFolder, ec), end; !ec && it != end; it.increment(ec))
        if (IsPlaybackDevice(it->path().filename().string()))
            return true;
    return false;
}

bool AlsaCanPlayHere() {
    const char* home = std::getenv("HOME");
    return AlsaCanPlay("/dev/snd",
                       {"/etc/asound.conf", home ? std::string(home) + "/.asoundrc" : ""});
}

} // namespace lumika
