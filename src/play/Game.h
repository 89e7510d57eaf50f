#pragma once

#include "platform/Clock.h"
#include "play/DealAnimation.h"
#include "play/GameFrame.h"
#include "play/GameInterfaces.h"
#include "play/GameState.h"
#include "play/GameVariant.h"
#include "play/HallOfFameEntry.h"
#include "play/KeyboardCursor.h"
#include "play/LayoutSelection.h"
#include "play/Narrator.h"
#include "play/PlayStatistics.h"

#include <array>
#include <memory>
#include <span>

#include <string>
#include <string_view>
#include <vector>

namespace zimora {

class ProfileFile;
class SavedGame;
class SavedGameReader;
class SolutionReplay;

// The frame every game of the collection shares: the mode, the clock, the status line, pause and
// stop, undo and shuffle commands, the end of a game and the Hall of Fame, the options and the
// layouts. What belongs to one game lives in its GameVariant, which the frame picks from a table
// indexed by the mode; every game is registered in one place, RegisterGames (the table of games).
// The window owns one Game and forwards its events:
//
//   menu, toolbar and welcome-panel commands  -> the command methods below
//   button released over the board image     -> Click(button, x, y)
//   mouse moved over the board image         -> MouseMove(x, y)
//   a key of the board                       -> MoveCursor(move), PressAtCursor(button)
//   the 50 ms timer                          -> TimerStep()
//   the program gains / loses the focus      -> WindowActivated() / WindowDeactivated()
//   a boolean option's menu item             -> ToggleOption(&GameOptions::field), the field
//                                               named in kOptionTable
//
// Mouse positions are pixels of the board image. The game answers through its GameView,
// PlayerQuestions and GameSound, measures time only with its Clock, and draws every random
// number from State().Random.
class Game final : public GameFrame {
  public:
    // A game whose time and penalties reach this many seconds is stopped.
    static constexpr std::int32_t kTimeLimitSeconds = 6000;

    Game(const Clock& clock, GameView& view, PlayerQuestions& questions, GameSound& sound);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The window and the renderer only read the state; the games change it through their
    // GameFrame.
    const GameState& State() const override { return s_; }
    const GameVariant* CurrentGame() const override { return Current(); }
    const Clock& GameClock() const override { return clock_; }
    PlayerQuestions& Questions() override { return questions_; }
    SidePanelScene PanelScene() const;

    // --- The games --------------------------------------------------------------------------
    // Adds a game to the table; it is played in variant->PlayMode() and replaces any game
    // registered for that mode before. `record`, when there is one, says how the game is
    // started and must outlive the frame; the editor and the solution replay have none.
    void Register(const GameRecord* record, std::unique_ptr<GameVariant> variant);
    // Adds the solution replay, which ShowSolution begins.
    void Register(std::unique_ptr<SolutionReplay> replay);
    // The game registered for `mode`, or null.
    GameVariant* VariantOf(Mode mode) const;
    // The record of the game registered for `mode`; null for none, the editor and the replay.
    const GameRecord* RecordOf(Mode mode) const {
        return mode < kModeCount ? records_[mode] : nullptr;
    }
    // Starts the game whose record holds `start`. Does nothing when that game is not
    // registered.
    void Start(const GameStart& start);
    // The registered game whose record holds `start`, or null.
    GameVariant* VariantFor(const GameStart& start) const;
    // The Hall of Fame tables of the registered games, in the order of the chooser; `tables`
    // must outlive the frame.
    void SetGameScoreTables(std::span<const GameScoreTable> tables) {
        s_.Scores.SetGameTables(tables);
    }

    // A draw from the game's one generator for choices made outside the rules, such as the
    // random choice of music: every draw must come from the same sequence.
    std::uint32_t RandomBelow(std::uint32_t n) { return s_.Random.RandomBelow(n); }

