#pragma once

#include <string>

namespace zimora {

// The program's one audio output: SDL's audio device, mixed by SDL2_mixer, always 16-bit
// stereo at kSampleRate (SDL converts if the device wants something else). The wave effects
// and the music both play through it. SDL's mixer is process-wide, so at most one output is
// open at a time; the effects and the music player must be destroyed before their output.
//
// No sound device is not an error of the program: the output then stays closed, says why in
// Error(), and everything that plays through it does nothing.
class AudioOutput {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool IsOpen() const { return open_; }
    // Why the output is closed; empty while it is open.
    const std::string& Error() const { return error_; }

  private:
    bool open_ = false;
    std::string error_;
};

} // namespace zimora
