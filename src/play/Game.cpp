#include "play/Game.h"

#include "board/Deal.h"
#include "board/Geometry.h"
#include "board/LayoutFiles.h"
#include "board/Reshuffle.h"
#include "board/Tiles.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace zimora {

namespace {

constexpr std::int32_t kTimeLimitSeconds = 6000;
constexpr std::int32_t kHintPenalty = 40;
constexpr std::int32_t kShufflePenaltyPerMove = 10;
constexpr std::int32_t kMemoryMissPenalty = 2;
constexpr std::int32_t kMemoryPairDelay = 10;
constexpr std::size_t kStatusRoom = 256;

bool Counts(Mode mode) {
    return mode >= ModeSolitaire && mode <= ModeClicks;
}

bool IsIdle(Mode mode) {
    return mode == ModeNone || mode == ModeGameOver || mode == ModeStopped;
}

bool Pausable(Mode mode) {
    return mode == ModeSolitaire || mode == ModeRivers || mode == ModeMemory || mode == ModeClicks;
}

// Minutes and seconds, two digits each: 307 s reads 05:07.
std::string_view TimeText(std::int32_t seconds, char (&buffer)[16]) {
    const int length =
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
    return std::string_view(buffer, static_cast<std::size_t>(std::max(length, 0)));
}

std::string_view Decimal(std::int32_t value, char (&buffer)[16]) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string SeedMessage(std::int32_t seed) {
    return "Specific Board started. Random Seed #" + std::to_string(seed);
}

} // namespace

// Draws a deal or a winnable reshuffle while it runs, when "Animate Board while building the
// tiles" asks for it. The board in progress is drawn as it is, without the end-of-game test.
class Game::Animation final : public DealObserver {
  public:
    Animation(GameView& view, bool before, bool tiles, bool pairs)
        : view_(view), before_(before), tiles_(tiles), pairs_(pairs) {}

    void BeforePlacing() override {
        if (before_)
            view_.FullRedraw();
    }
    void TilePlaced(int tile) override {
        if (tiles_) {
            view_.RedrawTile(tile);
            view_.RepaintNow();
        }
    }
    void PairPlaced() override {
        if (pairs_) {
            view_.FullRedraw();
            view_.RepaintNow();
        }
    }

  private:
    GameView& view_;
    bool before_, tiles_, pairs_;
};

Game::Game(const Clock& clock, GameView& view, PlayerQuestions& questions, GameSound& sound)
    : clock_(clock), view_(view), questions_(questions), sound_(sound) {
    for (std::string* text :
         {&s_.StatusMessage, &s_.StatusText, &s_.TilesLeftLine, &s_.MovesLeftLine, &s_.TimeLine})
        text->reserve(kStatusRoom);
    s_.board.TilesLeft = kTileCount;
    s_.board.TileCount = kTileCount;
}

// ---------------------------------------------------------------------------------------------
// Start-up and shutdown

void Game::SetOrigin(int originX, int originY) {
    s_.OriginX = originX;
    s_.OriginY = originY;
}

bool Game::LoadLayoutList(const std::string& programDir) {
    programDir_ = programDir;
    s_.Layouts = BuildLayoutList(programDir, s_.Options.BoardNumber);
    if (s_.Layouts.entries.empty())
        return false;
    s_.BoardNumber = s_.CheckedLayout = s_.PreviousLayoutNumber = s_.Layouts.BoardNumber;
    return true;
}

std::vector<std::string> Game::LayoutNames() const {
    std::vector<std::string> names;
    for (const LayoutEntry& entry : s_.Layouts.entries)
        names.push_back(entry.caption);
    return names;
}

void Game::LoadCurrentLayoutAtStartup() {
    s_.LoadingAtStartup = true;
    const std::string& path = s_.Layouts.LayoutPath;
    if (path.find(".shp") != std::string::npos)
        RunShpLayout(path);
    else
        RunLayout(path);
    s_.LoadingAtStartup = false;
}

void Game::FormShow() {
    s_.PanelRefreshPending = false;
    IM(ModeStopped);
    if (s_.Options.StartupGame)
        NewGame();
}

void Game::LoadScores(const ProfileFile& file) {
    s_.Scores.Load(file, LayoutNames());
}

void Game::SaveScores(ProfileFile& file) const {
    s_.Scores.Save(file, LayoutNames());
}

GameOptions Game::SettingsToSave() const {
    GameOptions options = s_.Options;
    options.BoardNumber =
        s_.BoardNumber >= kRiversEasyColumn ? s_.PreviousLayoutNumber : s_.BoardNumber;
    return options;
}

