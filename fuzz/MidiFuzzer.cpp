// The check every music file passes before the synthesiser sees it, and the synthesiser playing
// what it lets through: the sound stays a finite number below full scale and the position never
// passes the end of the piece.
#include "FuzzFile.h"
#include "audio/MidiFile.h"
#include "audio/MusicSequencer.h"
#include "audio/MusicSynth.h"

#include <array>
#include <cmath>
#include <memory>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const zimora::Result<zimora::MidiSummary> summary = zimora::InspectMidi(bytes);
    zimora::Result<zimora::MidiSequence> piece = zimora::ReadMidiSequence(bytes);
    zimora::fuzz::Require(summary.ok() == piece.ok(), "the reader agrees with the inspection");
    if (!piece)
        return 0;
    static const std::unique_ptr<zimora::MusicSynth> synth =
        std::move(zimora::MusicSynth::Open(zimora::MusicSynth::kFallbackFont).value());
    zimora::MusicSequencer sequencer(*synth);
    const long length = piece->length;
    sequencer.Load(std::move(piece.value()));
    std::array<float, 2 * 1024> sound{};
    for (int block = 0; block < 8 && !sequencer.Finished(); ++block) {
        sequencer.Render(sound.data(), 1024);
        for (const float s : sound)
            zimora::fuzz::Require(std::isfinite(s) && std::fabs(s) < 1.0f, "the sound is bounded");
        zimora::fuzz::Require(sequencer.Position() <= length, "the position stays in the piece");
    }
    return 0;
}
