#include "audio/MidiPlayer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "audio/AudioOutput.h"
#include "audio/MidiFile.h"
#include "audio/MusicSequencer.h"
#include "audio/MusicSynth.h"
#include "platform/Files.h"

namespace zimora {
namespace {

static_assert(MusicSynth::kSampleRate == AudioOutput::kSampleRate && AudioOutput::kChannels == 2);

// Starting, pausing and cutting off the music ramp over 10 ms, so that none of them clicks.
constexpr float kRampStep = 1.0f / (0.010f * AudioOutput::kSampleRate);
// A mixing step takes about 23 ms; a device that has not faded out after this long is stalled
// and the music is cut without the ramp rather than keep the program waiting.
constexpr auto kFadeWait = std::chrono::milliseconds(250);
// Frames synthesised at a time into the engine's own buffer.
constexpr int kRenderFrames = 512;

bool Sounding(MusicState state) {
    return state == MusicState::Playing || state == MusicState::Ended;
}

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

} // namespace

struct MidiPlayer::Engine {
    explicit Engine(AudioOutput& out) : output(out) {}

    AudioOutput& output;
    std::function<void()> onComplete;
    bool hooked = false;
    std::string soundFont;

    // Shared with the audio thread and the thread that readies the synthesiser: the
    // synthesiser, the sequencer, a piece waiting for them, the problems and the ramp are
    // guarded by the mutex; the state, length, position and end flag are atomic so that queries
    // need no lock.
    std::mutex mutex;
    std::condition_variable faded;
    std::unique_ptr<MusicSynth> synth;
    std::unique_ptr<MusicSequencer> sequencer;
    std::optional<MidiSequence> waiting;
    std::string failure; // why the synthesiser could not be readied; it is not tried again
    std::string problem; // what the player has still to be told
    std::atomic<MusicState> state{MusicState::Closed};
    std::atomic<long> length{0};
    std::atomic<long> position{0};
    std::atomic<long> millisecondsToEnd{0};
    std::atomic<bool> completed{false};
    float gain = 0.0f;
    bool silent = true;
    std::array<float, 2 * kRenderFrames> scratch{};
    // Readies the synthesiser: loading FluidSynth and reading the sound font take up to a
    // second or two, which the window does not wait for. Last, so that it is joined first.
    std::jthread readying;

    static bool Hook(void* self, std::int16_t* out, int frames) {
        return static_cast<Engine*>(self)->Render(out, frames);
    }

    // Runs on the audio thread for every mixing step. False once the music has faded out, or a
    // piece that ended has died away: it stays silent until the player wakes the output (Play,
    // resume).
    bool Render(std::int16_t* out, int frames) {
        std::lock_guard lock(mutex);
        const std::int16_t* const block = out;
        const int blockFrames = frames;
        const MusicState now = state.load();
        const bool sounding = Sounding(now);
        if (synth == nullptr || (!sounding && gain == 0.0f)) {
            std::fill(out, out + frames * AudioOutput::kChannels, std::int16_t(0));
            MarkSilent();
            return false;
        }
        silent = false;
        const float target = sounding ? 1.0f : 0.0f;
        while (frames > 0) {
            const int chunk = std::min(frames, kRenderFrames);
            // A paused or stopped piece stands still while it fades: only its sound goes on.
            if (sounding)
                sequencer->Render(scratch.data(), chunk);
            else
                synth->Render(scratch.data(), chunk);
            for (int i = 0; i < chunk; ++i) {
                gain = gain < target ? std::min(target, gain + kRampStep)
                                     : std::max(target, gain - kRampStep);
                for (int c = 0; c < AudioOutput::kChannels; ++c) {
                    const float v = scratch[std::size_t(i * 2 + c)] * gain * 32767.0f;
                    out[i * 2 + c] = std::int16_t(std::clamp(v, -32768.0f, 32767.0f));
                }
            }
            out += chunk * AudioOutput::kChannels;
            frames -= chunk;
        }
        if (now == MusicState::Playing) {
            if (sequencer->Finished()) {
                position = sequencer->Length();
                millisecondsToEnd = 0;
                state = MusicState::Ended;
                completed = true;
            } else {
                position = sequencer->Position();
                millisecondsToEnd = sequencer->MillisecondsToEnd();
            }
        }
        if (!sounding && gain == 0.0f)
            MarkSilent();
        // An ended piece rings out until the game starts the next one. Should none follow (its
        // file has gone), the synthesiser would otherwise go on rendering the room's silence.
        if (now == MusicState::Ended && DiedAway(block, blockFrames)) {
            gain = 0.0f;
            MarkSilent();
            return false;
        }
        return true;
    }

    // True once no voice sounds and the room's tail has fallen below what 16 bits carry.
    bool DiedAway(const std::int16_t* block, int frames) const {
        return synth->SoundingVoices() == 0 &&
               std::all_of(block, block + frames * AudioOutput::kChannels,
                           [](std::int16_t sample) { return sample == 0; });
    }

    void MarkSilent() {
        if (!silent) {
            silent = true;
            faded.notify_all();
        }
    }

    // Takes the music to `next` (a silent state) and waits, lock released, until the audio
    // thread has ramped it down, so that resetting the synthesiser afterwards is inaudible.
    void Quiet(std::unique_lock<std::mutex>& lock, MusicState next) {
        state = next;
        faded.wait_for(lock, kFadeWait, [this] { return silent; });
    }

