/*
 * Loads the FluidSynth library at run time, through dlopen or through LoadLibraryA on Windows, and
 * fills a table of its function pointers. Load opens the file and binds each name in turn through
 * Find. It stops at the first name that is missing and leaves a message naming it in the Opened
 * record. OpenFluidSynthLibrary keeps that record in a function-local static, so the library is
 * tried once per run and every call returns the same table or the same message.
 */
#include "audio/FluidSynthLibrary.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <type_traits>

namespace zimora {
namespace {

// The name FluidSynth 2's package installs for programs, as the linker would record it.
#ifdef _WIN32
constexpr const char* kFluidSynthFile = "libfluidsynth-3.dll";
#else
constexpr const char* kFluidSynthFile = "libfluidsynth.so.3";
#endif

// `table{}` starts every entry null, and entries after a failed bind stay null; `ok` is the only
// flag callers rely on.
struct Opened {
    FluidSynthLibrary table{};
    bool ok = false;
    std::string error;
};

// Opens the library for good: a library in use is never closed.
void* OpenFile(std::string& error) {
#ifdef _WIN32
    // LoadLibraryA gives no reason here, so on Windows the message names only the file.
    void* handle = reinterpret_cast<void*>(::LoadLibraryA(kFluidSynthFile));
    if (handle == nullptr)
        error = std::string("The music library ") + kFluidSynthFile + " cannot be loaded";
#else
    // RTLD_NOW resolves the library's dependencies now, so a missing one fails here and not at
    // some later call; RTLD_LOCAL keeps its symbols from resolving those of libraries opened
    // afterwards.
    void* handle = dlopen(kFluidSynthFile, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        error = std::string("The music library ") + kFluidSynthFile + " cannot be loaded" +
                (why != nullptr ? std::string(" (") + why + ")" : std::string());
    }
#endif
    return handle;
}

// The one platform split for lookups: GetProcAddress needs the handle back as an HMODULE.
void* Find(void* handle, const char* name) {
#ifdef _WIN32
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(handle), name));
#else
    return dlsym(handle, name);
#endif
}

template <class Function>
bool Bind(void* handle, const char* name, Function& slot, std::string& error) {
    static_assert(std::is_pointer_v<Function>);
    // The static_assert limits Bind to pointer slots, and the cast gives the found address the
    // slot's type, which decltype takes from fluidsynth.h.
    slot = reinterpret_cast<Function>(Find(handle, name));
    if (slot == nullptr)
        error = std::string("The music library ") + kFluidSynthFile + " has no " + name;
    return slot != nullptr;
}

// Works only inside Load, where `handle`, `t` and `error` are the local names it expects; #name
// spells the field as the symbol to find.
#define ZIMORA_BIND(name) Bind(handle, #name, t.name, error)

Opened Load() {
    Opened opened;
    std::string& error = opened.error;
    FluidSynthLibrary& t = opened.table;
    void* handle = OpenFile(error);
    // && stops at the first missing name, so `error` names just that one and the slots after it
    // stay null.
    opened.ok = handle != nullptr && ZIMORA_BIND(new_fluid_settings) &&
                ZIMORA_BIND(delete_fluid_settings) && ZIMORA_BIND(fluid_settings_setint) &&
                ZIMORA_BIND(fluid_settings_setnum) && ZIMORA_BIND(new_fluid_synth) &&
                ZIMORA_BIND(delete_fluid_synth) && ZIMORA_BIND(fluid_is_soundfont) &&
                ZIMORA_BIND(fluid_synth_sfload) && ZIMORA_BIND(fluid_synth_noteon) &&
                ZIMORA_BIND(fluid_synth_noteoff) && ZIMORA_BIND(fluid_synth_cc) &&
                ZIMORA_BIND(fluid_synth_pitch_bend) && ZIMORA_BIND(fluid_synth_program_change) &&
                ZIMORA_BIND(fluid_synth_channel_pressure) &&
                ZIMORA_BIND(fluid_synth_key_pressure) && ZIMORA_BIND(fluid_synth_system_reset) &&
                ZIMORA_BIND(fluid_synth_all_notes_off) && ZIMORA_BIND(fluid_synth_all_sounds_off) &&
                ZIMORA_BIND(fluid_synth_write_float) &&
                ZIMORA_BIND(fluid_synth_get_active_voice_count) &&
                ZIMORA_BIND(fluid_set_log_function) && ZIMORA_BIND(fluid_version_str);
    return opened;
}

#undef ZIMORA_BIND

} // namespace

const FluidSynthLibrary* OpenFluidSynthLibrary(std::string& error) {
    // Built on the first call; concurrent first callers wait for it, and a failure is kept as
    // firmly as a success, with no later retry.
    static const Opened opened = Load();
    if (opened.ok)
        return &opened.table;
    error = opened.error;
    return nullptr;
}

} // namespace zimora
