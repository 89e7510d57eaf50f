#include "audio/WaveEffects.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include <SDL.h>
#include <SDL_mixer.h>

#include "audio/AudioOutput.h"

namespace zimora {
namespace {

// Every effect plays here; playing on a busy channel halts what it was playing.
constexpr int kEffectChannel = 0;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

} // namespace

WaveEffects::WaveEffects(AudioOutput& output) : output_(output) {}

WaveEffects::~WaveEffects() {
    if (!output_.IsOpen())
        return;
    Mix_HaltChannel(kEffectChannel);
    for (const Effect& effect : effects_)
        Mix_FreeChunk(effect.chunk);
}

bool WaveEffects::Add(std::string_view name, const void* data, std::size_t size) {
    if (!output_.IsOpen() || data == nullptr || size == 0 || size > std::size_t(INT32_MAX))
        return false;
    SDL_RWops* source = SDL_RWFromConstMem(data, int(size));
    if (source == nullptr)
        return false;
    // The mixer converts the wave to the output's format and keeps its own copy.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (chunk == nullptr)
        return false;
    auto it = std::find_if(effects_.begin(), effects_.end(),
                           [&](const Effect& e) { return SameIgnoringCase(e.name, name); });
    if (it != effects_.end()) {
        Mix_FreeChunk(it->chunk); // halts it first if it is sounding
        it->chunk = chunk;
    } else {
        effects_.push_back({std::string(name), chunk});
    }
    return true;
}

void WaveEffects::Play(std::string_view name) {
    if (!enabled_ || !output_.IsOpen())
        return;
    for (const Effect& effect : effects_) {
        if (SameIgnoringCase(effect.name, name)) {
            Mix_PlayChannel(kEffectChannel, effect.chunk, 0);
            return;
        }
    }
}

void WaveEffects::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && output_.IsOpen())
        Mix_HaltChannel(kEffectChannel);
}

} // namespace zimora
