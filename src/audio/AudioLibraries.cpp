#include "audio/AudioLibraries.h"

#include <dlfcn.h>

#include <type_traits>

namespace zimora {
namespace {

// The names the libraries' packages install for programs, as the linker would record them.
constexpr const char* kSdlFile = "libSDL2-2.0.so.0";
constexpr const char* kMixerFile = "libSDL2_mixer-2.0.so.0";

template <class Table> struct Opened {
    Table table{};
    bool ok = false;
    std::string error;
};

// Opens `file` for good (a library in use is never closed) and says why when it cannot.
void* OpenFile(const char* file, std::string& error) {
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        error = std::string("The sound library ") + file + " cannot be loaded" +
                (why != nullptr ? std::string(" (") + why + ")" : std::string());
    }
    return handle;
}

template <class Function>
bool Bind(void* handle, const char* file, const char* name, Function& slot, std::string& error) {
    static_assert(std::is_pointer_v<Function>);
    slot = reinterpret_cast<Function>(dlsym(handle, name));
    if (slot == nullptr)
        error = std::string("The sound library ") + file + " has no " + name;
    return slot != nullptr;
}

#define ZIMORA_BIND(handle, file, table, name) Bind(handle, file, #name, table.name, error)

Opened<MixerLibrary> LoadMixer() {
    Opened<MixerLibrary> opened;
    std::string& error = opened.error;
    MixerLibrary& t = opened.table;
    void* sdl = OpenFile(kSdlFile, error);
    void* mixer = sdl != nullptr ? OpenFile(kMixerFile, error) : nullptr;
    opened.ok = mixer != nullptr && ZIMORA_BIND(sdl, kSdlFile, t, SDL_SetHint) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_GetError) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_InitSubSystem) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_QuitSubSystem) &&
                ZIMORA_BIND(sdl, kSdlFile, t, SDL_RWFromConstMem) &&
                ZIMORA_BIND(mixer, kMixerFile, t, Mix_OpenAudioDevice) &&
                ZIMORA_BIND(mixer, kMixerFile, t, Mix_CloseAudio) &&
                ZIMORA_BIND(mixer, kMixerFile, t, Mix_LoadWAV_RW) &&
                ZIMORA_BIND(mixer, kMixerFile, t, Mix_FreeChunk) &&
                ZIMORA_BIND(mixer, kMixerFile, t, Mix_PlayChannel) &&
                ZIMORA_BIND(mixer, kMixerFile, t, Mix_HaltChannel) &&
                ZIMORA_BIND(mixer, kMixerFile, t, Mix_HookMusic);
    return opened;
}

#undef ZIMORA_BIND

const Opened<MixerLibrary>& MixerOnce() {
    static const Opened<MixerLibrary> opened = LoadMixer();
    return opened;
}

template <class Table> const Table* Answer(const Opened<Table>& opened, std::string& error) {
    if (opened.ok)
        return &opened.table;
    error = opened.error;
    return nullptr;
}

} // namespace

const MixerLibrary* OpenMixerLibrary(std::string& error) {
    return Answer(MixerOnce(), error);
}

const MixerLibrary& Mixer() {
    return MixerOnce().table;
}

} // namespace zimora
