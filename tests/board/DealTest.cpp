#include "board/Deal.h"
#include "support/BoardFixtures.h"
#include "board/FreeRules.h"
#include "board/Tiles.h"

#include <set>

namespace zimora::test {
namespace {

TEST(RandomGenerator, DrawsTheFixedSequenceFromStateZero) {
    RandomGenerator random;
    EXPECT_EQ(random.RandomBelow(34), 0u);
    EXPECT_EQ(random.GeneratorState, 1u);
    EXPECT_EQ(random.RandomBelow(20), 0u);
    EXPECT_EQ(random.GeneratorState, 134775814u);
    EXPECT_EQ(random.RandomBelow(5), 4u);

    random.Seed(0xFFFFFFFFu);
    EXPECT_EQ(random.RandomBelow(1), 0u);
    EXPECT_EQ(random.GeneratorState, 0xFFFFFFFFu * 134775813u + 1u) << "RandomBelow(1) advances";
    for (std::uint32_t n : {0u, 1u, 2u, 7u, 2147483647u})
        for (int i = 0; i < 1000; ++i)
            ASSERT_LT(random.RandomBelow(n), n == 0 ? 1u : n);
}

TEST(RandomGenerator, SeedsFromTheUtcTimeOfDay) {
    FakeClock clock;
    clock.time = {23, 59, 59, 999};
    RandomGenerator random;
    random.SeedFromClock(clock);
    EXPECT_EQ(random.GeneratorState, 86'399'999u);
}

class DealOnTraditional : public ::testing::Test {
  protected:
    BoardState DealGame(bool winnable, std::int32_t seed, DealOutcome* outcome = nullptr) {
        BoardState state;
        RandomGenerator random;
        const DealOutcome result =
            Deal(state, layout, random, clock,
                 {.Winnable = winnable, .UseSeed = true, .RandomSeed = seed});
        EXPECT_EQ(result.status, DealStatus::Dealt);
        if (outcome)
            *outcome = result;
        return state;
    }

    // Every position holds exactly one tile, each tile's record names its cell, nothing undealt.
    void ExpectCompleteDeal(const BoardState& state) {
        EXPECT_EQ(state.TilesLeft, 144);
        EXPECT_EQ(state.TileCount, 144);
        std::set<int> seen;
        for (int z = 1; z <= kLayers; ++z)
            for (int y = 1; y <= kRows; ++y)
                for (int x = 1; x <= kColumns; ++x) {
                    const int cell = state.board(x, y, z);
                    ASSERT_EQ(cell != 0, layout.At(x, y, z) != 0) << x << "," << y << "," << z;
                    if (cell == 0)
                        continue;
                    ASSERT_LE(cell, 144);
                    EXPECT_TRUE(seen.insert(cell).second);
                    EXPECT_EQ(state.tiles[cell], (Position{x, y, z}));
                }
        EXPECT_EQ(seen.size(), 144u);
    }

