#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zimora {

// The program writes its text as UTF-8. Older versions wrote single-byte Windows-1252 text, and
// such files are still read: a value that is valid UTF-8 is taken as UTF-8, any other value as
// Windows-1252. Plain ASCII reads the same either way, and a Windows-1252 name that happens to be
// valid UTF-8 would need a letter such as "Ã" followed at once by a sign such as "©", which no
// name holds.
//
// A character here is a Unicode code point, so the fixed fields of a file read the same under
// every version of Unicode; counts and cuts never split the bytes of one code point.

bool IsValidUtf8(std::string_view text);

// The character that a Windows-1252 byte stands for; U+FFFD for the five bytes it leaves unused.
char16_t Windows1252Char(unsigned char byte);

// `text` as UTF-8: unchanged when it already is valid UTF-8, else read as Windows-1252.
std::string AsUtf8(std::string_view text);

// The number of characters of valid UTF-8 text.
std::size_t Utf8Length(std::string_view text);
// The bytes that the first `characters` characters of valid UTF-8 text take (all of it when it
// is shorter).
std::size_t Utf8Prefix(std::string_view text, std::size_t characters);

} // namespace zimora
