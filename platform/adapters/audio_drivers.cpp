#include "audio_drivers.h"

#include <cstdlib>
#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace lumika {

std::string AudioDriverHint(const std::vector<std::string>& sdlOrder, bool alsaCanPlay) {
    if (alsaCanPlay)
        return {};
    std::string hint;
    for (const std::string& driver : sdlOrder) {
        if (driver == "alsa" || driver == "sndio" || driver == "disk" || driver == "dummy")
            continue;
        hint += (hint.empty() ? "" : ",") + driver;
    }
    return hint;
}

bool AlsaCanPlay(const std::string& deviceFolder, const std::vector<std::string>& configFiles) {
    std::error_code ec;
    for (const std::string& file : configFiles)
        if (!file.empty() && fs::exists(file, ec))
            return true;
    static const std::regex playback("pcmC[0-9]+D[0-9]+p");
    for (fs::directory_iterator it(deviceFolder, ec), end; !ec && it != end; it.increment(ec))
        if (std::regex_match(it->path().filename().string(), playback))
            return true;
    return false;
}

bool AlsaCanPlayHere() {
    const char* home = std::getenv("HOME");
    return AlsaCanPlay("/dev/snd",
                       {"/etc/asound.conf", home ? std::string(home) + "/.asoundrc" : ""});
}

} // namespace lumika
