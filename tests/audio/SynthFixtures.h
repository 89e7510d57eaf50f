#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "audio/MusicSynth.h"

namespace zimora::test {

// The music's synthesiser with the font the game's packages install, as the player holds it,
// with helpers to play and measure it.
class SynthBench {
  public:
    static constexpr int kRate = MusicSynth::kSampleRate;

    SynthBench() {
        Result<std::unique_ptr<MusicSynth>> opened = MusicSynth::Open(MusicSynth::kFallbackFont);
        EXPECT_TRUE(opened) << opened.error();
        if (opened)
            synth_ = std::move(opened.value());
    }

    MusicSynth& Synth() { return *synth_; }

    void Send(int status, int data1, int data2 = 0) {
        synth_->Send(std::uint8_t(status), std::uint8_t(data1), std::uint8_t(data2));
    }

    // `seconds` of interleaved stereo sound.
    std::vector<float> Render(double seconds) {
        std::vector<float> sound(2 * std::size_t(seconds * kRate));
        synth_->Render(sound.data(), int(sound.size() / 2));
        return sound;
    }

    static double Rms(const std::vector<float>& samples) {
        double sum = 0.0;
        for (float s : samples)
            sum += double(s) * s;
        return samples.empty() ? 0.0 : std::sqrt(sum / double(samples.size()));
    }

  private:
    std::unique_ptr<MusicSynth> synth_;
};

} // namespace zimora::test
