#include "board/FreeRules.h"

#include "board/Tiles.h"

namespace zimora {

namespace {

bool ColumnClear(const Board& board, int x, int y, int z) {
    return board(x, y - 1, z) == 0 && board(x, y, z) == 0 && board(x, y + 1, z) == 0;
}

bool RowClear(const Board& board, int x, int y, int z) {
    return board(x - 1, y, z) == 0 && board(x, y, z) == 0 && board(x + 1, y, z) == 0;
}

bool Uncovered(const Board& board, int x, int y, int z) {
    if (z == kLayers)
        return true;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (board(x + dx, y + dy, z + 1) != 0)
                return false;
    return true;
}

bool SideOpen(const Board& board, int x, int y, int z) {
    return ColumnClear(board, x - 2, y, z) || ColumnClear(board, x + 2, y, z);
}

bool EndOpen(const Board& board, int x, int y, int z) {
    return RowClear(board, x, y - 2, z) || RowClear(board, x, y + 2, z);
}

} // namespace

bool Dispo(const Board& board, const TileTable& tiles, int tile) {
    const Position& p = tiles[tile];
    if (!TileTable::IsPlaced(p))
        return false;
    return SideOpen(board, p.x, p.y, p.z) && Uncovered(board, p.x, p.y, p.z);
}

bool Dispo_Vertical(const Board& board, const TileTable& tiles, int tile) {
    const Position& p = tiles[tile];
    if (!TileTable::IsPlaced(p))
        return false;
    return EndOpen(board, p.x, p.y, p.z) && Uncovered(board, p.x, p.y, p.z);
}

bool IsTileFree(const Board& board, const TileTable& tiles, int tile, FreeRule rule) {
    return rule == FreeRule::Vertical ? Dispo_Vertical(board, tiles, tile)
                                      : Dispo(board, tiles, tile);
}

bool IsPositionFree(const Board& board, int x, int y, int z) {
    if (x == 0 || y == 0 || z == 0)
        return false;
    return SideOpen(board, x, y, z) && Uncovered(board, x, y, z);
}

void CountFreeTiles(const BoardState& state, FreeRule rule, FreeScan& scan) {
    scan.FreeCount = 0;
    scan.MoveCount = 0;
    const int last = state.TileCount < kTileCount ? state.TileCount : kTileCount;
    for (int tile = 1; tile <= last; ++tile)
        if (IsTileFree(state.board, state.tiles, tile, rule))
            scan.FreeList[++scan.FreeCount] = static_cast<std::uint8_t>(tile);
    for (int i = 1; i < scan.FreeCount; ++i)
        if (FaceGroup(scan.FreeList[i]) == FaceGroup(scan.FreeList[i + 1]))
            ++scan.MoveCount;
}

} // namespace zimora
