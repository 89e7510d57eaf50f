#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zimora {

// Where the mixed sound goes: the desktop's sound server, the sound card, a file or nowhere.
// Every sink takes interleaved 16-bit stereo at the output's rate and keeps the pace of a real
// device, so the thread that feeds it renders just ahead of what is heard.
class SoundSink {
  public:
    virtual ~SoundSink() = default;
    // Plays `frames` frames, waiting until the sink has room for them. False when the sink has
    // broken down and will take no more.
    virtual bool Write(const std::int16_t* samples, int frames) = 0;
};

// Opens the sink that the environment variable ZIMORA_AUDIO_DRIVER names:
//   "pulse"    the PulseAudio (or PipeWire) sound server (Linux);
//   "alsa"     ALSA's default device (Linux);
//   "waveout"  the default device through waveOut (Windows);
//   "file"     the raw samples written to the file ZIMORA_AUDIO_FILE, at the pace of a device
//              (for tests and for listening to the output afterwards);
//   "none"     nowhere, at the pace of a device.
// Unset or empty, it tries the sound server and then ALSA on Linux, waveOut on Windows. Null on
// failure, with `error` saying why ("No sound device (...)" when no device can be opened).
std::unique_ptr<SoundSink> OpenSoundSink(int sampleRate, std::string& error);

} // namespace zimora
