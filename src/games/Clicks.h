#pragma once

#include "board/RandomGenerator.h"
#include "games/ClicksField.h"
#include "play/GameVariant.h"
#include "scores/ScoreTable.h"

namespace zimora {

// Clicks: a field of 18 x 12 blocks in five colours. A click on a block that touches another
// of its colour removes the whole group; the blocks above fall into the gaps and empty columns
// close up to the left. The game ends when no group is left; the score is the number of blocks
// left, fewer being better.
class Clicks final : public GameVariant {
  public:
    using GameVariant::GameVariant;

    static constexpr GameTraits kTraits{
        .showsMovesLeft = true, .showsTime = false, .clockRuns = false, .keepsFieldAtEnd = true};

    Mode PlayMode() const override { return ModeClicks; }
    const GameTraits& Traits() const override { return kTraits; }
    void Start(const GameStart& start) override;
    void Click(MouseButton button, int px, int py) override;
    void MouseMove(int px, int py) override { (void)px, (void)py; }
    // Every block of the field, framed where a click reaches it.
    int CursorTargets(std::span<CursorTarget> targets) const override;
    // A block is told by its colour and the size of its group.
    Message DescribePlace(const CursorTarget& target) const override;
    Message DescribeRemoval(int count) const override;
    bool Busy() const override { return settling_; }
    bool Animating() const override { return settling_; }
    void CountMoves(FreeScan& scan) override;
    void NoMovesLeft() override;
    // Follows the groups left to take.
    int PanelPicture() const override;
    bool CanGoBack() const override;
    void TakeBackMove() override;
    void TimerStep() override;
    void LeftPlay() override;
    void SettleScore() override;
    Message ResultMessage(std::int32_t total) const override;
    // The field and every snapshot of the undo store, a block a number.
    void SaveState(SavedGame& saved) const override;
    void RestoreState(SavedGameReader& saved) override;

    // Begins a game on `field`, as Start does on a random one.
    void Deal(const BlockGrid& field);
    // Fills every cell with a random colour, as a new game does.
    static void Fill(BlockGrid& field, RandomGenerator& random);

    const BlockGrid& Field() const { return field_; }
    std::int32_t MovesMade() const { return history_.ClicksMoveCount(); }
    // The move of a click on field cell (i, j): the group there is removed and the field
    // settles, fall and all, without waiting for the timer; or, when the cell is empty, outside
    // the field or without a neighbour of its colour, the sound "noway" is all. Returns the
    // number of blocks removed.
    int Move(int i, int j);

    // The field cell under board point (px, py); (-1, -1) and the like lie outside the field.
    static void CellAt(int px, int py, int& i, int& j);
    // The number of groups of two or more blocks of one colour.
    static int CountGroups(const BlockGrid& field);
    // Clears the group of cell (i, j) and returns its size; 0, and nothing cleared, when the
    // cell is empty, outside the field or has no neighbour of its colour.
    static int RemoveGroup(BlockGrid& field, int i, int j);
    // The number of blocks in the group of cell (i, j): 1 for a block without a neighbour of
    // its colour, 0 for an empty cell.
    static int GroupSize(const BlockGrid& field, int i, int j);
    // One pass of settling: blocks fall into the gaps below them and empty columns close to
    // the left. Returns whether the pass changed the field; a field is settled after the first
    // pass that changes nothing.
    static bool SettlePass(BlockGrid& field);

  private:
    int BeginMove(int i, int j);
    void ShowSettled();

    BlockGrid field_;
    ClicksHistory history_;
    bool giveUpPromptOpen_ = false;
    bool settling_ = false;
};

} // namespace zimora
