#pragma once

#include "board/RedrawRegion.h"
#include "platform/TranslatableText.h"

#include <string>
#include <string_view>

namespace zimora {

struct PlayerClocks;
enum class MouseButton { Left, Middle, Right };

// The four fields of the status line under the board.
struct StatusLine {
    std::string_view TilesLeftLine;
    std::string_view MovesLeftLine;
    std::string_view TimeLine;
    std::string_view StatusText;
};

// What the game asks of the window. The game calls these only after it has changed its state;
// the view reads that state through Game::State() and never writes it. Every redraw request
// has already passed the game's end-of-game test when it arrives here.
class GameView {
  public:
    virtual ~GameView() = default;

    // Compose the whole board, the area of one tile (its image, with a margin for shadows),
    // or only the 40 x 50 face of one tile, and show it.
    virtual void FullRedraw() = 0;
    virtual void RedrawTile(int tile) = 0;
    virtual void RedrawTileFace(int tile) = 0;
    // Compose and show one area of the board, in the renderer's cell-projection coordinates.
    virtual void RedrawArea(const RedrawRegion& region) = 0;
    // Paint the background over the board image, hiding the board.
    virtual void ShowBackgroundOnly() = 0;
    // Compose the side panel from the game state and show it; put the composed panel back on
    // screen.
    virtual void ShowSidePanel() = 0;
    virtual void RepaintSidePanel() = 0;
    // Repaint the window at once (each undo step of Restart, the end of a reshuffle or of a
    // Clicks move).
    virtual void RepaintNow() = 0;
    // The status line changed; called only when one of its fields did.
    virtual void ShowStatusLine(const StatusLine& line) = 0;
    // A message of the status line in the player's language, before it scrolls in: the texts
    // marked with ZIMORA_TEXT("Status", ...) are translated; any other text comes back as it is.
    virtual std::string StatusInPlayersLanguage(const Message& text) const {
        return text.English();
    }
    // The welcome panel is visible exactly in ModeGameOver and ModeStopped.
    virtual void ShowWelcome(bool visible) = 0;
    // The pause command reads "&Continue" / "Play" while `paused`, else "&Pause" / "Pause";
    // the menu icons of Back, Hint, Shuffle and Pause follow their buttons.
    virtual void SetPauseCaptions(bool paused) = 0;
    // The preview area of the side panel: the picture of `tile`, or blank for 0.
    virtual void ShowTilePreview(int tile) = 0;
    // Draw the two players' names and clocks into the side panel (two-player game, every
    // timer step). `tick` is the tick count the clocks are measured at.
    virtual void DrawPlayerPanel(const PlayerClocks& clocks, unsigned tick) = 0;
    // For a screen reader: the keyboard cursor came on, moved, or what it stands on changed
    // (Game::CursorPlace reads it in words); something happened in the game that the player
    // must hear, such as a pair taken off or a status message. Views without one ignore them.
    virtual void CursorMoved() {}
    virtual void Announce(const Message& text) { (void)text; }
};

// Pages of the help window.
enum class HelpPage { Help, WhatsNew, French, Tiles, Options, HallOfFame };

// Questions to the player. Each call is modal and returns the answer; in the program it runs a
// nested event loop in which the timer keeps calling Game::TimerStep.
class PlayerQuestions {
  public:
    virtual ~PlayerQuestions() = default;

    // A message box with Yes and No buttons; true for Yes.
    virtual bool AskYesNo(std::string_view title, const Message& text) = 0;
    // A message box with OK and Cancel buttons; true for OK.
    virtual bool AskOkCancel(std::string_view title, const Message& text) = 0;
    // Tells the player about an operation that failed (a file that could not be read or
    // written), with the toolkit's error box.
    virtual void ReportError(const Message& text) = 0;
    // Shows the help window on `page` and returns when the player closes it. The game has
    // paused itself before; in name-entry mode (GameState::NameEntryMode) the Hall of Fame page
    // takes the name of the new entry.
    virtual void ShowHelp(HelpPage page) = 0;
};

// Sounds. Names are "select", "noway" and "done"; the game plays nothing while
// "Play sound effects" is off, so an implementation just plays.
class GameSound {
  public:
    virtual ~GameSound() = default;
    virtual void PlayWave(std::string_view name) = 0;
    // The end-of-piece check of the music, run by every timer step while "Play music" is on.
    virtual void MusicStep() {}
};

} // namespace zimora