    // --- Start-up and shutdown --------------------------------------------------------------
    void SetOptions(const GameOptions& options) { s_.Options = options; }
    // The board's pixel origin inside the board image.
    void SetOrigin(int originX, int originY);
    // Lists the layouts of programDir + "Layouts/", then the player's own layouts when they are
    // kept in a folder of their own, and makes the one of Options.LayoutNumber current. Returns
    // false when there is no layout at all: the program cannot run.
    bool LoadLayoutList(const std::string& programDir, const std::string& userLayoutsFolder = {});
    // The list names of the layouts, layout k at index k - 1.
    std::vector<std::string> LayoutNames() const;
    // Reads the current layout without starting a game and shows the title message.
    void LoadCurrentLayoutAtStartup();
    // The first showing of the window: ModeStopped, then a game when "Begin game directly at
    // startup" is on; a game taken back by ResumeGame stays as it is.
    void FirstShown();
    // Returns the entries that could not be read (see ScoreTable::Load).
    std::vector<std::string> LoadScores(const ProfileFile& file);
    void SaveScores(ProfileFile& file) const;
    // The player's statistics and the counting of the games played.
    const PlayStatistics& GameStatistics() const { return statistics_; }
    PlayStatistics& GameStatistics() { return statistics_; }
    // The options to write at the close: ScoreColumn names the layout last played, also while
    // another game is current.
    GameOptions SettingsToSave() const;

    // --- A game kept over a close -----------------------------------------------------------
    // Writes the game in play, or the one a pause holds, into `saved`, a motion on show being
    // finished first, and returns true; returns false when there is none to keep: no game, a
    // game finished, stopped, given up or out of time, or a solution on show.
    bool SaveGame(SavedGame& saved);
    // At start-up, once the layouts and the scores are read: takes back the game of `saved`
    // where it was, paused (the editor open, as it cannot pause), with one message in the status
    // line; the pause lasts until the player lifts it. Returns why it cannot, with nothing
    // changed, when `saved` holds no sound game for the layouts listed now.
    std::string ResumeGame(const SavedGame& saved);

    // --- Modes, game flow and timer ---------------------------------------------------------
    // "New": another game of the kind last played.
    void NewGame();
    void TimerStep();
    // How many milliseconds from now timer steps would change nothing on screen unless the
    // player acts: 0 while something moves (a status message, a motion, a game with work of its own
    // at each step); the time until the play clock shows its next second in a one-player solitaire
    // game; kQuietForever when no game runs and all stands still. The window may step that much
    // less often. Music plays on its own thread and asks for a step only when its piece ends
    // (MusicMenu::QuietTime).
    static constexpr std::uint32_t kQuietForever = 0xffffffffu;
    std::uint32_t QuietTime() const;
    // Whether a motion is on show: a deal or a reshuffle being laid out, a tile sliding,
    // blocks falling. The window then steps every kAnimationFrameMs, each step showing one
    // frame; clicks wait for the end.
    bool Animating() const;
    // Shows the rest of every motion at once, so that a command acts on the position the
    // motion ends in.
    void FinishAnimation();
    void ShowStatus(const Message& text) override;
    void TogglePause();
    void Stop() override;
    void Restart();
    void ToggleVertical();
    void WindowActivated();
    void WindowDeactivated();
    // Inverts a boolean option and applies what the game itself does on it: "Vertical
    // Variation" asks first (ToggleVertical), the time and moves fields empty when switched off,
    // the side panel and board are redrawn for the options they show. The window applies its
    // own look (toolbar, status bar, menus, cursor, buttons) after the call.
    void ToggleOption(bool GameOptions::*option);

    // --- Selection, matching and hints ------------------------------------------------------
    void Click(MouseButton button, int x, int y);
    void MouseMove(int x, int y);
    // The pointer left the board: no tile is under it any more.
    void MouseLeft();
    // The keyboard cursor comes on, or moves, over the places the game in play offers.
    void MoveCursor(CursorMove move);
    // A click of `button` on the place under the keyboard cursor; the first key only shows the
    // cursor.
    void PressAtCursor(MouseButton button);
    // What a right click does in a game where it drops the selection; nothing elsewhere.
    void DropSelection();
    // The place under the keyboard cursor in words, as the game in play tells it; empty while
    // the cursor is off.
    Message CursorPlace() const;
    // What the board shows, for a screen reader: the game and its layout.
    Message BoardName() const;
    void Hint();
    // One of the hover highlight styles.
    void SetHighlight(HighlightStyle style);

    // --- Redraw requests: every one first runs the end-of-game test ------------------------
    void FullRedraw() override;
    // The side panel is drawn again before the next board redraw.
    void MarkPanelForRefresh() { s_.PanelRefreshPending = true; }

    // --- Undo -------------------------------------------------------------------------------
    void Back();
    // Takes back one move of the current game and draws the board again.
    void UndoStep() override;
    // Whether the current game has something to take back.
    bool CanGoBack() const;

    // --- Shuffle ----------------------------------------------------------------------------
    void Shuffle();

    // --- A solution of the last numbered solitaire game, once it is over ------------------
    bool CanShowSolution() const;
    void ShowSolution();

