#pragma once

#include "platform/Clock.h"
#include "play/GameInterfaces.h"
#include "play/GameState.h"

#include <string>
#include <string_view>
#include <vector>

namespace zimora {

class ProfileFile;

// Status messages the window or other games may need to recognise.
inline constexpr std::string_view kNoMoreMovesMessage = "      SORRY, NO MORE MOVES !!";
inline constexpr std::string_view kTitleMessage = "Zimora 6.0 - Mah-Jongg tile games";

// The game: Mah-Jongg solitaire for one or two players on the current layout, its clock, status
// line, undo, hints, shuffles and end, and the shared frame (modes, time, Hall of Fame) of the
// other games. The window owns one Game and forwards its events to it:
//
//   menu, toolbar and welcome-panel commands  -> the command methods below, named after the
//                                                handlers of the menu items
//   button released over the board image     -> ButtonDown(button, x, y)
//   mouse moved over the board image         -> FormMouseMove(x, y)
//   the 50 ms timer                          -> Temps()
//   the program gains / loses the focus      -> FormActivate() / FormDeactivate()
//   a boolean option's menu item             -> ToggleOption(&GameOptions::field), the field
//                                               named in kOptionTable
//
// Mouse positions are pixels of the board image. The game answers through its GameView,
// PlayerQuestions and GameSound, measures time only with its Clock, and draws every random
// number from State().Random.
class Game {
  public:
    Game(const Clock& clock, GameView& view, PlayerQuestions& questions, GameSound& sound);

    const GameState& State() const { return s_; }
    // For the rules of Rivers, Memory, Clicks and the layout editor, which change the board
    // and the counters as this game does. The window only reads.
    GameState& MutableState() { return s_; }
    void SetRules(GameRules* rules) { rules_ = rules; }

    // A draw from the game's one generator for choices made outside the rules, such as the
    // random choice of music: every draw must come from the same sequence.
    std::uint32_t RandomBelow(std::uint32_t n) { return s_.Random.RandomBelow(n); }

    // --- Start-up and shutdown --------------------------------------------------------------
    void SetOptions(const GameOptions& options) { s_.Options = options; }
    // The board's pixel origin inside the board image.
    void SetOrigin(int originX, int originY);
    // Lists the layouts of programDir + "Layouts/" and makes the one of Options.BoardNumber
    // current. Returns false when there is no layout at all: the program cannot run.
    bool LoadLayoutList(const std::string& programDir);
    // The list names of the layouts, layout k at index k - 1.
    std::vector<std::string> LayoutNames() const;
    // Reads the current layout without starting a game and shows the title message.
    void LoadCurrentLayoutAtStartup();
    // The first showing of the window: ModeStopped, then a game when "Begin game directly at
    // startup" is on.
    void FormShow();
    void LoadScores(const ProfileFile& file);
    void SaveScores(ProfileFile& file) const;
    // The options to write at the close: BoardNumber names the layout last played, also while
    // another game is current.
    GameOptions SettingsToSave() const;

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
    // Inverts a boolean option and applies what the game itself does on it: "Vertical
    // Variation" asks first (VerticalClick), the time and moves fields empty when switched off,
    // the side panel and board are redrawn for the options they show. The window applies its
    // own look (toolbar, status bar, menus, cursor, buttons) after the call.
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
    // The click on layout item `number` (1..LayoutCount) of the Layout menu. A file that cannot
    // be read is reported and leaves the current layout, its number and its check mark as
    // they were.
    void LoadLayoutItem(int number);
    // Read a .lay or .shp file into the current layout and start a game; the same rule holds
    // for a file that cannot be read.
    void RunLayout(const std::string& path);
    void RunShpLayout(const std::string& path);

    // --- Help window and Hall of Fame -------------------------------------------------------
    // Opens the help window on `page`, pausing a running game for the time it is open. Does
    // nothing in the two-player game.
    void CallHelp(HelpPage page);
    // The player name of the Options page; the random seed typed there.
    void SetPlayerName(std::string_view name) { s_.Options.CurrentPlayer1 = std::string(name); }
    void SetRandomSeed(std::int32_t seed) { s_.Options.RandomSeed = seed; }
    // The name box of the Hall of Fame page changed: the player name and the new entry follow.
    void HallEdit1Change(std::string_view text);
    // "Reset High Scores" for the table of `column`, after the player confirms.
    void DeleteHighscoresClick(int column);

    // --- Shared with the rules of the other games -------------------------------------------
    // The reset every game start performs.
    void ResetGameState();
    // Whether `tile` is free by the active free rule; every tile is free in Rivers and the
    // editor.
    bool IsFree(int tile) const;
    // Refreshes FreeCount, MoveCount and FreeList in the modes that count them.
    void IsItFree();
    // Removes FirstSelected and SecondSelected as a matched pair.
    void RemovePair();
    void PlayWave(std::string_view name);

  private:
    class Animation;

    std::uint32_t Now() const { return clock_.TickCount(); }
    FreeRule ActiveRule() const;
    void ChoisitPai(int px, int py, int column, int row, MouseButton button);
    void TestStile2(int tile);
    void SonOK(int tile);
    void MoveSelection();
    void RemovePairTiles();
    void EndTurn();
    bool EndTest();
    bool DealBoard(bool twoPlayers);
    void StopGame(bool hideBoard);
    void StepStatusMessage();
    void SetField(std::string& field, std::string_view text);
    void FlushStatusLine();
    bool ReadLayout(const std::string& path, bool shp);
    void AnnounceLayout();

    const Clock& clock_;
    GameView& view_;
    PlayerQuestions& questions_;
    GameSound& sound_;
    GameRules* rules_ = nullptr;
    std::string programDir_;
    bool statusChanged_ = false;
    bool helpOpen_ = false;
    GameState s_;
};

} // namespace zimora
