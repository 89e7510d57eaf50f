/*
 * Tests the Clicks game: filling the field from the random generator, the hit test, group removal
 * and counting, and the timed fall that settles the field. It also covers the give-up question,
 * taking moves back and the end of a game. Fields are built from text with Drawn, or from the
 * regular Stripes and Dominoes patterns, and are either passed straight to the static Clicks
 * functions or dealt into a running game through ClicksFixture. In a running game a click removes
 * its group at once and the fall then runs on timer steps, so tests step frames before checking
 * the settled field, the counters or the question.
 */
#include "games/Clicks.h"
#include "platform/ProfileFile.h"
#include "support/GamesFixture.h"

#include <string>
#include <vector>

namespace zimora::test {
namespace {

// With the 18 by 12 field these are 17 and 11.
constexpr int kLastColumn = BlockGrid::kColumns - 1;
constexpr int kLastRow = BlockGrid::kRows - 1;

// A field drawn as text: the rows given are the bottom rows of the field, each from column 0;
// '.' or '0' is an empty cell, '1' to '5' a colour. Cells not drawn are empty.
BlockGrid Drawn(const std::vector<std::string>& rows) {
    // top = 12 - rows.size(), so Drawn({"11"}) puts 1s at (0, 11) and (1, 11). Any character but
    // '.' is taken as its digit value, which is how '0' also gives an empty cell.
    BlockGrid field;
    const int top = BlockGrid::kRows - static_cast<int>(rows.size());
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int i = 0; i < static_cast<int>(rows[r].size()); ++i)
            field(i, top + r) = rows[r][i] == '.' ? 0 : static_cast<std::uint8_t>(rows[r][i] - '0');
    return field;
}

// The whole field as 12 rows of 18 digits, row 0 first.
std::vector<std::string> Rows(const BlockGrid& field) {
    std::vector<std::string> rows;
    for (int j = 0; j < BlockGrid::kRows; ++j) {
        std::string row;
        for (int i = 0; i < BlockGrid::kColumns; ++i)
            row += static_cast<char>('0' + field(i, j));
        rows.push_back(row);
    }
    return rows;
}

// Every column one colour, neighbouring columns different: each move takes one whole column.
BlockGrid Stripes() {
    BlockGrid field;
    for (int i = 0; i < BlockGrid::kColumns; ++i)
        for (int j = 0; j < BlockGrid::kRows; ++j)
            field(i, j) = static_cast<std::uint8_t>(1 + i % 5);
    return field;
}

// Every group two blocks high and one wide, no two touching groups of one colour, however many
// are taken from the top of the leftmost column: 108 moves of two blocks clear the field.
BlockGrid Dominoes() {
    BlockGrid field;
    for (int i = 0; i < BlockGrid::kColumns; ++i)
        for (int j = 0; j < BlockGrid::kRows; ++j)
            field(i, j) = static_cast<std::uint8_t>(1 + (i + j / 2) % 5);
    return field;
}

struct ClicksFixture : GamesFixture {
    // Loads the Hall of Fame from a default ProfileFile before any game.
    ClicksFixture() { game.LoadScores(ProfileFile()); }

