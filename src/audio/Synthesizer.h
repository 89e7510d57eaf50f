#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "audio/Reverb.h"
#include "audio/Voice.h"

namespace zimora::synth {

// A General MIDI synthesiser of our own: sixteen channels and a fixed set of voices, a room
// reverb fed by each channel's reverb send, and a soft limiter at the output. It takes MIDI
// channel messages and renders interleaved stereo at kSampleRate. Nothing in it allocates
// after construction; it is meant to live in the heap (about half a megabyte).
//
// The channel messages it understands: note on and off, program change, pitch bend (range 2
// semitones, or what RPN 0 sets), controllers 1 (modulation: vibrato), 7 (volume),
// 10 (pan), 11 (expression), 64 (sustain pedal), 91 (reverb send), 120 (all sound off),
// 121 (reset controllers) and 123 to 127 (all notes off). Channel 10 is percussion. Anything
// else is ignored.
//
// The plucked strings' delay lines (8 KB a voice) come zero-filled from calloc, so a voice that
// never plucks a string never makes its pages resident.
class Synthesizer {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kVoices = 48;
    static constexpr int kChannels = 16;
    static constexpr int kPercussionChannel = 9;

    Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    // Silences every voice and the room, and sets every channel to the General MIDI defaults.
    void Reset();
    void Send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2);
    // Lets go of every note on every channel, as an all-notes-off would.
    void ReleaseAll();
    // Writes `frames` stereo frames to `stereo` (left, right, left, ...).
    void Render(float* stereo, int frames);
    int SoundingVoices() const;

  private:
    struct Channel {
        int program = 0;
        float volume = 100.0f / 127.0f;
        float expression = 1.0f;
        float pan = 0.5f;
        float reverb = 40.0f / 127.0f;
        float modulation = 0.0f; // vibrato depth in cents
        float bend = 0.0f;       // semitones
        float bendRange = 2.0f;  // semitones
        int bendValue = 8192;
        bool sustain = false;
        int parameter = kNoParameter; // the registered parameter that data entry sets
    };
    // What a voice is heard at, smoothed from block to block so that a volume or pan change
    // never steps.
    struct Mix {
        float left = 0.0f;
        float right = 0.0f;
        float send = 0.0f;
        bool fresh = true;
    };
    static constexpr int kNoParameter = 0x3FFF;
    // A voice taken from a note that still sounds fades out over this many frames instead of
    // stopping dead, which would click.
    static constexpr int kFadeFrames = Voice::kMaxBlock;

    void NoteOn(int channel, int key, int velocity);
    void NoteOff(int channel, int key);
    void Controller(int channel, int number, int value);
    void LetGo(Voice& voice);
    Voice& PickVoice();
    void FadeOut(std::size_t index);
    Mix TargetMix(const Voice& voice) const;

    struct FreeMemory {
        void operator()(float* memory) const { std::free(memory); }
    };

    std::unique_ptr<float[], FreeMemory> strings_;
    std::array<Channel, kChannels> channels_;
    std::array<Voice, kVoices> voices_;
    std::array<Mix, kVoices> mix_;
    // The fading notes' last frames, mixed into the next frames rendered from `fadingFrom_`.
    std::array<float, 2 * kFadeFrames> fading_{};
    int fadingFrom_ = kFadeFrames;
    Reverb reverb_;
    std::uint32_t started_ = 0;
};

} // namespace zimora::synth
