#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Result.h"

namespace zimora {

// MIDI files are small; a larger one is not a piece of music for this game, and is not read.
inline constexpr std::size_t kMaxMidiFileBytes = 8u << 20;

// What the player needs to know of a Standard MIDI File before it plays it: that it is one,
// and how long the piece is.
struct MidiSummary {
    int format = 0;     // 0 or 1
    int tracks = 0;     // track chunks read
    int division = 0;   // ticks per quarter note
    long length = 0;    // ticks from the start to the end of the longest track
    long noteCount = 0; // note-on events with a velocity above 0
};

// Walks every event of every track and checks it against the file format, so that a damaged
// or hostile file is refused here with a reason instead of reaching the synthesiser. Refused:
// files that are not MIDI, format 2 (independent sequences), SMPTE time division, chunks or
// events running past their end, running status with no status before it, system messages
// other than SysEx and meta events, pieces longer than 2^31 - 1 ticks, and pieces with no
// note at all (there would be nothing to hear and the piece would end at once, forever).
// Chunks of unknown type are skipped, as the format asks.
Result<MidiSummary> InspectMidi(std::span<const std::uint8_t> bytes);

// One event of a piece as the synthesiser meets it: a channel message (status 0x80 to 0xEF
// with its data bytes) or a tempo change (status kTempoChange, the new length of a quarter
// note in microseconds in Tempo()).
struct TimedEvent {
    static constexpr std::uint8_t kTempoChange = 0xFF;

    std::uint32_t tick = 0;
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
    std::uint8_t data3 = 0; // only for a tempo change

    std::uint32_t Tempo() const {
        return (std::uint32_t(data1) << 16) | (std::uint32_t(data2) << 8) | data3;
    }
};

// A piece as one list of events in the order they sound: the tracks merged by time, events of
// one tick kept in track order and, within a track, in file order (so a note released and
// struck again on one tick is released first). SysEx and meta events other than tempo changes
// are dropped: the synthesiser has no use for them.
struct MidiSequence {
    int division = 0;
    long length = 0; // ticks, as InspectMidi measures it
    std::vector<TimedEvent> events;
};

// Reads a piece that InspectMidi accepts, with the same refusals and messages.
Result<MidiSequence> ReadMidiSequence(std::span<const std::uint8_t> bytes);

} // namespace zimora
