/*
 * Drives a whole Game through PlayFixture with a fake clock, a recording view, scripted questions
 * and recorded sounds, and checks how the game's modes and messages change. Covered are wins with
 * and without the hall of fame, the time limit, pauses by hand or by focus, the help window,
 * sliding and bouncing status messages, the vertical variation, seeds, unreadable layouts and
 * animated deals. Time passes only through f.Wait or by moving clock.ticks before TimerStep, so an
 * end, a slide or a count of seconds shows only after such a step. FrameOf(f.game).MutableState()
 * sets up boards and selections that the normal flow would not reach.
 */
#include "platform/ProfileFile.h"
#include "support/PlayFixtures.h"

namespace zimora::test {
namespace {

TEST(GameFlow, AWinnableGameClearedByClicksEntersTheHallOfFame) {
    PlayFixture f;
    f.game.LoadScores(ProfileFile());
    f.game.SetPlayerName("Bob");
    EXPECT_EQ(f.s().GameMode, ModeStopped);
    EXPECT_TRUE(f.view.welcome);

    // Seed 7 always deals the same board, so Solution(7) can give the 72 pairs that clear its 144
    // tiles.
    f.StartSpecific(7);
    EXPECT_EQ(f.s().GameMode, ModeSolitaire);
    EXPECT_FALSE(f.view.welcome);
    EXPECT_EQ(f.s().Status.Message, "Specific Board started. Random Seed #7")
        << "the seed message is still appearing, so it is not replaced";

    bool helpSawNameEntry = false;
    // Runs while the hall of fame page is open. It records whether name entry was active with the
    // game paused, then enters "Ann", which later becomes the player name in place of "Bob".
    f.questions.whileHelpOpen = [&] {
        helpSawNameEntry = f.s().NameEntryMode && f.s().GameMode == ModePaused;
        f.Wait(5000); // timer steps go on while the help window is open
        f.game.SetHallOfFameName("Ann");
    };
    const auto solution = f.Solution(7);
    ASSERT_EQ(solution.size(), 72u);
    for (const auto& [a, b] : solution) {
        // One pair per second gives 72 pairs in 72 s, which is the 01:12 in the win message.
        f.Wait(1000);
        f.Click(a);
        EXPECT_EQ(f.s().FirstSelected, a);
        f.Click(b);
    }
    EXPECT_EQ(f.s().board.TilesLeft, 0);
    EXPECT_EQ(f.s().GameMode, ModeSolitaire) << "the end waits for the next timer step";
    EXPECT_EQ(f.Count("done"), 72);
    EXPECT_EQ(f.Count("select"), 72);
    EXPECT_EQ(f.Count("noway"), 0);

    // The 50 ms wait lets the next timer step find the empty board and end the game.
    f.Wait(50);
    EXPECT_EQ(f.s().GameMode, ModeGameOver);
    EXPECT_EQ(f.s().ResumeMode, ModeGameOver);
    EXPECT_TRUE(f.view.welcome);
    EXPECT_EQ(f.s().Status.Message, "You WON ! Your time is : 01:12");
    EXPECT_EQ(f.s().ReachedRank, 1);
    EXPECT_EQ(f.s().Scores.Entry(1, f.s().ScoreColumn).Text(), "Ann        72    0");
    ASSERT_EQ(f.questions.helpPages, std::vector<HelpPage>{HelpPage::HallOfFame});
    EXPECT_TRUE(helpSawNameEntry);
    EXPECT_FALSE(f.s().NameEntryMode);
    EXPECT_EQ(f.s().Options.PlayerName, "Ann");
    EXPECT_EQ(f.view.tiles, "") << "the counters are emptied at the end";

    // More timer steps after the end change neither the message nor the count of help pages.
    f.Wait(2000);
    EXPECT_EQ(f.view.status, "You WON ! Your time is : 01:12");
    EXPECT_EQ(f.questions.helpPages.size(), 1u) << "the end is handled once";
}

TEST(GameFlow, ABoardClearedInTheFirstSecondIsWonWhenTheSecondIsFull) {
    PlayFixture f;
    // With hall of fame time tracking off, a win shows the plain congratulation and opens no help
    // page.
    FrameOf(f.game).MutableState().Options.TrackHallOfFameTime = false;
    f.StartSpecific(5);
    for (const auto& [a, b] : f.Solution(5)) {
        f.Click(a);
        f.Click(b);
    }
    // The pairs are removed at 0 ms. At 950 ms the first second is not yet full, and the next 50
    // ms reach 1000 ms, where the game ends.
    f.Wait(950);
    EXPECT_EQ(f.s().GameMode, ModeSolitaire);
    f.Wait(50);
    EXPECT_EQ(f.s().GameMode, ModeGameOver);
    EXPECT_EQ(f.s().Status.Message, "Congratulations !! You WON !");
    EXPECT_TRUE(f.questions.helpPages.empty());
}

TEST(GameFlow, TheTimeLimitStopsTheGameWithoutAResult) {
    PlayFixture f;
    f.StartSpecific(5);
    f.Wait(50);
    // The hint's 40 s count toward the limit.
    f.game.Hint(); // 40 s of penalty count toward the limit
    const std::string status = f.s().Status.Message;
    // Moves the clock to 1 ms short of 5960 s after the 50 ms already passed. With the 40 s
    // penalty that is 1 ms short of 6000 s, so the clock still reads 99:59; the next tick reaches
    // the limit.
    f.clock.ticks += (6000 - 40) * 1000 - 50 - 1;
    f.game.TimerStep();
    EXPECT_EQ(f.s().GameMode, ModeSolitaire);
    EXPECT_EQ(f.view.time, "99:59");
    f.clock.ticks += 1;
    f.game.TimerStep();
    EXPECT_EQ(f.s().GameMode, ModeStopped);
    EXPECT_EQ(f.s().Status.Message, status) << "no message";
    EXPECT_EQ(f.view.time, "");

    // Clearing the board after the stop is no win, whatever redraws it.
    for (const auto& [a, b] : f.Solution(5)) {
        // Removes each pair through the frame directly, bypassing clicks, which are of no use once
        // the game is stopped.
        FrameOf(f.game).MutableState().FirstSelected = static_cast<std::uint8_t>(a);
        FrameOf(f.game).MutableState().SecondSelected = static_cast<std::uint8_t>(b);
        FrameOf(f.game).RemovePairTiles();
    }
    // Toggling an option asks for a redraw; the cleared board must still not turn into a win.
    f.game.ToggleOption(&GameOptions::Shadows);
    f.Wait(100);
    EXPECT_EQ(f.s().GameMode, ModeStopped);
    EXPECT_FALSE(f.s().GameFinished);
}

TEST(GameFlow, PausedTimeIsNotCounted) {
    PlayFixture f;
    f.StartSpecific(5);
    // 10 s are played, then 60 s pass while paused.
    f.Wait(10000);
    f.game.TogglePause();
    EXPECT_EQ(f.s().GameMode, ModePaused);
    EXPECT_TRUE(f.view.pauseCaptions);
    f.Wait(60000);
    EXPECT_EQ(f.view.tiles, "144") << "the tiles field keeps its number";
    EXPECT_EQ(f.view.moves, "");
    EXPECT_EQ(f.view.time, "");
    // fonds counts background draws; a redraw while paused must add at least one.
    const int fonds = f.view.fonds;
    f.game.FullRedraw();
    EXPECT_GT(f.view.fonds, fonds) << "a redraw while paused shows the background";

    f.game.WindowActivated(); // regaining the focus resumes a game paused by hand
    EXPECT_EQ(f.s().GameMode, ModeSolitaire);
    EXPECT_FALSE(f.view.pauseCaptions);
    f.Wait(2000);
    // 10 s before the pause plus 2 s after it make 00:12, so the 60 paused seconds are left out.
    EXPECT_EQ(f.view.time, "00:12");

    f.game.WindowDeactivated();
    f.Wait(30000);
    // Focus loss pauses again for 30 s. After Stop, PauseElapsed holds only the 12 s or so that
    // were played.
    f.game.Stop(); // stopping during a pause re-bases the time first
    EXPECT_EQ(f.s().GameMode, ModeStopped);
    EXPECT_EQ(static_cast<std::int32_t>(f.clock.ticks - f.s().StartTick), f.s().PauseElapsed);
    EXPECT_GE(f.s().PauseElapsed, 12000);
    EXPECT_LT(f.s().PauseElapsed, 13000);
}

TEST(GameFlow, TheHelpWindowPausesAGameAndLeavesAnIdleModeAlone) {
    PlayFixture f;
    f.StartSpecific(5);
    // A minute passes with help open. After it closes, the game resumes, and 50 ms later the time
    // still reads 00:00.
    f.questions.whileHelpOpen = [&] {
        EXPECT_EQ(f.s().GameMode, ModePaused);
        f.game.WindowActivated(); // focus changes while it is open do not resume the game
        f.Wait(60000);
    };
    f.game.OpenHelp(HelpPage::Help);
    EXPECT_EQ(f.s().GameMode, ModeSolitaire);
    f.Wait(50);
    EXPECT_EQ(f.view.time, "00:00");

    f.game.Stop();
    f.game.OpenHelp(HelpPage::Options);
    EXPECT_EQ(f.s().GameMode, ModeStopped) << "a stopped game is not revived by closing help";

    f.game.Start(kTwoPlayers);
    f.game.OpenHelp(HelpPage::Help);
    // A count of 2 means the third request, in a two-player game, opened no page.
    EXPECT_EQ(f.questions.helpPages.size(), 2u) << "no help during a two-player game";
}

TEST(GameFlow, StatusMessagesSlideInAndTheNoMovesWarningBounces) {
    PlayFixture f;
    f.StartSpecific(5);
    f.Wait(3000);
    // The 3000 ms wait comes first, so the seed message has finished appearing and "abcd" is not
    // kept back by it.
    f.game.ShowStatus("abcd");
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        f.Wait(50);
        shown.push_back(f.view.status);
    }
    // The message slides in from its end, one more character each 50 ms step. Once it is whole,
    // the state keeps a single space while the view keeps the text.
    EXPECT_EQ(shown, (std::vector<std::string>{"cd", "bcd", "abcd", "abcd"}));
    EXPECT_EQ(f.s().Status.Message, " ");

