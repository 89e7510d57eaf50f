#pragma once

#include "board/Board.h"
#include "board/Deal.h"
#include "board/RandomGenerator.h"
#include "platform/Clock.h"

#include <cstdint>

namespace zimora {

// Counts the moves left on the board the way the game's status line does; the random exchange
// stops as soon as this reports one.
class MoveCounter {
public:
    virtual ~MoveCounter() = default;
    virtual std::int32_t CountMoves() = 0;
};

inline constexpr int kExchangePassLimit = 101;
inline constexpr int kShufflePassLimit = 200;

// Exchanges every tile with one on a randomly drawn occupied cell, pass after pass, until a
// move exists or 101 passes are made. The tiles keep the occupied cells; the generator goes on
// with the sequence of the deal, so a specific game reshuffles the same way every time.
void RandomExchange(BoardState& state, RandomGenerator& random, MoveCounter& moves);

enum class ShuffleOutcome {
    Shuffled,
    TooFewFree, // fewer than two free tiles: nothing to build on; the board is unchanged
    GaveUp,     // the backward game needed more than 200 passes; the board is unchanged
};

// Redistributes the tiles on the board over the cells they occupy by playing the remaining
// game backwards, so that the tiles left can be cleared under the standard free rule. Seeded
// from the clock: a winnable reshuffle is never reproducible.
ShuffleOutcome ShuffleBoard(BoardState& state, RandomGenerator& random, const Clock& clock,
                            DealObserver* observer = nullptr, PositionList* removalOrder = nullptr);

} // namespace zimora
