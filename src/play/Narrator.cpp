#include "play/Narrator.h"

#include "play/GameInterfaces.h"
#include "play/GameState.h"
#include "play/GameVariant.h"
#include "play/PlaceWords.h"

#include <string_view>

namespace zimora {

namespace {

Message DescribeTileOf(const GameVariant& variant, int tile) {
    CursorTarget target;
    target.id = tile;
    return variant.DescribePlace(target);
}

// A message of blanks only (the line between two messages) is nothing to tell.
bool Blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

void Narrator::Settle(const GameState& state) {
    first_ = state.FirstSelected;
    second_ = state.SecondSelected;
    tilesLeft_ = state.board.TilesLeft;
    hint1_ = state.HintTile1;
    hint2_ = state.HintTile2;
}

void Narrator::Tell(const GameState& state, const GameVariant* variant, GameView& view) {
    if (variant != nullptr && variant->Traits().isPlayed) {
        if (state.board.TilesLeft < tilesLeft_) {
            if (Message removed = variant->DescribeRemoval(tilesLeft_ - state.board.TilesLeft);
                !removed.empty())
                view.Announce(removed);
        } else {
            TellSelection(state, *variant, view);
        }
        if ((state.HintTile1 != hint1_ || state.HintTile2 != hint2_) && state.HintTile1 != 0 &&
            state.HintTile2 != 0)
            view.Announce(DescribeHint(state.HintTile1, state.HintTile2));
    }
    if (state.Status.Message != message_) {
        message_ = state.Status.Message;
        if (!Blank(message_))
            view.Announce(message_);
    }
    Settle(state);
}

// Tile games select one tile, then a second one that makes a pair or takes the selection over;
// Memory shows both, then turns them back.
void Narrator::TellSelection(const GameState& state, const GameVariant& variant,
                             GameView& view) const {
    const int first = state.FirstSelected, second = state.SecondSelected;
    if (first == first_ && second == second_)
        return;
    if (first_ != 0 && second_ != 0 && first == 0 && second == 0) {
        view.Announce(DescribeRefusedPair(first_, second_));
    } else if (first_ != 0 && first != 0 && first != first_ && second == 0) {
        view.Announce(Message::Joined(DescribeRefusedPair(first_, first),
                                      DescribeTileOf(variant, first), " "));
    } else if (first != 0 && first != first_) {
        view.Announce(DescribeTileOf(variant, first));
    } else if (second != 0 && second != second_) {
        view.Announce(DescribeTileOf(variant, second));
    } else if (first == 0 && first_ != 0) {
        view.Announce(ZIMORA_TEXT("Speech", "Selection dropped."));
    }
}

} // namespace zimora
