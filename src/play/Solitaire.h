#pragma once

#include "play/PlayerClocks.h"
#include "play/TileMatching.h"
#include "play/WinnableWatch.h"

namespace zimora {

// The ways a solitaire game is dealt, the level of its starts.
enum SolitaireDealing : int {
    // Fully random.
    SolitaireRandom,
    // A number drawn at random and shown, so that the deal can be played again.
    SolitaireRandomNumbered,
    // The number typed under "Random Seed".
    SolitaireNumbered,
};

// Mah-Jongg solitaire on the current layout: free pairs of one face group come off, hints show
// the moves in order, reshuffles and hints cost penalty seconds, and a position without moves
// is told in the status line. With "Tell me when the game can no longer be won" on, every
// position is solved in the background: the status line tells when it can no longer be won and
// how many moves back the game could still be won, and hints show first the moves that keep it
// winnable.
class Solitaire : public TileMatching {
  public:
    using TileMatching::TileMatching;

    static constexpr GameTraits kTraits{.showsMovesLeft = true,
                                        .canShuffle = true,
                                        .quietBetweenSeconds = true,
                                        .playsLayouts = true};

    Mode PlayMode() const override { return ModeSolitaire; }
    const GameTraits& Traits() const override { return kTraits; }
    // Deals the checked layout in the way `start.level` (a SolitaireDealing) names.
    void Start(const GameStart& start) override;
    bool IsFree(int tile) const override;
    void CountMoves(FreeScan& scan) override;
    void NoMovesLeft() override;
    // Follows a fresh count of the moves on the board, as the status line will show it.
    int PanelPicture() const override;
    void Hint() override;
    void Shuffled() override;
    void TakeBackMove() override;
    void TimerStep() override;
    // A game no longer in play has no question for the watch: its search is abandoned.
    void LeftPlay() override;
    // "Vertical Variation" changes the free rule, which a game in play cannot: it starts again
    // once the player agrees.
    void ToggleVertical() override;
    // The board is the frame's; the watch asks about it afresh.
    void RestoreState(SavedGameReader& saved) override;

  protected:
    void MatchPair() override;
    // Prepares a start on the checked layout; false when the deal could not be made.
    bool DealCheckedLayout(bool twoPlayers);
    // Hands the new position to the watch, or drops the question while the option is off.
    void WatchPosition();
    // The game starts: the status line has said nothing about winning yet.
    void WatchNewGame();

  private:
    void TellVerdict(const WinnableReport& report);
    // The number, counted from 1 in the order of the free list, of the move that hint number
    // `hint` shows: the moves that keep the game winnable come first when that is known.
    int HintedMove(int hint, int moves) const;

    WinnableWatch watch_;
    std::uint32_t question_ = 0; // the question about the position on the board, 0 for none
    bool watching_ = false;      // the option when the last question was asked
    WinnableReport report_;      // the answer about the position on the board, once taken
    bool answered_ = false;
    // What the status line last said about winning: none yet, or a verdict with its moves back.
    bool told_ = false;
    WinnableReport::Verdict toldVerdict_ = WinnableReport::Verdict::Winnable;
    int toldBack_ = 0;
};

// Two players take turns on one board; each removed pair ends a turn. The player whose clock
// shows less time when the board is cleared wins. There is no pause, hint, undo or penalty.
class TwoPlayerSolitaire final : public Solitaire {
  public:
    using Solitaire::Solitaire;

    static constexpr GameTraits kTraits{.showsMovesLeft = true,
                                        .showsTime = false,
                                        .canPause = false,
                                        .previewsTiles = false,
                                        .canShuffle = true,
                                        .showsPlayerClocks = true,
                                        .playsLayouts = true};

    Mode PlayMode() const override { return ModeTwoPlayer; }
    const GameTraits& Traits() const override { return kTraits; }
    void Start(const GameStart& start) override;
    void ToggleVertical() override {}
    void Hint() override {}
    void Shuffled() override;
    bool CanGoBack() const override { return false; }
    int WinningSeat() const override;
    void TimerStep() override;
    bool EndGame() override;
    // The players' clocks, the turn under way counted from the frame's StartTick.
    void SaveState(SavedGame& saved) const override;
    void RestoreState(SavedGameReader& saved) override;
    void PauseEnded(std::uint32_t pause) override;

    const PlayerClocks& Clocks() const { return clocks_; }

  protected:
    void MatchPair() override;

  private:
    void EndTurn();

    PlayerClocks clocks_;
};

} // namespace zimora
