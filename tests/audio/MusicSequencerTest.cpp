#include "audio/MusicSequencer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>

#include "SynthFixtures.h"
#include "support/AudioFixtures.h"

namespace zimora::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

MidiSequence Sequence(const Bytes& bytes) {
    Result<MidiSequence> sequence = ReadMidiSequence(bytes);
    EXPECT_TRUE(sequence) << sequence.error();
    return sequence ? std::move(sequence.value()) : MidiSequence{};
}

// The index of the first frame louder than -60 dBFS at or after `from`.
std::size_t Onset(const std::vector<float>& stereo, std::size_t from = 0) {
    for (std::size_t i = from; i < stereo.size() / 2; ++i)
        if (std::fabs(stereo[2 * i]) > 1e-3f)
            return i;
    return stereo.size() / 2;
}

TEST(ReadMidiSequence, MergesTheTracksInTimeOrderAndKeepsTempoChanges) {
    // Division 96: a tempo change at 48, notes at 0 and 100 on two channels.
    const Bytes conductor = {0x30, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, // 48: 1,000,000 us
                             0x00, 0xFF, 0x01, 0x02, 'h',  'i',        // a text event: dropped
                             0x00, 0xF0, 0x02, 0x7E, 0xF7};            // SysEx: dropped
    const Bytes first = {0x00, 0x90, 0x3C, 0x60, 0x64, 0x80, 0x3C, 0x40};
    const Bytes second = {0x00, 0xC1, 0x05, 0x64, 0x91, 0x40, 0x50, 0x00, 0x40, 0x00};
    const MidiSequence sequence =
        Sequence(MidiBuilder(96).AddTrack(conductor).AddTrack(first).AddTrack(second).Bytes());
    EXPECT_EQ(sequence.division, 96);
    EXPECT_EQ(sequence.length, 100);
    const std::vector<std::pair<std::uint32_t, int>> expected = {
        {0, 0x90},   {0, 0xC1},   {48, TimedEvent::kTempoChange},
        {100, 0x80}, {100, 0x91}, {100, 0x91}};
    ASSERT_EQ(sequence.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sequence.events[i].tick, expected[i].first) << i;
        EXPECT_EQ(sequence.events[i].status, expected[i].second) << i;
    }
    EXPECT_EQ(sequence.events[2].Tempo(), 1'000'000u);
    EXPECT_EQ(sequence.events[5].data2, 0) << "running status keeps the second note-on";

    EXPECT_FALSE(ReadMidiSequence(Bytes{'M', 'T', 'h', 'd'}));
}

// The position follows the tempo map, and a note sounds at its time: one beat at 120 beats a
// minute, one at 60, then the note.
TEST(MusicSequencer, PlaysEventsOnTimeUnderTempoChanges) {
    const Bytes conductor = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,        // 0: 500,000 us
                             0x83, 0x60, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40}; // 480: 1 s
    const Bytes notes = {0x00, 0xC0, 0x00, 0x00, 0xB0, 0x5B, 0x00,            // piano, no reverb
                         0x87, 0x40, 0x90, 0x45, 0x64,                        // 960: A4
                         0x83, 0x60, 0x80, 0x45, 0x40};                       // 1440: off
    SynthBench bench;
    MusicSequencer sequencer(bench.Synth());
    sequencer.Load(Sequence(MidiBuilder(480).AddTrack(conductor).AddTrack(notes).Bytes()));
    EXPECT_EQ(sequencer.Length(), 1440);
    EXPECT_EQ(sequencer.Position(), 0);

    const int rate = SynthBench::kRate;
    std::vector<float> sound(2 * std::size_t(rate) * 3);
    sequencer.Render(sound.data(), rate / 2); // 0.5 s: one beat at 120
    EXPECT_NEAR(sequencer.Position(), 480, 1);
    sequencer.Render(sound.data() + rate, rate); // 1.5 s: and one at 60
    EXPECT_NEAR(sequencer.Position(), 960, 1);
    EXPECT_FALSE(sequencer.Finished());
    sequencer.Render(sound.data() + 3 * rate, rate / 2); // 2.0 s
    EXPECT_NEAR(sequencer.Position(), 1200, 1);
    sequencer.Render(sound.data() + 4 * rate, rate / 2);
    EXPECT_TRUE(sequencer.Finished());
    EXPECT_EQ(sequencer.Position(), 1440);
    const std::size_t onset = Onset(sound);
    EXPECT_GE(onset, std::size_t(rate * 3 / 2));
    EXPECT_LT(onset, std::size_t(rate * 3 / 2 + rate / 100)) << "within 10 ms of its time";

    sequencer.Rewind();
    EXPECT_EQ(sequencer.Position(), 0);
    EXPECT_FALSE(sequencer.Finished());
    const std::vector<float> after = bench.Render(0.01);
    EXPECT_EQ(bench.Synth().SoundingVoices(), 0);
    EXPECT_LT(SynthBench::Rms(after), 1.0 / 32768)
        << "rewound at once, the note still sounding cut";
}

// Whatever the file, a piece is refused with a reason or played with finite samples below
// full scale, its position never passes its length, and the time to its end stays between
// nothing and a day: the committed fuzzing seeds and
// damaged copies of them.
TEST(MusicSequencer, DamagedAndHostileFilesAreRefusedOrPlayedSafely) {
    std::vector<Bytes> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(ZIMORA_SOURCE_DIR) / "fuzz/corpus/midi")) {
        std::ifstream in(entry.path(), std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(inputs.empty());
    std::mt19937 random(7);
    const std::size_t seeds = inputs.size();
    for (std::size_t i = 0; i < seeds; ++i) {
        for (int copy = 0; copy < 20; ++copy) {
            Bytes damaged = inputs[i];
            for (int hit = 0; hit < 8; ++hit)
                damaged[random() % damaged.size()] = std::uint8_t(random());
            inputs.push_back(damaged);
        }
        inputs.push_back(Bytes(inputs[i].begin(), inputs[i].begin() + long(inputs[i].size() / 2)));
    }
    // Extreme tempos: the fastest and the slowest a file can ask for.
    for (const std::uint8_t tempo : {0x00, 0xFF})
        inputs.push_back(MidiBuilder()
                             .AddTrack({0x00, 0xFF, 0x51, 0x03, tempo, tempo, tempo, 0x00, 0x90,
                                        0x3C, 0x7F, 0x8F, 0x7F, 0x80, 0x3C, 0x00})
                             .Bytes());

    int played = 0;
    SynthBench bench;
    for (const Bytes& input : inputs) {
        Result<MidiSequence> sequence = ReadMidiSequence(input);
        if (!sequence) {
            EXPECT_FALSE(sequence.error().empty());
            continue;
        }
        ++played;
        MusicSequencer sequencer(bench.Synth());
        const long length = sequence->length;
        sequencer.Load(std::move(sequence.value()));
        std::vector<float> sound(2 * 4096);
        for (int block = 0; block < 20; ++block) {
            sequencer.Render(sound.data(), 4096);
            ASSERT_TRUE(std::all_of(sound.begin(), sound.end(), [](float s) {
                return std::isfinite(s) && std::fabs(s) < 1.0f;
            }));
            ASSERT_LE(sequencer.Position(), length);
            ASSERT_GE(sequencer.MillisecondsToEnd(), 0);
            ASSERT_LE(sequencer.MillisecondsToEnd(), 24L * 60 * 60 * 1000);
        }
    }
    EXPECT_GT(played, 4);
}

} // namespace
} // namespace zimora::test
