/*
 * Deals tiles onto a layout's positions, either scattered at random or as a winnable board built
 * by reversing a random backward game. Deal validates the layout, clears the tile table, loads
 * UndealtMark into each position and notifies the observer, then seeds the generator and
 * dispatches. When the winnable path fails, Deal restores the board state it copied beforehand. A
 * shared observer whose hooks do nothing serves when the caller passes none.
 */
#include "board/Deal.h"

#include "board/BackwardGame.h"
#include "board/FreeRules.h"
#include "board/Tiles.h"

namespace zimora {

namespace {

DealObserver silentObserver;

// Writes the layout into the playing range: UndealtMark on every position, 0 elsewhere.
// Returns the number of positions.
int LoadPositions(Board& board, const LayoutTemplate& layout) {
    int count = 0;
    for (int z = 1; z <= kLayers; ++z)
        for (int y = 1; y <= kRows; ++y)
            for (int x = 1; x <= kColumns; ++x) {
                const bool present = layout.At(x, y, z) != 0;
                board(x, y, z) = present ? UndealtMark : 0;
                count += present;
            }
    return count;
}

void SeedForDeal(RandomGenerator& random, const Clock& clock, const DealOptions& options) {
    // A game number of 0 or less falls back to the clock, as for a random game.
    if (options.UseSeed && options.RandomSeed > 0)
        random.Seed(static_cast<std::uint32_t>(options.RandomSeed));
    else
        random.SeedFromClock(clock);
}

void PlaceAtRandom(BoardState& state, RandomGenerator& random, DealObserver& observer) {
    int tile = 1;
    do {
        // Draws cells over the whole playing range and keeps only those still undealt, so tiles
        // 1..TilesLeft land in random order; cells outside the layout hold 0 and are passed over.
        const int x = static_cast<int>(random.RandomBelow(kColumns)) + 1;
        const int y = static_cast<int>(random.RandomBelow(kRows)) + 1;
        const int z = static_cast<int>(random.RandomBelow(kLayers)) + 1;
        if (state.board(x, y, z) == UndealtMark) {
            state.board(x, y, z) = static_cast<std::uint8_t>(tile);
            state.tiles[tile] = {x, y, z};
            observer.TilePlaced(tile);
            ++tile;
        }
    } while (tile != state.TilesLeft + 1);
}

// Deals by playing a random game backwards: free pairs come off the full layout until it is
// empty, and each removed pair then receives two tiles of one face group, the last removed pair
// first, so that removing the pairs in the order they came off clears the board.
DealStatus DealWinnable(BoardState& state, const LayoutTemplate& layout, RandomGenerator& random,
                        const Clock& clock, const DealOptions& options, DealObserver& observer,
                        DealOutcome& outcome) {
    observer.BeforePlacing();

    LoadPositions(state.board, layout);
    const BackwardGame game(state.board);
    const int positionCount = game.PositionCount();
    state.TilesLeft = positionCount;
    state.TileCount = kTileCount;

    SeedForDeal(random, clock, options);

    // A stuck game starts again from the full layout and goes on drawing from the same sequence.
    PositionList& order = outcome.RemovalOrder;
    int n = 1;
    // Each pair fills order[n] and order[n + 1]. The position count is even, so with 144 positions
    // n ends at 145 and the step below restarts from pair [143, 144].
    while (n <= positionCount) {
        if (game.RemoveFreePair(state.board, random, order[n], order[n + 1])) {
            n += 2;
            continue;
        }
        // The restart count persists across restarts, so the limit bounds the total number of
        // stuck games.
        if (++outcome.restarts > kBackwardRestartLimit)
            return DealStatus::Stuck;
        LoadPositions(state.board, layout);
        n = 1;
    }

    n -= 2;
    do {
        // Rejection sampling over tile numbers 1..positionCount: a draw pair is kept only when the
        // tiles share a face group, differ, and are still unplaced in the table that Deal cleared.
        // Pairs are filled from the last removed back to the first.
        const int a =
            static_cast<int>(random.RandomBelow(static_cast<std::uint32_t>(positionCount))) + 1;
        const int b =
            static_cast<int>(random.RandomBelow(static_cast<std::uint32_t>(positionCount))) + 1;
        if (FaceGroup(a) != FaceGroup(b) || a == b || TileTable::IsPlaced(state.tiles[a]) ||
            TileTable::IsPlaced(state.tiles[b]))
            continue;
        state.board(order[n]) = static_cast<std::uint8_t>(a);
        state.board(order[n + 1]) = static_cast<std::uint8_t>(b);
        state.tiles[a] = order[n];
        state.tiles[b] = order[n + 1];
        observer.PairPlaced();
        n -= 2;
    } while (n >= 1);
    return DealStatus::Dealt;
}

} // namespace

DealOutcome Deal(BoardState& state, const LayoutTemplate& layout, RandomGenerator& random,
                 const Clock& clock, const DealOptions& options, DealObserver* observer) {
    DealOutcome outcome;
    if (!DealabilityProblem(layout).empty()) {
        outcome.status = DealStatus::InvalidLayout;
        return outcome;
    }
    DealObserver& notify = observer ? *observer : silentObserver;
    // Copied before anything changes, so a Stuck or other failed winnable deal leaves the caller's
    // state untouched.
    const BoardState before = state;

    state.TilesLeft = LoadPositions(state.board, layout);
    state.TileCount = kTileCount;
    for (int tile = 1; tile <= kTileCount; ++tile)
        state.tiles[tile] = {};
    notify.BeforePlacing();

    if (options.Winnable) {
        outcome.status = DealWinnable(state, layout, random, clock, options, notify, outcome);
        if (outcome.status != DealStatus::Dealt)
            state = before;
    } else {
        SeedForDeal(random, clock, options);
        PlaceAtRandom(state, random, notify);
    }
    return outcome;
}

const char* DealFailureMessage(DealStatus status) {
    switch (status) {
    case DealStatus::Dealt:
        return "";
    case DealStatus::InvalidLayout:
        return "This layout cannot be dealt: it needs an even number of tile positions, "
               "at most 144, none of them overlapping.";
    case DealStatus::Stuck:
        return "No winnable deal could be built on this layout. Try it without "
               "\"Winnable Layouts\".";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

} // namespace zimora
