#include "play/PlaceWords.h"

#include "board/Tiles.h"
#include "play/GameState.h"

#include <array>

namespace zimora {

namespace {

constexpr std::array<std::string_view, kPictureCount + 1> kFaceNames{
    "",
    "Crak 1", "Crak 2", "Crak 3", "Crak 4", "Crak 5", "Crak 6", "Crak 7", "Crak 8", "Crak 9",
    "Bamboo 1", "Bamboo 2", "Bamboo 3", "Bamboo 4", "Bamboo 5", "Bamboo 6", "Bamboo 7",
    "Bamboo 8", "Bamboo 9",
    "Dot 1", "Dot 2", "Dot 3", "Dot 4", "Dot 5", "Dot 6", "Dot 7", "Dot 8", "Dot 9",
    "Plum", "Orchid", "Chrysanthemum", "Bamboo flower",
    "Spring", "Summer", "Autumn", "Winter",
    "Red dragon", "Green dragon", "White dragon",
    "East wind", "South wind", "West wind", "North wind"};

// The colours of the blocks in the order of their numbers, as the block pictures show them.
constexpr std::array<std::string_view, 6> kBlockColours{"Empty",  "Green", "Orange",
                                                       "Yellow", "Red",   "Blue"};

} // namespace

std::string_view TileFaceName(int tile) {
    if (tile < 1 || tile > kTileCount)
        return "No tile";
    return kFaceNames[TilePicture(tile)];
}

std::string DescribeTile(const GameState& state, int tile, bool free) {
    std::string words(TileFaceName(tile));
    words += free ? ", free" : ", blocked";
    words += ", layer ";
    words += std::to_string(state.board.tiles[tile].z);
    if (tile == state.FirstSelected || tile == state.SecondSelected)
        words += ", selected";
    else if (tile == state.HintTile1 || tile == state.HintTile2)
        words += ", hint";
    return words;
}

std::string DescribeGridTile(int tile, bool turned, int column, int row) {
    std::string words = turned ? std::string(TileFaceName(tile)) + ", turned" : "Face down";
    words += ", column " + std::to_string(column) + ", row " + std::to_string(row);
    return words;
}

std::string DescribeBlock(int colour, int groupSize) {
    std::string words(kBlockColours[colour >= 0 && colour < 6 ? colour : 0]);
    words += " block";
    if (colour != 0)
        words += groupSize > 1 ? ", group of " + std::to_string(groupSize) : ", alone";
    return words;
}

std::string DescribeBlocksRemoved(int count, int left) {
    return std::to_string(count) + " blocks removed, " + std::to_string(left) + " left.";
}

std::string DescribePairRemoved(int first, int second) {
    std::string words = "Pair removed: ";
    words += TileFaceName(first);
    words += " and ";
    words += TileFaceName(second);
    words += '.';
    return words;
}

std::string DescribeHint(int first, int second) {
    std::string words = "Hint: ";
    words += TileFaceName(first);
    words += " and ";
    words += TileFaceName(second);
    words += '.';
    return words;
}

std::string DescribeRefusedPair(int first, int second) {
    std::string words(TileFaceName(first));
    words += " and ";
    words += TileFaceName(second);
    words += " do not match.";
    return words;
}

std::string DescribeEditorPlace(int column, int row, int layer, EditorPlace place,
                                int tilesToPlace) {
    constexpr std::string_view kPlaces[] = {"tile", "tile under another", "empty",
                                            "overlaps a tile", "nothing to rest on"};
    std::string words = "Column " + std::to_string(column) + ", row " + std::to_string(row) +
                        ", layer " + std::to_string(layer) + ": ";
    words += kPlaces[static_cast<int>(place)];
    words += ". " + std::to_string(tilesToPlace) + " tiles to place.";
    return words;
}

} // namespace zimora
