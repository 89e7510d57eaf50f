#pragma once

#include "play/GameInterfaces.h"
#include "play/GameMode.h"
#include "play/GameRecord.h"
#include "play/KeyboardCursor.h"

#include <cstdint>
#include <span>
#include <string>

namespace zimora {

class GameFrame;
class SavedGame;
class SavedGameReader;
struct FreeScan;

// One game of the collection, or the layout editor, registered with the frame by mode. The
// frame (Game) keeps what every game shares: the mode, the clock, the status line, pause and
// stop, the end of a game and the Hall of Fame. It asks the variant of the current mode for
// everything that belongs to one game. Each variant keeps its own state and changes the shared
// board and counters through the frame it was made for.
//
// Positions handed to a variant are pixels of the board image less the board's origin, so that
// (0, 0) is the top left corner of the half-tile grid.
class GameVariant {
  public:
    explicit GameVariant(GameFrame& frame) : frame_(frame) {}
    virtual ~GameVariant() = default;
    GameVariant(const GameVariant&) = delete;
    GameVariant& operator=(const GameVariant&) = delete;

    // The mode this game is played in; the frame's table of variants is indexed by it.
    virtual Mode PlayMode() const = 0;
    // What the board shows, for a screen reader, when the table of games has no record of it.
    virtual Message Caption() const { return ZIMORA_TEXT("Speech", "Board"); }
    // What the frame, the window and the renderer may take as given about this game.
    virtual const GameTraits& Traits() const = 0;
    // Deals and begins a game as `start`, one of the starts of its record, describes it: its
    // Hall of Fame column and its level. The editor and the replay are begun by calls of their
    // own.
    virtual void Start(const GameStart& start) { (void)start; }

    // --- Input ------------------------------------------------------------------------------
    // A left or middle click, or a right click in a game that does not take the right button as
    // "drop the selection" (see GameTraits::dropsSelectionOnRightClick).
    virtual void Click(MouseButton button, int px, int py) = 0;
    // The mouse moved. The default marks the tile under the pointer (the frame's hover).
    virtual void MouseMove(int px, int py);
    // The places the keyboard cursor may stand on, written into `targets`; returns how many.
    // The default lists the tiles the player sees (TileTargets).
    virtual int CursorTargets(std::span<CursorTarget> targets) const;
    // A key pressed `button` on the place under the keyboard cursor. The default clicks where
    // the target says a click reaches it.
    virtual void PressTarget(MouseButton button, const CursorTarget& target);
    // A game whose places lie on layers the cursor chooses among (the editor) moves it `step`
    // layers up (or down, below 0) and returns true; the others have nothing to change.
    virtual bool ChangeCursorLayer(int step) {
        (void)step;
        return false;
    }
    // The place under the keyboard cursor in words, telling only what the player can see of
    // it. The default tells a tile: its face, free or blocked, its layer, whether it is
    // selected.
    virtual Message DescribePlace(const CursorTarget& target) const;
    // What the player is told when `count` tiles or blocks were just taken off. The default
    // names the pair last taken.
    virtual Message DescribeRemoval(int count) const;
    // While true the frame ignores clicks: a pair on show, a slide or a fall being drawn.
    virtual bool Busy() const { return false; }
    // Whether a motion is on show (a slide, a fall): each timer step shows one frame of it, and
    // the frame steps until it ends when a command comes first.
    virtual bool Animating() const { return false; }

    // --- Rules the frame asks for -----------------------------------------------------------
    // Whether `tile` may be selected.
    virtual bool IsFree(int tile) const {
        (void)tile;
        return true;
    }
    // Recounts FreeCount, MoveCount and FreeList after a change of the board; games without a
    // count of moves leave `scan` as it is.
    virtual void CountMoves(FreeScan& scan) { (void)scan; }
    // Called by the status update when tiles are left but no move is.
    virtual void NoMovesLeft() {}
    // The number of the side panel's picture that shows how the game goes; 1, the calm one,
    // for a game without pictures of its own.
    virtual int PanelPicture() const { return 1; }

    // --- Commands ---------------------------------------------------------------------------
    virtual void Hint() {}
    // The tiles left were just reshuffled.
    virtual void Shuffled() {}
    // Whether a move can be taken back now, and taking one back (Back, Restart).
    virtual bool CanGoBack() const { return false; }
    virtual void TakeBackMove() {}
    // "Vertical Variation" was chosen while this game is the current one.
    virtual void ToggleVertical() {}
    // Every timer step while this game is the current one, before the clock is read.
    virtual void TimerStep() {}
    // The game is no longer the one in play: it was stopped or it ended, or another game or the
    // editor took its place. A pause does not count.
    virtual void LeftPlay() {}

    // --- The end ----------------------------------------------------------------------------
    // Ends the game in a way of its own and returns true, or returns false for the common end:
    // the result against the Hall of Fame.
    virtual bool EndGame() { return false; }
    // Brings ElapsedSeconds up to date before the result is taken.
    virtual void SettleScore() {}
    // The status message of a won game, `total` being the result entered in the Hall of Fame.
    virtual Message ResultMessage(std::int32_t total) const;
    // In a game of two players, the seat (1 or 2) that won the game just finished; 0 for a
    // tie and in a game of one player.
    virtual int WinningSeat() const { return 0; }

    // --- A game kept over a close -----------------------------------------------------------
    // Writes what this game holds beyond the shared state, which the frame has written
    // already; the game is settled (no motion on show) but may be paused.
    virtual void SaveState(SavedGame& saved) const { (void)saved; }
    // Takes the game back from `saved` once the frame has restored the shared state, with the
    // clock of play standing at its StartTick. Every value is checked first: when `saved` is
    // no longer Ok() after the reads, nothing of the game may have changed.
    virtual void RestoreState(SavedGameReader& saved) { (void)saved; }
    // Play goes on after a pause that held the game for `pause` milliseconds: a clock of the
    // game's own moves on as the frame's StartTick does.
    virtual void PauseEnded(std::uint32_t pause) { (void)pause; }

  protected:
    GameFrame& frame_;
};

} // namespace zimora
