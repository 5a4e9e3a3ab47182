/*
 * Loads the SDL mixer at run time and hands out its functions as a table of pointers. The first
 * request opens the library, looks up every function and sets the audio driver hint; later
 * requests get the same result, good or bad. One lock guards loading and unloading, but not the
 * use of the table afterwards. Pointers taken from it must therefore not be used once the library
 * has been unloaded.
 */
#include "sdl_library.h"

#include "audio_drivers.h"

#include <dlfcn.h>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace lumika {
namespace {

struct Loaded {
    SdlApi api;
    void* handle = nullptr;
    bool ok = false;
    std::string error;
};

// Every function is looked up through the mixer, whose own dependencies include SDL2.
template <typename F> bool Find(void* library, const char* name, F& function, std::string& error) {
    // F comes from the table's field, so the pointer gets the type declared in SDL's own headers.
    function = reinterpret_cast<F>(::dlsym(library, name));
    if (!function)
        error = std::string("SDL: ") + name + " not found";
    return function != nullptr;
}

Loaded Load() {
    Loaded l;
    // RTLD_NOW makes an unresolved function fail here rather than at its first call during
    // playback.
    void* mixer = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!mixer) {
        const char* e = ::dlerror();
        l.error = e ? e : "SDL2_mixer not found";
        return l;
    }
    l.handle = mixer;
    SdlApi& a = l.api;
#define LUMIKA_FIND(name) Find(mixer, #name, a.name, l.error)
    // The chain stops at the first missing function, so the error names that one.
    l.ok = LUMIKA_FIND(SDL_InitSubSystem) && LUMIKA_FIND(SDL_QuitSubSystem) &&
           LUMIKA_FIND(SDL_WasInit) && LUMIKA_FIND(SDL_Quit) && LUMIKA_FIND(SDL_SetHint) &&
           LUMIKA_FIND(SDL_GetError) && LUMIKA_FIND(SDL_GetNumAudioDrivers) &&
           LUMIKA_FIND(SDL_GetAudioDriver) && LUMIKA_FIND(SDL_OpenAudioDevice) &&
           LUMIKA_FIND(SDL_PauseAudioDevice) && LUMIKA_FIND(SDL_CloseAudioDevice) &&
           LUMIKA_FIND(SDL_QueueAudio) && LUMIKA_FIND(SDL_GetQueuedAudioSize) &&
           LUMIKA_FIND(SDL_ClearQueuedAudio) && LUMIKA_FIND(Mix_OpenAudio) &&
           LUMIKA_FIND(Mix_CloseAudio) && LUMIKA_FIND(Mix_AllocateChannels) &&
           LUMIKA_FIND(Mix_LoadWAV) && LUMIKA_FIND(Mix_FreeChunk) && LUMIKA_FIND(Mix_PlayChannel) &&
           LUMIKA_FIND(Mix_HaltChannel) && LUMIKA_FIND(Mix_Playing);
#undef LUMIKA_FIND
    // The hint has to be set before the audio subsystem is initialised, which is when SDL chooses
    // its driver.
    if (l.ok) {
        std::vector<std::string> drivers;
        for (int i = 0; i < a.SDL_GetNumAudioDrivers(); ++i)
            drivers.emplace_back(a.SDL_GetAudioDriver(i));
        // A driver named in the environment (SDL_AUDIODRIVER) still comes first: SDL lets it
        // override the hint.
        const std::string hint = AudioDriverHint(drivers, AlsaCanPlayHere());
        if (!hint.empty())
            a.SDL_SetHint(SDL_HINT_AUDIODRIVER, hint.c_str());
    }
    return l;
}

std::mutex libraryLock;
std::optional<Loaded> library; // a failed load stays failed: it is not tried again

const Loaded& Library() {
    const std::lock_guard hold(libraryLock);
    if (!library)
        library = Load();
    return *library;
}

} // namespace

const SdlApi* Sdl() {
    const Loaded& l = Library();
    return l.ok ? &l.api : nullptr;
}

// Loads the library too if nobody has yet; after a good load the text is empty.
const char* SdlLoadError() {
    return Library().error.c_str();
}

void UnloadSdlIfUnused() {
    const std::lock_guard hold(libraryLock);
    // SDL_WasInit(0) returns a mask of all initialised subsystems. A failed load is kept, so that
    // it stays remembered.
    if (!library || !library->ok || library->api.SDL_WasInit(0) != 0)
        return;
    // SDL_Quit must run while its code is still mapped, so it comes before dlclose.
    library->api.SDL_Quit(); // what SDL keeps outside its subsystems (its bus connection)
    ::dlclose(library->handle);
    // Emptied last, so that the next Library() call loads afresh.
    library.reset();
}

} // namespace lumika
