#pragma once

#include "platform/TranslatableText.h"

#include <string>
#include <string_view>

namespace zimora {

struct GameState;

// The board in words, for a player who hears it through a screen reader: what a tile shows,
// where it lies and what may be done with it. The texts are marked for translation in the
// context "Speech", the names and numbers put into them as words.

// The face of `tile` (1..144): "Crak 3", "Bamboo 9", "Dot 1", "Plum", "Spring", "Red dragon",
// "East wind".
std::string_view TileFaceName(int tile);

// A tile of the board as the player sees it: its face, whether it is free or blocked, its
// layer, and whether it is selected or shown as a hint: "Bamboo 3, free, layer 2, selected".
Message DescribeTile(const GameState& state, int tile, bool free);

// A tile of a flat grid of tiles, at its one-based `column` and `row`, which shows its face
// only while turned: "Bamboo 3, turned, column 2, row 1" or "Face down, column 2, row 1".
Message DescribeGridTile(int tile, bool turned, int column, int row);

// A block of a field of blocks: its colour (1..5) and the size of the group it belongs to, 1
// for a block that cannot be taken: "Red block, group of 4".
Message DescribeBlock(int colour, int groupSize);

// A group of blocks just taken off, and the blocks left: "5 blocks removed, 211 left."
Message DescribeBlocksRemoved(int count, int left);

// The pair just taken off: "Pair removed: Dot 3 and Dot 3."
Message DescribePairRemoved(int first, int second);

// The pair a hint shows: "Hint: Dot 3 and Dot 3."
Message DescribeHint(int first, int second);

// Two tiles that are no pair: "Crak 2 and Dot 5 do not match."
Message DescribeRefusedPair(int first, int second);

// A position of the layout editor: a tile there, one with another resting on it, or an empty
// position that takes a tile, overlaps one, or has nothing under it to rest on.
enum class EditorPlace { Tile, Covered, Empty, Overlapping, Unsupported };

// "Column 5, row 3, layer 2: empty. 140 tiles to place."
Message DescribeEditorPlace(int column, int row, int layer, EditorPlace place, int tilesToPlace);

} // namespace zimora