    // On the readying thread: FluidSynth with the font, then the piece opened meanwhile, if any.
    void Ready(const std::string& font) {
        Result<std::unique_ptr<MusicSynth>> made = MusicSynth::Open(font);
        bool wake = false;
        {
            std::lock_guard lock(mutex);
            if (!made) {
                failure = problem = made.error();
                return;
            }
            problem = made.value()->Notice();
            synth = std::move(made.value());
            sequencer = std::make_unique<MusicSequencer>(*synth);
            if (waiting) {
                sequencer->Load(std::move(*waiting));
                waiting.reset();
                millisecondsToEnd = sequencer->MillisecondsToEnd();
            }
            wake = Sounding(state);
        }
        if (wake)
            output.WakeMusic();
    }

    void Rewind() {
        if (sequencer != nullptr) {
            sequencer->Rewind();
            millisecondsToEnd = sequencer->MillisecondsToEnd();
        }
        position = 0;
        completed = false;
    }

    void ClosePiece() {
        if (sequencer != nullptr)
            sequencer->Unload();
        waiting.reset();
        length = 0;
        position = 0;
        completed = false;
        state = MusicState::Closed;
    }
};

MidiPlayer::MidiPlayer(AudioOutput& output) : engine_(std::make_unique<Engine>(output)) {}

MidiPlayer::~MidiPlayer() {
    if (engine_->readying.joinable())
        engine_->readying.join();
    if (engine_->hooked)
        engine_->output.SetMusic(nullptr, nullptr);
}

Status MidiPlayer::Open() {
    Engine& e = *engine_;
    // Also asked when the synthesizer is ready: a device that has failed since plays nothing.
    if (!e.output.Open())
        return Status::Failure(e.output.Problem());
    if (e.hooked) {
        std::lock_guard lock(e.mutex);
        return e.failure.empty() ? Success() : Status::Failure(e.failure);
    }
    // The music stays silent until the synthesiser is ready; Render asks for nothing meanwhile.
    e.output.SetMusic(&Engine::Hook, &e);
    e.hooked = true;
    e.readying = std::jthread([&e, font = e.soundFont] { e.Ready(font); });
    return Success();
}

void MidiPlayer::SetSoundFont(const std::string& path) {
    engine_->soundFont = path;
}

std::string MidiPlayer::TakeProblem() {
    std::lock_guard lock(engine_->mutex);
    return std::exchange(engine_->problem, std::string());
}

Status MidiPlayer::Open(const std::string& path) {
    Engine& e = *engine_;
    Close();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(PathOf(path), error);
    if (!error && size > kMaxMidiFileBytes)
        return Status::Failure("The music file " + Quoted(path) + " is too large");
    const Result<std::string> bytes = ReadWholeFile(path, kMaxMidiFileBytes);
    if (error || !bytes)
        return Status::Failure("The music file " + Quoted(path) + " cannot be read");
    Result<MidiSequence> piece = ReadMidiSequence(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!piece)
        return Status::Failure("The music file " + Quoted(path) +
                               " cannot be played: " + piece.error());
    if (Status ready = Open(); !ready)
        return ready;

    std::lock_guard lock(e.mutex);
    e.length = piece->length;
    if (e.sequencer != nullptr) {
        e.sequencer->Load(std::move(piece.value()));
        e.millisecondsToEnd = e.sequencer->MillisecondsToEnd();
    } else {
        // Told from the piece while the synthesiser is readied: it will start late by that.
        e.millisecondsToEnd = MusicSequencer::MillisecondsOf(*piece);
        e.waiting = std::move(piece.value());
    }
    e.position = 0;
    e.completed = false;
    e.state = MusicState::Stopped;
    return Success();
}

void MidiPlayer::Close() {
    Engine& e = *engine_;
    std::unique_lock lock(e.mutex);
    if (e.state == MusicState::Closed)
        return;
    e.Quiet(lock, MusicState::Stopped);
    e.ClosePiece();
}

Status MidiPlayer::Play() {
    Engine& e = *engine_;
    {
        std::lock_guard lock(e.mutex);
        switch (e.state.load()) {
        case MusicState::Closed:
            return Status::Failure("No music piece is open");
        case MusicState::Stopped:
        case MusicState::Paused:
            e.state = MusicState::Playing;
            break;
        case MusicState::Playing:
        case MusicState::Ended:
            return Success();
        }
    }
    // Outside the lock: the output's mixing lock is taken before it on the audio thread.
    e.output.WakeMusic();
    return Success();
}

void MidiPlayer::Stop() {
    Engine& e = *engine_;
    std::lock_guard lock(e.mutex);
    if (e.state != MusicState::Closed)
        e.state = MusicState::Stopped;
}

void MidiPlayer::PauseOrResume() {
    Engine& e = *engine_;
    {
        std::lock_guard lock(e.mutex);
        if (e.state == MusicState::Playing) {
            e.state = MusicState::Paused;
            return;
        }
        if (e.state != MusicState::Paused)
            return;
        e.state = MusicState::Playing;
    }
    e.output.WakeMusic();
}

void MidiPlayer::SeekToStart() {
    Engine& e = *engine_;
    std::unique_lock lock(e.mutex);
    if (e.state == MusicState::Closed)
        return;
    e.Quiet(lock, MusicState::Stopped);
    e.Rewind();
}

long MidiPlayer::Length() const {
    return engine_->length;
}

long MidiPlayer::Position() const {
    return engine_->position;
}

long MidiPlayer::MillisecondsToEnd() const {
    return State() == MusicState::Playing ? engine_->millisecondsToEnd.load() : -1;
}

MusicState MidiPlayer::State() const {
    return engine_->state;
}

void MidiPlayer::OnComplete(std::function<void()> handler) {
    engine_->onComplete = std::move(handler);
}

void MidiPlayer::Poll() {
    Engine& e = *engine_;
    if (e.completed.exchange(false) && e.onComplete)
        e.onComplete();
}

} // namespace zimora
