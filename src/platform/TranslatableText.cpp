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

Message Message::Counted(const char* pattern, long long count) {
    Message counted(pattern);
    counted.counted_ = true;
    counted.count_ = count;
    return counted;
}

Message Message::MenuCaption(const char* caption) {
    Message menu(caption);
    menu.context_ = "Menu";
    menu.dropsMnemonic_ = true;
    return menu;
}

Message Message::Joined(Message first, Message second, std::string_view between) {
    Message joined("%1" + std::string(between) + "%2");
    joined.word_ = true;
    joined.arguments_ = {std::move(first), std::move(second)};
    return joined;
}

std::string Message::English() const {
    const std::string pattern = counted_         ? WithCount(pattern_, count_)
                                : dropsMnemonic_ ? WithoutMnemonic(pattern_)
                                                 : pattern_;
    if (arguments_.empty())
        return pattern;
    std::vector<std::string> arguments;
    arguments.reserve(arguments_.size());
    for (const Message& argument : arguments_)
        arguments.push_back(argument.English());
    return FillArguments(pattern, arguments);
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

std::string WithoutMnemonic(std::string_view caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&')
            shown += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == '&')
            shown += caption[++i];
    }
    return shown;
}

} // namespace zimora