    Clicks& clicks() { return The<Clicks>(ModeClicks); }
    // Begins a game on `field`; one timer step makes the counters and the score current.
    void Deal(const BlockGrid& field) {
        clicks().Deal(field);
        Wait(50);
    }
    // A click on field cell (i, j), at the top left of its block's face.
    void PressCell(int i, int j, MouseButton button = MouseButton::Left) {
        // E.g. cell (0, 0) is clicked at OriginX + 32, OriginY + 16, and cell (17, 11) at OriginX
        // + 576, OriginY + 368.
        game.Click(button, s().OriginX + 32 * i + 32, s().OriginY + 32 * j + 16);
    }
    // The click and the timer steps that show the fall; returns their number.
    int ClickCell(int i, int j, MouseButton button = MouseButton::Left) {
        PressCell(i, j, button);
        return StepFrames();
    }
    // The leftmost column's top domino, the next move of the Dominoes game.
    void TakeTopDomino() {
        // Scans from row 0 down, so the first block found is the top of column 0; columns closing
        // to the left keep column 0 filled until the field is empty.
        for (int j = 0; j < BlockGrid::kRows; ++j)
            if (clicks().Field()(0, j) != 0) {
                ClickCell(0, j);
                return;
            }
    }
};

TEST(Clicks, FillsColumnByColumnFromTheGeneratorState) {
    // Generator states before the fill, and the fields they give, row 0 first.
    const struct {
        std::uint32_t state;
        std::vector<std::string> rows;
    } cases[] = {
        {1,
         {"152544451322345225", "513533114434133254", "222125124324144334", "255143534223311113",
          "422133451554424541", "243355311523151454", "121144511123522131", "245352421143515522",
          "352121214145453335", "144444135154522124", "325425432121213513", "113414224433415345"}},
        {20261216,
         {"453415111231124512", "214135335515441442", "341154454224314533", "244531254223124143",
          "452531354521312145", "131141443315524243", "312225345441125422", "133524353243143523",
          "442553552344442135", "222432514113555525", "144412322412245453", "511225324454442214"}},
        {4294967295u,
         {"525152443414342332", "241551234155451242", "354451213554123213", "144542214415312515",
          "532143113552313235", "151421541521232523", "325522211322234222", "553321111153144341",
          "233144123142522223", "455252344131344541", "413513342532332225", "533332541414515245"}},
    };
    // The rows are only compared, not read; any change to the draw order or colour mapping alters
    // them.
    for (const auto& c : cases) {
        RandomGenerator random;
        random.Seed(c.state);
        BlockGrid field;
        Clicks::Fill(field, random);
        EXPECT_EQ(Rows(field), c.rows) << c.state;
        // The lambda reproduces the generator state after 216 draws of RandomBelow(5), so Fill
        // must draw exactly once per cell.
        EXPECT_EQ(random.GeneratorState, [&] {
            RandomGenerator again;
            again.Seed(c.state);
            for (int draw = 0; draw < 216; ++draw)
                again.RandomBelow(5);
            return again.GeneratorState;
        }()) << "one draw per cell";
    }
}

TEST(Clicks, AGameStartsOnAFullFieldWithItsCounters) {
    GamesFixture f;
    f.game.Start(kClicksStart);
    const Clicks& clicks = f.The<Clicks>(ModeClicks);
    EXPECT_EQ(f.s().GameMode, ModeClicks);
    EXPECT_EQ(f.s().ScoreColumn, kClicksColumn);
    EXPECT_EQ(f.s().Status.Message, "Mahjongg Clicks started.");
    EXPECT_EQ(f.s().Look.blocks, &clicks.Field());
    EXPECT_EQ(clicks.Field().BlockCount(), 216);
    // The board's tile counters double as block counters in Clicks.
    EXPECT_EQ(f.s().board.TilesLeft, 216);
    EXPECT_EQ(f.s().board.TileCount, 216);
    f.Wait(50);
    EXPECT_EQ(f.view.tiles, "216");
    EXPECT_EQ(f.view.moves, std::to_string(Clicks::CountGroups(clicks.Field())));
    EXPECT_EQ(f.view.time, "") << "Clicks shows no time";
    EXPECT_EQ(f.s().ElapsedSeconds, 216) << "the score is the blocks left";
    // Ten million ticks later the game is still running.
    f.clock.ticks += 10'000'000;
    f.Wait(50);
    EXPECT_EQ(f.s().GameMode, ModeClicks) << "no time limit";

    // Paused, the block count stays on show while the moves count is cleared.
    f.game.TogglePause();
    f.Wait(50);
    EXPECT_EQ(f.view.tiles, "216");
    EXPECT_EQ(f.view.moves, "");
    f.game.Stop();
    f.game.NewGame();
    EXPECT_EQ(f.s().GameMode, ModeClicks) << "New starts another Clicks game";
    f.game.Start(kSolitaireRandom);
    EXPECT_EQ(f.s().Look.blocks, nullptr) << "solitaire draws tiles again";
}

TEST(Clicks, TheHitTestTruncatesTowardZero) {
    // Board points (less the origin) and the cells they hit; outside 0..17 x 0..11 is no cell.
    const struct {
        int px, py, i, j;
    } cases[] = {
        {32, 16, 0, 0},   {63, 47, 0, 0},   {64, 48, 1, 1},   {607, 399, 17, 11},
        {31, 16, -1, 0},  {-31, 16, -1, 0}, {-40, 16, -2, 0}, {32, 15, 0, -1},
        {32, -50, 0, -2}, {608, 16, 18, 0}, {703, 16, 20, 0}, {32, 400, 0, 12},
    };
    // The expected cells match i = px / 32 - 1 and j = (py + 16) / 32 - 1 with division truncating
    // toward zero. For example, -40 gives -1 - 1 = -2 where flooring would give -3, and px 31
    // gives 0 - 1 = -1.
    for (const auto& c : cases) {
        int i = 0, j = 0;
        Clicks::CellAt(c.px, c.py, i, j);
        EXPECT_EQ(i, c.i) << c.px << ',' << c.py;
        EXPECT_EQ(j, c.j) << c.px << ',' << c.py;
    }
}

TEST(Clicks, RemovesTheWholeGroupOfItsColourAndNothingElse) {
    const struct {
        const char* name;
        std::vector<std::string> before;
        int i, j;
        std::vector<std::string> after;
    } cases[] = {
        {"a group winding round other colours",
         {"1121", "2111", "1321"},
         0,
         9,
         {"..2.", "2...", "132."}},
        {"an empty cell", {"11"}, 2, 11, {"11"}},
        {"a block without a neighbour of its colour", {"121"}, 1, 11, {"121"}},
        {"a lone block at the right edge reads the empty margin",
         {".................3"},
         kLastColumn,
         kLastRow,
         {".................3"}},
        {"a pair at the right edge",
         {"................33"},
         kLastColumn,
         kLastRow,
         {"................"}},
        {"a block in the top row reads the empty margin",
         {"4", "1", "2", "1", "2", "1", "2", "1", "2", "1", "2", "1"},
         0,
         0,
         {"4", "1", "2", "1", "2", "1", "2", "1", "2", "1", "2", "1"}},
        {"a cell left of the field", {"11"}, -1, 11, {"11"}},
        {"a cell right of the field", {"................11"}, 18, 11, {"................11"}},
        {"a cell below the field", {"11"}, 0, 12, {"11"}},
        {"a cell above the field",
         {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
         0,
         -1,
         {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}},
    };
    for (const auto& c : cases) {
        BlockGrid field = Drawn(c.before);
        const int before = field.BlockCount();
        // RemoveGroup only empties the group's cells and nothing falls, as the gaps in the winding
        // case show; the 1 at (0, 11) touches no other 1 and stays. A lone block, an empty cell or
        // a point outside the field leave the field as it was.
        const int removed = Clicks::RemoveGroup(field, c.i, c.j);
        EXPECT_EQ(field, Drawn(c.after)) << c.name;
        // The returned count must equal the blocks actually removed, 0 when nothing goes.
        EXPECT_EQ(removed, before - field.BlockCount()) << c.name;
    }
}

TEST(Clicks, CountsGroupsOfTwoOrMoreBlocks) {
    const struct {
        const char* name;
        BlockGrid field;
        int groups;
    } cases[] = {
        {"an empty field", BlockGrid{}, 0},
        {"single blocks only", Drawn({"12121", "21212"}), 0},
        {"one pair", Drawn({"11"}), 1},
        {"one winding group among single blocks", Drawn({"1121", "2111", "1321"}), 1},
        {"two groups of one colour apart", Drawn({"11211"}), 2},
        {"every column", Stripes(), 18},
        {"every domino", Dominoes(), 108},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Clicks::CountGroups(c.field), c.groups) << c.name;
}

TEST(Clicks, TheFieldSettlesPassByPassAsTheGameShowsIt) {
    // A click and the field once it has settled; every pass that changes the field is one
    // frame of the animation.
    const struct {
        const char* name;
        std::vector<std::string> before;
        int i, j;
        std::vector<std::string> after;
        int frames;
    } cases[] = {
        {"a group in the middle of a column lets the blocks above fall by its height",
         {"3", "4", "2", "2", "2", "1"},
         0,
         9,
         {"3", "4", "1"},
         2},
        {"under a gap at the bottom each block lands a pass after the one below it",
         {"3", "4", "5", "2", "21"},
         0,
         11,
         {"3", "4", "51"},
         3},
        {"a whole column moves every column to its right one step left",
         {"1234", "1234"},
         0,
         11,
         {"234", "234"},
         1},
        {"two adjacent empty columns close completely",
         {"11345", "11345"},
         0,
         11,
         {"345", "345"},
         2},
        {"the rightmost column empties without moving anything",
         {"21", "31", "21"},
         1,
         11,
         {"2", "3", "2"},
         0},
        {"falls and a closing column in the same passes",
         {"2.3", "2.4", "115"},
         0,
         11,
         {".3", "24", "25"},
         2},
    };
    for (const auto& c : cases) {
        ClicksFixture f;
        // PressCell rather than ClickCell, so that the StepFrames call below counts the frames.
        f.Deal(Drawn(c.before));
        f.PressCell(c.i, c.j);
        EXPECT_EQ(f.sound.waves.back(), "done") << c.name;
        // Most fields are left without a group: giving up keeps them as they settled.
        f.questions.answers = {true};
        EXPECT_EQ(f.StepFrames(), c.frames) << c.name;
        EXPECT_EQ(Rows(f.clicks().Field()), Rows(Drawn(c.after))) << c.name;
        EXPECT_EQ(f.s().board.TilesLeft, Drawn(c.after).BlockCount()) << c.name;
        EXPECT_EQ(f.clicks().MovesMade(), 1) << c.name;
    }

    ClicksFixture f;
    // Toggling turns the animation off, as the message below confirms.
    f.game.ToggleOption(&GameOptions::AnimateClicks);
    f.Deal(Drawn({"11345", "11345"}));
    EXPECT_EQ(f.ClickCell(0, kLastRow), 0) << "the option off shows the settled field only";
    EXPECT_EQ(Rows(f.clicks().Field()), Rows(Drawn({"345", "345"})));
}

// The group goes at once; the blocks above fall on the timer, and clicks, the count of groups
// and its question wait for the end. A command ends the fall first.
TEST(Clicks, TheFallGoesOnTheTimerAndTheRestWaitsForIt) {
    ClicksFixture f;
    f.Deal(Drawn({"3", "4", "2", "2", "2", "11"}));
    // Removes the three 2s, leaving the 3 and the 4 to fall onto the 1 at the bottom.
    f.PressCell(0, 9);
    EXPECT_TRUE(f.game.Animating());
    EXPECT_EQ(f.s().board.TilesLeft, 4) << "the group is gone at once";
    // Aims at the pair of 1s while the blocks above are still falling.
    f.PressCell(1, kLastRow);
    EXPECT_EQ(f.clicks().MovesMade(), 1) << "a click while the blocks fall is dropped";
    EXPECT_EQ(f.StepFrames(), 2);
    const BlockGrid settled = Drawn({"3", "4", "11"});
    EXPECT_EQ(Rows(f.clicks().Field()), Rows(settled));

    // No to the give-up question that follows the next move.
    f.questions.answers = {false};
    f.PressCell(1, kLastRow);
    // Steps the timer by hand, 16 ticks at a time, so the question can be checked after each step.
    while (f.game.Animating()) {
        EXPECT_TRUE(f.questions.asked.empty()) << "no question while the blocks fall";
        f.clock.ticks += 16;
        f.game.TimerStep();
    }
    EXPECT_EQ(f.questions.asked.size(), 1u) << "no group is left once they have fallen";
    EXPECT_EQ(Rows(f.clicks().Field()), Rows(settled)) << "No takes the move back";

    // Starts the same move again, then Back during the fall: the fall ends first and then the move
    // is taken back, leaving one move made.
    f.PressCell(1, kLastRow);
    ASSERT_TRUE(f.game.Animating());
    f.game.Back();
    EXPECT_FALSE(f.game.Animating());
    EXPECT_EQ(Rows(f.clicks().Field()), Rows(settled));
    EXPECT_EQ(f.clicks().MovesMade(), 1);

    f.PressCell(1, kLastRow);
    f.game.Stop();
    EXPECT_EQ(Rows(f.clicks().Field()), Rows(Drawn({"3", "4"}))) << "a stop leaves it settled";
}

// The keyboard cursor stands on blocks, row by row; Space plays a click on the one it frames,
// and after the fall the cursor stays as near as there is a block to where it stood.
TEST(Clicks, KeysPlayOnTheBlockTheCursorFrames) {
    ClicksFixture f;
    // Column 0 holds 1 over 1, column 1 holds 2 over 1, and a 4 4 pair sits at the bottom right of
    // them.
    f.Deal(Drawn({"12..", "1144"}));
    const auto frameOf = [](int i, int j) { return CursorFrame{32 * i + 32, 32 * j + 16, 32, 32}; };
    f.game.MoveCursor(CursorMove::First);
    // First goes to the topmost row with a block and takes its leftmost block, (0, 10).
    EXPECT_EQ(f.s().Look.cursor, frameOf(0, kLastRow - 1));
    EXPECT_EQ(f.game.CursorPlace().English(), "Green block, group of 3");
    f.game.MoveCursor(CursorMove::Right);
    EXPECT_EQ(f.game.CursorPlace().English(), "Orange block, alone");
    f.game.PressAtCursor(MouseButton::Left);
    EXPECT_EQ(f.sound.waves.back(), "noway") << "a block alone";
    f.game.MoveCursor(CursorMove::Down);
    EXPECT_EQ(f.s().Look.cursor, frameOf(1, kLastRow));
    // Removes the three 1s; column 0 empties and closes while the 2 falls, leaving 2 4 4 in the
    // bottom row.
    f.game.PressAtCursor(MouseButton::Left);
    f.StepFrames();
    f.Wait(50);
    EXPECT_EQ(f.clicks().Field(), Drawn({"244"}));
    // The cursor keeps its cell, which now holds a 4.
    EXPECT_EQ(f.s().Look.cursor, frameOf(1, kLastRow));
    EXPECT_EQ(f.view.announced.back(), "3 blocks removed, 3 left.");
}

TEST(Clicks, AClickThatRemovesNothingOnlySaysNoway) {
    ClicksFixture f;
    // The left click takes column 0 and the rest close left; the middle click then takes the new
    // column 0, and both count as moves.
    f.Deal(Stripes());
    f.ClickCell(0, 0);
    f.ClickCell(0, 0, MouseButton::Middle);
    const BlockGrid field = f.clicks().Field();
    const int redraws = f.view.fullRedraws;
    f.sound.waves.clear();
    // The empty columns the moves left, then points of the board image beyond the field: to
    // its right up to the image's right border, above it and left of it.
    f.ClickCell(kLastColumn, 5);
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{640, 100}, {703, 100}, {703, 467}, {100, 5}, {5, 100}})
        f.game.Click(MouseButton::Left, x, y);
    // Six refused clicks give six noway sounds, and no redraw.
    EXPECT_EQ(f.sound.waves, std::vector<std::string>(6, "noway"));
    EXPECT_EQ(f.clicks().Field(), field);
    EXPECT_EQ(f.clicks().MovesMade(), 2);
    EXPECT_EQ(f.view.fullRedraws, redraws);

