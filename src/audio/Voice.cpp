/*
 * Renders one note as a block of mono samples, by one of five methods: a plucked string in a tuned
 * delay loop, a pipe of sines and filtered breath, two detuned band-limited oscillators through
 * filters, a sum of decaying partials, or a drum of gliding tone, filtered noise and metal
 * partials. Start or StartDrum must come first; both go through StartCommon, which resets every
 * per-note field. Render then takes one pitch for the whole block from bend and vibrato and hands
 * the block to the method for the sound's kind. Each method steps the envelope once per sample and
 * scales by gain_. Render also keeps the block's peak in loudness_ and clears active_ once the
 * note has ended. The arrays phase_, partialLevel_ and partialFactor_ are shared by all kinds:
 * drums keep their tone in slot 0 and their metal partials in slots 1 to 4.
 */
#include "audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace zimora::synth {
namespace {

// The reference pitch for RingAt and for the pitch scale of drum instruments played from the
// keyboard.
constexpr float kMiddleC = 261.63f;
// Below this a voice that no longer rises is inaudible (-100 dB) and is let go.
constexpr float kSilent = 1e-5f;
// Partials and harmonics above this fraction of the sample rate are left out, not aliased.
constexpr float kHighestStep = 0.45f;
// The ratios of a metal part's partials: inharmonic, as a struck bar or plate rings.
constexpr std::array<float, 4> kMetalRatios = {1.0f, 1.47f, 2.09f, 2.56f};
// The level of each metal partial relative to the first, before it is scaled by the drum's metal
// amount.
constexpr std::array<float, 4> kMetalLevels = {1.0f, 0.7f, 0.5f, 0.35f};

// The fractional part for x >= 0. The cast truncates towards zero, so a negative x would give a
// negative result.
float Fraction(float x) {
    return x - float(int(x));
}

// Higher notes of a plucked string or a struck bar die away sooner, as real ones do.
float RingAt(float ring, float hertz) {
    return ring * std::clamp(std::sqrt(kMiddleC / hertz), 0.25f, 3.0f);
}

} // namespace

void Voice::StartCommon(float sampleRate, std::uint32_t seed) {
    active_ = true;
    releasing_ = false;
    sustained = false;
    sampleRate_ = sampleRate;
    seconds_ = 0.0f;
    loudness_ = 1.0f;
    noise_ = Noise(seed * 2654435761u + 12345u);
    chiffLevel_ = 0.0f;
    phase_.fill(0.0f);
    partialLevel_.fill(0.0f);
    partialFactor_.fill(1.0f);
    // Notes of one chord do not waver in step.
    vibratoPhase_ = 0.5f + 0.5f * noise_();
    tremoloPhase_ = 0.0f;
    filter_.Clear();
    filter2_.Clear();
    bodyLow_.Clear();
    bodyHigh_.Clear();
    chiffFilter_.Clear();
}

