#include "play/Game.h"

namespace zimora {

Game::Game(const Clock& clock, GameView& view, PlayerQuestions& questions, GameSound& sound)
    : clock_(clock), view_(view), questions_(questions), sound_(sound) {}

void Game::IM(Mode mode) {
    view_.ShowWelcome(false);
    s_.GameMode = mode;
    if (mode == ModeGameOver || mode == ModeStopped)
        view_.ShowWelcome(true);
}

} // namespace zimora
