#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>

namespace zimora {

class SoundSink;

// The program's one audio output: a sound sink (SoundSink.h) fed 16-bit stereo at kSampleRate
// by a thread of its own. It mixes two sources: the music, which renders each block first, and
// one effect at a time on top of it. At most one output is open in the program at a time; the
// effects and the music player must be destroyed before their output.
//
// The device is opened when the first sound is to be played, not before: a player who has
// switched music and effects off never has one opened, never pays for its audio thread and
// never sees its errors.
//
// No sound device is not an error of the program: the output then stays closed, says why in
// Error(), and everything that plays through it does nothing. A device that could not be
// opened is not tried again, so a click never waits for a second failure.
class AudioOutput {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Writes `frames` frames of interleaved stereo into `out`; runs on the audio thread.
    using MusicSource = void (*)(void* context, std::int16_t* out, int frames);

    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the device unless it is open or failed to open before. True when it is open.
    bool Open();
    bool IsOpen() const { return sink_ != nullptr; }
    // True once the open device has broken down (the sound server went away, the file could
    // not be written): the output then plays nothing more. Safe to ask from any thread.
    bool BrokeDown() const { return brokeDown_; }
    // Why the output is closed after Open failed; empty otherwise.
    const std::string& Error() const { return error_; }

    // The music that fills each block before the effect is mixed in; null for silence. Returns
    // once the audio thread has left the source set before, so its context may then go.
    void SetMusic(MusicSource source, void* context);

    // Plays `samples` (interleaved stereo at kSampleRate) from their start, cutting off the
    // effect that is sounding. The caller keeps them alive until StopEffect or the next
    // PlayEffect returns.
    void PlayEffect(std::span<const std::int16_t> samples);
    void StopEffect();

  private:
    void Feed(std::stop_token stop);
    // Mixes one block; runs with mixing_ held.
    void Mix(std::int16_t* out, int frames);

    std::unique_ptr<SoundSink> sink_;
    bool tried_ = false;
    std::string error_;

    // Held by the feeding thread while it mixes a block; the sources change only under it.
    // With neither music nor an effect the thread waits for one on `sourceSet_` instead of
    // feeding silence, so that a program that played one click costs nothing afterwards.
    std::mutex mixing_;
    std::condition_variable_any sourceSet_;
    MusicSource music_ = nullptr;
    void* musicContext_ = nullptr;
    const std::int16_t* effect_ = nullptr;
    std::size_t effectLeft_ = 0; // samples of the effect still to play
    std::atomic<bool> brokeDown_{false};

    // Last, so that it is stopped and joined before anything it uses goes.
    std::jthread feeder_;
};

} // namespace zimora
