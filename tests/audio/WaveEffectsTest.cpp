#include "audio/WaveEffects.h"

#include <algorithm>
#include <cctype>

#include "audio/AudioOutput.h"
#include "audio/WaveFile.h"
#include "support/AudioFixtures.h"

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

// What reaches the output after the calls of each case, in turn: a name plays that effect,
// "off" and "on" switch effects. Each case ends by playing `last`, which marks the end of what
// was played before it, and waits until its wave has gone out.
TEST_F(Effects, TheOutputHoldsWhatWasPlayedAndNotWhatWasCutOrSilenced) {
    const struct {
        std::vector<std::string> calls;
        std::string last;
        std::vector<std::string> cut; // effects played before `last` that must not sound
    } cases[] = {
        // Names are matched without regard to case.
        {{}, "Done", {}},
        // A new effect cuts off the one still sounding.
        {{"done"}, "select", {"done"}},
        // Nothing sounds for an unknown name or while effects are off, and switching them off
        // silences the one sounding at once.
        {{"bell", "done", "off", "select", "on"}, "noway", {"done", "select"}},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(output_);
        {
            AudioOutput output;
            ASSERT_TRUE(output.Open()) << output.Problem();
            WaveEffects effects(output);
            AddBuiltIn(effects);
            for (const std::string& call : c.calls)
                if (call == "off" || call == "on")
                    effects.SetEnabled(call == "on");
                else
                    effects.Play(call);
            effects.Play(c.last);
            std::string file = c.last;
            std::transform(file.begin(), file.end(), file.begin(),
                           [](unsigned char ch) { return std::tolower(ch); });
            ASSERT_TRUE(WaitUntilWritten(Converted(file))) << c.last;
        }
        const std::vector<std::int16_t> out = ReadOutput();
        for (const std::string& name : c.cut)
            EXPECT_FALSE(Contains(out, Converted(name))) << name << " before " << c.last;
    }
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
    WaveEffects effects(output);
    const std::vector<std::uint8_t> wave = ReadBytes(WavePath("done"));
    const std::string text = "RIFF but not a wave at all";
    EXPECT_FALSE(effects.Add("x", text.data(), text.size()));
    EXPECT_FALSE(effects.Add("x", wave.data(), 20)); // cut inside the format chunk
    EXPECT_FALSE(effects.Add("x", nullptr, 0));
    effects.Play("x");
    EXPECT_FALSE(output.IsOpen()) << "a refused effect has nothing to play";
}

} // namespace
} // namespace zimora::test