// ---------------------------------------------------------------------------------------------
// Modes and game starts

void Game::IM(Mode mode) {
    s_.GameMode = mode;
    view_.ShowWelcome(mode == ModeGameOver || mode == ModeStopped);
}

void Game::ResetGameState() {
    s_.GameFinished = false;
    s_.EndHandled = false;
    s_.HintIndex = s_.HintTile1 = s_.HintTile2 = 0;
    s_.ElapsedSeconds = s_.MalusSeconds = s_.PauseElapsed = 0;
    s_.FirstSelected = s_.SecondSelected = s_.HoverTile = 0;
    s_.PointedTile = 0;
    s_.PairDelay = 0;
    s_.PathFound = false;
    s_.StatusBounce = false;
    s_.history.Count = 0;
    s_.clicksHistory.Clear();
    s_.StartTick = Now();
}

bool Game::DealBoard(bool twoPlayers) {
    const GameOptions& o = s_.Options;
    const bool seeded = s_.RandomSeed1;
    const Mode mode = s_.GameMode;
    const bool shown = o.Animate && !seeded && mode != ModeNone && mode != ModeEditor &&
                       mode != ModeGameOver && mode != ModeStopped;
    const bool eachTile = twoPlayers ? shown : o.Animate && !seeded && mode != ModeEditor;
    Animation animation(view_, shown, eachTile, shown);
    const DealOutcome outcome = Deal(s_.board, s_.Layout, s_.Random, clock_,
                                     {o.Winnable, seeded, o.RandomSeed}, &animation);
    if (outcome.status != DealStatus::Dealt) {
        ShowStatus(DealFailureMessage(outcome.status));
        return false;
    }
    return true;
}

void Game::BeginGame() {
    if (s_.BoardNumber >= kRiversEasyColumn)
        s_.BoardNumber = s_.CheckedLayout;
    if (!DealBoard(false))
        return;
    view_.SetPauseCaptions(false);
    ResetGameState();
    if (s_.GameMode != ModeEditor)
        IM(ModeSolitaire);
    if (s_.Options.RandomSeed > 0 && s_.RandomSeed1)
        ShowStatus(SeedMessage(s_.Options.RandomSeed));
    FullRedraw();
    view_.ShowPanelHOF();
    if (s_.StatusPos <= 1 || s_.StatusMessage == kNoMoreMovesMessage)
        ShowStatus("New game started.");
    s_.StartTick = Now();
}

void Game::NewGame() {
    const Mode mode = s_.GameMode;
    const int number = s_.BoardNumber;
    if (mode == ModeClicks || number == kClicksColumn) {
        if (rules_)
            rules_->NewClicks();
    } else if (mode == ModeMemory || number == kMemoryEasyColumn || number == kMemoryHardColumn) {
        if (rules_)
            rules_->NewMemory();
    } else if (mode == ModeRivers || number == kRiversEasyColumn || number == kRiversHardColumn) {
        if (rules_)
            rules_->NewRivers();
    } else if (mode == ModeTwoPlayer) {
        TwoPlayers();
    } else {
        RandomSolitaireGame1Click();
    }
}

void Game::RandomSolitaireGame1Click() {
    s_.RandomSeed1 = false;
    BeginGame();
}

void Game::NewRandomSpecificGame1Click() {
    s_.RandomSeed1 = true;
    s_.Random.SeedFromClock(clock_);
    s_.Options.RandomSeed = static_cast<std::int32_t>(s_.Random.RandomBelow(2147483647u));
    BeginGame();
}

void Game::NewSpecificGame1Click() {
    s_.RandomSeed1 = true;
    BeginGame();
}

void Game::TwoPlayers() {
    if (s_.BoardNumber >= kRiversEasyColumn)
        s_.BoardNumber = s_.CheckedLayout;
    if (!DealBoard(true))
        return;
    if (s_.GameMode == ModePaused)
        view_.SetPauseCaptions(false);
    ResetGameState();
    s_.PlayerTwoToMove = false;
    s_.PlayerTime1 = s_.PlayerTime2 = 0;
    ShowStatus("Two-Player Solitaire started.");
    IM(ModeTwoPlayer);
    if (s_.Options.RandomSeed > 0 && s_.RandomSeed1)
        ShowStatus(SeedMessage(s_.Options.RandomSeed));
    view_.ShowPanelHOF();
    FullRedraw();
    s_.StartTick = s_.TurnStart1 = s_.TurnStart2 = Now();
}

