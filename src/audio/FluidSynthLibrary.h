#pragma once

#include <string>

#include <fluidsynth.h>

namespace zimora {

// FluidSynth, the synthesiser the music plays on, is opened with dlopen (LoadLibrary on
// Windows) when the first piece is to be played, not linked into the program: a player with
// music off never loads it, nobody waits for it before the window shows, and a system without
// it still plays its sound effects.
//
// The table holds the calls that the music code makes, named as the library names them, so
// that `fluid.fluid_synth_noteon(...)` reads as the library's own call.
struct FluidSynthLibrary {
    decltype(&::new_fluid_settings) new_fluid_settings;
    decltype(&::delete_fluid_settings) delete_fluid_settings;
    decltype(&::fluid_settings_setint) fluid_settings_setint;
    decltype(&::fluid_settings_setnum) fluid_settings_setnum;
    decltype(&::new_fluid_synth) new_fluid_synth;
    decltype(&::delete_fluid_synth) delete_fluid_synth;
    decltype(&::fluid_is_soundfont) fluid_is_soundfont;
    decltype(&::fluid_synth_sfload) fluid_synth_sfload;
    decltype(&::fluid_synth_noteon) fluid_synth_noteon;
    decltype(&::fluid_synth_noteoff) fluid_synth_noteoff;
    decltype(&::fluid_synth_cc) fluid_synth_cc;
    decltype(&::fluid_synth_pitch_bend) fluid_synth_pitch_bend;
    decltype(&::fluid_synth_program_change) fluid_synth_program_change;
    decltype(&::fluid_synth_channel_pressure) fluid_synth_channel_pressure;
    decltype(&::fluid_synth_key_pressure) fluid_synth_key_pressure;
    decltype(&::fluid_synth_system_reset) fluid_synth_system_reset;
    decltype(&::fluid_synth_all_notes_off) fluid_synth_all_notes_off;
    decltype(&::fluid_synth_all_sounds_off) fluid_synth_all_sounds_off;
    decltype(&::fluid_synth_write_float) fluid_synth_write_float;
    decltype(&::fluid_synth_get_active_voice_count) fluid_synth_get_active_voice_count;
    decltype(&::fluid_set_log_function) fluid_set_log_function;
    decltype(&::fluid_version_str) fluid_version_str;
};

// The table, opened at the first call. Null when the library cannot be opened or lacks a call;
// `error` then names the library and says why. The answer is kept: a later call neither tries
// again nor waits.
const FluidSynthLibrary* OpenFluidSynthLibrary(std::string& error);

} // namespace zimora
