#pragma once

#include <string_view>

namespace zimora {

struct FreeScan;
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
    virtual void HLRedrawTile(int tile) = 0;
    // Paint the background over the board image, hiding the board.
    virtual void ShowFond() = 0;
    // Compose the side panel from the game state and show it; put the composed panel back on
    // screen.
    virtual void ShowPanelHOF() = 0;
    virtual void RedrawHOF() = 0;
    // Repaint the window at once (deal animation, undo steps of Restart).
    virtual void RepaintNow() = 0;
    // The status line changed; called only when one of its fields did.
    virtual void ShowStatusLine(const StatusLine& line) = 0;
    // The welcome panel is visible exactly in ModeGameOver and ModeStopped.
    virtual void ShowWelcome(bool visible) = 0;
    // The pause command reads "&Continue" / "Play" while `paused`, else "&Pause" / "Pause";
    // the menu icons of Back, Hint, Shuffle and Pause follow their buttons.
    virtual void SetPauseCaptions(bool paused) = 0;
    // The preview area of the side panel: the picture of `tile`, or blank for 0.
    virtual void ShowTilePreview(int tile) = 0;
    // Draw the two players' names and clocks into the side panel (two-player game, every
    // timer step). `tick` is the tick count the clocks are measured at.
    virtual void DrawPlayerPanel(unsigned tick) = 0;
};

// Pages of the help window.
enum class HelpPage { Help, WhatsNew, French, Tiles, Options, HallOfFame };

// Questions to the player. Each call is modal and returns the answer; in the program it runs a
// nested event loop in which the timer keeps calling Game::Temps.
class PlayerQuestions {
  public:
    virtual ~PlayerQuestions() = default;

    // A message box with Yes and No buttons; true for Yes.
    virtual bool AskYesNo(std::string_view title, std::string_view text) = 0;
    // A message box with OK and Cancel buttons; true for OK.
    virtual bool AskOkCancel(std::string_view title, std::string_view text) = 0;
    // Tells the player about an operation that failed (a file that could not be read or
    // written), with the toolkit's error box.
    virtual void ReportError(std::string_view text) = 0;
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

// The rules of Rivers, Memory, Clicks and the layout editor, which live in their own libraries
// on top of this one. Until they are registered those games do not start.
class GameRules {
  public:
    virtual ~GameRules() = default;

    // Start a game of the kind that BoardNumber names, as the "New" command does.
    virtual void NewRivers() {}
    virtual void NewMemory() {}
    virtual void NewClicks() {}
    // A left or middle click on the Clicks field at board-image point (px, py).
    virtual void ClicksClick(int px, int py) { (void)px, (void)py; }
    // Rivers: FirstSelected and SecondSelected match; join them by a river and remove them.
    // Returns false when no river joins them.
    virtual bool RiversRemovePair() { return false; }
    // Count the Clicks groups into FreeCount and MoveCount.
    virtual void CountClicksGroups(FreeScan& scan) { (void)scan; }
    // The layout editor: a button released, or the mouse moved, at point (px, py) measured
    // from the board origin, in half-tile column and row (px div 20, py div 25).
    virtual void EditorClick(MouseButton button, int px, int py, int column, int row) {
        (void)button, (void)px, (void)py, (void)column, (void)row;
    }
    virtual void EditorMouseMove(int px, int py, int column, int row) {
        (void)px, (void)py, (void)column, (void)row;
    }
};

} // namespace zimora
