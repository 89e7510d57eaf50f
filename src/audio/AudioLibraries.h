#pragma once

#include <string>

#include <alsa/asoundlib.h>
#include <pulse/error.h>
#include <pulse/simple.h>

namespace zimora {

// Linux only (Windows plays through waveOut, SoundSink.cpp). The sound libraries, PulseAudio's
// simple client and ALSA, are opened with dlopen when the program first plays something, not
// linked into it. A player who has sound and music off never loads them, no player waits for
// them before the window shows, and a desktop without one of them still plays through the
// other.
//
// Each table holds the calls that the audio code makes, named as the library names them, so
// that `pulse.pa_simple_write(...)` reads as the library's own call.

struct PulseLibrary {
    decltype(&::pa_simple_new) pa_simple_new;
    decltype(&::pa_simple_write) pa_simple_write;
    decltype(&::pa_simple_free) pa_simple_free;
    decltype(&::pa_strerror) pa_strerror;
};

struct AlsaLibrary {
    decltype(&::snd_pcm_open) snd_pcm_open;
    decltype(&::snd_pcm_set_params) snd_pcm_set_params;
    decltype(&::snd_pcm_writei) snd_pcm_writei;
    decltype(&::snd_pcm_recover) snd_pcm_recover;
    decltype(&::snd_pcm_close) snd_pcm_close;
    decltype(&::snd_strerror) snd_strerror;
    decltype(&::snd_lib_error_set_handler) snd_lib_error_set_handler;
};

// A library's table, opened at the first call. Null when the library cannot be opened or lacks
// a call; `error` then names the library and says why. The answer is kept: a later call
// neither tries again nor waits.
const PulseLibrary* OpenPulseLibrary(std::string& error);
const AlsaLibrary* OpenAlsaLibrary(std::string& error);

// A table once open; only for code that runs after its Open succeeded.
const PulseLibrary& Pulse();
const AlsaLibrary& Alsa();

} // namespace zimora