    // --- Layouts ----------------------------------------------------------------------------
    // The click on layout item `number` (1..LayoutCount) of the Layout menu. A file that cannot
    // be read is reported and leaves the current layout, its number and its check mark as
    // they were.
    void LoadLayoutItem(int number) override;
    // The same without starting a game: the layout is read and made current, or the error
    // told and false returned.
    bool ChooseLayoutItem(int number);
    // Read a .lay or .shp file into the current layout and start a game; the same rule holds
    // for a file that cannot be read.
    void RunLayout(const std::string& path);
    void RunShpLayout(const std::string& path);

    // --- Help window and Hall of Fame -------------------------------------------------------
    // Opens the help window on `page`, pausing a running game for the time it is open. Does
    // nothing in the two-player game.
    void OpenHelp(HelpPage page);
    // The player name of the Options page; the random seed typed there.
    void SetPlayerName(std::string_view name) { s_.Options.PlayerName = std::string(name); }
    void SetRandomSeed(std::int32_t seed) { s_.Options.RandomSeed = seed; }
    // The name box of the Hall of Fame page changed: the player name and the new entry follow.
    void SetHallOfFameName(std::string_view text);
    // "Reset High Scores" for the table of `column`, after the player confirms.
    void ResetHighScores(int column);

  private:
    // --- The frame the games are played in --------------------------------------------------
    GameState& MutableState() override { return s_; }
    GameView& View() override { return view_; }
    void ResetGameState() override;
    void EnterScoreColumn(int column) override;
    void AnnounceStart(Mode mode, std::string_view message) override;
    void EnterMode(Mode mode) override;
    bool DealLayout(bool twoPlayers) override;
    void BeginGame() override;
    void GameOver() override;
    void UpdateCounters() override;
    std::int32_t AnnounceShuffle() override;
    void RedrawTile(int tile) override;
    FreeRule ActiveRule() const override;
    void CountMoves() override;
    void RemovePairTiles() override;
    void HoverAt(int px, int py) override;
    int TileAt(int px, int py) const override;
    void SelectAndRedraw(int tile) override;
    void PlayWave(std::string_view name) override;
    Message DealRecordNote() const override { return statistics_.DealRecordNote(); }

    void ShowDealFrame();
    // The part of SaveGame and ResumeGame that every game shares.
    void WriteSharedState(SavedGame& saved) const;
    void ReadSharedState(SavedGameReader& saved);
    void RedrawTileFace(int tile);
    // Whether `tile` may be selected in the current game.
    bool IsFree(int tile) const;
    // No tile is under the pointer: the hover mark and the preview go.
    void PointAtNothing(const GameVariant& variant);
    void ClickOnBoard(MouseButton button, int x, int y);
    // Takes the places of the game in play afresh, for a cursor that is shown.
    void RefreshCursor(GameVariant& variant);
    // Draws the cursor where it is now, and the board where it was.
    void ShowCursor();
    void RedrawCursorArea(const CursorFrame& frame);

    GameVariant* Current() const { return VariantOf(s_.GameMode); }
    const GameStart* StartKeeping(int column) const;
    bool Pausable(Mode mode) const;
    bool EndTest();
    void StopGame(bool hideBoard);
    bool ReadLayout(const std::string& path, bool shp);
    bool Told(const std::string& error);
    void AnnounceLayout();

    const Clock& clock_;
    GameView& view_;
    PlayerQuestions& questions_;
    GameSound& sound_;
    std::array<std::unique_ptr<GameVariant>, kModeCount> variants_;
    std::array<const GameRecord*, kModeCount> records_{};
    SolutionReplay* replay_ = nullptr; // begun by ShowSolution; null until registered
    // The free tiles and moves in s_.scan are those of the board as it is. Every change of the
    // board is followed by a redraw request, which clears this, so a timer step recounts only
    // after a change.
    bool movesCounted_ = false;
    bool helpOpen_ = false;
    GameState s_;
    LayoutSelection layouts_{s_};
    HallOfFameEntry hallOfFame_{s_, questions_};
    DealAnimation deal_;
    PlayStatistics statistics_{*this};
    KeyboardCursor cursor_;
    Narrator narrator_;
    // The board may have changed since the cursor's places were taken.
    bool cursorStale_ = true;
    // The deal on show starts a game, whose time begins when it has been shown.
    bool dealShowing_ = false;
    // The pause of a game taken back at start-up ends only by the player's command, not when
    // the window gains the focus or the help window closes.
    bool pauseHeld_ = false;
};

} // namespace zimora
