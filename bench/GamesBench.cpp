// The play path of the games, which must not allocate: a Clicks move with its settling passes
// (and the undo that restores the field for the next round), the count of its groups, the
// river search of Rivers, and one timer step of the frame in each mode, drawing excluded.
// Each benchmark counts the allocations of its timed loop and fails when there are any.

#include "AllocationCount.h"
#include "board/Tiles.h"
#include "games/Clicks.h"
#include "games/GameTable.h"
#include "games/Rivers.h"
#include "platform/Files.h"
#include "tool/HeadlessGame.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

using namespace zimora;

// Reports the allocations made since `before` and fails the benchmark when there were any.
void CheckNoAllocation(benchmark::State& bench, std::uint64_t before) {
    const std::uint64_t made = bench::AllocationCount() - before;
    bench.counters["allocations"] = static_cast<double>(made);
    if (made > 0)
        bench.SkipWithError("the play path allocated");
}

// The cell of `field` whose move takes the most settling passes.
void SlowestSettlingCell(const BlockGrid& field, int& bestI, int& bestJ, int& bestPasses) {
    bestPasses = -1;
    for (int i = 0; i < BlockGrid::kColumns; ++i)
        for (int j = 0; j < BlockGrid::kRows; ++j) {
            BlockGrid copy = field;
            if (Clicks::RemoveGroup(copy, i, j) == 0)
                continue;
            int passes = 0;
            while (Clicks::SettlePass(copy))
                ++passes;
            if (passes > bestPasses) {
                bestPasses = passes;
                bestI = i;
                bestJ = j;
            }
        }
}

// A move on a seeded field that settles over the most passes, animated through a view that
// shows nothing, then "Back".
void BM_ClicksMoveWithSettling(benchmark::State& bench) {
    HeadlessGame headless;
    Game& game = headless.game;
    auto& clicks = static_cast<Clicks&>(*game.VariantOf(ModeClicks));
    RandomGenerator random;
    random.Seed(20261216);
    BlockGrid field;
    Clicks::Fill(field, random);
    clicks.Deal(field);
    int i = 0, j = 0, passes = 0;
    SlowestSettlingCell(field, i, j, passes);
    bench.counters["passes"] = passes;

    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(clicks.Move(i, j));
        game.Back();
    }
    CheckNoAllocation(bench, before);
    if (clicks.Field() != field)
        bench.SkipWithError("Back did not restore the field");
}
BENCHMARK(BM_ClicksMoveWithSettling);

// The group count of a full field, which the first timer step after a move recounts.
void BM_ClicksGroupCount(benchmark::State& bench) {
    RandomGenerator random;
    random.Seed(20261216);
    BlockGrid field;
    Clicks::Fill(field, random);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : bench)
        benchmark::DoNotOptimize(Clicks::CountGroups(field));
    CheckNoAllocation(bench, before);
}
BENCHMARK(BM_ClicksGroupCount);

// The river search of Rivers on a full Hard board (144 tiles on two layers): every pair of one
// face group is tried in turn, as a player's second click tries one.
void BM_RiverSearchFullHardBoard(benchmark::State& bench) {
    HeadlessGame headless;
    static_cast<Rivers&>(*headless.game.VariantOf(ModeRivers)).StartFrom(kRiversHard, 7);
    const BoardState& board = headless.game.State().board;
    std::vector<std::pair<Position, Position>> pairs;
    for (int a = 1; a <= kTileCount; ++a)
        for (int b = a + 1; b <= kTileCount && FaceGroup(b) == FaceGroup(a); ++b)
            pairs.emplace_back(board.tiles[a], board.tiles[b]);
    RiverPath path;
    int joined = 0;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : bench)
        for (const auto& [from, to] : pairs) {
            joined += FindRiver(board.board, from, to, path);
            benchmark::DoNotOptimize(path.length);
        }
    CheckNoAllocation(bench, before);
    bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(pairs.size()));
    bench.counters["joined"] = static_cast<double>(joined) / bench.iterations();
}
BENCHMARK(BM_RiverSearchFullHardBoard);

// The modes the timer step is measured in.
enum class Stepped { Solitaire, TwoPlayers, Rivers, Memory, Clicks, Paused, Stopped };

void BM_TimerStepIn(benchmark::State& bench, Stepped stepped) {
    HeadlessGame headless;
    Game& game = headless.game;
    if (!game.LoadLayoutList(ProgramDir())) {
        bench.SkipWithError("no layouts beside the program");
        return;
    }
    game.LoadLayoutItem(game.State().Layouts.Current);
    game.SetRandomSeed(1);
    Mode expected = ModeSolitaire;
    switch (stepped) {
    case Stepped::Solitaire:
        game.Start(kSolitaireNumbered);
        break;
    case Stepped::TwoPlayers:
        game.Start(kTwoPlayers);
        expected = ModeTwoPlayer;
        break;
    case Stepped::Rivers:
        game.Start(kRiversHard);
        expected = ModeRivers;
        break;
    case Stepped::Memory:
        game.Start(kMemoryHard);
        expected = ModeMemory;
        break;
    case Stepped::Clicks:
        game.Start(kClicksStart);
        expected = ModeClicks;
        break;
    case Stepped::Paused:
        game.Start(kSolitaireNumbered);
        game.TogglePause();
        expected = ModePaused;
        break;
    case Stepped::Stopped:
        game.Start(kSolitaireNumbered);
        game.Stop();
        expected = ModeStopped;
        break;
    }
    // A first step settles the status line; the clock of the headless game stands still.
    game.TimerStep();

    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : bench)
        game.TimerStep();
    CheckNoAllocation(bench, before);
    if (game.State().GameMode != expected)
        bench.SkipWithError("the game left the mode it was measured in");
}
BENCHMARK_CAPTURE(BM_TimerStepIn, Solitaire, Stepped::Solitaire);
BENCHMARK_CAPTURE(BM_TimerStepIn, TwoPlayers, Stepped::TwoPlayers);
BENCHMARK_CAPTURE(BM_TimerStepIn, Rivers, Stepped::Rivers);
BENCHMARK_CAPTURE(BM_TimerStepIn, Memory, Stepped::Memory);
BENCHMARK_CAPTURE(BM_TimerStepIn, Clicks, Stepped::Clicks);
BENCHMARK_CAPTURE(BM_TimerStepIn, Paused, Stepped::Paused);
BENCHMARK_CAPTURE(BM_TimerStepIn, Stopped, Stepped::Stopped);

} // namespace
