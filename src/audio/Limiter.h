#pragma once

#include <array>

namespace zimora {

// Keeps the music below full scale whatever a MIDI file asks for, without pumping: a peak
// limiter that looks 1.5 ms ahead, so that it turns the gain down smoothly before a peak
// arrives instead of cutting into it, and lets it back up slowly. A piece at
// the game's usual level never reaches the threshold and passes untouched, delayed by the
// look-ahead.
class Limiter {
  public:
    // The highest sample the music ever reaches: 1 dB below full scale.
    static constexpr float kThreshold = 0.8913f;
    static constexpr int kLookAhead = 64;

    explicit Limiter(int sampleRate);

    // Forgets what it has heard and lets the gain back to 1.
    void Reset();
    // Limits `frames` frames of interleaved stereo in place.
    void Process(float* stereo, int frames);
    // The gain applied to the last frame processed: 1 while the music is below the threshold.
    float Gain() const { return float(smoothedSum_ / kLookAhead); }

  private:
    float release_; // what the gain is multiplied by each frame as it comes back up
    // The frames not yet let out, and for each the gain it needs on its own to stay under the
    // threshold; both are rings indexed by `next_`.
    std::array<float, 2 * kLookAhead> delayed_{};
    std::array<float, kLookAhead> needed_{};
    int loud_ = 0; // how many of them need the gain below 1
    // The gain the next frames may rise to, and the moving sum over the look-ahead of what
    // was asked of the gain; averaged, it turns any step into a ramp as long as the look-ahead.
    float held_ = 1.0f;
    std::array<float, kLookAhead> asked_{};
    double smoothedSum_ = kLookAhead;
    int next_ = 0;
};

} // namespace zimora
