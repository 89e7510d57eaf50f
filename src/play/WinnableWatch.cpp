#include "play/WinnableWatch.h"

#include "board/Tiles.h"

namespace zimora {

namespace {

void TakeOff(BoardState& state, int tile) {
    state.board(state.tiles[tile]) = 0;
    state.tiles[tile] = {};
}

} // namespace

WinnableWatch::~WinnableWatch() {
    abandon_ = true;
}

std::uint32_t WinnableWatch::Ask(const BoardState& board, const History& history, FreeRule rule) {
    {
        const std::lock_guard lock(mutex_);
        asked_.board = board;
        asked_.history = history;
        asked_.rule = rule;
        asked_.number = ++questions_;
        pending_ = true;
        answered_ = false;
        abandon_ = true;
    }
    if (!worker_.joinable())
        worker_ = std::jthread([this](std::stop_token stop) { Work(stop); });
    wake_.notify_one();
    return questions_;
}

void WinnableWatch::Forget() {
    const std::lock_guard lock(mutex_);
    ++questions_;
    pending_ = false;
    answered_ = false;
    abandon_ = true;
}

bool WinnableWatch::TakeReport(WinnableReport& report) {
    const std::lock_guard lock(mutex_);
    if (!answered_)
        return false;
    answered_ = false;
    report = answer_;
    return true;
}

void WinnableWatch::Work(std::stop_token stop) {
    for (;;) {
        bool idle = false;
        {
            const std::lock_guard lock(mutex_);
            idle = !pending_;
        }
        if (idle)
            solver_.reset();
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return pending_; }))
                return;
            working_ = asked_;
            pending_ = false;
            abandon_ = false;
        }
        if (!solver_)
            solver_.emplace();
        WinnableReport report;
        if (!Examine(working_, report, stop))
            continue;
        examined_ = working_;
        found_ = report;
        haveExamined_ = true;
        const std::lock_guard lock(mutex_);
        if (report.question == questions_) {
            answer_ = report;
            answered_ = true;
        }
    }
}

bool WinnableWatch::FollowsLostPosition(const Question& question) {
    if (!haveExamined_ || found_.verdict != WinnableReport::Verdict::Lost ||
        question.rule != examined_.rule || question.history.Count != examined_.history.Count + 2)
        return false;
    for (int i = 0; i < examined_.history.Count; ++i) {
        const HistoryRecord& a = question.history.records[i];
        const HistoryRecord& b = examined_.history.records[i];
        if (a.tile != b.tile || a.x != b.x || a.y != b.y || a.z != b.z)
            return false;
    }
    scratch_ = examined_.board;
    for (int i = examined_.history.Count; i < question.history.Count; ++i) {
        const int tile = question.history.records[i].tile;
        if (tile < 1 || tile > kTileCount || !TileTable::IsPlaced(scratch_.tiles[tile]))
            return false;
        TakeOff(scratch_, tile);
        --scratch_.TilesLeft;
    }
    return scratch_.board == question.board.board && scratch_.tiles == question.board.tiles;
}

void WinnableWatch::LearnWinningPairs(const SolveResult& result) {
    for (int k = 0; k < result.pairs; ++k) {
        const RemovedPair& pair = result.solution[k];
        winningPairs_[pair.first][pair.second] = true;
        winningPairs_[pair.second][pair.first] = true;
    }
}

bool WinnableWatch::Examine(const Question& question, WinnableReport& report,
                            std::stop_token stop) {
    report.question = question.number;
    if (FollowsLostPosition(question)) {
        report.verdict = WinnableReport::Verdict::Lost;
        report.backMoves = found_.backMoves == 0 ? 0 : found_.backMoves + 1;
        return true;
    }
    const auto solve = [&](const BoardState& board, SolveVerdict& verdict) {
        const SolveResult result =
            solver_->Solve(board, question.rule, Solver::kDefaultNodeBudget, stop, &abandon_);
        verdict = result.verdict;
        if (verdict == SolveVerdict::Winnable)
            LearnWinningPairs(result);
        return verdict != SolveVerdict::Stopped;
    };
    winningPairs_.fill({});
    SolveVerdict verdict{};
    if (!solve(question.board, verdict))
        return false;

    if (verdict == SolveVerdict::BudgetSpent) {
        report.verdict = WinnableReport::Verdict::Unknown;
        return true;
    }
    if (verdict == SolveVerdict::Lost) {
        // Take the moves back one pair at a time, as Back does, until a position is winnable.
        report.verdict = WinnableReport::Verdict::Lost;
        scratch_ = question.board;
        for (int end = question.history.Count, back = 1; end >= 2; end -= 2, ++back) {
            for (int i = end - 2; i < end; ++i) {
                const HistoryRecord& record = question.history.records[i];
                const Position p{record.x, record.y, record.z};
                scratch_.tiles[record.tile] = p;
                if (Board::InPlayingRange(p.x, p.y, p.z))
                    scratch_.board(p) = record.tile;
                ++scratch_.TilesLeft;
            }
            if (!solve(scratch_, verdict))
                return false;
            if (verdict == SolveVerdict::Lost)
                continue;
            if (verdict == SolveVerdict::Winnable)
                report.backMoves = back;
            break;
        }
        return true;
    }

    // Winnable: which of the moves the hint walks through keep it so.
    report.verdict = WinnableReport::Verdict::Winnable;
    FreeScan scan;
    CountFreeTiles(question.board, question.rule, scan);
    for (int i = 1, hint = 0; i < scan.FreeCount; ++i) {
        const int a = scan.FreeList[i], b = scan.FreeList[i + 1];
        if (FaceGroup(a) != FaceGroup(b))
            continue;
        if (winningPairs_[a][b]) {
            report.keepsWinnable[++hint] = true;
            continue;
        }
        scratch_ = question.board;
        TakeOff(scratch_, a);
        TakeOff(scratch_, b);
        scratch_.TilesLeft -= 2;
        if (!solve(scratch_, verdict))
            return false;
        report.keepsWinnable[++hint] = verdict == SolveVerdict::Winnable;
    }
    return true;
}

} // namespace zimora
