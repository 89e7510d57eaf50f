#include "audio/MusicSynth.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "SynthFixtures.h"
#include "audio/MidiFile.h"
#include "audio/MusicSequencer.h"
#include "platform/Files.h"
#include "support/AudioFixtures.h"

namespace zimora::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

double Decibels(double amplitude) {
    return 20.0 * std::log10(std::max(amplitude, 1e-10));
}

double Peak(const std::vector<float>& samples) {
    double peak = 0.0;
    for (float s : samples)
        peak = std::max(peak, double(std::fabs(s)));
    return peak;
}

constexpr int kStep = 1024; // the device's mixing step

// Plays `piece` from its start to its end, as the game does; `gains`, when given, gets the
// limiter's gain after each mixing step.
std::vector<float> PlayToTheEnd(MusicSynth& synth, MidiSequence piece,
                                std::vector<float>* gains = nullptr) {
    MusicSequencer sequencer(synth);
    sequencer.Load(std::move(piece));
    std::vector<float> sound;
    std::vector<float> block(2 * kStep);
    while (!sequencer.Finished()) {
        sequencer.Render(block.data(), kStep);
        sound.insert(sound.end(), block.begin(), block.end());
        if (gains != nullptr)
            gains->push_back(synth.LimiterGain());
    }
    return sound;
}

MidiSequence Sequence(const Bytes& bytes) {
    Result<MidiSequence> sequence = ReadMidiSequence(bytes);
    EXPECT_TRUE(sequence) << sequence.error();
    return sequence ? std::move(sequence.value()) : MidiSequence{};
}

// Event bytes with a delta time that fits one byte.
void Event(Bytes& track, std::uint8_t delta, std::initializer_list<std::uint8_t> bytes) {
    track.push_back(delta);
    track.insert(track.end(), bytes);
}

// The loudest file that is still valid: on all sixteen channels, an instrument of each family
// (drums on the tenth) at full volume and expression strikes four notes at velocity 127 on
// every beat for sixteen beats at 120.
constexpr int kHostileBeats = 16;
constexpr int kBeatFrames = SynthBench::kRate / 2;

