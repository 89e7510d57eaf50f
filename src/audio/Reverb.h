#pragma once

#include <array>

namespace zimora::synth {

// A small stereo room: six parallel comb filters with damped feedback and two all-pass filters
// in series per side, the sides a little apart in length so that the tail is wide. Its delay
// lines are fixed arrays (about 70 KB) sized for the synthesiser's sample rate.
class Reverb {
  public:
    Reverb();

    // Adds the room's answer to `send` (one mono sample per frame) to the interleaved stereo
    // `frames` of `stereo`.
    void Process(const float* send, float* stereo, int frames);
    void Clear();

  private:
    static constexpr int kCombs = 6;
    static constexpr int kAllPasses = 2;
    static constexpr int kSpread = 31;
    static constexpr std::array<int, kCombs> kCombLengths = {1103, 1171, 1249, 1327, 1399, 1453};
    static constexpr std::array<int, kAllPasses> kAllPassLengths = {547, 431};
    static constexpr int kMemory = 2 * (1103 + 1171 + 1249 + 1327 + 1399 + 1453 + 547 + 431) +
                                   2 * (kCombs + kAllPasses) * kSpread;

    struct Line {
        int start = 0;
        int length = 0;
        int index = 0;
        float store = 0.0f; // the comb's damping filter
    };

    float Comb(Line& line, float input);
    float AllPass(Line& line, float input);

    std::array<Line, kCombs> combs_[2];
    std::array<Line, kAllPasses> allPasses_[2];
    std::array<float, kMemory> memory_{};
};

} // namespace zimora::synth
