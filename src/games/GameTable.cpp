#include "games/GameTable.h"

#include "games/Clicks.h"
#include "games/Memory.h"
#include "games/Rivers.h"
#include "play/Game.h"
#include "play/Solitaire.h"
#include "play/SolutionReplay.h"

#include <memory>

namespace zimora {

namespace {

std::unique_ptr<GameVariant> MakeVariant(Mode mode, GameFrame& frame) {
    switch (mode) {
    case ModeSolitaire:
        return std::make_unique<Solitaire>(frame);
    case ModeTwoPlayer:
        return std::make_unique<TwoPlayerSolitaire>(frame);
    case ModeRivers:
        return std::make_unique<Rivers>(frame);
    case ModeMemory:
        return std::make_unique<Memory>(frame);
    case ModeClicks:
        return std::make_unique<Clicks>(frame);
    default:
        return nullptr;
    }
}

} // namespace

void RegisterGames(Game& game, std::vector<std::unique_ptr<GameVariant>> alongside) {
    for (const GameRecord& record : kGames)
        game.Register(&record, MakeVariant(record.mode, game));
    game.Register(std::make_unique<SolutionReplay>(game));
    for (std::unique_ptr<GameVariant>& variant : alongside)
        game.Register(nullptr, std::move(variant));
    game.SetGameScoreTables(kGameScoreTables);
}

} // namespace zimora
