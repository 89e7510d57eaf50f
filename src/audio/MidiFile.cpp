/*
 * Checks Standard MIDI Files and turns them into one time-ordered list of events. WalkMidi checks
 * the header, then steps from chunk to chunk and gives each track chunk to ReadTrack through a
 * Reader confined to that chunk. ReadTrack checks every event and passes each channel message and
 * tempo change, with its absolute tick, to a visitor. InspectMidi walks with a visitor that does
 * nothing. ReadMidiSequence walks three times: to check and count, to collect, and then, as a sort
 * rather than a walk, to merge by tick.
 */
#include "audio/MidiFile.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace zimora {
namespace {

// A cursor over one chunk that never reads past its end.
class Reader {
  public:
    // Peek and Byte do not check bounds, so callers test AtEnd or Has first; this keeps pos_ at or
    // below size_.
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return pos_ >= size_; }
    // Written as a subtraction so that a huge n cannot wrap pos_ + n; it relies on pos_ never
    // passing size_.
    bool Has(std::size_t n) const { return size_ - pos_ >= n; }
    std::uint8_t Peek() const { return data_[pos_]; }
    std::uint8_t Byte() { return data_[pos_++]; }
    void Skip(std::size_t n) { pos_ += n; }

    // A variable-length quantity: at most four bytes of seven bits each.
    bool Quantity(std::uint32_t& value) {
        // Seven bits per byte, most significant first, with the top bit marking that more bytes
        // follow. For example, 0x81 0x00 gives (1 << 7) | 0 = 128. The result fits in 28 bits.
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (AtEnd())
                return false;
            const std::uint8_t b = Byte();
            value = (value << 7) | (b & 0x7F);
            if ((b & 0x80) == 0)
                return true;
        }
        // A fourth byte with its top bit still set makes the quantity too long.
        return false;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Chunk lengths and header fields are stored big-endian.
std::uint32_t Big32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           p[3];
}

std::uint16_t Big16(const std::uint8_t* p) {
    return std::uint16_t((p[0] << 8) | p[1]);
}

// Data bytes that follow a channel status byte.
int ChannelDataBytes(std::uint8_t status) {
    const int kind = status >> 4;
    // Program change (0xC_) and channel pressure (0xD_) carry one data byte; every other channel
    // message carries two. For example, 0xC3 has kind 0xC and takes 1 byte.
    return (kind == 0xC || kind == 0xD) ? 1 : 2;
}

struct TrackResult {
    std::string error; // empty when the track is sound
    // The sum of the deltas, that is, the tick of the latest event. It is 64 bits wide so that
    // many large deltas cannot overflow it.
    std::uint64_t length = 0;
    long notes = 0;
};

// Reads one track, checking every event, and hands `visit` each channel message and tempo change
// with its time in ticks from the start of the track.
template <class Visitor> TrackResult ReadTrack(Reader track, Visitor& visit) {
    TrackResult result;
    // 0 means no running status yet; a data byte seen then is refused.
    std::uint8_t running = 0;
    while (!track.AtEnd()) {
        std::uint32_t delta = 0;
        if (!track.Quantity(delta))
            return {"a track is damaged (bad delta time)"};
        result.length += delta;
        if (!track.Has(1))
            return {"a track ends inside an event"};
        std::uint8_t status = track.Peek();
        // A byte without the top bit is the first data byte under running status, so it is left to
        // be read as data.
        if (status & 0x80) {
            track.Skip(1);
        } else if (running == 0) {
            return {"a track is damaged (data without a status byte)"};
        } else {
            status = running;
        }
        if (status == 0xFF || status == 0xF0 || status == 0xF7) {
            // Meta events and SysEx carry their own length and cancel running status.
            running = 0;
            std::uint8_t type = 0;
            if (status == 0xFF) {
                if (!track.Has(1))
                    return {"a track ends inside an event"};
                type = track.Byte();
            }
            std::uint32_t length = 0;
            if (!track.Quantity(length) || !track.Has(length))
                return {"a track ends inside an event"};
            // A tempo meta event of any other length is skipped like any other meta event.
            if (status == 0xFF && type == 0x51 && length == 3) {
                TimedEvent tempo{.status = TimedEvent::kTempoChange};
                tempo.data1 = track.Byte();
                tempo.data2 = track.Byte();
                tempo.data3 = track.Byte();
                visit(result.length, tempo);
                continue;
            }
            track.Skip(length);
            if (status == 0xFF && type == 0x2F)
                break; // end of track; anything after it is not part of the piece
            continue;
        }
        // SysEx and meta events were handled above, so this catches the remaining system messages.
        if (status >= 0xF0)
            return {"a track holds a system message that files may not contain"};
        running = status;
        const int count = ChannelDataBytes(status);
        if (!track.Has(count))
            return {"a track ends inside an event"};
        std::uint8_t data[2] = {0, 0};
        for (int i = 0; i < count; ++i) {
            data[i] = track.Byte();
            if (data[i] & 0x80)
                return {"a track is damaged (bad data byte)"};
        }
        // A note-on with velocity 0 acts as a note-off and is not counted.
        if ((status >> 4) == 0x9 && data[1] > 0)
            ++result.notes;
        visit(result.length, TimedEvent{.status = status, .data1 = data[0], .data2 = data[1]});
    }
    return result;
}

