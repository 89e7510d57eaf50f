#pragma once

#include "board/BackwardGame.h"
#include "board/Board.h"
#include "board/Layout.h"
#include "board/RandomGenerator.h"
#include "platform/Clock.h"

#include <array>
#include <cstdint>

namespace zimora {

// Lets the window animate a deal. The dealer calls every hook; the game decides from its mode
// and options whether a hook draws anything.
class DealObserver {
public:
    virtual ~DealObserver() = default;
    // The board holds only undealt positions (or, in a reshuffle, its old tiles) and is about
    // to receive tiles.
    virtual void BeforePlacing() {}
    // The random deal has put `tile` on the board.
    virtual void TilePlaced(int tile) { (void)tile; }
    // The winnable deal or reshuffle has put one more pair on the board.
    virtual void PairPlaced() {}
};

struct DealOptions {
    bool Winnable = false;   // "Winnable Layouts (in at least one way)"
    bool UseSeed = false;    // "Random Seed": a specific game
    std::int32_t RandomSeed = 0; // the game number; 0 or less deals as a random game
};

enum class DealStatus {
    Dealt,
    // The layout has no positions, an odd number of them, or more than 144.
    InvalidLayout,
    // The winnable deal's backward game got stuck kBackwardRestartLimit times in a row.
    Stuck,
};

// Far beyond what any shipped layout needs (they restart a few times at most), so that a game
// number never deals differently because of it; it only stops a layout on which the backward
// game can never finish, such as a tower whose single top tile is the only free one.
inline constexpr int kBackwardRestartLimit = 20000;

struct DealOutcome {
    DealStatus status = DealStatus::Dealt;
    // Winnable deal only: removing the pairs RemovalOrder[1, 2], [3, 4], ... clears the board
    // under the standard free rule.
    PositionList RemovalOrder{};
    int restarts = 0;
};

// Deals tiles onto every position of `layout`: at random, or, with options.Winnable, by playing
// a random game backwards so that at least one complete solution exists. The generator is
// seeded with the game number for a specific game, else from the clock; every draw below is
// taken in a fixed order, so a game number deals the same board everywhere. On any status
// other than Dealt the board state is left exactly as it was.
DealOutcome Deal(BoardState& state, const LayoutTemplate& layout, RandomGenerator& random,
                 const Clock& clock, const DealOptions& options, DealObserver* observer = nullptr);

// A message for the player about a deal that did not happen.
const char* DealFailureMessage(DealStatus status);

} // namespace zimora
