#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <fluidsynth/types.h>

#include "audio/Limiter.h"
#include "platform/Result.h"

namespace zimora {

struct FluidSynthLibrary;

// The General MIDI synthesiser the music plays on: FluidSynth with a sound font, rendering
// interleaved stereo at kSampleRate when asked and nothing on its own, followed by the limiter
// that keeps any file below full scale. It takes MIDI channel messages as the file holds them.
//
// The font's samples are read from disk when a channel first selects an instrument that needs
// them, and let go when no channel does: a piece holds only its own instruments in memory.
class MusicSynth {
  public:
    static constexpr int kSampleRate = 44100;
    // The General MIDI font the system chose (Debian's alternative), and the one the game's
    // packages install when the system chose none.
    static constexpr const char* kSystemFont = "/usr/share/sounds/sf2/default-GM.sf2";
    static constexpr const char* kFallbackFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    // FluidSynth with the sound font `font`, or with the default one when `font` is empty or
    // cannot be read; Notice() then says so. Fails, with a message for the status line, when
    // the library cannot be loaded or no font can be read.
    static Result<std::unique_ptr<MusicSynth>> Open(const std::string& font);
    ~MusicSynth();
    MusicSynth(const MusicSynth&) = delete;
    MusicSynth& operator=(const MusicSynth&) = delete;

    // Why the font asked for is not the one playing; empty when it is.
    const std::string& Notice() const { return notice_; }

    // Silences every voice at once and sets every channel to the General MIDI defaults.
    void Reset();
    void Send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2);
    // Lets go of every note on every channel, as an all-notes-off would.
    void ReleaseAll();
    // Writes `frames` stereo frames to `stereo` (left, right, left, ...).
    void Render(float* stereo, int frames);
    int SoundingVoices() const;
    // How far the limiter has turned the music down: 1 while it plays below the threshold.
    float LimiterGain() const { return limiter_.Gain(); }

  private:
    // FluidSynth renders in steps of this many frames, and carries out what it was told at the
    // start of the next step.
    static constexpr int kDiscardedFrames = 64;

    MusicSynth(const FluidSynthLibrary& fluid, fluid_settings_t* settings, fluid_synth_t* synth);
    void RenderAway();

    const FluidSynthLibrary& fluid_;
    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
    Limiter limiter_{kSampleRate};
    std::array<float, 2 * kDiscardedFrames> discarded_{};
    std::string notice_;
};

} // namespace zimora
