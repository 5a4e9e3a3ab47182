#pragma once
// Which of SDL's audio drivers are tried. Left to itself SDL tries ALSA on a machine without a
// sound card too, and ALSA then prints a screenful of "ALSA lib ..." errors on the terminal
// before it fails, although nothing is wrong: the clips simply play silently.

#include <string>
#include <vector>

namespace lumika {

// The value of SDL's audio driver hint: SDL's own drivers in its order without ALSA, without
// sndio (which plays through ALSA when no sndio server answers, with the same errors) and
// without the file writer and the silent driver, which SDL tries only when they are named.
// Empty, for SDL to choose as it likes, when ALSA can play or no other driver is left. When
// none of them opens a device there is none: the player says so, the clips play silently.
std::string AudioDriverHint(const std::vector<std::string>& sdlOrder, bool alsaCanPlay);

// Has ALSA anywhere to play: a playback device among the sound devices (pcmC<card>D<device>p
// in `deviceFolder`), or one of `configFiles` (the user's own ALSA configuration, which may
// send it elsewhere) there?
bool AlsaCanPlay(const std::string& deviceFolder, const std::vector<std::string>& configFiles);

// The same for this machine and user.
bool AlsaCanPlayHere();

} // namespace lumika
