#include "audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace zimora::synth {
namespace {

// The level of the whole mix: one instrument at velocity 90 and volume 100 sounds at about
// -29 dBFS, and a full ensemble stays clear of the limiter.
constexpr float kMasterGain = 0.5f;
// Up to kLimiterKnee the output passes unchanged; above it, it bends smoothly towards
// kLimiterCeiling, a little under full scale, and never passes it, so nothing clips.
constexpr float kLimiterKnee = 0.75f;
constexpr float kLimiterCeiling = 0.98f;
// How deep the modulation wheel takes the vibrato at its top.
constexpr float kModulationCents = 50.0f;

float Limit(float x) {
    const float size = std::fabs(x);
    if (size <= kLimiterKnee)
        return x;
    const float room = kLimiterCeiling - kLimiterKnee;
    // A rational curve close to tanh: slope 1 at the knee, flat at the ceiling from 3 rooms on.
    const float over = std::min((size - kLimiterKnee) / room, 3.0f);
    const float bent =
        kLimiterKnee + room * over * (27.0f + over * over) / (27.0f + 9.0f * over * over);
    return std::copysign(bent, x);
}

} // namespace

Synthesizer::Synthesizer()
    : strings_(static_cast<float*>(
          std::calloc(std::size_t(kVoices) * Voice::kStringLength, sizeof(float)))) {
    if (strings_ == nullptr)
        throw std::bad_alloc();
    for (std::size_t v = 0; v < voices_.size(); ++v)
        voices_[v].LendString(strings_.get() + v * Voice::kStringLength);
    // The sine table is filled here, not by the first note on the audio thread.
    (void)Sine();
    Reset();
}

void Synthesizer::Reset() {
    for (Voice& voice : voices_)
        voice.Stop();
    channels_.fill(Channel{});
    fading_.fill(0.0f);
    fadingFrom_ = kFadeFrames;
    reverb_.Clear();
}

void Synthesizer::Send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    const int channel = status & 0x0F;
    switch (status >> 4) {
    case 0x8:
        NoteOff(channel, data1 & 0x7F);
        break;
    case 0x9:
        if (data2 == 0)
            NoteOff(channel, data1 & 0x7F);
        else
            NoteOn(channel, data1 & 0x7F, data2 & 0x7F);
        break;
    case 0xB:
        Controller(channel, data1 & 0x7F, data2 & 0x7F);
        break;
    case 0xC:
        channels_[std::size_t(channel)].program = data1 & 0x7F;
        break;
    case 0xE: {
        Channel& c = channels_[std::size_t(channel)];
        c.bendValue = (data1 & 0x7F) | ((data2 & 0x7F) << 7);
        c.bend = float(c.bendValue - 8192) / 8192.0f * c.bendRange;
        break;
    }
    default:
        break; // aftertouch and anything that is no channel message
    }
}

void Synthesizer::NoteOn(int channel, int key, int velocity) {
    const std::uint32_t seed = ++started_;
    if (channel == kPercussionChannel) {
        const DrumSound& sound = SoundOfDrumKey(key);
        if (sound.chokeGroup != 0) {
            for (Voice& voice : voices_) {
                if (voice.Active() && voice.channel == channel && voice.Drum() != nullptr &&
                    voice.Drum()->chokeGroup == sound.chokeGroup)
                    voice.Choke();
            }
        }
        Voice& voice = PickVoice();
        voice.StartDrum(sound, 1.0f, velocity, float(kSampleRate), seed);
        voice.channel = std::uint8_t(channel);
        voice.key = std::uint8_t(key);
        voice.order = seed;
        mix_[std::size_t(&voice - voices_.data())].fresh = true;
        return;
    }
    // A key struck again while it still sounds lets the old note go first.
    for (Voice& voice : voices_) {
        if (voice.Active() && !voice.Releasing() && voice.channel == channel && voice.key == key)
            voice.Release();
    }
    Voice& voice = PickVoice();
    voice.Start(SoundOfProgram(channels_[std::size_t(channel)].program), key, velocity,
                float(kSampleRate), seed);
    voice.channel = std::uint8_t(channel);
    voice.key = std::uint8_t(key);
    voice.order = seed;
    mix_[std::size_t(&voice - voices_.data())].fresh = true;
}

void Synthesizer::NoteOff(int channel, int key) {
    if (channel == kPercussionChannel)
        return; // drums ring out, as General MIDI asks
    for (Voice& voice : voices_) {
        if (voice.Active() && !voice.Releasing() && !voice.sustained && voice.channel == channel &&
            voice.key == key) {
            if (channels_[std::size_t(channel)].sustain)
                voice.sustained = true;
            else
                voice.Release();
        }
    }
}

void Synthesizer::LetGo(Voice& voice) {
    voice.sustained = false;
    voice.Release();
}

// A free voice if there is one; otherwise the quietest of those already let go, and only when
// none is let go, the oldest.
Voice& Synthesizer::PickVoice() {
    Voice* quietest = nullptr;
    Voice* oldest = &voices_[0];
    for (Voice& voice : voices_) {
        if (!voice.Active())
            return voice;
        if (voice.Releasing() && (quietest == nullptr || voice.Loudness() < quietest->Loudness()))
            quietest = &voice;
        if (voice.order < oldest->order)
            oldest = &voice;
    }
    Voice& taken = quietest != nullptr ? *quietest : *oldest;
    FadeOut(std::size_t(&taken - voices_.data()));
    return taken;
}

