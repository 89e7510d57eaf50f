#include "board/Deal.h"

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
    if (options.UseSeed && options.RandomSeed > 0)
        random.Seed(static_cast<std::uint32_t>(options.RandomSeed));
    else
        random.SeedFromClock(clock);
}

void PlaceAtRandom(BoardState& state, RandomGenerator& random, DealObserver& observer) {
    int tile = 1;
    do {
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

int CountFreePositions(const Board& board, const PositionList& positions, int count) {
    int free = 0;
    for (int k = 1; k <= count; ++k)
        free += board(positions[k]) != 0 && IsPositionFree(board, positions[k]);
    return free;
}

// Draws positions until one still holds UndealtMark, is free and differs from `other`.
Position DrawFreePosition(const Board& board, const PositionList& positions, int count,
                          RandomGenerator& random, const Position* other) {
    for (;;) {
        const Position& p = positions[random.RandomBelow(static_cast<std::uint32_t>(count)) + 1];
        if (board(p) == UndealtMark && IsPositionFree(board, p) && (!other || !(p == *other)))
            return p;
    }
}

DealStatus CreateBoard(BoardState& state, const LayoutTemplate& layout, RandomGenerator& random,
                       const Clock& clock, const DealOptions& options, DealObserver& observer,
                       DealOutcome& outcome) {
    observer.BeforePlacing();

    PositionList positions{};
    const auto loadPositions = [&] {
        LoadPositions(state.board, layout);
        int count = 0;
        for (int z = 1; z <= kLayers; ++z)
            for (int y = 1; y <= kRows; ++y)
                for (int x = 1; x <= kColumns; ++x)
                    if (state.board(x, y, z) == UndealtMark)
                        positions[++count] = {x, y, z};
        return count;
    };
    const int P = loadPositions();
    state.TilesLeft = P;
    state.TileCount = kTileCount;

    SeedForDeal(random, clock, options);

    // The backward game: remove free pairs from the full layout until it is empty. A stuck game
    // starts again from the full layout and goes on drawing from the same sequence.
    PositionList& RemovalOrder = outcome.RemovalOrder;
    int n = 1;
    while (n <= P) {
        if (CountFreePositions(state.board, positions, P) <= 1) {
            if (++outcome.restarts > kBackwardRestartLimit)
                return DealStatus::Stuck;
            loadPositions();
            n = 1;
            continue;
        }
        RemovalOrder[n] = DrawFreePosition(state.board, positions, P, random, nullptr);
        RemovalOrder[n + 1] =
            DrawFreePosition(state.board, positions, P, random, &RemovalOrder[n]);
        state.board(RemovalOrder[n]) = 0;
        state.board(RemovalOrder[n + 1]) = 0;
        n += 2;
    }

    // Give each removed pair two tiles of one face group, the last removed pair first.
    n -= 2;
    do {
        const int a = static_cast<int>(random.RandomBelow(static_cast<std::uint32_t>(P))) + 1;
        const int b = static_cast<int>(random.RandomBelow(static_cast<std::uint32_t>(P))) + 1;
        if (FaceGroup(a) != FaceGroup(b) || a == b || TileTable::IsPlaced(state.tiles[a]) ||
            TileTable::IsPlaced(state.tiles[b]))
            continue;
        state.board(RemovalOrder[n]) = static_cast<std::uint8_t>(a);
        state.board(RemovalOrder[n + 1]) = static_cast<std::uint8_t>(b);
        state.tiles[a] = RemovalOrder[n];
        state.tiles[b] = RemovalOrder[n + 1];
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
    const BoardState before = state;

    state.TilesLeft = LoadPositions(state.board, layout);
    state.TileCount = kTileCount;
    for (int tile = 1; tile <= kTileCount; ++tile)
        state.tiles[tile] = {};
    notify.BeforePlacing();

    if (options.Winnable) {
        outcome.status = CreateBoard(state, layout, random, clock, options, notify, outcome);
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
    return "";
}

} // namespace zimora
