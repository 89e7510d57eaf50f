#include "platform/TranslatableText.h"

namespace zimora {

Message& Message::With(std::string_view word) & {
    Message argument(word);
    argument.word_ = true;
    arguments_.push_back(std::move(argument));
    return *this;
}

Message& Message::WithText(Message text) & {
    arguments_.push_back(std::move(text));
    return *this;
}

Message Message::Joined(Message first, Message second) {
    Message joined("%1%2");
    joined.word_ = true;
    joined.arguments_ = {std::move(first), std::move(second)};
    return joined;
}

std::string Message::English() const {
    if (arguments_.empty())
        return pattern_;
    std::vector<std::string> arguments;
    arguments.reserve(arguments_.size());
    for (const Message& argument : arguments_)
        arguments.push_back(argument.English());
    return FillArguments(pattern_, arguments);
}

std::string FillArguments(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t number = next >= '1' && next <= '9' ? next - '0' : 0;
        if (pattern[i] == '%' && number != 0 && number <= arguments.size()) {
            filled += arguments[number - 1];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

} // namespace zimora
