#pragma once

#include "games/GameTable.h"
#include "support/PlayFixtures.h"

namespace zimora::test {

// The play fixture, whose game has every game of the collection registered, with the games'
// own helpers.
struct GamesFixture : PlayFixture {
    template <typename Variant> Variant& The(Mode mode) {
        return static_cast<Variant&>(*game.VariantOf(mode));
    }

    // Starts easy Memory and clears its board: one pair that does not match, then every pair in
    // order, half a second of play after each.
    void ClearEasyMemory() {
        game.Start(kMemoryEasy);
        Click(1);
        Click(5);
        Wait(500);
        for (int tile = 1; tile <= 32; tile += 2) {
            Click(tile);
            Click(tile + 1);
            Wait(500);
        }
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
