#include "support/GamesFixture.h"

namespace zimora::test {
namespace {

// Rivers and Memory deal one tile on every place of a block of their own for each size, tile 1
// upwards, the upper layer of a two-layer block from tile 73.
TEST(TileBlocks, EachSizeDealsEveryPlaceOfItsBlock) {
    struct Size {
        Mode mode;
        const GameStart& start;
        int tiles, firstColumn, lastColumn, firstRow, lastRow, layers;
        const char* started;
    };
    const Size sizes[] = {
        {ModeRivers, kRiversEasy, 84, 4, 30, 5, 15, 1, "Mahjongg Rivers started."},
        {ModeRivers, kRiversHard, 144, 6, 28, 5, 15, 2, "Mahjongg Rivers started."},
        {ModeMemory, kMemoryEasy, 32, 10, 24, 7, 13, 1, "Mahjongg Memory started."},
        {ModeMemory, kMemoryHard, 84, 4, 30, 5, 15, 1, "Mahjongg Memory started."},
    };
    for (const Size& size : sizes) {
        GamesFixture f;
        f.game.Start(size.start);
        EXPECT_EQ(f.s().GameMode, size.mode);
        EXPECT_EQ(f.s().ScoreColumn, size.start.column);
        EXPECT_EQ(f.s().board.TilesLeft, size.tiles);
        EXPECT_EQ(f.s().board.TileCount, size.tiles);
        EXPECT_EQ(f.s().Status.Message, size.started);
        ExpectConsistent(f.s().board);
        int placed = 0;
        for (int tile = 1; tile <= kTileCount; ++tile) {
            const Position& p = f.s().board.tiles[tile];
            if (tile > size.tiles) {
                EXPECT_FALSE(TileTable::IsPlaced(p)) << size.start.column << ": tile " << tile;
                continue;
            }
            ++placed;
            EXPECT_EQ(p.z, 1 + (tile - 1) / 72 * (size.layers - 1)) << size.start.column << ": " << tile;
            EXPECT_TRUE(p.x >= size.firstColumn && p.x <= size.lastColumn && p.x % 2 == 0)
                << size.start.column << ": " << tile;
            EXPECT_TRUE(p.y >= size.firstRow && p.y <= size.lastRow && p.y % 2 == 1)
                << size.start.column << ": " << tile;
        }
        EXPECT_EQ(placed, size.tiles);
        f.game.Stop();
        f.game.NewGame();
        EXPECT_EQ(f.s().ScoreColumn, size.start.column) << "New keeps the size";
        EXPECT_EQ(f.s().GameMode, size.mode);
    }
}

} // namespace
} // namespace zimora::test
