#include "board/Reshuffle.h"
#include "support/BoardFixtures.h"
#include "board/Deal.h"
#include "board/FreeRules.h"
#include "board/Tiles.h"

namespace zimora::test {
namespace {

class ScanMoves final : public MoveCounter {
  public:
    explicit ScanMoves(const BoardState& state) : state_(state) {}
    std::int32_t CountMoves() override {
        ++calls;
        FreeScan scan;
        CountFreeTiles(state_, FreeRule::Standard, scan);
        return scan.MoveCount;
    }
    int calls = 0;

  private:
    const BoardState& state_;
};

class NeverAMove final : public MoveCounter {
  public:
    std::int32_t CountMoves() override { return ++calls, 0; }
    int calls = 0;
};

// A dealt Traditional board with the first 40 pairs of its solution removed.
BoardState HalfPlayedBoard() {
    FakeClock clock;
    RandomGenerator random;
    BoardState state;
    const DealOutcome outcome = Deal(state, ShippedLayout("Traditional.lay"), random, clock,
                                     {.Winnable = true, .UseSeed = true, .RandomSeed = 9});
    for (int n = 1; n <= 80; ++n) {
        const int tile = state.board(outcome.RemovalOrder[n]);
        state.board(outcome.RemovalOrder[n]) = 0;
        state.tiles[tile] = {};
    }
    state.TilesLeft = 64;
    return state;
}

TEST(RandomExchange, KeepsTheOccupiedCellsAndStopsAtTheFirstMove) {
    BoardState state = HalfPlayedBoard();
    const Board occupied = Occupancy(state);
    RandomGenerator random;
    random.Seed(5);
    ScanMoves moves(state);
    RandomExchange(state, random, moves);
    EXPECT_TRUE(Occupancy(state) == occupied);
    ExpectConsistent(state);
    EXPECT_GE(moves.calls, 1);
    EXPECT_GT(moves.CountMoves(), 0);
}

TEST(RandomExchange, GivesUpAfter101Passes) {
    BoardState state = HalfPlayedBoard();
    RandomGenerator random;
    NeverAMove moves;
    RandomExchange(state, random, moves);
    EXPECT_EQ(moves.calls, 101);
    ExpectConsistent(state);
}

TEST(ShuffleBoard, RebuildsTheRemainingTilesIntoASolvableBoard) {
    BoardState state = HalfPlayedBoard();
    const Board occupied = Occupancy(state);
    FakeClock clock;
    RandomGenerator random;
    PositionList order{};
    ASSERT_EQ(ShuffleBoard(state, random, clock, nullptr, &order), ShuffleOutcome::Shuffled);
    EXPECT_TRUE(Occupancy(state) == occupied);
    ExpectConsistent(state);
    for (int n = 1; n < 64; n += 2) {
        const int a = state.board(order[n]), b = state.board(order[n + 1]);
        ASSERT_TRUE(TilesMatch(a, b));
        ASSERT_TRUE(IsFreeByStandardRule(state.board, state.tiles, a) &&
                    IsFreeByStandardRule(state.board, state.tiles, b));
        state.board(order[n]) = state.board(order[n + 1]) = 0;
        state.tiles[a] = state.tiles[b] = {};
    }
}

// The clock seeds a reshuffle; from one time of day it must rebuild the board as it always did.
TEST(ShuffleBoard, AClockTimeShufflesAsItAlwaysDid) {
    BoardState state = HalfPlayedBoard();
    FakeClock clock;
    clock.time = {10, 20, 30, 400};
    RandomGenerator random;
    ASSERT_EQ(ShuffleBoard(state, random, clock), ShuffleOutcome::Shuffled);
    EXPECT_EQ(Fingerprint(state), 17419777932822280966ull);
}

TEST(ShuffleBoard, TwoFreeTilesLeftSwapOrStay) {
    BoardState state = BoardWith({{9, 4, 4, 1}, {10, 10, 4, 1}});
    FakeClock clock;
    RandomGenerator random;
    ASSERT_EQ(ShuffleBoard(state, random, clock), ShuffleOutcome::Shuffled);
    EXPECT_EQ(state.board(4, 4, 1) + state.board(10, 4, 1), 19);
    ExpectConsistent(state);
}

TEST(ShuffleBoard, LeavesTheBoardAloneWhenItCannotBuild) {
    FakeClock clock;
    RandomGenerator random;
    // One free tile on top of another: fewer than two free positions.
    BoardState stacked = BoardWith({{9, 4, 4, 1}, {10, 4, 4, 2}});
    const BoardState stackedBefore = stacked;
    EXPECT_EQ(ShuffleBoard(stacked, random, clock), ShuffleOutcome::TooFewFree);
    EXPECT_TRUE(stacked == stackedBefore);

    // A tower of three beside a single tile: after the first pair only one tile is ever free,
    // so every backward game gets stuck and the shuffle gives up.
    BoardState tower = BoardWith({{1, 4, 4, 1}, {2, 4, 4, 2}, {3, 4, 4, 3}, {4, 10, 4, 1}});
    const BoardState towerBefore = tower;
    EXPECT_EQ(ShuffleBoard(tower, random, clock), ShuffleOutcome::GaveUp);
    EXPECT_TRUE(tower == towerBefore);
}

} // namespace
} // namespace zimora::test
