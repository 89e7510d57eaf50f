#include "play/SolutionReplay.h"

#include "board/Deal.h"
#include "board/Tiles.h"
#include "platform/TranslatableText.h"
#include "play/GameFrame.h"
#include "play/GameState.h"

#include <string>

namespace zimora {

namespace {

// The pace of the replay: the first tile of a pair is selected, the second joins it, the pair
// goes, and the next pair begins, about 0.7 s after the one before.
constexpr std::uint32_t kFirstPairAfterMs = 500;
constexpr std::uint32_t kSecondTileAfterMs = 200;
constexpr std::uint32_t kRemovalAfterMs = 250;
constexpr std::uint32_t kNextPairAfterMs = 250;

} // namespace

SolutionReplay::~SolutionReplay() = default;

bool SolutionReplay::CanStart() const {
    const GameState& s = frame_.State();
    // Another kind of game moves the score column away from the layouts.
    if (!s.LastSolitaireDeal.numbered || s.ScoreColumn >= kFirstGameColumn)
        return false;
    if (s.GameMode == ModeGameOver || s.GameMode == ModeStopped)
        return true;
    const GameVariant* current = frame_.CurrentGame();
    return current != nullptr && current->Traits().playsLayouts && s.board.TilesLeft > 0 &&
           s.scan.MoveCount == 0;
}

void SolutionReplay::Begin() {
    GameState& s = frame_.MutableState();
    const GameVariant* current = frame_.CurrentGame();
    const bool inPlay = current != nullptr && current->Traits().playsLayouts;
    if (inPlay)
        frame_.CountMoves();
    if (!CanStart())
        return;
    if (inPlay)
        frame_.Stop();

    const SolitaireDeal& deal = s.LastSolitaireDeal;
    // A generator of its own: showing a solution leaves the game's sequence of draws alone.
    RandomGenerator random;
    const DealOutcome dealt =
        Deal(s.board, deal.layout, random, frame_.GameClock(),
             {.Winnable = deal.winnable, .UseSeed = true, .RandomSeed = deal.number});
    if (dealt.status != DealStatus::Dealt) {
        frame_.ShowStatus(DealFailureMessage(dealt.status));
        return;
    }
    frame_.ResetGameState();
    number_ = deal.number;
    pair_ = 0;

    // A search abandoned before is asked to stop at once; it ends within a node.
    worker_ = {};
    start_ = s.board;
    rule_ = deal.rule;
    done_ = false;
    worker_ = std::jthread([this, budget = budget_](std::stop_token stop) {
        Solver solver;
        answer_ = solver.Solve(start_, rule_, budget, stop);
        done_.store(true, std::memory_order_release);
    });
    stage_ = Stage::Searching;
    told_ = WithCount(ZIMORA_COUNTED_TEXT("Status", "Searching for a solution of game #%n..."),
                      number_);
    frame_.AnnounceStart(ModeReplay, told_);
}

void SolutionReplay::Click(MouseButton button, int px, int py) {
    (void)button, (void)px, (void)py;
}

void SolutionReplay::MouseMove(int px, int py) {
    (void)px, (void)py;
}

// Stop says so in the status line. A new game says what it has to say, also when the replay's
// own message had not finished appearing.
void SolutionReplay::LeftPlay() {
    if (stage_ == Stage::Idle)
        return;
    stage_ = Stage::Idle;
    worker_.request_stop();
    const GameState& s = frame_.State();
    if (s.GameMode == ModeStopped)
        frame_.ShowStatus(ZIMORA_TEXT("Status", "Solution stopped."));
    else if (s.Status.Pos > 1 && s.Status.Message == told_)
        frame_.ShowStatus(" ");
}

void SolutionReplay::TimerStep() {
    if (stage_ == Stage::Searching) {
        if (done_.load(std::memory_order_acquire))
            TakeAnswer();
        return;
    }
    if (stage_ != Stage::Idle && static_cast<std::int32_t>(frame_.Now() - nextStepAt_) >= 0)
        PlayStep();
}

void SolutionReplay::TakeAnswer() {
    switch (answer_.verdict) {
    case SolveVerdict::Winnable:
        told_ =
            WithCount(ZIMORA_COUNTED_TEXT("Status", "Showing a solution of game #%n."), number_);
        frame_.ShowStatus(told_);
        Then(answer_.pairs > 0 ? Stage::SelectingFirst : Stage::Finishing, kFirstPairAfterMs);
        break;
    case SolveVerdict::Lost:
        Finish(ZIMORA_TEXT("Status", "This deal cannot be won."));
        break;
    case SolveVerdict::BudgetSpent:
    case SolveVerdict::Stopped:
        Finish(WithCount(ZIMORA_COUNTED_TEXT("Status", "No solution was found for game #%n."),
                         number_));
        break;
    }
}

// One step of the replay per timer step at most, each timed from the one before, so that the
// player sees every step however late the timer runs, and a pause delays without hurrying
// what follows.
void SolutionReplay::PlayStep() {
    GameState& s = frame_.MutableState();
    switch (stage_) {
    case Stage::SelectingFirst:
        if (!NextPairFits()) {
            Finish(WithCount(
                ZIMORA_COUNTED_TEXT("Status", "The solution found does not fit game #%n."),
                number_));
            return;
        }
        s.FirstSelected = answer_.solution[pair_].first;
        frame_.SelectAndRedraw(s.FirstSelected);
        Then(Stage::SelectingSecond, kSecondTileAfterMs);
        break;
    case Stage::SelectingSecond:
        s.SecondSelected = answer_.solution[pair_].second;
        frame_.RedrawTile(s.SecondSelected);
        Then(Stage::Removing, kRemovalAfterMs);
        break;
    case Stage::Removing:
        frame_.RemovePairTiles();
        Then(++pair_ < answer_.pairs ? Stage::SelectingFirst : Stage::Finishing, kNextPairAfterMs);
        break;
    case Stage::Finishing:
        Finish(
            WithCount(ZIMORA_COUNTED_TEXT("Status", "End of the solution of game #%n."), number_));
        break;
    case Stage::Idle:
    case Stage::Searching:
        break;
    }
}

bool SolutionReplay::NextPairFits() const {
    if (pair_ >= answer_.pairs)
        return false;
    const BoardState& board = frame_.State().board;
    const RemovedPair& pair = answer_.solution[pair_];
    for (const int tile : {int{pair.first}, int{pair.second}})
        if (tile < 1 || tile > kTileCount || !TileTable::IsPlaced(board.tiles[tile]) ||
            !IsTileFree(board.board, board.tiles, tile, rule_))
            return false;
    return TilesMatch(pair.first, pair.second);
}

void SolutionReplay::Finish(const std::string& message) {
    frame_.Stop();
    frame_.ShowStatus(message);
}

void SolutionReplay::Then(Stage next, std::uint32_t ms) {
    stage_ = next;
    nextStepAt_ = frame_.Now() + ms;
}

} // namespace zimora
