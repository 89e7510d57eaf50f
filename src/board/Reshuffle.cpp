#include "board/Reshuffle.h"

#include "board/FreeRules.h"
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
    PositionList positions{};
    int P = 0;
    std::array<std::uint8_t, 145> RemainingTiles{}; // indexed from 1
    int R = 0;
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

int CountFree(const Board& board, const ShuffleWork& work) {
    int free = 0;
    for (int k = 1; k <= work.P; ++k)
        free += board(work.positions[k]) != 0 && IsPositionFree(board, work.positions[k]);
    return free;
}

Position DrawFree(const Board& board, const ShuffleWork& work, RandomGenerator& random,
                  const Position* other) {
    for (;;) {
        const Position& p =
            work.positions[random.RandomBelow(static_cast<std::uint32_t>(work.P)) + 1];
        if (board(p) == UndealtMark && IsPositionFree(board, p) && (!other || !(p == *other)))
            return p;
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
                if (board(x, y, z) != 0) {
                    work.occupancy(x, y, z) = UndealtMark;
                    work.positions[++work.P] = {x, y, z};
                }
    WriteOccupancy(board, work.occupancy);

    if (CountFree(board, work) < 2) {
        Restore(state, work);
        return ShuffleOutcome::TooFewFree;
    }
    for (int tile = 1; tile <= tileCount; ++tile) {
        const Position& p = work.saved[tile];
        if (p.x > 0 && p.y > 0 && p.z > 0)
            work.RemainingTiles[++work.R] = static_cast<std::uint8_t>(tile);
    }

    int n = 1;
    int passes = 0;
    random.SeedFromClock(clock);
    PositionList localOrder{};
    PositionList& RemovalOrder = removalOrder ? *removalOrder : localOrder;
    do {
        ++passes;
        if (CountFree(board, work) <= 1) {
            WriteOccupancy(board, work.occupancy);
            n = 1;
        } else {
            RemovalOrder[n] = DrawFree(board, work, random, nullptr);
            RemovalOrder[n + 1] = DrawFree(board, work, random, &RemovalOrder[n]);
            board(RemovalOrder[n]) = 0;
            board(RemovalOrder[n + 1]) = 0;
            n += 2;
        }
    } while (n <= work.R && passes <= kShufflePassLimit);

    if (passes > kShufflePassLimit) {
        Restore(state, work);
        return ShuffleOutcome::GaveUp;
    }

    WriteOccupancy(board, Board{});
    for (int tile = 1; tile <= tileCount; ++tile)
        tiles[tile] = {};
    n -= 2;
    do {
        const int d = static_cast<int>(random.RandomBelow(static_cast<std::uint32_t>(work.R - 1))) + 1;
        const int e = d % 2 == 1 ? d + 1 : d - 1;
        const int a = work.RemainingTiles[d];
        const int b = work.RemainingTiles[e];
        if (TileTable::IsPlaced(tiles[a]) || TileTable::IsPlaced(tiles[b]))
            continue;
        tiles[a] = RemovalOrder[n];
        tiles[b] = RemovalOrder[n + 1];
        board(RemovalOrder[n]) = static_cast<std::uint8_t>(a);
        board(RemovalOrder[n + 1]) = static_cast<std::uint8_t>(b);
        notify.PairPlaced();
        n -= 2;
    } while (n >= 1);
    return ShuffleOutcome::Shuffled;
}

} // namespace zimora
