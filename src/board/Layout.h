#pragma once

#include "board/Board.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zimora {

inline constexpr int kCellsPerLayer = kColumns * kRows;

// The shape of a solitaire board: one flag per cell of the playing range, 1 where a tile is
// anchored in every deal. Stored layer by layer, each layer row by row from column 1 to 34,
// the order of the third line of a .lay file.
struct LayoutTemplate {
    std::array<std::array<std::uint8_t, kCellsPerLayer>, kLayers> flags{};

    static constexpr int Index(int x, int y) { return (y - 1) * kColumns + (x - 1); }
    std::uint8_t At(int x, int y, int z) const { return flags[z - 1][Index(x, y)]; }
    void Set(int x, int y, int z, bool present) { flags[z - 1][Index(x, y)] = present ? 1 : 0; }

    int PositionCount() const;

    friend bool operator==(const LayoutTemplate&, const LayoutTemplate&) = default;
};

// Why a layout cannot be dealt: no positions, an odd count, more than 144, or two anchors of
// one layer closer than a tile apart. Empty when it can.
std::string DealabilityProblem(const LayoutTemplate& layout);

// Positions on layers 2..5 with no tile of the layer below under any part of them. Such a
// layout still deals and plays; the layout tool reports them to the author.
std::vector<Position> FloatingPositions(const LayoutTemplate& layout);

} // namespace zimora
