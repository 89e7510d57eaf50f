// One second of music as the game plays it: the busiest shipped piece (Night: pad chords, slow
// strings, a melody and mallets over a bass) sequenced and rendered by FluidSynth with the font
// the game installs (TimGM6mb) and limited, at 44100 Hz in the mixing steps of the sound
// device. A second of music taking 10 ms is 1 % of one core.

#include "audio/MidiFile.h"
#include "audio/MusicSequencer.h"
#include "audio/MusicSynth.h"
#include "platform/Files.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <vector>

namespace {

using namespace zimora;

void BM_MusicSecond(benchmark::State& bench) {
    const Result<std::string> bytes =
        ReadWholeFile(ProgramDir() + "Musics/Night.mid", kMaxMidiFileBytes);
    if (!bytes) {
        bench.SkipWithError("no Musics/Night.mid beside the program");
        return;
    }
    Result<MidiSequence> piece = ReadMidiSequence(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!piece) {
        bench.SkipWithError(piece.error().c_str());
        return;
    }
    Result<std::unique_ptr<MusicSynth>> synth = MusicSynth::Open(MusicSynth::kFallbackFont);
    if (!synth) {
        bench.SkipWithError(synth.error().c_str());
        return;
    }
    MusicSequencer sequencer(*synth.value());
    sequencer.Load(std::move(piece.value()));
    constexpr int kStep = 1024; // the device's mixing step
    std::vector<float> out(2 * kStep);
    int voices = 0;
    for (auto _ : bench) {
        for (int frames = 0; frames < MusicSynth::kSampleRate; frames += kStep) {
            if (sequencer.Finished())
                sequencer.Rewind();
            sequencer.Render(out.data(), kStep);
        }
        voices = std::max(voices, synth.value()->SoundingVoices());
        benchmark::DoNotOptimize(out.data());
    }
    bench.counters["voices"] = voices;
}
BENCHMARK(BM_MusicSecond)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
