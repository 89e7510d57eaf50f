#include "play/SolutionReplay.h"
#include "support/PlayFixtures.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace zimora::test {
namespace {

// A full solution of 72 pairs at about 0.7 s a pair, with time to spare.
constexpr std::uint32_t kWholeReplayMs = 60'000;

// The play fixture with messages shown whole at the next timer step.
struct ReplayFixture : PlayFixture {
    ReplayFixture() { FrameOf(game).MutableState().Options.CoolStatus = false; }

    SolutionReplay& Replay() { return static_cast<SolutionReplay&>(*game.VariantOf(ModeReplay)); }

    // Timer steps, each after a short real pause, until the replay has acted on the worker's
    // answer (at most about ten seconds).
    bool WaitForAnswer() {
        for (int step = 0; step < 400; ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            Wait(50);
            if (s().Status.Text.rfind("Searching", 0) != 0)
                return true;
        }
        return false;
    }

    // Plays two pairs of numbered game `seed` and stops it.
    void PlayAndStop(std::int32_t seed, bool winnable = true) {
        StartSpecific(seed, winnable);
        Wait(1000);
        for (int pair = 0; pair < 2; ++pair) {
            FrameOf(game).CountMoves();
            const FreeScan& scan = s().scan;
            for (int k = 1; k < scan.FreeCount; ++k)
                if (TilesMatch(scan.FreeList[k], scan.FreeList[k + 1])) {
                    FrameOf(game).MutableState().FirstSelected = scan.FreeList[k];
                    FrameOf(game).MutableState().SecondSelected = scan.FreeList[k + 1];
                    FrameOf(game).RemovePairTiles();
                    break;
                }
        }
        ASSERT_EQ(s().board.TilesLeft, 140);
        game.Stop();
    }

