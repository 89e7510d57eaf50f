#pragma once

#include "board/Board.h"
#include "board/FreeRules.h"
#include "board/Solver.h"
#include "play/GameVariant.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace zimora {

// Shows how the deal of the last numbered solitaire game (one or two players) could have been
// cleared, once that game is over. The deal is made again from its number, layout and options,
// solved on a worker thread while the status line says so, and then played out on the board
// with the game's own pair removal, one pair about every 0.7 s of the timer steps.
//
// A replay is no game: it has no clock, score, Hall of Fame entry or verdict on winning, and it
// takes no clicks. Pause holds it; Stop, a new game or the editor ends it, abandoning a search
// still running.
class SolutionReplay final : public GameVariant {
  public:
    // Ten times the budget of the watch on a game in play: a deal is solved once, and the
    // player may stop a long search.
    static constexpr std::uint64_t kNodeBudget = 10 * Solver::kDefaultNodeBudget;

    using GameVariant::GameVariant;
    ~SolutionReplay() override;

    static constexpr GameTraits kTraits{
        .showsTime = false,
        .clockRuns = false,
        .isPlayed = false,
        .previewsTiles = false,
        .keptAtClose = false};

    Mode PlayMode() const override { return ModeReplay; }
    const GameTraits& Traits() const override { return kTraits; }
    // Begins the replay when CanStart allows it; a game left without moves is stopped first.
    void Begin();
    void Click(MouseButton button, int px, int py) override;
    void MouseMove(int px, int py) override;
    bool Busy() const override { return true; }
    void TimerStep() override;
    void LeftPlay() override;

    // Whether a solution can be shown now: the last game was a numbered solitaire game, and it
    // has been won or stopped, or it has no move left.
    bool CanStart() const;

    // The search gives up after `nodes` positions.
    void SetNodeBudget(std::uint64_t nodes) { budget_ = nodes; }

  private:
    enum class Stage {
        Idle,
        Searching,       // the worker solves start_
        SelectingFirst,  // the next step selects the first tile of pair pair_
        SelectingSecond, // the next step selects its second tile
        Removing,        // the next step takes the pair off
        Finishing,       // the board is clear; the next step ends the replay
    };

    void TakeAnswer();
    void PlayStep();
    // The pair the solution takes next, when it is on the board and may be taken under the
    // rule of the game.
    bool NextPairFits() const;
    // Stops the replay and tells the player why.
    void Finish(const std::string& message);
    // The replay goes on to `next` after `ms` milliseconds.
    void Then(Stage next, std::uint32_t ms);

    Stage stage_ = Stage::Idle;
    std::uint32_t nextStepAt_ = 0; // the tick of the next step of the replay
    int pair_ = 0;                 // the pair of the solution shown or due next
    std::int32_t number_ = 0;      // the number of the game shown
    std::uint64_t budget_ = kNodeBudget;
    std::string told_; // the replay's last message in the status line

    // Written before the worker starts and read by it only.
    BoardState start_;
    FreeRule rule_ = FreeRule::Standard;
    // Written by the worker; read here once done_ is set.
    SolveResult answer_;
    std::atomic<bool> done_ = false;

    // Last, so that it is stopped and joined before anything it uses goes.
    std::jthread worker_;
};

} // namespace zimora
