#include "audio/MusicSequencer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zimora {
namespace {

// A piece without a tempo event plays at 120 beats a minute, as the file format says.
constexpr std::uint32_t kDefaultTempo = 500'000;

} // namespace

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
    framesToEnd_ = Loaded() ? FramesOfWholePiece() : 0.0;
    SetTempo(kDefaultTempo);
    if (Loaded())
        SendDueEvents();
}

double MusicSequencer::TicksPerFrame(std::uint32_t microsecondsPerQuarter) const {
    // A tempo of 0 would stop time; the slowest the format can say is kept instead.
    const double quarter = std::max<std::uint32_t>(microsecondsPerQuarter, 1) * 1e-6;
    return double(piece_.division) / (quarter * MusicSynth::kSampleRate);
}

void MusicSequencer::SetTempo(std::uint32_t microsecondsPerQuarter) {
    ticksPerFrame_ = TicksPerFrame(microsecondsPerQuarter);
}

double MusicSequencer::FramesOfWholePiece() const {
    const double length = double(piece_.length);
    double frames = 0.0;
    double ticksPerFrame = TicksPerFrame(kDefaultTempo);
    double tick = 0.0;
    for (const TimedEvent& event : piece_.events) {
        const double at = double(event.tick);
        if (event.status != TimedEvent::kTempoChange || at >= length)
            continue;
        frames += (at - tick) / ticksPerFrame;
        tick = at;
        ticksPerFrame = TicksPerFrame(event.Tempo());
    }
    return frames + (length - tick) / ticksPerFrame;
}

long MusicSequencer::Position() const {
    return finished_ ? piece_.length : std::min(long(tick_), piece_.length);
}

long MusicSequencer::MillisecondsToEnd() const {
    if (finished_)
        return 0;
    // A hostile file can last for millennia; a day is as good as that, and fits in any long.
    constexpr double kDay = 24.0 * 60 * 60 * 1000;
    const double milliseconds = framesToEnd_ * 1000.0 / MusicSynth::kSampleRate;
    return long(std::clamp(milliseconds, 0.0, kDay));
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