// ---------------------------------------------------------------------------------------------
// The timer step and the status line

void Game::Temps() {
    if (s_.PairDelay > 0 && --s_.PairDelay == 0) {
        if (s_.Options.ShowGirls)
            view_.ShowPanelHOF();
        if (s_.FirstSelected != 0 && s_.SecondSelected != 0 &&
            FaceGroup(s_.FirstSelected) == FaceGroup(s_.SecondSelected)) {
            RemovePairTiles();
        } else {
            s_.FirstSelected = s_.SecondSelected = 0;
            FullRedraw();
            s_.MalusSeconds += kMemoryMissPenalty;
        }
    }
    StepStatusMessage();
    if (s_.Options.PlayMusic)
        sound_.MusicStep();
    if (s_.GameMode == ModeTwoPlayer)
        view_.DrawPlayerPanel(Now());
    if (s_.GameMode >= ModeSolitaire && s_.GameMode <= ModeMemory) {
        s_.ElapsedSeconds = static_cast<std::int32_t>((Now() - s_.StartTick) / 1000u);
        if (s_.ElapsedSeconds + s_.MalusSeconds >= kTimeLimitSeconds)
            Stop();
    } else if (s_.GameMode == ModeClicks) {
        s_.ElapsedSeconds = s_.board.TilesLeft;
    }
    WriteScore();
    if (s_.GameMode == ModeStopped || s_.GameMode == ModePaused)
        view_.ShowFond();
    FlushStatusLine();
}

void Game::WriteScore() {
    const Mode mode = s_.GameMode;
    if (s_.GameFinished || !(Counts(mode) || mode == ModePaused)) {
        SetField(s_.TilesLeftLine, "");
        SetField(s_.MovesLeftLine, "");
        SetField(s_.TimeLine, "");
        FlushStatusLine();
        return;
    }
    IsItFree();
    char buffer[16];
    SetField(s_.TilesLeftLine, Decimal(s_.board.TilesLeft, buffer));
    const bool movesShown = mode == ModeSolitaire || mode == ModeTwoPlayer || mode == ModeClicks;
    SetField(s_.MovesLeftLine,
             s_.Options.Moves && movesShown ? Decimal(s_.scan.MoveCount, buffer) : "");
    const bool timeShown = mode == ModeSolitaire || mode == ModeRivers || mode == ModeMemory;
    SetField(s_.TimeLine, s_.Options.ShowTime && timeShown
                              ? TimeText(s_.ElapsedSeconds + s_.MalusSeconds, buffer)
                              : "");
    FlushStatusLine();

    if (s_.scan.MoveCount > 0)
        s_.StatusBounce = false;
    if (s_.scan.MoveCount == 0 && mode == ModeClicks && !s_.GiveUpPromptOpen) {
        s_.GiveUpPromptOpen = true;
        if (questions_.AskYesNo("Game Over",
                                "No more moves. Do you want to give up ? (If you reply Yes and "
                                "made a good score, you'll enter the hall of fame. If you reply "
                                "No, the game will go back one move)")) {
            s_.GameFinished = true;
            GameOver();
        } else {
            GoBack();
        }
        s_.GiveUpPromptOpen = false;
    } else if (s_.board.TilesLeft == 0) {
        if (!s_.EndHandled)
            FullRedraw();
    } else if (s_.scan.MoveCount == 0 && (mode == ModeSolitaire || mode == ModeTwoPlayer) &&
               !s_.StatusBounce) {
        s_.StatusStep = 1;
        ShowStatus(kNoMoreMovesMessage);
        s_.StatusBounce = true;
    }
}

void Game::ShowStatus(std::string_view text) {
    s_.StatusMessage.assign(text);
    s_.StatusLength = static_cast<std::int32_t>(s_.StatusMessage.size());
    s_.StatusPos = s_.StatusLength;
}

// One timer step of the status message: a new message slides in from its end ("Cool Status")
// or appears at once; the no-more-moves warning bounces in and out until a move exists again.
void Game::StepStatusMessage() {
    const std::string_view message = s_.StatusMessage;
    if (s_.StatusBounce) {
        s_.StatusPos += s_.StatusStep;
        if (s_.StatusPos <= 0 || s_.StatusPos >= s_.StatusLength) {
            s_.StatusStep = -s_.StatusStep;
            s_.StatusPos += s_.StatusStep;
        }
        s_.StatusPos = std::max(s_.StatusPos, 1);
        SetField(s_.StatusText,
                 message.substr(std::min<std::size_t>(s_.StatusPos - 1, message.size())));
    } else if (s_.StatusPos > 1) {
        s_.StatusPos = s_.Options.CoolStatus ? std::max(s_.StatusPos - 1, 1) : 1;
        SetField(s_.StatusText,
                 message.substr(std::min<std::size_t>(s_.StatusPos - 1, message.size())));
    } else {
        s_.StatusMessage.assign(1, ' ');
    }
}