    // A right click draws the whole field once but is not a move.
    f.ClickCell(0, 0, MouseButton::Right);
    EXPECT_EQ(f.clicks().Field(), field) << "the right button is no move";
    EXPECT_EQ(f.view.fullRedraws, redraws + 1);
}

TEST(Clicks, BackAndRestartRestoreWholeFields) {
    ClicksFixture f;
    // The first two moves take the bottom 5 5, then the 1 1, each time letting the blocks above
    // fall to the bottom.
    f.Deal(Drawn({"3", "4", "2", "2", "2", "1", "1", "5", "5"}));
    const BlockGrid start = f.clicks().Field();
    f.game.Back();
    EXPECT_EQ(f.clicks().Field(), start) << "nothing to take back after the deal";
    f.ClickCell(0, 11);
    f.ClickCell(0, 11);
    const BlockGrid beforeThird = f.clicks().Field();
    // No group is left: Back comes before the timer steps that ask about it.
    f.PressCell(0, 11);
    // FinishAnimation settles the field at once, without timer steps.
    f.game.FinishAnimation();
    EXPECT_EQ(Rows(f.clicks().Field()), Rows(Drawn({"3", "4"})));
    f.game.Back();
    // Back restores the field as it was before the third move, 5 blocks and 2 moves.
    EXPECT_EQ(f.clicks().Field(), beforeThird) << "fallen blocks come back where they were";
    EXPECT_EQ(f.s().board.TilesLeft, 5);
    EXPECT_EQ(f.clicks().MovesMade(), 2);
    f.game.Restart();
    EXPECT_EQ(f.clicks().Field(), start);
    EXPECT_EQ(f.s().board.TilesLeft, 9);
    EXPECT_EQ(f.clicks().MovesMade(), 0);
    EXPECT_EQ(f.s().Status.Message, "Game restarted.");
    EXPECT_FALSE(f.game.CanGoBack());
}

