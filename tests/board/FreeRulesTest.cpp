#include "board/FreeRules.h"
#include "support/BoardFixtures.h"
#include "board/Geometry.h"
#include "board/Tiles.h"

#include <random>

namespace zimora::test {
namespace {

struct FreeCase {
    const char* what;
    std::vector<Placement> neighbours; // around tile 1 at (10, 6, 1)
    bool standardFree;
    bool verticalFree;
};

class FreeRuleTest : public ::testing::TestWithParam<FreeCase> {};

TEST_P(FreeRuleTest, JudgesTileOneAtTheCentre) {
    const FreeCase& c = GetParam();
    BoardState state = BoardWith(c.neighbours);
    state.board(10, 6, 1) = 1;
    state.tiles[1] = {10, 6, 1};
    EXPECT_EQ(IsFreeByStandardRule(state.board, state.tiles, 1), c.standardFree) << c.what;
    EXPECT_EQ(IsFreeByVerticalRule(state.board, state.tiles, 1), c.verticalFree) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, FreeRuleTest,
    ::testing::Values(
        FreeCase{"alone", {}, true, true},
        FreeCase{"left and right, same row", {{2, 8, 6, 1}, {3, 12, 6, 1}}, false, true},
        FreeCase{"left one row up, right one row down", {{2, 8, 5, 1}, {3, 12, 7, 1}}, false, true},
        FreeCase{"left only", {{2, 8, 6, 1}}, true, true},
        FreeCase{
            "side neighbours two rows off do not block", {{2, 8, 4, 1}, {3, 12, 8, 1}}, true, true},
        FreeCase{"above and below, one column off", {{2, 9, 4, 1}, {3, 11, 8, 1}}, true, false},
        FreeCase{"above only", {{2, 10, 4, 1}}, true, true},
        FreeCase{"half-tile overlap from the layer above", {{2, 11, 7, 2}}, false, false},
        FreeCase{"tile above two columns away does not cover", {{2, 12, 6, 2}}, true, true},
        FreeCase{"tile two layers up does not cover", {{2, 10, 6, 3}}, true, true}),
    [](const ::testing::TestParamInfo<FreeCase>& info) {
        return "Case" + std::to_string(info.index);
    });

TEST(FreeRules, TopLayerAndMarginTilesNeedOnlyAnOpenSide) {
    BoardState state = BoardWith({{1, 20, 8, 5}, {2, 18, 8, 5}, {5, 1, 1, 1}, {6, 3, 1, 1}});
    EXPECT_TRUE(IsFreeByStandardRule(state.board, state.tiles, 1));
    EXPECT_TRUE(IsFreeByStandardRule(state.board, state.tiles, 5))
        << "column 1 reads its left from the margin";
    EXPECT_TRUE(IsFreeByVerticalRule(state.board, state.tiles, 5))
        << "row 1 reads above from the margin";
    EXPECT_FALSE(IsFreeByStandardRule(state.board, state.tiles, 7))
        << "a tile not on the board is never free";
}

TEST(FreeRules, PositionTestCountsUndealtCellsAndRejectsZeroCoordinates) {
    BoardState state;
    state.board(10, 6, 1) = UndealtMark;
    state.board(8, 6, 1) = UndealtMark;
    state.board(12, 6, 1) = UndealtMark;
    EXPECT_FALSE(IsPositionFree(state.board, 10, 6, 1));
    EXPECT_TRUE(IsPositionFree(state.board, 8, 6, 1));
    EXPECT_FALSE(IsPositionFree(state.board, 0, 6, 1));
}

TEST(FreeRules, CountsMovesAlongAdjacentFreeTilesOfOneGroup) {
    // Tiles 5, 6, 7 share a face group, 109 and 112 are both flowers; all are free.
    BoardState state =
        BoardWith({{5, 2, 2, 1}, {6, 6, 2, 1}, {7, 10, 2, 1}, {109, 14, 2, 1}, {112, 18, 2, 1}});
    FreeScan scan;
    CountFreeTiles(state, FreeRule::Standard, scan);
    EXPECT_EQ(scan.FreeCount, 5);
    EXPECT_EQ(scan.MoveCount, 3);
    EXPECT_EQ(scan.FreeList[1], 5);
    EXPECT_EQ(scan.FreeList[5], 112);

    // Tile 6 lies under tile 40: two free tiles of different groups make no move.
    state = BoardWith({{5, 2, 2, 1}, {6, 6, 2, 1}, {40, 6, 2, 2}});
    CountFreeTiles(state, FreeRule::Standard, scan);
    EXPECT_EQ(scan.FreeCount, 2);
    EXPECT_EQ(scan.MoveCount, 0);
}

TEST(Tiles, MatchByFaceGroupOnly) {
    EXPECT_TRUE(TilesMatch(109, 112));
    EXPECT_FALSE(TilesMatch(112, 113));
    EXPECT_TRUE(TilesMatch(117, 120));
    EXPECT_FALSE(TilesMatch(120, 121));
    EXPECT_FALSE(TilesMatch(5, 5));
    EXPECT_EQ(TilePicture(1), 1);
    EXPECT_EQ(TilePicture(108), 27);
    EXPECT_EQ(TilePicture(112), 31);
    EXPECT_EQ(TilePicture(116), 35);
    EXPECT_EQ(TilePicture(117), 36);
    EXPECT_EQ(TilePicture(144), 42);
}

TEST(Geometry, HitTestFindsTheTileDrawnOnTop) {
    // Tile 1 at (10, 6, 1): image from 20*10 + 6 - 52 = 154 to 199, rows 25*6 - 6 - 59 = 85 to 140.
    BoardState state = BoardWith({{1, 10, 6, 1}, {2, 11, 7, 2}});
    EXPECT_EQ(WhatTileThere(state.board, 154, 130), 1) << "left edge belongs to the tile";
    EXPECT_EQ(WhatTileThere(state.board, 153, 130), 0);
    EXPECT_EQ(WhatTileThere(state.board, 160, 140), 1);
    EXPECT_EQ(WhatTileThere(state.board, 160, 141), 0);
    // Tile 2's image starts at x = 20*11 + 12 - 52 = 180, y = 25*7 - 12 - 59 = 104.
    EXPECT_EQ(WhatTileThere(state.board, 185, 110), 2) << "the upper layer wins where they overlap";
    EXPECT_EQ(WhatTileThere(state.board, -500, -500), 0);
}

// The hit test visits only the cells whose box can hold the point; it must agree with the
// plain scan of all 3,400 cells in drawing order everywhere.
TEST(Geometry, HitTestAgreesWithTheFullScan) {
    BoardState state;
    std::mt19937 fill(7);
    for (int z = 1; z <= kLayers; ++z)
        for (int y = 1; y <= kRows; ++y)
            for (int x = 1; x <= kColumns; ++x)
                if (fill() % 3 == 0)
                    state.board(x, y, z) = static_cast<std::uint8_t>(fill() % 144 + 1);
    const auto fullScan = [&](int px, int py) {
        int hit = 0;
        for (int z = 1; z <= 5; ++z)
            for (int x = 34; x >= 1; --x)
                for (int y = 1; y <= 20; ++y)
                    if (state.board(x, y, z) != 0 && 20 * x + 6 * z - 52 <= px &&
                        px < 20 * x + 6 * z - 6 && 25 * y - 6 * z - 59 <= py &&
                        py < 25 * y - 6 * z - 3)
                        hit = state.board(x, y, z);
        return hit;
    };
    for (int py = -60; py < 520; py += 3)
        for (int px = -60; px < 740; px += 3)
            ASSERT_EQ(WhatTileThere(state.board, px, py), fullScan(px, py)) << px << "," << py;
}

} // namespace
} // namespace zimora::test