void Game::SetField(std::string& field, std::string_view text) {
    if (field != text) {
        field.assign(text);
        statusChanged_ = true;
    }
}

void Game::FlushStatusLine() {
    if (!statusChanged_)
        return;
    statusChanged_ = false;
    view_.ShowStatusLine({s_.TilesLeftLine, s_.MovesLeftLine, s_.TimeLine, s_.StatusText});
}

// ---------------------------------------------------------------------------------------------
// Pause, stop, restart, end

void Game::PauseClick() {
    if (Pausable(s_.GameMode)) {
        s_.ResumeMode = s_.GameMode;
        IM(ModePaused);
        s_.PauseElapsed = static_cast<std::int32_t>(Now() - s_.StartTick);
        view_.SetPauseCaptions(true);
        view_.ShowFond();
    } else if (s_.GameMode == ModePaused) {
        IM(s_.ResumeMode);
        s_.StartTick = Now() - static_cast<std::uint32_t>(s_.PauseElapsed);
        view_.SetPauseCaptions(false);
        FullRedraw();
    }
}

void Game::Stop() {
    StopGame(true);
}

void Game::StopGame(bool hideBoard) {
    if (s_.GameMode == ModePaused) {
        s_.StartTick = Now() - static_cast<std::uint32_t>(s_.PauseElapsed);
        view_.SetPauseCaptions(false);
    }
    IM(ModeStopped);
    if (hideBoard)
        view_.ShowFond();
    view_.ShowPanelHOF();
}

void Game::Restart() {
    const Mode mode = s_.GameMode;
    if (!(mode == ModeSolitaire || mode == ModeRivers || mode == ModeClicks) || !CanGoBack())
        return;
    while (CanGoBack())
        GoBack();
    s_.ElapsedSeconds = 0;
    s_.MalusSeconds = 0;
    s_.HoverTile = 0;
    s_.PauseElapsed = 0;
    s_.StartTick = Now();
    ShowStatus("Game restarted.");
}

void Game::FormActivate() {
    if (!helpOpen_ && s_.GameMode == ModePaused)
        PauseClick();
}

void Game::FormDeactivate() {
    if (!helpOpen_ && s_.GameMode != ModePaused)
        PauseClick();
}

// A cleared board ends the game at the next redraw. Only a game in play can end so: a stopped
// game (by the player or the time limit) is never won afterwards.
bool Game::EndTest() {
    const Mode mode = s_.GameMode;
    if (s_.board.TilesLeft == 0 && s_.ElapsedSeconds > 0 && (Counts(mode) || mode == ModePaused))
        s_.GameFinished = true;
    if (s_.GameFinished || mode == ModePaused) {
        GameOver();
        return false;
    }
    return true;
}

void Game::GameOver() {
    const Mode mode = s_.GameMode;
    if (mode != ModeClicks)
        view_.ShowFond();
    if (mode == ModePaused)
        return;
    if (mode == ModeTwoPlayer) {
        s_.EndHandled = true;
        WriteScore();
        Stop();
        if (s_.PlayerTime2 < s_.PlayerTime1)
            ShowStatus("Player 2 WON ! Congratulations !");
        else if (s_.PlayerTime2 == s_.PlayerTime1)
            ShowStatus("Same score for both players !");
        else
            ShowStatus("Player 1 WON ! Congratulations !");
        IM(ModeGameOver);
        s_.ResumeMode = ModeGameOver;
        return;
    }
    if (!s_.GameFinished || s_.EndHandled)
        return;
    s_.EndHandled = true;
    if (mode == ModeClicks)
        s_.ElapsedSeconds = s_.board.TilesLeft;
    WriteScore();
    // The last Clicks field stays in view.
    StopGame(mode != ModeClicks);
    std::string message = "Congratulations !! You WON !";
    IM(ModeGameOver);
    s_.ResumeMode = ModeGameOver;
    if (s_.Options.EnableHall) {
        const std::int32_t total = s_.ElapsedSeconds + s_.MalusSeconds;
        if (s_.BoardNumber == kClicksColumn) {
            message = "Number of tiles left : " + std::to_string(s_.ElapsedSeconds);
        } else {
            char buffer[16];
            message = "You WON ! Your time is : ";
            message += TimeText(total, buffer);
        }
        if (s_.Scores.Qualifies(s_.BoardNumber, total)) {
            const int rank = s_.Scores.AddHall(s_.BoardNumber, total, s_.MalusSeconds,
                                               s_.Options.CurrentPlayer1);
            if (rank > 0) {
                s_.ReachedRank = rank;
                view_.ShowPanelHOF();
                s_.NameEntryMode = true;
                CallHelp(HelpPage::HallOfFame);
                s_.NameEntryMode = false;
            }
        }
    }
    ShowStatus(message);
}

