#pragma once

#include "../play/PlayFixtures.h"
#include "games/GameTable.h"

namespace zimora::test {

// The play fixture with every game of the collection registered.
struct GamesFixture : PlayFixture {
    GamesFixture() { RegisterGames(game); }

    template <typename Variant> Variant& The(Mode mode) {
        return static_cast<Variant&>(*game.VariantOf(mode));
    }

    // Lets the timer step every 16 ms, as the window does while a motion is on show, until it
    // has ended; returns the number of steps.
    int StepFrames() {
        int steps = 0;
        for (; game.Animating(); ++steps) {
            clock.ticks += 16;
            game.TimerStep();
        }
        return steps;
    }
};

} // namespace zimora::test