    LayoutTemplate layout = ShippedLayout("Traditional.lay");
    FakeClock clock;
};

TEST_F(DealOnTraditional, RandomDealIsCompleteAndReproducible) {
    const BoardState first = DealGame(false, 12345);
    ExpectCompleteDeal(first);
    EXPECT_EQ(Fingerprint(DealGame(false, 12345)), Fingerprint(first));
    EXPECT_NE(Fingerprint(DealGame(false, 12346)), Fingerprint(first));
}

TEST_F(DealOnTraditional, WinnableDealIsClearedByItsRemovalOrder) {
    for (std::int32_t seed : {1, 2, 77, 2147483647}) {
        DealOutcome outcome;
        BoardState state = DealGame(true, seed, &outcome);
        ExpectCompleteDeal(state);
        EXPECT_EQ(Fingerprint(DealGame(true, seed)), Fingerprint(state));
        for (int n = 1; n < 144; n += 2) {
            const int a = state.board(outcome.RemovalOrder[n]);
            const int b = state.board(outcome.RemovalOrder[n + 1]);
            ASSERT_TRUE(TilesMatch(a, b)) << "seed " << seed << " pair " << n;
            ASSERT_TRUE(IsFreeByStandardRule(state.board, state.tiles, a))
                << "seed " << seed << " pair " << n;
            ASSERT_TRUE(IsFreeByStandardRule(state.board, state.tiles, b))
                << "seed " << seed << " pair " << n;
            state.board(state.tiles[a]) = 0;
            state.board(state.tiles[b]) = 0;
            state.tiles[a] = state.tiles[b] = {};
        }
    }
}

// These fingerprints are the meaning of the game numbers: they may never change.
TEST_F(DealOnTraditional, GameNumbersDealTheBoardsTheyAlwaysDealt) {
    EXPECT_EQ(Fingerprint(DealGame(false, 1)), 1075343868363354608ull);
    EXPECT_EQ(Fingerprint(DealGame(false, 1000000)), 12841563742860447520ull);
    EXPECT_EQ(Fingerprint(DealGame(true, 1)), 5622027950270928620ull);
    EXPECT_EQ(Fingerprint(DealGame(true, 1000000)), 14053497821082187270ull);
}

TEST_F(DealOnTraditional, GameNumberZeroOrBelowDealsFromTheClock) {
    clock.time = {1, 2, 3, 4};
    const std::int32_t clockSeed = ((1 * 60 + 2) * 60 + 3) * 1000 + 4;
    for (std::int32_t seed : {0, -5}) {
        BoardState state;
        RandomGenerator random;
        Deal(state, layout, random, clock,
             {.Winnable = false, .UseSeed = true, .RandomSeed = seed});
        EXPECT_EQ(Fingerprint(state), Fingerprint(DealGame(false, clockSeed)));
    }
}

TEST(Deal, RefusedLayoutsLeaveTheBoardAsItWas) {
    FakeClock clock;
    BoardState state = BoardWith({{1, 4, 4, 1}, {2, 8, 4, 1}});
    const BoardState before = state;

    const LayoutTemplate empty;
    LayoutTemplate odd;
    odd.Set(2, 2, 1, true);
    // Two stacked tiles: only the upper one is ever free, so the backward game never finishes.
    LayoutTemplate tower;
    tower.Set(10, 10, 1, true);
    tower.Set(10, 10, 2, true);
    const std::pair<const LayoutTemplate*, DealStatus> cases[] = {
        {&odd, DealStatus::InvalidLayout},
        {&empty, DealStatus::InvalidLayout},
        {&tower, DealStatus::Stuck},
    };
    for (const auto& [layout, status] : cases) {
        RandomGenerator random;
        const DealOutcome outcome = Deal(state, *layout, random, clock, {.Winnable = true});
        EXPECT_EQ(outcome.status, status);
        EXPECT_TRUE(state == before);
        EXPECT_NE(std::string(DealFailureMessage(status)), "");
    }
}

TEST(Deal, SmallLayoutsUseTheLowTileNumbers) {
    FakeClock clock;
    LayoutTemplate pair;
    pair.Set(4, 4, 1, true);
    pair.Set(10, 4, 1, true);
    for (bool winnable : {false, true}) {
        BoardState state;
        RandomGenerator random;
        ASSERT_EQ(Deal(state, pair, random, clock,
                       {.Winnable = winnable, .UseSeed = true, .RandomSeed = 3})
                      .status,
                  DealStatus::Dealt);
        EXPECT_EQ(state.TilesLeft, 2);
        EXPECT_TRUE(TileTable::IsPlaced(state.tiles[1]));
        EXPECT_TRUE(TileTable::IsPlaced(state.tiles[2]));
        EXPECT_FALSE(TileTable::IsPlaced(state.tiles[3]));
    }
}

} // namespace
} // namespace zimora::test
