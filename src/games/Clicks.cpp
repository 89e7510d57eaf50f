#include "games/Clicks.h"
#include "games/GameTable.h"

#include "board/FreeRules.h"
#include "platform/TranslatableText.h"
#include "play/GameFrame.h"
#include "play/GameState.h"
#include "play/PlaceWords.h"
#include "play/SavedGame.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zimora {

namespace {

constexpr int kColours = 5;
constexpr int kBlocks = BlockGrid::kColumns * BlockGrid::kRows;

// The four neighbours in the order the fills visit them: right, below, left, above.
constexpr std::array<std::array<int, 2>, 4> kNeighbours{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

bool HasNeighbourOfColour(const BlockGrid& field, int i, int j, int colour) {
    for (const auto& [di, dj] : kNeighbours)
        if (field(i + di, j + dj) == colour)
            return true;
    return false;
}

bool InField(int i, int j) {
    return i >= 0 && i < BlockGrid::kColumns && j >= 0 && j < BlockGrid::kRows;
}

// Whether cell (i, j) holds a block with a neighbour of its colour: a click there is a move.
bool InGroup(const BlockGrid& field, int i, int j) {
    if (!InField(i, j))
        return false;
    const int colour = field(i, j);
    return colour != 0 && HasNeighbourOfColour(field, i, j, colour);
}

// Visits the group of cell (i, j): every cell of its colour connected to it through cells of
// that colour, for which `take` answers true the first time it is reached. A fixed stack
// holds the cells still to visit; a cell is pushed at most once, as `take` marks it.
template <typename Take> int FloodGroup(const BlockGrid& field, int i, int j, Take take) {
    const int colour = field(i, j);
    std::array<std::array<int, 2>, kBlocks> pending;
    int count = 0;
    int top = 0;
    take(i, j);
    pending[top++] = {i, j};
    while (top > 0) {
        const auto [ci, cj] = pending[--top];
        ++count;
        for (const auto& [di, dj] : kNeighbours) {
            const int ni = ci + di, nj = cj + dj;
            if (InField(ni, nj) && field(ni, nj) == colour && take(ni, nj))
                pending[top++] = {ni, nj};
        }
    }
    return count;
}

// The cells of `field` column by column, each from the top.
std::vector<std::int32_t> CellsOf(const BlockGrid& field) {
    std::vector<std::int32_t> cells;
    for (int i = 0; i < BlockGrid::kColumns; ++i)
        for (int j = 0; j < BlockGrid::kRows; ++j)
            cells.push_back(field(i, j));
    return cells;
}

// A field read back from `key`; a list that is no field is a fault.
BlockGrid ReadField(SavedGameReader& saved, std::string_view key) {
    const std::vector<std::int32_t> cells = saved.ReadExactly(key, kBlocks, 0, kColours);
    BlockGrid field;
    std::size_t k = 0;
    for (int i = 0; i < BlockGrid::kColumns; ++i)
        for (int j = 0; j < BlockGrid::kRows; ++j)
            field(i, j) = static_cast<std::uint8_t>(cells[k++]);
    return field;
}

std::string SnapshotKey(int k) {
    return "Snapshot" + std::to_string(k);
}

} // namespace

void Clicks::SaveState(SavedGame& saved) const {
    saved.WriteList("Field", CellsOf(field_));
    saved.Write("Snapshots", history_.ClicksMoveCount());
    for (int k = 1; k <= history_.ClicksMoveCount(); ++k)
        saved.WriteList(SnapshotKey(k), CellsOf(history_.Snapshot(k)));
}

void Clicks::RestoreState(SavedGameReader& saved) {
    const BlockGrid field = ReadField(saved, "Field");
    const auto count = static_cast<int>(saved.Read("Snapshots", 0, ClicksHistory::kCapacity));
    auto history = std::make_unique<ClicksHistory>();
    for (int k = 1; k <= count && saved.Ok(); ++k)
        history->Push(ReadField(saved, SnapshotKey(k)));
    if (!saved.Ok())
        return;
    field_ = field;
    history_ = *history;
    settling_ = false;
    giveUpPromptOpen_ = false;
    GameState& s = frame_.MutableState();
    s.board.TileCount = kBlocks;
    s.board.TilesLeft = field_.BlockCount();
    s.Look.blocks = &field_;
    SettleScore();
}

void Clicks::Start(const GameStart& start) {
    (void)start;
    RandomGenerator& random = frame_.MutableState().Random;
    random.SeedFromClock(frame_.GameClock());
    BlockGrid field;
    Fill(field, random);
    Deal(field);
}

// Column by column, each from the top.
void Clicks::Fill(BlockGrid& field, RandomGenerator& random) {
    for (int i = 0; i < BlockGrid::kColumns; ++i)
        for (int j = 0; j < BlockGrid::kRows; ++j)
            field(i, j) = static_cast<std::uint8_t>(random.RandomBelow(kColours) + 1);
}

void Clicks::Deal(const BlockGrid& field) {
    GameState& s = frame_.MutableState();
    frame_.EnterScoreColumn(kClicksStart.column);
    s.board.board = Board{};
    s.board.tiles = TileTable{};
    field_ = field;
    frame_.ResetGameState();
    history_.Clear();
    settling_ = false;
    s.board.TileCount = kBlocks;
    s.board.TilesLeft = field_.BlockCount();
    s.Look.blocks = &field_;
    frame_.AnnounceStart(ModeClicks, ZIMORA_TEXT("Status", "Mahjongg Clicks started."));
}

void Clicks::CellAt(int px, int py, int& i, int& j) {
    i = px / 32 - 1;
    j = (py + 16) / 32 - 1;
}

int Clicks::CursorTargets(std::span<CursorTarget> targets) const {
    constexpr int kPitch = 32;
    int count = 0;
    for (int i = 0; i < BlockGrid::kColumns; ++i)
        for (int j = 0; j < BlockGrid::kRows; ++j)
            if (field_(i, j) != 0 && count < static_cast<int>(targets.size())) {
                // The cells that CellAt maps to (i, j).
                const int left = kPitch * (i + 1), top = kPitch * j + kPitch / 2;
                targets[count++] = {i * BlockGrid::kRows + j + 1,
                                    j,
                                    i,
                                    left,
                                    top,
                                    kPitch,
                                    kPitch,
                                    left + kPitch / 2,
                                    top + kPitch / 2};
            }
    return count;
}

Message Clicks::DescribePlace(const CursorTarget& target) const {
    const int i = (target.id - 1) / BlockGrid::kRows, j = (target.id - 1) % BlockGrid::kRows;
    return DescribeBlock(field_(i, j), GroupSize(field_, i, j));
}

Message Clicks::DescribeRemoval(int count) const {
    return DescribeBlocksRemoved(count, field_.BlockCount());
}

int Clicks::GroupSize(const BlockGrid& field, int i, int j) {
    if (!InField(i, j) || field(i, j) == 0)
        return 0;
    std::array<std::array<bool, BlockGrid::kRows>, BlockGrid::kColumns> seen{};
    return FloodGroup(field, i, j, [&seen](int ci, int cj) {
        if (seen[ci][cj])
            return false;
        seen[ci][cj] = true;
        return true;
    });
}

void Clicks::Click(MouseButton button, int px, int py) {
    (void)button;
    int i = 0, j = 0;
    CellAt(px, py, i, j);
    BeginMove(i, j);
}

int Clicks::Move(int i, int j) {
    const int removed = BeginMove(i, j);
    while (settling_)
        TimerStep();
    return removed;
}

// A game has at most 108 moves, one snapshot each: the store never runs out. With "Animate
// Falling Tiles in Mahjongg Clicks" every pass that changes the field is one frame of the
// motion: the click shows the first, each timer step the next, and clicks wait until the field
// has settled.
int Clicks::BeginMove(int i, int j) {
    if (!InGroup(field_, i, j)) {
        frame_.PlayWave("noway");
        return 0;
    }
    history_.Push(field_);
    const int removed = RemoveGroup(field_, i, j);
    GameState& s = frame_.MutableState();
    s.board.TilesLeft -= removed;
    frame_.PlayWave("done");
    if (s.Options.AnimateClicks && SettlePass(field_)) {
        settling_ = true;
        frame_.FullRedraw();
        return removed;
    }
    while (SettlePass(field_)) {
    }
    ShowSettled();
    return removed;
}

// A cleared field ends the game at the redraw below, which then draws nothing: the empty field
// is shown first, so that the last group does not stay on screen.
void Clicks::ShowSettled() {
    const GameState& s = frame_.State();
    if (s.board.TilesLeft == 0)
        frame_.View().FullRedraw();
    frame_.FullRedraw();
    frame_.View().RepaintNow();
    if (s.Options.ShowGirls)
        frame_.View().ShowSidePanel();
}

int Clicks::RemoveGroup(BlockGrid& field, int i, int j) {
    if (!InGroup(field, i, j))
        return 0;
    return FloodGroup(field, i, j, [&field](int ci, int cj) {
        if (field(ci, cj) == 0)
            return false;
        field(ci, cj) = 0;
        return true;
    });
}

// In one pass a block falls as far as the gap below it goes only for the lowest block above
// the gap, and one empty column closes per column looked at, so a run of empty columns closes
// over several passes.
bool Clicks::SettlePass(BlockGrid& field) {
    constexpr int kLastRow = BlockGrid::kRows - 1;
    constexpr int kLastColumn = BlockGrid::kColumns - 1;
    bool changed = false;
    for (int j = 0; j < kLastRow; ++j)
        for (int i = 0; i <= kLastColumn; ++i)
            if (field(i, j) != 0 && field(i, j + 1) == 0) {
                field(i, j + 1) = field(i, j);
                field(i, j) = 0;
                changed = true;
            }
    for (int i = 0; i < kLastColumn; ++i) {
        if (field(i, kLastRow) != 0)
            continue;
        for (int k = i + 1; k <= kLastColumn; ++k)
            if (field(k, kLastRow) != 0)
                changed = true;
        if (!changed)
            continue;
        for (int k = i; k < kLastColumn; ++k)
            for (int j = 0; j <= kLastRow; ++j)
                field(k, j) = field(k + 1, j);
        for (int j = 0; j <= kLastRow; ++j)
            field(kLastColumn, j) = 0;
    }
    return changed;
}

int Clicks::CountGroups(const BlockGrid& field) {
    std::array<std::array<bool, BlockGrid::kRows>, BlockGrid::kColumns> visited{};
    int groups = 0;
    for (int i = 0; i < BlockGrid::kColumns; ++i)
        for (int j = 0; j < BlockGrid::kRows; ++j) {
            if (visited[i][j] || !InGroup(field, i, j))
                continue;
            ++groups;
            FloodGroup(field, i, j, [&visited](int ci, int cj) {
                if (visited[ci][cj])
                    return false;
                visited[ci][cj] = true;
                return true;
            });
        }
    return groups;
}

void Clicks::CountMoves(FreeScan& scan) {
    scan.FreeCount = scan.MoveCount = CountGroups(field_);
}

// The question runs a nested event loop in which timer steps go on; the flag keeps them from
// asking again.
int Clicks::PanelPicture() const {
    const int groups = frame_.State().scan.MoveCount;
    return groups <= 6 ? 5 : groups <= 24 ? 3 : 4;
}

void Clicks::NoMovesLeft() {
    if (giveUpPromptOpen_)
        return;
    giveUpPromptOpen_ = true;
    if (frame_.Questions().AskYesNo(
            ZIMORA_TEXT("Message", "Game Over"),
            ZIMORA_TEXT("Message", "No more moves. Do you want to give up ? (If you reply Yes "
                                   "and made a good score, you'll enter the hall of fame. If "
                                   "you reply No, the game will go back one move)"))) {
        frame_.MutableState().GameFinished = true;
        frame_.GameOver();
    } else {
        frame_.UndoStep();
    }
    giveUpPromptOpen_ = false;
}

bool Clicks::CanGoBack() const {
    const BoardState& board = frame_.State().board;
    return history_.ClicksMoveCount() > 0 && board.TilesLeft < board.TileCount;
}

void Clicks::TakeBackMove() {
    const BlockGrid* snapshot = history_.Newest();
    if (snapshot == nullptr)
        return;
    field_ = *snapshot;
    frame_.MutableState().board.TilesLeft = field_.BlockCount();
    history_.Pop();
}

// The step after the last frame of a fall finds the field settled.
void Clicks::TimerStep() {
    if (settling_) {
        if (SettlePass(field_)) {
            frame_.FullRedraw();
        } else {
            settling_ = false;
            ShowSettled();
        }
    }
    SettleScore();
}

// A game that stops in the middle of a fall keeps its field settled, as the undo store expects.
void Clicks::LeftPlay() {
    while (settling_)
        settling_ = SettlePass(field_);
}

// The score of Clicks is the number of blocks left, kept where the other games keep their time.
void Clicks::SettleScore() {
    GameState& s = frame_.MutableState();
    s.ElapsedSeconds = s.board.TilesLeft;
}

Message Clicks::ResultMessage(std::int32_t total) const {
    return WithCount(ZIMORA_COUNTED_TEXT("Status", "Number of tiles left : %n"), total);
}

} // namespace zimora