void Game::VerticalClick() {
    switch (s_.GameMode) {
    case ModeSolitaire:
        if (questions_.AskOkCancel("Vertical variation",
                                   "If you want to change the game mode, you'll have to restart "
                                   "your game. Do you wish to continue ?")) {
            BeginGame();
            s_.Options.Vertical = !s_.Options.Vertical;
        }
        break;
    case ModeNone:
    case ModeGameOver:
    case ModeStopped:
        s_.Options.Vertical = !s_.Options.Vertical;
        break;
    default:
        break;
    }
}

void Game::ToggleOption(bool GameOptions::*option) {
    GameOptions& o = s_.Options;
    if (option == &GameOptions::Vertical) {
        VerticalClick();
        return;
    }
    o.*option = !(o.*option);
    if (option == &GameOptions::ShowTime && !o.ShowTime)
        SetField(s_.TimeLine, "");
    else if (option == &GameOptions::Moves && !o.Moves)
        SetField(s_.MovesLeftLine, "");
    else if (option == &GameOptions::ShowCurrentTile || option == &GameOptions::ShowGirls)
        view_.ShowPanelHOF();
    else if (option == &GameOptions::Shadows)
        FullRedraw();
    else if (option == &GameOptions::ShowHallFame) {
        if (o.ShowHallFame) {
            view_.ShowPanelHOF();
            s_.PanelRefreshPending = true;
        }
        FullRedraw();
    }
    FlushStatusLine();
}

// ---------------------------------------------------------------------------------------------
// Redraw requests

void Game::FullRedraw() {
    if (s_.PanelRefreshPending)
        view_.ShowPanelHOF();
    if (EndTest())
        view_.FullRedraw();
}

void Game::RedrawTile(int tile) {
    if (s_.PanelRefreshPending)
        view_.ShowPanelHOF();
    if (EndTest())
        view_.RedrawTile(tile);
}

void Game::HLRedrawTile(int tile) {
    if (s_.PanelRefreshPending)
        view_.ShowPanelHOF();
    if (EndTest())
        view_.HLRedrawTile(tile);
}

// ---------------------------------------------------------------------------------------------
// Selection, matching, hints

FreeRule Game::ActiveRule() const {
    return s_.Options.Vertical ? FreeRule::Vertical : FreeRule::Standard;
}

bool Game::IsFree(int tile) const {
    if (s_.GameMode == ModeRivers || s_.GameMode == ModeEditor)
        return true;
    return IsTileFree(s_.board.board, s_.board.tiles, tile, ActiveRule());
}

void Game::IsItFree() {
    switch (s_.GameMode) {
    case ModeSolitaire:
    case ModeTwoPlayer:
        CountFreeTiles(s_.board, ActiveRule(), s_.scan);
        break;
    case ModeClicks:
        if (rules_)
            rules_->CountClicksGroups(s_.scan);
        break;
    default:
        break;
    }
}

void Game::PlayWave(std::string_view name) {
    if (s_.Options.PlaySounds)
        sound_.PlayWave(name);
}

void Game::SonOK(int tile) {
    PlayWave("select");
    if (tile > 0)
        RedrawTile(tile);
}

void Game::ButtonDown(MouseButton button, int x, int y) {
    const Mode mode = s_.GameMode;
    if (s_.PairDelay > 0 || IsIdle(mode) || mode == ModePaused)
        return;
    const int px = x - s_.OriginX;
    const int py = y - s_.OriginY;
    if (button == MouseButton::Right && mode != ModeEditor) {
        s_.HintTile1 = s_.HintTile2 = 0;
        s_.FirstSelected = s_.SecondSelected = 0;
        FullRedraw();
        view_.RedrawHOF();
        return;
    }
    if (mode == ModeClicks) {
        if (rules_)
            rules_->ClicksClick(x, y);
        return;
    }
    ChoisitPai(px, py, px / 20, py / 25, button);
}

