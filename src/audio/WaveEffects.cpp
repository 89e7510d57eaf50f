/*
 * Keeps named wave effects and hands their stereo samples to the shared output, one effect at a
 * time. Add parses the bytes at once. Play looks the effect up by name, converts it to the
 * output's rate the first time, and caches the result in samples. SetEnabled gates Play and
 * silences the output, and the destructor stops whatever effect is sounding.
 */
#include "audio/WaveEffects.h"

#include <algorithm>
#include <cctype>

#include "audio/AudioOutput.h"

namespace zimora {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Comparing both full ranges gives false on a length mismatch, so "Select" matches "select"
    // but "sel" does not. Passing the bytes as unsigned char keeps tolower defined for values
    // above 127.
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
    if (bytes == nullptr)
        return false;
    std::optional<WaveSound> sound = ReadWave({bytes, size});
    if (!sound)
        return false;

    Effect effect{std::string(name), std::move(*sound), {}};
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

void WaveEffects::Play(std::string_view name) {
    if (!enabled_)
        return;
    auto it = std::find_if(effects_.begin(), effects_.end(),
                           [&](const Effect& e) { return SameIgnoringCase(e.name, name); });
    if (it == effects_.end() || !output_.Open())
        return;
    // An empty cache means the effect has not been converted yet; a conversion that yields nothing
    // is retried on the next Play.
    if (it->samples.empty())
        it->samples = ToStereo(it->sound, AudioOutput::kSampleRate);
    if (!it->samples.empty())
        output_.PlayEffect(it->samples);
}

void WaveEffects::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        output_.StopEffect();
}

} // namespace zimora
