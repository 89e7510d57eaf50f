#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "audio/Synthesizer.h"

namespace zimora::test {

// The synthesiser on the heap, as the player holds it, with helpers to play and measure it.
class SynthBench {
  public:
    static constexpr int kRate = synth::Synthesizer::kSampleRate;

    SynthBench() : synth_(std::make_unique<synth::Synthesizer>()) {}

    synth::Synthesizer& Synth() { return *synth_; }

    void Send(int status, int data1, int data2 = 0) {
        synth_->Send(std::uint8_t(status), std::uint8_t(data1), std::uint8_t(data2));
    }

    // `seconds` of interleaved stereo sound.
    std::vector<float> Render(double seconds) {
        std::vector<float> sound(2 * std::size_t(seconds * kRate));
        synth_->Render(sound.data(), int(sound.size() / 2));
        return sound;
    }

    // The left channel of `stereo`.
    static std::vector<float> Left(const std::vector<float>& stereo) {
        std::vector<float> left(stereo.size() / 2);
        for (std::size_t i = 0; i < left.size(); ++i)
            left[i] = stereo[2 * i];
        return left;
    }

    static double Rms(const std::vector<float>& samples) {
        double sum = 0.0;
        for (float s : samples)
            sum += double(s) * s;
        return samples.empty() ? 0.0 : std::sqrt(sum / double(samples.size()));
    }

    // The strength of `hertz` in `samples` (Goertzel's single-frequency DFT).
    static double Strength(const std::vector<float>& samples, double hertz) {
        const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hertz / kRate);
        double s1 = 0.0, s2 = 0.0;
        for (float x : samples) {
            const double s0 = x + coefficient * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    }

  private:
    std::unique_ptr<synth::Synthesizer> synth_;
};

} // namespace zimora::test
