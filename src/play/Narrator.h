#pragma once

#include <string>

namespace zimora {

class GameVariant;
class GameView;
struct GameState;

// Tells a player who listens to the game what happened since the last look: a selection made,
// moved or dropped, a pair taken off or refused, a hint, and every new status message, which
// includes the end of a game. It compares the state with what it saw last, so that the games
// need not report anything, and tells the view through GameView::Announce. Looking costs a few
// comparisons and allocates nothing unless there is something to tell.
class Narrator {
  public:
    // Takes in the board as it is without telling anything of it, such as a fresh deal; a
    // status message not yet told is still told.
    void Settle(const GameState& state);
    // Tells `view` what changed since the last look, in words of `variant`, the game in play.
    // A game that is not played (none, the editor, the replay) tells nothing.
    void Tell(const GameState& state, const GameVariant* variant, GameView& view);

  private:
    void TellSelection(const GameState& state, const GameVariant& variant, GameView& view) const;

    int first_ = 0;
    int second_ = 0;
    int tilesLeft_ = 0;
    int hint1_ = 0;
    int hint2_ = 0;
    std::string message_;
};

} // namespace zimora
