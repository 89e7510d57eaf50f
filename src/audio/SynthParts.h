#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

// The small signal-processing pieces the music synthesiser is built from. Every one is a plain
// value with no allocation, cheap enough to run per sample for every voice.
//
// The synthesiser calls no function of the maths library: each one first called would map more
// of that library into memory (about 300 KB for the handful a synthesiser needs), so the few
// it needs are the table and polynomials here, accurate far beyond what can be heard.

namespace zimora::synth {

inline constexpr float kPi = std::numbers::pi_v<float>;

// sin(2 pi phase) for a phase in [0, 1), from a table with linear interpolation: within 1e-5
// of the exact value. A phase out of range reads a value of the table, never past it.
class SineTable {
  public:
    static constexpr int kSize = 2048;

    // The table is built by turning a unit vector kSize times by one step, in double precision:
    // the error after a whole turn stays near 1e-13.
    SineTable() {
        constexpr double kStepCos = 0.9999952938095762;   // cos(2 pi / kSize)
        constexpr double kStepSin = 0.003067956762965976; // sin(2 pi / kSize)
        double c = 1.0, s = 0.0;
        for (int i = 0; i <= kSize; ++i) {
            values_[std::size_t(i)] = float(s);
            const double turned = c * kStepCos - s * kStepSin;
            s = s * kStepCos + c * kStepSin;
            c = turned;
        }
    }

    float operator()(float phase) const {
        const float position = phase * kSize;
        const int index = int(position);
        const float fraction = position - float(index);
        const float a = values_[std::size_t(index & (kSize - 1))];
        const float b = values_[std::size_t((index & (kSize - 1)) + 1)];
        return a + (b - a) * fraction;
    }

  private:
    std::array<float, kSize + 1> values_{};
};

inline const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// 2^x for x from -126 to 127, within 1e-7 of the exact value: a polynomial for the fraction,
// the whole part put straight into the exponent.
inline float Exp2(float x) {
    int whole = int(x);
    if (float(whole) > x)
        --whole;
    const float f = x - float(whole);
    const float p =
        ((((0.00189510729f * f + 0.00894621467f) * f + 0.0558632827f) * f + 0.24014077f) * f +
         0.69315462f) *
            f +
        0.999999896f;
    return p * std::bit_cast<float>(std::uint32_t(std::clamp(whole, -126, 127) + 127) << 23);
}

// The per-sample multiplier that makes a level fall by 60 dB in `seconds`.
inline float DecayPerSample(float seconds, float sampleRate) {
    constexpr float kLog2Thousandth = -9.965784284662087f;
    return seconds <= 0.0f ? 0.0f : Exp2(kLog2Thousandth / (seconds * sampleRate));
}

// atan(y / x) for y >= 0 and x > 0, within 2e-5 radians.
inline float ArcTangent(float y, float x) {
    const bool steep = y > x;
    const float t = steep ? x / y : y / x;
    const float t2 = t * t;
    const float a =
        t *
        (0.999878743f +
         t2 * (-0.330405574f + t2 * (0.180412684f + t2 * (-0.0854083083f + t2 * 0.0209318117f))));
    return steep ? kPi * 0.5f - a : a;
}

// Keeps a phase in [0, 1) after it has advanced by less than one cycle.
inline float Wrap(float phase) {
    return phase >= 1.0f ? phase - 1.0f : phase;
}

// cos(2 pi phase) for a phase in [0, 1).
inline float Cosine(float phase) {
    return Sine()(Wrap(phase + 0.25f));
}

// The correction that takes the step out of a naive sawtooth or square wave near its jump,
// so that the wave has almost no energy above half the sample rate to fold back as aliases.
// `phase` is where the wave is in its cycle, `step` the phase advance per sample.
inline float PolyBlep(float phase, float step) {
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

inline float Sawtooth(float phase, float step) {
    return 2.0f * phase - 1.0f - PolyBlep(phase, step);
}

// A square wave with the same band limit: two sawtooth waves half a cycle apart.
inline float Square(float phase, float step) {
    return Sawtooth(phase, step) - Sawtooth(Wrap(phase + 0.5f), step);
}

// White noise in [-1, 1) from a xorshift generator: no state shared between voices, so the
// audio thread never touches a global generator.
class Noise {
  public:
    explicit Noise(std::uint32_t seed = 0x9E3779B9u) : state_(seed | 1u) {}

    float operator()() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(std::int32_t(state_)) * (1.0f / 2147483648.0f);
    }

  private:
    std::uint32_t state_;
};

// A two-pole state-variable filter (trapezoidal integration): stable at every cutoff below
// half the sample rate and free of the zipper noise of a direct-form filter when its cutoff
// moves. Low-pass, band-pass and high-pass come from one step.
class StateVariableFilter {
  public:
    struct Outputs {
        float low;
        float band;
        float high;
    };

    // `cutoff` is a fraction of the sample rate (clamped below 0.49); `damping` is 1/Q.
    void Tune(float cutoff, float damping) {
        const float half = 0.5f * std::clamp(cutoff, 0.0f, 0.49f);
        const float g = Sine()(half) / Cosine(half); // tan(pi cutoff)
        k_ = damping;
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    Outputs Step(float input) {
        const float v3 = input - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return {v2, v1, input - k_ * v1 - v2};
    }

    void Clear() { ic1_ = ic2_ = 0.0f; }

  private:
    float k_ = 1.4f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

// A loudness envelope: a linear rise over the attack, an exponential fall towards the
// sustain level, and an exponential release to silence.
class Envelope {
  public:
    enum class Stage { Attack, Decay, Release, Done };

    void Start(float attack, float decay, float sustain, float release, float sampleRate) {
        stage_ = Stage::Attack;
        level_ = 0.0f;
        attackStep_ = attack <= 0.0f ? 1.0f : 1.0f / (attack * sampleRate);
        decayFactor_ = DecayPerSample(decay, sampleRate);
        sustain_ = sustain;
        releaseFactor_ = DecayPerSample(release, sampleRate);
    }

    void Release() {
        if (stage_ != Stage::Done)
            stage_ = Stage::Release;
    }

    float Step() {
        switch (stage_) {
        case Stage::Attack:
            level_ += attackStep_;
            if (level_ >= 1.0f) {
                level_ = 1.0f;
                stage_ = Stage::Decay;
            }
            break;
        case Stage::Decay:
            level_ = sustain_ + (level_ - sustain_) * decayFactor_;
            break;
        case Stage::Release:
            level_ *= releaseFactor_;
            if (level_ < 1e-4f) {
                level_ = 0.0f;
                stage_ = Stage::Done;
            }
            break;
        case Stage::Done:
            break;
        }
        return level_;
    }

    Stage CurrentStage() const { return stage_; }
    float Level() const { return level_; }

  private:
    Stage stage_ = Stage::Done;
    float level_ = 0.0f;
    float attackStep_ = 1.0f;
    float decayFactor_ = 0.0f;
    float sustain_ = 1.0f;
    float releaseFactor_ = 0.0f;
};

} // namespace zimora::synth