TEST(Clicks, EveryMoveOfTheLongestGameCanBeTakenBack) {
    ClicksFixture f;
    f.Deal(Dominoes());
    std::vector<BlockGrid> before;
    // 107 moves leave one domino, 2 blocks.
    for (int move = 1; move < 108; ++move) {
        before.push_back(f.clicks().Field());
        f.TakeTopDomino();
    }
    EXPECT_EQ(f.clicks().MovesMade(), 107);
    EXPECT_EQ(f.s().board.TilesLeft, 2);
    // Each Back must restore the field recorded before that move, last move first.
    for (int move = 107; move >= 1; --move) {
        f.game.Back();
        ASSERT_EQ(f.clicks().Field(), before[move - 1]) << move;
    }
    EXPECT_EQ(f.s().board.TilesLeft, 216);

    // A fresh history on its own: kCapacity pushes must all succeed and report 108 moves, the
    // length of the Dominoes game, and one more is refused.
    ClicksHistory history;
    for (int k = 0; k < ClicksHistory::kCapacity; ++k)
        EXPECT_TRUE(history.Push(Stripes()));
    EXPECT_EQ(history.ClicksMoveCount(), 108);
    EXPECT_FALSE(history.Push(Stripes())) << "a push beyond the room is refused";
    EXPECT_EQ(history.ClicksMoveCount(), 108);
}

