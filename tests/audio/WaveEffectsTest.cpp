#include "audio/WaveEffects.h"

#include <algorithm>

#include "AudioFixtures.h"
#include "audio/AudioOutput.h"
#include "audio/WaveFile.h"

namespace zimora::test {
namespace {

const char* const kEffects[] = {"select", "noway", "done"};

std::filesystem::path WavePath(const std::string& name) {
    return std::filesystem::path(ZIMORA_SOURCE_DIR) / "src/resources/sounds" / (name + ".wav");
}

class Effects : public DiskAudio {
  protected:
    void AddBuiltIn(WaveEffects& effects) {
        for (const char* name : kEffects) {
            const std::vector<std::uint8_t> bytes = ReadBytes(WavePath(name));
            ASSERT_TRUE(effects.Add(name, bytes.data(), bytes.size())) << name;
        }
    }

    // The samples an effect puts into the output: its wave in the output's format, added at
    // full volume to the silence around it. (WaveFileTest checks the conversion itself.)
    static std::vector<std::int16_t> Converted(const std::string& name) {
        const std::vector<std::uint8_t> bytes = ReadBytes(WavePath(name));
        const std::optional<WaveSound> sound = ReadWave(bytes);
        EXPECT_TRUE(sound) << name;
        return sound ? ToStereo(*sound, AudioOutput::kSampleRate) : std::vector<std::int16_t>{};
    }

    // The output is fed only while something sounds: waits until `samples` have gone out.
    bool WaitUntilWritten(const std::vector<std::int16_t>& samples) const {
        return WaitUntil([&] { return Contains(ReadOutput(), samples); });
    }

    static bool Contains(const std::vector<std::int16_t>& output,
                         const std::vector<std::int16_t>& part) {
        return !part.empty() &&
               std::search(output.begin(), output.end(), part.begin(), part.end()) != output.end();
    }
};

TEST_F(Effects, AnEffectPlaysItsWaveIntoTheOutput) {
    std::vector<std::int16_t> done;
    {
        AudioOutput output;
        ASSERT_TRUE(output.Open()) << output.Problem();
        WaveEffects effects(output);
        AddBuiltIn(effects);
        done = Converted("done");
        effects.Play("Done");
        ASSERT_TRUE(WaitUntilWritten(done));
    }
    EXPECT_TRUE(Contains(ReadOutput(), done));
}

TEST_F(Effects, ANewEffectCutsOffTheOneStillSounding) {
    std::vector<std::int16_t> done, select;
    {
        AudioOutput output;
        ASSERT_TRUE(output.Open()) << output.Problem();
        WaveEffects effects(output);
        AddBuiltIn(effects);
        done = Converted("done");
        select = Converted("select");
        effects.Play("done");
        effects.Play("select");
        ASSERT_TRUE(WaitUntilWritten(select));
    }
    const std::vector<std::int16_t> out = ReadOutput();
    EXPECT_TRUE(Contains(out, select));
    EXPECT_FALSE(Contains(out, done));
}

TEST_F(Effects, NothingSoundsWhileEffectsAreOffOrForAnUnknownName) {
    std::vector<std::int16_t> done, select, noway;
    {
        AudioOutput output;
        ASSERT_TRUE(output.Open()) << output.Problem();
        WaveEffects effects(output);
        AddBuiltIn(effects);
        done = Converted("done");
        select = Converted("select");
        noway = Converted("noway");
        effects.Play("bell");
        effects.Play("done");
        effects.SetEnabled(false); // also silences "done" at once
        effects.Play("select");
        // An effect played once they are on again marks the end of what was played before.
        effects.SetEnabled(true);
        effects.Play("noway");
        ASSERT_TRUE(WaitUntilWritten(noway));
    }
    const std::vector<std::int16_t> out = ReadOutput();
    EXPECT_FALSE(Contains(out, done));
    EXPECT_FALSE(Contains(out, select));
}

TEST_F(Effects, TheFirstEffectPlayedOpensTheOutputAndNoneDoesWhileEffectsAreOff) {
    AudioOutput output;
    WaveEffects effects(output);
    AddBuiltIn(effects);
    effects.Play("bell");
    EXPECT_FALSE(output.IsOpen()) << "adding effects or naming an unknown one opens nothing";
    effects.SetEnabled(false);
    effects.Play("done");
    EXPECT_FALSE(output.IsOpen());
    EXPECT_TRUE(output.Problem().empty());

    effects.SetEnabled(true);
    effects.Play("done");
    EXPECT_TRUE(output.IsOpen()) << output.Problem();
}

TEST_F(Effects, BytesThatAreNoWaveAreRefused) {
    AudioOutput output;
    ASSERT_TRUE(output.Open()) << output.Problem();
    WaveEffects effects(output);
    const std::vector<std::uint8_t> wave = ReadBytes(WavePath("done"));
    const std::string text = "RIFF but not a wave at all";
    EXPECT_FALSE(effects.Add("x", text.data(), text.size()));
    EXPECT_FALSE(effects.Add("x", wave.data(), 20)); // cut inside the format chunk
    EXPECT_FALSE(effects.Add("x", nullptr, 0));
    effects.Play("x");
}

} // namespace
} // namespace zimora::test
