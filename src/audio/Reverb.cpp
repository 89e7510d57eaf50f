#include "audio/Reverb.h"

#include <cmath>

namespace zimora::synth {
namespace {

// About 1.2 s to fall by 60 dB, with the highs dying sooner: a wooden room, not a cathedral.
constexpr float kFeedback = 0.84f;
constexpr float kDamping = 0.3f;
constexpr float kInputGain = 0.08f;

} // namespace

Reverb::Reverb() {
    int next = 0;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < kCombs; ++i) {
            combs_[side][std::size_t(i)] = {
                .start = next, .length = kCombLengths[std::size_t(i)] + side * kSpread};
            next += combs_[side][std::size_t(i)].length;
        }
        for (int i = 0; i < kAllPasses; ++i) {
            allPasses_[side][std::size_t(i)] = {
                .start = next, .length = kAllPassLengths[std::size_t(i)] + side * kSpread};
            next += allPasses_[side][std::size_t(i)].length;
        }
    }
}

void Reverb::Clear() {
    memory_.fill(0.0f);
    for (int side = 0; side < 2; ++side) {
        for (Line& line : combs_[side])
            line.store = 0.0f;
    }
}

float Reverb::Comb(Line& line, float input) {
    float& cell = memory_[std::size_t(line.start + line.index)];
    const float output = cell;
    line.store = output * (1.0f - kDamping) + line.store * kDamping;
    // A tail that has died away is held at exact zero: numbers that small (denormals) would
    // slow every step of the filter down many times over.
    if (std::fabs(line.store) < 1e-15f)
        line.store = 0.0f;
    cell = input + line.store * kFeedback;
    if (++line.index == line.length)
        line.index = 0;
    return output;
}

float Reverb::AllPass(Line& line, float input) {
    float& cell = memory_[std::size_t(line.start + line.index)];
    const float delayed = cell;
    cell = input + delayed * 0.5f;
    if (std::fabs(cell) < 1e-15f)
        cell = 0.0f;
    if (++line.index == line.length)
        line.index = 0;
    return delayed - input;
}

void Reverb::Process(const float* send, float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
        const float input = send[i] * kInputGain;
        for (int side = 0; side < 2; ++side) {
            float sum = 0.0f;
            for (Line& comb : combs_[side])
                sum += Comb(comb, input);
            for (Line& allPass : allPasses_[side])
                sum = AllPass(allPass, sum);
            stereo[2 * i + side] += sum;
        }
    }
}

} // namespace zimora::synth