    // After this toggle, a message appears whole at the next step; the toggle at the end of this
    // block restores the option.
    f.game.ToggleOption(&GameOptions::CoolStatus);
    f.game.ShowStatus("whole");
    f.Wait(50);
    EXPECT_EQ(f.view.status, "whole");
    f.game.ShowStatus("x");
    f.Wait(100);
    EXPECT_EQ(f.view.status, "whole") << "a one-character message is never shown";
    f.game.ToggleOption(&GameOptions::CoolStatus);

    // Four tiles in a row, the two free ends of different faces: no move.
    GameState& s = FrameOf(f.game).MutableState();
    // Each entry is a tile number and its x, y and layer; tiles 1 and 9 are the free ends.
    s.board = BoardWith({{1, 10, 10, 1}, {5, 12, 10, 1}, {2, 14, 10, 1}, {9, 16, 10, 1}});
    s.board.TileCount = 144;
    f.Wait(50);
    EXPECT_TRUE(s.Status.Bouncing);
    EXPECT_EQ(s.Status.Message, kNoMoreMovesMessage);
    std::vector<int> positions;
    for (int i = 0; i < 60; ++i) {
        f.Wait(50);
        positions.push_back(s.Status.Pos);
    }
    EXPECT_EQ(*std::min_element(positions.begin(), positions.end()), 1);
    EXPECT_EQ(*std::max_element(positions.begin() + 1, positions.end()), 28);
    // The bouncing text starts at position 29 and then moves between 1 and 28.
    EXPECT_EQ(positions[0], 29);
    EXPECT_EQ(positions[1], 28);
    EXPECT_EQ(f.view.moves, "0");
    EXPECT_TRUE(s.Status.Bouncing);

