#include "board/Tiles.h"
#include "support/PlayFixtures.h"

namespace zimora::test {
namespace {

// A free tile of another face than `tile`, and one of the same face.
int OtherFace(const std::vector<int>& free, int tile) {
    for (const int t : free)
        if (FaceGroup(t) != FaceGroup(tile))
            return t;
    return 0;
}

TEST(Selection, ClicksSelectRefuseMoveAndRemove) {
    PlayFixture f;
    f.StartSpecific(11);
    const std::vector<int> free = f.Tiles(true);
    const int covered = f.BlockedTile();
    const auto [a, b] = f.Solution(11)[0];
    const int other = OtherFace(free, a);

    f.Click(covered);
    EXPECT_EQ(f.s().FirstSelected, 0);
    EXPECT_EQ(f.sound.waves.back(), "noway");
    f.Click(a);
    EXPECT_EQ(f.s().FirstSelected, a);
    EXPECT_EQ(f.view.redrawnTiles.back(), a);
    f.Click(covered);
    EXPECT_EQ(f.s().FirstSelected, a) << "a refused click keeps the selection";
    EXPECT_EQ(f.s().SecondSelected, 0);
    EXPECT_EQ(f.sound.waves.back(), "noway");
    f.Click(a); // the same tile again: deselected, a "select" not a "noway"
    EXPECT_EQ(f.s().FirstSelected, 0);
    EXPECT_EQ(f.sound.waves.back(), "select");

    f.Click(a);
    f.Click(other);
    EXPECT_EQ(f.s().FirstSelected, other) << "another face moves the selection in one click";
    EXPECT_EQ(f.s().SecondSelected, 0);
    EXPECT_EQ(f.view.redrawnTiles.back(), a) << "the old tile is drawn unselected";
    f.Click(other);

    const Position pa = f.s().board.tiles[a], pb = f.s().board.tiles[b];
    f.Click(a);
    f.Click(b);
    EXPECT_EQ(f.s().board.TilesLeft, 142);
    EXPECT_EQ(f.sound.waves.back(), "done");
    EXPECT_EQ(f.s().board.board(pa), 0);
    EXPECT_FALSE(TileTable::IsPlaced(f.s().board.tiles[b]));
    ASSERT_EQ(f.s().history.Count, 2);
    EXPECT_EQ(f.s().history.records[0].tile, a);
    EXPECT_EQ(f.s().history.records[1].tile, b);
    EXPECT_EQ(f.s().history.records[1].x, pb.x);

    const std::size_t waves = f.sound.waves.size();
    f.game.Click(MouseButton::Left, 2, 2);     // off the board
    f.game.Click(MouseButton::Left, 700, 460); // empty board
    f.game.Stop();
    f.Click(free.back()); // stopped: clicks are dropped
    EXPECT_EQ(f.sound.waves.size(), waves);
    EXPECT_EQ(f.s().FirstSelected, 0);
}

TEST(Selection, HintsStepThroughTheMovesAndCostFortySeconds) {
    PlayFixture f;
    f.StartSpecific(11);
    f.Wait(10000);
    const FreeScan scan = f.s().scan;
    std::vector<std::pair<int, int>> moves;
    for (int k = 1; k < scan.FreeCount; ++k)
        if (FaceGroup(scan.FreeList[k]) == FaceGroup(scan.FreeList[k + 1]))
            moves.emplace_back(scan.FreeList[k], scan.FreeList[k + 1]);
    ASSERT_EQ(static_cast<int>(moves.size()), scan.MoveCount);
    ASSERT_GE(moves.size(), 2u);

    f.game.Hint();
    f.Wait(50);
    EXPECT_EQ(f.view.time, "00:50") << "a hint at 00:10";
    for (std::size_t i = 1; i <= moves.size(); ++i) {
        const auto expected = moves[i % moves.size()];
        f.game.Hint();
        EXPECT_EQ(std::make_pair(f.s().HintTile1, f.s().HintTile2), expected) << "hint " << i + 1;
    }
    EXPECT_EQ(f.s().MalusSeconds, 40 * static_cast<int>(moves.size() + 1));

    // The shown pair stays through other clicks and goes with the right button.
    const int shown = f.s().HintTile1;
    f.Click(moves[0].first);
    EXPECT_EQ(f.s().HintTile1, shown);
    const auto [x, y] = f.Pixel(moves[0].first);
    f.game.MouseMove(x, y);
    const int hover = f.s().HoverTile;
    f.game.Click(MouseButton::Right, x, y);
    EXPECT_EQ(f.s().HintTile1, 0);
    EXPECT_EQ(f.s().FirstSelected, 0);
    EXPECT_EQ(f.s().HoverTile, hover) << "the hover highlight stays";
    EXPECT_EQ(f.view.panelCopies, 1);

    f.game.Start(kTwoPlayers);
    f.Wait(50);
    f.game.Hint();
    EXPECT_EQ(f.s().HintTile1, 0);
    EXPECT_EQ(f.s().MalusSeconds, 0) << "no hint in the two-player game";
}

TEST(Selection, TheHoverHighlightAndPreviewFollowTheOptions) {
    PlayFixture f;
    f.StartSpecific(11);
    f.game.ToggleOption(&GameOptions::ShowCurrentTile);
    // Tile 1 lies under tile 5; its bottom strip stays in sight below tile 5.
    FrameOf(f.game).MutableState().board = BoardWith({{1, 10, 10, 1}, {5, 10, 10, 2}, {9, 20, 10, 1}});
    const auto move = [&](int tile, int dy = 0) {
        const auto [x, y] = f.Pixel(tile);
        f.game.MouseMove(x, y + dy);
    };

    move(5);
    EXPECT_EQ(f.s().HoverTile, 5);
    EXPECT_EQ(f.view.faceRedraws.back(), 5);
    EXPECT_EQ(f.view.previews.back(), 5);
    move(9);
    EXPECT_EQ(f.s().HoverTile, 9);
    EXPECT_EQ(f.view.faceRedraws, (std::vector<int>{5, 5, 9}));
    move(1, 28);
    EXPECT_EQ(f.s().HoverTile, 1) << "any tile is hovered without Only Possible Moves";
    EXPECT_EQ(f.view.previews.back(), 0) << "a tile with one straight above is not previewed";

    f.game.ToggleOption(&GameOptions::OnlyPossibleMoves);
    move(9);
    move(1, 28);
    EXPECT_EQ(f.s().HoverTile, 0);
    EXPECT_EQ(f.s().PointedTile, 0);
    EXPECT_EQ(f.view.faceRedraws.back(), 9) << "the old hover is drawn away";
    EXPECT_EQ(f.view.previews.back(), 0);

    f.game.SetHighlight(HighlightNone);
    const std::size_t redraws = f.view.faceRedraws.size(), previews = f.view.previews.size();
    move(5);
    EXPECT_EQ(f.s().Options.Highlight, HighlightNone);
    EXPECT_EQ(f.view.faceRedraws.size(), redraws) << "no highlight, not even the preview";
    EXPECT_EQ(f.view.previews.size(), previews);
    f.game.SetHighlight(HighlightBlue);
    EXPECT_EQ(f.s().Options.Highlight, HighlightBlue);

    FrameOf(f.game).EnterMode(ModeTwoPlayer);
    move(9);
    EXPECT_EQ(f.s().HoverTile, 9);
    EXPECT_EQ(f.view.previews.size(), previews) << "no preview in the two-player game";
}

} // namespace
} // namespace zimora::test
