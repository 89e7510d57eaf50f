#pragma once

#include <string>

#include <SDL.h>

namespace zimora {

// SDL2, the sound device library, is opened with dlopen when the program first plays
// something, not linked into it. A player who has sound and music off never loads it, and no
// player waits for it before the window shows. The program mixes its music and effects itself,
// so SDL is all it needs: no mixer library and none of the codecs one brings in.
//
// The table holds the calls that the audio code makes, named as the library names them, so
// that `sdl.SDL_OpenAudioDevice(...)` reads as the library's own call.
struct SoundLibrary {
    decltype(&::SDL_SetHint) SDL_SetHint;
    decltype(&::SDL_GetError) SDL_GetError;
    decltype(&::SDL_InitSubSystem) SDL_InitSubSystem;
    decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem;
    decltype(&::SDL_OpenAudioDevice) SDL_OpenAudioDevice;
    decltype(&::SDL_CloseAudioDevice) SDL_CloseAudioDevice;
    decltype(&::SDL_PauseAudioDevice) SDL_PauseAudioDevice;
    decltype(&::SDL_LockAudioDevice) SDL_LockAudioDevice;
    decltype(&::SDL_UnlockAudioDevice) SDL_UnlockAudioDevice;
    decltype(&::SDL_RWFromConstMem) SDL_RWFromConstMem;
    decltype(&::SDL_LoadWAV_RW) SDL_LoadWAV_RW;
    decltype(&::SDL_FreeWAV) SDL_FreeWAV;
    decltype(&::SDL_BuildAudioCVT) SDL_BuildAudioCVT;
    decltype(&::SDL_ConvertAudio) SDL_ConvertAudio;
};

// The library table, opened at the first call. Null when the library cannot be opened or lacks
// a call; `error` then names the library and says why. The answer is kept: a later call
// neither tries again nor waits.
const SoundLibrary* OpenSoundLibrary(std::string& error);

// The table of the library once open; only for code that runs after its Open succeeded.
const SoundLibrary& Sdl();

} // namespace zimora
