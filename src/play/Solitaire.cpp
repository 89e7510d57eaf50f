#include "play/Solitaire.h"

#include "board/Tiles.h"
#include "platform/TranslatableText.h"
#include "play/GameFrame.h"
#include "play/GameState.h"
#include "play/SavedGame.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace zimora {

namespace {

constexpr std::int32_t kHintPenalty = 40;
constexpr std::int32_t kShufflePenaltyPerMove = 10;

Message SeedMessage(std::int32_t seed) {
    return Message::Counted(
        ZIMORA_COUNTED_TEXT("Status", "Specific Board started. Random Seed #%n"), seed);
}

} // namespace

bool Solitaire::DealCheckedLayout(bool twoPlayers) {
    GameState& s = frame_.MutableState();
    if (s.ScoreColumn >= kFirstGameColumn)
        s.ScoreColumn = s.CheckedLayout;
    if (!frame_.DealLayout(twoPlayers))
        return false;
    const GameOptions& o = s.Options;
    s.LastSolitaireDeal = {s.PlayingNumberedGame && o.RandomSeed > 0, o.RandomSeed, o.Winnable,
                           frame_.ActiveRule(), s.Layout};
    return true;
}

void Solitaire::Start(const GameStart& start) {
    GameState& s = frame_.MutableState();
    switch (start.level) {
    case SolitaireRandom:
        s.PlayingNumberedGame = false;
        break;
    case SolitaireRandomNumbered:
        s.PlayingNumberedGame = true;
        s.Random.SeedFromClock(frame_.GameClock());
        s.Options.RandomSeed = static_cast<std::int32_t>(s.Random.RandomBelow(2147483647u));
        break;
    case SolitaireNumbered:
        s.PlayingNumberedGame = true;
        break;
    default: // kLevelAgain: numbered or not as the last game was
        break;
    }
    if (!DealCheckedLayout(false))
        return;
    frame_.View().SetPauseCaptions(false);
    frame_.ResetGameState();
    WatchNewGame();
    frame_.EnterMode(ModeSolitaire);
    if (s.Options.RandomSeed > 0 && s.PlayingNumberedGame)
        frame_.ShowStatus(
            Message::Joined(SeedMessage(s.Options.RandomSeed), frame_.DealRecordNote()));
    frame_.FullRedraw();
    frame_.View().ShowSidePanel();
    if (s.Status.Pos <= 1 || s.Status.Message == kNoMoreMovesMessage)
        frame_.ShowStatus(ZIMORA_TEXT("Status", "New game started."));
    s.StartTick = frame_.Now();
}

int Solitaire::PanelPicture() const {
    FreeScan scan;
    CountFreeTiles(frame_.State().board, frame_.ActiveRule(), scan);
    const int moves = scan.MoveCount;
    return moves <= 2 ? 11 : moves <= 7 ? 9 : 10;
}

bool Solitaire::IsFree(int tile) const {
    const GameState& s = frame_.State();
    return IsTileFree(s.board.board, s.board.tiles, tile, frame_.ActiveRule());
}

void Solitaire::CountMoves(FreeScan& scan) {
    CountFreeTiles(frame_.State().board, frame_.ActiveRule(), scan);
}

// The warning bounces in the status line until a move exists again.
void Solitaire::NoMovesLeft() {
    GameState& s = frame_.MutableState();
    if (s.Status.Bouncing)
        return;
    s.Status.Bounce(frame_.View().StatusInPlayersLanguage(kNoMoreMovesMessage));
}

void Solitaire::MatchPair() {
    frame_.RemovePairTiles();
    WatchPosition();
    if (frame_.State().Options.ShowGirls)
        frame_.View().ShowSidePanel();
}

void Solitaire::TakeBackMove() {
    TileMatching::TakeBackMove();
    WatchPosition();
}

void Solitaire::WatchNewGame() {
    told_ = false;
    WatchPosition();
}

void Solitaire::WatchPosition() {
    const GameState& s = frame_.State();
    watching_ = s.Options.WatchWinnable;
    answered_ = false;
    if (!watching_) {
        watch_.Forget();
        question_ = 0;
        return;
    }
    question_ = watch_.Ask(s.board, s.history, frame_.ActiveRule());
}

void Solitaire::LeftPlay() {
    watch_.Forget();
    question_ = 0;
    answered_ = false;
}

