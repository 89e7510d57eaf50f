#pragma once

#include <array>
#include <cstdint>

// What each General MIDI program and percussion key sounds like in the music synthesiser: a
// technique and a handful of numbers each, in two tables. A program is drawn by its family
// (plucked string, pipe, bowed string, struck bar, drum), so a player's own MIDI file gets a
// fitting sound for every program, not only the ones the game's own pieces use.

namespace zimora::synth {

enum class SoundKind : std::uint8_t {
    Plucked, // a string in a delay line excited by a burst of noise (Karplus-Strong); pianos too
    Pipe,    // a sine with a little second and third harmonic and breath noise
    Bowed,   // band-limited sawtooth or square waves through a low-pass filter
    Struck,  // decaying sine partials: electric pianos, bars, bells, and organs that hold
    Drum,    // a pitch-swept tone, filtered noise and metallic partials, per percussion key
};

enum class NoiseBand : std::uint8_t { Low, Band, High };

inline constexpr int kPartials = 6;

// A percussion sound. Levels are linear, times are seconds until a part has fallen by 60 dB.
struct DrumSound {
    float level = 1.0f;
    float pan = 0.5f; // 0 left, 1 right
    // A sine gliding from `toneStart` Hz down to `toneEnd` Hz (time constant `sweep`).
    float tone = 0.0f;
    float toneStart = 100.0f;
    float toneEnd = 100.0f;
    float sweep = 0.02f;
    float toneRing = 0.2f;
    // Noise through a two-pole filter.
    float noise = 0.0f;
    NoiseBand band = NoiseBand::High;
    float noiseCutoff = 5000.0f;
    float noiseDamping = 1.4f;
    float noiseRing = 0.1f;
    // Four sines at inharmonic ratios of `metalBase` Hz: bells, triangles, cymbals' ring.
    float metal = 0.0f;
    float metalBase = 1000.0f;
    float metalRing = 0.5f;
    // Sounds of one non-zero group cut each other off, as a closed hi-hat silences an open one.
    std::uint8_t chokeGroup = 0;
};

// A melodic instrument. Levels are linear; times are in seconds (rings and decays until the
// sound has fallen by 60 dB at middle C, attacks until it is fully there).
struct InstrumentSound {
    SoundKind kind = SoundKind::Struck;
    float level = 1.0f;
    // The loudness envelope; plucked, struck and drum sounds decay by themselves and use only
    // the attack and the release after the key is let go.
    float attack = 0.002f;
    float decay = 1.0f;
    float sustain = 1.0f;
    float release = 0.3f;
    // How much louder and brighter a hard touch is: 0 keeps the tone, 1 is a strong change.
    float hardness = 0.5f;
    // A burst of band-limited noise at the start: a pick, a hammer, a chiff of breath.
    float chiff = 0.0f;
    float chiffTime = 0.01f;
    float chiffCutoff = 4000.0f;
    // Plucked: the string's ring, where it is plucked (a fraction of its length), how much
    // its damping darkens the sound on each pass (0 to 0.95), and how bright the pluck is at full
    // velocity (0 to 1: a finger's flesh to a plectrum's edge).
    float ring = 2.0f;
    float pluckPoint = 0.15f;
    float damping = 0.3f;
    float pluckBrightness = 0.5f;
    // Pipe: harmonics against the fundamental, and breath noise.
    float second = 0.0f;
    float third = 0.0f;
    float breath = 0.0f;
    // Bowed: a second oscillator `detune` cents apart at `unison` level, square instead of
    // sawtooth, a filter cutoff of `cutoffBase` Hz plus `cutoff` times the pitch, and how far
    // the cutoff follows the envelope (brass opens as it is blown).
    float detune = 0.0f;
    float unison = 0.0f;
    bool square = false;
    float cutoffBase = 500.0f;
    float cutoff = 4.0f;
    float filterFollow = 0.0f;
    // Bowed: the resonances of a solo instrument's wooden body, two peaks (in Hz) added at
    // `body` level to the string's tone.
    float body = 0.0f;
    float bodyLow = 450.0f;
    float bodyHigh = 2800.0f;
    // Struck: partials as ratios of the pitch, their levels and rings (a ring of 0 holds).
    std::array<float, kPartials> ratios{};
    std::array<float, kPartials> amplitudes{};
    std::array<float, kPartials> rings{};
    // Tremolo as on a vibraphone: depth (0 to 1) and rate in Hz.
    float tremolo = 0.0f;
    float tremoloRate = 5.0f;
    // Vibrato: depth in cents, rate in Hz, and the delay before it sets in.
    float vibrato = 0.0f;
    float vibratoRate = 5.0f;
    float vibratoDelay = 0.3f;
    // For a drum played as an instrument (timpani, taiko): its sound, tuned to the note.
    const DrumSound* drum = nullptr;
};

const InstrumentSound& SoundOfProgram(int program);
// The sound of a key on the percussion channel; keys without a General MIDI sound get a soft
// tick, so nothing a file sends there is silent or loud by surprise.
const DrumSound& SoundOfDrumKey(int key);

} // namespace zimora::synth