    // The Hall of Fame entries of the layout played.
    std::vector<ScoreEntry> Scores() const {
        std::vector<ScoreEntry> entries;
        for (int rank = 1; rank <= 10; ++rank)
            entries.push_back(s().Scores.Entry(rank, s().ScoreColumn));
        return entries;
    }
};

TEST(SolutionReplay, ClearsTheDealOfAStoppedNumberedGamePairByPairAtAPaceAPlayerCanFollow) {
    struct Case {
        bool twoPlayers, vertical, winnable;
    };
    for (const Case c : {Case{false, false, true}, Case{false, true, false},
                         Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "two players " << c.twoPlayers << ", vertical "
                                          << c.vertical << ", winnable " << c.winnable);
        ReplayFixture f;
        FrameOf(f.game).MutableState().Options.Vertical = c.vertical;
        FrameOf(f.game).MutableState().Options.Winnable = c.winnable;
        f.game.SetRandomSeed(7);
        f.game.Start(kSolitaireNumbered);
        if (c.twoPlayers)
            f.game.Start(kTwoPlayers);
        const BoardState dealt = f.s().board;
        f.Wait(500);
        f.game.Stop();
        // What the player changes after the game does not change the deal shown.
        FrameOf(f.game).MutableState().Options.Winnable = !c.winnable;
        f.game.ToggleVertical();
        f.game.SetRandomSeed(8);
        const std::vector<ScoreEntry> scores = f.Scores();

        ASSERT_TRUE(f.game.CanShowSolution());
        f.game.ShowSolution();
        EXPECT_EQ(f.s().GameMode, ModeReplay);
        EXPECT_EQ(f.s().board, dealt);
        EXPECT_EQ(f.s().Status.Message, "Searching for a solution of game #7...");
        EXPECT_FALSE(f.game.CanShowSolution());
        const std::size_t wavesBefore = f.sound.waves.size();
        ASSERT_TRUE(f.WaitForAnswer()) << f.s().Status.Message;
        EXPECT_EQ(f.s().Status.Text, "Showing a solution of game #7.");

        // Each pair is shown selected, with the sound of a selection, before it goes with the
        // sound of a removal.
        bool pairShown = false;
        std::uint32_t replayMs = 0;
        while (f.s().GameMode == ModeReplay && replayMs < kWholeReplayMs) {
            f.Wait(50);
            replayMs += 50;
            pairShown |= f.s().FirstSelected != 0 && f.s().SecondSelected != 0;
            EXPECT_EQ(f.view.time, "");
        }
        EXPECT_TRUE(pairShown);
        EXPECT_GE(replayMs, 72u * 500u) << "too fast to follow";
        EXPECT_EQ(f.s().board.TilesLeft, 0);
        std::vector<std::string> expected;
        for (int pair = 0; pair < 72; ++pair)
            expected.insert(expected.end(), {"select", "done"});
        EXPECT_EQ(
            std::vector<std::string>(f.sound.waves.begin() + wavesBefore, f.sound.waves.end()),
            expected);

        EXPECT_EQ(f.s().GameMode, ModeStopped);
        EXPECT_EQ(f.s().Status.Text, "End of the solution of game #7.");
        EXPECT_FALSE(f.s().GameFinished);
        EXPECT_EQ(f.s().ReachedRank, 0);
        EXPECT_EQ(f.Scores(), scores) << "a replay enters nothing in the Hall of Fame";
        EXPECT_TRUE(f.game.CanShowSolution()) << "it can be shown again";
    }
}

TEST(SolutionReplay, TakesNoInputButPauseAndStop) {
    ReplayFixture f;
    f.PlayAndStop(7);
    f.game.ShowSolution();
    ASSERT_TRUE(f.WaitForAnswer());
    f.Wait(3000);
    const int left = f.s().board.TilesLeft;
    ASSERT_LT(left, 144);

    const std::uint8_t first = f.s().FirstSelected, second = f.s().SecondSelected;
    const int tile = f.Tiles(true).front();
    f.Click(tile);
    f.Click(tile, MouseButton::Right);
    const auto [x, y] = f.Pixel(tile);
    f.game.MouseMove(x, y);
    f.game.Hint();
    f.game.Back();
    f.game.Shuffle();
    f.game.Restart();
    EXPECT_EQ(f.s().FirstSelected, first);
    EXPECT_EQ(f.s().SecondSelected, second);
    EXPECT_EQ(f.s().HoverTile, 0);
    EXPECT_EQ(f.s().HintTile1, 0);
    EXPECT_EQ(f.s().board.TilesLeft, left);
    EXPECT_EQ(f.s().MalusSeconds, 0);

    f.game.TogglePause();
    EXPECT_EQ(f.s().GameMode, ModePaused);
    f.Wait(10'000);
    EXPECT_EQ(f.s().board.TilesLeft, left) << "a pause holds the replay";
    f.game.TogglePause();
    EXPECT_EQ(f.s().GameMode, ModeReplay);
    f.Wait(3000);
    EXPECT_LT(f.s().board.TilesLeft, left);

    f.game.Stop();
    const int stopped = f.s().board.TilesLeft;
    EXPECT_EQ(f.s().GameMode, ModeStopped);
    f.Wait(3000);
    EXPECT_EQ(f.s().board.TilesLeft, stopped);
    EXPECT_EQ(f.s().Status.Text, "Solution stopped.");
    EXPECT_TRUE(f.game.CanShowSolution());
}

TEST(SolutionReplay, ANewGameAbandonsTheSearch) {
    ReplayFixture f;
    // A random deal whose search runs for seconds: abandoned, it ends at once, else the
    // fixture would wait for it at its end.
    f.PlayAndStop(148, false);
    f.game.ShowSolution();
    f.game.NewGame(); // a game of the kind last played: a replay is none
    EXPECT_EQ(f.s().GameMode, ModeSolitaire);
    EXPECT_FALSE(f.s().PlayingNumberedGame);
    for (int step = 0; step < 40; ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        f.Wait(50);
    }
    EXPECT_EQ(f.s().GameMode, ModeSolitaire);
    EXPECT_EQ(f.s().board.TilesLeft, 144);
    EXPECT_EQ(f.s().Status.Text, "New game started.");
}

TEST(SolutionReplay, IsOffWhileAGameIsInPlayAndAfterAGameWithoutANumber) {
    ReplayFixture f;
    EXPECT_FALSE(f.game.CanShowSolution()) << "no game yet";
    f.StartSpecific(7);
    f.Wait(1000);
    EXPECT_FALSE(f.game.CanShowSolution());
    f.game.ShowSolution();
    EXPECT_EQ(f.s().GameMode, ModeSolitaire);
    f.game.TogglePause();
    EXPECT_FALSE(f.game.CanShowSolution());
    f.game.TogglePause();

    f.game.Start(kSolitaireRandom);
    f.game.Stop();
    EXPECT_FALSE(f.game.CanShowSolution()) << "a fully random game cannot be dealt again";
}

TEST(SolutionReplay, AGameWithoutMovesIsStoppedAndItsDealShown) {
    ReplayFixture f;
    f.StartSpecific(7);
    f.Wait(1000);
    // Every free tile but the first of each face group leaves the board: no move is left.
    GameState& s = FrameOf(f.game).MutableState();
    FreeScan scan;
    CountFreeTiles(s.board, FreeRule::Standard, scan);
    ASSERT_GT(scan.MoveCount, 0);
    while (scan.MoveCount > 0) {
        for (int k = 1; k < scan.FreeCount; ++k)
            if (TilesMatch(scan.FreeList[k], scan.FreeList[k + 1])) {
                const int tile = scan.FreeList[k + 1];
                s.board.board(s.board.tiles[tile]) = 0;
                s.board.tiles[tile] = {};
                --s.board.TilesLeft;
                break;
            }
        CountFreeTiles(s.board, FreeRule::Standard, scan);
    }
    f.game.FullRedraw();
    f.Wait(50);
    ASSERT_EQ(f.s().GameMode, ModeSolitaire);
    ASSERT_TRUE(f.game.CanShowSolution());
    f.game.ShowSolution();
    EXPECT_EQ(f.s().GameMode, ModeReplay);
    EXPECT_EQ(f.s().board.TilesLeft, 144);
    ASSERT_TRUE(f.WaitForAnswer());
    f.Wait(kWholeReplayMs);
    EXPECT_EQ(f.s().board.TilesLeft, 0);
}

TEST(SolutionReplay, AWonGameIsShownAgainWithoutASecondHallOfFameEntry) {
    ReplayFixture f;
    f.StartSpecific(7);
    f.Wait(65'000);
    for (const auto& [first, second] : f.Solution(7)) {
        FrameOf(f.game).MutableState().FirstSelected = static_cast<std::uint8_t>(first);
        FrameOf(f.game).MutableState().SecondSelected = static_cast<std::uint8_t>(second);
        FrameOf(f.game).RemovePairTiles();
    }
    f.Wait(50);
    ASSERT_EQ(f.s().GameMode, ModeGameOver);
    ASSERT_EQ(f.s().ReachedRank, 1);
    const std::vector<ScoreEntry> scores = f.Scores();

    ASSERT_TRUE(f.game.CanShowSolution());
    const int boardsDrawn = f.view.fullRedraws;
    const std::size_t tilesDrawn = f.view.redrawnTiles.size();
    f.game.ShowSolution();
    EXPECT_EQ(f.view.fullRedraws, boardsDrawn + 1) << "the deal is shown";
    ASSERT_TRUE(f.WaitForAnswer());
    f.Wait(kWholeReplayMs);
    EXPECT_EQ(f.s().board.TilesLeft, 0);
    EXPECT_GE(f.view.redrawnTiles.size(), tilesDrawn + 144) << "every pair is drawn as it goes";
    EXPECT_EQ(f.s().Status.Text, "End of the solution of game #7.");
    EXPECT_EQ(f.Scores(), scores);
    EXPECT_EQ(f.questions.helpPages.size(), 1u) << "the name of the winner was asked once";
}

TEST(SolutionReplay, TellsWhenTheDealCannotBeWonOrNoSolutionIsFound) {
    {
        ReplayFixture f;
        f.PlayAndStop(49, false); // a random deal that cannot be won
        f.game.ShowSolution();
        ASSERT_TRUE(f.WaitForAnswer());
        EXPECT_EQ(f.s().Status.Text, "This deal cannot be won.");
        EXPECT_EQ(f.s().GameMode, ModeStopped);
        EXPECT_EQ(f.s().board.TilesLeft, 144) << "nothing is replayed";
    }
    {
        ReplayFixture f;
        f.PlayAndStop(7);
        f.Replay().SetNodeBudget(1);
        f.game.ShowSolution();
        ASSERT_TRUE(f.WaitForAnswer());
        EXPECT_EQ(f.s().Status.Text, "No solution was found for game #7.");
        EXPECT_EQ(f.s().GameMode, ModeStopped);
        EXPECT_EQ(f.s().board.TilesLeft, 144);
    }
}

TEST(SolutionReplay, AConfirmedVerticalVariationDealsTheNextGameUnderTheVerticalRule) {
    ReplayFixture f;
    f.StartSpecific(7);
    f.questions.answers.push_back(true);
    f.game.ToggleVertical();
    EXPECT_TRUE(f.s().Options.Vertical);
    EXPECT_EQ(f.s().LastSolitaireDeal.rule, FreeRule::Vertical);
    EXPECT_EQ(f.s().LastSolitaireDeal.number, 7);
}

} // namespace
} // namespace zimora::test
