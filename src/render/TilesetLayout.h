#pragma once

#include "board/Tiles.h"

#include <QPoint>
#include <QRect>

#include <array>

namespace zimora {

// Where things lie in a tileset bitmap and in the sheet of ready-made tiles built from it.
//
// A tileset holds 42 pictures of 40 x 50 on a 9 x 5 grid at a pitch of 41 x 51 from (1, 1),
// each drawn on black (black wherever the blank face must show through), and 312 pixels below
// each picture its mask (black where the picture is drawn, white elsewhere). Below the picture
// grid lie the blank tile, the face colours of a selected and of a hinted tile, and the tile
// mask.

inline constexpr int kFaceWidth = 40, kFaceHeight = 50;
inline constexpr int kTileEdge = 6;
inline constexpr int kTileWidth = kFaceWidth + kTileEdge, kTileHeight = kFaceHeight + kTileEdge;
inline constexpr int kMinTilesetWidth = 369, kMinTilesetHeight = 567;

// A rectangle given by its left, top, right and bottom, right and bottom exclusive.
constexpr QRect Area(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

inline constexpr QRect kBlankTile = Area(0, 256, 46, 312);
inline constexpr QRect kBlankFace = Area(6, 256, 46, 306);
inline constexpr QRect kMarkedFace = Area(52, 256, 92, 306);
inline constexpr QRect kHintFace = Area(98, 256, 138, 306);
inline constexpr QRect kTileMask = Area(138, 256, 184, 312);
inline constexpr QRect kTileMaskTop = Area(138, 256, 184, 306);
inline constexpr QRect kMaskCorner = Area(178, 306, 184, 312);

// The grid cell (column 0..8, row 0..4) of picture index 1..42: Dots on row 0, Bamboos on
// row 1, Craks on row 2, Seasons and Winds on row 3, Flowers and Dragons on row 4.
struct GridCell {
    int column = 0;
    int row = 0;
};

inline constexpr std::array<GridCell, kPictureCount + 1> kPictureCells = [] {
    std::array<GridCell, kPictureCount + 1> cells{};
    for (int i = 0; i < 9; ++i) {
        cells[1 + i] = {i, 2};  // Craks
        cells[10 + i] = {i, 1}; // Bamboos
        cells[19 + i] = {i, 0}; // Dots
    }
    for (int i = 0; i < 4; ++i) {
        cells[28 + i] = {i, 4};     // Flowers
        cells[32 + i] = {i, 3};     // Seasons
        cells[39 + i] = {4 + i, 3}; // Winds
    }
    for (int i = 0; i < 3; ++i)
        cells[36 + i] = {4 + i, 4}; // Dragons
    return cells;
}();

constexpr QRect PictureArea(GridCell cell) {
    return QRect(41 * cell.column + 1, 51 * cell.row + 1, kFaceWidth, kFaceHeight);
}
constexpr QRect PictureMaskArea(GridCell cell) {
    return QRect(41 * cell.column + 1, 51 * cell.row + 313, kFaceWidth, kFaceHeight);
}
// The ready-made tile of the picture in the tile sheet.
constexpr QPoint SheetOrigin(GridCell cell) {
    return QPoint(46 * cell.column, 56 * cell.row);
}

} // namespace zimora
