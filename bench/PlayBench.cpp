// One timer step of the game on a full Traditional board, drawing excluded: the time counted,
// the status message stepped, the free tiles and moves recounted, the counters refreshed.

#include "games/GameTable.h"
#include "platform/Files.h"
#include "play/Game.h"
#include "play/QuietView.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zimora;

class SteppingClock final : public Clock {
  public:
    std::uint32_t ticks = 0;
    std::uint32_t TickCount() const override { return ticks; }
    TimeOfDay UtcTimeOfDay() const override { return {12, 0, 0, 0}; }
};

class NoView final : public QuietView {
  public:
    void ShowStatusLine(const StatusLine& line) override {
        benchmark::DoNotOptimize(line.StatusText.size());
    }
};

class NoQuestions final : public PlayerQuestions {
  public:
    bool AskYesNo(std::string_view, const Message&) override { return false; }
    bool AskOkCancel(std::string_view, const Message&) override { return false; }
    void ReportError(const Message&) override {}
    void ShowHelp(HelpPage) override {}
};

class NoSound final : public GameSound {
  public:
    void PlayWave(std::string_view) override {}
};

void BM_TimerStep(benchmark::State& bench) {
    SteppingClock clock;
    NoView view;
    NoQuestions questions;
    NoSound sound;
    Game game(clock, view, questions, sound);
    RegisterGames(game);
    if (!game.LoadLayoutList(ProgramDir())) {
        bench.SkipWithError("no layouts beside the program");
        return;
    }
    game.LoadLayoutItem(game.State().Layouts.Current);
    game.SetRandomSeed(1);
    game.Start(kSolitaireNumbered);
    // The clock stands still: millions of steps would otherwise pass the 6000-second limit and
    // measure a stopped game.
    clock.ticks = 90 * 1000;
    for (auto _ : bench)
        game.TimerStep();
    if (game.State().GameMode != ModeSolitaire || game.State().board.TilesLeft != 144)
        bench.SkipWithError("the game did not stay in play");
}
BENCHMARK(BM_TimerStep)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