    // A move exists again: the warning stops; a new game replaces it.
    s.board.board(16, 10, 1) = 0;
    // Tile 9 is replaced by tile 3 in the same cell, and both the board cell and the tile table
    // are updated, so the board stays consistent and a move exists again.
    s.board.tiles[9] = {};
    s.board.board(16, 10, 1) = 3;
    s.board.tiles[3] = {16, 10, 1};
    f.Wait(50);
    EXPECT_TRUE(s.Status.Bouncing) << "the moves are recounted after a redraw request, not each step";
    f.game.FullRedraw(); // as every change of the board asks for
    f.Wait(50);
    EXPECT_FALSE(s.Status.Bouncing);
    f.game.Start(kSolitaireRandom);
    EXPECT_EQ(s.Status.Message, "New game started.");
}

TEST(GameFlow, TheVerticalVariationIsConfirmedInAGameAndIgnoredInOtherGames) {
    PlayFixture f;
    // While stopped, the variation changes at once with no question asked; the option toggle then
    // restores it.
    f.game.ToggleVertical(); // stopped: at once
    EXPECT_TRUE(f.s().Options.Vertical);
    f.game.ToggleOption(&GameOptions::Vertical);
    EXPECT_FALSE(f.s().Options.Vertical);

    f.StartSpecific(5);
    f.Click(f.Solution(5)[0].first);
    // The first answer is "no": the option and the selection stay. The second is "yes": a new game
    // starts with the option set.
    f.questions.answers = {false};
    f.game.ToggleVertical();
    EXPECT_FALSE(f.s().Options.Vertical);
    EXPECT_NE(f.s().FirstSelected, 0) << "cancel keeps the game";
    f.questions.answers = {true};
    f.game.ToggleVertical();
    EXPECT_TRUE(f.s().Options.Vertical);
    EXPECT_EQ(f.s().FirstSelected, 0) << "a new game was started";
    ASSERT_EQ(f.questions.asked.size(), 2u);
    EXPECT_EQ(f.questions.asked[0], "Vertical variation: If you want to change the game mode, "
                                    "you'll have to restart your game. Do you wish to continue ?");

    // While paused, and then in Rivers mode, each toggle applies without a question: true becomes
    // false, then true again. The count of questions asked stays 2.
    f.game.TogglePause();
    f.game.ToggleVertical();
    FrameOf(f.game).EnterMode(ModeRivers);
    f.game.ToggleVertical();
    EXPECT_TRUE(f.s().Options.Vertical);
    EXPECT_EQ(f.questions.asked.size(), 2u);
}

TEST(GameFlow, SpecificGamesDealTheSameBoardAndNewGameIsFullyRandom) {
    PlayFixture f;
    // Starting a numbered game again deals the board of seed 1234 once more, while a random start
    // deals another board.
    f.StartSpecific(1234, false);
    const BoardState first = f.s().board;
    f.game.Start(kSolitaireRandom);
    EXPECT_FALSE(f.s().PlayingNumberedGame);
    EXPECT_NE(f.s().board, first);
    f.game.Start(kSolitaireNumbered);
    EXPECT_EQ(f.s().board, first);

    f.game.NewGame();
    EXPECT_FALSE(f.s().PlayingNumberedGame)
        << "New after a specific game starts a fully random one";

    // The wait lets the previous message finish. With seed 0, a numbered start behaves as a fully
    // random one.
    f.game.SetRandomSeed(0);
    f.Wait(3000);
    f.game.Start(kSolitaireNumbered);
    EXPECT_EQ(f.s().Status.Message, "New game started.") << "a seed of 0 is no seed";

    // A random numbered start picks a positive seed and names it in the message.
    f.game.Start(kSolitaireRandomNumbered);
    EXPECT_GT(f.s().Options.RandomSeed, 0);
    EXPECT_EQ(f.s().Status.Message,
              "Specific Board started. Random Seed #" + std::to_string(f.s().Options.RandomSeed));
}

TEST(GameFlow, ALayoutFileThatCannotBeReadLeavesTheCurrentLayout) {
    PlayFixture f;
    TempFolder dir;
    f.StartSpecific(5);
    const LayoutTemplate before = f.s().Layout;
    const int number = f.s().ScoreColumn;
    // A layout file holding a header, a name and a single line of data cannot be read. The error
    // names the file, and the layout, its name and its score column are all kept.
    const std::string bad = dir.Write("Bad.lay", "Zimora 3.0\r\nBad\r\n0101\r\n");
    f.game.RunLayout(bad);
    ASSERT_EQ(f.questions.errors.size(), 1u);
    EXPECT_NE(f.questions.errors[0].find("Bad.lay"), std::string::npos);
    EXPECT_EQ(f.s().Layout, before);
    EXPECT_EQ(f.s().LayoutName, "Traditional");
    EXPECT_EQ(f.s().ScoreColumn, number);

    f.game.RunShpLayout(dir.Path("Missing.shp"));
    EXPECT_EQ(f.questions.errors.size(), 2u);
    EXPECT_EQ(f.s().Layout, before);

    f.game.Start(kSolitaireRandom);
    const auto names = f.game.LayoutNames();
    // LoadLayoutItem takes a 1-based position in LayoutNames, so one is added to the index found.
    const int star =
        static_cast<int>(std::find(names.begin(), names.end(), "Star.shp") - names.begin()) + 1;
    f.game.LoadLayoutItem(star);
    EXPECT_EQ(f.s().ScoreColumn, star);
    EXPECT_EQ(f.s().CheckedLayout, star);
    std::string path = SourcePath("data/Layouts/Star.shp");
    std::transform(path.begin(), path.end(), path.begin(), [](char c) { return std::toupper(c); });
    // The message shows the layout's full path in upper case.
    EXPECT_EQ(f.s().Status.Message, "Layout " + path + " selected.");
    EXPECT_EQ(f.s().board.TilesLeft, 144);
}

} // namespace
} // namespace zimora::test

