#include "play/PlaceWords.h"

#include "board/Tiles.h"
#include "platform/TranslatableText.h"
#include "play/GameState.h"

#include <array>

namespace zimora {

namespace {

constexpr std::array<std::string_view, kPictureCount + 1> kFaceNames{
    "",
    ZIMORA_TEXT("Speech", "Crak 1"),
    ZIMORA_TEXT("Speech", "Crak 2"),
    ZIMORA_TEXT("Speech", "Crak 3"),
    ZIMORA_TEXT("Speech", "Crak 4"),
    ZIMORA_TEXT("Speech", "Crak 5"),
    ZIMORA_TEXT("Speech", "Crak 6"),
    ZIMORA_TEXT("Speech", "Crak 7"),
    ZIMORA_TEXT("Speech", "Crak 8"),
    ZIMORA_TEXT("Speech", "Crak 9"),
    ZIMORA_TEXT("Speech", "Bamboo 1"),
    ZIMORA_TEXT("Speech", "Bamboo 2"),
    ZIMORA_TEXT("Speech", "Bamboo 3"),
    ZIMORA_TEXT("Speech", "Bamboo 4"),
    ZIMORA_TEXT("Speech", "Bamboo 5"),
    ZIMORA_TEXT("Speech", "Bamboo 6"),
    ZIMORA_TEXT("Speech", "Bamboo 7"),
    ZIMORA_TEXT("Speech", "Bamboo 8"),
    ZIMORA_TEXT("Speech", "Bamboo 9"),
    ZIMORA_TEXT("Speech", "Dot 1"),
    ZIMORA_TEXT("Speech", "Dot 2"),
    ZIMORA_TEXT("Speech", "Dot 3"),
    ZIMORA_TEXT("Speech", "Dot 4"),
    ZIMORA_TEXT("Speech", "Dot 5"),
    ZIMORA_TEXT("Speech", "Dot 6"),
    ZIMORA_TEXT("Speech", "Dot 7"),
    ZIMORA_TEXT("Speech", "Dot 8"),
    ZIMORA_TEXT("Speech", "Dot 9"),
    ZIMORA_TEXT("Speech", "Plum"),
    ZIMORA_TEXT("Speech", "Orchid"),
    ZIMORA_TEXT("Speech", "Chrysanthemum"),
    ZIMORA_TEXT("Speech", "Bamboo flower"),
    ZIMORA_TEXT("Speech", "Spring"),
    ZIMORA_TEXT("Speech", "Summer"),
    ZIMORA_TEXT("Speech", "Autumn"),
    ZIMORA_TEXT("Speech", "Winter"),
    ZIMORA_TEXT("Speech", "Red dragon"),
    ZIMORA_TEXT("Speech", "Green dragon"),
    ZIMORA_TEXT("Speech", "White dragon"),
    ZIMORA_TEXT("Speech", "East wind"),
    ZIMORA_TEXT("Speech", "South wind"),
    ZIMORA_TEXT("Speech", "West wind"),
    ZIMORA_TEXT("Speech", "North wind"),
};

// The blocks by the numbers of their colours, as the block pictures show them.
constexpr std::array<const char*, 6> kBlocks{
    ZIMORA_TEXT("Speech", "Empty block"),  ZIMORA_TEXT("Speech", "Green block"),
    ZIMORA_TEXT("Speech", "Orange block"), ZIMORA_TEXT("Speech", "Yellow block"),
    ZIMORA_TEXT("Speech", "Red block"),    ZIMORA_TEXT("Speech", "Blue block")};

// The face of `tile` as a text of its own, translated in its turn.
Message Face(int tile) {
    return Message(std::string(TileFaceName(tile)));
}

// "A and B" with the two faces, in `pattern`.
Message TwoFaces(const char* pattern, int first, int second) {
    return Message(pattern).WithText(Face(first)).WithText(Face(second));
}

} // namespace

std::string_view TileFaceName(int tile) {
    if (tile < 1 || tile > kTileCount)
        return ZIMORA_TEXT("Speech", "No tile");
    return kFaceNames[TilePicture(tile)];
}

Message DescribeTile(const GameState& state, int tile, bool free) {
    Message words = Message(free ? ZIMORA_TEXT("Speech", "%1, free, layer %2")
                                 : ZIMORA_TEXT("Speech", "%1, blocked, layer %2"))
                        .WithText(Face(tile))
                        .With(std::to_string(state.board.tiles[tile].z));
    if (tile == state.FirstSelected || tile == state.SecondSelected)
        return Message::Joined(std::move(words), ZIMORA_TEXT("Speech", ", selected"));
    if (tile == state.HintTile1 || tile == state.HintTile2)
        return Message::Joined(std::move(words), ZIMORA_TEXT("Speech", ", hint"));
    return words;
}

Message DescribeGridTile(int tile, bool turned, int column, int row) {
    if (!turned)
        return Message(ZIMORA_TEXT("Speech", "Face down, column %1, row %2"))
            .With(std::to_string(column))
            .With(std::to_string(row));
    return Message(ZIMORA_TEXT("Speech", "%1, turned, column %2, row %3"))
        .WithText(Face(tile))
        .With(std::to_string(column))
        .With(std::to_string(row));
}

Message DescribeBlock(int colour, int groupSize) {
    Message block = kBlocks[colour >= 0 && colour < 6 ? colour : 0];
    if (colour == 0)
        return block;
    return Message::Joined(
        std::move(block),
        groupSize > 1
            ? Message(ZIMORA_TEXT("Speech", ", group of %1")).With(std::to_string(groupSize))
            : Message(ZIMORA_TEXT("Speech", ", alone")));
}

Message DescribeBlocksRemoved(int count, int left) {
    return Message::Counted(ZIMORA_COUNTED_TEXT("Speech", "%n blocks removed, %1 left."), count)
        .With(std::to_string(left));
}

Message DescribePairRemoved(int first, int second) {
    return TwoFaces(ZIMORA_TEXT("Speech", "Pair removed: %1 and %2."), first, second);
}

Message DescribeHint(int first, int second) {
    return TwoFaces(ZIMORA_TEXT("Speech", "Hint: %1 and %2."), first, second);
}

Message DescribeRefusedPair(int first, int second) {
    return TwoFaces(ZIMORA_TEXT("Speech", "%1 and %2 do not match."), first, second);
}

Message DescribeEditorPlace(int column, int row, int layer, EditorPlace place, int tilesToPlace) {
    constexpr const char* kPlaces[] = {
        ZIMORA_TEXT("Speech", "tile"), ZIMORA_TEXT("Speech", "tile under another"),
        ZIMORA_TEXT("Speech", "empty"), ZIMORA_TEXT("Speech", "overlaps a tile"),
        ZIMORA_TEXT("Speech", "nothing to rest on")};
    return Message::Counted(ZIMORA_COUNTED_TEXT("Speech", "Column %1, row %2, layer %3: %4. %n "
                                                          "tiles to place."),
                            tilesToPlace)
        .With(std::to_string(column))
        .With(std::to_string(row))
        .With(std::to_string(layer))
        .WithText(kPlaces[static_cast<int>(place)]);
}

} // namespace zimora
