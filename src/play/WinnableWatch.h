#pragma once

#include "board/Board.h"
#include "board/FreeRules.h"
#include "board/Solver.h"
#include "play/History.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace zimora {

// What the watch found about one position of a solitaire game.
struct WinnableReport {
    // Unknown: the search spent its budget before it could tell.
    enum class Verdict { Winnable, Lost, Unknown };
    Verdict verdict = Verdict::Unknown;
    // Lost: how many moves back the nearest winnable position lies, 0 when none was found
    // (the deal itself cannot be won, or an earlier position could not be decided in time).
    int backMoves = 0;
    // Winnable: for each hint, numbered from 1 in the order of the free list, whether taking
    // that pair keeps the position winnable.
    std::array<bool, kTileCount> keepsWinnable{};
    // The question it answers, as numbered by WinnableWatch::Ask.
    std::uint32_t question = 0;
};

// Answers "can this game still be won?" off the user-interface thread. Each Ask hands the
// current position to a worker thread, which solves it, finds how far back the last winnable
// position lies when it is lost, and which hints keep it winnable when it is not. A new Ask
// abandons the search still running for the position before, so the answer always concerns
// the latest position and asking never waits for the solver.
class WinnableWatch {
  public:
    WinnableWatch() = default;
    ~WinnableWatch();
    WinnableWatch(const WinnableWatch&) = delete;
    WinnableWatch& operator=(const WinnableWatch&) = delete;

    // Asks about `board`, reached through the moves of `history`, under `rule`; returns the
    // number of the question.
    std::uint32_t Ask(const BoardState& board, const History& history, FreeRule rule);
    // Drops the question asked last: its search is abandoned and it gets no answer.
    void Forget();
    // The answer to the question asked last, once, when it is ready.
    bool TakeReport(WinnableReport& report);

  private:
    struct Question {
        BoardState board;
        History history;
        FreeRule rule = FreeRule::Standard;
        std::uint32_t number = 0;
    };

    void Work(std::stop_token stop);
    // False when the search was abandoned or stopped before it was done.
    bool Examine(const Question& question, WinnableReport& report, std::stop_token stop);
    // Whether `question` comes one move after the lost position examined last, which makes it
    // lost too, with the nearest winnable position one move further back.
    bool FollowsLostPosition(const Question& question);
    // Notes the pairs of a winning order found while examining a position.
    void LearnWinningPairs(const SolveResult& result);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    Question asked_;        // guarded by mutex_
    bool pending_ = false;  // guarded by mutex_: asked_ waits for the worker
    WinnableReport answer_; // guarded by mutex_
    bool answered_ = false; // guarded by mutex_: answer_ is for the question asked last
    std::atomic<bool> abandon_ = false;
    std::uint32_t questions_ = 0; // the number of the question asked last

    // Used by the worker thread only. The solver's table takes up to a dozen megabytes while it
    // searches, and a player may think over a move for minutes, so the worker makes the solver
    // when a question comes and lets it go once no other question waits.
    Question working_;
    std::optional<Solver> solver_;
    BoardState scratch_;
    // The pairs of every winning order found from the position examined or from one a hint
    // further on. Taking such a pair first keeps the position winnable: the order still works
    // with that pair moved to the front, since taking tiles away never blocks another tile.
    // So the hints need a search of their own only when no order found so far takes them.
    std::array<std::array<bool, kTileCount + 1>, kTileCount + 1> winningPairs_{};
    // The question examined to the end last, and what was found. A player who plays on in a
    // lost game would otherwise have the watch take every move back again to find the last
    // winnable position, a search per move played.
    Question examined_;
    WinnableReport found_;
    bool haveExamined_ = false;

    // Last, so that it is stopped and joined before anything it uses goes.
    std::jthread worker_;
};

} // namespace zimora
