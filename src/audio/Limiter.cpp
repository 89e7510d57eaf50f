#include "audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace zimora {
namespace {

// How fast the gain comes back up once the loud passage is over. Slow enough that it does not
// swell as the notes of a loud piece die away and sink at the next beat, which would be heard
// as the music breathing; a short loud moment turned down by a few decibels is back within a
// second or two.
constexpr float kReleaseDecibelsPerSecond = 3.0f;

} // namespace

Limiter::Limiter(int sampleRate)
    : release_(std::pow(10.0f, kReleaseDecibelsPerSecond / 20.0f / float(sampleRate))) {
    Reset();
}

void Limiter::Reset() {
    delayed_.fill(0.0f);
    needed_.fill(1.0f);
    asked_.fill(1.0f);
    held_ = 1.0f;
    smoothedSum_ = kLookAhead;
    loud_ = 0;
    next_ = 0;
}

void Limiter::Process(float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& left = stereo[2 * i];
        float& right = stereo[2 * i + 1];
        const std::size_t slot = std::size_t(next_);
        // The frame leaving now entered a look-ahead ago; every gain averaged for it was asked
        // while it waited, each no higher than it needs, so it leaves under the threshold.
        const float gain = float(smoothedSum_ / kLookAhead);
        const float outLeft = delayed_[2 * slot] * gain;
        const float outRight = delayed_[2 * slot + 1] * gain;
        delayed_[2 * slot] = left;
        delayed_[2 * slot + 1] = right;
        left = outLeft;
        right = outRight;

        const float peak =
            std::max(std::fabs(delayed_[2 * slot]), std::fabs(delayed_[2 * slot + 1]));
        const float needed = peak > kThreshold ? kThreshold / peak : 1.0f;
        loud_ += int(needed < 1.0f) - int(needed_[slot] < 1.0f);
        needed_[slot] = needed;
        // Music below the threshold, the usual case, needs no search.
        const float lowest = loud_ == 0 ? 1.0f : *std::min_element(needed_.begin(), needed_.end());
        held_ = std::min({lowest, held_ * release_, 1.0f});
        smoothedSum_ += double(held_) - double(asked_[slot]);
        asked_[slot] = held_;
        next_ = (next_ + 1) % kLookAhead;
    }
}

} // namespace zimora
