#pragma once

#include <string>
#include <string_view>

// Marks a text the player sees, in the tables and messages of the libraries that use no Qt: the
// text stays plain English here, and the program's shell translates it where it shows it, with
// QCoreApplication::translate and the same context. lupdate collects these texts as it collects
// QT_TRANSLATE_NOOP (translations/CMakeLists.txt tells it the name). A context says where the
// text is shown: "Menu", "Status" (the status line), "Message" (message boxes and questions) or
// "Window" (the labels of windows and dialogs).
#define ZIMORA_TEXT(context, text) text

// Marks a text in which %n stands for a number, to be translated with the plural forms of the
// player's language (lupdate collects it as QT_TRANSLATE_N_NOOP). The core shows it through
// WithCount, in English; the shell finds the translation by putting %n back for the one number
// of the text it is given.
#define ZIMORA_COUNTED_TEXT(context, text) text

namespace zimora {

// `text` with its %n replaced by `count`.
inline std::string WithCount(std::string_view text, long long count) {
    std::string result(text);
    if (const std::size_t at = result.find("%n"); at != std::string::npos)
        result.replace(at, 2, std::to_string(count));
    return result;
}

} // namespace zimora
