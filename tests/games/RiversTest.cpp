/*
 * Tests Mahjongg Rivers. The first part checks FindRiver on bare occupancy boards: each case
 * builds a board from a block, clears and places cells, and compares the path found, written as
 * text. The second part plays through the frame. Partner and Swap set up pairs, and SlideFixture
 * records every animation frame of a slide. These tests check selection rules, the slide and its
 * undo, shuffle, the missing hint and move count, layers, and score entry.
 */
#include "games/Rivers.h"
#include "games/RiverPath.h"
#include "platform/ProfileFile.h"
#include "support/GamesFixture.h"

#include <sstream>

namespace zimora::test {
namespace {

// --- The river search on occupancy boards ------------------------------------------------------

enum class Block { None, Easy, Hard };

// Every place of the Easy block (one layer) or the Hard block (two layers) taken, or none.
Board BlockBoard(Block block) {
    // With Block::None the default-built board is returned as is.
    Board board;
    if (block == Block::None)
        return board;
    const bool hard = block == Block::Hard;
    // Easy fills columns 4 to 30 and rows 5 to 15 in steps of 2, which is 14 by 6, or 84 places on
    // one layer. Hard fills columns 6 to 28 and the same rows on two layers, 12 by 6 by 2, or 144
    // places. Both counts match the tiles left at the start of each game.
    for (int z = 1; z <= (hard ? 2 : 1); ++z)
        for (int x = hard ? 6 : 4; x <= (hard ? 28 : 30); x += 2)
            for (int y = 5; y <= 15; y += 2)
                board(x, y, z) = 1;
    return board;
}

// Writes each cell as "x:y", joined by single spaces, and leaves out the layer. Only the first
// `length` cells are written, so a path of length 0 gives an empty string.
std::string RiverText(const RiverPath& path) {
    std::string text;
    for (int k = 0; k < path.length; ++k) {
        if (k > 0)
            text += ' ';
        text += std::to_string(path.cells[k].x) + ':' + std::to_string(path.cells[k].y);
    }
    return text;
}

struct RiverCase {
    const char* name;
    Block block;
    // The cleared places are emptied from the block first, then the placed ones are set to 1.
    std::vector<Position> cleared, placed;
    Position from, to;
    const char* river; // empty: no river joins them
};

TEST(Rivers, RiverSearchOrderAndLimits) {
    // The expected paths start on `to`'s own cell and end on the cell beside `from`; for example,
    // "side by side" gives just "12:9". The cases also fix which river wins: the top row's ends
    // join through row 3 in either direction. A river never uses column 34 or row 21, never makes
    // a third turn, and joins only tiles on the same layer. On that layer, a cell under an
    // upper-layer tile still counts as empty.
    const RiverCase cases[] = {
        {"side by side in a row", Block::Easy, {}, {}, {10, 9, 1}, {12, 9, 1}, "12:9"},
        {"one above the other", Block::Easy, {}, {}, {10, 9, 1}, {10, 11, 1}, "10:11"},
        {"top row ends, through row 3",
         Block::Easy,
         {},
         {},
         {4, 5, 1},
         {30, 5, 1},
         "30:5 30:3 28:3 26:3 24:3 22:3 20:3 18:3 16:3 14:3 12:3 10:3 8:3 6:3 4:3"},
        {"top row ends, the other way round",
         Block::Easy,
         {},
         {},
         {30, 5, 1},
         {4, 5, 1},
         "4:5 4:3 6:3 8:3 10:3 12:3 14:3 16:3 18:3 20:3 22:3 24:3 26:3 28:3 30:3"},
        {"left column ends, through column 2",
         Block::Easy,
         {},
         {},
         {4, 5, 1},
         {4, 15, 1},
         "4:15 2:15 2:13 2:11 2:9 2:7 2:5"},
        {"right column ends, through column 32",
         Block::Easy,
         {},
         {},
         {30, 5, 1},
         {30, 15, 1},
         "30:15 32:15 32:13 32:11 32:9 32:7 32:5"},
        {"inside a full block", Block::Easy, {}, {}, {14, 9, 1}, {18, 11, 1}, ""},
        {"three turns are one too many",
         Block::None,
         {},
         {{12, 9, 1}, {8, 9, 1}, {10, 11, 1}, {16, 11, 1}},
         {10, 9, 1},
         {16, 13, 1},
         ""},
        {"the same place with two turns open",
         Block::None,
         {},
         {{12, 9, 1}, {8, 9, 1}, {10, 11, 1}},
         {10, 9, 1},
         {16, 13, 1},
         "16:13 16:11 16:9 16:7 14:7 12:7 10:7"},
        {"never through column 34",
         Block::None,
         {},
         {{32, 7, 1}, {30, 5, 1}, {30, 7, 1}, {30, 9, 1}},
         {32, 5, 1},
         {32, 9, 1},
         ""},
        {"never through row 21",
         Block::None,
         {},
         {{12, 19, 1}, {10, 17, 1}, {12, 17, 1}, {14, 17, 1}},
         {10, 19, 1},
         {14, 19, 1},
         ""},
        {"round the corner of the board",
         Block::None,
         {},
         {},
         {30, 19, 1},
         {4, 5, 1},
         "4:5 6:5 8:5 10:5 12:5 14:5 16:5 18:5 20:5 22:5 24:5 26:5 28:5 30:5 32:5 32:7 32:9 "
         "32:11 32:13 32:15 32:17 32:19"},
        {"Hard: left column ends, through column 4",
         Block::Hard,
         {},
         {},
         {6, 5, 2},
         {6, 15, 2},
         "6:15 4:15 4:13 4:11 4:9 4:7 4:5"},
        {"Hard: different layers, side by side", Block::None, {}, {}, {10, 9, 2}, {12, 9, 1}, ""},
        {"Hard: different layers, one over the other",
         Block::Hard,
         {},
         {},
         {10, 9, 2},
         {10, 9, 1},
         ""},
        {"Hard: under an upper tile the lower layer is empty",
         Block::None,
         {},
         {{12, 9, 2}, {14, 9, 2}},
         {10, 9, 1},
         {16, 9, 1},
         "16:9 14:9 12:9"},
        {"Hard: uncovered tiles still blocked on their own layer",
         Block::Hard,
         {{10, 9, 2}, {12, 9, 2}, {14, 9, 2}, {16, 9, 2}},
         {},
         {10, 9, 1},
         {16, 9, 1},
         ""},
        {"Hard: uncovered tiles joined through their own layer",
         Block::Hard,
         {{10, 9, 2}, {12, 9, 2}, {14, 9, 2}, {16, 9, 2}, {12, 9, 1}, {14, 9, 1}},
         {},
         {10, 9, 1},
         {16, 9, 1},
         "16:9 14:9 12:9"},
    };
    for (const RiverCase& c : cases) {
        Board board = BlockBoard(c.block);
        for (const Position& p : c.cleared)
            board(p) = 0;
        for (const Position& p : c.placed)
            board(p) = 1;
        // The two ends get values other than the block's 1, so they differ from each other and
        // from the block.
        board(c.from) = 2;
        board(c.to) = 3;
        RiverPath path;
        // The length is preset to a nonzero value, so a case with no river shows that FindRiver
        // resets it to an empty path.
        path.length = 7;
        const bool found = FindRiver(board, c.from, c.to, path);
        EXPECT_EQ(found, *c.river != '\0') << c.name;
        EXPECT_EQ(RiverText(path), c.river) << c.name;
    }
}

// --- Games played through the frame ------------------------------------------------------------

// A tile of the same face group as `tile` that a river joins to it (`joined`), or that none
// does; 0 when there is none.
int Partner(const GameState& s, int tile, bool joined) {
    // Tiles that do not match, or that are off the board, are skipped, and the lowest-numbered
    // tile that qualifies is returned.
    for (int other = 1; other <= s.board.TileCount; ++other) {
        if (!TilesMatch(tile, other) || !TileTable::IsPlaced(s.board.tiles[other]))
            continue;
        RiverPath path;
        // `other` is passed as the start and `tile` as the target, so the path would begin on
        // `tile`'s cell.
        if (FindRiver(s.board.board, s.board.tiles[other], s.board.tiles[tile], path) == joined)
            return other;
    }
    return 0;
}

// Swaps two tiles on the board, so that a test can put a pair where it needs it.
void Swap(BoardState& b, int t, int u) {
    // Both tiles must lie on the board, since their new places are written back into the grid.
    // When t equals u, nothing changes.
    std::swap(b.tiles[t], b.tiles[u]);
    b.board(b.tiles[t]) = static_cast<std::uint8_t>(t);
    b.board(b.tiles[u]) = static_cast<std::uint8_t>(u);
}

// A game can be dealt again from the generator state it started from, and another state
// deals another board.
TEST(Rivers, DealsFromTheGeneratorStateItIsGiven) {
    for (const GameStart* start : {&kRiversEasy, &kRiversHard}) {
        const int column = start->column;
        GamesFixture f;
        Rivers& rivers = f.The<Rivers>(ModeRivers);
        rivers.StartFrom(*start, 12345u);
        const BoardState dealt = f.s().board;
        rivers.StartFrom(*start, 12346u);
        EXPECT_NE(f.s().board, dealt) << column;
        rivers.StartFrom(*start, 12345u);
        EXPECT_EQ(f.s().board, dealt) << column;
    }
}

TEST(Rivers, ClicksSelectAnyTileAndTheRiverDecides) {
    GamesFixture f;
    f.game.Start(kRiversEasy);
    const GameState& s = f.s();
    int tile = 1, blocked = 0;
    // The loop's increment runs once more after a blocked partner is found, so the next line steps
    // back: if tile 3 finds one, the loop leaves with tile at 4, and the step back gives 3.
    for (; tile <= 84 && blocked == 0; ++tile)
        blocked = Partner(s, tile, false);
    --tile;
    ASSERT_NE(blocked, 0);

    f.Click(tile);
    EXPECT_EQ(s.FirstSelected, tile) << "every tile may be selected";
    f.Click(tile);
    EXPECT_EQ(s.FirstSelected, 0) << "a second click drops the selection";
    EXPECT_EQ(f.sound.waves.back(), "select");

    f.Click(tile);
    f.Click(blocked);
    EXPECT_EQ(s.FirstSelected, blocked) << "no river: the selection moves";
    EXPECT_EQ(s.SecondSelected, 0);
    EXPECT_EQ(s.board.TilesLeft, 84);
    EXPECT_EQ(f.sound.waves.back(), "select");
    EXPECT_EQ(f.Count("noway"), 0);

    // Picks tile 5 when the blocked tile's face group is 0, and tile 1 otherwise, so that `other`
    // can have another face.
    const int other = FaceGroup(blocked) == 0 ? 5 : 1;
    f.Click(other);
    EXPECT_EQ(s.FirstSelected, other) << "another face: the selection moves";

    int first = 0, second = 0;
    // Here `first` is set inside the body before the increment, so no step back is needed.
    for (int t = 1; t <= 84 && second == 0; ++t)
        if ((second = Partner(s, t, true)) != 0)
            first = t;
    ASSERT_NE(second, 0);
    // A right click drops the selection before the joined pair is clicked.
    f.game.Click(MouseButton::Right, 0, 0);
    EXPECT_EQ(s.FirstSelected, 0);
    f.Click(first);
    f.Click(second);
    // Runs the slide animation to its end, because the pair comes off only when the slide is over.
    f.StepFrames();
    EXPECT_EQ(s.board.TilesLeft, 82);
    EXPECT_EQ(f.sound.waves.back(), "done");
    EXPECT_FALSE(TileTable::IsPlaced(s.board.tiles[first]));
    EXPECT_FALSE(TileTable::IsPlaced(s.board.tiles[second]));
    EXPECT_EQ(s.FirstSelected, 0);
    EXPECT_FALSE(s.Look.highlightsHidden);
}

// An Easy game with tile 1 at (4, 5) and its partner, tile 2, at (30, 5): the top row's two
// ends, joined through row 3.
struct SlideFixture : GamesFixture {
    // One recorded frame: `at` is where the first tile lies, `pathFound` is the state's
    // highlightsHidden flag, then the variant's Busy flag and the tiles left.
    struct Frame {
        Position at;
        bool pathFound, busy;
        int tilesLeft;
    };

