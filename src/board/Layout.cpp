#include "board/Layout.h"

#include "board/Tiles.h"

namespace zimora {

int LayoutTemplate::PositionCount() const {
    int count = 0;
    for (const auto& layer : flags)
        for (std::uint8_t flag : layer)
            count += flag != 0;
    return count;
}

namespace {

std::string Describe(int x, int y) {
    return "(column " + std::to_string(x) + ", row " + std::to_string(y) + ")";
}

} // namespace

std::string DealabilityProblem(const LayoutTemplate& layout) {
    const int count = layout.PositionCount();
    if (count == 0)
        return "it holds no tile positions";
    if (count % 2 != 0)
        return "it holds " + std::to_string(count) + " tile positions; the count must be even";
    if (count > kTileCount)
        return "it holds " + std::to_string(count) + " tile positions; at most 144 are allowed";

    // Two anchors of one layer overlap when they are less than two columns and less than two
    // rows apart; looking right and down (and down-left) finds every such pair once.
    for (int z = 1; z <= kLayers; ++z)
        for (int y = 1; y <= kRows; ++y)
            for (int x = 1; x <= kColumns; ++x) {
                if (!layout.At(x, y, z))
                    continue;
                const int others[][2] = {{x + 1, y}, {x - 1, y + 1}, {x, y + 1}, {x + 1, y + 1}};
                for (const auto& other : others) {
                    const int ox = other[0], oy = other[1];
                    if (Board::InPlayingRange(ox, oy, z) && layout.At(ox, oy, z))
                        return "the tiles at " + Describe(x, y) + " and " + Describe(ox, oy) +
                               " overlap on layer " + std::to_string(z);
                }
            }
    return {};
}

std::vector<Position> FloatingPositions(const LayoutTemplate& layout) {
    std::vector<Position> floating;
    for (int z = 2; z <= kLayers; ++z)
        for (int y = 1; y <= kRows; ++y)
            for (int x = 1; x <= kColumns; ++x) {
                if (!layout.At(x, y, z))
                    continue;
                bool supported = false;
                for (int dx = -1; dx <= 1 && !supported; ++dx)
                    for (int dy = -1; dy <= 1 && !supported; ++dy)
                        supported = Board::InPlayingRange(x + dx, y + dy, z - 1) &&
                                    layout.At(x + dx, y + dy, z - 1);
                if (!supported)
                    floating.push_back({x, y, z});
            }
    return floating;
}

} // namespace zimora
