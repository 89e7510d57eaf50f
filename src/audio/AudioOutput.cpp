#include "audio/AudioOutput.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "audio/AudioLibraries.h"

namespace zimora {
namespace {

std::atomic<bool> outputInUse{false};

// Samples per mixing step: about 23 ms, short enough that an effect follows its click.
constexpr int kChunkFrames = 1024;

} // namespace

bool AudioOutput::Open() {
    if (tried_)
        return IsOpen();
    tried_ = true;
    if (outputInUse.exchange(true)) {
        error_ = "The sound output is already open in this program";
        return false;
    }
    const SoundLibrary* sdl = OpenSoundLibrary(error_);
    if (sdl == nullptr) {
        outputInUse = false;
        return false;
    }
    // The program has its own handling of quit signals; SDL must not install any.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = std::string("No sound device (") + sdl->SDL_GetError() + ")";
        outputInUse = false;
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kChunkFrames;
    wanted.callback = &AudioOutput::Fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    device_ = sdl->SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        error_ = std::string("The sound device cannot be opened (") + sdl->SDL_GetError() + ")";
        sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        outputInUse = false;
        return false;
    }
    sdl->SDL_PauseAudioDevice(device_, 0);
    return true;
}

AudioOutput::~AudioOutput() {
    if (!IsOpen())
        return;
    Sdl().SDL_CloseAudioDevice(device_);
    Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    outputInUse = false;
}

void AudioOutput::SetMusic(MusicSource source, void* context) {
    if (!IsOpen())
        return;
    Sdl().SDL_LockAudioDevice(device_);
    music_ = source;
    musicContext_ = context;
    Sdl().SDL_UnlockAudioDevice(device_);
}

void AudioOutput::PlayEffect(std::span<const std::int16_t> samples) {
    if (!IsOpen())
        return;
    Sdl().SDL_LockAudioDevice(device_);
    effect_ = samples.data();
    effectLeft_ = samples.size();
    Sdl().SDL_UnlockAudioDevice(device_);
}

void AudioOutput::StopEffect() {
    PlayEffect({});
}

void AudioOutput::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto& output = *static_cast<AudioOutput*>(self);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const std::size_t samples = std::size_t(bytes) / sizeof(std::int16_t);
    if (output.music_ != nullptr)
        output.music_(output.musicContext_, out, int(samples / kChannels));
    else
        std::memset(stream, 0, std::size_t(bytes));

    const std::size_t mixed = std::min(samples, output.effectLeft_);
    for (std::size_t i = 0; i < mixed; ++i)
        out[i] = std::int16_t(std::clamp(out[i] + output.effect_[i], -32768, 32767));
    output.effect_ += mixed;
    output.effectLeft_ -= mixed;
}

} // namespace zimora
