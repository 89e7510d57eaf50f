#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zimora {

// The samples of a wave file, as 16-bit values interleaved by channel.
struct WaveSound {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

// Reads a RIFF WAVE file of 8- or 16-bit PCM, mono or stereo, at 1 to 192,000 samples a
// second. Nothing when the bytes are anything else or a chunk runs past their end.
std::optional<WaveSound> ReadWave(std::span<const std::uint8_t> bytes);

// The sound as interleaved stereo at `rate`: mono is put on both sides, and another rate is
// resampled with a windowed-sinc filter that keeps what lies below both Nyquist frequencies.
std::vector<std::int16_t> ToStereo(const WaveSound& sound, int rate);

} // namespace zimora
