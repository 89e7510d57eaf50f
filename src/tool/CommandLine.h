#pragma once

#include "board/Deal.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

namespace zimora {

// The exit status of a command whose arguments are wrong or whose input cannot be used.
inline constexpr int kCommandFailure = 2;

// Tells what went wrong in one line on standard error; returns kCommandFailure.
inline int Fail(const std::string& message) {
    std::cerr << "zimora-tool: " << message << '\n';
    return kCommandFailure;
}

// Reads `text` as a whole number of `value`'s type; false when any of it is not one, or the
// number does not fit.
template <typename Number> bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Reads the value of --seed where it is a game number, which then deals that specific game;
// returns the complaint for standard error, or an empty string.
inline std::string ReadGameNumber(std::string_view text, DealOptions& deal) {
    if (!ParseNumber(text, deal.RandomSeed))
        return "--seed needs a whole number from -2147483648 to 2147483647, not \"" +
               std::string(text) + "\"";
    deal.UseSeed = true;
    return {};
}

// Reads the value of --seed where it is the state the random generator starts from; returns
// the complaint for standard error, or an empty string.
inline std::string ReadGeneratorState(std::string_view text, std::uint32_t& state) {
    if (!ParseNumber(text, state))
        return "--seed needs a generator state from 0 to 4294967295, not \"" + std::string(text) +
               "\"";
    return {};
}

} // namespace zimora
