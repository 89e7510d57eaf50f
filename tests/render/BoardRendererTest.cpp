#include "PictureFixtures.h"

#include "board/Deal.h"
#include "board/Geometry.h"
#include "board/LayoutFiles.h"
#include "render/BoardRenderer.h"
#include "render/TilesetLayout.h"

#include <gtest/gtest.h>

#include <memory>

namespace zimora {
namespace {

using namespace test::synthetic;

constexpr QRgb kGrey = 0xff808080;
constexpr QRgb kTeal = 0xff008080;

struct Tile {
    int tile, x, y, z;
};

// A board drawn over the plain teal background with the synthetic tileset, whose pixels are
// known: picture p is a one-pixel frame of PictureColour(p) with the blank face inside it.
class Renderer : public ::testing::Test {
  protected:
    Renderer() {
        const Status loaded = pictures.LoadTileset(
            folder.Write("tiles.bmp", test::EncodeBmp(test::SyntheticTileset(), {.bits = 24})));
        EXPECT_TRUE(loaded.ok()) << loaded.error();
        pictures.ShowPlainBackground();
        state->GameMode = ModeSolitaire;
        state->Options.Shadows = false;
        state->Options.Highlight = HighlightGreen;
    }

    void Place(std::initializer_list<Tile> tiles) {
        for (const Tile& t : tiles) {
            state->board.board(t.x, t.y, t.z) = static_cast<std::uint8_t>(t.tile);
            state->board.tiles[t.tile] = {t.x, t.y, t.z};
            ++state->board.TilesLeft;
        }
        state->board.TileCount = kTileCount;
    }

    // The top-left corner of a tile's face in the board image.
    QPoint Face(int x, int y, int z) const {
        return {CoordX(x - 1, z - 1, state->OriginX), CoordY(y - 1, z - 1, state->OriginY)};
    }

    QImage Draw() {
        renderer.ColorHighlight(state->Options.Highlight);
        renderer.FullRedraw(*state);
        return renderer.BoardBuffer().copy();
    }

    QRgb At(QPoint p) const { return renderer.BoardBuffer().pixel(p); }