void Game::ChoisitPai(int px, int py, int column, int row, MouseButton button) {
    s_.PanelRefreshPending = false;
    if (s_.GameMode == ModeEditor) {
        if (rules_)
            rules_->EditorClick(button, px, py, column, row);
        return;
    }
    const int tile = WhatTileThere(s_.board.board, px, py);
    const bool onBoard = static_cast<unsigned>(column) < 35u && static_cast<unsigned>(row) < 21u;
    if (!onBoard || tile == 0)
        return;
    const bool memory = s_.GameMode == ModeMemory;

    if (s_.FirstSelected == 0) {
        s_.FirstSelected = static_cast<std::uint8_t>(tile);
        if (memory || IsFree(tile)) {
            SonOK(tile);
        } else {
            s_.FirstSelected = 0;
            PlayWave("noway");
        }
    } else {
        const std::uint8_t oldSecond = s_.SecondSelected;
        if (memory) {
            // A second click on the turned tile does nothing.
            if (tile == s_.FirstSelected)
                return;
            s_.SecondSelected = static_cast<std::uint8_t>(tile);
            SonOK(tile);
            s_.PairDelay = kMemoryPairDelay;
            return;
        }
        s_.SecondSelected = static_cast<std::uint8_t>(tile);
        if (IsFree(tile)) {
            TestStile2(tile);
        } else {
            s_.SecondSelected = oldSecond;
            PlayWave("noway");
        }
    }

    if (memory || s_.FirstSelected == 0 || s_.SecondSelected == 0)
        return;
    if (FaceGroup(s_.FirstSelected) == FaceGroup(s_.SecondSelected)) {
        if (s_.GameMode != ModeRivers)
            RemovePair();
        else if (!(rules_ && rules_->RiversRemovePair()))
            MoveSelection();
    } else {
        MoveSelection();
    }
}

void Game::TestStile2(int tile) {
    if (tile == s_.FirstSelected) {
        s_.FirstSelected = s_.SecondSelected = 0;
        SonOK(tile);
    } else {
        RedrawTile(tile);
    }
}

// The selection moves to the tile just clicked; the old one is drawn unselected.
void Game::MoveSelection() {
    const int old = s_.FirstSelected;
    s_.FirstSelected = s_.SecondSelected;
    s_.SecondSelected = 0;
    RedrawTile(old);
    PlayWave("select");
}

void Game::RemovePairTiles() {
    const int pair[2] = {s_.FirstSelected, s_.SecondSelected};
    History& history = s_.history;
    for (const int tile : pair) {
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
        RedrawTile(tile);
        s_.board.tiles[tile] = {};
    }
    s_.board.TilesLeft -= 2;
    PlayWave("done");
}

void Game::RemovePair() {
    RemovePairTiles();
    if (s_.Options.ShowGirls)
        view_.ShowPanelHOF();
    if (s_.GameMode == ModeTwoPlayer)
        EndTurn();
}

// A removed pair ends the turn of the player to move; that player's clock stops and the
// other's starts.
void Game::EndTurn() {
    const std::uint32_t now = Now();
    if (s_.PlayerTwoToMove) {
        s_.PlayerTwoToMove = false;
        s_.PlayerTime2 += static_cast<std::int32_t>(now - s_.TurnStart2);
        s_.TurnStart1 = now;
    } else {
        s_.PlayerTwoToMove = true;
        s_.PlayerTime1 += static_cast<std::int32_t>(now - s_.TurnStart1);
        s_.TurnStart2 = now;
    }
}

void Game::FormMouseMove(int x, int y) {
    const Mode mode = s_.GameMode;
    if ((s_.Options.Highlight == HighlightNone && mode != ModeEditor) || IsIdle(mode) ||
        mode == ModeClicks || mode == ModePaused)
        return;
    const int px = x - s_.OriginX;
    const int py = y - s_.OriginY;
    const int column = px / 20;
    const int row = py / 25;
    if (mode == ModeEditor) {
        if (rules_)
            rules_->EditorMouseMove(px, py, column, row);
        return;
    }
    const int previous = s_.PointedTile;
    if (!(static_cast<unsigned>(column) < 35u && static_cast<unsigned>(row) < 21u))
        return;

    const int tile = WhatTileThere(s_.board.board, px, py);
    const bool qualifies =
        tile > 0 && (!s_.Options.OnlyPossibleMoves || mode == ModeMemory || IsFree(tile));
    if (!qualifies) {
        if (s_.Options.ShowCurrentTile && mode != ModeTwoPlayer)
            view_.ShowTilePreview(0);
        if (s_.HoverTile != 0) {
            const int hovered = s_.HoverTile;
            s_.HoverTile = 0;
            HLRedrawTile(hovered);
        }
        s_.PointedTile = 0;
        return;
    }

    s_.PointedTile = tile;
    if (s_.Options.ShowCurrentTile && mode != ModeTwoPlayer && mode != ModeMemory) {
        const Position& p = s_.board.tiles[tile];
        const bool covered = p.z < kLayers && s_.board.board(p.x, p.y, p.z + 1) != 0;
        view_.ShowTilePreview(covered ? 0 : tile);
    }
    if (tile == previous)
        return;
    if (previous != 0) {
        s_.HoverTile = 0;
        HLRedrawTile(previous);
    }
    s_.HoverTile = static_cast<std::uint8_t>(tile);
    HLRedrawTile(tile);
}

