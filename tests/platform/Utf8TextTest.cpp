/*
 * Tests the UTF-8 helpers. Validity checking accepts only well-formed sequences, and AsUtf8 keeps
 * valid UTF-8 but reads any other text as Windows-1252. The length and prefix helpers count whole
 * characters, not bytes.
 */
#include "platform/Utf8Text.h"

#include <gtest/gtest.h>

namespace zimora {
namespace {

TEST(Utf8Text, OnlyTheShortestFormOfAUnicodeCharacterIsValid) {
    for (const char* valid : {"", "Bob", "åsa", "山田", "😀", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(IsValidUtf8(valid)) << valid;
    for (const char* invalid : {
             "\xE5sa",          // Windows-1252 "åsa"
             "\xE5\xB1",        // a character cut short
             "\xC0\xAF",        // an overlong "/"
             "\xED\xA0\x80",    // a UTF-16 surrogate
             "\xF4\x90\x80\x80", // above U+10FFFF
             "\x80",            // a lone continuation byte
         })
        EXPECT_FALSE(IsValidUtf8(invalid)) << invalid;
}

TEST(Utf8Text, TextThatIsNotUtf8IsReadAsWindows1252) {
    EXPECT_EQ(AsUtf8("Zo\xEB \x80\x99"), "Zoë €™");
    EXPECT_EQ(AsUtf8("\x81"), "\xEF\xBF\xBD") << "a byte that Windows-1252 leaves unused";
    EXPECT_EQ(AsUtf8("Zoë 山田"), "Zoë 山田") << "UTF-8 stays as it is";
}

TEST(Utf8Text, CountsAndCutsWholeCharacters) {
    // Two CJK characters, "Zoë", a space and "Ł" make 7 characters, though the text holds more
    // bytes.
    EXPECT_EQ(Utf8Length("山田Zoë Ł"), 7u);
    EXPECT_EQ(Utf8Length("😀😀"), 2u);
    // Utf8Prefix returns the byte length of the first n characters. Here 4 characters end just
    // after "山".
    EXPECT_EQ(Utf8Prefix("åsa山田", 4), std::string_view("åsa山").size());
    EXPECT_EQ(Utf8Prefix("😀x", 1), 4u);
    // Asking for more characters than the text holds gives the byte length of the whole text.
    EXPECT_EQ(Utf8Prefix("ab", 5), 2u);
}

} // namespace
} // namespace zimora
