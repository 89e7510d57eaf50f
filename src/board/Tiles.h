#pragma once

#include <cstdint>

namespace zimora {

// The 144 tiles are numbered 1..144; 0 stands for no tile. Four consecutive numbers share a
// face group, which is the whole matching rule: the four flowers (109..112) form one group and
// the four seasons (113..116) another, so any flower matches any flower although their
// pictures differ.
inline constexpr int kTileCount = 144;
inline constexpr int kPictureCount = 42;

// A layout position that has not received its tile yet; only present while dealing or
// reshuffling.
inline constexpr std::uint8_t UndealtMark = 155;

constexpr int FaceGroup(int tile) { return (tile - 1) / 4; }

constexpr bool TilesMatch(int a, int b) { return a != b && FaceGroup(a) == FaceGroup(b); }

// Picture index 1..42 of a tile: Craks 1..9, Bamboos 10..18, Dots 19..27, the four flowers
// 28..31 and four seasons 32..35 one picture each, Dragons 36..38, Winds 39..42.
constexpr int TilePicture(int tile) {
    if (tile <= 108)
        return (tile - 1) / 4 + 1;
    if (tile <= 116)
        return tile - 109 + 28;
    return 36 + (tile - 117) / 4;
}

} // namespace zimora
