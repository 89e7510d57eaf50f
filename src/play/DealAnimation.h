#pragma once

#include "board/Board.h"
#include "board/Deal.h"
#include "board/Tiles.h"
#include "play/GameInterfaces.h"

#include <array>
#include <cstdint>

namespace zimora {

// The pace of every motion the games show (a deal, a Rivers slide, a Clicks fall): while one is
// on show the window's timer steps this often, and each step shows one frame.
inline constexpr std::uint32_t kAnimationFrameMs = 16;

// A deal or a reshuffle as "Animate Board while building the tiles" shows it. While the dealer
// works, this observer notes the order in which tiles, or pairs, reach the board; once the deal
// is made, the board is shown filling in that order, a share of it each frame. The game state
// holds the whole deal all along, so rules, counters and the winnable watch never see a board
// in the making; only what is drawn lags behind.
class DealAnimation final : public DealObserver {
  public:
    // The largest deal is shown in this many frames, about as long as drawing it tile by tile
    // took while it was being made; a deal of fewer steps shows one step a frame.
    static constexpr int kMostFrames = 8;

    // Notes the next deal or reshuffle of `board`: a step for each tile placed when `tiles`,
    // for each pair placed when `pairs`. Whatever was on show before is dropped.
    void Record(const BoardState& board, bool tiles, bool pairs);
    void BeforePlacing() override;
    void TilePlaced(int tile) override;
    void PairPlaced() override;

    // The deal noted is complete: from now on it is shown from a board without its tiles.
    // Nothing is shown when no step was noted.
    void Show();
    // Forgets the deal, noted or on show.
    void Stop();
    bool Running() const { return stepsShown_ < steps_; }
    // Adds the next frame's tiles to what is on show and draws them into `view` from `board`,
    // the game's board. Returns true when this frame completed the deal.
    bool Step(BoardState& board, GameView& view);

    // While it lives and a deal is on show, `board` holds what is on show instead of the deal,
    // so that a redraw draws no more than the animation has shown so far.
    class Showing {
      public:
        Showing(DealAnimation& animation, BoardState& board);
        ~Showing();
        Showing(const Showing&) = delete;
        Showing& operator=(const Showing&) = delete;

      private:
        DealAnimation& animation_;
        BoardState& board_;
        bool swapped_;
    };

  private:
    void Note(int tile);

    const BoardState* dealt_ = nullptr;
    bool tiles_ = false, pairs_ = false;
    // The tiles in the order they were placed, and where they lie in the deal.
    std::array<std::uint8_t, kTileCount> order_{};
    std::array<Position, kTileCount> at_{};
    std::array<bool, kTileCount + 1> noted_{};
    int notedCount_ = 0;
    int tilesPerStep_ = 1;
    int steps_ = 0, stepsShown_ = 0, framesShown_ = 0;
    // The board as drawn: the deal without the tiles of the steps still to come.
    BoardState shown_;
};

} // namespace zimora
