#include "board/Solver.h"
#include "support/PlayFixtures.h"

#include <chrono>
#include <thread>

namespace zimora::test {
namespace {

// A free pair of the dealt board whose removal leaves a position that cannot be won.
std::pair<int, int> LosingMove(const BoardState& dealt) {
    Solver solver(12);
    FreeScan scan;
    CountFreeTiles(dealt, FreeRule::Standard, scan);
    for (int i = 1; i <= scan.FreeCount; ++i)
        for (int j = i + 1; j <= scan.FreeCount; ++j) {
            const int a = scan.FreeList[i], b = scan.FreeList[j];
            if (!TilesMatch(a, b))
                continue;
            BoardState after = dealt;
            for (const int tile : {a, b}) {
                after.board(after.tiles[tile]) = 0;
                after.tiles[tile] = {};
            }
            after.TilesLeft -= 2;
            if (solver.Solve(after, FreeRule::Standard).verdict == SolveVerdict::Lost)
                return {a, b};
        }
    return {0, 0};
}

// Starts the winnable game 21, in which one of the first moves loses the game, and returns
// that move.
std::pair<int, int> StartGameWithALosingMove(PlayFixture& f) {
    f.StartSpecific(21);
    const std::pair<int, int> losing = LosingMove(f.s().board);
    EXPECT_NE(losing.first, 0) << "game 21 has no losing first move";
    return losing;
}

// Timer steps, each after a short real pause, until the status message says `text` or `steps`
// steps have passed; the watch answers from a thread of its own.
bool WaitForStatus(PlayFixture& f, const std::string& text, int steps = 400) {
    for (int step = 0; step < steps; ++step) {
        if (f.s().Status.Message == text)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        f.Wait(50);
    }
    return f.s().Status.Message == text;
}

// Starts game 21 and plays its losing move, which the watch tells.
void PlayTheLosingMove(PlayFixture& f) {
    const std::pair<int, int> losing = StartGameWithALosingMove(f);
    ASSERT_NE(losing.first, 0);
    f.Wait(50);
    f.Click(losing.first);
    f.Click(losing.second);
    ASSERT_EQ(f.s().board.TilesLeft, 142);
    ASSERT_TRUE(
        WaitForStatus(f, "No longer winnable: Back 1 move to return to a winnable position."))
        << f.s().Status.Message;
}

TEST(WinnableWatch, TellsWhenOneBadMoveLosesTheGameAndWhenBackWinsItAgain) {
    PlayFixture f;
    ASSERT_NO_FATAL_FAILURE(PlayTheLosingMove(f));
    f.game.Back();
    EXPECT_TRUE(WaitForStatus(f, "The game can be won again.")) << f.s().Status.Message;
}

TEST(WinnableWatch, CountsTheMovesBackAsPlayGoesOnInALostGame) {
    PlayFixture f;
    ASSERT_NO_FATAL_FAILURE(PlayTheLosingMove(f));
    FreeScan scan;
    CountFreeTiles(f.s().board, FreeRule::Standard, scan);
    std::pair<int, int> next{0, 0};
    for (int i = 1; i <= scan.FreeCount && next.first == 0; ++i)
        for (int j = i + 1; j <= scan.FreeCount && next.first == 0; ++j)
            if (TilesMatch(scan.FreeList[i], scan.FreeList[j]))
                next = {scan.FreeList[i], scan.FreeList[j]};
    ASSERT_NE(next.first, 0);
    f.Click(next.first);
    f.Click(next.second);
    ASSERT_EQ(f.s().board.TilesLeft, 140);
    EXPECT_TRUE(
        WaitForStatus(f, "No longer winnable: Back 2 moves to return to a winnable position."))
        << f.s().Status.Message;
}

TEST(WinnableWatch, HintsShowTheMovesThatKeepTheGameWinnableFirst) {
    PlayFixture f;
    const std::pair<int, int> losing = StartGameWithALosingMove(f);
    ASSERT_NE(losing.first, 0);
    // Long enough for the watch to have judged every hint of the dealt board.
    for (int step = 0; step < 100; ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        f.Wait(50);
    }
    Solver solver(12);
    const int moves = f.s().scan.MoveCount;
    bool unsafeSeen = false;
    for (int hint = 1; hint <= moves; ++hint) {
        f.game.Hint();
        BoardState after = f.s().board;
        for (const int tile : {f.s().HintTile1, f.s().HintTile2}) {
            ASSERT_NE(tile, 0);
            after.board(after.tiles[tile]) = 0;
            after.tiles[tile] = {};
        }
        after.TilesLeft -= 2;
        const bool keeps =
            solver.Solve(after, FreeRule::Standard).verdict == SolveVerdict::Winnable;
        EXPECT_FALSE(keeps && unsafeSeen) << "hint " << hint << " keeps the game winnable but "
                                          << "came after one that does not";
        unsafeSeen |= !keeps;
    }
    EXPECT_EQ(f.s().MalusSeconds, 40 * moves) << "each hint costs as before";
}

TEST(WinnableWatch, StaysQuietWhenSwitchedOff) {
    PlayFixture f;
    const std::pair<int, int> losing = StartGameWithALosingMove(f);
    ASSERT_NE(losing.first, 0);
    f.game.ToggleOption(&GameOptions::WatchWinnable);
    ASSERT_FALSE(f.s().Options.WatchWinnable);
    f.Click(losing.first);
    f.Click(losing.second);
    EXPECT_FALSE(
        WaitForStatus(f, "No longer winnable: Back 1 move to return to a winnable position.", 60));
}

} // namespace
} // namespace zimora::test
