#pragma once

#include "board/FreeRules.h"
#include "platform/Clock.h"
#include "play/GameInterfaces.h"
#include "play/GameMode.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zimora {

struct GameState;
class GameVariant;

// What a game of the collection may ask of the frame it is played in: the shared state, the
// window's view and questions, the clock, the steps every game start takes, and the board
// operations the games have in common. The frame (Game) implements it; the commands, the timer
// and the events the window forwards are not part of it, so a game cannot start another, pause
// or open a window behind the player's back.
class GameFrame {
  public:
    virtual const GameState& State() const = 0;
    virtual GameState& MutableState() = 0;
    virtual GameView& View() = 0;
    virtual PlayerQuestions& Questions() = 0;
    virtual const Clock& GameClock() const = 0;
    std::uint32_t Now() const { return GameClock().TickCount(); }
    // The game in play, or null.
    virtual const GameVariant* CurrentGame() const = 0;

    // --- Starting and ending ----------------------------------------------------------------
    // The reset every game start performs.
    virtual void ResetGameState() = 0;
    // A game of another kind than solitaire begins in `column`: the layout being played is kept
    // for the close and for the next solitaire game.
    virtual void EnterScoreColumn(int column) = 0;
    // The last steps of every game start: the pause command reads "Pause" again, `message` is
    // shown, the game enters `mode` and board and side panel are drawn.
    virtual void AnnounceStart(Mode mode, std::string_view message) = 0;
    virtual void EnterMode(Mode mode) = 0;
    // Deals the current layout for solitaire, drawing it as it goes when the options ask for
    // it; a deal that cannot be made is told in the status line and returns false.
    virtual bool DealLayout(bool twoPlayers) = 0;
    // Another game on the checked layout, numbered when the last one was.
    virtual void BeginGame() = 0;
    // Reads layout item `number` of the Layout menu and starts a game on it.
    virtual void LoadLayoutItem(int number) = 0;
    virtual void Stop() = 0;
    // The end of the game: the result, the Hall of Fame and the message.
    virtual void GameOver() = 0;

    // --- The board and the status line ------------------------------------------------------
    virtual void ShowStatus(const Message& text) = 0;
    // For a numbered solitaire deal about to be played: the player's record on it, to follow the
    // start message, or nothing when the deal was never finished.
    virtual Message DealRecordNote() const = 0;
    virtual void UpdateCounters() = 0;
    // The status message after a reshuffle, which counts the moves found; returns that count.
    virtual std::int32_t AnnounceShuffle() = 0;
    // Redraw requests; each first runs the end-of-game test.
    virtual void FullRedraw() = 0;
    virtual void RedrawTile(int tile) = 0;
    // Takes back one move of the current game and draws the board again.
    virtual void UndoStep() = 0;
    // The free rule in force for solitaire.
    virtual FreeRule ActiveRule() const = 0;
    // Refreshes FreeCount, MoveCount and FreeList in the games that count them.
    virtual void CountMoves() = 0;
    // Removes FirstSelected and SecondSelected as a matched pair: undo records, both cells
    // cleared and drawn, the tiles left lowered, the sound "done".
    virtual void RemovePairTiles() = 0;
    // Marks the tile under (px, py) with the hover highlight and previews it in the side panel.
    virtual void HoverAt(int px, int py) = 0;
    // The tile whose face is under board point (px, py), 0 for none.
    virtual int TileAt(int px, int py) const = 0;
    // Selects `tile` with the sound "select" and draws it so.
    virtual void SelectAndRedraw(int tile) = 0;
    virtual void PlayWave(std::string_view name) = 0;

  protected:
    ~GameFrame() = default;
};

} // namespace zimora
