#pragma once

#include "platform/Clock.h"

#include <cstdint>

namespace zimora {

// The one pseudo-random generator of the program, a 32-bit linear congruential generator.
// Its draws, in the order the games take them, are part of what a game number means: the same
// number must deal the same board on every machine, so the arithmetic below is fixed forever.
class RandomGenerator {
public:
    // Advances the state and returns a number in 0..n-1 (0 for n of 0 or 1).
    std::uint32_t RandomBelow(std::uint32_t n) {
        GeneratorState = GeneratorState * 134775813u + 1u;
        return static_cast<std::uint32_t>((std::uint64_t{GeneratorState} * n) >> 32);
    }

    // Seeds from the UTC time of day in milliseconds since midnight.
    void SeedFromClock(const Clock& clock) {
        const TimeOfDay t = clock.UtcTimeOfDay();
        GeneratorState = static_cast<std::uint32_t>(
            ((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond);
    }

    void Seed(std::uint32_t seed) { GeneratorState = seed; }

    std::uint32_t GeneratorState = 0;
};

} // namespace zimora
