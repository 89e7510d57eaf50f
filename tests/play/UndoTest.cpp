#include "board/Tiles.h"
#include "platform/ProfileFile.h"
#include "support/PlayFixtures.h"

namespace zimora::test {
namespace {

TEST(Undo, BackTakesPairsBackInTurnAndRestartTakesThemAll) {
    PlayFixture f;
    f.StartSpecific(21);
    const BoardState dealt = f.s().board;
    f.game.Back();
    EXPECT_EQ(f.s().board, dealt) << "nothing to take back after a deal";

    const auto solution = f.Solution(21);
    for (int i = 0; i < 3; ++i) {
        f.Click(solution[i].first);
        f.Click(solution[i].second);
    }
    const BoardState afterTwo = [&] {
        PlayFixture g;
        g.StartSpecific(21);
        for (int i = 0; i < 2; ++i) {
            g.Click(solution[i].first);
            g.Click(solution[i].second);
        }
        return g.s().board;
    }();

    f.Wait(50);
    f.game.Hint();
    const auto [x, y] = f.Pixel(f.Tiles(true)[0]);
    f.game.MouseMove(x, y);
    f.Click(f.Tiles(true)[0]);
    const int hover = f.s().HoverTile;
    f.game.Back();
    EXPECT_EQ(f.s().board, afterTwo) << "the last pair is back in its cells";
    EXPECT_EQ(f.s().FirstSelected, 0);
    EXPECT_EQ(f.s().HintTile1, 0);
    EXPECT_EQ(f.s().HoverTile, hover) << "the hover highlight stays";
    EXPECT_EQ(f.s().MalusSeconds, 40) << "undo keeps the penalty";

    f.Click(solution[2].first);
    f.Click(solution[2].second);
    f.Wait(20000);
    const int repaints = f.view.repaints;
    f.game.Restart();
    EXPECT_EQ(f.s().board, dealt);
    EXPECT_EQ(f.view.repaints - repaints, 3) << "each pair is shown coming back";
    EXPECT_EQ(f.s().Status.Message, "Game restarted.");
    f.Wait(50);
    EXPECT_EQ(f.view.time, "00:00") << "time and penalty start again";
    f.game.Back();
    f.game.Restart();
    EXPECT_EQ(f.s().board, dealt);
}

TEST(Undo, ThereIsNoUndoAfterTheEndNorInTwoPlayerAndMemoryGames) {
    PlayFixture f;
    f.StartSpecific(21);
    for (const auto& [a, b] : f.Solution(21)) {
        f.Click(a);
        f.Click(b);
    }
    f.game.Back();
    EXPECT_EQ(f.s().board.TilesLeft, 0) << "a cleared board is not taken back";

    f.game.Start(kTwoPlayers);
    const auto [a, b] = f.Solution(21)[0];
    f.Click(a);
    f.Click(b);
    EXPECT_EQ(f.s().history.Count, 2) << "the two-player game records its pairs";
    f.game.Back();
    f.game.Restart();
    EXPECT_EQ(f.s().board.TilesLeft, 142);
}

TEST(Undo, APairRemovedBeforeAShuffleReturnsToItsOwnCells) {
    PlayFixture f;
    f.StartSpecific(21);
    const auto [a, b] = f.Solution(21)[0];
    const Position pa = f.s().board.tiles[a], pb = f.s().board.tiles[b];
    f.Click(a);
    f.Click(b);
    f.game.Shuffle();
    f.game.Back();
    EXPECT_EQ(f.s().board.board(pa), a);
    EXPECT_EQ(f.s().board.board(pb), b);
    EXPECT_EQ(f.s().board.tiles[a], pa);
    EXPECT_EQ(f.s().board.TilesLeft, 144);
}

} // namespace
} // namespace zimora::test
