#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "audio/WaveFile.h"

namespace zimora {

class AudioOutput;

// The short wave effects ("select", "noway", "done"), played one at a time so that a new
// effect cuts off the one still sounding. The program embeds the wave files and hands their
// bytes to Add; effects never report errors: one that cannot be loaded or played stays silent.
// The first effect played opens the output; none is played, and the output stays closed, while
// effects are off.
class WaveEffects {
  public:
    explicit WaveEffects(AudioOutput& output);
    ~WaveEffects();
    WaveEffects(const WaveEffects&) = delete;
    WaveEffects& operator=(const WaveEffects&) = delete;

    // Makes the wave file held in `data` playable under `name` (letter case ignored), replacing
    // an effect of that name. The samples are read at once and converted to the output's format
    // when the effect first plays. False when the bytes are not a wave file that ReadWave reads.
    bool Add(std::string_view name, const void* data, std::size_t size);

    // Starts the effect and returns at once; nothing happens while effects are off or for a
    // name that was never added.
    void Play(std::string_view name);

    // "Play sound effects": switching off also silences the effect sounding now.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

  private:
    struct Effect {
        std::string name;
        WaveSound sound;
        std::vector<std::int16_t> samples; // the sound in the output's format, once played
    };

    AudioOutput& output_;
    std::vector<Effect> effects_;
    bool enabled_ = true;
};

} // namespace zimora