template <class Visitor>
Result<MidiSummary> WalkMidi(std::span<const std::uint8_t> bytes, Visitor& visit) {
    using R = Result<MidiSummary>;
    const std::uint8_t* p = bytes.data();
    const std::size_t size = bytes.size();
    if (size < 14 || std::memcmp(p, "MThd", 4) != 0)
        return R::Failure("not a MIDI file");
    const std::uint32_t headerLength = Big32(p + 4);
    // size is at least 14 here, so size - 8 cannot wrap. A header longer than 6 bytes is allowed;
    // its extra bytes are skipped by the start value of pos.
    if (headerLength < 6 || headerLength > size - 8)
        return R::Failure("the MIDI header is damaged");

    MidiSummary summary;
    summary.format = Big16(p + 8);
    const int declaredTracks = Big16(p + 10);
    const std::uint16_t division = Big16(p + 12);
    if (summary.format > 2)
        return R::Failure("unknown MIDI file format " + std::to_string(summary.format));
    if (summary.format == 2)
        return R::Failure("MIDI file format 2 is not supported");
    if (division & 0x8000)
        return R::Failure("SMPTE time division is not supported");
    if (division == 0)
        return R::Failure("the MIDI header is damaged (no time division)");
    // Format 0 holds exactly one track.
    if (declaredTracks == 0 || (summary.format == 0 && declaredTracks != 1))
        return R::Failure("the MIDI header is damaged (track count)");
    summary.division = division;

    std::uint64_t length = 0;
    std::size_t pos = 8 + headerLength;
    // Only MTrk chunks count toward the declared tracks; chunks of other types are stepped over.
    while (summary.tracks < declaredTracks) {
        if (size - pos < 8)
            return R::Failure("the file is truncated (" + std::to_string(summary.tracks) + " of " +
                              std::to_string(declaredTracks) + " tracks)");
        const std::uint32_t chunkLength = Big32(p + pos + 4);
        // This check keeps pos at or below size, so the subtraction on the next pass cannot wrap.
        if (chunkLength > size - pos - 8)
            return R::Failure("the file is truncated (a chunk runs past its end)");
        const bool isTrack = std::memcmp(p + pos, "MTrk", 4) == 0;
        if (isTrack) {
            const TrackResult track = ReadTrack(Reader(p + pos + 8, chunkLength), visit);
            if (!track.error.empty())
                return R::Failure(track.error);
            length = std::max(length, track.length);
            summary.noteCount += track.notes;
            ++summary.tracks;
        }
        pos += 8 + std::size_t(chunkLength);
    }
    // The piece's length must fit in an int, so that ticks fit in TimedEvent's 32 bits.
    if (length > std::uint64_t(INT_MAX))
        return R::Failure("the piece is too long");
    if (summary.noteCount == 0)
        return R::Failure("the piece holds no notes");
    summary.length = long(length);
    return summary;
}

} // namespace

Result<MidiSummary> InspectMidi(std::span<const std::uint8_t> bytes) {
    auto ignore = [](std::uint64_t, const TimedEvent&) {};
    return WalkMidi(bytes, ignore);
}

Result<MidiSequence> ReadMidiSequence(std::span<const std::uint8_t> bytes) {
    std::size_t count = 0;
    auto countEvent = [&count](std::uint64_t, const TimedEvent&) { ++count; };
    // The first walk both checks the file and counts its events, so the second walk can reserve
    // exactly that many.
    const Result<MidiSummary> summary = WalkMidi(bytes, countEvent);
    if (!summary)
        return Result<MidiSequence>::Failure(summary.error());

    // The file was checked whole above, so this walk succeeds too, and every tick fits in 32
    // bits because the piece is at most 2^31 - 1 ticks long.
    MidiSequence sequence{.division = summary->division, .length = summary->length, .events = {}};
    sequence.events.reserve(count);
    auto keep = [&sequence](std::uint64_t tick, const TimedEvent& event) {
        TimedEvent timed = event;
        timed.tick = std::uint32_t(tick);
        sequence.events.push_back(timed);
    };
    (void)WalkMidi(bytes, keep);
    // Tracks were appended one after another, each in time order: a stable sort by tick merges
    // them and keeps the order of events that share a tick.
    std::stable_sort(sequence.events.begin(), sequence.events.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.tick < b.tick; });
    return sequence;
}

} // namespace zimora
