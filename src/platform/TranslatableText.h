#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// A text the player reads that the core builds around words it does not translate (a name, a
// time, a file name) or around other texts: a pattern in which %1 to %9 stand for its arguments,
// so that a translation may put them where its language wants them. The core reads it in
// English; the shell translates the pattern and every argument given as a text, then fills the
// translated pattern by the same rule (FillArguments). A plain text, marked or not, is a message
// without arguments.
class Message {
  public:
    Message() = default;
    Message(std::string text) : pattern_(std::move(text)) {}
    Message(std::string_view text) : pattern_(text) {}
    Message(const char* text) : pattern_(text) {}

    // The next argument: a word shown as it is, never looked up for a translation.
    Message& With(std::string_view word) &;
    Message&& With(std::string_view word) && { return std::move(With(word)); }
    // The next argument: a text translated in its turn.
    Message& WithText(Message text) &;
    Message&& WithText(Message text) && { return std::move(WithText(std::move(text))); }

    // A text marked with ZIMORA_COUNTED_TEXT, its %n standing for `count`.
    static Message Counted(const char* pattern, long long count);
    // A caption of the menus (marked in the context "Menu"), put into a sentence without the
    // mark of its underlined letter.
    static Message MenuCaption(const char* caption);
    // `first` followed by `second`, each in the player's language, with `between` (punctuation
    // or a line break, never a placeholder) between them.
    static Message Joined(Message first, Message second, std::string_view between = {});

    // The pattern as written in the source: the key of its translation, unless it is a word.
    const std::string& Pattern() const { return pattern_; }
    bool IsWord() const { return word_; }
    // The context the pattern is translated in when it is not the one of the whole message.
    const char* Context() const { return context_; }
    bool IsCounted() const { return counted_; }
    long long Count() const { return count_; }
    bool DropsMnemonic() const { return dropsMnemonic_; }
    const std::vector<Message>& Arguments() const { return arguments_; }
    bool empty() const { return pattern_.empty() && arguments_.empty(); }

    std::string English() const;

  private:
    std::string pattern_;
    std::vector<Message> arguments_;
    const char* context_ = nullptr;
    long long count_ = 0;
    bool word_ = false;
    bool counted_ = false;
    bool dropsMnemonic_ = false;
};

// `pattern` with each %1 to %9 replaced by the argument of that number, in one pass, so that an
// argument holding "%2" stays as it is; a number without an argument is left as it stands.
std::string FillArguments(std::string_view pattern, const std::vector<std::string>& arguments);

// A menu caption as a sentence shows it: without the & that marks its underlined letter.
std::string WithoutMnemonic(std::string_view caption);

} // namespace zimora
