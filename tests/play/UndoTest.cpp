#include "PlayFixtures.h"
#include "board/Tiles.h"
#include "platform/ProfileFile.h"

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
    f.game.FormMouseMove(x, y);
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
    EXPECT_EQ(f.s().StatusMessage, "Game restarted.");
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

    f.game.TwoPlayers();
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
    f.game.Shuffle1Click();
    f.game.Back();
    EXPECT_EQ(f.s().board.board(pa), a);
    EXPECT_EQ(f.s().board.board(pb), b);
    EXPECT_EQ(f.s().board.tiles[a], pa);
    EXPECT_EQ(f.s().board.TilesLeft, 144);
}

// Clicks keeps one snapshot of the field per move; its rules fill the field and count the
// groups, so here the field and the counts are set by hand.
struct ClicksFixture : PlayFixture {
    ClicksFixture() {
        game.LoadScores(ProfileFile());
        GameState& s = game.MutableState();
        game.IM(ModeClicks);
        s.BoardNumber = kClicksColumn;
        s.board.TileCount = 216;
        for (int i = 0; i < ClicksGrid::kColumns; ++i)
            for (int j = 0; j < ClicksGrid::kRows; ++j)
                s.Clicks(i, j) = static_cast<std::uint8_t>(1 + (i + j) % 5);
        s.board.TilesLeft = 216;
        s.scan.MoveCount = 5;
    }

    // A move: the snapshot, then the field loses `blocks` blocks of its top row.
    void Move(int blocks) {
        GameState& s = game.MutableState();
        ASSERT_TRUE(s.clicksHistory.Push(s.Clicks));
        for (int i = 0, removed = 0; removed < blocks; ++i)
            for (int j = 0; j < ClicksGrid::kRows && removed < blocks; ++j)
                if (s.Clicks(i, j) != 0) {
                    s.Clicks(i, j) = 0;
                    ++removed;
                }
        s.board.TilesLeft = s.Clicks.BlockCount();
    }
};

TEST(Undo, ClicksUndoRestoresWholeFieldsAndTheStoreHoldsEveryMove) {
    ClicksFixture f;
    const ClicksGrid start = f.s().Clicks;
    f.Move(3);
    const ClicksGrid second = f.s().Clicks;
    f.Move(5);
    f.game.Back();
    EXPECT_EQ(f.s().Clicks, second);
    EXPECT_EQ(f.s().board.TilesLeft, 213);
    f.Move(4);
    f.Move(2);
    f.game.Restart();
    EXPECT_EQ(f.s().Clicks, start);
    EXPECT_EQ(f.s().board.TilesLeft, 216);
    EXPECT_EQ(f.s().clicksHistory.ClicksMoveCount(), 0);

    for (int move = 1; move <= 108; ++move)
        f.Move(2);
    EXPECT_EQ(f.s().board.TilesLeft, 0);
    EXPECT_EQ(f.s().clicksHistory.ClicksMoveCount(), 108);
    GameState& s = f.game.MutableState();
    EXPECT_FALSE(s.clicksHistory.Push(s.Clicks)) << "no room beyond 108 moves, never written";
    s.board.TilesLeft = 1;
    f.game.Back();
    EXPECT_EQ(s.board.TilesLeft, 2);
    EXPECT_EQ(s.clicksHistory.ClicksMoveCount(), 107);
}

TEST(Undo, TheClicksGiveUpQuestionGoesBackOrEndsTheGame) {
    ClicksFixture f;
    f.Move(4);
    f.Move(6);
    const ClicksGrid beforeLast = *f.s().clicksHistory.Newest();
    f.game.MutableState().scan.MoveCount = 0;
    f.questions.answers = {false};
    f.Wait(50);
    ASSERT_EQ(f.questions.asked.size(), 1u);
    EXPECT_EQ(
        f.questions.asked[0],
        "Game Over: No more moves. Do you want to give up ? (If you reply Yes and made a good "
        "score, you'll enter the hall of fame. If you reply No, the game will go back one "
        "move)");
    EXPECT_EQ(f.s().Clicks, beforeLast) << "No takes back exactly one move";
    EXPECT_FALSE(f.s().GiveUpPromptOpen);

    f.questions.answers = {true};
    f.Wait(50);
    EXPECT_EQ(f.s().GameMode, ModeGameOver);
    EXPECT_EQ(f.s().StatusMessage, "Number of tiles left : 212");
    EXPECT_EQ(f.s().Scores.Entry(10, kClicksColumn).Result(), 200) << "212 is no better than 200";

    ClicksFixture g;
    g.game.MutableState().Options.EnableHall = false;
    g.Move(200);
    g.game.MutableState().scan.MoveCount = 0;
    g.questions.answers = {true};
    g.Wait(50);
    EXPECT_EQ(g.s().StatusMessage, "Congratulations !! You WON !");
}

TEST(Undo, AGoodClicksScoreEntersItsTable) {
    ClicksFixture f;
    f.game.SetPlayerName("Cleo");
    f.Move(201);
    f.game.MutableState().scan.MoveCount = 0;
    f.questions.answers = {true};
    f.Wait(50);
    EXPECT_EQ(f.s().StatusMessage, "Number of tiles left : 15");
    EXPECT_EQ(f.s().ReachedRank, 1);
    EXPECT_EQ(f.s().Scores.Entry(1, kClicksColumn).Text(), "Cleo       15    0");
    EXPECT_EQ(f.questions.helpPages, std::vector<HelpPage>{HelpPage::HallOfFame});
}

} // namespace
} // namespace zimora::test