    SlideFixture() {
        game.Start(kRiversEasy);
        BoardState& b = FrameOf(game).MutableState().board;
        // board(4, 5, 1) names the tile lying there, so the swap puts tile 1 at (4, 5); the next
        // line does the same for tile 2 at (30, 5).
        Swap(b, 1, b.board(4, 5, 1));
        Swap(b, 2, b.board(30, 5, 1));
    }

    const Rivers& rivers() { return The<Rivers>(ModeRivers); }

    // Selects `first`, clicks `second` and lets the timer step every 16 ms while the game
    // animates. Notes where `first` is in each frame shown: the one the click shows, then
    // one a step until the step that takes the pair off.
    std::vector<Frame> Slide(int first, int second,
                             const std::function<void()>& betweenFrames = {}) {
        std::vector<Frame> frames;
        Click(first);
        Click(second);
        // Each frame is recorded before its timer step, so the first frame is the one the click
        // itself shows.
        while (game.Animating()) {
            frames.push_back({s().board.tiles[first], s().Look.highlightsHidden,
                              game.VariantOf(ModeRivers)->Busy(), s().board.TilesLeft});
            if (betweenFrames)
                betweenFrames();
            clock.ticks += 16;
            game.TimerStep();
        }
        return frames;
    }
};

TEST(Rivers, TheFirstTileSlidesAlongTheRiverAndBackPutsItWhereItStarted) {
    SlideFixture f;
    const std::vector<SlideFixture::Frame> frames = f.Slide(1, 2);
    EXPECT_EQ(f.s().board.TilesLeft, 82);

    const RiverPath& river = f.rivers().LastRiver();
    EXPECT_EQ(RiverText(river),
              "4:5 4:3 6:3 8:3 10:3 12:3 14:3 16:3 18:3 20:3 22:3 24:3 26:3 28:3 30:3");
    // The 15 cells of the top-row river give 15 frames, and frame k shows the tile on cell k.
    ASSERT_EQ(static_cast<int>(frames.size()), river.length) << "one step per frame";
    for (int k = 0; k < river.length; ++k) {
        EXPECT_EQ(frames[k].at, river.cells[k]) << k;
        EXPECT_TRUE(frames[k].pathFound) << "no highlight while the tile slides";
        EXPECT_TRUE(frames[k].busy);
        EXPECT_EQ(frames[k].tilesLeft, 84) << "the pair comes off when the slide has ended";
    }
    EXPECT_FALSE(f.s().Look.highlightsHidden);
    EXPECT_FALSE(f.game.VariantOf(ModeRivers)->Busy());
    EXPECT_EQ(f.sound.waves.back(), "done");

    const History& history = f.s().history;
    ASSERT_EQ(history.Count, 2);
    EXPECT_EQ(history.records[0].tile, 1);
    EXPECT_EQ((Position{history.records[0].x, history.records[0].y, history.records[0].z}),
              (Position{4, 5, 1}))
        << "recorded where it lay before the slide";
    EXPECT_EQ(history.records[1].tile, 2);
    for (int y = 1; y <= kRows; ++y)
        for (int x = 1; x <= kColumns; ++x)
            EXPECT_NE(f.s().board.board(x, y, 1), 1) << "nothing of the sliding tile is left";

    // Back must put both tiles at the places they had before the slide, not where the slide left
    // tile 1.
    f.game.Back();
    EXPECT_EQ(f.s().board.TilesLeft, 84);
    EXPECT_EQ(f.s().board.tiles[1], (Position{4, 5, 1}));
    EXPECT_EQ(f.s().board.tiles[2], (Position{30, 5, 1}));
    EXPECT_EQ(f.s().board.board(4, 5, 1), 1);
    EXPECT_EQ(f.s().board.board(30, 3, 1), 0) << "not where the slide ended";
    ExpectConsistent(f.s().board);
}

TEST(Rivers, ALongRiverIsDrawnInAtMostTwentyFrames) {
    SlideFixture f;
    BoardState& b = FrameOf(f.game).MutableState().board;
    // Only tiles 1 and 2 remain, at (4, 5) and (30, 19). Their river goes along row 5 to column
    // 32, then down to row 19: 15 cells plus 7 cells, or 22.
    b = BoardWith({{1, 4, 5, 1}, {2, 30, 19, 1}});
    // TileCount is set to 84, as in an Easy deal.
    b.TileCount = 84;
    const std::vector<SlideFixture::Frame> frames = f.Slide(1, 2);
    EXPECT_EQ(f.rivers().LastRiver().length, 22);
    // A river longer than Rivers::kMostSlideFrames is still shown in exactly that many frames.
    ASSERT_EQ(static_cast<int>(frames.size()), Rivers::kMostSlideFrames);
    EXPECT_EQ(frames.back().at, (Position{32, 19, 1})) << "ends beside its partner";
    // Both remaining tiles are gone, so none are left.
    EXPECT_EQ(f.s().board.TilesLeft, 0);
}

TEST(Rivers, WithoutTheAnimationBothTilesGoAtOnce) {
    SlideFixture f;
    FrameOf(f.game).MutableState().Options.AnimateTileRivers = false;
    f.Click(1);
    // Clearing the record leaves only the redraws caused by the second click.
    f.view.redrawnTiles.clear();
    f.Click(2);
    EXPECT_FALSE(f.game.Animating());
    EXPECT_EQ(f.s().board.TilesLeft, 82);
    EXPECT_EQ(f.view.redrawnTiles, (std::vector<int>{2, 1, 2}))
        << "the second tile drawn selected, then both taken off: the first never moved";
    // With no slide, the history still records the first tile at column 4, where it lay.
    EXPECT_EQ(f.s().history.records[0].x, 4);
    f.game.Back();
    EXPECT_EQ(f.s().board.tiles[1], (Position{4, 5, 1}));
}

TEST(Rivers, ClicksAndHoverWaitForTheEndOfTheSlide) {
    SlideFixture f;
    f.game.SetHighlight(HighlightRed);
    // This callback runs between frames, so the click and hover on tile 5 happen while tile 1
    // slides.
    f.Slide(1, 2, [&] {
        f.Click(5);
        const auto [x, y] = f.Pixel(5);
        f.game.MouseMove(x, y);
    });
    EXPECT_EQ(f.s().board.TilesLeft, 82);
    EXPECT_EQ(f.s().FirstSelected, 0) << "the clicks made while the tile slid were dropped";
    EXPECT_EQ(f.s().HoverTile, 0) << "no tile lit up under the pointer meanwhile";
}

// A command ends the slide first, so that it finds the pair taken off and recorded as always.
TEST(Rivers, ACommandFindsTheSlideEnded) {
    SlideFixture f;
    f.Click(1);
    f.Click(2);
    ASSERT_TRUE(f.game.Animating());
    // Ending the animation at once must still take the pair off and record it, just as a finished
    // slide does.
    f.game.FinishAnimation();
    EXPECT_FALSE(f.game.Animating());
    EXPECT_EQ(f.s().board.TilesLeft, 82);
    f.game.Back();
    EXPECT_EQ(f.s().board.tiles[1], (Position{4, 5, 1}));
    ExpectConsistent(f.s().board);
}

TEST(Rivers, ShufflesWithoutMessageOrPenalty) {
    for (const bool winnable : {true, false}) {
        GamesFixture f;
        f.game.Start(kRiversHard);
        GameState& s = FrameOf(f.game).MutableState();
        // Both shuffle settings must behave the same way in Rivers.
        s.Options.WinnableShuffles = winnable;
        // Tile 73 is selected so the test can check that the shuffle drops the selection.
        f.Click(73);
        // The occupied places must stay the same while the tiles change places.
        const Board occupied = Occupancy(s.board);
        const BoardState before = s.board;
        f.game.Shuffle();
        EXPECT_EQ(s.Status.Message, "Mahjongg Rivers started.") << winnable;
        EXPECT_EQ(s.MalusSeconds, 0);
        EXPECT_EQ(s.FirstSelected, 0);
        EXPECT_EQ(Occupancy(s.board), occupied);
        EXPECT_NE(s.board, before) << "the tiles changed places";
        EXPECT_EQ(s.board.TilesLeft, 144);
        ExpectConsistent(s.board);
    }
}

TEST(Rivers, NoCountOfMovesNoDeadEndNoHint) {
    GamesFixture f;
    f.game.Start(kRiversEasy);
    GameState& s = FrameOf(f.game).MutableState();
    // Two tiles of different faces: no move is left.
    s.board = BoardWith({{1, 10, 9, 1}, {5, 20, 9, 1}});
    s.board.TileCount = 84;
    // Two seconds of play pass; the view shows them as 00:02 and shows no dead-end message.
    f.Wait(2000);
    EXPECT_NE(s.Status.Message, kNoMoreMovesMessage);
    EXPECT_NE(f.view.status, kNoMoreMovesMessage);
    EXPECT_FALSE(s.Status.Bouncing);
    EXPECT_EQ(f.view.moves, "");
    EXPECT_EQ(f.view.time, "00:02");
    EXPECT_EQ(f.view.tiles, "2");
    f.game.Hint();
    EXPECT_EQ(s.MalusSeconds, 0);
    EXPECT_EQ(s.HintTile1, 0);
    EXPECT_EQ(s.GameMode, ModeRivers);
}

TEST(Rivers, HardLayersComeOffAndGoBackInPairs) {
    GamesFixture f;
    f.game.Start(kRiversHard);
    GameState& s = FrameOf(f.game).MutableState();
    // Tiles 73 and 74 side by side on the upper layer, over tiles 1 and 2.
    Swap(s.board, 73, s.board.board(10, 9, 2));
    Swap(s.board, 74, s.board.board(12, 9, 2));
    Swap(s.board, 1, s.board.board(10, 9, 1));
    Swap(s.board, 5, s.board.board(12, 9, 1));
    f.Click(73);
    f.Click(74);
    f.StepFrames();
    EXPECT_EQ(s.board.TilesLeft, 142);
    EXPECT_EQ(s.board.board(10, 9, 1), 1) << "the lower layer stays";
    // The first record keeps the upper layer, so Back puts the tiles back on layer 2.
    EXPECT_EQ(f.s().history.records[0].z, 2);
    f.game.Back();
    EXPECT_EQ(s.board.board(10, 9, 2), 73);
    EXPECT_EQ(s.board.board(12, 9, 2), 74);
    EXPECT_EQ(s.board.tiles[73], (Position{10, 9, 2}));
    ExpectConsistent(s.board);
}

TEST(Rivers, AClearedBoardEntersTheTimeInItsOwnColumn) {
    for (const GameStart* start : {&kRiversEasy, &kRiversHard}) {
        GamesFixture f;
        f.game.LoadScores(ProfileFile());
        f.game.SetPlayerName("Ria");
        f.game.Start(*start);
        GameState& s = FrameOf(f.game).MutableState();
        // Only tiles 1 and 2 are left, so joining them clears the board.
        s.board = BoardWith({{1, 10, 9, 1}, {2, 20, 9, 1}});
        // Three seconds pass before the pair is taken, which gives the recorded time of 3 with no
        // penalty.
        f.Wait(3000);
        f.Click(1);
        f.Click(2);
        f.Wait(300);
        EXPECT_EQ(s.GameMode, ModeGameOver);
        // Entry 1 of the start's own column holds the name, the time and the penalty seconds.
        EXPECT_EQ(s.Scores.Entry(1, start->column).Text(), "Ria         3    0");
        EXPECT_EQ(s.Status.Message, "You WON ! Your time is : 00:03");
    }
}

} // namespace
} // namespace zimora::test
