#pragma once

#include <array>
#include <cstdint>

namespace zimora {

// A field of coloured blocks, drawn in place of the tiles by a game played with blocks: 18
// columns i = 0..17 by 12 rows j = 0..11, 0 for an empty cell and 1..5 for a block's colour. A
// margin of one empty cell on every side lets every neighbour test read one cell beyond the field
// and find 0.
class BlockGrid {
  public:
    static constexpr int kColumns = 18;
    static constexpr int kRows = 12;

    std::uint8_t operator()(int i, int j) const { return cells_[i + 1][j + 1]; }
    std::uint8_t& operator()(int i, int j) { return cells_[i + 1][j + 1]; }

    int BlockCount() const {
        int count = 0;
        for (int i = 0; i < kColumns; ++i)
            for (int j = 0; j < kRows; ++j)
                count += (*this)(i, j) != 0;
        return count;
    }

    friend bool operator==(const BlockGrid&, const BlockGrid&) = default;

  private:
    std::array<std::array<std::uint8_t, kRows + 2>, kColumns + 2> cells_{};
};

} // namespace zimora
