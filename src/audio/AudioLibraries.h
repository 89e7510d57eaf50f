#pragma once

#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

namespace zimora {

// The sound libraries, SDL2 and SDL2_mixer, are opened with dlopen when the program first plays
// something, not linked into it. A player who has sound and music off never loads them, and no
// player waits for them before the window shows.
//
// The table holds the calls that the audio code makes, named as the libraries name them, so
// that `mixer.Mix_PlayChannel(...)` reads as the library's own call (a header macro such as
// Mix_GetError expands to a member of the table too).

struct MixerLibrary {
    decltype(&::SDL_SetHint) SDL_SetHint;
    decltype(&::SDL_GetError) SDL_GetError;
    decltype(&::SDL_InitSubSystem) SDL_InitSubSystem;
    decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem;
    decltype(&::SDL_RWFromConstMem) SDL_RWFromConstMem;
    decltype(&::Mix_OpenAudioDevice) Mix_OpenAudioDevice;
    decltype(&::Mix_CloseAudio) Mix_CloseAudio;
    decltype(&::Mix_LoadWAV_RW) Mix_LoadWAV_RW;
    decltype(&::Mix_FreeChunk) Mix_FreeChunk;
    decltype(&::Mix_PlayChannel) Mix_PlayChannel;
    decltype(&::Mix_HaltChannel) Mix_HaltChannel;
    decltype(&::Mix_HookMusic) Mix_HookMusic;
};

// The library table, opened at the first call. Null when a library cannot be opened or lacks a
// call; `error` then names the library and says why. The answer is kept: a later call neither
// tries again nor waits.
const MixerLibrary* OpenMixerLibrary(std::string& error);

// The table of the libraries once open; only for code that runs after its Open succeeded.
const MixerLibrary& Mixer();

} // namespace zimora