namespace zimora::test {
namespace {

// With "Animate Board while building the tiles" a new game holds its whole deal at once and
// shows it filling the board over the next timer steps, tile by tile, or pair by pair for a
// winnable deal. Clicks wait meanwhile, and the time begins once the deal is on show. A
// specific game is shown at once.
TEST(GameFlow, AnimatedDealsFillTheBoardOnTheTimer) {
    PlayFixture f;
    // The option is turned on before the start, and the list of redrawn tiles is emptied, so only
    // the deal's own redraws are counted.
    f.game.ToggleOption(&GameOptions::Animate);
    f.view.redrawnTiles.clear();
    f.game.Start(kSolitaireRandom);
    EXPECT_EQ(f.s().board.TilesLeft, 144);
    ExpectConsistent(f.s().board);
    EXPECT_TRUE(f.game.Animating());
    EXPECT_TRUE(f.view.redrawnTiles.empty());
    const int tile = f.Tiles(true).front();
    // The click is dropped, so nothing is selected until the deal has been shown.
    f.Click(tile);
    EXPECT_EQ(f.s().FirstSelected, 0) << "a click while the deal is shown is dropped";
    int frames = 0;
    // Each step advances the clock by exactly one animation frame, so the frames counted are the
    // animation's own.
    for (; f.game.Animating(); ++frames) {
        f.clock.ticks += kAnimationFrameMs;
        f.game.TimerStep();
    }
    EXPECT_EQ(frames, DealAnimation::kMostFrames);
    EXPECT_EQ(f.view.redrawnTiles.size(), 144u);
    // The time starts when the animation ends: 950 ms later it still reads 0 s, and after 1000 ms
    // it reads 1 s.
    f.Wait(950);
    EXPECT_EQ(f.s().ElapsedSeconds, 0) << "the time began when the deal had been shown";
    f.Wait(50);
    EXPECT_EQ(f.s().ElapsedSeconds, 1);

    f.StartSpecific(5, false);
    EXPECT_FALSE(f.game.Animating());

    // Winnable is set directly, and FinishAnimation then ends the deal at once without timer
    // steps.
    FrameOf(f.game).MutableState().Options.Winnable = true;
    f.game.Start(kSolitaireRandom);
    const int redraws = f.view.fullRedraws;
    f.game.FinishAnimation();
    EXPECT_FALSE(f.game.Animating());
    EXPECT_EQ(f.view.fullRedraws - redraws, DealAnimation::kMostFrames + 1)
        << "a winnable deal is drawn whole each frame, then once more when shown in full";
}

TEST(GameFlow, ABoardClearedJustBeforeAPauseEndsWhenTheGameResumes) {
    PlayFixture f;
    FrameOf(f.game).MutableState().Options.TrackHallOfFameTime = false;
    f.StartSpecific(5);
    f.Wait(2000);
    for (const auto& [a, b] : f.Solution(5)) {
        f.Click(a);
        f.Click(b);
    }
    // The board is cleared at once, and focus is lost before the timer step that would end the
    // game.
    f.game.WindowDeactivated();
    f.Wait(1000);
    EXPECT_EQ(f.s().GameMode, ModePaused);
    EXPECT_NE(f.s().Status.Message, "Congratulations !! You WON !") << "nothing ends while paused";
    // Regaining focus resumes the game, and the pending end is handled right away.
    f.game.WindowActivated();
    EXPECT_EQ(f.s().GameMode, ModeGameOver);
    EXPECT_EQ(f.s().Status.Message, "Congratulations !! You WON !");
}

TEST(GameFlow, TheFirstShowingStartsAGameWhenAsked) {
    FakeClock clock;
    RecordingView view;
    ScriptedQuestions questions;
    RecordingSound sound;
    Game game(clock, view, questions, sound);
    RegisterGames(game);
    GameOptions options;
    options.StartupGame = true;
    // Even with a layout number of -1, the Traditional layout is loaded.
    options.LayoutNumber = -1;
    game.SetOptions(options);
    ASSERT_TRUE(game.LoadLayoutList(SourcePath("data/")));
    game.LoadCurrentLayoutAtStartup();
    EXPECT_EQ(game.State().GameMode, ModeNone);
    EXPECT_EQ(game.State().Status.Message, kTitleMessage);
    EXPECT_EQ(game.State().LayoutName, "Traditional");
    // The first showing starts the game asked for at startup. The title message keeps appearing,
    // and no sound plays.
    game.FirstShown();
    EXPECT_EQ(game.State().GameMode, ModeSolitaire);
    EXPECT_EQ(game.State().Status.Message, kTitleMessage) << "still appearing, not replaced";
    EXPECT_TRUE(sound.waves.empty());
}

} // namespace
} // namespace zimora::test

namespace zimora::test {
namespace {

TEST(GameFlow, ALayoutThatCannotBeDealtStartsNoGame) {
    PlayFixture f;
    f.StartSpecific(5);
    f.game.TogglePause();
    const BoardState board = f.s().board;
    GameState& s = FrameOf(f.game).MutableState();
    // A layout with one position cannot be dealt.
    s.Layout = LayoutTemplate{};
    s.Layout.Set(10, 10, 1, true);
    f.game.Start(kSolitaireRandom);
    // The failed start keeps the paused game's board, its mode and its pause captions.
    EXPECT_EQ(s.board, board);
    EXPECT_EQ(s.GameMode, ModePaused);
    EXPECT_TRUE(f.view.pauseCaptions);
    EXPECT_EQ(s.Status.Message,
              std::string("Traditional.lay: ") + DealFailureMessage(DealStatus::InvalidLayout))
        << "the message names the layout's file";
}

} // namespace
} // namespace zimora::test
