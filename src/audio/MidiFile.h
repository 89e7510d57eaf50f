#pragma once

#include <cstdint>
#include <span>

#include "platform/Result.h"

namespace zimora {

// What the player needs to know of a Standard MIDI File before it hands the bytes to the
// synthesiser: that they are one, and how long the piece is.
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

} // namespace zimora
