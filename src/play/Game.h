#pragma once

#include "platform/Clock.h"
#include "play/GameInterfaces.h"
#include "play/GameState.h"

#include <string>
#include <string_view>

namespace zimora {

class ProfileFile;

enum class MouseButton { Left, Middle, Right };

// The game: Mah-Jongg solitaire for one or two players on the current layout, its clock, status
// line, undo, hints, shuffles and end, and the shared frame (modes, time, Hall of Fame) of the
// other games. The window owns one Game and forwards its events to it:
//
//   menu, toolbar and welcome-panel commands  -> the command methods below
//   button released over the board image     -> ButtonDown(button, x, y)
//   mouse moved over the board image         -> FormMouseMove(x, y)
//   the 50 ms timer                          -> Temps()
//   the program gains / loses the focus      -> FormActivate() / FormDeactivate()
//   a boolean option's menu item             -> ToggleOption(&GameOptions::field)
//
// Mouse positions are pixels of the board image. The game answers through its GameView,
// PlayerQuestions and GameSound, and measures time only with its Clock.
class Game {
  public:
    Game(const Clock& clock, GameView& view, PlayerQuestions& questions, GameSound& sound);

    const GameState& State() const { return s_; }
    // For the rules of Rivers, Memory, Clicks and the layout editor, which change the board
    // and the counters as this game does. The window only reads.
    GameState& MutableState() { return s_; }
    void SetRules(GameRules* rules) { rules_ = rules; }

    // --- Start-up ---------------------------------------------------------------------------
    // The board's pixel origin inside the board image.
    void SetOrigin(int originX, int originY);
    // Lists the layouts of programDir + "Layouts/" and makes the stored one current. Returns
    // false when there is no layout at all: the program cannot run.
    bool LoadLayoutList(const std::string& programDir);
    // Reads the current layout without starting a game.
    void LoadCurrentLayoutAtStartup();
    // The first showing of the window: ModeStopped, then a game when "Begin game directly at
    // startup" is on.
    void FormShow();

    // --- Modes, game flow and timer ---------------------------------------------------------
    void IM(Mode mode);
    void BeginGame();
    void NewGame();
    void RandomSolitaireGame1Click();
    void NewRandomSpecificGame1Click();
    void NewSpecificGame1Click();
    void Temps();
    void WriteScore();
    void ShowStatus(std::string_view text);
    void PauseClick();
    void Stop();
    void Restart();
    void GameOver();
    void VerticalClick();
    void FormActivate();
    void FormDeactivate();
    // Inverts a boolean option and applies it as its menu command does ("Vertical Variation"
    // asks first, see VerticalClick).
    void ToggleOption(bool GameOptions::*option);

    // --- Selection, matching and hints ------------------------------------------------------
    void ButtonDown(MouseButton button, int x, int y);
    void FormMouseMove(int x, int y);
    void Hint();
    void Highlight1Click();
    // One of the rectangle styles HighlightRed, HighlightGreen, HighlightBlue.
    void Highlight2Click(HighlightStyle style);
    void Highlight3Click();

    // --- Redraw requests: every one first runs the end-of-game test ------------------------
    void FullRedraw();
    void RedrawTile(int tile);
    void HLRedrawTile(int tile);
    // The side panel is drawn again before the next board redraw.
    void MarkPanelForRefresh() { s_.PanelRefreshPending = true; }

    // --- Undo -------------------------------------------------------------------------------
    void Back();
    void GoBack();
    void BackHistory();
    // Whether the current game has something to take back.
    bool CanGoBack() const;

    // --- Two players, shuffle ---------------------------------------------------------------
    void TwoPlayers();
    void Shuffle1Click();

    // --- Layouts ----------------------------------------------------------------------------
    // The click on layout item `number` of the Layout menu.
    void LoadLayoutItem(int number);
    // Read a .lay or .shp file into the current layout and start a game. A file that cannot be
    // read is reported and leaves the current layout as it was.
    void RunLayout(const std::string& path);
    void RunShpLayout(const std::string& path);

    // --- Help window and Hall of Fame -------------------------------------------------------
    // Opens the help window on `page`, pausing a running game for the time it is open.
    void CallHelp(HelpPage page);
    // The options to write at the close: BoardNumber names the layout last played.
    GameOptions SettingsToSave() const;

    // --- Shared with the rules of the other games -------------------------------------------
    // The reset every game start performs.
    void ResetGameState();
    // Whether `tile` is free by the active free rule and mode.
    bool IsFree(int tile) const;
    // Refreshes FreeCount, MoveCount and FreeList in the modes that count them.
    void IsItFree();
    // Removes FirstSelected and SecondSelected as a matched pair.
    void RemovePair();
    void PlayWave(std::string_view name);

  private:
    const Clock& clock_;
    GameView& view_;
    PlayerQuestions& questions_;
    GameSound& sound_;
    GameRules* rules_ = nullptr;
    GameState s_;
};

} // namespace zimora
