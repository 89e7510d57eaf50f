/*
 * Runs the board for game variants registered by mode. Each variant and its GameRecord sit in
 * arrays indexed by Mode, and the variant of the mode in play receives clicks, keys, hints, undo,
 * shuffles and timer steps. Deals go through Deal, with `deal_` as their observer; later timer
 * steps show them frame by frame before the variant's own steps resume. Every redraw request runs
 * EndTest, which may end the game, then draws through DealAnimation::Showing. Redraws and mode
 * changes clear `movesCounted_` and set `cursorStale_`, which makes the next quiet timer step
 * recount moves and rebuild the cursor targets.
 */
#include "play/Game.h"

#include "platform/TranslatableText.h"
#include "play/Solitaire.h"
#include "play/SolutionReplay.h"
#include "scores/TimeText.h"

#include "board/Deal.h"
#include "board/Geometry.h"
#include "board/LayoutFiles.h"
#include "board/Reshuffle.h"
#include "board/Tiles.h"

#include "platform/Files.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

namespace zimora {

namespace {

std::string_view Decimal(std::int32_t value, char (&buffer)[16]) {
    // Any int32 fits the 16-byte buffer (at most 11 characters), so the result needs no error
    // check. The returned view points into the caller's buffer, which must outlive it.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

std::string Upper(std::string text) {
    // Only ASCII a to z change. Bytes of multi-byte UTF-8 characters are all above 0x7F, so they
    // pass through intact.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

// The random exchange of the tiles left counts the moves of each trial board with the rule of
// the game in play.
class MovesAfterExchange final : public MoveCounter {
  public:
    explicit MovesAfterExchange(GameFrame& frame) : frame_(frame) {}
    std::int32_t CountMoves() override {
        // Each call recounts for the board as it stands after the exchange's latest trial, and
        // reads the count back from the scan the frame filled.
        frame_.CountMoves();
        return frame_.State().scan.MoveCount;
    }

  private:
    GameFrame& frame_;
};

Game::Game(const Clock& clock, GameView& view, PlayerQuestions& questions, GameSound& sound)
    : clock_(clock), view_(view), questions_(questions), sound_(sound) {
    // Both counters start at the full set of tiles until a layout is dealt.
    s_.board.TilesLeft = kTileCount;
    s_.board.TileCount = kTileCount;
}

Game::~Game() = default;

// ---------------------------------------------------------------------------------------------
// The games

void Game::Register(const GameRecord* record, std::unique_ptr<GameVariant> variant) {
    const Mode mode = variant->PlayMode();
    // The variant's own PlayMode picks the slot in both arrays. A second registration for the same
    // mode replaces the first.
    variants_[mode] = std::move(variant);
    records_[mode] = record;
}

void Game::Register(std::unique_ptr<SolutionReplay> replay) {
    // `replay_` is a plain pointer into the object whose ownership moves into `variants_`, so it
    // stays valid as long as the Game lives. With no record, no score column ever leads to it.
    replay_ = replay.get();
    Register(nullptr, std::move(replay));
}

GameVariant* Game::VariantOf(Mode mode) const {
    // Modes with no slot, at or past kModeCount, give nullptr, as does a slot where nothing was
    // registered.
    return mode < kModeCount ? variants_[mode].get() : nullptr;
}

const GameStart* Game::StartKeeping(int column) const {
    // Records are tried in mode order, and the first start that keeps `column` wins.
    for (const GameRecord* record : records_)
        if (record != nullptr)
            if (const GameStart* start = record->StartKeeping(column))
                return start;
    return nullptr;
}

GameVariant* Game::VariantFor(const GameStart& start) const {
    // Starts are matched by address, so `start` must be an element of a record's `starts`. A copy
    // finds no variant, and Start then does nothing.
    for (std::size_t mode = 0; mode < records_.size(); ++mode)
        if (records_[mode] != nullptr)
            for (const GameStart& own : records_[mode]->starts)
                if (&own == &start)
                    return variants_[mode].get();
    return nullptr;
}

void Game::Start(const GameStart& start) {
    if (GameVariant* variant = VariantFor(start))
        variant->Start(start);
}

// ---------------------------------------------------------------------------------------------
// Start-up and shutdown

void Game::SetOrigin(int originX, int originY) {
    s_.OriginX = originX;
    s_.OriginY = originY;
}

bool Game::LoadLayoutList(const std::string& programDir, const std::string& userLayoutsFolder) {
    return layouts_.LoadList(programDir, userLayoutsFolder);
}

std::vector<std::string> Game::LayoutNames() const {
    return layouts_.Names();
}

void Game::LoadCurrentLayoutAtStartup() {
    // While this flag is set, Told puts read errors in the status line, and AnnounceLayout shows
    // the title instead of starting a game.
    s_.LoadingAtStartup = true;
    const std::string& path = s_.Layouts.LayoutPath;
    if (IsShpPath(path))
        RunShpLayout(path);
    else
        RunLayout(path);
    s_.LoadingAtStartup = false;
}

// A game taken back from the last run is already on show.
void Game::FirstShown() {
    // Only the first showing, still in ModeNone, settles the mode. A game restored from the last
    // run has already left ModeNone.
    if (s_.GameMode != ModeNone)
        return;
    s_.PanelRefreshPending = false;
    EnterMode(ModeStopped);
    if (s_.Options.StartupGame)
        NewGame();
}

std::vector<std::string> Game::LoadScores(const ProfileFile& file) {
    return s_.Scores.Load(file, LayoutNames());
}

void Game::SaveScores(ProfileFile& file) const {
    s_.Scores.Save(file, LayoutNames());
}

GameOptions Game::SettingsToSave() const {
    GameOptions options = s_.Options;
    // The layout number saved comes from the layout list, not from the options as they were
    // loaded.
    options.LayoutNumber = layouts_.NumberToSave();
    return options;
}

// ---------------------------------------------------------------------------------------------
// Modes and game starts

void Game::EnterMode(Mode mode) {
    // Under a pause the game in play is the one to resume, so pausing or resuming the same mode
    // never counts as leaving play.
    const Mode playing = s_.GameMode == ModePaused ? s_.ResumeMode : s_.GameMode;
    movesCounted_ = false;
    s_.GameMode = mode;
    if (mode != ModePaused)
        pauseHeld_ = false;
    view_.ShowWelcome(mode == ModeGameOver || mode == ModeStopped);
    // For example, stopping a paused game: `playing` is the resumed mode and `mode` is
    // ModeStopped, so statistics and the variant both hear that play was left.
    if (mode != playing && mode != ModePaused)
        if (GameVariant* left = VariantOf(playing)) {
            statistics_.LeftPlay(*left);
            left->LeftPlay();
        }
}

void Game::EnterScoreColumn(int column) {
    // Only columns below kFirstGameColumn are kept as the previous layout number. Moving between
    // game columns keeps the last layout column.
    if (s_.ScoreColumn < kFirstGameColumn)
        s_.PreviousLayoutNumber = s_.ScoreColumn;
    s_.ScoreColumn = column;
}

void Game::AnnounceStart(Mode mode, std::string_view message) {
    // EnterMode below ends the pause, so its captions are cleared first.
    if (s_.GameMode == ModePaused)
        view_.SetPauseCaptions(false);
    ShowStatus(message);
    EnterMode(mode);
    FullRedraw();
    view_.ShowSidePanel();
}

void Game::ResetGameState() {
    statistics_.AbandonGame();
    s_.GameFinished = false;
    s_.EndHandled = false;
    s_.HintIndex = s_.HintTile1 = s_.HintTile2 = 0;
    s_.ElapsedSeconds = s_.MalusSeconds = s_.PauseElapsed = 0;
    s_.FirstSelected = s_.SecondSelected = s_.HoverTile = 0;
    s_.PointedTile = 0;
    s_.Status.StopBouncing();
    s_.history.Count = 0;
    s_.Look = {};
    cursor_.Forget();
    narrator_.Settle(s_);
    // The clock restarts last. TimerStep derives ElapsedSeconds from StartTick.
    s_.StartTick = Now();
}

bool Game::DealLayout(bool twoPlayers) {
    const GameOptions& o = s_.Options;
    // A numbered game is never animated. Leaving a game whose traits say it shows no deal
    // afterwards turns animation off too. Pairs are noted only when a game is being left. Tiles
    // are noted for two players only in that same case, and otherwise whenever animation is on,
    // even with no game being left.
    const bool seeded = s_.PlayingNumberedGame;
    // The game being left; none once a game has ended or stopped.
    const GameVariant* left = VariantOf(s_.GameMode == ModePaused ? s_.ResumeMode : s_.GameMode);
    const bool afterQuietGame = left != nullptr && !left->Traits().showsDealAfter;
    const bool animated = o.Animate && !seeded;
    const bool shown = animated && left != nullptr && !afterQuietGame;
    const bool eachTile = twoPlayers ? shown : animated && !afterQuietGame;
    deal_.Record(s_.board, eachTile, shown);
    // `deal_` is passed as the observer, so it notes the placement order while Deal fills the
    // board.
    const DealOutcome outcome =
        Deal(s_.board, s_.Layout, s_.Random, clock_, {o.Winnable, seeded, o.RandomSeed}, &deal_);
    // `dealShowing_` marks a fresh deal on show, so ShowDealFrame restarts the clock when it
    // finishes. Shuffle clears it for reshuffles.
    dealShowing_ = outcome.status == DealStatus::Dealt;
    if (dealShowing_)
        deal_.Show();
    else
        deal_.Stop();
    if (outcome.status != DealStatus::Dealt) {
        // The layout may have come from a file that was no layout at all; the player needs to
        // know which file to look at.
        ShowStatus(TextOf(PathOf(s_.Layouts.LayoutPath).filename()) + ": " +
                   DealFailureMessage(outcome.status));
        return false;
    }
    return true;
}

void Game::BeginGame() {
    // Restarts the game of the layout just checked. The first record with a start keeping
    // CheckedLayout starts again at kLevelAgain.
    for (std::size_t mode = 0; mode < records_.size(); ++mode)
        if (const GameRecord* record = records_[mode]; record != nullptr)
            if (const GameStart* start = record->StartKeeping(s_.CheckedLayout)) {
                GameStart again = *start;
                again.level = kLevelAgain;
                variants_[mode]->Start(again);
                return;
            }
}

// The game in play starts again; with none, the game of the column last played does. The
// first start of a game that keeps the column is taken: for solitaire, a fully random deal, as
// a numbered game is played once.
void Game::NewGame() {
    // With a played game in mode, its own record decides. It uses the start keeping ScoreColumn,
    // or else its first start. Otherwise any record with a start keeping ScoreColumn is used, and
    // with none, nothing starts.
    const Mode mode = s_.GameMode;
    const GameRecord* record = mode < kModeCount ? records_[mode] : nullptr;
    const GameStart* start = nullptr;
    if (record != nullptr && variants_[mode]->Traits().isPlayed) {
        start = record->StartKeeping(s_.ScoreColumn);
        if (start == nullptr)
            start = &record->starts.front();
    } else {
        start = StartKeeping(s_.ScoreColumn);
    }
    if (start != nullptr)
        Start(*start);
}

// ---------------------------------------------------------------------------------------------
// The timer step and the status line

void Game::TimerStep() {
    GameVariant* variant = Current();
    // While a deal is on show, the variant's own timer step waits.
    if (variant != nullptr && deal_.Running())
        ShowDealFrame();
    else if (variant != nullptr)
        variant->TimerStep();
    s_.Status.Step(s_.Options.CoolStatus);
    if (s_.Options.PlayMusic)
        sound_.MusicStep();
    // The mode may have changed during the step, for example when a game ended, so the variant is
    // looked up again.
    variant = Current();
    if (variant != nullptr && variant->Traits().clockRuns) {
        // Milliseconds since StartTick, cut to whole seconds; for example, 61500 ms gives 61.
        // Penalty seconds count toward the time limit.
        s_.ElapsedSeconds = static_cast<std::int32_t>((Now() - s_.StartTick) / 1000u);
        if (s_.ElapsedSeconds + s_.MalusSeconds >= kTimeLimitSeconds)
            Stop();
    }
    // A position half way through a motion has no moves to count, nor places to go.
    if (!Animating()) {
        UpdateCounters();
        if (GameVariant* playing = Current();
            playing != nullptr && cursorStale_ && s_.Look.cursor.Shown()) {
            RefreshCursor(*playing);
            ShowCursor();
        }
    }
    if (s_.GameMode == ModeStopped || s_.GameMode == ModePaused)
        view_.ShowBackgroundOnly();
    s_.Status.Flush(view_);
    narrator_.Tell(s_, Current(), view_);
}

SidePanelScene Game::PanelScene() const {
    // A paused game shows the panel of the mode it will resume.
    const GameVariant* variant = VariantOf(s_.GameMode == ModePaused ? s_.ResumeMode : s_.GameMode);
    if (variant == nullptr)
        return {};
    return {variant->PanelPicture(), variant->Traits().showsPlayerClocks};
}

std::uint32_t Game::QuietTime() const {
    // Zero asks for the next step at once. With a clock that only matters each second, the result
    // is the milliseconds to the next whole second; for example, 2300 ms since the start gives
    // 700.
    if (s_.GameMode == ModeNone || s_.Status.Moving() || Animating())
        return 0;
    const GameVariant* variant = Current();
    if (variant == nullptr)
        return kQuietForever;
    if (!variant->Traits().quietBetweenSeconds)
        return 0;
    return 1000u - (Now() - s_.StartTick) % 1000u;
}

// A deal or reshuffle on show, a slide or a fall; a pause holds them.
bool Game::Animating() const {
    const GameVariant* variant = Current();
    return variant != nullptr && (deal_.Running() || variant->Animating());
}

void Game::FinishAnimation() {
    GameVariant* variant = Current();
    if (variant == nullptr)
        return;
    // All remaining frames run at once, so undo and shuffle act on a board that is drawn in full.
    while (deal_.Running())
        ShowDealFrame();
    while (variant->Animating())
        variant->TimerStep();
}

// Once a deal is shown in full the game's time begins, as it did when the deal was drawn while
// it was made.
void Game::ShowDealFrame() {
    if (!deal_.Step(s_.board, view_))
        return;
    // Only a fresh deal restarts the clock. A reshuffle leaves the time already played.
    if (dealShowing_)
        s_.StartTick = Now();
    FullRedraw();
}

void Game::UpdateCounters() {
    GameVariant* variant = Current();
    const bool played = variant != nullptr && variant->Traits().isPlayed;
    // The counters go blank once the game is finished, and in any mode that is neither played nor
    // paused.
    if (s_.GameFinished || !(played || s_.GameMode == ModePaused)) {
        s_.Status.SetCounters("", "", "");
        s_.Status.Flush(view_);
        return;
    }
    // Moves are counted only when something changed since the last count: redraws, mode changes
    // and option toggles clear the flag.
    if (!movesCounted_)
        CountMoves();
    // SetCounters receives views into these buffers, so they must live until it returns.
    char tiles[16];
    char moves[16];
    char time[16];
    const bool movesShown = played && variant->Traits().showsMovesLeft;
    const bool timeShown = played && variant->Traits().clockRuns && variant->Traits().showsTime;
    s_.Status.SetCounters(
        Decimal(s_.board.TilesLeft, tiles),
        s_.Options.ShowMovesLeft && movesShown ? Decimal(s_.scan.MoveCount, moves) : "",
        s_.Options.ShowTime && timeShown ? TimeText(s_.ElapsedSeconds + s_.MalusSeconds, time)
                                         : "");
    s_.Status.Flush(view_);

    if (s_.scan.MoveCount > 0)
        s_.Status.StopBouncing();
    // A cleared board ends the game through FullRedraw, whose EndTest ends it; EndHandled keeps
    // this from running twice. A board with tiles and no moves is handed to the variant.
    if (s_.board.TilesLeft == 0) {
        if (!s_.EndHandled)
            FullRedraw();
    } else if (played && s_.scan.MoveCount == 0) {
        variant->NoMovesLeft();
    }
}

void Game::ShowStatus(const Message& text) {
    s_.Status.Show(view_.StatusInPlayersLanguage(text));
}

// ---------------------------------------------------------------------------------------------
// Pause, stop, restart, end

void Game::TogglePause() {
    if (Pausable(s_.GameMode)) {
        s_.ResumeMode = s_.GameMode;
        EnterMode(ModePaused);
        // PauseElapsed holds the milliseconds played so far. For example, paused at 5000 ms and
        // resumed at tick 20000: StartTick becomes 15000, and `pause` is the length of the pause,
        // which the variant uses to shift its own timings.
        s_.PauseElapsed = static_cast<std::int32_t>(Now() - s_.StartTick);
        view_.SetPauseCaptions(true);
        view_.ShowBackgroundOnly();
    } else if (s_.GameMode == ModePaused) {
        EnterMode(s_.ResumeMode);
        const std::uint32_t start = Now() - static_cast<std::uint32_t>(s_.PauseElapsed);
        const std::uint32_t pause = start - s_.StartTick;
        s_.StartTick = start;
        if (GameVariant* variant = Current())
            variant->PauseEnded(pause);
        view_.SetPauseCaptions(false);
        FullRedraw();
    }
}

bool Game::Pausable(Mode mode) const {
    const GameVariant* variant = VariantOf(mode);
    return variant != nullptr && variant->Traits().canPause;
}

void Game::Stop() {
    StopGame(true);
}

void Game::StopGame(bool hideBoard) {
    if (s_.GameMode == ModePaused) {
        // Stopping from a pause moves StartTick past the pause, so the time kept leaves it out.
        s_.StartTick = Now() - static_cast<std::uint32_t>(s_.PauseElapsed);
        view_.SetPauseCaptions(false);
    }
    EnterMode(ModeStopped);
    if (hideBoard)
        view_.ShowBackgroundOnly();
    view_.ShowSidePanel();
}

void Game::Restart() {
    // With nothing to take back, the clock is left running as it was.
    if (!CanGoBack())
        return;
    // Moves are undone one at a time until the variant has none left.
    while (CanGoBack())
        UndoStep();
    s_.ElapsedSeconds = 0;
    s_.MalusSeconds = 0;
    s_.HoverTile = 0;
    s_.PauseElapsed = 0;
    s_.StartTick = Now();
    ShowStatus(ZIMORA_TEXT("Status", "Game restarted."));
}

void Game::WindowActivated() {
    // Only a pause made by deactivation resumes: not while help is open, nor while `pauseHeld_` is
    // set.
    if (!helpOpen_ && !pauseHeld_ && s_.GameMode == ModePaused)
        TogglePause();
}

void Game::WindowDeactivated() {
    // TogglePause does nothing in a mode that is neither pausable nor paused.
    if (!helpOpen_ && s_.GameMode != ModePaused)
        TogglePause();
}

// A cleared board ends the game at the next redraw. Only a game in play can end so: a stopped
// game (by the player or the time limit) is never won afterwards.
bool Game::EndTest() {
    statistics_.BoardChanged();
    const GameVariant* variant = Current();
    const bool played = variant != nullptr && variant->Traits().isPlayed;
    // A board cleared before one whole second has passed does not count as finished.
    if (s_.board.TilesLeft == 0 && s_.ElapsedSeconds > 0 && (played || s_.GameMode == ModePaused))
        s_.GameFinished = true;
    // Returning false makes the redraw callers skip their drawing.
    if (s_.GameFinished || s_.GameMode == ModePaused) {
        GameOver();
        return false;
    }
    return true;
}

void Game::GameOver() {
    GameVariant* variant = Current();
    // Hiding the field comes first. A paused game stops there, and a variant whose EndGame returns
    // true takes over the end.
    const bool keepsField = variant != nullptr && variant->Traits().keepsFieldAtEnd;
    if (!keepsField)
        view_.ShowBackgroundOnly();
    if (s_.GameMode == ModePaused)
        return;
    if (variant != nullptr && variant->EndGame())
        return;
    if (!s_.GameFinished || s_.EndHandled)
        return;
    // EndHandled set here makes any later call return above, so the score, hall of fame and
    // message happen once.
    s_.EndHandled = true;
    if (variant != nullptr)
        variant->SettleScore();
    UpdateCounters();
    StopGame(!keepsField);
    Message message = ZIMORA_TEXT("Status", "Congratulations !! You WON !");
    // StopGame has entered ModeStopped; the game then moves on to ModeGameOver, which ResumeMode
    // keeps too.
    EnterMode(ModeGameOver);
    s_.ResumeMode = ModeGameOver;
    if (s_.Options.TrackHallOfFameTime) {
        const std::int32_t total = s_.ElapsedSeconds + s_.MalusSeconds;
        message = variant != nullptr ? variant->ResultMessage(total) : message;
        // A time that enters the hall of fame opens its page for a name. NameEntryMode is set only
        // for as long as the window is open.
        if (hallOfFame_.Enter(total)) {
            view_.ShowSidePanel();
            s_.NameEntryMode = true;
            OpenHelp(HelpPage::HallOfFame);
            s_.NameEntryMode = false;
        }
    }
    ShowStatus(Message::Joined(std::move(message), statistics_.EndNote()));
}

// With no game in play the mark simply turns; a game in play decides for itself.
void Game::ToggleVertical() {
    if (s_.GameMode == ModeNone || s_.GameMode == ModeGameOver || s_.GameMode == ModeStopped)
        s_.Options.Vertical = !s_.Options.Vertical;
    else if (GameVariant* variant = Current())
        variant->ToggleVertical();
}

void Game::ToggleOption(bool GameOptions::*option) {
    // Any option may change what counts as a move, so moves are counted again.
    movesCounted_ = false;
    GameOptions& o = s_.Options;
    if (option == &GameOptions::Vertical) {
        ToggleVertical();
        return;
    }
    o.*option = !(o.*option);
    // A counter that is switched off is cleared at once instead of at the next count.
    if (option == &GameOptions::ShowTime && !o.ShowTime)
        s_.Status.SetTime("");
    else if (option == &GameOptions::ShowMovesLeft && !o.ShowMovesLeft)
        s_.Status.SetMovesLeft("");
    else if (option == &GameOptions::ShowCurrentTile || option == &GameOptions::ShowGirls)
        view_.ShowSidePanel();
    else if (option == &GameOptions::Shadows)
        FullRedraw();
    else if (option == &GameOptions::SidePanelVisible) {
        if (o.SidePanelVisible) {
            view_.ShowSidePanel();
            // The pending refresh makes the next redraw show the panel again.
            s_.PanelRefreshPending = true;
        }
        FullRedraw();
    }
    s_.Status.Flush(view_);
}

// ---------------------------------------------------------------------------------------------
// Redraw requests

void Game::FullRedraw() {
    movesCounted_ = false;
    cursorStale_ = true;
    if (s_.PanelRefreshPending)
        view_.ShowSidePanel();
    if (EndTest()) {
        const DealAnimation::Showing showing(deal_, s_.board);
        view_.FullRedraw();
    }
}

void Game::RedrawTile(int tile) {
    movesCounted_ = false;
    cursorStale_ = true;
    if (s_.PanelRefreshPending)
        view_.ShowSidePanel();
    if (EndTest()) {
        const DealAnimation::Showing showing(deal_, s_.board);
        view_.RedrawTile(tile);
    }
}

void Game::RedrawTileFace(int tile) {
    movesCounted_ = false;
    if (s_.PanelRefreshPending)
        view_.ShowSidePanel();
    if (EndTest()) {
        const DealAnimation::Showing showing(deal_, s_.board);
        view_.RedrawTileFace(tile);
    }
}

// ---------------------------------------------------------------------------------------------
// Selection, matching, hints

FreeRule Game::ActiveRule() const {
    return s_.Options.Vertical ? FreeRule::Vertical : FreeRule::Standard;
}

bool Game::IsFree(int tile) const {
    const GameVariant* variant = Current();
    return variant != nullptr ? variant->IsFree(tile)
                              : IsTileFree(s_.board.board, s_.board.tiles, tile, ActiveRule());
}

void Game::CountMoves() {
    if (GameVariant* variant = Current())
        variant->CountMoves(s_.scan);
    movesCounted_ = true;
}

void Game::PlayWave(std::string_view name) {
    if (s_.Options.PlaySounds)
        sound_.PlayWave(name);
}

int Game::TileAt(int px, int py) const {
    // The board spans 35 columns of 20 px by 21 rows of 25 px; for example, px 699 gives column
    // 34, inside, and 700 gives 35, outside. A negative quotient turns into a large unsigned value
    // and fails the test.
    const bool onBoard =
        static_cast<unsigned>(px / 20) < 35u && static_cast<unsigned>(py / 25) < 21u;
    return onBoard ? WhatTileThere(s_.board.board, px, py) : 0;
}

void Game::SelectAndRedraw(int tile) {
    PlayWave("select");
    if (tile > 0)
        RedrawTile(tile);
}

// A player who takes the mouse no longer needs the keyboard cursor.
void Game::Click(MouseButton button, int x, int y) {
    if (s_.Look.cursor.Shown()) {
        cursor_.Hide();
        ShowCursor();
    }
    ClickOnBoard(button, x, y);
    narrator_.Tell(s_, Current(), view_);
}

void Game::ClickOnBoard(MouseButton button, int x, int y) {
    GameVariant* variant = Current();
    if (variant == nullptr || variant->Busy() || Animating())
        return;
    // With this trait, a right click only drops the selection and never reaches the variant.
    if (button == MouseButton::Right && variant->Traits().dropsSelectionOnRightClick) {
        DropSelection();
        return;
    }
    s_.PanelRefreshPending = false;
    variant->Click(button, x - s_.OriginX, y - s_.OriginY);
}

void Game::DropSelection() {
    const GameVariant* variant = Current();
    if (variant == nullptr || variant->Busy() || Animating() ||
        !variant->Traits().dropsSelectionOnRightClick)
        return;
    s_.HintTile1 = s_.HintTile2 = 0;
    s_.FirstSelected = s_.SecondSelected = 0;
    FullRedraw();
    view_.RepaintSidePanel();
    narrator_.Tell(s_, Current(), view_);
}

// ---------------------------------------------------------------------------------------------
// The keyboard cursor

void Game::MoveCursor(CursorMove move) {
    GameVariant* variant = Current();
    if (variant == nullptr)
        return;
    if ((move == CursorMove::Raise || move == CursorMove::Lower) && s_.Look.cursor.Shown())
        variant->ChangeCursorLayer(move == CursorMove::Raise ? 1 : -1);
    RefreshCursor(*variant);
    cursor_.Move(move);
    ShowCursor();
}

void Game::PressAtCursor(MouseButton button) {
    GameVariant* variant = Current();
    if (variant == nullptr || variant->Busy() || Animating())
        return;
    RefreshCursor(*variant);
    const CursorTarget* target = cursor_.Current();
    if (target == nullptr) {
        MoveCursor(CursorMove::First);
        return;
    }
    if (button == MouseButton::Right && variant->Traits().dropsSelectionOnRightClick) {
        DropSelection();
        return;
    }
    s_.PanelRefreshPending = false;
    variant->PressTarget(button, *target);
    // The press may have ended the game, or changed what there is to stand on.
    if (GameVariant* playing = Current(); playing != nullptr && s_.Look.cursor.Shown()) {
        RefreshCursor(*playing);
        ShowCursor();
        view_.CursorMoved();
    }
    narrator_.Tell(s_, Current(), view_);
}

Message Game::CursorPlace() const {
    const GameVariant* variant = Current();
    const CursorTarget* target = cursor_.Current();
    if (variant == nullptr || target == nullptr || !s_.Look.cursor.Shown())
        return {};
    return variant->DescribePlace(*target);
}

Message Game::BoardName() const {
    const Mode mode = s_.GameMode == ModePaused ? s_.ResumeMode : s_.GameMode;
    const GameVariant* variant = VariantOf(mode);
    if (variant == nullptr)
        return ZIMORA_TEXT("Speech", "Board");
    Message name = variant->Caption();
    if (const GameRecord* record = RecordOf(mode)) {
        name = record->statisticsName;
        if (variant->Traits().playsLayouts)
            name = Message(ZIMORA_TEXT("Speech", "%1, %2"))
                       .WithText(std::move(name))
                       .With(s_.LayoutName);
    }
    if (s_.GameMode == ModePaused)
        name = Message(ZIMORA_TEXT("Speech", "%1, paused")).WithText(std::move(name));
    return name;
}

void Game::RefreshCursor(GameVariant& variant) {
    cursor_.Refresh(variant.CursorTargets(cursor_.Room()));
    cursorStale_ = false;
}

void Game::ShowCursor() {
    const CursorFrame before = s_.Look.cursor;
    s_.Look.cursor = cursor_.Frame();
    if (s_.Look.cursor == before)
        return;
    RedrawCursorArea(before);
    RedrawCursorArea(s_.Look.cursor);
    view_.CursorMoved();
}

void Game::RedrawCursorArea(const CursorFrame& frame) {
    if (!frame.Shown())
        return;
    // The frame is measured from the board. Adding the origin and subtracting the region shift
    // gives the window area to redraw.
    const int left = s_.OriginX + frame.left - kRegionShiftX;
    const int top = s_.OriginY + frame.top - kRegionShiftY;
    if (EndTest()) {
        const DealAnimation::Showing showing(deal_, s_.board);
        view_.RedrawArea({left, top, left + frame.width, top + frame.height});
    }
}

void Game::RemovePairTiles() {
    // The pair is copied because the selection is cleared before the tiles are taken off.
    const int pair[2] = {s_.FirstSelected, s_.SecondSelected};
    History& history = s_.history;
    for (const int tile : pair) {
        // A full history stops recording, but the tiles are still removed.
        if (history.Count >= static_cast<int>(history.records.size()))
            break;
        const Position& p = s_.board.tiles[tile];
        history.records[history.Count++] = {static_cast<std::uint8_t>(tile), p.x, p.y, p.z};
    }
    s_.FirstSelected = s_.SecondSelected = 0;
    for (const int tile : pair) {
        const Position p = s_.board.tiles[tile];
        if (TileTable::IsPlaced(p))
            s_.board.board(p) = 0;
        // Each tile is redrawn while its table entry still tells where it lay. TilesLeft drops
        // only after both redraws, so their EndTest does not yet see a cleared board.
        RedrawTile(tile);
        s_.board.tiles[tile] = {};
    }
    s_.board.TilesLeft -= 2;
    statistics_.BoardChanged();
    PlayWave("done");
}

void Game::MouseMove(int x, int y) {
    if (GameVariant* variant = Current())
        variant->MouseMove(x - s_.OriginX, y - s_.OriginY);
}

void Game::MouseLeft() {
    const GameVariant* variant = Current();
    if (variant != nullptr && (s_.PointedTile != 0 || s_.HoverTile != 0))
        PointAtNothing(*variant);
}

void Game::PointAtNothing(const GameVariant& variant) {
    if (s_.Options.ShowCurrentTile && variant.Traits().previewsTiles)
        view_.ShowTilePreview(0);
    if (s_.HoverTile != 0) {
        const int hovered = s_.HoverTile;
        s_.HoverTile = 0;
        RedrawTileFace(hovered);
    }
    s_.PointedTile = 0;
}

void Game::HoverAt(int px, int py) {
    const GameVariant* variant = Current();
    if (s_.Options.Highlight == HighlightNone || variant == nullptr)
        return;
    const int column = px / 20;
    const int row = py / 25;
    const int previous = s_.PointedTile;
    if (!(static_cast<unsigned>(column) < 35u && static_cast<unsigned>(row) < 21u))
        return;

    const int tile = WhatTileThere(s_.board.board, px, py);
    // With OnlyPossibleMoves on, only a free tile is pointed at.
    const bool qualifies = tile > 0 && (!s_.Options.OnlyPossibleMoves || variant->IsFree(tile));
    if (!qualifies) {
        PointAtNothing(*variant);
        return;
    }

    s_.PointedTile = tile;
    if (s_.Options.ShowCurrentTile && variant->Traits().previewsTiles) {
        const Position& p = s_.board.tiles[tile];
        const bool covered = p.z < kLayers && s_.board.board(p.x, p.y, p.z + 1) != 0;
        // A tile with another directly above it shows an empty preview.
        view_.ShowTilePreview(covered ? 0 : tile);
    }
    // The same tile again only refreshes the preview; no face is redrawn.
    if (tile == previous)
        return;
    if (previous != 0) {
        s_.HoverTile = 0;
        RedrawTileFace(previous);
    }
    s_.HoverTile = static_cast<std::uint8_t>(tile);
    RedrawTileFace(tile);
}

// A hint shown marks a pair and moves the hint on, or at least costs its penalty; a hint with
// nothing to show changes nothing.
void Game::Hint() {
    GameVariant* variant = Current();
    if (variant == nullptr)
        return;
    const std::pair before{s_.HintIndex, s_.MalusSeconds};
    variant->Hint();
    // Statistics count a hint only when it marked a pair and moved the hint index or added a
    // penalty.
    if (s_.HintTile1 != 0 && std::pair{s_.HintIndex, s_.MalusSeconds} != before)
        statistics_.Hinted();
}

// The hovered tile loses its mark before the style changes, so no tile keeps a mark of the old
// style.
void Game::SetHighlight(HighlightStyle style) {
    const int hovered = s_.HoverTile;
    s_.HoverTile = 0;
    if (hovered != 0)
        RedrawTile(hovered);
    // A style out of range is ignored, though the old mark is already cleared.
    if (style >= HighlightNone && style <= HighlightBlue)
        s_.Options.Highlight = style;
}

// ---------------------------------------------------------------------------------------------
// Undo

bool Game::CanGoBack() const {
    const GameVariant* variant = Current();
    return variant != nullptr && variant->CanGoBack();
}

void Game::Back() {
    // A cleared board cannot be stepped back.
    if (!CanGoBack() || s_.board.TilesLeft == 0)
        return;
    UndoStep();
}

void Game::UndoStep() {
    // Any motion is finished first, so the move is taken back from a settled board.
    FinishAnimation();
    GameVariant* variant = Current();
    if (variant == nullptr || !variant->CanGoBack())
        return;
    variant->TakeBackMove();
    FullRedraw();
    if (s_.Options.ShowGirls)
        view_.ShowSidePanel();
    view_.RepaintNow();
}

// ---------------------------------------------------------------------------------------------
// Shuffle

// The tiles left are reshuffled in place: all of them at random ("Winnable" reshuffles off), or
// as a winnable deal of the tiles left.
void Game::Shuffle() {
    FinishAnimation();
    GameVariant* variant = Current();
    if (s_.GameFinished || variant == nullptr || !variant->Traits().canShuffle)
        return;
    s_.HintTile1 = s_.HintTile2 = 0;
    s_.FirstSelected = s_.SecondSelected = 0;
    if (s_.Options.WinnableShuffles) {
        // The reshuffle is noted in pairs when animation is on. `dealShowing_` is false, so its
        // end does not restart the clock.
        deal_.Record(s_.board, false, s_.Options.Animate);
        ShuffleBoard(s_.board, s_.Random, clock_, &deal_);
        deal_.Show();
        dealShowing_ = false;
    } else {
        MovesAfterExchange counter(*this);
        RandomExchange(s_.board, s_.Random, counter);
    }
    variant->Shuffled();
    statistics_.Shuffled();
    FullRedraw();
    view_.RepaintNow();
}

std::int32_t Game::AnnounceShuffle() {
    CountMoves();
    const std::int32_t moves = s_.scan.MoveCount;
    // The wording follows the count: two or more, exactly one, or none.
    if (moves >= 2)
        ShowStatus(
            WithCount(ZIMORA_COUNTED_TEXT("Status", "Tiles shuffled. %n new moves found."), moves));
    else if (moves == 1)
        ShowStatus(ZIMORA_TEXT("Status", "Tiles shuffled. 1 new move found."));
    else
        ShowStatus(ZIMORA_TEXT("Status", "No moves found. Try to press Back a few times."));
    return moves;
}

// ---------------------------------------------------------------------------------------------
// A solution of the last numbered game

bool Game::CanShowSolution() const {
    return replay_ != nullptr && replay_->CanStart();
}

void Game::ShowSolution() {
    if (replay_ != nullptr)
        replay_->Begin();
}

// ---------------------------------------------------------------------------------------------
// Layouts

bool Game::ReadLayout(const std::string& path, bool shp) {
    return Told(layouts_.Read(path, shp));
}

// A layout that cannot be read is told in the status line while the program starts, when no
// window is there yet to carry a message box.
bool Game::Told(const std::string& error) {
    if (error.empty())
        return true;
    if (s_.LoadingAtStartup)
        ShowStatus(error);
    else
        questions_.ReportError(error);
    return false;
}

void Game::AnnounceLayout() {
    if (s_.LoadingAtStartup) {
        ShowStatus(kTitleMessage);
        return;
    }
    ShowStatus(Message(ZIMORA_TEXT("Status", "Layout %1 selected.")).With(Upper(s_.LayoutName)));
    BeginGame();
}

void Game::RunLayout(const std::string& path) {
    if (ReadLayout(path, false))
        AnnounceLayout();
}

void Game::RunShpLayout(const std::string& path) {
    if (ReadLayout(path, true))
        AnnounceLayout();
}

bool Game::ChooseLayoutItem(int number) {
    // Numbers run from 1 to LayoutCount. Anything else is refused without a message.
    if (number < 1 || number > s_.Layouts.LayoutCount())
        return false;
    return Told(layouts_.Choose(number));
}

void Game::LoadLayoutItem(int number) {
    if (ChooseLayoutItem(number))
        AnnounceLayout();
}

// ---------------------------------------------------------------------------------------------
// Help window and Hall of Fame

void Game::OpenHelp(HelpPage page) {
    const Mode before = s_.GameMode;
    const GameVariant* variant = Current();
    // A game that cannot pause goes on without help.
    if (helpOpen_ ||
        (variant != nullptr && variant->Traits().isPlayed && !variant->Traits().canPause))
        return;
    if (before != ModePaused)
        TogglePause();
    // The mode is forced to paused while help is open, even when TogglePause found nothing to
    // pause.
    s_.GameMode = ModePaused;
    helpOpen_ = true;
    questions_.ShowHelp(page);
    helpOpen_ = false;
    // Help may have changed the mode, for example by starting a game. In that case the new mode is
    // left alone.
    if (s_.GameMode == ModePaused) {
        // A game that was running, or paused by the player, resumes; a window opened with no
        // game running leaves the mode it found, so it never revives a stopped game.
        if (Pausable(before) || (before == ModePaused && !pauseHeld_))
            TogglePause();
        else
            s_.GameMode = before;
    }
    view_.ShowSidePanel();
}

void Game::SetHallOfFameName(std::string_view text) {
    hallOfFame_.SetName(text);
    view_.ShowSidePanel();
}

void Game::ResetHighScores(int column) {
    hallOfFame_.Reset(column);
    view_.ShowSidePanel();
    // The pending refresh makes the next redraw show the panel again.
    s_.PanelRefreshPending = true;
}

} // namespace zimora