void Solitaire::TimerStep() {
    if (frame_.State().Options.WatchWinnable != watching_)
        WatchPosition();
    WinnableReport report;
    if (!watch_.TakeReport(report) || report.question != question_)
        return;
    report_ = report;
    answered_ = true;
    TellVerdict(report);
}

// The status line speaks when the verdict changes, so that a winnable game stays quiet.
void Solitaire::TellVerdict(const WinnableReport& report) {
    using Verdict = WinnableReport::Verdict;
    const bool same = told_ ? report.verdict == toldVerdict_ && report.backMoves == toldBack_
                            : report.verdict == Verdict::Winnable;
    told_ = true;
    toldVerdict_ = report.verdict;
    toldBack_ = report.backMoves;
    if (same)
        return;
    switch (report.verdict) {
    case Verdict::Winnable:
        frame_.ShowStatus(ZIMORA_TEXT("Status", "The game can be won again."));
        break;
    case Verdict::Unknown:
        frame_.ShowStatus(ZIMORA_TEXT("Status", "Cannot tell whether the game can still be won."));
        break;
    case Verdict::Lost:
        if (report.backMoves > 0)
            frame_.ShowStatus(
                report.backMoves == 1
                    ? std::string(ZIMORA_TEXT(
                          "Status",
                          "No longer winnable: Back 1 move to return to a winnable position."))
                    : WithCount(ZIMORA_COUNTED_TEXT("Status",
                                                    "No longer winnable: Back %n moves to "
                                                    "return to a winnable position."),
                                report.backMoves));
        else if (frame_.State().history.Count == 0)
            frame_.ShowStatus(ZIMORA_TEXT("Status", "This deal cannot be won."));
        else
            frame_.ShowStatus(ZIMORA_TEXT("Status", "No longer winnable."));
        break;
    }
}

int Solitaire::HintedMove(int hint, int moves) const {
    if (!answered_ || report_.verdict != WinnableReport::Verdict::Winnable)
        return hint;
    int safe = 0;
    for (int move = 1; move <= moves; ++move)
        safe += report_.keepsWinnable[move];
    const bool wantSafe = hint <= safe;
    int rank = wantSafe ? hint : hint - safe;
    for (int move = 1; move <= moves; ++move)
        if (report_.keepsWinnable[move] == wantSafe && --rank == 0)
            return move;
    return hint;
}

// Each call shows the next move in the order of the free list, and costs penalty seconds.
void Solitaire::RestoreState(SavedGameReader& saved) {
    if (saved.Ok())
        WatchNewGame();
}

void Solitaire::Hint() {
    GameState& s = frame_.MutableState();
    if (s.scan.MoveCount <= 0)
        return;
    s.HintTile1 = s.HintTile2 = 0;
    frame_.CountMoves();
    const FreeScan& scan = s.scan;
    if (scan.FreeCount < 2 || scan.MoveCount == 0)
        return;
    s.HintIndex = s.HintIndex % scan.MoveCount + 1;
    const int move = HintedMove(s.HintIndex, scan.MoveCount);
    int found = 0;
    for (int k = 1; k < scan.FreeCount; ++k)
        if (FaceGroup(scan.FreeList[k]) == FaceGroup(scan.FreeList[k + 1]) && ++found == move) {
            s.HintTile1 = scan.FreeList[k];
            s.HintTile2 = scan.FreeList[k + 1];
            break;
        }
    s.MalusSeconds += kHintPenalty;
    frame_.FullRedraw();
}

void Solitaire::Shuffled() {
    const std::int32_t moves = frame_.AnnounceShuffle();
    frame_.MutableState().MalusSeconds += kShufflePenaltyPerMove * moves;
    WatchPosition();
}

void Solitaire::ToggleVertical() {
    if (frame_.Questions().AskOkCancel(ZIMORA_TEXT("Message", "Vertical variation"),
                                       ZIMORA_TEXT("Message",
                                                   "If you want to change the game mode, you'll "
                                                   "have to restart your game. Do you wish to "
                                                   "continue ?"))) {
        // The mark turns first, so that the new game is counted, watched and remembered under
        // its own rule from its first position.
        GameState& s = frame_.MutableState();
        s.Options.Vertical = !s.Options.Vertical;
        frame_.BeginGame();
    }
}

