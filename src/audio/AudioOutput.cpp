#include "audio/AudioOutput.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "audio/SoundSink.h"

namespace zimora {
namespace {

std::atomic<bool> outputInUse{false};

// Frames per mixing step: about 12 ms, short enough that an effect follows its click.
constexpr int kBlockFrames = 512;

// How long closing waits for the audio thread. A device that answers lets it go within a
// block or two; one that has not answered for this long is not waited for.
constexpr std::chrono::milliseconds kLongestWaitForTheDevice{1000};

// An effect asked for this long before its device opened is no longer played. A sound server
// that answers opens within a few tens of milliseconds, well inside it.
constexpr std::chrono::milliseconds kLatestEffect{200};

using Clock = std::chrono::steady_clock;

constexpr const char* kDeviceStopped =
    "The sound device has stopped: no music or sound until it is back";

} // namespace

struct AudioOutput::Feed {
    // Held by the audio thread while it mixes a block; the sources change only under it.
    // With neither music that sounds nor an effect the thread waits for one on `sourceSet`
    // instead of feeding silence, so that a program that played one click, or whose music is
    // paused, costs nothing meanwhile.
    std::mutex mixing;
    std::condition_variable_any sourceSet;
    MusicSource music = nullptr;
    void* musicContext = nullptr;
    bool musicAwake = false; // false once the music said it stays silent
    const std::int16_t* effect = nullptr;
    std::size_t effectLeft = 0; // samples of the effect still to play
    Clock::time_point effectAskedAt;

    // Set by the audio thread, cleared by it when a later try opens the device.
    std::atomic<bool> failed{false};
    mutable std::mutex problemMutex;
    std::string problem;

    // When the audio thread ended, under endMutex: a device is tried again a pause after that.
    std::mutex endMutex;
    std::condition_variable ended;
    bool hasEnded = false;
    Clock::time_point endedAt;

    void Fail(std::string why) {
        const std::lock_guard lock(problemMutex);
        problem = std::move(why);
        failed.store(true, std::memory_order_release);
    }

    void Opened() {
        {
            const std::lock_guard lock(mixing);
            if (effectLeft > 0 && Clock::now() - effectAskedAt > kLatestEffect)
                effectLeft = 0;
        }
        failed.store(false, std::memory_order_release);
    }

    // Mixes one block; runs with `mixing` held.
    void Mix(std::int16_t* out, int frames) {
        const std::size_t samples = std::size_t(frames) * kChannels;
        if (musicAwake)
            musicAwake = music(musicContext, out, frames);
        else
            std::fill(out, out + samples, std::int16_t(0));

        const std::size_t mixed = std::min(samples, effectLeft);
        for (std::size_t i = 0; i < mixed; ++i)
            out[i] = std::int16_t(std::clamp(out[i] + effect[i], -32768, 32767));
        effect += mixed;
        effectLeft -= mixed;
    }

    void Run(std::stop_token stop) {
        const bool retry = failed.load(std::memory_order_acquire);
        std::string why;
        std::unique_ptr<SoundSink> sink = OpenSoundSink(kSampleRate, why);
        std::array<std::int16_t, kBlockFrames * kChannels> block{};
        // A device tried again must take a block of silence before it counts as back: one that
        // opens but takes no sound would otherwise seem to come back at every try.
        if (sink == nullptr) {
            Fail(why);
        } else if (retry && !sink->Write(block.data(), kBlockFrames)) {
            Fail(kDeviceStopped);
            sink.reset();
        } else {
            Opened();
        }
        while (sink != nullptr && !stop.stop_requested()) {
            {
                std::unique_lock lock(mixing);
                // The wait also returns true when a stop is requested while a source is set.
                if (!sourceSet.wait(lock, stop, [this] { return musicAwake || effectLeft > 0; }) ||
                    stop.stop_requested())
                    break;
                Mix(block.data(), kBlockFrames);
            }
            if (!sink->Write(block.data(), kBlockFrames)) {
                Fail(kDeviceStopped);
                break;
            }
        }
        sink.reset();
        {
            const std::lock_guard lock(endMutex);
            hasEnded = true;
            endedAt = Clock::now();
        }
        ended.notify_all();
    }
};

AudioOutput::AudioOutput() : feed_(std::make_shared<Feed>()) {}

AudioOutput::~AudioOutput() {
    if (!feeder_.joinable())
        return;
    feeder_.request_stop();
    bool ended = false;
    {
        std::unique_lock lock(feed_->endMutex);
        ended = feed_->ended.wait_for(lock, kLongestWaitForTheDevice,
                                      [this] { return feed_->hasEnded; });
    }
    // The thread keeps its own share of the feed, and after the stop request it mixes nothing
    // more, so it touches neither this output nor the sounds its owners free.
    if (ended)
        feeder_.join();
    else
        feeder_.detach();
    outputInUse = false;
}

bool AudioOutput::Open() {
    if (!started_) {
        started_ = true;
        if (outputInUse.exchange(true)) {
            feed_->Fail("The sound output is already open in this program");
            return false;
        }
        StartFeeder();
        return true;
    }
    if (!Failed()) {
        // A device that works again starts its pauses over should it fail once more.
        retryPause_ = kFirstRetryPause;
        return true;
    }
    RetryWhenDue();
    return false;
}

void AudioOutput::StartFeeder() {
    feeder_ = std::jthread([feed = feed_](std::stop_token stop) { feed->Run(stop); });
}

void AudioOutput::RetryWhenDue() {
    // An output refused as a second one has no thread, and owns no device to try.
    if (!feeder_.joinable())
        return;
    {
        // A thread still inside a device that does not answer is left to it.
        const std::lock_guard lock(feed_->endMutex);
        if (!feed_->hasEnded || Clock::now() - feed_->endedAt < retryPause_)
            return;
        feed_->hasEnded = false;
    }
    feeder_.join();
    retryPause_ = std::min<Clock::duration>(retryPause_ * 2, kLongestRetryPause);
    StartFeeder();
}

bool AudioOutput::Failed() const {
    return feed_->failed.load(std::memory_order_acquire);
}

std::string AudioOutput::Problem() const {
    const std::lock_guard lock(feed_->problemMutex);
    return Failed() ? feed_->problem : std::string();
}

void AudioOutput::SetMusic(MusicSource source, void* context) {
    {
        const std::lock_guard lock(feed_->mixing);
        feed_->music = source;
        feed_->musicContext = context;
        feed_->musicAwake = source != nullptr;
    }
    feed_->sourceSet.notify_one();
}

void AudioOutput::WakeMusic() {
    {
        const std::lock_guard lock(feed_->mixing);
        feed_->musicAwake = feed_->music != nullptr;
    }
    feed_->sourceSet.notify_one();
}

void AudioOutput::PlayEffect(std::span<const std::int16_t> samples) {
    {
        const std::lock_guard lock(feed_->mixing);
        feed_->effect = samples.data();
        feed_->effectLeft = samples.size();
        feed_->effectAskedAt = Clock::now();
    }
    feed_->sourceSet.notify_one();
}

void AudioOutput::StopEffect() {
    PlayEffect({});
}

} // namespace zimora
