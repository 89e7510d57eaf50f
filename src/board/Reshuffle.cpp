#include "board/Reshuffle.h"

#include "board/BackwardGame.h"
#include "board/Tiles.h"

#include <algorithm>
#include <utility>

namespace zimora {

void RandomExchange(BoardState& state, RandomGenerator& random, MoveCounter& moves) {
    Board& board = state.board;
    TileTable& tiles = state.tiles;
    int passes = 0;
    std::int32_t moveCount = 0;
    do {
        for (int x = 1; x <= kColumns; ++x)
            for (int y = 1; y <= kRows; ++y)
                for (int z = 1; z <= kLayers; ++z) {
                    const int c = board(x, y, z);
                    if (c == 0)
                        continue;
                    Position other;
                    do {
                        other.x = static_cast<int>(random.RandomBelow(kColumns)) + 1;
                        other.y = static_cast<int>(random.RandomBelow(kRows)) + 1;
                        other.z = static_cast<int>(random.RandomBelow(kLayers)) + 1;
                    } while (board(other) == 0);
                    const int d = board(other);
                    std::swap(tiles[c], tiles[d]);
                    board(other) = static_cast<std::uint8_t>(c);
                    board(x, y, z) = static_cast<std::uint8_t>(d);
                }
        moveCount = moves.CountMoves();
        ++passes;
    } while (moveCount <= 0 && passes < kExchangePassLimit);
}

namespace {

struct ShuffleWork {
    TileTable saved;
    Board occupancy;
    std::array<std::uint8_t, 145> remainingTiles{}; // indexed from 1
    int remainingCount = 0;
};

void WriteOccupancy(Board& board, const Board& occupancy) {
    for (int z = 1; z <= kLayers; ++z)
        for (int y = 1; y <= kRows; ++y)
            for (int x = 1; x <= kColumns; ++x)
                board(x, y, z) = occupancy(x, y, z);
}

void Restore(BoardState& state, const ShuffleWork& work) {
    WriteOccupancy(state.board, work.occupancy);
    for (int tile = 1; tile <= state.TileCount; ++tile) {
        state.tiles[tile] = work.saved[tile];
        if (TileTable::IsPlaced(work.saved[tile]))
            state.board(work.saved[tile]) = static_cast<std::uint8_t>(tile);
    }
}

} // namespace

ShuffleOutcome ShuffleBoard(BoardState& state, RandomGenerator& random, const Clock& clock,
                            DealObserver* observer, PositionList* removalOrder) {
    static DealObserver silentObserver;
    DealObserver& notify = observer ? *observer : silentObserver;
    Board& board = state.board;
    TileTable& tiles = state.tiles;
    const int tileCount = std::min<int>(state.TileCount, kTileCount);

    notify.BeforePlacing();

    ShuffleWork work;
    for (int tile = 1; tile <= tileCount; ++tile) {
        work.saved[tile] = tiles[tile];
        tiles[tile] = {};
    }
    for (int z = 1; z <= kLayers; ++z)
        for (int y = 1; y <= kRows; ++y)
            for (int x = 1; x <= kColumns; ++x)
                if (board(x, y, z) != 0)
                    work.occupancy(x, y, z) = UndealtMark;
    WriteOccupancy(board, work.occupancy);
    const BackwardGame game(board);

    if (game.FreeCount(board) < 2) {
        Restore(state, work);
        return ShuffleOutcome::TooFewFree;
    }
    for (int tile = 1; tile <= tileCount; ++tile) {
        const Position& p = work.saved[tile];
        if (p.x > 0 && p.y > 0 && p.z > 0)
            work.remainingTiles[++work.remainingCount] = static_cast<std::uint8_t>(tile);
    }

    int n = 1;
    int passes = 0;
    random.SeedFromClock(clock);
    PositionList localOrder{};
    PositionList& order = removalOrder ? *removalOrder : localOrder;
    // A stuck game starts again from the occupied cells; every move and every new start counts
    // as a pass.
    do {
        ++passes;
        if (game.RemoveFreePair(board, random, order[n], order[n + 1])) {
            n += 2;
        } else {
            WriteOccupancy(board, work.occupancy);
            n = 1;
        }
    } while (n <= work.remainingCount && passes <= kShufflePassLimit);

    if (passes > kShufflePassLimit) {
        Restore(state, work);
        return ShuffleOutcome::GaveUp;
    }

    WriteOccupancy(board, Board{});
    for (int tile = 1; tile <= tileCount; ++tile)
        tiles[tile] = {};
    n -= 2;
    do {
        const auto drawn = random.RandomBelow(static_cast<std::uint32_t>(work.remainingCount - 1));
        const int d = static_cast<int>(drawn) + 1;
        const int e = d % 2 == 1 ? d + 1 : d - 1;
        const int a = work.remainingTiles[d];
        const int b = work.remainingTiles[e];
        if (TileTable::IsPlaced(tiles[a]) || TileTable::IsPlaced(tiles[b]))
            continue;
        tiles[a] = order[n];
        tiles[b] = order[n + 1];
        board(order[n]) = static_cast<std::uint8_t>(a);
        board(order[n + 1]) = static_cast<std::uint8_t>(b);
        notify.PairPlaced();
        n -= 2;
    } while (n >= 1);
    return ShuffleOutcome::Shuffled;
}

} // namespace zimora
