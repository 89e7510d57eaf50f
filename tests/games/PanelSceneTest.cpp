#include "support/GamesFixture.h"

namespace zimora::test {
namespace {

// The side panel's picture follows how the game in play goes: the time in Rivers and Memory,
// the groups left in Clicks; a pause shows the picture of the game it holds, and no game the
// calm one.
TEST(PanelScene, EachGameChoosesItsPictureByHowItGoes) {
    struct Case {
        const char* name;
        const GameStart& start;
        int elapsed, malus, groups;
        bool paused, stopped;
        int picture;
    };
    const Case cases[] = {
        {"RiversEarly", kRiversEasy, 100, 20, 0, false, false, 7},
        {"RiversAfterTwoMinutes", kRiversEasy, 100, 21, 0, false, false, 6},
        {"RiversAtFourMinutes", kRiversHard, 240, 0, 0, false, false, 6},
        {"RiversAfterFourMinutes", kRiversEasy, 241, 0, 0, false, false, 8},
        {"MemoryEarly", kMemoryEasy, 60, 0, 0, false, false, 7},
        {"MemoryAfterOneMinute", kMemoryHard, 61, 0, 0, false, false, 6},
        {"MemoryAfterTwoMinutes", kMemoryEasy, 100, 21, 0, false, false, 8},
        {"ClicksManyGroups", kClicksStart, 0, 0, 30, false, false, 4},
        {"ClicksSomeGroups", kClicksStart, 0, 0, 10, false, false, 3},
        {"ClicksFewGroups", kClicksStart, 0, 0, 5, false, false, 5},
        {"PausedClicks", kClicksStart, 0, 0, 5, true, false, 5},
        {"PausedRivers", kRiversEasy, 300, 0, 0, true, false, 8},
        {"Stopped", kRiversEasy, 300, 0, 30, false, true, 1},
    };
    for (const Case& c : cases) {
        GamesFixture f;
        f.game.Start(c.start);
        if (c.paused)
            f.game.TogglePause();
        if (c.stopped)
            f.game.Stop();
        GameState& s = FrameOf(f.game).MutableState();
        s.ElapsedSeconds = c.elapsed;
        s.MalusSeconds = c.malus;
        s.scan.MoveCount = c.groups;
        EXPECT_EQ(f.game.PanelScene().picture, c.picture) << c.name;
        EXPECT_FALSE(f.game.PanelScene().playerClocks) << c.name;
    }
}

// In solitaire the picture follows a fresh count of the moves on the board, not the last
// count the status line made; the two-player game shows the players' clocks instead.
TEST(PanelScene, SolitaireCountsTheMovesOfTheBoard) {
    GamesFixture f;
    f.game.Start(kSolitaireRandom);
    GameState& s = FrameOf(f.game).MutableState();
    s.board = {};
    s.board.TileCount = kTileCount;
    s.scan.MoveCount = 50;
    // Tiles four columns apart are all free; three free tiles of a face make two moves.
    int position = 0;
    auto place = [&](int tile) {
        const int x = 1 + 4 * (position % 9), y = 1 + 2 * (position / 9);
        s.board.board(x, y, 1) = static_cast<std::uint8_t>(tile);
        s.board.tiles[tile] = {x, y, 1};
        ++position;
    };
    for (const int tile : {1, 2, 3})
        place(tile);
    EXPECT_EQ(f.game.PanelScene().picture, 11); // 2 moves
    for (const int tile : {5, 6, 7, 9, 10})
        place(tile);
    EXPECT_EQ(f.game.PanelScene().picture, 9); // 7 moves
    for (const int tile : {11, 13, 14, 15})
        place(tile);
    EXPECT_EQ(f.game.PanelScene().picture, 10); // 10 moves

    f.game.Start(kTwoPlayers);
    EXPECT_TRUE(f.game.PanelScene().playerClocks);
}

} // namespace
} // namespace zimora::test
