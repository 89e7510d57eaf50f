#include "audio/AudioLibraries.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <type_traits>

namespace zimora {
namespace {

// The name the library's package installs for programs, as the linker would record it.
#ifdef _WIN32
constexpr const char* kSdlFile = "SDL2.dll";
#else
constexpr const char* kSdlFile = "libSDL2-2.0.so.0";
#endif

struct Opened {
    SoundLibrary table{};
    bool ok = false;
    std::string error;
};

// Opens `file` for good (a library in use is never closed) and says why when it cannot.
void* OpenFile(const char* file, std::string& error) {
#ifdef _WIN32
    void* handle = reinterpret_cast<void*>(LoadLibraryA(file));
    const char* why = nullptr;
#else
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    const char* why = handle == nullptr ? dlerror() : nullptr;
#endif
    if (handle == nullptr)
        error = std::string("The sound library ") + file + " cannot be loaded" +
                (why != nullptr ? std::string(" (") + why + ")" : std::string());
    return handle;
}

void* Symbol(void* handle, const char* name) {
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
#else
    return dlsym(handle, name);
#endif
}

template <class Function>
bool Bind(void* handle, const char* file, const char* name, Function& slot, std::string& error) {
    static_assert(std::is_pointer_v<Function>);
    slot = reinterpret_cast<Function>(Symbol(handle, name));
    if (slot == nullptr)
        error = std::string("The sound library ") + file + " has no " + name;
    return slot != nullptr;
}

#define ZIMORA_BIND(handle, file, table, name) Bind(handle, file, #name, table.name, error)

Opened LoadSdl() {
    Opened opened;
    std::string& error = opened.error;
    SoundLibrary& t = opened.table;
    void* sdl = OpenFile(kSdlFile, error);
    opened.ok = sdl != nullptr && ZIMORA_BIND(sdl, kSdlFile, t, SDL_SetHint) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_GetError) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_InitSubSystem) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_QuitSubSystem) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_OpenAudioDevice) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_CloseAudioDevice) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_PauseAudioDevice) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_LockAudioDevice) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_UnlockAudioDevice) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_RWFromConstMem) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_LoadWAV_RW) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_FreeWAV) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_BuildAudioCVT) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_ConvertAudio);
    return opened;
}

#undef ZIMORA_BIND

const Opened& SdlOnce() {
    static const Opened opened = LoadSdl();
    return opened;
}

const SoundLibrary* Answer(const Opened& opened, std::string& error) {
    if (opened.ok)
        return &opened.table;
    error = opened.error;
    return nullptr;
}

} // namespace

const SoundLibrary* OpenSoundLibrary(std::string& error) {
    return Answer(SdlOnce(), error);
}

const SoundLibrary& Sdl() {
    return SdlOnce().table;
}

} // namespace zimora