TEST(Clicks, ClearingTheFieldWinsWithNoBlockLeft) {
    ClicksFixture f;
    f.game.SetPlayerName("Cleo");
    f.Deal(Dominoes());
    // 107 moves leave the last domino for the winning click.
    for (int move = 1; move < 108; ++move)
        f.TakeTopDomino();
    const int redraws = f.view.fullRedraws;
    f.TakeTopDomino();
    EXPECT_EQ(f.s().GameMode, ModeGameOver) << "the redraw after the click ends the game";
    EXPECT_EQ(f.view.fullRedraws, redraws + 1) << "the empty field is drawn";
    EXPECT_EQ(f.s().Status.Message, "Number of tiles left : 0");
    EXPECT_EQ(f.s().Scores.Entry(1, kClicksColumn).Text(), "Cleo        0    0");
    EXPECT_EQ(f.s().Look.blocks, &f.clicks().Field()) << "the field stays on show";
    EXPECT_TRUE(f.questions.asked.empty()) << "a cleared field ends without the question";
}

TEST(Clicks, TheGiveUpQuestionGoesBackOrEndsTheGame) {
    // Only columns 0 and 1 of the bottom row make a group.
    ClicksFixture f;
    // Removing the pair leaves 16 blocks of alternating colours with no group.
    f.Deal(Drawn({"112345123451234512"}));
    const BlockGrid before = f.clicks().Field();
    f.questions.answers = {false};
    f.PressCell(0, kLastRow);
    EXPECT_EQ(f.s().board.TilesLeft, 16);
    f.StepFrames();
    ASSERT_EQ(f.questions.asked.size(), 1u);
    EXPECT_EQ(
        f.questions.asked[0],
        "Game Over: No more moves. Do you want to give up ? (If you reply Yes and made a good "
        "score, you'll enter the hall of fame. If you reply No, the game will go back one "
        "move)");
    EXPECT_EQ(f.clicks().Field(), before) << "No takes back exactly one move";
    EXPECT_EQ(f.s().GameMode, ModeClicks);

    f.questions.answers = {true};
    f.ClickCell(0, kLastRow);
    EXPECT_EQ(f.s().GameMode, ModeGameOver);
    EXPECT_EQ(f.s().Status.Message, "Number of tiles left : 16");
    EXPECT_EQ(f.s().Scores.Entry(1, kClicksColumn).Result(), 16);
    EXPECT_EQ(f.questions.helpPages, std::vector<HelpPage>{HelpPage::HallOfFame});
    EXPECT_EQ(f.s().Look.blocks, &f.clicks().Field()) << "the field stays on show";
    // Half a second later still no new question.
    f.Wait(500);
    EXPECT_EQ(f.questions.asked.size(), 2u) << "an ended game asks nothing more";
}

TEST(Clicks, AGameGivenUpWithoutTheHallOfFameIsSimplyWon) {
    ClicksFixture f;
    // Toggles the Hall of Fame time option from its default; the dealt field has no group, so the
    // question comes at once and Yes ends the game as a win.
    f.game.ToggleOption(&GameOptions::TrackHallOfFameTime);
    f.questions.answers = {true};
    f.Deal(Drawn({"12"}));
    EXPECT_EQ(f.s().GameMode, ModeGameOver);
    EXPECT_EQ(f.s().Status.Message, "Congratulations !! You WON !");
    EXPECT_TRUE(f.questions.helpPages.empty());
}

} // namespace
} // namespace zimora::test
