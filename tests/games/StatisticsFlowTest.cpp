// Games of every kind played through the frame to each kind of end, and what the statistics
// make of them: the counters, the streaks and the records of numbered deals.

#include "board/Tiles.h"
#include "games/Clicks.h"
#include "platform/ProfileFile.h"
#include "support/GamesFixture.h"

#include <string>
#include <vector>

namespace zimora::test {
namespace {

struct StatisticsFixture : GamesFixture {
    int saves = 0;

    StatisticsFixture() {
        game.LoadScores(ProfileFile());
        game.GameStatistics().SetSaver([this] { ++saves; });
        clock.day = 20439;
    }

    const Statistics& Data() const { return game.GameStatistics().Data(); }
    // The counters of a table; all zero for a table never played.
    GameCounts Counts(const std::string& table) const {
        const GameCounts* counts = Data().Find(table);
        return counts != nullptr ? *counts : GameCounts{};
    }
    std::string LayoutTable(const std::string& name) const {
        return name + " " + s().Scores.Section(s().ScoreColumn, game.LayoutNames());
    }

    // Takes the pair a hint shows, once the deal has been shown.
    void TakeHintedPair() {
        StepFrames();
        Wait(50);
        game.Hint();
        const int a = s().HintTile1, b = s().HintTile2;
        Click(a);
        Click(b);
    }
    // Clears the winnable deal of `seed`, `ms` milliseconds before each pair.
    void Clear(std::int32_t seed, std::uint32_t ms) {
        for (const auto& [a, b] : Solution(seed)) {
            Wait(ms);
            Click(a);
            Click(b);
        }
        Wait(50);
    }
};

TEST(StatisticsFlow, SolitaireCountsWinsLossesAndStreaksFromTheFirstMove) {
    StatisticsFixture f;
    const std::string table = f.LayoutTable("Solitaire");
    f.game.Start(kSolitaireRandom);
    f.StepFrames();
    f.game.Start(kSolitaireRandom);
    EXPECT_EQ(f.Data().Find(table), nullptr) << "a game left before its first move counts nothing";

    f.StartSpecific(31);
    f.Clear(31, 100);
    ASSERT_EQ(f.s().GameMode, ModeGameOver);
    f.StartSpecific(32);
    f.Clear(32, 100);
    GameCounts counts = f.Counts(table);
    EXPECT_EQ(counts.started, 2);
    EXPECT_EQ(counts.won, 2);
    EXPECT_EQ(counts.currentStreak, 2);
    EXPECT_EQ(counts.bestResult, 7);
    EXPECT_EQ(f.saves, 2) << "written at each end";

    // Stopped by the player; stopped by the time limit; left for another game.
    f.game.Start(kSolitaireRandom);
    f.TakeHintedPair();
    f.Wait(2000);
    f.game.Stop();
    f.game.Start(kSolitaireRandom);
    f.TakeHintedPair();
    f.clock.ticks += 6000 * 1000;
    f.game.TimerStep();
    EXPECT_EQ(f.s().GameMode, ModeStopped);
    f.game.Start(kSolitaireRandom);
    f.TakeHintedPair();
    f.Wait(1000);
    f.game.Shuffle();
    f.game.Start(kMemoryEasy);
    counts = f.Counts(table);
    EXPECT_EQ(counts.started, 5);
    EXPECT_EQ(counts.finished, 2);
    EXPECT_EQ(counts.currentStreak, 0);
    EXPECT_EQ(counts.bestStreak, 2);
    EXPECT_EQ(counts.hints, 3);
    EXPECT_EQ(counts.shuffles, 1);
    EXPECT_GE(counts.secondsPlayed, 6000 + 7 + 7 + 2 + 1);
    EXPECT_EQ(counts.WinningPercent(), 40);
}

TEST(StatisticsFlow, ANumberedDealKeepsItsBestTimeAndSaysSo) {
    StatisticsFixture f;
    f.StartSpecific(31);
    EXPECT_EQ(f.s().Status.Message, "Specific Board started. Random Seed #31")
        << "no record before the deal was finished";
    f.Clear(31, 100);
    const std::string won = f.s().Status.Message;
    EXPECT_EQ(won.find("best"), std::string::npos) << won;

    f.StartSpecific(31);
    EXPECT_EQ(f.s().Status.Message,
              "Specific Board started. Random Seed #31 - Your best on game #31: 00:07");
    f.Clear(31, 150);
    EXPECT_EQ(f.s().Status.Message.find("best"), std::string::npos) << "slower: nothing to say";

    f.StartSpecific(31);
    f.clock.day = 20440;
    f.Clear(31, 50);
    EXPECT_TRUE(f.s().Status.Message.ends_with(" - New best on game #31 (was 00:07) !"))
        << f.s().Status.Message;
    const std::string layout = f.s().Scores.Section(f.s().ScoreColumn, f.game.LayoutNames());
    const DealRecord* record = f.Data().FindDeal({31, layout, true, false});
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->bestSeconds, 3);
    EXPECT_EQ(record->day, 20440);