void Game::Hint() {
    if (s_.GameMode != ModeSolitaire || s_.scan.MoveCount <= 0)
        return;
    s_.HintTile1 = s_.HintTile2 = 0;
    IsItFree();
    const FreeScan& scan = s_.scan;
    if (scan.FreeCount < 2 || scan.MoveCount == 0)
        return;
    s_.HintIndex = s_.HintIndex % scan.MoveCount + 1;
    int found = 0;
    for (int k = 1; k < scan.FreeCount; ++k)
        if (FaceGroup(scan.FreeList[k]) == FaceGroup(scan.FreeList[k + 1]) &&
            ++found == s_.HintIndex) {
            s_.HintTile1 = scan.FreeList[k];
            s_.HintTile2 = scan.FreeList[k + 1];
            break;
        }
    s_.MalusSeconds += kHintPenalty;
    FullRedraw();
}

void Game::Highlight1Click() {
    const int hovered = s_.HoverTile;
    s_.HoverTile = 0;
    if (hovered != 0)
        RedrawTile(hovered);
    s_.Options.Highlight = HighlightNone;
}

void Game::Highlight2Click(HighlightStyle style) {
    const int hovered = s_.HoverTile;
    s_.HoverTile = 0;
    if (hovered != 0)
        RedrawTile(hovered);
    if (style == HighlightRed || style == HighlightGreen || style == HighlightBlue)
        s_.Options.Highlight = style;
}

void Game::Highlight3Click() {
    const int hovered = s_.HoverTile;
    s_.HoverTile = 0;
    if (hovered != 0)
        RedrawTile(hovered);
    s_.Options.Highlight = HighlightColoredTile;
}

// ---------------------------------------------------------------------------------------------
// Undo

bool Game::CanGoBack() const {
    if (s_.GameMode == ModeClicks)
        return s_.clicksHistory.ClicksMoveCount() > 0 && s_.board.TilesLeft < s_.board.TileCount;
    return s_.history.Count >= 2;
}

void Game::Back() {
    if (!CanGoBack() || s_.board.TilesLeft == 0)
        return;
    GoBack();
}

void Game::GoBack() {
    const Mode mode = s_.GameMode;
    if (!(mode == ModeSolitaire || mode == ModeRivers || mode == ModeClicks))
        return;
    BackHistory();
    FullRedraw();
    if (s_.Options.ShowGirls)
        view_.ShowPanelHOF();
    view_.RepaintNow();
}

void Game::BackHistory() {
    if (s_.GameMode == ModeClicks) {
        const ClicksGrid* snapshot = s_.clicksHistory.Newest();
        if (!snapshot)
            return;
        s_.Clicks = *snapshot;
        s_.board.TilesLeft = s_.Clicks.BlockCount();
        s_.clicksHistory.Pop();
        return;
    }
    History& history = s_.history;
    if (history.Count < 2)
        return;
    s_.board.TilesLeft += 2;
    s_.FirstSelected = s_.SecondSelected = 0;
    s_.HintTile1 = s_.HintTile2 = 0;
    for (int i = history.Count - 2; i < history.Count; ++i) {
        const HistoryRecord& record = history.records[i];
        const Position p{record.x, record.y, record.z};
        s_.board.tiles[record.tile] = p;
        if (Board::InPlayingRange(p.x, p.y, p.z))
            s_.board.board(p) = record.tile;
    }
    history.Count -= 2;
}

// ---------------------------------------------------------------------------------------------
// Shuffle

namespace {

class GameMoveCounter final : public MoveCounter {
  public:
    explicit GameMoveCounter(Game& game) : game_(game) {}
    std::int32_t CountMoves() override {
        game_.IsItFree();
        return game_.State().scan.MoveCount;
    }