void TwoPlayerSolitaire::Start(const GameStart& start) {
    (void)start;
    GameState& s = frame_.MutableState();
    if (!DealCheckedLayout(true))
        return;
    if (s.GameMode == ModePaused)
        frame_.View().SetPauseCaptions(false);
    frame_.ResetGameState();
    WatchNewGame();
    clocks_ = {};
    frame_.ShowStatus(ZIMORA_TEXT("Status", "Two-Player Solitaire started."));
    frame_.EnterMode(ModeTwoPlayer);
    if (s.Options.RandomSeed > 0 && s.PlayingNumberedGame)
        frame_.ShowStatus(SeedMessage(s.Options.RandomSeed));
    frame_.View().ShowSidePanel();
    frame_.FullRedraw();
    s.StartTick = clocks_.TurnStart1 = clocks_.TurnStart2 = frame_.Now();
}

void TwoPlayerSolitaire::Shuffled() {
    frame_.AnnounceShuffle();
    WatchPosition();
}

void TwoPlayerSolitaire::TimerStep() {
    Solitaire::TimerStep();
    frame_.View().DrawPlayerPanel(clocks_, frame_.Now());
}

void TwoPlayerSolitaire::MatchPair() {
    Solitaire::MatchPair();
    EndTurn();
}

// A removed pair ends the turn of the player to move; that player's clock stops and the
// other's starts.
void TwoPlayerSolitaire::EndTurn() {
    const std::uint32_t now = frame_.Now();
    if (clocks_.PlayerTwoToMove) {
        clocks_.PlayerTwoToMove = false;
        clocks_.PlayerTime2 += static_cast<std::int32_t>(now - clocks_.TurnStart2);
        clocks_.TurnStart1 = now;
    } else {
        clocks_.PlayerTwoToMove = true;
        clocks_.PlayerTime1 += static_cast<std::int32_t>(now - clocks_.TurnStart1);
        clocks_.TurnStart2 = now;
    }
}

void TwoPlayerSolitaire::SaveState(SavedGame& saved) const {
    const std::uint32_t start = frame_.State().StartTick;
    const std::uint32_t turn = clocks_.PlayerTwoToMove ? clocks_.TurnStart2 : clocks_.TurnStart1;
    saved.WriteList("Players", std::array<std::int32_t, 4>{clocks_.PlayerTwoToMove ? 2 : 1,
                                                          clocks_.PlayerTime1, clocks_.PlayerTime2,
                                                          static_cast<std::int32_t>(turn - start)});
}

void TwoPlayerSolitaire::RestoreState(SavedGameReader& saved) {
    const GameState& s = frame_.State();
    // The turn under way may have begun while the deal was shown, before the clock started.
    constexpr std::int32_t kLongestDealShown = 60'000;
    const std::vector<std::int32_t> players =
        saved.ReadExactly("Players", 4, -kLongestDealShown, std::numeric_limits<std::int32_t>::max());
    if ((players[0] != 1 && players[0] != 2) || players[1] < 0 || players[2] < 0 ||
        players[3] > s.PauseElapsed)
        saved.Fault("Players is out of range.");
    Solitaire::RestoreState(saved);
    if (!saved.Ok())
        return;
    clocks_.PlayerTwoToMove = players[0] == 2;
    clocks_.PlayerTime1 = players[1];
    clocks_.PlayerTime2 = players[2];
    clocks_.TurnStart1 = clocks_.TurnStart2 = s.StartTick + static_cast<std::uint32_t>(players[3]);
}

void TwoPlayerSolitaire::PauseEnded(std::uint32_t pause) {
    clocks_.TurnStart1 += pause;
    clocks_.TurnStart2 += pause;
}

int TwoPlayerSolitaire::WinningSeat() const {
    if (clocks_.PlayerTime2 == clocks_.PlayerTime1)
        return 0;
    return clocks_.PlayerTime2 < clocks_.PlayerTime1 ? 2 : 1;
}

// The faster player wins; the Hall of Fame takes no entry from a two-player game.
bool TwoPlayerSolitaire::EndGame() {
    GameState& s = frame_.MutableState();
    s.EndHandled = true;
    frame_.UpdateCounters();
    frame_.Stop();
    switch (WinningSeat()) {
    case 2:
        frame_.ShowStatus(ZIMORA_TEXT("Status", "Player 2 WON ! Congratulations !"));
        break;
    case 0:
        frame_.ShowStatus(ZIMORA_TEXT("Status", "Same score for both players !"));
        break;
    default:
        frame_.ShowStatus(ZIMORA_TEXT("Status", "Player 1 WON ! Congratulations !"));
        break;
    }
    frame_.EnterMode(ModeGameOver);
    s.ResumeMode = ModeGameOver;
    return true;
}

} // namespace zimora
