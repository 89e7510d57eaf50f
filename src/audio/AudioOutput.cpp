#include "audio/AudioOutput.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "audio/SoundSink.h"

namespace zimora {
namespace {

std::atomic<bool> outputInUse{false};

// Frames per mixing step: about 12 ms, short enough that an effect follows its click.
constexpr int kBlockFrames = 512;

} // namespace

bool AudioOutput::Open() {
    if (tried_)
        return IsOpen();
    tried_ = true;
    if (outputInUse.exchange(true)) {
        error_ = "The sound output is already open in this program";
        return false;
    }
    sink_ = OpenSoundSink(kSampleRate, error_);
    if (sink_ == nullptr) {
        outputInUse = false;
        return false;
    }
    feeder_ = std::jthread([this](std::stop_token stop) { Feed(stop); });
    return true;
}

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() {
    if (!IsOpen())
        return;
    feeder_.request_stop();
    feeder_.join();
    sink_.reset();
    outputInUse = false;
}

void AudioOutput::SetMusic(MusicSource source, void* context) {
    {
        const std::lock_guard lock(mixing_);
        music_ = source;
        musicContext_ = context;
    }
    sourceSet_.notify_one();
}

void AudioOutput::PlayEffect(std::span<const std::int16_t> samples) {
    {
        const std::lock_guard lock(mixing_);
        effect_ = samples.data();
        effectLeft_ = samples.size();
    }
    sourceSet_.notify_one();
}

void AudioOutput::StopEffect() {
    PlayEffect({});
}

void AudioOutput::Feed(std::stop_token stop) {
    std::array<std::int16_t, kBlockFrames * kChannels> block;
    while (!stop.stop_requested()) {
        {
            std::unique_lock lock(mixing_);
            if (!sourceSet_.wait(lock, stop,
                                 [this] { return music_ != nullptr || effectLeft_ > 0; }))
                return;
            Mix(block.data(), kBlockFrames);
        }
        if (!sink_->Write(block.data(), kBlockFrames)) {
            brokeDown_ = true;
            return;
        }
    }
}

void AudioOutput::Mix(std::int16_t* out, int frames) {
    const std::size_t samples = std::size_t(frames) * kChannels;
    if (music_ != nullptr)
        music_(musicContext_, out, frames);
    else
        std::fill(out, out + samples, std::int16_t(0));

    const std::size_t mixed = std::min(samples, effectLeft_);
    for (std::size_t i = 0; i < mixed; ++i)
        out[i] = std::int16_t(std::clamp(out[i] + effect_[i], -32768, 32767));
    effect_ += mixed;
    effectLeft_ -= mixed;
}

} // namespace zimora
