#include "support/PlayFixtures.h"

namespace zimora::test {
namespace {

TEST(Shuffle, ReportsTheNewMovesAndChargesTenSecondsEach) {
    for (const bool winnable : {true, false}) {
        PlayFixture f;
        f.StartSpecific(41);
        FrameOf(f.game).MutableState().Options.WinnableShuffles = winnable;
        const auto [a, b] = f.Solution(41)[0];
        f.Click(a);
        f.Click(b);
        f.Wait(50);
        f.game.Hint();
        f.Click(f.Tiles(true)[0]);
        const Board occupied = Occupancy(f.s().board);
        f.game.Shuffle();
        const int moves = f.s().scan.MoveCount;
        ASSERT_GE(moves, 2) << winnable;
        EXPECT_EQ(f.s().Status.Message,
                  "Tiles shuffled. " + std::to_string(moves) + " new moves found.");
        EXPECT_EQ(f.s().MalusSeconds, 40 + 10 * moves);
        EXPECT_EQ(f.s().HintTile1, 0);
        EXPECT_EQ(f.s().FirstSelected, 0);
        EXPECT_EQ(Occupancy(f.s().board), occupied);
        EXPECT_EQ(f.s().board.TilesLeft, 142);
        ExpectConsistent(f.s().board);
    }
}

TEST(Shuffle, MessagesForOneMoveAndForNone) {
    PlayFixture f;
    f.StartSpecific(41);
    GameState& s = FrameOf(f.game).MutableState();
    s.board = BoardWith({{1, 10, 10, 1}, {2, 20, 10, 1}});
    s.board.TileCount = 144;
    f.game.Shuffle();
    EXPECT_EQ(s.Status.Message, "Tiles shuffled. 1 new move found.");
    EXPECT_EQ(s.MalusSeconds, 10);
    ExpectConsistent(s.board);

    // Two tiles of different faces, as only a hand-made board can hold: no exchange helps.
    s.board = BoardWith({{1, 10, 10, 1}, {5, 20, 10, 1}});
    s.board.TileCount = 144;
    s.Options.WinnableShuffles = false;
    f.game.Shuffle();
    EXPECT_EQ(s.Status.Message, "No moves found. Try to press Back a few times.");
    EXPECT_EQ(s.MalusSeconds, 10) << "a shuffle with no move costs nothing";
}

TEST(Shuffle, OnlyTheTileGamesShuffleAndOnlySolitairePays) {
    PlayFixture f;
    f.StartSpecific(41);
    f.game.Start(kTwoPlayers);
    f.game.Shuffle();
    EXPECT_EQ(f.s().Status.Message.rfind("Tiles shuffled. ", 0), 0u);
    EXPECT_EQ(f.s().MalusSeconds, 0);

    for (const Mode mode : {ModeMemory, ModeClicks, ModeEditor, ModeStopped}) {
        FrameOf(f.game).EnterMode(mode);
        const BoardState board = f.s().board;
        f.game.Shuffle();
        EXPECT_EQ(f.s().board, board) << static_cast<int>(mode);
    }
    FrameOf(f.game).EnterMode(ModeSolitaire);
    FrameOf(f.game).MutableState().GameFinished = true;
    const BoardState board = f.s().board;
    f.game.Shuffle();
    EXPECT_EQ(f.s().board, board) << "a finished game is not shuffled";
}

} // namespace
} // namespace zimora::test
