#include "tarot/tarot_sound.h"

namespace lumika {

void PlayTarotSound(Services& services, const char* fileName, SoundWait wait) {
    if (!services.state.settings.voice())
        return;
    const std::string path = services.state.ProgramDir + fileName;
    // Straight to the port: the hourly chime's ChimeDone belongs to the main window's clips.
    if (wait == SoundWait::Yes)
        services.sound.playSync(path);
    else
        services.sound.playAsync(path);
}

} // namespace lumika
