/*
 * Parses RIFF WAVE bytes into 16-bit interleaved samples and converts them to interleaved stereo
 * at another rate. ReadWave walks the chunks after the 12-byte header, takes the format from the
 * "fmt " chunk, which has to come before "data", and returns at the first data chunk. ToStereo
 * copies frames directly when the rates match. Otherwise it builds each output frame as a weighted
 * sum of 32 input frames, with weights interpolated from a precomputed windowed-sinc table.
 */
#include "audio/WaveFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace zimora {
namespace {

// Little-endian read; the caller keeps all four bytes inside the buffer.
std::uint32_t Little32(const std::uint8_t* p) {
    return p[0] | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

unsigned Little16(const std::uint8_t* p) {
    return p[0] | unsigned(p[1]) << 8;
}

// Taps of the resampling filter on each side of a sample.
constexpr int kHalfTaps = 16;
// Points of the filter's table per input sample. Read by linear interpolation, the table stays
// within about -90 dB of the exact filter, and a sound converts in a millisecond or two instead
// of the tens that a sine and two cosines per tap took on the first click.
constexpr int kTableSteps = 256;

double Sinc(double x) {
    return x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

// Blackman window over [-1, 1].
double Window(double x) {
    const double phase = std::numbers::pi * (x + 1);
    return 0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2 * phase);
}

} // namespace

std::optional<WaveSound> ReadWave(std::span<const std::uint8_t> bytes) {
    const std::size_t size = bytes.size();
    const std::uint8_t* data = bytes.data();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WaveSound sound;
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::uint8_t* chunk = data + at;
        const std::uint32_t length = Little32(chunk + 4);
        // The loop condition keeps at + 8 <= size, so size - at - 8 cannot wrap, and any chunk
        // whose body would run past the end is rejected.
        if (length > size - at - 8)
            return std::nullopt;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || Little16(chunk + 8) != 1 /* PCM */)
                return std::nullopt;
            sound.channels = int(Little16(chunk + 10));
            const std::uint32_t rate = Little32(chunk + 12);
            bits = int(Little16(chunk + 22));
            if (sound.channels < 1 || sound.channels > 2 || rate < 1 || rate > 192'000 ||
                (bits != 8 && bits != 16))
                return std::nullopt;
            sound.rate = int(rate);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (bits == 0)
                return std::nullopt;
            const std::uint8_t* in = chunk + 8;
            // 8-bit samples are one byte and 16-bit samples two; an odd trailing byte is dropped.
            // The count is then cut to whole frames, so 7 stereo samples become 6.
            const std::size_t count = bits == 8 ? length : length / 2;
            sound.samples.resize(count - count % std::size_t(sound.channels));
            for (std::size_t i = 0; i < sound.samples.size(); ++i)
                sound.samples[i] = bits == 8 ? std::int16_t((in[i] - 128) * 256)
                                             : std::int16_t(Little16(in + 2 * i));
            return sound;
        }
        // RIFF pads each chunk body to an even length.
        at += 8 + length + (length & 1);
    }
    return std::nullopt;
}

std::vector<std::int16_t> ToStereo(const WaveSound& sound, int rate) {
    const int channels = sound.channels;
    const std::size_t frames = channels > 0 ? sound.samples.size() / std::size_t(channels) : 0;
    const auto in = [&](std::int64_t frame, int side) -> double {
        if (frame < 0 || frame >= std::int64_t(frames))
            return 0;
        return sound.samples[std::size_t(frame) * std::size_t(channels) +
                             std::size_t(std::min(side, channels - 1))];
    };
    if (frames == 0 || sound.rate <= 0 || rate <= 0)
        return {};

    const double step = double(sound.rate) / rate; // input frames per output frame
    // Only downsampling lowers the cutoff. Going from 48000 to 44100 gives a step of about 1.088
    // and a cutoff of about 0.919, which removes content above the output's Nyquist frequency;
    // upsampling keeps 1.
    const double cutoff = std::min(1.0, 1.0 / step);
    // 1000 frames at 22050 converted to 44100 give a step of 0.5 and 2000 output frames.
    const std::size_t outFrames = std::size_t(std::ceil(double(frames) / step));
    std::vector<std::int16_t> out(outFrames * 2);
    const auto store = [&](std::size_t j, int side, double value) {
        out[j * 2 + std::size_t(side)] =
            std::int16_t(std::clamp(std::lround(value), -32768L, 32767L));
    };
    if (sound.rate == rate) {
        for (std::size_t j = 0; j < outFrames; ++j)
            for (int side = 0; side < 2; ++side)
                store(j, side, in(std::int64_t(j), side));
        return out;
    }

    // The windowed sinc at x = i / kTableSteps - kHalfTaps, one point past each end.
    std::vector<double> filter(std::size_t(2 * kHalfTaps * kTableSteps + 2));
    for (std::size_t i = 0; i < filter.size(); ++i) {
        // The extra last point lets the interpolation below read filter[i + 1] at the highest
        // index.
        const double x = double(i) / kTableSteps - kHalfTaps;
        filter[i] =
            std::abs(x) > kHalfTaps ? 0.0 : cutoff * Sinc(cutoff * x) * Window(x / kHalfTaps);
    }
    std::array<double, 2 * kHalfTaps> weights{};
    for (std::size_t j = 0; j < outFrames; ++j) {
        const double t = double(j) * step;
        // The 32 taps run from floor(t) - 15 to floor(t) + 16, centred on the fractional input
        // position t.
        const auto first = std::int64_t(std::floor(t)) - kHalfTaps + 1;
        for (int k = 0; k < 2 * kHalfTaps; ++k) {
            // The distance from t to tap k, shifted by kHalfTaps and scaled to table steps. The
            // distances span frac - 16 up to frac + 15, so i + 1 stays inside the table.
            const double at = (t - double(first + k) + kHalfTaps) * kTableSteps;
            const auto i = std::size_t(at);
            weights[std::size_t(k)] = filter[i] + (filter[i + 1] - filter[i]) * (at - double(i));
        }
        // Weights depend only on t, so both sides share them; in() supplies 0 beyond the sound's
        // ends and gives mono's single channel to both sides.
        for (int side = 0; side < 2; ++side) {
            double sum = 0;
            for (int k = 0; k < 2 * kHalfTaps; ++k)
                sum += in(first + k, side) * weights[std::size_t(k)];
            // store rounds and clamps, since the sinc can overshoot full scale near loud edges.
            store(j, side, sum);
        }
    }
    return out;
}

} // namespace zimora
