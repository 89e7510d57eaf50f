#pragma once

#include "games/RiverPath.h"
#include "play/TileMatching.h"

#include <cstdint>

namespace zimora {

// Rivers: two tiles of one face group come off when a river joins them, a line of at most
// three straight runs through empty places, around the outside of the block if need be (see
// FindRiver). Every tile may be selected. With "Animate Tile Rivers in Mahjongg Rivers" the
// tile selected first slides along the river to its partner, a frame each timer step, before
// both vanish; Back puts it back where it lay before the slide. Easy deals 84 tiles on one layer,
// Hard 144 on two. There is no count of moves and no dead end: the player goes back or reshuffles,
// which costs nothing.
class Rivers final : public TileMatching {
  public:
    using TileMatching::TileMatching;

    // A long river is drawn in at most this many frames, so that any slide takes about a third
    // of a second; shorter ones show every step.
    static constexpr int kMostSlideFrames = 20;

    static constexpr GameTraits kTraits{.canShuffle = true};

    Mode PlayMode() const override { return ModeRivers; }
    const GameTraits& Traits() const override { return kTraits; }
    void Start(const GameStart& start) override;
    // Starts a game as `start` says, dealt from the generator state `generatorState` instead of
    // the clock, so that a game can be dealt again.
    void StartFrom(const GameStart& start, std::uint32_t generatorState);
    bool Busy() const override { return sliding_; }
    bool Animating() const override { return sliding_; }
    void MouseMove(int px, int py) override;
    void TimerStep() override;
    int PanelPicture() const override;
    // The board and its history are the frame's; a game is kept only between slides.
    void RestoreState(SavedGameReader& saved) override;

    // Makes the move of a player who selected `first` and then clicked `second`, two different
    // tiles of one face group on the board, slide and all, without waiting for the timer.
    // Returns whether the pair came off.
    bool PlayPair(int second, int first);
    // The river found for the last pair tried; empty when none joined it.
    const RiverPath& LastRiver() const { return river_; }

  protected:
    void MatchPair() override;

  private:
    void SlideFrame();
    void SlideStep(const Position& to);
    void TakePairOff();

    RiverPath river_;
    // The slide under way: the tile that slides, its partner, the cell it started from and
    // the steps of the river taken so far.
    int slidingTile_ = 0;
    int partner_ = 0;
    Position slideStart_{};
    int stepsTaken_ = 0;
    bool sliding_ = false;
};

} // namespace zimora
