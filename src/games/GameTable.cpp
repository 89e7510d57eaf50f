#include "games/GameTable.h"

#include "games/Clicks.h"
#include "games/Memory.h"
#include "games/Rivers.h"
#include "play/Game.h"
#include "play/Solitaire.h"

#include <memory>

namespace zimora {

namespace {

std::unique_ptr<GameVariant> MakeVariant(Mode mode, Game& game) {
    switch (mode) {
    case ModeSolitaire:
        return std::make_unique<Solitaire>(game);
    case ModeTwoPlayer:
        return std::make_unique<TwoPlayerSolitaire>(game);
    case ModeRivers:
        return std::make_unique<Rivers>(game);
    case ModeMemory:
        return std::make_unique<Memory>(game);
    case ModeClicks:
        return std::make_unique<Clicks>(game);
    default:
        return nullptr;
    }
}

} // namespace

void RegisterGames(Game& game) {
    for (const GameRecord& record : kGames)
        game.Register(&record, MakeVariant(record.mode, game));
    game.MutableState().Scores.SetGameTables(kGameScoreTables);
}

} // namespace zimora