    FrameOf(f.game).MutableState().Options.Vertical = true;
    f.StartSpecific(31);
    EXPECT_EQ(f.s().Status.Message, "Specific Board started. Random Seed #31")
        << "under the other free rule it is another deal";
    f.StartSpecific(31, false);
    EXPECT_EQ(f.s().Status.Message, "Specific Board started. Random Seed #31")
        << "dealt at random it is another deal";
}

TEST(StatisticsFlow, ATriedLayoutAndASolutionShownCountNothing) {
    StatisticsFixture f;
    const std::string table = f.LayoutTable("Solitaire");
    f.StartSpecific(31);
    FrameOf(f.game).MutableState().LayoutOnTrial = true;
    f.TakeHintedPair();
    f.game.Stop();
    EXPECT_EQ(f.Data().Find(table), nullptr);

    FrameOf(f.game).MutableState().LayoutOnTrial = false;
    f.StartSpecific(31);
    f.TakeHintedPair();
    f.game.Stop();
    ASSERT_TRUE(f.game.CanShowSolution());
    f.game.ShowSolution();
    f.Wait(20000);
    f.game.Stop();
    EXPECT_EQ(f.Counts(table).started, 1) << "only the game itself";
    EXPECT_EQ(f.Counts(table).won, 0);
}

TEST(StatisticsFlow, TwoPlayersCountTheWinsOfEachSeat) {
    StatisticsFixture f;
    const std::string table = f.LayoutTable("Two Players");
    // Milliseconds of each turn of player 1 and player 2.
    for (const auto& [one, two] : {std::pair{500u, 900u}, {900u, 500u}, {700u, 700u}}) {
        f.StartSpecific(31);
        f.game.Start(kTwoPlayers);
        for (const auto& [a, b] : f.Solution(31)) {
            f.Wait(f.Clocks().PlayerTwoToMove ? two : one);
            f.Click(a);
            f.Click(b);
        }
        f.Wait(100);
        ASSERT_EQ(f.s().GameMode, ModeGameOver);
    }
    f.game.Start(kTwoPlayers);
    f.StepFrames();
    const auto [a, b] = f.Solution(31).front();
    f.Click(a);
    f.Click(b);
    f.game.Stop();
    const GameCounts counts = f.Counts(table);
    EXPECT_EQ(counts.started, 4);
    EXPECT_EQ(counts.finished, 3);
    EXPECT_EQ(counts.won, 1);
    EXPECT_EQ(counts.secondSeatWins, 1);
    EXPECT_EQ(f.Data().Deals().size(), 0u) << "records are kept of one player's deals only";
}

TEST(StatisticsFlow, RiversAndMemoryCountInTheTablesOfTheirFields) {
    StatisticsFixture f;
    for (const GameStart* start : {&kRiversEasy, &kRiversHard}) {
        f.game.Start(*start);
        FrameOf(f.game).MutableState().board = BoardWith({{1, 10, 9, 1}, {2, 20, 9, 1}});
        f.Wait(3000);
        f.Click(1);
        f.Click(2);
        f.Wait(300);
        ASSERT_EQ(f.s().GameMode, ModeGameOver);
    }
    EXPECT_EQ(f.Counts("Rivers").won, 1);
    EXPECT_EQ(f.Counts("Rivers").bestResult, 3);
    EXPECT_EQ(f.Counts("Rivers2").won, 1);

    f.ClearEasyMemory();
    ASSERT_EQ(f.s().GameMode, ModeGameOver);
    f.game.Start(kMemoryHard);
    int mate = 2;
    while (FaceGroup(mate) != FaceGroup(1))
        ++mate;
    f.Click(1);
    f.Click(mate);
    f.Wait(500);
    f.game.Stop();
    EXPECT_EQ(f.Counts("Memory").won, 1);
    EXPECT_EQ(f.Counts("Memory").bestResult, 10) << "time and penalty";
    EXPECT_EQ(f.Counts("Memory2").started, 1);
    EXPECT_EQ(f.Counts("Memory2").won, 0);
}

// A field drawn on the bottom row, from column 0; cells not drawn are empty.
BlockGrid BottomRow(const std::string& colours) {
    BlockGrid field;
    for (std::size_t i = 0; i < colours.size(); ++i)
        field(static_cast<int>(i), BlockGrid::kRows - 1) = static_cast<std::uint8_t>(colours[i] - '0');
    return field;
}

TEST(StatisticsFlow, ClicksCountsClearedFieldsAndTheTilesLeftOfGamesGivenUp) {
    StatisticsFixture f;
    Clicks& clicks = f.The<Clicks>(ModeClicks);
    const auto press = [&f](int column) {
        f.game.Click(MouseButton::Left, f.s().OriginX + 32 * column + 32,
                     f.s().OriginY + 32 * (BlockGrid::kRows - 1) + 16);
        f.StepFrames();
        f.Wait(50);
    };
    clicks.Deal(BottomRow("1122"));
    press(0);
    press(0);
    ASSERT_EQ(f.s().GameMode, ModeGameOver);
    f.questions.answers = {true};
    clicks.Deal(BottomRow("11234"));
    press(0);
    ASSERT_EQ(f.s().GameMode, ModeGameOver) << "given up";
    const GameCounts counts = f.Counts("Clicks");
    EXPECT_EQ(counts.started, 2);
    EXPECT_EQ(counts.finished, 2);
    EXPECT_EQ(counts.won, 1);
    EXPECT_EQ(counts.bestResult, 0);
    EXPECT_EQ(counts.AverageResult(), 2) << "0 and 3 tiles left";
    EXPECT_EQ(counts.secondsPlayed, 0) << "Clicks has no clock";
}

} // namespace
} // namespace zimora::test
