/*
 * Checks InspectMidi against MIDI bytes built by MidiBuilder or patched by hand. A well-formed
 * two-track piece is checked field by field, and an unknown chunk between the header and the track
 * is passed over. Each entry in a table of broken or unplayable inputs must fail with an error
 * holding a given phrase. Hand patches follow the standard header layout: format at byte 8, track
 * count at 10 and division at 12.
 */
#include "audio/MidiFile.h"

#include "support/AudioFixtures.h"

namespace zimora::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A note-on at delta 0, then a one-byte delta of 0x64 = 100 before the note-off, so the track
// spans 100 ticks.
const Bytes kNote = {0x00, 0x90, 0x3C, 0x60, 0x64, 0x80, 0x3C, 0x40}; // 100 ticks

TEST(InspectMidi, MeasuresTheLongestTrackAndCountsTheNotes) {
    // The delta 0x81 0x48 reads as 1*128 + 72 = 200, and the empty meta text comes 50 ticks later,
    // giving 250. Its velocity-0 note-on adds no note, so each track holds one.
    const Bytes second = {0x00, 0x91, 0x40, 0x50, 0x81, 0x48, 0x40, 0x00, // running status, v=0
                          0x32, 0xFF, 0x01, 0x00};                        // 250 ticks in all
    const Result<MidiSummary> summary =
        InspectMidi(MidiBuilder(96).AddTrack(kNote).AddTrack(second).Bytes());
    ASSERT_TRUE(summary) << summary.error();
    EXPECT_EQ(summary->format, 1);
    EXPECT_EQ(summary->tracks, 2);
    EXPECT_EQ(summary->division, 96);
    EXPECT_EQ(summary->length, 250);
    EXPECT_EQ(summary->noteCount, 2);
}

TEST(InspectMidi, SkipsChunksOfUnknownType) {
    Bytes bytes = MidiBuilder().Bytes(1);
    bytes.insert(bytes.end(), {'X', 'F', 'I', 'H', 0, 0, 0, 2, 0xAB, 0xCD});
    const Bytes track = MidiBuilder().AddTrack(kNote).Bytes();
    // Drops the fourteen-byte header of this second build, so only its track chunk follows the
    // unknown chunk.
    bytes.insert(bytes.end(), track.begin() + 14, track.end());
    const Result<MidiSummary> summary = InspectMidi(bytes);
    ASSERT_TRUE(summary) << summary.error();
    EXPECT_EQ(summary->length, 100);
}

TEST(InspectMidi, RefusesWhatIsNoPlayablePiece) {
    const Bytes good = MidiBuilder().AddTrack(kNote).Bytes();
    Bytes truncated(good.begin(), good.end() - 3);
    Bytes badHeaderLength = good;
    // Byte 7 is the low byte of the header length, so the header claims 200 bytes the file does
    // not hold.
    badHeaderLength[7] = 200;
    Bytes smpte = good;
    // A set top bit in the division's high byte marks SMPTE timing instead of ticks per quarter
    // note.
    smpte[12] = 0xE7;
    Bytes format0TwoTracks = MidiBuilder(480, 0).AddTrack(kNote).AddTrack(kNote).Bytes();
    // The last case's nine deltas of 0xFF 0xFF 0xFF 0x7F, each 268435455, sum to 2415919095, past
    // 2^31 = 2147483648; eight would stay under.
    const struct {
        const char* what;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"a wave file",
         {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0},
         "not a MIDI file"},
        {"a bare header start", {'M', 'T', 'h', 'd', 0, 0}, "not a MIDI file"},
        {"a header longer than the file", badHeaderLength, "header is damaged"},
        {"format 2", MidiBuilder(480, 2).AddTrack(kNote).Bytes(), "format 2"},
        {"SMPTE time", smpte, "SMPTE"},
        {"no time division", MidiBuilder(0).AddTrack(kNote).Bytes(), "no time division"},
        {"format 0 with two tracks", format0TwoTracks, "track count"},
        {"a track cut short", truncated, "truncated"},
        {"a missing track", MidiBuilder().AddTrack(kNote).Bytes(2), "1 of 2 tracks"},
        {"data before any status", MidiBuilder().AddTrack({0x00, 0x3C, 0x60}).Bytes(),
         "without a status"},
        {"a five-byte delta time", MidiBuilder().AddTrack({0x81, 0x81, 0x81, 0x81, 0x01}).Bytes(),
         "bad delta time"},
        {"a note cut off by the chunk end",
         MidiBuilder().AddTrack({0x00, 0x90, 0x3C}, false).Bytes(), "ends inside an event"},
        {"a meta event longer than its track",
         MidiBuilder().AddTrack({0x00, 0xFF, 0x01, 0x7F}, false).Bytes(), "ends inside an event"},
        {"a status byte as note data", MidiBuilder().AddTrack({0x00, 0x90, 0x3C, 0x90}).Bytes(),
         "bad data byte"},
        {"a real-time message", MidiBuilder().AddTrack({0x00, 0xF8}).Bytes(), "system message"},
        {"no notes", MidiBuilder().AddTrack({0x00, 0xFF, 0x01, 0x02, 'h', 'i'}).Bytes(),
         "no notes"},
        {"only silent note-ons", MidiBuilder().AddTrack({0x00, 0x90, 0x3C, 0x00}).Bytes(),
         "no notes"},
        {"more than 2^31 ticks",
         MidiBuilder()
             .AddTrack({0x00, 0x90, 0x3C, 0x60, 0xFF, 0xFF, 0xFF, 0x7F, 0x3C, 0x00, 0xFF, 0xFF,
                        0xFF, 0x7F, 0x3C, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x3C, 0x00, 0xFF, 0xFF,
                        0xFF, 0x7F, 0x3C, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x3C, 0x00, 0xFF, 0xFF,
                        0xFF, 0x7F, 0x3C, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x3C, 0x00, 0xFF, 0xFF,
                        0xFF, 0x7F, 0x3C, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x3C, 0x00})
             .Bytes(),
         "too long"},
    };
    // ASSERT_FALSE ends the test at the first case that parses, and each error is matched by
    // substring, not whole.
    for (const auto& c : cases) {
        const Result<MidiSummary> summary = InspectMidi(c.bytes);
        ASSERT_FALSE(summary) << c.what;
        EXPECT_NE(summary.error().find(c.error), std::string::npos)
            << c.what << ": " << summary.error();
    }
}

} // namespace
} // namespace zimora::test
