#pragma once

#include <array>
#include <cstdint>

#include "audio/Instruments.h"
#include "audio/SynthParts.h"

namespace zimora::synth {

// One sounding note of the synthesiser: its instrument's technique, envelope and oscillators,
// rendered in short blocks as a mono signal. All its memory is inside the object or, for the
// plucked string's delay line, lent to it by the synthesiser once, so starting and stealing
// voices never allocates.
class Voice {
  public:
    static constexpr int kMaxBlock = 32;
    // Samples of the plucked string's delay line: strings down to about 22 Hz fit; lower ones
    // sound an octave up.
    static constexpr int kStringLength = 2048;

    // Gives the voice the kStringLength floats, zero at first, that a plucked string keeps.
    void LendString(float* string) { string_ = string; }

    // Starts `key` at `velocity` (1 to 127) with a melodic sound. `seed` varies the noise of
    // each note so that repeated notes do not sound copied.
    void Start(const InstrumentSound& sound, int key, int velocity, float sampleRate,
               std::uint32_t seed);
    // Starts a percussion sound; `pitchScale` tunes a drum played as an instrument.
    void StartDrum(const DrumSound& sound, float pitchScale, int velocity, float sampleRate,
                   std::uint32_t seed);
    // The key is let go: the note fades by its release. A drum rings on, as drums do.
    void Release();
    // Cuts a drum off quickly, as a closed hi-hat silences an open one.
    void Choke();
    // Ends the note at once.
    void Stop() { active_ = false; }

    // Writes `frames` (at most kMaxBlock) samples to `out`. `bend` is the channel's pitch
    // bend in semitones and `modulation` its vibrato depth in cents. A voice that has fallen
    // silent becomes inactive.
    void Render(float* out, int frames, float bend, float modulation);

    bool Active() const { return active_; }
    bool Releasing() const { return releasing_; }
    // How loud the voice is now, for choosing which voice to steal.
    float Loudness() const { return loudness_; }
    const DrumSound* Drum() const { return drumSound_; }

    // Which note this is, for the synthesiser's bookkeeping.
    std::uint8_t channel = 0;
    std::uint8_t key = 0;
    bool sustained = false;  // released while the sustain pedal was down
    std::uint32_t order = 0; // when it started, for stealing the oldest

  private:
    void RenderPlucked(float* out, int frames, float hertz);
    void RenderPipe(float* out, int frames, float hertz);
    void RenderBowed(float* out, int frames, float hertz);
    void RenderStruck(float* out, int frames, float hertz);
    void RenderDrum(float* out, int frames);
    float Chiff();
    void StartCommon(float sampleRate, std::uint32_t seed);
    void TuneString(float hertz);

    const InstrumentSound* sound_ = nullptr;
    const DrumSound* drumSound_ = nullptr;
    bool active_ = false;
    bool releasing_ = false;
    float loudness_ = 0.0f;
    float sampleRate_ = 44100.0f;
    float baseHertz_ = 440.0f;
    float gain_ = 0.0f;       // from the velocity
    float brightness_ = 0.0f; // 0 soft to 1 hard touch
    float seconds_ = 0.0f;    // since the start
    Envelope envelope_;
    Noise noise_;

    // The burst of noise at the start.
    float chiffLevel_ = 0.0f;
    float chiffFactor_ = 0.0f;
    StateVariableFilter chiffFilter_;

    // Oscillators: phases of the partials (struck, pipe, drum metal) or of the two sawtooth
    // waves (bowed), with their levels and per-sample decays.
    std::array<float, kPartials> phase_{};
    std::array<float, kPartials> partialLevel_{};
    std::array<float, kPartials> partialFactor_{};
    float vibratoPhase_ = 0.0f;
    float tremoloPhase_ = 0.0f;
    StateVariableFilter filter_;
    StateVariableFilter filter2_;
    StateVariableFilter bodyLow_;
    StateVariableFilter bodyHigh_;

    // The plucked string: a delay line with a one-pole low-pass in its loop (the damping of
    // the string, stronger for higher partials) and a first-order all-pass that tunes it
    // between whole samples.
    int stringDelay_ = 0;
    int writeIndex_ = 0;
    float loopGain_ = 0.0f;
    float allPass_ = 0.0f;
    float allPassIn_ = 0.0f;
    float allPassOut_ = 0.0f;
    float damped_ = 0.0f;
    float tunedHertz_ = 0.0f;

    // Drums: the tone's glide and level, the noise's level.
    float toneGlide_ = 1.0f;
    float toneGlideFactor_ = 0.0f;
    float toneLevel_ = 0.0f;
    float toneFactor_ = 0.0f;
    float noiseLevel_ = 0.0f;
    float noiseFactor_ = 0.0f;
    float pitchScale_ = 1.0f;

    float* string_ = nullptr;
};

} // namespace zimora::synth
