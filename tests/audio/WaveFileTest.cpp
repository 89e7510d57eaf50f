#include "audio/WaveFile.h"

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

namespace zimora::test {
namespace {

struct WaveFormat {
    unsigned encoding = 1;
    unsigned channels = 1;
    std::uint32_t rate = 11025;
    unsigned bits = 16;
};

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// A RIFF WAVE file with a format chunk and a data chunk holding `data`.
std::vector<std::uint8_t> Wave(const WaveFormat& f, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
    Put32(out, std::uint32_t(4 + 24 + 8 + data.size()));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, f.encoding);
    Put16(out, f.channels);
    Put32(out, f.rate);
    Put32(out, f.rate * f.channels * f.bits / 8);
    Put16(out, f.channels * f.bits / 8);
    Put16(out, f.bits);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, std::uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<std::uint8_t> Sine16(double frequency, int rate, int frames, double amplitude) {
    std::vector<std::uint8_t> data;
    for (int i = 0; i < frames; ++i)
        Put16(data, unsigned(std::int16_t(std::lround(
                        amplitude * std::sin(2 * std::numbers::pi * frequency * i / rate)))));
    return data;
}

// The left side's peak and its sign changes per second, away from the ends.
struct Tone {
    double peak = 0;
    double crossingsPerSecond = 0;
};

Tone Measure(const std::vector<std::int16_t>& stereo, int rate) {
    const std::size_t frames = stereo.size() / 2, from = frames / 8, to = frames - frames / 8;
    Tone tone;
    int crossings = 0;
    for (std::size_t i = from; i < to; ++i) {
        tone.peak = std::max(tone.peak, std::abs(double(stereo[2 * i])));
        crossings += (stereo[2 * i] < 0) != (stereo[2 * i + 2] < 0);
    }
    tone.crossingsPerSecond = crossings * double(rate) / double(to - from);
    return tone;
}

TEST(WaveFile, ReadsPcmOfEightAndSixteenBitsMonoOrStereo) {
    const auto mono16 = ReadWave(Wave({1, 1, 44100, 16}, {0x00, 0x80, 0xff, 0x7f, 0x01, 0x00}));
    ASSERT_TRUE(mono16);
    EXPECT_EQ(mono16->samples, (std::vector<std::int16_t>{-32768, 32767, 1}));
    // At the output's rate the samples pass unchanged, on both sides.
    EXPECT_EQ(ToStereo(*mono16, 44100),
              (std::vector<std::int16_t>{-32768, -32768, 32767, 32767, 1, 1}));

    const auto stereo8 = ReadWave(Wave({1, 2, 8000, 8}, {0x80, 0xff, 0x00, 0x81}));
    ASSERT_TRUE(stereo8);
    EXPECT_EQ(stereo8->channels, 2);
    EXPECT_EQ(stereo8->rate, 8000);
    EXPECT_EQ(stereo8->samples, (std::vector<std::int16_t>{0, 32512, -32768, 256}));
}

TEST(WaveFile, RefusesWhatItDoesNotRead) {
    const std::vector<std::uint8_t> data(8, 0);
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"float samples", Wave({3, 1, 44100, 32}, data)},
        {"24-bit samples", Wave({1, 1, 44100, 24}, data)},
        {"three channels", Wave({1, 3, 44100, 16}, data)},
        {"no samples a second", Wave({1, 1, 0, 16}, data)},
        {"a data chunk longer than the file",
         [&] {
             auto bytes = Wave({1, 1, 44100, 16}, data);
             bytes.erase(bytes.end() - 2, bytes.end());
             return bytes;
         }()},
        {"no RIFF header", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"data before its format",
         [&] {
             std::vector<std::uint8_t> bytes{'R', 'I', 'F', 'F', 0,   0, 0, 0, 'W', 'A', 'V',
                                             'E', 'd', 'a', 't', 'a', 2, 0, 0, 0,   1,   2};
             return bytes;
         }()},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ReadWave(c.bytes)) << c.what;
}

TEST(WaveFile, ResamplingKeepsPitchAndLevelAndFiltersWhatTheNewRateCannotHold) {
    // Up: a 1 kHz tone at the effects' 11025 Hz becomes four times as many frames.
    const auto low = ReadWave(Wave({1, 1, 11025, 16}, Sine16(1000, 11025, 11025, 16000)));
    ASSERT_TRUE(low);
    const std::vector<std::int16_t> up = ToStereo(*low, 44100);
    EXPECT_EQ(up.size(), std::size_t(4 * 11025 * 2));
    const Tone upTone = Measure(up, 44100);
    EXPECT_NEAR(upTone.peak, 16000, 16000 * 0.02);
    EXPECT_NEAR(upTone.crossingsPerSecond, 2000, 10);

    // Down: 1 kHz survives; 30 kHz, above the new Nyquist frequency, must not fold back.
    const auto high = ReadWave(Wave({1, 1, 96000, 16}, Sine16(1000, 96000, 96000, 16000)));
    const auto ultrasonic = ReadWave(Wave({1, 1, 96000, 16}, Sine16(30000, 96000, 96000, 16000)));
    ASSERT_TRUE(high && ultrasonic);
    EXPECT_NEAR(Measure(ToStereo(*high, 44100), 44100).peak, 16000, 16000 * 0.02);
    EXPECT_LT(Measure(ToStereo(*ultrasonic, 44100), 44100).peak, 16000 * 0.01);
}

} // namespace
} // namespace zimora::test
