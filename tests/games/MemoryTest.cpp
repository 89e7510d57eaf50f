/*
 * Tests the Memory game through the games fixture. Clicks turn tiles face up, and a shown pair is
 * judged 500 ms after the second click: a miss adds two penalty seconds, and a match takes both
 * tiles off and records them. The tests also cover the cursor's spoken place, the score entry when
 * the board is cleared, commands that must leave the board alone, and hover marks. Each test keeps
 * a reference from f.s(), which it reads again after every click or wait.
 */
#include "games/Memory.h"
#include "platform/ProfileFile.h"
#include "play/PlaceWords.h"
#include "support/GamesFixture.h"

namespace zimora::test {
namespace {

TEST(Memory, JudgesTheTwoTurnedTilesHalfASecondLater) {
    GamesFixture f;
    f.game.Start(kMemoryEasy);
    const GameState& s = f.s();

    f.Click(1);
    f.Click(1);
    EXPECT_EQ(s.SecondSelected, 0) << "a second click on the turned tile does nothing";
    // Tiles 1 and 5 form the shown pair, so the click on tile 2 comes too early and is dropped.
    f.Click(5);
    f.Click(2);
    EXPECT_EQ(s.SecondSelected, 5) << "clicks wait while a pair is shown";
    // 450 ms is still short of the judgement; the extra 50 ms at the next wait reaches the 500 ms.
    f.Wait(450);
    EXPECT_EQ(s.SecondSelected, 5);
    f.Wait(50);
    EXPECT_EQ(s.FirstSelected, 0);
    EXPECT_EQ(s.MalusSeconds, 2) << "no match: two seconds";
    // A miss leaves all 32 tiles of the Easy grid (8 columns by 4 rows) on the board.
    EXPECT_EQ(s.board.TilesLeft, 32);

    // Tile 1's place is kept before the match, so that cell can be checked empty afterwards.
    const Position first = s.board.tiles[1];
    f.Click(1);
    f.Click(2);
    f.Wait(500);
    EXPECT_EQ(s.board.TilesLeft, 30);
    // Each tile of the matched pair gets one history record.
    EXPECT_EQ(s.history.Count, 2);
    EXPECT_EQ(s.board.board(first), 0);
    EXPECT_EQ(f.sound.waves.back(), "done");
    f.game.Back();
    EXPECT_EQ(s.board.TilesLeft, 30) << "Memory cannot be undone";
}

// A face-down tile is told by its place in the grid only; a turned one by its face too.
TEST(Memory, TheCursorTellsOnlyWhatThePlayerCanSee) {
    GamesFixture f;
    f.game.Start(kMemoryEasy);
    f.game.MoveCursor(CursorMove::First);
    EXPECT_EQ(f.game.CursorPlace().English(), "Face down, column 1, row 1");
    f.game.MoveCursor(CursorMove::Last);
    EXPECT_EQ(f.game.CursorPlace().English(), "Face down, column 8, row 4");
    f.game.PressAtCursor(MouseButton::Left);
    // The press turns the last tile (column 8, row 4) face up, so the cursor text now names its
    // face.
    const int tile = f.s().FirstSelected;
    ASSERT_NE(tile, 0);
    EXPECT_EQ(f.game.CursorPlace().English(),
              std::string(TileFaceName(tile)) + ", turned, column 8, row 4");
}

TEST(Memory, ClearingTheBoardEntersTheTimeWithItsPenalty) {
    GamesFixture f;
    f.game.LoadScores(ProfileFile());
    f.game.SetPlayerName("Mia");
    f.ClearEasyMemory();
    EXPECT_EQ(f.s().GameMode, ModeGameOver);
    EXPECT_EQ(f.s().Scores.Entry(1, kMemoryEasyColumn).Text(), "Mia        10    2");
    EXPECT_EQ(f.s().Status.Message, "You WON ! Your time is : 00:10");
}

TEST(Memory, OffersNoUndoHintOrShuffleAndIgnoresEveryClickWhileAPairIsShown) {
    GamesFixture f;
    f.game.Start(kMemoryEasy);
    const GameState& s = f.s();
    // The board is copied so the test can check that Hint and Shuffle leave it unchanged.
    const Board board = s.board.board;
    f.game.Hint();
    f.game.Shuffle();
    EXPECT_EQ(s.board.board, board);
    EXPECT_EQ(s.MalusSeconds, 0);

    f.Click(1);
    f.Click(2);
    f.Wait(500);
    f.game.Restart();
    EXPECT_EQ(s.board.TilesLeft, 30) << "Restart takes nothing back";

    f.Click(3);
    f.Click(7);
    f.Click(3, MouseButton::Right);
    EXPECT_EQ(s.FirstSelected, 3) << "not even the right button drops a shown pair";
    EXPECT_EQ(s.SecondSelected, 7);
    f.game.TogglePause();
    f.Wait(1000);
    EXPECT_EQ(s.SecondSelected, 7) << "a paused game judges nothing";
    f.game.TogglePause();
    const int redraws = f.view.fullRedraws;
    f.Wait(500);
    EXPECT_EQ(s.SecondSelected, 0);
    EXPECT_EQ(f.view.fullRedraws, redraws + 1) << "both tiles turn face down";
    // The two 500 ms waits give one second of play, and the missed pair 3 and 7 adds two penalty
    // seconds.
    EXPECT_EQ(f.view.time, "00:03") << "one second of play, the pause not counted, and two";
    EXPECT_EQ(f.view.moves, "") << "Memory shows no moves left";
    EXPECT_EQ(f.view.tiles, "30");
}

TEST(Memory, EveryTileTakesTheHoverMarkButNoneIsPreviewed) {
    GamesFixture f;
    // Both options are switched on so the test can show that Memory still gives no preview.
    FrameOf(f.game).MutableState().Options.ShowCurrentTile = true;
    FrameOf(f.game).MutableState().Options.OnlyPossibleMoves = true;
    f.game.Start(kMemoryHard);
    for (const int tile : {1, 40, 84}) {
        const auto [x, y] = f.Pixel(tile);
        f.game.MouseMove(x, y);
        EXPECT_EQ(f.s().HoverTile, tile);
    }
    EXPECT_TRUE(f.view.previews.empty());
}

} // namespace
} // namespace zimora::test
