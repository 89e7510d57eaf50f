#include "audio/WaveEffects.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "audio/AudioOutput.h"
#include "audio/WaveFile.h"

namespace zimora {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

} // namespace

WaveEffects::WaveEffects(AudioOutput& output) : output_(output) {}

WaveEffects::~WaveEffects() {
    output_.StopEffect();
}

bool WaveEffects::Add(std::string_view name, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (bytes == nullptr || size > std::size_t(INT32_MAX) || !ReadWave({bytes, size}))
        return false;

    Effect effect{std::string(name), std::vector<unsigned char>(bytes, bytes + size), {}};
    auto it = std::find_if(effects_.begin(), effects_.end(),
                           [&](const Effect& e) { return SameIgnoringCase(e.name, name); });
    if (it == effects_.end()) {
        effects_.push_back(std::move(effect));
        return true;
    }
    // The output may be playing the samples about to go.
    output_.StopEffect();
    *it = std::move(effect);
    return true;
}

bool WaveEffects::Convert(Effect& effect) {
    const std::optional<WaveSound> sound = ReadWave(effect.wave);
    if (sound)
        effect.samples = ToStereo(*sound, AudioOutput::kSampleRate);
    return !effect.samples.empty();
}

void WaveEffects::Play(std::string_view name) {
    if (!enabled_)
        return;
    auto it = std::find_if(effects_.begin(), effects_.end(),
                           [&](const Effect& e) { return SameIgnoringCase(e.name, name); });
    if (it == effects_.end() || !output_.Open())
        return;
    if (it->samples.empty() && !Convert(*it))
        return;
    output_.PlayEffect(it->samples);
}

void WaveEffects::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        output_.StopEffect();
}

} // namespace zimora