Bytes HostileFile() {
    MidiBuilder builder;
    builder.AddTrack({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        Bytes track;
        Event(track, 0, {std::uint8_t(0xC0 | channel), std::uint8_t(channel * 8)});
        Event(track, 0, {std::uint8_t(0xB0 | channel), 7, 127});
        Event(track, 0, {std::uint8_t(0xB0 | channel), 11, 127});
        const int low = channel == 9 ? 35 : 36 + channel * 3;
        const int chord[] = {0, 4, 7, 12};
        for (int beat = 0; beat < kHostileBeats; ++beat) {
            for (int i = 0; i < 4; ++i)
                Event(track, 0, {std::uint8_t(0x90 | channel), std::uint8_t(low + chord[i]), 127});
            // 480 ticks later, as a two-byte delta time: the chord is let go.
            for (int i = 0; i < 4; ++i) {
                if (i == 0)
                    track.insert(track.end(), {0x83, 0x60});
                else
                    track.push_back(0x00);
                track.insert(track.end(),
                             {std::uint8_t(0x80 | channel), std::uint8_t(low + chord[i]), 0x40});
            }
        }
        builder.AddTrack(track);
    }
    return builder.Bytes();
}

// A file may be as loud as it likes: the limiter keeps every sample below full scale, and it
// holds the level steady instead of letting it swell and sink between the beats.
TEST(MusicSynth, TheLoudestFileStaysBelowFullScaleWithoutPumping) {
    SynthBench bench;
    std::vector<float> gains;
    const std::vector<float> sound = PlayToTheEnd(bench.Synth(), Sequence(HostileFile()), &gains);
    ASSERT_EQ(sound.size() / 2 / kBeatFrames, std::size_t(kHostileBeats));
    EXPECT_LE(Peak(sound), Limiter::kThreshold + 1e-6);
    // After the first two beats, each beat starts as loud as the others, and the gain stays
    // where it settled instead of rising as the notes die away and falling at the next beat.
    std::vector<double> beats;
    for (int beat = 2; beat < kHostileBeats; ++beat) {
        const auto from = sound.begin() + std::ptrdiff_t(2 * beat * kBeatFrames);
        beats.push_back(Decibels(SynthBench::Rms({from, from + kBeatFrames / 5})));
    }
    const auto [quietest, loudest] = std::minmax_element(beats.begin(), beats.end());
    const auto [low, high] =
        std::minmax_element(gains.begin() + 4 * kBeatFrames / kStep, gains.end());
    EXPECT_LT(*loudest - *quietest, 3.0);
    EXPECT_LT(Decibels(*high) - Decibels(*low), 3.0);
}

// The largest step from one sample to the next in each 10 ms of `stereo`'s left channel, over
// the loudest sample there: what a change of level that jumps shows as.
std::vector<double> StepsOverLevel(const std::vector<float>& stereo) {
    constexpr std::size_t kWindow = SynthBench::kRate / 100;
    std::vector<double> ratios;
    for (std::size_t start = 1; start + kWindow <= stereo.size() / 2; start += kWindow) {
        double step = 0.0, level = 0.0;
        for (std::size_t i = start; i < start + kWindow; ++i) {
            step = std::max(step, double(std::fabs(stereo[2 * i] - stereo[2 * i - 2])));
            level = std::max(level, double(std::fabs(stereo[2 * i])));
        }
        ratios.push_back(level > 1e-3 ? step / level : 0.0);
    }
    return ratios;
}

// A held flute note faded out and back in by a controller, one value every 10 ms, as a file
// moves volume or expression: the level glides, with no step larger than those of the note
// itself at full level, down to the quietest passages.
TEST(MusicSynth, VolumeAndExpressionSweepsGlideWithoutSteps) {
    for (const int controller : {7, 11}) {
        SynthBench bench;
        bench.Send(0xC0, 73);
        bench.Send(0xB0, 91, 0);
        bench.Send(0xB0, 93, 0);
        bench.Send(0x90, 60, 100);
        bench.Render(0.3);
        const std::vector<double> held = StepsOverLevel(bench.Render(0.3));
        const double own = *std::max_element(held.begin(), held.end());
        std::vector<float> sweep;
        for (int value = 127; value >= -127; value -= 1) {
            bench.Send(0xB0, controller, std::abs(value));
            const std::vector<float> block = bench.Render(0.01);
            sweep.insert(sweep.end(), block.begin(), block.end());
        }
        const std::vector<double> steps = StepsOverLevel(sweep);
        const double largest = *std::max_element(steps.begin(), steps.end());
        EXPECT_LT(largest, 1.25 * own) << "controller " << controller;
    }
}

// The game's pieces play at about -20 dBFS RMS with the font the game installs, and the
// limiter, which is there for the player's own files, barely touches them.
class Piece : public ::testing::TestWithParam<const char*> {};

TEST_P(Piece, PlaysAtTheGamesLevelBelowTheLimiter) {
    const std::string path = std::string(ZIMORA_SOURCE_DIR) + "/data/Musics/" + GetParam();
    const Result<std::string> bytes = ReadWholeFile(path, kMaxMidiFileBytes);
    ASSERT_TRUE(bytes) << bytes.error();
    SynthBench bench;
    std::vector<float> gains;
    const std::vector<float> sound = PlayToTheEnd(
        bench.Synth(),
        Sequence(Bytes(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                       reinterpret_cast<const std::uint8_t*>(bytes->data()) + bytes->size())),
        &gains);
    EXPECT_NEAR(Decibels(SynthBench::Rms(sound)), -20.0, 2.5);
    EXPECT_GT(Decibels(*std::min_element(gains.begin(), gains.end())), -1.0);
}

INSTANTIATE_TEST_SUITE_P(MusicSynth, Piece,
                         ::testing::Values("Arirang.mid", "Jasmine Flower.mid", "Kojo no Tsuki.mid",
                                           "Lanterns.mid", "Night.mid", "Sakura.mid"));

// A font that cannot be read is named once, and the music plays with the default font.
TEST(MusicSynth, AFontThatCannotBeReadIsToldAndTheDefaultPlays) {
    const std::filesystem::path notFont =
        std::filesystem::temp_directory_path() /
        ("zimora-not-a-font-" + std::to_string(ProcessId()) + ".sf2");
    std::ofstream(notFont) << "RIFF, but not a sound font";
    for (const std::string& font : {notFont.string(), notFont.string() + ".gone"}) {
        Result<std::unique_ptr<MusicSynth>> synth = MusicSynth::Open(font);
        ASSERT_TRUE(synth) << synth.error();
        EXPECT_EQ(
            synth.value()->Notice().rfind("The sound font \"" + font + "\" cannot be read", 0), 0u)
            << synth.value()->Notice();
        synth.value()->Send(0x90, 60, 100);
        std::vector<float> sound(2 * 4410);
        synth.value()->Render(sound.data(), 4410);
        EXPECT_GT(SynthBench::Rms(sound), 1e-3);
    }
    std::filesystem::remove(notFont);
    Result<std::unique_ptr<MusicSynth>> chosen = MusicSynth::Open(MusicSynth::kFallbackFont);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen.value()->Notice(), "");
}

} // namespace
} // namespace zimora::test
