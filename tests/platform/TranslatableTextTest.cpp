/*
 * Checks how translatable text is built. FillArguments puts numbered arguments into a pattern. A
 * Message keeps its pattern and arguments and produces the filled sentence through English(); a
 * Message can nest other texts, be joined with another, take a count, or come from a menu caption.
 */
#include "platform/TranslatableText.h"

#include <gtest/gtest.h>

namespace zimora {
namespace {

// A translation may put the arguments in another order; what is put in is never read again, and
// a number without an argument stays as written.
TEST(TranslatableText, ArgumentsFillTheirNumbersInOnePass) {
    // Each case pairs a pattern and its arguments with the text expected. The third case shows
    // that an argument holding "%2" or "%" is copied as it is, and the fourth that an empty
    // argument fills to nothing.
    struct Case {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* filled;
    } const cases[] = {
        {"Layout %1 selected.", {"ARENA"}, "Layout ARENA selected."},
        {"%2 : %1", {"a", "b"}, "b : a"},
        {"%1 and %2", {"%2", "100%"}, "%2 and 100%"},
        {"%1%2", {"x", ""}, "x"},
        {"%1 of %3 at 50%", {"a"}, "a of %3 at 50%"},
        {"ends with %", {}, "ends with %"},
    };
    // The pattern is streamed into the failure message, so a failing case names itself.
    for (const Case& c : cases)
        EXPECT_EQ(FillArguments(c.pattern, c.arguments), c.filled) << c.pattern;
}

TEST(TranslatableText, AMessageReadsInEnglishWithItsArgumentsAndTextsPutIn) {
    const Message won = Message("You WON ! Your time is : %1").With("03:40");
    const Message note = Message(" - New best on game #%1 (was %2) !").With("42").With("04:00");
    EXPECT_EQ(Message::Joined(won, note).English(),
              "You WON ! Your time is : 03:40 - New best on game #42 (was 04:00) !");
    EXPECT_EQ(Message::Joined("Congratulations !! You WON !", {}).English(),
              "Congratulations !! You WON !");
    // WithText nests a whole Message whose own %1 is filled first, while the word argument
    // "a%1.lay" is put in without being read for numbers.
    const Message nested = Message("The file %1 cannot be used: %2.")
                               .With("a%1.lay")
                               .WithText(Message("it holds %1 positions").With("3"));
    EXPECT_EQ(nested.English(), "The file a%1.lay cannot be used: it holds 3 positions.");
    // IsWord tells a plain argument given through With from a nested text given through WithText.
    EXPECT_TRUE(nested.Arguments()[0].IsWord());
    EXPECT_FALSE(nested.Arguments()[1].IsWord());
    EXPECT_EQ(Message::Joined("Line one.", "Line two.", "\n").English(), "Line one.\nLine two.");
    // Counted puts the count 3 into "%n", while With still fills "%1".
    EXPECT_EQ(Message::Counted("Only %n files in %1", 3).With("Layouts/").English(),
              "Only 3 files in Layouts/");
}

TEST(TranslatableText, AMenuCaptionInASentenceLosesTheMarkOfItsLetter) {
    EXPECT_EQ(Message(" shows \"%1\"").WithText(Message::MenuCaption("&Classic")).English(),
              " shows \"Classic\"");
    // A doubled "&&" becomes one "&", and a single "&" is dropped, whether it stands before a
    // letter or at the end.
    EXPECT_EQ(WithoutMnemonic("Rock && &Roll&"), "Rock & Roll");
}

} // namespace
} // namespace zimora