void Voice::Start(const InstrumentSound& sound, int key, int velocity, float sampleRate,
                  std::uint32_t seed) {
    // Key 69 gives 440 Hz and each key is a semitone: key 60 gives 440 * 2^(-9/12) = 261.63 Hz.
    const float hertz = 440.0f * Exp2(float(key - 69) / 12.0f);
    if (sound.kind == SoundKind::Drum) {
        // The key sets the drum's pitch relative to middle C. Key 72 gives a scale of about 2.0,
        // and key 60 gives 1.0.
        StartDrum(*sound.drum, hertz / kMiddleC, velocity, sampleRate, seed);
        gain_ *= sound.level;
        return;
    }
    sound_ = &sound;
    drumSound_ = nullptr;
    StartCommon(sampleRate, seed);
    baseHertz_ = hertz;
    const float v = float(std::clamp(velocity, 1, 127)) / 127.0f;
    // The loudness follows the square of the velocity (40 log10 v dB), as General MIDI asks;
    // a harder touch also brightens the tone, the more so for a percussive instrument.
    gain_ = sound.level * v * v;
    // With hardness 0 the tone is always fully bright; with hardness 1 brightness equals v.
    // Example: hardness 0.5 at v = 0.5 gives 0.75.
    brightness_ = 1.0f - sound.hardness + sound.hardness * v;
    envelope_.Start(sound.attack, sound.decay, sound.sustain, sound.release, sampleRate);
    chiffLevel_ = sound.chiff * (0.4f + 0.6f * v);
    chiffFactor_ = DecayPerSample(sound.chiffTime, sampleRate);
    chiffFilter_.Tune(sound.chiffCutoff / sampleRate, 1.0f);

    switch (sound.kind) {
    case SoundKind::Plucked: {
        // Clears the tuned pitch so that TuneString, which needs sampleRate_ from StartCommon,
        // always runs for a new note.
        tunedHertz_ = 0.0f;
        TuneString(hertz);
        const float ring = RingAt(sound.ring, hertz);
        // The loop passes `hertz` times a second; its gain takes the ring to -60 dB.
        loopGain_ = DecayPerSample(ring, hertz);
        damped_ = allPassIn_ = allPassOut_ = 0.0f;
        // The pluck: noise, darker for a soft touch, with the harmonics that have a node at
        // the plucking point taken out, and no offset that would take long to die away.
        const int length = stringDelay_;
        const float smoothing = std::max(0.03f, sound.pluckBrightness * brightness_);
        float low = 0.0f;
        for (int i = 0; i < length; ++i) {
            // A one-pole low-pass on the noise: a smaller smoothing gives a darker pluck, never
            // below 0.03.
            low += smoothing * (noise_() - low);
            string_[std::size_t(i)] = low;
        }
        // Example: pluckPoint 0.25 and length 100 give node 25. Subtracting the sample 25 places
        // earlier nulls every fourth harmonic.
        const int node = std::max(1, int(sound.pluckPoint * float(length) + 0.5f));
        // Runs downwards so that each subtraction reads a sample not yet changed.
        for (int i = length - 1; i >= node; --i)
            string_[std::size_t(i)] -= string_[std::size_t(i - node)];
        float mean = 0.0f;
        for (int i = 0; i < length; ++i)
            mean += string_[std::size_t(i)];
        mean /= float(length);
        float power = 0.0f;
        for (int i = 0; i < length; ++i) {
            string_[std::size_t(i)] -= mean;
            power += string_[std::size_t(i)] * string_[std::size_t(i)];
        }
        // Sets the pluck's RMS to 0.5. An all-zero pluck stays silent rather than dividing by
        // zero.
        const float scale = power > 0.0f ? 0.5f / std::sqrt(power / float(length)) : 0.0f;
        for (int i = 0; i < length; ++i)
            string_[std::size_t(i)] *= scale;
        // The first read, at writeIndex_ - stringDelay_, lands on sample 0, the start of the
        // pluck.
        writeIndex_ = length;
        break;
    }
    case SoundKind::Bowed:
        // Two bows never start in step.
        phase_[0] = 0.5f + 0.5f * noise_();
        phase_[1] = 0.5f + 0.5f * noise_();
        bodyLow_.Tune(sound.bodyLow / sampleRate, 0.5f);
        bodyHigh_.Tune(sound.bodyHigh / sampleRate, 0.7f);
        break;
    case SoundKind::Struck:
        for (std::size_t i = 0; i < kPartials; ++i) {
            const float partialHertz = hertz * sound.ratios[i];
            if (sound.ratios[i] <= 0.0f || partialHertz >= kHighestStep * sampleRate)
                continue;
            partialLevel_[i] = sound.amplitudes[i] * (i == 0 ? 1.0f : brightness_);
            partialFactor_[i] =
                sound.rings[i] > 0.0f
                    ? DecayPerSample(RingAt(sound.rings[i], partialHertz), sampleRate)
                    : 1.0f;
        }
        break;
    case SoundKind::Pipe:
    case SoundKind::Drum:
        break;
    }
}

