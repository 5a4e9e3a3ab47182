#pragma once
// SDL2 and SDL2_mixer, opened when the first clip or CD track plays rather than at start:
// with the codecs they link they are some fifty libraries, and loading them used to be the
// largest part of the time before the window showed. Once nothing of SDL is in use they can be
// let go again: their relocated data is about half a megabyte of the program's own memory.

#include <SDL.h>
#include <SDL_mixer.h>

namespace lumika {

struct SdlApi {
#define LUMIKA_SDL_FUNCTION(name) decltype(&::name) name = nullptr
    LUMIKA_SDL_FUNCTION(SDL_InitSubSystem);
    LUMIKA_SDL_FUNCTION(SDL_QuitSubSystem);
    LUMIKA_SDL_FUNCTION(SDL_WasInit);
    LUMIKA_SDL_FUNCTION(SDL_Quit);
    LUMIKA_SDL_FUNCTION(SDL_SetHint);
    LUMIKA_SDL_FUNCTION(SDL_GetError);
    LUMIKA_SDL_FUNCTION(SDL_GetNumAudioDrivers);
    LUMIKA_SDL_FUNCTION(SDL_GetAudioDriver);
    LUMIKA_SDL_FUNCTION(SDL_OpenAudioDevice);
    LUMIKA_SDL_FUNCTION(SDL_PauseAudioDevice);
    LUMIKA_SDL_FUNCTION(SDL_CloseAudioDevice);
    LUMIKA_SDL_FUNCTION(SDL_QueueAudio);
    LUMIKA_SDL_FUNCTION(SDL_GetQueuedAudioSize);
    LUMIKA_SDL_FUNCTION(SDL_ClearQueuedAudio);
    LUMIKA_SDL_FUNCTION(Mix_OpenAudio);
    LUMIKA_SDL_FUNCTION(Mix_CloseAudio);
    LUMIKA_SDL_FUNCTION(Mix_AllocateChannels);
    LUMIKA_SDL_FUNCTION(Mix_LoadWAV);
    LUMIKA_SDL_FUNCTION(Mix_FreeChunk);
    LUMIKA_SDL_FUNCTION(Mix_PlayChannel);
    LUMIKA_SDL_FUNCTION(Mix_HaltChannel);
    LUMIKA_SDL_FUNCTION(Mix_Playing);
#undef LUMIKA_SDL_FUNCTION
};

// The functions, loaded on the first call (from any thread) and again on the first call after
// they were let go, with the audio drivers to try chosen (audio_drivers.h); null when the
// libraries cannot be loaded, and then there is no sound. SdlLoadError() tells why.
const SdlApi* Sdl();
const char* SdlLoadError();

// Unloads the libraries when no SDL subsystem is initialised, so nobody holds a device or a
// function of theirs; the next Sdl() loads them again. From the main thread, where the devices
// are opened.
void UnloadSdlIfUnused();

} // namespace lumika
