#include "audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "SynthFixtures.h"

namespace zimora::test {
namespace {

using synth::Synthesizer;

// The frequency near `hertz` (within a semitone, to a cent) that is strongest in `samples`.
double StrongestNear(const std::vector<float>& samples, double hertz) {
    double best = hertz, bestStrength = -1.0;
    for (int cents = -100; cents <= 100; ++cents) {
        const double candidate = hertz * std::exp2(cents / 1200.0);
        const double strength = SynthBench::Strength(samples, candidate);
        if (strength > bestStrength) {
            bestStrength = strength;
            best = candidate;
        }
    }
    return best;
}

double Cents(double hertz, double reference) {
    return 1200.0 * std::log2(hertz / reference);
}

// A note sounds at its pitch, in every family: the fundamental is where the key says, within
// a few cents (the vibrato of a flute or a violin averages out over half a second).
TEST(Synthesizer, ANoteSoundsAtItsPitch) {
    const struct {
        int program;
        int key;
    } cases[] = {
        {107, 69}, // koto: a plucked string, tuned between whole samples
        {46, 79},  // harp, high
        {32, 40},  // acoustic bass, low E
        {73, 81},  // flute
        {77, 67},  // shakuhachi
        {40, 69},  // violin
        {49, 57},  // slow strings
        {0, 60},   // piano
        {12, 72},  // marimba
    };
    for (const auto& c : cases) {
        SynthBench bench;
        bench.Send(0xC0, c.program);
        bench.Send(0xB0, 91, 0);
        bench.Send(0x90, c.key, 100);
        const std::vector<float> attack = bench.Render(0.6);
        const std::vector<float> held = SynthBench::Left(bench.Render(0.5));
        const double expected = 440.0 * std::exp2((c.key - 69) / 12.0);
        const double found = StrongestNear(held, expected);
        EXPECT_NEAR(Cents(found, expected), 0.0, 4.0) << "program " << c.program;
        // The fundamental stands out: a quarter tone off is far weaker.
        EXPECT_GT(SynthBench::Strength(held, expected),
                  10.0 * SynthBench::Strength(held, expected * std::exp2(0.5 / 12.0)))
            << "program " << c.program;
    }
}

TEST(Synthesizer, PitchBendMovesTheNoteByItsRange) {
    for (const int program : {107, 73}) {
        SynthBench bench;
        bench.Send(0xC0, program);
        bench.Send(0xB0, 91, 0);
        // Range 7 semitones through RPN 0, then the bend wheel all the way up.
        bench.Send(0xB0, 101, 0);
        bench.Send(0xB0, 100, 0);
        bench.Send(0xB0, 6, 7);
        bench.Send(0xE0, 0x7F, 0x7F);
        bench.Send(0x90, 69, 100);
        bench.Render(0.3);
        const double expected = 440.0 * std::exp2(7.0 * 8191.0 / 8192.0 / 12.0);
        const std::vector<float> held = SynthBench::Left(bench.Render(0.5));
        EXPECT_NEAR(Cents(StrongestNear(held, expected), expected), 0.0, 5.0)
            << "program " << program;
    }
}

// Whatever a file asks for, at the extremes of key, velocity, volume and bend, the output is
// a finite number below full scale, and a released note dies away to nothing.
TEST(Synthesizer, EveryProgramAndDrumKeyIsSafeAndFallsSilentAfterItsNotes) {
    struct Case {
        int channel;
        int program;
    };
    std::vector<Case> cases;
    for (int program = 0; program < 128; ++program)
        cases.push_back({0, program});
    cases.push_back({Synthesizer::kPercussionChannel, 0});
    for (const Case& c : cases) {
        SynthBench bench;
        const int status = c.channel;
        bench.Send(0xC0 | status, c.program);
        bench.Send(0xB0 | status, 7, 127);
        bench.Send(0xB0 | status, 11, 127);
        bench.Send(0xB0 | status, 91, 127);
        std::vector<int> keys = {0, 24, 36, 48, 60, 64, 67, 72, 96, 108, 127};
        if (c.channel == Synthesizer::kPercussionChannel) {
            keys.clear();
            for (int key = 27; key <= 90; ++key)
                keys.push_back(key);
        }
        for (int key : keys)
            bench.Send(0x90 | status, key, 127);
        bench.Send(0xE0 | status, 0, 0); // bent down as far as it goes
        std::vector<float> sound = bench.Render(0.4);
        bench.Send(0xE0 | status, 0x7F, 0x7F);
        const std::vector<float> more = bench.Render(0.4);
        sound.insert(sound.end(), more.begin(), more.end());
        for (int key : keys)
            bench.Send(0x80 | status, key, 64);

        const std::string name =
            "channel " + std::to_string(c.channel + 1) + " program " + std::to_string(c.program);
        EXPECT_GT(SynthBench::Rms(sound), 1e-3) << name;
        EXPECT_TRUE(std::all_of(sound.begin(), sound.end(), [](float s) {
            return std::isfinite(s) && std::fabs(s) < 1.0f;
        })) << name;
        double seconds = 0.0;
        while (bench.Synth().SoundingVoices() > 0 && seconds < 10.0) {
            bench.Render(0.1);
            seconds += 0.1;
        }
        EXPECT_EQ(bench.Synth().SoundingVoices(), 0) << name;
        // The room's echo dies too.
        bench.Render(3.0);
        const std::vector<float> after = bench.Render(0.2);
        EXPECT_LT(*std::max_element(after.begin(), after.end(),
                                    [](float a, float b) { return std::fabs(a) < std::fabs(b); }),
                  1e-4f)
            << name;
    }
}

// The families are balanced: every instrument of the game's pieces plays the same phrase at
// velocity 90 and volume 100 at about the same loudness (the 80th percentile of 100 ms
// windows, as assets/music/measure_levels.py measures it). A sound changed without levelling
// it fails here; the pieces' LEVEL table must then be measured again.
TEST(Synthesizer, FamiliesSoundEquallyLoudAtTheSameVelocityAndVolume) {
    const struct {
        int program;
        int lowKey;
    } cases[] = {
        {107, 60}, {106, 60}, {46, 60}, {45, 60}, {32, 36},  {33, 36}, {35, 36},
        {73, 60},  {77, 60},  {40, 60}, {42, 48}, {110, 60}, {48, 60}, {49, 60},
        {89, 60},  {8, 72},   {11, 60}, {12, 60}, {13, 72},  {0, 60},
    };
    const int steps[] = {0, 2, 4, 7, 9, 12, 9, 7, 4, 2, 0, 4, 7, 12, 7, 0};
    const int beat = SynthBench::kRate * 60 / 100;
    for (const auto& c : cases) {
        SynthBench bench;
        bench.Send(0xC0, c.program);
        bench.Send(0xB0, 7, 100);
        bench.Send(0xB0, 91, 60);
        std::vector<float> sound;
        for (const int step : steps) {
            bench.Send(0x90, c.lowKey + step, 90);
            const std::vector<float> held = bench.Render(0.9 * beat / SynthBench::kRate);
            bench.Send(0x80, c.lowKey + step, 64);
            const std::vector<float> rest = bench.Render(0.1 * beat / SynthBench::kRate);
            sound.insert(sound.end(), held.begin(), held.end());
            sound.insert(sound.end(), rest.begin(), rest.end());
        }
        std::vector<double> windows;
        const std::size_t window = 2 * SynthBench::kRate / 10;
        for (std::size_t start = 0; start + window <= sound.size(); start += window)
            windows.push_back(SynthBench::Rms(std::vector<float>(
                sound.begin() + long(start), sound.begin() + long(start + window))));
        std::sort(windows.begin(), windows.end());
        const double level = 20.0 * std::log10(windows[windows.size() * 8 / 10]);
        EXPECT_NEAR(level, -29.0, 1.5) << "program " << c.program;
    }
}

TEST(Synthesizer, MoreNotesThanVoicesStealTheReleasedOnesFirst) {
    SynthBench bench;
    bench.Send(0xC0, 48); // strings hold their notes
    bench.Send(0x90, 40, 100);
    bench.Render(0.05);
    bench.Send(0x80, 40, 0); // released: the first to go
    for (int key = 41; key < 41 + Synthesizer::kVoices - 1; ++key)
        bench.Send(0x90, key, 100);
    bench.Render(0.05);
    EXPECT_EQ(bench.Synth().SoundingVoices(), Synthesizer::kVoices);
    bench.Send(0x90, 100, 100);
    EXPECT_EQ(bench.Synth().SoundingVoices(), Synthesizer::kVoices);
    // The released note was taken, not a held one: letting go of all the held keys but one
    // leaves just that one and the new note.
    for (int key = 42; key < 41 + Synthesizer::kVoices - 1; ++key)
        bench.Send(0x80, key, 0);
    bench.Render(3.0);
    EXPECT_EQ(bench.Synth().SoundingVoices(), 2);
}

// A note taken for a new one while it still sounds fades out over a few samples: the output
// moves no faster than the note itself did, where a cut would jump by its whole amplitude.
TEST(Synthesizer, AStolenNoteFadesInsteadOfClicking) {
    auto largestStep = [](const std::vector<float>& stereo) {
        float largest = 0.0f;
        for (std::size_t i = 2; i < stereo.size(); i += 2)
            largest = std::max(largest, std::fabs(stereo[i] - stereo[i - 2]));
        return largest;
    };
    // Taken at several points of the note's cycle, so that no cut falls by luck where the
    // wave crosses zero.
    for (int point = 0; point < 6; ++point) {
        SynthBench bench;
        for (const int channel : {0, 1}) {
            bench.Send(0xC0 | channel, 16); // an organ: pure partials, no noise
            bench.Send(0xB0 | channel, 91, 0);
        }
        bench.Send(0xB0 | 1, 7, 0); // the notes that fill the other voices are not heard
        bench.Send(0x90, 45, 127);  // the oldest note, and the only one heard
        for (int key = 50; key < 50 + Synthesizer::kVoices - 1; ++key)
            bench.Send(0x91, key, 100);
        bench.Render(0.5 + point / 110.0 / 6.0);
        const std::vector<float> steady = bench.Render(0.05);
        EXPECT_GT(SynthBench::Rms(steady), 0.01);
        bench.Send(0x91, 110, 100);                               // takes the oldest voice
        std::vector<float> after(steady.end() - 2, steady.end()); // the step into it counts
        const std::vector<float> taken = bench.Render(0.01);
        after.insert(after.end(), taken.begin(), taken.end());
        EXPECT_LT(largestStep(after), 2.0f * largestStep(steady)) << "point " << point;
        EXPECT_LT(SynthBench::Rms(bench.Render(0.1)), 1e-4) << "point " << point;
    }
}

// The pedal, the note-off controllers and the channel's volume and pan.
TEST(Synthesizer, ControllersHoldStopAndPlaceNotes) {
    const double loud = 1e-3;
    SynthBench bench;
    bench.Send(0xC0, 73); // a flute holds its note as long as the key
    bench.Send(0xB0, 91, 0);
    bench.Send(0xB0, 64, 127);
    bench.Send(0x90, 69, 100);
    bench.Send(0x80, 69, 0);
    EXPECT_GT(SynthBench::Rms(bench.Render(1.0)), loud) << "the pedal holds the note";
    bench.Send(0xB0, 64, 0);
    bench.Render(1.0);
    EXPECT_EQ(bench.Synth().SoundingVoices(), 0) << "lifting the pedal lets it go";

    bench.Send(0x90, 69, 100);
    bench.Send(0x90, 72, 100);
    bench.Render(0.2);
    bench.Send(0xB0, 123, 0);
    bench.Render(1.0);
    EXPECT_EQ(bench.Synth().SoundingVoices(), 0) << "all notes off";

    bench.Send(0x90, 69, 100);
    bench.Render(0.2);
    bench.Send(0xB0, 120, 0);
    EXPECT_EQ(bench.Synth().SoundingVoices(), 0) << "all sound off, at once";

    bench.Send(0xB0, 10, 0); // hard left
    bench.Send(0x90, 69, 100);
    const std::vector<float> left = bench.Render(0.5);
    double leftPower = 0.0, rightPower = 0.0;
    for (std::size_t i = 0; i < left.size(); i += 2) {
        leftPower += double(left[i]) * left[i];
        rightPower += double(left[i + 1]) * left[i + 1];
    }
    EXPECT_GT(leftPower, 1e4 * rightPower);

    bench.Send(0xB0, 7, 0);
    bench.Render(0.1); // the volume glides down within a block
    EXPECT_LT(SynthBench::Rms(bench.Render(0.2)), 1e-6) << "volume 0";
}

} // namespace
} // namespace zimora::test
