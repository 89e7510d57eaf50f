/*
 * Plays a backward game over a board's UndealtMark cells, kept in a 1-based list scanned by layer,
 * row and column. That scan fixes the numbering the random draws index. Each move first counts the
 * free positions still set, then draws random list entries until two distinct free ones turn up,
 * and clears them.
 */
#include "board/BackwardGame.h"

#include "board/FreeRules.h"
#include "board/Tiles.h"

namespace zimora {

BackwardGame::BackwardGame(const Board& board) {
    for (int z = 1; z <= kLayers; ++z)
        for (int y = 1; y <= kRows; ++y)
            for (int x = 1; x <= kColumns; ++x)
                if (board(x, y, z) == UndealtMark)
                    positions_[++positionCount_] = {x, y, z};
}

int BackwardGame::FreeCount(const Board& board) const {
    int free = 0;
    for (int k = 1; k <= positionCount_; ++k)
        free += board(positions_[k]) != 0 && IsPositionFree(board, positions_[k]);
    return free;
}

bool BackwardGame::RemoveFreePair(Board& board, RandomGenerator& random, Position& first,
                                  Position& second) const {
    // With fewer than two free positions, the second DrawFree could never find one apart from the
    // first.
    if (FreeCount(board) <= 1)
        return false;
    first = DrawFree(board, random, nullptr);
    second = DrawFree(board, random, &first);
    board(first) = 0;
    board(second) = 0;
    return true;
}

// Draws positions until one still holds UndealtMark, is free and differs from `other`.
Position BackwardGame::DrawFree(const Board& board, RandomGenerator& random,
                                const Position* other) const {
    for (;;) {
        const Position& p =
            positions_[random.RandomBelow(static_cast<std::uint32_t>(positionCount_)) + 1];
        if (board(p) == UndealtMark && IsPositionFree(board, p) && (!other || !(p == *other)))
            return p;
    }
}

} // namespace zimora
