#include "board/Geometry.h"

#include <algorithm>

namespace zimora {

namespace {

// Floor division, also for negative numerators (points left of or above the origin).
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

} // namespace

int WhatTileThere(const Board& board, int px, int py) {
    int hit = 0;
    for (int z = 1; z <= kLayers; ++z) {
        // Only anchors whose image box can contain the point: 20x + 6z - 52 <= px < 20x + 6z - 6
        // and 25y - 6z - 59 <= py < 25y - 6z - 3. Visiting just those, in the scan order, gives
        // the same last hit as the scan of every cell.
        const int xLow = std::max(1, FloorDiv(px - 6 * z + 6, 20) + 1);
        const int xHigh = std::min(kColumns, FloorDiv(px - 6 * z + 52, 20));
        const int yLow = std::max(1, FloorDiv(py + 6 * z + 3, 25) + 1);
        const int yHigh = std::min(kRows, FloorDiv(py + 6 * z + 59, 25));
        for (int x = xHigh; x >= xLow; --x)
            for (int y = yLow; y <= yHigh; ++y)
                if (const int cell = board(x, y, z); cell != 0)
                    hit = cell;
    }
    return hit;
}

} // namespace zimora
