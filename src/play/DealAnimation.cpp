/*
 * Records the order in which the dealer places tiles or pairs, then replays it. Record comes
 * before the dealer runs, and the observer callbacks note each tile once. Show, called after the
 * deal, builds `shown_` as the deal with every noted tile taken out. Each Step then puts the next
 * share back and draws it. Showing swaps `shown_` into the game's board for the length of one
 * redraw, and swaps it back afterwards.
 */
#include "play/DealAnimation.h"

#include <utility>

namespace zimora {

void DealAnimation::Record(const BoardState& board, bool tiles, bool pairs) {
    // Stopping first drops any deal still on show, so a new deal never mixes with the frames of
    // the old one.
    Stop();
    dealt_ = &board;
    tiles_ = tiles;
    pairs_ = pairs;
}

void DealAnimation::Stop() {
    steps_ = stepsShown_ = framesShown_ = 0;
    notedCount_ = 0;
    // `noted_` is indexed by tile number, 1 to kTileCount, which is why it has one slot more than
    // `order_`.
    noted_.fill(false);
}

// A reshuffle starts with the old tiles still in the tile table: only tiles placed after this
// count.
void DealAnimation::BeforePlacing() {
    notedCount_ = 0;
    noted_.fill(false);
}

void DealAnimation::TilePlaced(int tile) {
    if (!tiles_)
        return;
    // Whichever callback the dealer uses sets the step size, so a deal placed tile by tile steps
    // one tile at a time.
    tilesPerStep_ = 1;
    Note(tile);
}

// The dealer does not say which pair it placed: they are the two tiles on the board that were
// not noted yet.
void DealAnimation::PairPlaced() {
    if (!pairs_ || dealt_ == nullptr)
        return;
    tilesPerStep_ = 2;
    // Scanning every tile finds exactly the tiles placed since the last note, because `noted_`
    // skips the ones already taken.
    for (int tile = 1; tile <= kTileCount; ++tile)
        if (!noted_[tile] && TileTable::IsPlaced(dealt_->tiles[tile]))
            Note(tile);
}

void DealAnimation::Note(int tile) {
    // The guard keeps `order_` within its kTileCount entries, and a tile noted twice keeps its
    // first place.
    if (notedCount_ >= kTileCount || noted_[tile])
        return;
    noted_[tile] = true;
    order_[notedCount_++] = static_cast<std::uint8_t>(tile);
}

void DealAnimation::Show() {
    steps_ = stepsShown_ = framesShown_ = 0;
    if (dealt_ == nullptr || notedCount_ == 0)
        return;
    // The full deal is copied first. Then each noted tile is cleared from both its board cell and
    // its tile-table entry, and its position is kept in `at_` for the steps.
    shown_ = *dealt_;
    for (int k = 0; k < notedCount_; ++k) {
        const int tile = order_[k];
        at_[k] = dealt_->tiles[tile];
        if (TileTable::IsPlaced(at_[k]))
            shown_.board(at_[k]) = 0;
        shown_.tiles[tile] = {};
    }
    // For example, 144 tiles noted in pairs give 72 steps. Integer division drops an odd tile left
    // over.
    steps_ = notedCount_ / tilesPerStep_;
}

bool DealAnimation::Step(BoardState& board, GameView& view) {
    if (!Running())
        return false;
    // For example, with 72 steps and 8 frames, frame 1 shows 72 * 1 / 8 = 9 steps (18 tiles in
    // pairs), and frame 8 reaches all 72. With 5 steps there are 5 frames, one step each.
    const int frames = steps_ < kMostFrames ? steps_ : kMostFrames;
    ++framesShown_;
    const int first = stepsShown_ * tilesPerStep_;
    // On the last frame, `framesShown_` equals `frames`, so `stepsShown_` becomes exactly `steps_`
    // and Running turns false.
    stepsShown_ = framesShown_ * steps_ / frames;
    const int end = stepsShown_ * tilesPerStep_;
    for (int k = first; k < end; ++k) {
        const int tile = order_[k];
        shown_.board(at_[k]) = static_cast<std::uint8_t>(tile);
        shown_.tiles[tile] = at_[k];
    }
    // While `showing` lives, the view draws `shown_`, which lacks the tiles still to come.
    const Showing showing(*this, board);
    // Tile steps redraw only the tiles just added. Pair steps redraw the whole board.
    if (tilesPerStep_ == 1)
        for (int k = first; k < end; ++k)
            view.RedrawTile(order_[k]);
    else
        view.FullRedraw();
    return !Running();
}

DealAnimation::Showing::Showing(DealAnimation& animation, BoardState& board)
    : animation_(animation), board_(board), swapped_(animation.Running()) {
    // `swapped_` is fixed at construction, so the destructor swaps back exactly when the
    // constructor swapped.
    if (swapped_)
        std::swap(board_, animation_.shown_);
}

DealAnimation::Showing::~Showing() {
    if (swapped_)
        std::swap(board_, animation_.shown_);
}

} // namespace zimora
