#include "play/KeyboardCursor.h"
#include "play/PlaceWords.h"
#include "support/PlayFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace zimora::test {
namespace {

// The face of a tile where the board shows it, as the cursor frames it.
CursorFrame Face(const BoardState& board, int tile) {
    const Position& p = board.tiles[tile];
    return {CoordX(p.x - 1, p.z - 1, 0), CoordY(p.y - 1, p.z - 1, 0), 40, 50};
}

// A tile is a place to stand on when some of its face shows; each is pressed where it shows.
TEST(KeyboardCursor, TheTargetsAreTheTilesThePlayerSeesInReadingOrder) {
    const BoardState board = BoardWith({
        {1, 2, 2, 1}, // hidden under tile 3
        {2, 4, 2, 1},
        {3, 2, 2, 2},
        {4, 7, 2, 1}, // its lower right quarter under tile 5
        {5, 8, 3, 2},
        {6, 7, 6, 1},
    });
    KeyboardCursor cursor;
    cursor.Refresh(TileTargets(board, cursor.Room()));
    ASSERT_TRUE(cursor.Move(CursorMove::First));
    std::vector<int> order;
    do {
        const CursorTarget* target = cursor.Current();
        ASSERT_NE(target, nullptr);
        order.push_back(target->id);
        EXPECT_EQ(WhatTileThere(board.board, target->pressX, target->pressY), target->id);
        EXPECT_EQ(cursor.Frame(), Face(board, target->id));
    } while (cursor.Move(CursorMove::Right));
    EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 5, 6}));
}

// A game whose board the test lays out by hand.
struct CursorFixture : PlayFixture {
    explicit CursorFixture(const std::vector<Placement>& tiles) {
        StartSpecific(1);
        FrameOf(game).MutableState().board = BoardWith(tiles);
        game.FullRedraw();
    }
    void Press() { game.PressAtCursor(MouseButton::Left); }
    CursorFrame Frame() const { return s().Look.cursor; }
    CursorFrame FaceOf(int tile) const { return Face(s().board, tile); }
};

// Left and Right read the board row by row, Up and Down go as straight as they can, Home and
// End go to the ends; the first key only shows the cursor.
TEST(KeyboardCursor, ArrowsMoveOverTheBoardAsItIsSeen) {
    CursorFixture f({{1, 2, 2, 1},
                     {2, 4, 2, 1},
                     {3, 6, 2, 1},
                     {4, 2, 4, 1},
                     {5, 6, 4, 1},
                     {6, 9, 5, 1}, // half a row lower
                     {7, 4, 7, 1}});
    EXPECT_FALSE(f.Frame().Shown()) << "off until a key is used";
    struct Step {
        CursorMove move;
        int tile;
    };
    using enum CursorMove;
    for (const Step& step : std::vector<Step>{{Right, 1},
                                              {Right, 2},
                                              {Right, 3},
                                              {Right, 4},
                                              {Left, 3},
                                              {Last, 7},
                                              {Right, 7},
                                              {First, 1},
                                              {Left, 1},
                                              {Down, 4},
                                              {Down, 7},
                                              {Up, 2},
                                              {Right, 3},
                                              {Down, 5},
                                              {Right, 6}}) {
        f.game.MoveCursor(step.move);
        EXPECT_EQ(f.Frame(), f.FaceOf(step.tile))
            << static_cast<int>(step.move) << " to " << step.tile;
    }
}

// Space plays a left click where the cursor stands; when the tile there goes, the cursor stays
// where it stood, on the tile that shows there now.
TEST(KeyboardCursor, KeysSelectAndMatchAndTheCursorKeepsItsPlace) {
    // Tiles 1 to 4 are one face group; tile 2 lies on tile 1.
    CursorFixture f({{1, 2, 2, 1}, {2, 2, 2, 2}, {3, 6, 2, 1}, {5, 10, 2, 1}});
    f.Press();
    EXPECT_EQ(f.Frame(), f.FaceOf(2)) << "the first key only shows the cursor";
    EXPECT_EQ(f.s().FirstSelected, 0);
    f.game.MoveCursor(CursorMove::Right);
    f.Press();
    EXPECT_EQ(f.s().FirstSelected, 3);
    f.game.DropSelection();
    EXPECT_EQ(f.s().FirstSelected, 0) << "Escape drops the selection";
    f.Press();
    f.game.MoveCursor(CursorMove::Left);
    f.Press();
    EXPECT_EQ(f.s().board.TilesLeft, 2);
    EXPECT_EQ(f.Frame(), f.FaceOf(1));

    const auto [x, y] = f.Pixel(5);
    f.game.Click(MouseButton::Left, x, y);
    EXPECT_FALSE(f.Frame().Shown()) << "a mouse player does not see it";
    f.game.MoveCursor(CursorMove::Right);
    EXPECT_EQ(f.Frame(), f.FaceOf(1)) << "back where it stood";
}

TEST(KeyboardCursor, TileFacesHaveTheirNames) {
    const std::vector<std::pair<int, std::string_view>> names{
        {1, "Crak 1"},  {36, "Crak 9"},   {49, "Bamboo 4"},  {108, "Dot 9"},
        {109, "Plum"},  {112, "Bamboo flower"}, {113, "Spring"}, {116, "Winter"},
        {117, "Red dragon"}, {125, "White dragon"}, {129, "East wind"}, {144, "North wind"}};
    for (const auto& [tile, name] : names)
        EXPECT_EQ(TileFaceName(tile), name) << tile;
}

// The place under the cursor is told as the player sees it, and what a key changes is told as
// it happens: the status message of the start, a selection, one taken over by a tile of another
// face, a dropped selection, a pair taken off, a hint.
TEST(KeyboardCursor, ThePlaceAndWhatHappensAreToldInWords) {
    // Tiles 1 and 2 are Crak 1, tile 2 on tile 1; tile 5 is Crak 2, tile 49 Bamboo 4.
    CursorFixture f(
        {{1, 2, 2, 1}, {2, 2, 2, 2}, {5, 4, 2, 1}, {49, 6, 2, 1}, {3, 2, 6, 1}, {4, 6, 6, 1}});
    // The board laid by hand is taken in as a deal would be.
    f.game.TimerStep();
    EXPECT_EQ(f.game.CursorPlace().English(), "") << "no cursor, nothing to tell";
    f.game.MoveCursor(CursorMove::First);
    EXPECT_EQ(f.game.CursorPlace().English(), "Crak 1, free, layer 2");
    f.game.MoveCursor(CursorMove::Right);
    EXPECT_EQ(f.game.CursorPlace().English(), "Crak 2, blocked, layer 1");
    f.game.MoveCursor(CursorMove::Right);
    f.Press();
    EXPECT_EQ(f.game.CursorPlace().English(), "Bamboo 4, free, layer 1, selected");
    f.game.MoveCursor(CursorMove::First);
    f.Press();
    f.Press();
    f.game.MoveCursor(CursorMove::Last);
    f.Press();
    f.game.MoveCursor(CursorMove::First);
    f.Press();
    f.game.Hint();
    f.game.TimerStep();
    EXPECT_EQ(f.view.announced,
              (std::vector<std::string>{
                  "Specific Board started. Random Seed #1", "Bamboo 4, free, layer 1, selected",
                  "Bamboo 4 and Crak 1 do not match. Crak 1, free, layer 2, selected",
                  "Selection dropped.", "Crak 1, free, layer 1, selected",
                  "Pair removed: Crak 1 and Crak 1.", "Hint: Crak 1 and Crak 1."}));
}

} // namespace
} // namespace zimora::test
