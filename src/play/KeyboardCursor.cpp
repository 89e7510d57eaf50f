#include "play/KeyboardCursor.h"

#include "board/Geometry.h"
#include "board/Tiles.h"

#include <algorithm>
#include <cstdlib>

namespace zimora {

void KeyboardCursor::Refresh(int count) {
    count_ = std::clamp(count, 0, kMostTargets);
    std::sort(targets_.begin(), targets_.begin() + count_,
              [](const CursorTarget& a, const CursorTarget& b) {
                  if (a.row != b.row)
                      return a.row < b.row;
                  if (a.column != b.column)
                      return a.column < b.column;
                  return a.id < b.id;
              });
    current_ = count_ == 0 ? -1 : placed_ ? Nearest(placeX_, placeY_) : 0;
}

bool KeyboardCursor::Move(CursorMove move) {
    if (count_ == 0)
        return false;
    int next = current_;
    if (!shown_) {
        shown_ = true;
    } else {
        switch (move) {
        case CursorMove::Left:
            next = std::max(current_ - 1, 0);
            break;
        case CursorMove::Right:
            next = std::min(current_ + 1, count_ - 1);
            break;
        case CursorMove::Up:
            next = Vertical(-1);
            break;
        case CursorMove::Down:
            next = Vertical(1);
            break;
        case CursorMove::First:
            next = 0;
            break;
        case CursorMove::Last:
            next = count_ - 1;
            break;
        case CursorMove::Raise:
        case CursorMove::Lower:
            // The targets are those of the new layer by now: the cursor keeps to its place
            // there, not to where it stood on the layer before.
            placeX_ = targets_[current_].CentreX();
            placeY_ = targets_[current_].CentreY();
            return false;
        }
        if (next == current_)
            return false;
    }
    current_ = next;
    placeX_ = targets_[current_].CentreX();
    placeY_ = targets_[current_].CentreY();
    placed_ = true;
    return true;
}

void KeyboardCursor::Forget() {
    shown_ = false;
    placed_ = false;
    current_ = count_ == 0 ? -1 : 0;
}

const CursorTarget* KeyboardCursor::Current() const {
    return shown_ && current_ >= 0 ? &targets_[current_] : nullptr;
}

CursorFrame KeyboardCursor::Frame() const {
    const CursorTarget* target = Current();
    if (target == nullptr)
        return {};
    return {target->left, target->top, target->width, target->height};
}

// The first in reading order of the targets whose centres lie nearest to (x, y).
int KeyboardCursor::Nearest(int x, int y) const {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < count_; ++i) {
        const long dx = targets_[i].CentreX() - x, dy = targets_[i].CentreY() - y;
        const long distance = dx * dx + dy * dy;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// The target of a row above (direction -1) or below (+1) whose centre is nearest, a step
// sideways counting twice a step up or down, so that the cursor goes as straight as it can;
// the cursor's own target when there is none.
int KeyboardCursor::Vertical(int direction) const {
    const CursorTarget& from = targets_[current_];
    int best = current_;
    int bestScore = -1;
    for (int i = 0; i < count_; ++i) {
        const CursorTarget& to = targets_[i];
        if ((to.row - from.row) * direction <= 0)
            continue;
        const int score =
            std::abs(to.CentreY() - from.CentreY()) + 2 * std::abs(to.CentreX() - from.CentreX());
        if (bestScore < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

int TileTargets(const BoardState& board, std::span<CursorTarget> targets) {
    // The middle of the face first, then the middle of each quarter: a tile that shows at none of
    // them shows at most a strip of its edge.
    constexpr int kSamples[][2] = {{20, 25}, {10, 12}, {30, 12}, {10, 37}, {30, 37}};
    int count = 0;
    const int last = std::min(board.TileCount, kTileCount);
    for (int tile = 1; tile <= last && count < static_cast<int>(targets.size()); ++tile) {
        const Position& p = board.tiles[tile];
        if (!TileTable::IsPlaced(p))
            continue;
        const int left = CoordX(p.x - 1, p.z - 1, 0), top = CoordY(p.y - 1, p.z - 1, 0);
        for (const auto& [dx, dy] : kSamples)
            if (WhatTileThere(board.board, left + dx, top + dy) == tile) {
                targets[count++] = {
                    tile,      p.y,     p.x, left, top, kFacePixelWidth, kFacePixelHeight,
                    left + dx, top + dy};
                break;
            }
    }
    return count;
}

} // namespace zimora
