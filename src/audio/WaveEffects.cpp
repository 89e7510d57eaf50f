#include "audio/WaveEffects.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "audio/AudioLibraries.h"
#include "audio/AudioOutput.h"

namespace zimora {
namespace {

std::uint32_t Little32(const unsigned char* p) {
    return p[0] | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// A RIFF WAVE file whose format chunk names an encoding SDL decodes, followed by its data
// chunk, every chunk inside the bytes. Read here, not by SDL, so that adding the effects at
// start-up does not load the sound libraries.
bool IsWave(const unsigned char* bytes, std::size_t size) {
    constexpr std::uint16_t kEncodings[] = {1 /* PCM */,   2 /* MS ADPCM */, 3 /* float */,
                                            6 /* A-law */, 7 /* mu-law */,   0x11 /* IMA ADPCM */,
                                            0xfffe /* extensible */};
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return false;
    bool format = false;
    for (std::size_t at = 12; at + 8 <= size;) {
        const unsigned char* chunk = bytes + at;
        const std::uint32_t length = Little32(chunk + 4);
        if (std::memcmp(chunk, "data", 4) == 0)
            return format;
        if (length > size - at - 8)
            return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16)
                return false;
            const unsigned encoding = chunk[8] | unsigned(chunk[9]) << 8;
            const unsigned channels = chunk[10] | unsigned(chunk[11]) << 8;
            format = channels > 0 && Little32(chunk + 12) > 0 &&
                     std::find(std::begin(kEncodings), std::end(kEncodings), encoding) !=
                         std::end(kEncodings);
            if (!format)
                return false;
        }
        at += 8 + length + (length & 1);
    }
    return false;
}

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
    if (bytes == nullptr || size > std::size_t(INT32_MAX) || !IsWave(bytes, size))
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
    const SoundLibrary& sdl = Sdl();
    SDL_AudioSpec spec{};
    Uint8* wave = nullptr;
    Uint32 waveBytes = 0;
    if (sdl.SDL_LoadWAV_RW(sdl.SDL_RWFromConstMem(effect.wave.data(), int(effect.wave.size())), 1,
                           &spec, &wave, &waveBytes) == nullptr)
        return false;
    SDL_AudioCVT cvt{};
    const int built =
        sdl.SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                              AudioOutput::kChannels, AudioOutput::kSampleRate);
    bool converted = false;
    if (built >= 0 && cvt.len_mult > 0 && waveBytes <= INT32_MAX / std::uint32_t(cvt.len_mult)) {
        // SDL converts in place in a buffer len_mult times the wave's size.
        std::vector<std::int16_t> buffer((std::size_t(waveBytes) * cvt.len_mult + 1) / 2);
        std::memcpy(buffer.data(), wave, waveBytes);
        cvt.buf = reinterpret_cast<Uint8*>(buffer.data());
        cvt.len = int(waveBytes);
        if (sdl.SDL_ConvertAudio(&cvt) == 0) {
            buffer.resize(std::size_t(cvt.len_cvt) / sizeof(std::int16_t));
            effect.samples = std::move(buffer);
            converted = true;
        }
    }
    sdl.SDL_FreeWAV(wave);
    return converted;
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
