#pragma once

#include "board/Board.h"
#include "board/RandomGenerator.h"

#include <array>

namespace zimora {

using PositionList = std::array<Position, 145>; // indexed from 1

// A game played backwards, which both the winnable deal and the winnable reshuffle build on:
// starting from cells that all hold UndealtMark, free pairs come off until none is left. Tiles
// put back onto the removed pairs in reverse order then form a board that can be cleared. The
// positions are numbered from 1 in the order of the cells by layer, row and column, and every
// draw picks one by that number, so a seeded generator plays the same game everywhere.
class BackwardGame {
  public:
    // The game on the cells of `board` that hold UndealtMark.
    explicit BackwardGame(const Board& board);

    int PositionCount() const { return positionCount_; }
    // The positions still on `board` that are free.
    int FreeCount(const Board& board) const;
    // One move: draws a free position that still holds UndealtMark, then a second one apart
    // from it, and clears both on `board`. False, drawing and clearing nothing, when fewer than
    // two positions are free: the game is stuck and has to start again.
    bool RemoveFreePair(Board& board, RandomGenerator& random, Position& first,
                        Position& second) const;

  private:
    Position DrawFree(const Board& board, RandomGenerator& random, const Position* other) const;

    PositionList positions_{};
    int positionCount_ = 0;
};

} // namespace zimora