void Synthesizer::FadeOut(std::size_t index) {
    Voice& voice = voices_[index];
    const Channel& c = channels_[voice.channel];
    std::array<float, kFadeFrames> mono{};
    voice.Render(mono.data(), kFadeFrames, c.bend, c.modulation);
    const Mix mix = mix_[index].fresh ? TargetMix(voice) : mix_[index];
    // What earlier fades have left to play moves to the front; this one is added over it.
    std::copy(fading_.begin() + 2 * fadingFrom_, fading_.end(), fading_.begin());
    std::fill(fading_.end() - 2 * fadingFrom_, fading_.end(), 0.0f);
    fadingFrom_ = 0;
    for (int i = 0; i < kFadeFrames; ++i) {
        const float s = mono[std::size_t(i)] * (1.0f - float(i + 1) / kFadeFrames);
        fading_[std::size_t(2 * i)] += s * mix.left;
        fading_[std::size_t(2 * i + 1)] += s * mix.right;
    }
}

void Synthesizer::Controller(int channel, int number, int value) {
    Channel& c = channels_[std::size_t(channel)];
    const float level = float(value) / 127.0f;
    switch (number) {
    case 1:
        c.modulation = level * kModulationCents;
        break;
    case 6: // data entry: the pitch bend range when RPN 0 is selected
        if (c.parameter == 0) {
            c.bendRange = float(std::min(value, 24));
            c.bend = float(c.bendValue - 8192) / 8192.0f * c.bendRange;
        }
        break;
    case 7:
        c.volume = level;
        break;
    case 10:
        c.pan = level;
        break;
    case 11:
        c.expression = level;
        break;
    case 64:
        c.sustain = value >= 64;
        if (!c.sustain) {
            for (Voice& voice : voices_) {
                if (voice.Active() && voice.sustained && voice.channel == channel)
                    LetGo(voice);
            }
        }
        break;
    case 91:
        c.reverb = level;
        break;
    case 98:
    case 99:
        c.parameter = kNoParameter; // a non-registered parameter: data entry is not ours
        break;
    case 100:
        c.parameter = (c.parameter & 0x3F80) | value;
        break;
    case 101:
        c.parameter = (c.parameter & 0x7F) | (value << 7);
        break;
    case 120:
        for (Voice& voice : voices_) {
            if (voice.channel == channel)
                voice.Stop();
        }
        break;
    case 121:
        c.expression = 1.0f;
        c.modulation = 0.0f;
        c.bendValue = 8192;
        c.bend = 0.0f;
        c.parameter = kNoParameter;
        Controller(channel, 64, 0);
        break;
    case 123:
    case 124:
    case 125:
    case 126:
    case 127:
        c.sustain = false;
        for (Voice& voice : voices_) {
            if (voice.Active() && voice.channel == channel && channel != kPercussionChannel)
                LetGo(voice);
        }
        break;
    default:
        break;
    }
}

void Synthesizer::ReleaseAll() {
    for (int channel = 0; channel < kChannels; ++channel)
        Controller(channel, 123, 0);
}

Synthesizer::Mix Synthesizer::TargetMix(const Voice& voice) const {
    const Channel& c = channels_[voice.channel];
    // Volume and expression act as 40 log10(v) dB each, as General MIDI asks.
    const float gain = c.volume * c.volume * c.expression * c.expression;
    float pan = c.pan;
    if (voice.Drum() != nullptr && voice.channel == kPercussionChannel)
        pan = std::clamp(pan + voice.Drum()->pan - 0.5f, 0.0f, 1.0f);
    // Equal power: a sound moved across keeps its loudness.
    const float turn = pan * 0.25f;
    return {.left = gain * Cosine(turn),
            .right = gain * Sine()(turn),
            .send = gain * c.reverb,
            .fresh = false};
}

void Synthesizer::Render(float* stereo, int frames) {
    std::array<float, Voice::kMaxBlock> mono{};
    std::array<float, Voice::kMaxBlock> send{};
    while (frames > 0) {
        const int n = std::min(frames, Voice::kMaxBlock);
        std::fill(stereo, stereo + 2 * n, 0.0f);
        send.fill(0.0f);
        for (std::size_t v = 0; v < voices_.size(); ++v) {
            Voice& voice = voices_[v];
            if (!voice.Active())
                continue;
            const Channel& c = channels_[voice.channel];
            voice.Render(mono.data(), n, c.bend, c.modulation);
            const Mix target = TargetMix(voice);
            Mix& now = mix_[v];
            if (now.fresh)
                now = target;
            const float step = 1.0f / float(n);
            const float dl = (target.left - now.left) * step;
            const float dr = (target.right - now.right) * step;
            const float ds = (target.send - now.send) * step;
            for (int i = 0; i < n; ++i) {
                const float s = mono[std::size_t(i)];
                stereo[2 * i] += s * (now.left + dl * float(i));
                stereo[2 * i + 1] += s * (now.right + dr * float(i));
                send[std::size_t(i)] += s * (now.send + ds * float(i));
            }
            now = target;
        }
        const int faded = std::min(n, kFadeFrames - fadingFrom_);
        for (int i = 0; i < 2 * faded; ++i)
            stereo[i] += fading_[std::size_t(2 * fadingFrom_ + i)];
        fadingFrom_ += faded;
        reverb_.Process(send.data(), stereo, n);
        for (int i = 0; i < 2 * n; ++i)
            stereo[i] = Limit(stereo[i] * kMasterGain);
        stereo += 2 * n;
        frames -= n;
    }
}

int Synthesizer::SoundingVoices() const {
    return int(std::count_if(voices_.begin(), voices_.end(),
                             [](const Voice& voice) { return voice.Active(); }));
}

} // namespace zimora::synth
