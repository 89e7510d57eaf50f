#pragma once

#include "platform/TranslatableText.h"

#include <string>
#include <utility>
#include <variant>

namespace zimora {

// A value or the message that says why there is none. Readers of outside files return this,
// so that a failure carries an exact, player-readable reason and never a half-filled value.
template <class T> class Result {
public:
    Result(T value) : state_(std::move(value)) {}

    static Result Failure(Message why) {
        std::string message = why.English();
        return Result(Error{std::move(why), std::move(message)});
    }

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<T>(state_); }
    T& value() & { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    // The reason in English, and as a message for the player's language.
    const std::string& error() const { return std::get<Error>(state_).message; }
    const Message& why() const { return std::get<Error>(state_).why; }

private:
    struct Error {
        Message why;
        std::string message;
    };
    explicit Result(Error error) : state_(std::move(error)) {}

    std::variant<T, Error> state_;
};

// The outcome of an operation that yields nothing but can fail.
struct Done {};
using Status = Result<Done>;

inline Status Success() { return Status(Done{}); }

} // namespace zimora
