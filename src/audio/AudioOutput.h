#pragma once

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
// everything that plays through it does nothing. A device that failed is not tried again, so a
// click never waits for a second failure.
class AudioOutput {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Writes `frames` frames of interleaved stereo into `out`; runs on the audio thread.
    using MusicSource = void (*)(void* context, std::int16_t* out, int frames);

    AudioOutput();
    // Lets the audio thread go. A thread held up in a device that no longer answers is left
    // behind rather than waited for, so that closing the program never hangs on its sound.
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Starts opening the device unless that was done before. False when the device has failed
    // (Problem says why) or another output is open.
    bool Open();
    // True from Open until the device fails.
    bool IsOpen() const { return started_ && !Failed(); }
    // True once the device could not be opened or has broken down (the sound server went away,
    // the file could not be written): the output then plays nothing more. Safe to ask from any
    // thread, and cheap enough for every timer step.
    bool Failed() const;
    // Why the output plays nothing, once Failed(); empty before.
    std::string Problem() const;

    // The music that fills each block before the effect is mixed in; null for silence. Returns
    // once the audio thread has left the source set before, so its context may then go.
    void SetMusic(MusicSource source, void* context);

    // Plays `samples` (interleaved stereo at kSampleRate) from their start, cutting off the
    // effect that is sounding. The caller keeps them alive until StopEffect or the next
    // PlayEffect returns.
    void PlayEffect(std::span<const std::int16_t> samples);
    void StopEffect();

  private:
    struct Feed;

    // Shared with the audio thread, which may outlive the output (see the destructor).
    std::shared_ptr<Feed> feed_;
    bool started_ = false;
    std::jthread feeder_;
};

} // namespace zimora