void Voice::StartDrum(const DrumSound& sound, float pitchScale, int velocity, float sampleRate,
                      std::uint32_t seed) {
    sound_ = nullptr;
    drumSound_ = &sound;
    StartCommon(sampleRate, seed);
    const float v = float(std::clamp(velocity, 1, 127)) / 127.0f;
    // The envelope below holds full level (sustain 1.0), so the sound's own decay factors shape
    // the drum, and the envelope only matters when a choke releases it over 50 ms.
    gain_ = sound.level * v * v;
    brightness_ = v;
    pitchScale_ = pitchScale;
    envelope_.Start(0.0005f, 1.0f, 1.0f, 0.05f, sampleRate);
    toneGlide_ = 1.0f;
    constexpr float kLog2E = 1.4426950408889634f;
    // This equals e^(-1 / (sweep * sampleRate)), so the glide keeps 1/e (about 37%) of its
    // distance from toneEnd after `sweep` seconds.
    toneGlideFactor_ = Exp2(-kLog2E / (sound.sweep * sampleRate));
    toneLevel_ = sound.tone;
    toneFactor_ = DecayPerSample(sound.toneRing, sampleRate);
    noiseLevel_ = sound.noise * (0.6f + 0.4f * v);
    noiseFactor_ = DecayPerSample(sound.noiseRing, sampleRate);
    filter_.Tune(sound.noiseCutoff * pitchScale / sampleRate, sound.noiseDamping);
    for (std::size_t i = 0; i < kMetalRatios.size(); ++i) {
        // Slot 0 holds the tone, so the metal partials take slots 1 to 4. Every one after the
        // first rings 0.8 times as long.
        partialLevel_[i + 1] = sound.metal * kMetalLevels[i];
        partialFactor_[i + 1] =
            DecayPerSample(sound.metalRing * (i == 0 ? 1.0f : 0.8f), sampleRate);
    }
}

// For a drum, only releasing_ is set: the drum keeps ringing but now counts as let go when voices
// are picked.
void Voice::Release() {
    releasing_ = true;
    if (drumSound_ == nullptr)
        envelope_.Release();
}

void Voice::Choke() {
    releasing_ = true;
    envelope_.Release();
}

void Voice::TuneString(float hertz) {
    float period = sampleRate_ / hertz;
    // A period too long for the delay line is halved, which raises the note by octaves until it
    // fits.
    while (period > float(kStringLength - 4))
        period *= 0.5f;
    // The loop holds the delay line, the damping filter (whose delay at this pitch is taken
    // exactly, so that the note is in tune however dark the string) and the all-pass, which
    // takes the remaining 0.5 to 1.5 samples.
    const float d = sound_->damping;
    const float turn = 1.0f / period;
    // The phase delay of the one-pole smoother at this pitch: d = 0 gives 0, and a low pitch gives
    // about d / (1 - d) samples.
    const float filterDelay =
        ArcTangent(d * Sine()(turn), 1.0f - d * Cosine(turn)) / (2.0f * kPi * turn);
    const float rest = period - filterDelay;
    // Example: a period of 100 with d = 0 gives whole = 99 and fraction = 1.0, so allPass_ = 0, a
    // pure one-sample delay, for 100 in all.
    const int whole = std::max(2, int(rest - 0.5f));
    const float fraction = rest - float(whole);
    allPass_ = (1.0f - fraction) / (1.0f + fraction);
    stringDelay_ = whole;
    tunedHertz_ = hertz;
}

float Voice::Chiff() {
    // Once the chiff has died away, its filter and the noise are no longer stepped.
    if (chiffLevel_ < kSilent)
        return 0.0f;
    const float value = chiffFilter_.Step(noise_()).band * chiffLevel_;
    chiffLevel_ *= chiffFactor_;
    return value;
}

void Voice::Render(float* out, int frames, float bend, float modulation) {
    if (!active_) {
        std::fill(out, out + frames, 0.0f);
        return;
    }
    const float blockSeconds = float(frames) / sampleRate_;
    // Time is advanced before rendering, so the vibrato fade-in is measured to the end of this
    // block.
    seconds_ += blockSeconds;
    if (drumSound_ != nullptr) {
        RenderDrum(out, frames);
    } else {
        float depth = modulation;
        if (sound_->vibrato > 0.0f)
            depth +=
                sound_->vibrato * std::clamp((seconds_ - sound_->vibratoDelay) / 0.5f, 0.0f, 1.0f);
        vibratoPhase_ = Fraction(vibratoPhase_ + sound_->vibratoRate * blockSeconds);
        const float semitones = bend + depth / 100.0f * Sine()(vibratoPhase_);
        // Bend and vibrato are held for the whole block; pitch moves only from block to block.
        const float hertz = baseHertz_ * Exp2(semitones / 12.0f);
        switch (sound_->kind) {
        case SoundKind::Plucked:
            RenderPlucked(out, frames, hertz);
            break;
        case SoundKind::Pipe:
            RenderPipe(out, frames, hertz);
            break;
        case SoundKind::Bowed:
            RenderBowed(out, frames, hertz);
            break;
        case SoundKind::Struck:
        case SoundKind::Drum:
            RenderStruck(out, frames, hertz);
            break;
        }
    }
    float peak = 0.0f;
    for (int i = 0; i < frames; ++i)
        peak = std::max(peak, std::fabs(out[i]));
    loudness_ = peak;
    const bool rising = envelope_.CurrentStage() == Envelope::Stage::Attack || seconds_ < 0.05f;
    // A note still in its attack or its first 50 ms is kept even when silent, so a slow rise is
    // not cut off before it is heard.
    if (envelope_.CurrentStage() == Envelope::Stage::Done || (!rising && peak < kSilent))
        active_ = false;
}

