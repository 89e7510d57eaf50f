// A game in progress kept over a close: each game written in the middle and taken back by a
// fresh frame (a new run, its clock elsewhere) is the same game, paused, with the same board,
// clock, penalties and history, and plays on as it would have; a file that holds no sound game
// is refused with a reason and changes nothing.

#include "play/SavedGame.h"
#include "board/Tiles.h"
#include "games/Clicks.h"
#include "games/Rivers.h"
#include "platform/ProfileFile.h"
#include "support/GamesFixture.h"

#include <string>
#include <vector>

namespace zimora::test {
namespace {

struct SavedGameFixture : GamesFixture {
    SavedGameFixture() { game.LoadScores(ProfileFile()); }

    // The game in play as the close writes it, read back as the next start reads it.
    SavedGame Kept() {
        SavedGame saved;
        EXPECT_TRUE(game.SaveGame(saved));
        Result<SavedGame> read = SavedGame::Parse(saved.Text());
        EXPECT_TRUE(read.ok()) << (read.ok() ? "" : read.error());
        return read.ok() ? std::move(read).value() : SavedGame();
    }

    // The first pair of one face group that a river joins, taken off.
    void PlayRiverPair() {
        Rivers& rivers = The<Rivers>(ModeRivers);
        for (int a = 1; a <= s().board.TileCount; ++a)
            for (int b = a + 1; b <= s().board.TileCount; ++b)
                if (FaceGroup(a) == FaceGroup(b) && rivers.PlayPair(b, a))
                    return;
        ADD_FAILURE() << "no river joins a pair";
    }
};

// The next run: another frame on the same layouts, its clock far from the first one's.
struct NextRun : SavedGameFixture {
    NextRun() { clock.ticks += 7'000'000u; }
};

void ExpectSameGame(const GameState& kept, const GameState& resumed) {
    EXPECT_EQ(resumed.board, kept.board);
    EXPECT_EQ(resumed.history.Count, kept.history.Count);
    for (int k = 0; k < kept.history.Count; ++k) {
        const HistoryRecord& a = kept.history.records[k];
        const HistoryRecord& b = resumed.history.records[k];
        EXPECT_EQ(std::tuple(a.tile, a.x, a.y, a.z), std::tuple(b.tile, b.x, b.y, b.z)) << k;
    }
    EXPECT_EQ(resumed.ElapsedSeconds, kept.ElapsedSeconds);
    EXPECT_EQ(resumed.MalusSeconds, kept.MalusSeconds);
    EXPECT_EQ(resumed.FirstSelected, kept.FirstSelected);
    EXPECT_EQ(resumed.ScoreColumn, kept.ScoreColumn);
    EXPECT_EQ(resumed.Layout, kept.Layout);
    EXPECT_EQ(resumed.Random.GeneratorState, kept.Random.GeneratorState);
}

TEST(SavedGame, ANumberedSolitaireDealComesBackPausedWithItsClockPenaltiesAndHistory) {
    SavedGameFixture first;
    first.StartSpecific(4242);
    first.StepFrames();
    const auto solution = first.Solution(4242);
    for (int k = 0; k < 3; ++k) {
        first.Wait(1000);
        first.Click(solution[k].first);
        first.Click(solution[k].second);
    }
    first.game.Hint();
    first.Click(solution[3].first);
    first.Wait(2400);
    const SavedGame saved = first.Kept();

    NextRun next;
    ASSERT_EQ(next.game.ResumeGame(saved), "");
    ExpectSameGame(first.s(), next.s());
    EXPECT_EQ(next.s().GameMode, ModePaused);
    EXPECT_EQ(next.s().ResumeMode, ModeSolitaire);
    EXPECT_EQ(next.s().ElapsedSeconds, 5);
    EXPECT_EQ(next.s().MalusSeconds, 40);
    EXPECT_TRUE(next.view.pauseCaptions);
    EXPECT_EQ(next.s().Status.Message,
              "Your game is back as you left it: press F12 (Continue) to play on.");
    EXPECT_EQ(next.s().LastSolitaireDeal.number, 4242);
    EXPECT_TRUE(next.s().LastSolitaireDeal.numbered);

    // The pause waits for the player, not for the window's focus or the help window; the clock
    // goes on from 5.4 s.
    next.Wait(3000);
    next.game.WindowActivated();
    EXPECT_EQ(next.s().GameMode, ModePaused);
    next.game.OpenHelp(HelpPage::HallOfFame);
    EXPECT_EQ(next.s().GameMode, ModePaused);
    next.game.TogglePause();
    next.Wait(700);
    EXPECT_EQ(next.s().GameMode, ModeSolitaire);
    EXPECT_EQ(next.s().ElapsedSeconds, 6);

    // The same deal plays on to its end, the tile selected before the close still selected.
    next.Click(solution[3].second);
    for (std::size_t k = 4; k < solution.size(); ++k) {
        next.Click(solution[k].first);
        next.Click(solution[k].second);
    }
    next.Wait(50);
    EXPECT_EQ(next.s().GameMode, ModeGameOver);
    EXPECT_EQ(next.s().board.TilesLeft, 0);
}

// Reshuffles after the close draw what they would have drawn, and Back takes back the moves
// made before it.
TEST(SavedGame, AResumedGameShufflesAndGoesBackAsTheKeptOneWould) {
    SavedGameFixture first;
    first.StartSpecific(77, false);
    first.StepFrames();
    first.game.Hint();
    first.Click(first.s().HintTile1);
    first.Click(first.s().HintTile2);
    first.Wait(100);
    const SavedGame saved = first.Kept();
    first.game.Shuffle();
    first.StepFrames();

    NextRun next;
    ASSERT_EQ(next.game.ResumeGame(saved), "");
    next.game.TogglePause();
    next.game.Shuffle();
    next.StepFrames();
    EXPECT_EQ(next.s().board, first.s().board);
    next.game.Back();
    EXPECT_EQ(next.s().board.TilesLeft, kTileCount);
    EXPECT_EQ(next.s().history.Count, 0);

    // Without the shuffle, Back leads to the very deal that number 77 deals.
    NextRun again;
    ASSERT_EQ(again.game.ResumeGame(saved), "");
    again.game.TogglePause();
    again.game.Back();
    SavedGameFixture fresh;
    fresh.StartSpecific(77, false);
    EXPECT_EQ(again.s().board, fresh.s().board);
}

// Each game of the collection, and the two-player game's clocks.
TEST(SavedGame, EveryGameComesBackAsItWasLeft) {
    {
        SavedGameFixture first;
        first.game.Start(kTwoPlayers);
        first.StepFrames();
        first.Wait(1500);
        const auto free = first.Tiles(true);
        for (std::size_t a = 0; a < free.size() && first.s().history.Count == 0; ++a)
            for (std::size_t b = a + 1; b < free.size(); ++b)
                if (FaceGroup(free[a]) == FaceGroup(free[b])) {
                    first.Click(free[a]);
                    first.Click(free[b]);
                    break;
                }
        ASSERT_EQ(first.s().history.Count, 2);
        first.Wait(2000);
        const PlayerClocks clocks = first.Clocks();
        const SavedGame saved = first.Kept();

        NextRun next;
        ASSERT_EQ(next.game.ResumeGame(saved), "");
        ExpectSameGame(first.s(), next.s());
        EXPECT_EQ(next.s().ResumeMode, ModeTwoPlayer);
        next.Wait(5000);
        next.game.TogglePause();
        const std::uint32_t now = next.clock.ticks;
        EXPECT_TRUE(next.Clocks().PlayerTwoToMove);
        EXPECT_EQ(PlayerClock(next.Clocks(), 1, now), PlayerClock(clocks, 1, first.clock.ticks));
        EXPECT_EQ(PlayerClock(next.Clocks(), 2, now), PlayerClock(clocks, 2, first.clock.ticks));
    }
    for (const GameStart* start : {&kRiversEasy, &kRiversHard}) {
        SavedGameFixture first;
        first.game.Start(*start);
        first.Wait(1200);
        first.PlayRiverPair();
        first.PlayRiverPair();
        const SavedGame saved = first.Kept();
        NextRun next;
        ASSERT_EQ(next.game.ResumeGame(saved), "");
        ExpectSameGame(first.s(), next.s());
        next.game.TogglePause();
        next.game.Back();
        EXPECT_EQ(next.s().history.Count, 2);
    }
    {
        // One tile turned face up, and a pair on show when the program closed.
        SavedGameFixture first;
        first.game.Start(kMemoryEasy);
        first.Wait(500);
        first.Click(1);
        const SavedGame oneTurned = first.Kept();
        NextRun next;
        ASSERT_EQ(next.game.ResumeGame(oneTurned), "");
        ExpectSameGame(first.s(), next.s());
        EXPECT_EQ(next.s().Look.faces, TileFaces::HiddenUntilTurned);

        int mate = 2;
        while (FaceGroup(mate) != FaceGroup(1))
            ++mate;
        first.Click(mate);
        const SavedGame pairOnShow = first.Kept();
        NextRun later;
        ASSERT_EQ(later.game.ResumeGame(pairOnShow), "");
        later.game.TogglePause();
        later.Wait(600);
        EXPECT_EQ(later.s().board.TilesLeft, first.s().board.TilesLeft - 2);
    }
    {
        // The field and its snapshots: Back twice after the close restores the first field.
        SavedGameFixture first;
        first.game.Start(kClicksStart);
        const BlockGrid dealt = first.The<Clicks>(ModeClicks).Field();
        int moves = 0;
        for (int i = 0; i < BlockGrid::kColumns && moves < 2; ++i)
            for (int j = 0; j < BlockGrid::kRows && moves < 2; ++j)
                moves += first.The<Clicks>(ModeClicks).Move(i, j) > 0;
        first.Wait(50);
        const SavedGame saved = first.Kept();
        NextRun next;
        ASSERT_EQ(next.game.ResumeGame(saved), "");
        EXPECT_EQ(next.The<Clicks>(ModeClicks).Field(), first.The<Clicks>(ModeClicks).Field());
        EXPECT_EQ(next.s().board.TilesLeft, first.s().board.TilesLeft);
        EXPECT_EQ(next.s().ElapsedSeconds, first.s().board.TilesLeft);
        EXPECT_EQ(next.s().Look.blocks, &next.The<Clicks>(ModeClicks).Field());
        next.game.TogglePause();
        next.game.Back();
        next.game.Back();
        EXPECT_EQ(next.The<Clicks>(ModeClicks).Field(), dealt);
        EXPECT_EQ(next.s().board.TilesLeft, BlockGrid::kColumns * BlockGrid::kRows);
    }
}

// Over, stopped or given up: nothing to keep.
TEST(SavedGame, OnlyAGameInProgressIsKept) {
    SavedGameFixture f;
    SavedGame saved;
    EXPECT_FALSE(f.game.SaveGame(saved)) << "no game yet";
    f.StartSpecific(31);
    f.StepFrames();
    f.game.Stop();
    EXPECT_FALSE(f.game.SaveGame(saved)) << "stopped";
    f.StartSpecific(31);
    for (const auto& [a, b] : f.Solution(31)) {
        f.Wait(100);
        f.Click(a);
        f.Click(b);
    }
    f.Wait(50);
    ASSERT_EQ(f.s().GameMode, ModeGameOver);
    EXPECT_FALSE(f.game.SaveGame(saved)) << "won";
    f.game.Start(kSolitaireRandom);
    f.StepFrames();
    f.game.TogglePause();
    EXPECT_TRUE(f.game.SaveGame(saved)) << "paused";
}

// A resumed game is one game: counted once, at its end, with the time played before the close.
TEST(SavedGame, TheStatisticsCountAResumedGameOnceWithItsWholeTime) {
    SavedGameFixture first;
    first.StartSpecific(31);
    first.StepFrames();
    const auto solution = first.Solution(31);
    first.Wait(3000);
    first.Click(solution[0].first);
    first.Click(solution[0].second);
    first.game.Hint();
    const SavedGame saved = first.Kept();

    NextRun next;
    ASSERT_EQ(next.game.ResumeGame(saved), "");
    next.game.TogglePause();
    for (std::size_t k = 1; k < solution.size(); ++k) {
        next.Click(solution[k].first);
        next.Click(solution[k].second);
    }
    next.Wait(50);
    const std::string table =
        "Solitaire " + next.s().Scores.Section(next.s().ScoreColumn, next.game.LayoutNames());
    const GameCounts* counts = next.game.GameStatistics().Data().Find(table);
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->started, 1);
    EXPECT_EQ(counts->won, 1);
    EXPECT_EQ(counts->bestResult, 3 + 40);
    EXPECT_EQ(counts->hints, 1);
}

// Each line replaces one key of a sound file; the file is refused with the reason, and the frame
// is left as it was.
TEST(SavedGame, ADamagedOrForeignFileIsRefusedAndChangesNothing) {
    SavedGameFixture first;
    first.StartSpecific(31);
    first.StepFrames();
    first.Click(first.Solution(31)[0].first);
    const std::string sound = first.Kept().Text();

    const struct {
        const char* key;
        const char* value;
        const char* reason;
    } cases[] = {
        {"Version", "2", "another version"},
        {"Mode", "8", "Mode names no game"},
        {"Mode", "10", "Mode names no game"},
        {"Mode", "1e9", "Mode is out of range"},
        {"Played", "-5", "Played is out of range"},
        {"Penalty", "99999999999999999999", "Penalty is out of range"},
        {"Layout", "Gone away", "no longer listed"},
        {"Column", "555", "Column names no game"},
        {"Positions", "1 2", "cut short"},
        {"Positions", "0 0 9", "out of range"},
        {"Tiles", "1 1 1 1 1 1", "Tiles is out of range"},
        {"Tiles", "40 1 1", "Tiles is out of range"},
        {"History", "1 2 2 1 2 4 4 1", "History is out of range"},
        {"History", "200 2 2 1 201 4 4 1", "History is out of range"},
        {"Selected", "7", "cut short"},
        {"Counting", "1 -3 0", "Counting is out of range"},
    };
    for (const auto& c : cases) {
        ProfileFile file = *ProfileFile::Parse({}, sound);
        file.WriteString(SavedGame::kSection, c.key, c.value);
        const Result<SavedGame> parsed = SavedGame::Parse(file.Text());
        NextRun next;
        const GameState before = next.s();
        const std::string reason = parsed ? next.game.ResumeGame(*parsed) : parsed.error();
        EXPECT_NE(reason.find(c.reason), std::string::npos)
            << c.key << "=" << c.value << ": " << reason;
        EXPECT_EQ(next.s().GameMode, before.GameMode) << c.key;
        EXPECT_EQ(next.s().board, before.board) << c.key;
        EXPECT_EQ(next.s().Layout, before.Layout) << c.key;
    }

    // Cut anywhere, or not a saved game at all.
    for (const std::size_t length : {sound.size() / 4, sound.size() / 2, sound.size() - 9}) {
        const Result<SavedGame> parsed = SavedGame::Parse(sound.substr(0, length));
        NextRun next;
        EXPECT_FALSE(parsed.ok() && next.game.ResumeGame(*parsed).empty()) << length;
        EXPECT_EQ(next.s().GameMode, ModeStopped);
    }
    EXPECT_FALSE(SavedGame::Parse("[Zimora]\r\nPlayMusic=0\r\n").ok());
    EXPECT_FALSE(SavedGame::Parse(std::string("\0\1\2", 3)).ok());
}

// Values of a game's own that cannot be: a Clicks colour that does not exist or more snapshots
// than moves can make, a third player, a turn begun long before the clock, a pair shown for
// longer than Memory shows one.
TEST(SavedGame, AGameRefusesValuesOfItsOwnThatCannotBe) {
    const struct {
        const GameStart* start;
        const char* key;
        const char* value;
    } cases[] = {
        {&kClicksStart, "Field", "7"},
        {&kClicksStart, "Snapshots", "109"},
        {&kClicksStart, "Snapshots", "1"},
        {&kTwoPlayers, "Players", "3 0 0 0"},
        {&kTwoPlayers, "Players", "1 0 0 -999999"},
        {&kTwoPlayers, "Players", "1 0 -1 0"},
        {&kMemoryEasy, "PairDelay", "11"},
    };
    for (const auto& c : cases) {
        SavedGameFixture first;
        first.game.Start(*c.start);
        ProfileFile file = *ProfileFile::Parse({}, first.Kept().Text());
        file.WriteString(SavedGame::kSection, c.key, c.value);
        NextRun next;
        EXPECT_NE(next.game.ResumeGame(*SavedGame::Parse(file.Text())), "")
            << c.key << "=" << c.value;
        EXPECT_EQ(next.s().GameMode, ModeStopped);
        EXPECT_EQ(next.s().board, NextRun().s().board);
    }
}

} // namespace
} // namespace zimora::test
