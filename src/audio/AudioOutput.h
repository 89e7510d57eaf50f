#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace zimora {

// The program's one audio output: SDL's audio device, always 16-bit stereo at kSampleRate (SDL
// converts if the device wants something else). It mixes two sources itself: the music, which
// renders each block first, and one effect at a time on top of it. At most one output is open
// in the program at a time; the effects and the music player must be destroyed before their
// output.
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

    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the device unless it is open or failed to open before. True when it is open.
    bool Open();
    bool IsOpen() const { return device_ != 0; }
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
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0; // SDL's device id; 0 while closed
    bool tried_ = false;
    std::string error_;

    // Read by the audio thread; changed only with the device locked.
    MusicSource music_ = nullptr;
    void* musicContext_ = nullptr;
    const std::int16_t* effect_ = nullptr;
    std::size_t effectLeft_ = 0; // samples of the effect still to play
};

} // namespace zimora