void Voice::RenderPlucked(float* out, int frames, float hertz) {
    // Retunes only for a pitch change above one part in 10,000. The write position stays where it
    // is, so the string keeps ringing.
    if (std::fabs(hertz - tunedHertz_) > 1e-4f * hertz)
        TuneString(hertz);
    constexpr int kMask = kStringLength - 1;
    const float damping = sound_->damping;
    for (int i = 0; i < frames; ++i) {
        const float tap = string_[std::size_t((writeIndex_ - stringDelay_) & kMask)];
        const float smoothed = (1.0f - damping) * tap + damping * damped_;
        damped_ = smoothed;
        // A first-order all-pass that adds the fractional part of the delay.
        const float tuned = allPass_ * smoothed + allPassIn_ - allPass_ * allPassOut_;
        allPassIn_ = smoothed;
        allPassOut_ = tuned;
        // Only the filtered, tuned sample goes back into the loop; the output below is the raw
        // tap.
        string_[std::size_t(writeIndex_)] = loopGain_ * tuned;
        writeIndex_ = (writeIndex_ + 1) & kMask;
        // Unlike the other kinds, the chiff here is scaled by the envelope.
        out[i] = (tap + Chiff()) * envelope_.Step() * gain_;
    }
}

void Voice::RenderPipe(float* out, int frames, float hertz) {
    const float step = std::min(hertz / sampleRate_, kHighestStep);
    // A harmonic at or above the band limit is dropped rather than folded back.
    const float second = 2.0f * step < kHighestStep ? sound_->second : 0.0f;
    const float third = 3.0f * step < kHighestStep ? sound_->third : 0.0f;
    // The breath noise is band-passed at twice the pitch, at most 8 kHz.
    filter_.Tune(std::min(hertz * 2.0f, 8000.0f) / sampleRate_, 0.8f);
    const float breath = sound_->breath * (0.5f + 0.5f * brightness_);
    const SineTable& sine = Sine();
    for (int i = 0; i < frames; ++i) {
        phase_[0] = Wrap(phase_[0] + step);
        const float p = phase_[0];
        const float tone =
            sine(p) + second * sine(Fraction(2.0f * p)) + third * sine(Fraction(3.0f * p));
        const float air = filter_.Step(noise_()).band * breath;
        out[i] = ((tone + air) * envelope_.Step() + Chiff()) * gain_;
    }
}

void Voice::RenderBowed(float* out, int frames, float hertz) {
    // The two oscillators lie half the detune either side of the note, so that the pair is in
    // tune as a whole.
    const float spread = Exp2(sound_->detune / 2400.0f);
    const float step = std::min(hertz / sampleRate_ / spread, kHighestStep);
    const float detuned = std::min(hertz / sampleRate_ * spread, kHighestStep);
    const float follow = sound_->filterFollow;
    // With follow 0 the cutoff is fixed; with follow 1 it scales with the envelope level, read
    // once at the start of each block.
    const float cutoff = (sound_->cutoffBase + sound_->cutoff * hertz * brightness_) *
                         (1.0f - follow + follow * envelope_.Level());
    filter_.Tune(cutoff / sampleRate_, 1.2f);
    filter2_.Tune(cutoff / sampleRate_, 1.6f);
    const float unison = sound_->unison;
    const bool square = sound_->square;
    const float body = sound_->body;
    for (int i = 0; i < frames; ++i) {
        phase_[0] = Wrap(phase_[0] + step);
        phase_[1] = Wrap(phase_[1] + detuned);
        const float wave = square
                               ? Square(phase_[0], step) + unison * Square(phase_[1], detuned)
                               : Sawtooth(phase_[0], step) + unison * Sawtooth(phase_[1], detuned);
        // Two two-pole low-passes in series give a steeper slope than one.
        float shaped = filter2_.Step(filter_.Step(wave).low).low;
        if (body > 0.0f)
            shaped += body * (bodyLow_.Step(shaped).band + bodyHigh_.Step(shaped).band);
        out[i] = (shaped * envelope_.Step() + Chiff()) * gain_;
    }
}

