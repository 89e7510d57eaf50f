/*
 * Loads the PulseAudio simple client and ALSA at run time and fills one table of function pointers
 * for each. LoadPulse and LoadAlsa open the file and then bind each name in turn. They stop at the
 * first failure and leave its message in the Opened record. PulseOnce and AlsaOnce keep that
 * record in a function-local static, so each library is tried once per run. The Open functions
 * hand out the table or the stored message; Pulse and Alsa return the table without checking.
 */
#include "audio/AudioLibraries.h"

#include <dlfcn.h>

#include <type_traits>

namespace zimora {
namespace {

// The names the libraries' packages install for programs, as the linker would record them.
constexpr const char* kPulseFile = "libpulse-simple.so.0";
constexpr const char* kAlsaFile = "libasound.so.2";

// The entries start null from `table{}` and stay null past the first failed bind, so callers look
// at `ok`, not at the entries.
template <class Table> struct Opened {
    Table table{};
    bool ok = false;
    std::string error;
};

// Opens `file` for good (a library in use is never closed) and says why when it cannot.
void* OpenFile(const char* file, std::string& error) {
    // RTLD_NOW resolves the library's own dependencies at once, so a missing one fails here rather
    // than at a later call. RTLD_LOCAL keeps its symbols out of the lookups of libraries opened
    // later.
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

// #name turns the field name into the symbol looked up, so each field must keep the library's
// spelling; `error` must be in scope where the macro is used.
#define ZIMORA_BIND(handle, file, table, name) Bind(handle, file, #name, table.name, error)

Opened<PulseLibrary> LoadPulse() {
    Opened<PulseLibrary> opened;
    std::string& error = opened.error;
    PulseLibrary& t = opened.table;
    void* pulse = OpenFile(kPulseFile, error);
    // && stops at the first missing piece, so `error` names only that one.
    opened.ok = pulse != nullptr && ZIMORA_BIND(pulse, kPulseFile, t, pa_simple_new) &&
                ZIMORA_BIND(pulse, kPulseFile, t, pa_simple_write) &&
                ZIMORA_BIND(pulse, kPulseFile, t, pa_simple_free) &&
                ZIMORA_BIND(pulse, kPulseFile, t, pa_strerror);
    return opened;
}

Opened<AlsaLibrary> LoadAlsa() {
    Opened<AlsaLibrary> opened;
    std::string& error = opened.error;
    AlsaLibrary& t = opened.table;
    void* alsa = OpenFile(kAlsaFile, error);
    opened.ok = alsa != nullptr && ZIMORA_BIND(alsa, kAlsaFile, t, snd_pcm_open) &&
                ZIMORA_BIND(alsa, kAlsaFile, t, snd_pcm_set_params) &&
                ZIMORA_BIND(alsa, kAlsaFile, t, snd_pcm_writei) &&
                ZIMORA_BIND(alsa, kAlsaFile, t, snd_pcm_recover) &&
                ZIMORA_BIND(alsa, kAlsaFile, t, snd_pcm_close) &&
                ZIMORA_BIND(alsa, kAlsaFile, t, snd_strerror) &&
                ZIMORA_BIND(alsa, kAlsaFile, t, snd_lib_error_set_handler);
    return opened;
}

#undef ZIMORA_BIND

const Opened<PulseLibrary>& PulseOnce() {
    // Initialised once, on the first call; concurrent first callers wait for it, and a failure is
    // kept just as a success is.
    static const Opened<PulseLibrary> opened = LoadPulse();
    return opened;
}

const Opened<AlsaLibrary>& AlsaOnce() {
    static const Opened<AlsaLibrary> opened = LoadAlsa();
    return opened;
}

template <class Table> const Table* Answer(const Opened<Table>& opened, std::string& error) {
    if (opened.ok)
        return &opened.table;
    error = opened.error;
    return nullptr;
}

} // namespace

const PulseLibrary* OpenPulseLibrary(std::string& error) {
    return Answer(PulseOnce(), error);
}

const AlsaLibrary* OpenAlsaLibrary(std::string& error) {
    return Answer(AlsaOnce(), error);
}

const PulseLibrary& Pulse() {
    // The table is returned even when loading failed; its entries are then null from the first
    // missing name on.
    return PulseOnce().table;
}

const AlsaLibrary& Alsa() {
    return AlsaOnce().table;
}

} // namespace zimora
