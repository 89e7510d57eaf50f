// waveOut, where Wine or Windows has a device, and the drivers every platform has.
#include "audio/AudioOutput.h"
#include "audio/SoundSink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace zimora::test {
namespace {

void SetDriver(const char* driver) {
    ::_putenv_s("ZIMORA_AUDIO_DRIVER", driver);
}

// A machine without a sound device must get the reason, not a crash or a hang.
TEST(WindowsSound, WaveOutPlaysOrSaysWhy) {
    SetDriver("waveout");
    std::string error;
    std::unique_ptr<SoundSink> sink = OpenSoundSink(AudioOutput::kSampleRate, error);
    if (sink == nullptr) {
        EXPECT_EQ(error.rfind("No sound device (waveOut: ", 0), 0u) << error;
        GTEST_SKIP() << error;
    }
    // More than the sink's buffers hold, in blocks of the output's size and in one block larger
    // than a buffer, so that Write has to wait for the device to give buffers back.
    std::vector<std::int16_t> block(2048 * AudioOutput::kChannels, 1000);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(sink->Write(block.data(), 512));
    ASSERT_TRUE(sink->Write(block.data(), 2048));
    sink.reset();

    AudioOutput output;
    ASSERT_TRUE(output.Open()) << output.Error();
    output.PlayEffect(block);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    output.StopEffect();
}

TEST(WindowsSound, TheLinuxDriversAreNamedAsUnknown) {
    for (const char* driver : {"pulse", "alsa"}) {
        SetDriver(driver);
        std::string error;
        EXPECT_EQ(OpenSoundSink(AudioOutput::kSampleRate, error), nullptr);
        EXPECT_NE(error.find(driver), std::string::npos) << error;
    }
    SetDriver("none");
    std::string error;
    EXPECT_NE(OpenSoundSink(AudioOutput::kSampleRate, error), nullptr) << error;
}

} // namespace
} // namespace zimora::test
