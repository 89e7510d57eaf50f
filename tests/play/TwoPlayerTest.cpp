#include "platform/ProfileFile.h"
#include "support/PlayFixtures.h"

namespace zimora::test {
namespace {

TEST(TwoPlayers, TurnsPassOnRemovedPairsAndTheFasterPlayerWins) {
    struct Case {
        std::uint32_t player1Ms, player2Ms;
        const char* result;
    };
    const Case cases[] = {
        {1000, 900, "Player 2 WON ! Congratulations !"},
        {700, 700, "Same score for both players !"},
        {500, 800, "Player 1 WON ! Congratulations !"},
    };
    for (const Case& c : cases) {
        PlayFixture f;
        f.game.LoadScores(ProfileFile());
        f.StartSpecific(31);
        f.game.Start(kTwoPlayers);
        EXPECT_EQ(f.s().GameMode, ModeTwoPlayer);
        EXPECT_EQ(f.s().Status.Message, "Specific Board started. Random Seed #31");
        const auto solution = f.Solution(31);
        EXPECT_EQ(f.s().board.board(f.s().board.tiles[solution[0].first]), solution[0].first)
            << "a two-player game after a specific game deals the same board";

        bool first = true;
        for (const auto& [a, b] : solution) {
            const bool two = f.Clocks().PlayerTwoToMove;
            f.Wait(two ? c.player2Ms : c.player1Ms);
            if (first) {
                f.Click(f.BlockedTile()); // refused clicks keep the turn
                f.Click(a);
                f.Click(a);
                EXPECT_FALSE(f.Clocks().PlayerTwoToMove);
            }
            f.Click(a);
            f.Click(b);
            EXPECT_NE(f.Clocks().PlayerTwoToMove, two) << "a removed pair ends the turn";
            if (first) {
                EXPECT_EQ(f.Clocks().PlayerTime1, static_cast<std::int32_t>(c.player1Ms));
                const std::uint32_t later = f.clock.ticks + 1234;
                EXPECT_EQ(PlayerClock(f.Clocks(), 1, later), f.Clocks().PlayerTime1);
                EXPECT_EQ(PlayerClock(f.Clocks(), 2, later), 1234) << "player 2's turn is running";
                EXPECT_TRUE(PlayerNameShown(f.Clocks(), 1, later));
                EXPECT_NE(PlayerNameShown(f.Clocks(), 2, 400), PlayerNameShown(f.Clocks(), 2, 600));
                EXPECT_EQ(f.view.time, "") << "no time field in this game";
                EXPECT_NE(f.view.moves, "");
                const int panels = f.view.playerPanels;
                f.game.TogglePause();
                f.game.WindowDeactivated();
                f.game.Back();
                f.game.Hint();
                f.game.ToggleVertical();
                EXPECT_EQ(f.s().GameMode, ModeTwoPlayer) << "none of these act here";
                EXPECT_EQ(f.s().board.TilesLeft, 142);
                f.Wait(100);
                EXPECT_EQ(f.view.playerPanels, panels + 2) << "the clocks are drawn every step";
                f.clock.ticks -= 100;
            }
            first = false;
        }
        EXPECT_EQ(f.Clocks().PlayerTime1, static_cast<std::int32_t>(36 * c.player1Ms));
        EXPECT_EQ(f.Clocks().PlayerTime2, static_cast<std::int32_t>(36 * c.player2Ms));
        f.Wait(50);
        EXPECT_EQ(f.s().GameMode, ModeGameOver);
        EXPECT_EQ(f.s().Status.Message, c.result);
        EXPECT_EQ(f.s().ReachedRank, 0) << "two-player games do not enter the Hall of Fame";
        EXPECT_TRUE(f.questions.helpPages.empty());
    }
}

} // namespace
} // namespace zimora::test
