#pragma once

#include <array>
#include <cstdint>

namespace zimora {

// A cell of the board: column x, row y and layer z. Columns and rows are half-tile steps, so a
// tile covers two columns and two rows and is recorded only in its anchor, the cell of its
// top-left quarter.
struct Position {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    friend bool operator==(const Position&, const Position&) = default;
};

inline constexpr int kColumns = 34;
inline constexpr int kRows = 20;
inline constexpr int kLayers = 5;

// The cell grid. The playing range is columns 1..34, rows 1..20, layers 1..5; around it lies a
// margin that always reads 0 (columns -1..36, rows -1..22, layers 0..6), so every neighbour
// lookup of the free tests stays inside the storage without a bounds test. Cells hold 0 for
// empty, a tile number 1..144, or UndealtMark.
class Board {
public:
    static constexpr int kMinColumn = -1, kMaxColumn = kColumns + 2;
    static constexpr int kMinRow = -1, kMaxRow = kRows + 2;
    static constexpr int kMinLayer = 0, kMaxLayer = kLayers + 1;

    std::uint8_t operator()(int x, int y, int z) const { return cells_[z][y - kMinRow][x - kMinColumn]; }
    std::uint8_t& operator()(int x, int y, int z) { return cells_[z][y - kMinRow][x - kMinColumn]; }
    std::uint8_t operator()(const Position& p) const { return (*this)(p.x, p.y, p.z); }
    std::uint8_t& operator()(const Position& p) { return (*this)(p.x, p.y, p.z); }

    static constexpr bool InPlayingRange(int x, int y, int z) {
        return x >= 1 && x <= kColumns && y >= 1 && y <= kRows && z >= 1 && z <= kLayers;
    }

    friend bool operator==(const Board&, const Board&) = default;

private:
    std::array<std::array<std::array<std::uint8_t, kMaxColumn - kMinColumn + 1>,
                          kMaxRow - kMinRow + 1>,
               kMaxLayer - kMinLayer + 1>
        cells_{};
};

// Where each tile lies, indexed by tile number 1..144; (0, 0, 0) for a tile not on the board.
// While tile n is on the board, Board(TileTable[n]) == n.
class TileTable {
public:
    const Position& operator[](int tile) const { return records_[tile]; }
    Position& operator[](int tile) { return records_[tile]; }

    static bool IsPlaced(const Position& p) { return p.x != 0 || p.y != 0; }

    friend bool operator==(const TileTable&, const TileTable&) = default;

private:
    std::array<Position, 145> records_{};
};

// The dealt board of the current game with its two counters: TilesLeft, the tiles still on the
// board (0 is a cleared board), and TileCount, the highest tile number in play.
struct BoardState {
    Board board;
    TileTable tiles;
    std::int32_t TilesLeft = 0;
    std::int32_t TileCount = 0;

    friend bool operator==(const BoardState&, const BoardState&) = default;
};

} // namespace zimora
