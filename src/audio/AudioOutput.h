#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <thread>

namespace zimora {

// The program's one audio output: a sound sink (SoundSink.h) fed 16-bit stereo at kSampleRate
// by a thread of its own. It mixes two sources: the music, which renders each block first, and
// one effect at a time on top of it. At most one output is open in the program at a time; the
// effects and the music player must be destroyed before their output.
//
// The device is opened when the first sound is to be played, not before: a player who has
// switched music and effects off never has one opened, never pays for its audio thread and
// never sees its errors. It is opened on the audio thread, because a sound server that has
// hung keeps a connection waiting for half a minute; nothing the player does waits for it.
//
// No sound device is not an error of the program: the output then says why in Problem(), and
// everything that plays through it does nothing. A device that failed is tried again when a
// sound is next asked for, at most once a second at first and less often the longer it stays
// away, so that sound comes back after the sound server restarts without a device that is
// missing for good costing anything worth counting.
class AudioOutput {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Writes `frames` frames of interleaved stereo into `out`; runs on the audio thread. Returns
    // false once the music has gone silent and stays so until WakeMusic: the audio thread then
    // stops asking, and sleeps unless an effect plays.
    using MusicSource = bool (*)(void* context, std::int16_t* out, int frames);

    AudioOutput();
    // Lets the audio thread go. A thread held up in a device that no longer answers is left
    // behind rather than waited for, so that closing the program never hangs on its sound.
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Starts opening the device unless that was done before, or starts opening it again when
    // it failed and the pause before the next try has passed. False while the device has
    // failed (Problem says why) and when another output is open.
    bool Open();
    // True from Open until the device fails, and again once a later try has opened it.
    bool IsOpen() const { return started_ && !Failed(); }
    // True once the device could not be opened or has broken down (the sound server went away,
    // the file could not be written), until a later try opens it: the output plays nothing
    // meanwhile. Safe to ask from any thread, and cheap enough for every timer step.
    bool Failed() const;
    // Why the output plays nothing while Failed(); empty while it works.
    std::string Problem() const;

    // The music that fills each block before the effect is mixed in; null for silence. Returns
    // once the audio thread has left the source set before, so its context may then go.
    void SetMusic(MusicSource source, void* context);
    // The music is about to sound again after its source returned false. Must not be called
    // with a lock held that the source takes.
    void WakeMusic();

    // Plays `samples` (interleaved stereo at kSampleRate) from their start, cutting off the
    // effect that is sounding. The caller keeps them alive until StopEffect or the next
    // PlayEffect returns. An effect asked for while the device was still opening is dropped
    // if the device took long: a click heard well after the click misleads more than silence.
    void PlayEffect(std::span<const std::int16_t> samples);
    void StopEffect();

    // The first pause before a failed device is tried again, and the longest it grows to.
    static constexpr std::chrono::seconds kFirstRetryPause{1};
    static constexpr std::chrono::seconds kLongestRetryPause{64};

  private:
    struct Feed;

    void StartFeeder();
    void RetryWhenDue();

    // Shared with the audio thread, which may outlive the output (see the destructor).
    std::shared_ptr<Feed> feed_;
    bool started_ = false;
    std::chrono::steady_clock::duration retryPause_ = kFirstRetryPause;
    std::jthread feeder_;
};

} // namespace zimora