    test::TempFolder folder;
    BoardPictures pictures;
    BoardRenderer renderer{pictures};
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
};

// Tile 1 shows Craks 1, tile 5 Craks 2, and so on: each face group has its own picture.
QRgb FrameOf(int tile) {
    return PictureColour(TilePicture(tile));
}

TEST_F(Renderer, AFaceCoversTheLeftEdgeOfItsRightNeighbour) {
    Place({{5, 5, 3, 1}});
    Draw();
    const QPoint right = Face(5, 3, 1);
    EXPECT_EQ(At(right + QPoint(-3, 20)), kLeftEdge);

    Place({{1, 3, 3, 1}});
    Draw();
    EXPECT_EQ(At(right + QPoint(-3, 20)), kIvory);
    EXPECT_EQ(At(right + QPoint(-1, 20)), FrameOf(1)); // the left tile's frame, not the edge
    EXPECT_EQ(At(right + QPoint(0, 20)), FrameOf(5));
}

// With a tile anchored one column right and two rows down, the bottom edge runs 21 pixels
// from the image's left side and ends in the corner piece; the rest is the neighbour's.
TEST_F(Renderer, TheBottomEdgeStopsShortOverTheTileBelowRight) {
    Place({{1, 3, 3, 1}});
    Draw();
    const QPoint face = Face(3, 3, 1);
    EXPECT_EQ(At(face + QPoint(25, 52)), kBottomEdge); // a full edge without the neighbour

    Place({{5, 4, 5, 1}});
    Draw();
    const QPoint below = Face(4, 5, 1);
    ASSERT_EQ(below, face + QPoint(20, 50));
    EXPECT_EQ(At(face + QPoint(14, 52)), kBottomEdge); // the plain copy, over the edge below
    EXPECT_EQ(At(face + QPoint(25, 52)), kIvory);      // the lower tile's face shows
    EXPECT_EQ(At(face + QPoint(15, 50)), kBottomEdge); // the corner piece's inside...
    EXPECT_EQ(At(face + QPoint(17, 51)), kBottomEdge);
    EXPECT_EQ(At(face + QPoint(20, 55)), FrameOf(5)); // ...and its cut, showing the tile below
    EXPECT_EQ(At(face + QPoint(21, 52)), kIvory);
}

TEST_F(Renderer, AnUpperLayerTileCoversTheTilesUnderIt) {
    Place({{1, 3, 3, 1}, {5, 5, 3, 1}, {9, 4, 3, 2}});
    Draw();
    const QPoint upper = Face(4, 3, 2);
    const QPoint probe = upper + QPoint(10, 10);
    EXPECT_EQ(At(upper), FrameOf(9));
    EXPECT_EQ(At(probe), kIvory);
    EXPECT_EQ(At(upper + QPoint(-2, 30)), kLeftEdge);
    // The hit test finds the tile that is drawn on top.
    EXPECT_EQ(
        WhatTileThere(state->board.board, probe.x() - state->OriginX, probe.y() - state->OriginY),
        9);
}

// A tile of layer 2 anchored two rows above a layer-1 tile in the same column casts a grey
// stipple band 10 pixels high across the top of the lower face, its left end cut on the
// diagonal; nothing else changes.
TEST_F(Renderer, AnUpperTileCastsAStippleBandWithADiagonalEnd) {
    Place({{9, 3, 3, 2}, {1, 3, 5, 1}});
    const QImage plain = Draw();
    state->Options.Shadows = true;
    const QImage shaded = Draw();
    const QPoint face = Face(3, 5, 1);
    for (int y = 0; y < kBoardHeight; ++y)
        for (int x = 0; x < kBoardWidth; ++x) {
            const int fx = x - face.x(), fy = y - face.y();
            const bool inBand = fx >= 0 && fx < kFaceWidth && fy >= 0 && fy < 10;
            const bool grey = inBand && (fx + fy) % 2 == 0 && (fx >= 10 || fx >= fy);
            ASSERT_EQ(shaded.pixel(x, y), grey ? kGrey : plain.pixel(x, y)) << fx << "," << fy;
        }
}

struct ShadowCase {
    const char* name;
    Tile upper, lower;
    bool shaded;
};

class Shadows : public Renderer, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(Shadows, FallOnlyOnTilesPastTheFirstColumnAndRow) {
    const ShadowCase c = GetParam();
    Place({c.upper, c.lower});
    const QImage plain = Draw();
    state->Options.Shadows = true;
    EXPECT_EQ(Draw() != plain, c.shaded);
}

INSTANTIATE_TEST_SUITE_P(, Shadows,
                         ::testing::Values(ShadowCase{"Column1", {9, 1, 3, 2}, {1, 1, 5, 1}, false},
                                           ShadowCase{"Column2", {9, 2, 3, 2}, {1, 2, 5, 1}, true},
                                           ShadowCase{"Row1", {9, 1, 1, 2}, {1, 3, 1, 1}, false},
                                           ShadowCase{"Row2", {9, 1, 2, 2}, {1, 3, 2, 1}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HoverCase {
    const char* name;
    std::int32_t highlight;
    QRgb pen;
};

class HoverOutline : public Renderer, public ::testing::WithParamInterface<HoverCase> {};

// The hovered tile gets a 3-pixel outline along the inside of its face in the style's colour
// and keeps its face.
TEST_P(HoverOutline, IsThreePixelsWideInTheStylesColour) {
    Place({{1, 3, 3, 1}});
    state->Options.Highlight = GetParam().highlight;
    state->HoverTile = 1;
    Draw();
    const QPoint face = Face(3, 3, 1);
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(At(face + QPoint(d, 20)), GetParam().pen);
        EXPECT_EQ(At(face + QPoint(39 - d, 20)), GetParam().pen);
        EXPECT_EQ(At(face + QPoint(20, d)), GetParam().pen);
        EXPECT_EQ(At(face + QPoint(20, 49 - d)), GetParam().pen);
    }
    EXPECT_EQ(At(face + QPoint(3, 20)), kIvory);
    EXPECT_EQ(At(face + QPoint(20, 46)), kIvory);
    EXPECT_EQ(At(face + QPoint(-1, 20)), kLeftEdge);
}

INSTANTIATE_TEST_SUITE_P(, HoverOutline,
                         ::testing::Values(HoverCase{"Red", HighlightRed, 0xffff0000},
                                           HoverCase{"Green", HighlightGreen, 0xff008000},
                                           HoverCase{"Blue", HighlightBlue, 0xff0000ff}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Renderer, ColouredTileStyleGivesTheHoveredTileTheHintFaceAndNoOutline) {
    Place({{1, 3, 3, 1}});
    state->Options.Highlight = HighlightColoredTile;
    state->HoverTile = 1;
    Draw();
    const QPoint face = Face(3, 3, 1);
    EXPECT_EQ(At(face), FrameOf(1));
    EXPECT_EQ(At(face + QPoint(1, 1)), kHint);
    EXPECT_EQ(At(face + QPoint(20, 25)), kHint);
}

TEST_F(Renderer, SelectedAndHintedTilesShowTheirPictureOnTheirOwnFace) {
    Place({{1, 3, 3, 1}, {5, 7, 3, 1}, {9, 11, 3, 1}});
    state->FirstSelected = 1;
    state->HintTile1 = 5;
    Draw();
    EXPECT_EQ(At(Face(3, 3, 1) + QPoint(20, 25)), kMarked);
    EXPECT_EQ(At(Face(3, 3, 1)), FrameOf(1));
    EXPECT_EQ(At(Face(7, 3, 1) + QPoint(20, 25)), kHint);
    EXPECT_EQ(At(Face(11, 3, 1) + QPoint(20, 25)), kIvory);
}

TEST_F(Renderer, InvertedSelectionShowsTheFaceInInvertedColours) {
    Place({{1, 3, 3, 1}});
    const QImage normal = Draw();
    state->FirstSelected = 1;
    state->Options.Invert = true;
    const QImage inverted = Draw();
    const QPoint face = Face(3, 3, 1);
    for (int y = -2; y < kFaceHeight + 8; ++y)
        for (int x = -8; x < kFaceWidth + 2; ++x) {
            const QPoint p = face + QPoint(x, y);
            const bool onFace = x >= 0 && x < kFaceWidth && y >= 0 && y < kFaceHeight;
            ASSERT_EQ(inverted.pixel(p), onFace ? (normal.pixel(p) ^ 0x00ffffffu) : normal.pixel(p))
                << x << "," << y;
        }
}

TEST_F(Renderer, NoHighlightIsDrawnWhileARiversSlideRuns) {
    Place({{1, 3, 3, 1}, {2, 7, 3, 1}});
    const QImage plain = Draw();
    state->GameMode = ModeRivers;
    state->FirstSelected = 1;
    state->SecondSelected = 2;
    state->HoverTile = 1;
    state->Look.highlightsHidden = true;
    EXPECT_EQ(Draw(), plain);
}

TEST_F(Renderer, MemoryShowsOnlyTheTurnedTilesFaceUp) {
    Place({{1, 3, 3, 1}, {5, 7, 3, 1}});
    state->GameMode = ModeMemory;
    state->Look.faces = TileFaces::HiddenUntilTurned;
    state->FirstSelected = 5;
    state->HoverTile = 1;
    Draw();
    const QPoint down = Face(3, 3, 1), up = Face(7, 3, 1);
    EXPECT_EQ(At(down + QPoint(5, 10)), kIvory);      // blank face, no picture frame...
    EXPECT_EQ(At(down + QPoint(1, 20)), 0xff008000u); // ...with the hover outline
    EXPECT_EQ(At(up), FrameOf(5));
    EXPECT_EQ(At(up + QPoint(20, 25)), kMarked);

    state->Options.Highlight = HighlightColoredTile;
    const QImage hoveredColoured = Draw();
    state->HoverTile = 0;
    EXPECT_EQ(hoveredColoured, Draw())
        << "the coloured-tile style leaves a face-down tile unmarked";
}

TEST_F(Renderer, TheEditorShowsBlankTilesAndItsCursorWithTheMarkedFace) {
    Place({{1, 3, 3, 1}});
    state->GameMode = ModeEditor;
    state->Look.faces = TileFaces::Blank;
    state->Look.marker = {6, 2, 0}; // the empty cell (7, 3, 1)
    Draw();
    EXPECT_EQ(At(Face(3, 3, 1)), kIvory);
    EXPECT_EQ(At(Face(3, 3, 1) + QPoint(-3, 20)), kLeftEdge);
    EXPECT_EQ(At(Face(7, 3, 1)), kMarked);
    EXPECT_EQ(At(Face(7, 3, 1) + QPoint(-3, 20)), kLeftEdge);
}

// Clicks draws its field of blocks instead of the tiles; each block's face covers the left
// edge of the block to its right.
TEST_F(Renderer, ClicksDrawsItsBlocksInsteadOfTheTiles) {
    Place({{1, 3, 3, 1}});
    BlockGrid field;
    state->GameMode = ModeClicks;
    state->Look.blocks = &field;
    field(1, 0) = 2;
    Draw();
    const QImage& first = BuiltinPictures::Get().BlockPictures[0];
    const QImage& second = BuiltinPictures::Get().BlockPictures[1];
    const QPoint right(32 + 24 + state->OriginX, 16 + state->OriginY);
    EXPECT_EQ(At(right + QPoint(2, 10)), second.pixel(2, 10));
    EXPECT_EQ(At(Face(3, 3, 1) + QPoint(20, 25)), kTeal); // no tile
    EXPECT_EQ(At(right + QPoint(0, 0)), kTeal);           // the block's transparent corner

    field(0, 0) = 1;
    Draw();
    EXPECT_EQ(At(right + QPoint(2, 10)), first.pixel(34, 10));
    EXPECT_EQ(At(right + QPoint(20, 10)), second.pixel(20, 10));
}

TEST_F(Renderer, ShowBackgroundOnlyHidesTheBoard) {
    Place({{1, 3, 3, 1}});
    Draw();
    EXPECT_EQ(renderer.ShowBackgroundOnly(), QRect(0, 0, 704, 468));
    EXPECT_EQ(renderer.BoardBuffer(), pictures.BackgroundBuffer());

    EXPECT_TRUE(renderer.ShowBackgroundOnly().isEmpty()) << "shown already: nothing to copy";
    pictures.ShowPlainBackground();
    EXPECT_FALSE(renderer.ShowBackgroundOnly().isEmpty()) << "a new background is copied";
    const QImage plain = pictures.BackgroundBuffer().copy();
    renderer.RedrawTile(*state, 1);
    EXPECT_NE(renderer.BoardBuffer(), plain);
    EXPECT_EQ(pictures.BackgroundBuffer(), plain) << "drawing on the board leaves its background";
    EXPECT_FALSE(renderer.ShowBackgroundOnly().isEmpty()) << "a tile drawn is hidden again";
    EXPECT_TRUE(renderer.ShowBackgroundOnly().isEmpty());
}

// A partial redraw gives exactly the pixels a full redraw would give in its region and
// changes nothing outside it.
class PartialRedraw : public Renderer {
  protected:
    PartialRedraw() {
        const Result<LayFile> layout =
            ReadLayFile(std::string(ZIMORA_SOURCE_DIR) + "/data/Layouts/Traditional.lay");
        EXPECT_TRUE(layout.ok());
        RandomGenerator random;
        SystemClock clock;
        EXPECT_EQ(
            Deal(state->board, layout->layout, random, clock, {.UseSeed = true, .RandomSeed = 7})
                .status,
            DealStatus::Dealt);
        state->Options.Shadows = true;
    }

    // Redraws through `partial` after `change`, and checks the result against a full redraw
    // of the changed state.
    template <class Change, class Partial>
    void ExpectSameAsFullRedraw(Change change, Partial partial) {
        Draw();
        const QImage before = renderer.BoardBuffer().copy();
        change();
        const QRect changed = partial();
        const QImage afterPartial = renderer.BoardBuffer().copy();
        const QImage full = Draw();
        int wrong = 0, outside = 0;
        for (int y = 0; y < kBoardHeight; ++y)
            for (int x = 0; x < kBoardWidth; ++x) {
                const QRgb expected =
                    changed.contains(x, y) ? full.pixel(x, y) : before.pixel(x, y);
                wrong += afterPartial.pixel(x, y) != expected;
                outside += !changed.contains(x, y) && full.pixel(x, y) != before.pixel(x, y);
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(outside, 0) << "the region misses pixels the change affects";
    }

    // The topmost tile, so that removing it is a legal play.
    int TopTile() const {
        for (int z = kLayers; z >= 1; --z)
            for (int x = 1; x <= kColumns; ++x)
                for (int y = 1; y <= kRows; ++y)
                    if (const int tile = state->board.board(x, y, z); tile != 0)
                        return tile;
        return 0;
    }
};

TEST_F(PartialRedraw, RedrawTileOfARemovedTileRefreshesItsShadows) {
    const int tile = TopTile();
    ExpectSameAsFullRedraw([&] { state->board.board(state->board.tiles[tile]) = 0; },
                           [&] { return renderer.RedrawTile(*state, tile); });
}

TEST_F(PartialRedraw, RedrawTileShowsASelection) {
    const int tile = 1;
    ExpectSameAsFullRedraw([&] { state->FirstSelected = static_cast<std::uint8_t>(tile); },
                           [&] { return renderer.RedrawTile(*state, tile); });
}

TEST_F(PartialRedraw, HLRedrawTileRedrawsTheHoveredFace) {
    const int tile = TopTile();
    ExpectSameAsFullRedraw([&] { state->HoverTile = static_cast<std::uint8_t>(tile); },
                           [&] { return renderer.RedrawTileFace(*state, tile); });
}

TEST_F(PartialRedraw, CoversExactlyTheTileImageOrTenPixelsMore) {
    const int tile = TopTile();
    const Position& p = state->board.tiles[tile];
    const QPoint face = Face(p.x, p.y, p.z);
    EXPECT_EQ(renderer.RedrawTile(*state, tile),
              QRect(face + QPoint(-16, -10), QSize(66, 76)) & QRect(0, 0, 704, 468));
    state->Options.Shadows = false;
    EXPECT_EQ(renderer.RedrawTile(*state, tile), QRect(face + QPoint(-6, 0), QSize(46, 56)));
    EXPECT_EQ(renderer.RedrawTileFace(*state, tile), QRect(face, QSize(40, 50)));
}

} // namespace
} // namespace zimora