void Voice::RenderStruck(float* out, int frames, float hertz) {
    std::array<float, kPartials> steps{};
    std::size_t count = 0;
    for (std::size_t k = 0; k < kPartials; ++k) {
        steps[k] = std::min(hertz * sound_->ratios[k] / sampleRate_, kHighestStep);
        // count ends after the last partial with a level, so silent partials after it cost
        // nothing.
        if (partialLevel_[k] > 0.0f)
            count = k + 1;
    }
    float tremolo = 1.0f;
    if (sound_->tremolo > 0.0f) {
        tremoloPhase_ = Fraction(tremoloPhase_ + sound_->tremoloRate * float(frames) / sampleRate_);
        // The gain swings between 1 and 1 - tremolo. Example: a tremolo of 0.2 swings between 1.0
        // and 0.8, updated once per block.
        tremolo = 1.0f - sound_->tremolo * (0.5f + 0.5f * Sine()(tremoloPhase_));
    }
    const SineTable& sine = Sine();
    for (int i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (std::size_t k = 0; k < count; ++k) {
            phase_[k] = Wrap(phase_[k] + steps[k]);
            sum += partialLevel_[k] * sine(phase_[k]);
            // A factor of 1 (no ring given) leaves the partial at a steady level under the
            // envelope.
            partialLevel_[k] *= partialFactor_[k];
        }
        out[i] = (sum * tremolo * envelope_.Step() + Chiff()) * gain_;
    }
}

void Voice::RenderDrum(float* out, int frames) {
    const DrumSound& d = *drumSound_;
    // The glide is read once per block, so the tone's pitch moves in block steps from toneStart
    // towards toneEnd.
    const float toneHertz = (d.toneEnd + (d.toneStart - d.toneEnd) * toneGlide_) * pitchScale_;
    const float toneStep = std::min(toneHertz / sampleRate_, kHighestStep);
    std::array<float, kMetalRatios.size()> metalSteps{};
    for (std::size_t k = 0; k < kMetalRatios.size(); ++k) {
        const float step = d.metalBase * pitchScale_ * kMetalRatios[k] / sampleRate_;
        // A metal partial at or above the band limit gets step 0 and is skipped below.
        metalSteps[k] = step < kHighestStep ? step : 0.0f;
    }
    const SineTable& sine = Sine();
    for (int i = 0; i < frames; ++i) {
        phase_[0] = Wrap(phase_[0] + toneStep);
        float sum = toneLevel_ * sine(phase_[0]);
        toneLevel_ *= toneFactor_;
        toneGlide_ *= toneGlideFactor_;
        // Once the noise has died below kSilent, its filter is no longer stepped.
        if (noiseLevel_ > kSilent) {
            const StateVariableFilter::Outputs n = filter_.Step(noise_());
            const float shaped = d.band == NoiseBand::Low    ? n.low
                                 : d.band == NoiseBand::Band ? n.band
                                                             : n.high;
            sum += shaped * noiseLevel_;
            noiseLevel_ *= noiseFactor_;
        }
        for (std::size_t k = 0; k < kMetalRatios.size(); ++k) {
            float& level = partialLevel_[k + 1];
            if (level > kSilent && metalSteps[k] > 0.0f) {
                phase_[k + 1] = Wrap(phase_[k + 1] + metalSteps[k]);
                sum += level * sine(phase_[k + 1]);
                level *= partialFactor_[k + 1];
            }
        }
        out[i] = sum * envelope_.Step() * gain_;
    }
}

} // namespace zimora::synth
