// waveOut, where Wine or Windows has a device, and the drivers every platform has.
#include "audio/AudioOutput.h"
#include "audio/SoundSink.h"
#include "support/AudioFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace zimora::test {
namespace {

// A machine without a sound device must get the reason, not a crash or a hang.
TEST(WindowsSound, WaveOutPlaysOrSaysWhy) {
    SetVariable("ZIMORA_AUDIO_DRIVER", "waveout");
    std::string error;
    std::unique_ptr<SoundSink> sink = OpenSoundSink(AudioOutput::kSampleRate, error);
    if (sink == nullptr) {
        EXPECT_EQ(error.rfind("No sound device (waveOut: ", 0), 0u) << error;
        GTEST_SKIP() << error;
    }
    // A second of sound in blocks of the output's size, far more than the sink's buffers hold:
    // Write must wait for the device to give buffers back, or the feeding thread would render
    // the music ahead of what is heard. The device plays at its own pace, so the bound is loose.
    std::vector<std::int16_t> block(2048 * AudioOutput::kChannels, 1000);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < AudioOutput::kSampleRate / 512; ++i)
        ASSERT_TRUE(sink->Write(block.data(), 512));
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    ASSERT_TRUE(sink->Write(block.data(), 2048)) << "a block larger than one buffer";
    sink.reset();

    AudioOutput output;
    ASSERT_TRUE(output.Open()) << output.Problem();
    output.PlayEffect(block);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    output.StopEffect();
}

TEST(WindowsSound, TheLinuxDriversAreNamedAsUnknown) {
    for (const char* driver : {"pulse", "alsa"}) {
        SetVariable("ZIMORA_AUDIO_DRIVER", driver);
        std::string error;
        EXPECT_EQ(OpenSoundSink(AudioOutput::kSampleRate, error), nullptr);
        EXPECT_NE(error.find(driver), std::string::npos) << error;
    }
    SetVariable("ZIMORA_AUDIO_DRIVER", "none");
    std::string error;
    EXPECT_NE(OpenSoundSink(AudioOutput::kSampleRate, error), nullptr) << error;
}

} // namespace
} // namespace zimora::test