  private:
    Game& game_;
};

} // namespace

void Game::Shuffle1Click() {
    const Mode mode = s_.GameMode;
    if (s_.GameFinished || !(mode == ModeSolitaire || mode == ModeTwoPlayer || mode == ModeRivers))
        return;
    s_.HintTile1 = s_.HintTile2 = 0;
    s_.FirstSelected = s_.SecondSelected = 0;
    if (s_.Options.Shuffable) {
        const bool animate = s_.Options.Animate;
        Animation animation(view_, animate && !s_.RandomSeed1, false, animate);
        ShuffleBoard(s_.board, s_.Random, clock_, &animation);
    } else {
        GameMoveCounter counter(*this);
        RandomExchange(s_.board, s_.Random, counter);
    }
    if (mode != ModeRivers) {
        IsItFree();
        const std::int32_t moves = s_.scan.MoveCount;
        if (moves >= 2)
            ShowStatus("Tiles shuffled. " + std::to_string(moves) + " new moves found.");
        else if (moves == 1)
            ShowStatus("Tiles shuffled. 1 new move found.");
        else
            ShowStatus("No moves found. Try to press Back a few times.");
        if (mode != ModeTwoPlayer)
            s_.MalusSeconds += kShufflePenaltyPerMove * moves;
    }
    FullRedraw();
    view_.RepaintNow();
}

// ---------------------------------------------------------------------------------------------
// Layouts

bool Game::ReadLayout(const std::string& path, bool shp) {
    std::string error;
    if (shp) {
        Result<LayoutTemplate> file = ReadShpFile(path);
        if (file) {
            s_.Layout = *file;
            s_.LayoutName = path;
        } else {
            error = file.error();
        }
    } else {
        Result<LayFile> file = ReadLayFile(path);
        if (file) {
            s_.LayoutName = file->name;
            if (file->magicMatches)
                s_.Layout = file->layout;
        } else {
            error = file.error();
        }
    }
    if (!error.empty()) {
        if (s_.LoadingAtStartup)
            ShowStatus(error);
        else
            questions_.ReportError(error);
        return false;
    }
    s_.Layouts.LayoutPath = path;
    s_.ReachedRank = 0;
    return true;
}

void Game::AnnounceLayout() {
    if (s_.LoadingAtStartup) {
        ShowStatus(kTitleMessage);
        return;
    }
    ShowStatus("Layout " + Upper(s_.LayoutName) + " selected.");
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

void Game::LoadLayoutItem(int number) {
    if (number < 1 || number > s_.Layouts.LayoutCount())
        return;
    const LayoutEntry& entry = s_.Layouts.Layout(number);
    const std::string path = programDir_ + "Layouts/" + entry.caption + (entry.isShp ? "" : ".lay");
    if (!ReadLayout(path, entry.isShp))
        return;
    s_.BoardNumber = s_.CheckedLayout = s_.Layouts.BoardNumber = number;
    AnnounceLayout();
}

// ---------------------------------------------------------------------------------------------
// Help window and Hall of Fame

void Game::CallHelp(HelpPage page) {
    const Mode before = s_.GameMode;
    if (before == ModeTwoPlayer || helpOpen_)
        return;
    if (before != ModePaused)
        PauseClick();
    s_.GameMode = ModePaused;
    helpOpen_ = true;
    questions_.ShowHelp(page);
    helpOpen_ = false;
    if (s_.GameMode == ModePaused) {
        // A game that was running, or paused by the player, resumes; a window opened with no
        // game running leaves the mode it found, so it never revives a stopped game.
        if (Pausable(before) || before == ModePaused)
            PauseClick();
        else
            s_.GameMode = before;
    }
    view_.ShowPanelHOF();
}

void Game::HallEdit1Change(std::string_view text) {
    if (text != s_.Options.CurrentPlayer1) {
        s_.Options.CurrentPlayer1 = text.empty() ? std::string("-") : std::string(text);
        s_.Scores.SetName(s_.BoardNumber, s_.ReachedRank, s_.Options.CurrentPlayer1);
    }
    view_.ShowPanelHOF();
}

void Game::DeleteHighscoresClick(int column) {
    if (column <= 0)
        return;
    if (questions_.AskOkCancel("Please confirm...",
                               "Do you really want to remove the Hall of Fame entries for this "
                               "layout ?"))
        s_.Scores.Reset(column);
    view_.ShowPanelHOF();
    s_.PanelRefreshPending = true;
}

} // namespace zimora
