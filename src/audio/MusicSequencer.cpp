#include "audio/MusicSequencer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zimora {
namespace {

// A piece without a tempo event plays at 120 beats a minute, as the file format says.
constexpr std::uint32_t kDefaultTempo = 500'000;

double TicksPerFrame(int division, std::uint32_t microsecondsPerQuarter) {
    // A tempo of 0 would stop time; the slowest the format can say is kept instead.
    const double quarter = std::max<std::uint32_t>(microsecondsPerQuarter, 1) * 1e-6;
    return double(division) / (quarter * MusicSynth::kSampleRate);
}

// The frames the whole of `piece` takes under its tempo map.
double FramesOf(const MidiSequence& piece) {
    const double length = double(piece.length);
    double frames = 0.0;
    double ticksPerFrame = TicksPerFrame(piece.division, kDefaultTempo);
    double tick = 0.0;
    for (const TimedEvent& event : piece.events) {
        const double at = double(event.tick);
        if (event.status != TimedEvent::kTempoChange || at >= length)
            continue;
        frames += (at - tick) / ticksPerFrame;
        tick = at;
        ticksPerFrame = TicksPerFrame(piece.division, event.Tempo());
    }
    return frames + (length - tick) / ticksPerFrame;
}

long Milliseconds(double frames) {
    // A hostile file can last for millennia; a day is as good as that, and fits in any long.
    constexpr double kDay = 24.0 * 60 * 60 * 1000;
    return long(std::clamp(frames * 1000.0 / MusicSynth::kSampleRate, 0.0, kDay));
}

} // namespace

long MusicSequencer::MillisecondsOf(const MidiSequence& piece) {
    return Milliseconds(FramesOf(piece));
}

void MusicSequencer::Load(MidiSequence piece) {
    piece_ = std::move(piece);
    Rewind();
}

void MusicSequencer::Unload() {
    MidiSequence none;
    std::swap(piece_, none);
    Rewind();
}

void MusicSequencer::Rewind() {
    synth_.Reset();
    next_ = 0;
    tick_ = 0.0;
    finished_ = !Loaded();
    framesToEnd_ = Loaded() ? FramesOf(piece_) : 0.0;
    SetTempo(kDefaultTempo);
    if (Loaded())
        SendDueEvents();
}

void MusicSequencer::SetTempo(std::uint32_t microsecondsPerQuarter) {
    ticksPerFrame_ = TicksPerFrame(piece_.division, microsecondsPerQuarter);
}

long MusicSequencer::Position() const {
    return finished_ ? piece_.length : std::min(long(tick_), piece_.length);
}

long MusicSequencer::MillisecondsToEnd() const {
    return finished_ ? 0 : Milliseconds(framesToEnd_);
}

void MusicSequencer::SendDueEvents() {
    const std::vector<TimedEvent>& events = piece_.events;
    while (next_ < events.size() && double(events[next_].tick) <= tick_) {
        const TimedEvent& event = events[next_++];
        if (event.status == TimedEvent::kTempoChange)
            SetTempo(event.Tempo());
        else
            synth_.Send(event.status, event.data1, event.data2);
    }
    if (tick_ >= double(piece_.length))
        finished_ = true;
}

void MusicSequencer::Render(float* stereo, int frames) {
    const std::vector<TimedEvent>& events = piece_.events;
    while (frames > 0) {
        int chunk = frames;
        if (!finished_) {
            SendDueEvents();
            if (!finished_) {
                // Render up to the next event, so that it sounds within a sample of its time.
                const double until = next_ < events.size()
                                         ? std::min<double>(events[next_].tick, piece_.length)
                                         : double(piece_.length);
                const double needed = std::ceil((until - tick_) / ticksPerFrame_);
                chunk = int(std::clamp(needed, 1.0, double(frames)));
            }
        }
        synth_.Render(stereo, chunk);
        if (!finished_) {
            tick_ += chunk * ticksPerFrame_;
            framesToEnd_ -= chunk;
        }
        stereo += 2 * chunk;
        frames -= chunk;
    }
    // The end is told as soon as it is reached, not one call later.
    if (!finished_ && tick_ >= double(piece_.length))
        SendDueEvents();
}

} // namespace zimora
