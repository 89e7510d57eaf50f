#pragma once

#include "board/Board.h"

#include <array>
#include <span>

namespace zimora {

// A place the keyboard cursor can stand on, as the player sees the board: a tile, a block.
// Positions are board pixels from the board origin, as the game variants take their clicks.
struct CursorTarget {
    // The tile number, or the game's own number for the place; never 0.
    int id = 0;
    // The reading order: rows from the top, each row from the left.
    int row = 0;
    int column = 0;
    // The face the cursor frames.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // A point where a click reaches this target.
    int pressX = 0;
    int pressY = 0;

    int CentreX() const { return left + width / 2; }
    int CentreY() const { return top + height / 2; }
};

// Where the keyboard cursor frames its target in the board image, from the board origin; an
// empty frame (width 0) while the cursor is off.
struct CursorFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Shown() const { return width > 0; }
    friend bool operator==(const CursorFrame&, const CursorFrame&) = default;
};

// Raise and Lower change the layer in a game that has the cursor choose one (see
// GameVariant::ChangeCursorLayer); they leave the cursor's place in the list as it is.
enum class CursorMove { Left, Right, Up, Down, First, Last, Raise, Lower };

// The keyboard cursor over the targets a game lists. It is off until the player first uses a
// key. Left and Right go through the targets in reading order, from the end of one row to the
// start of the next, so that every target is reached; Up and Down go to the nearest target in a
// row above or below, as straight up or down as there is one; First and Last to the ends of the
// reading order. When the targets change (a tile taken off, a block fallen), the cursor stays
// on the target nearest to where it stood.
class KeyboardCursor {
  public:
    // Every place of one layer of the board, more than the 144 tiles or the 18 x 12 blocks of
    // a field.
    static constexpr int kMostTargets = kColumns * kRows;

    // Room for the targets, for the game to fill; Refresh then takes the first `count`.
    std::span<CursorTarget> Room() { return targets_; }
    void Refresh(int count);

    // Shows the cursor, where it last stood or on the first target, or moves it; false when
    // nothing changed.
    bool Move(CursorMove move);
    // The cursor goes off, and comes back where it stood.
    void Hide() { shown_ = false; }
    // The cursor goes off, and comes back on the first target: a new game.
    void Forget();

    // The target under the cursor, or null while it is off or there is none.
    const CursorTarget* Current() const;
    CursorFrame Frame() const;

  private:
    int Nearest(int x, int y) const;
    int Vertical(int direction) const;

    std::array<CursorTarget, kMostTargets> targets_{};
    int count_ = 0;
    int current_ = -1;
    bool shown_ = false;
    // The centre of the target the cursor last stood on, which it keeps to when the targets
    // change.
    int placeX_ = 0;
    int placeY_ = 0;
    bool placed_ = false;
};

// The targets of a tile game: every tile the player sees some of, each where a click reaches
// it; a tile hidden under others is not one. Returns how many were written.
int TileTargets(const BoardState& board, std::span<CursorTarget> targets);

} // namespace zimora
