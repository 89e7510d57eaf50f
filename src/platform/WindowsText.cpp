/*
 * Converts text between the program's UTF-8 and the system's UTF-16, and turns a system error code
 * into UTF-8 text. Both conversions call the system twice: first with no output buffer, to learn
 * the length, then again to fill a string of exactly that length.
 */
#include "platform/WindowsText.h"

#include <windows.h>

#include <cwctype>
#include <iterator>

namespace zimora {

std::wstring Widen(const std::string& text) {
    if (text.empty())
        return {};
    // The length is passed explicitly, so the text need not end in a null character, and the
    // result holds no terminator.
    const int length = static_cast<int>(text.size());
    // With no output buffer the call returns only the number of UTF-16 units needed, and the
    // string is sized to that before the second call fills it.
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), size);
    return wide;
}

std::string Narrow(const std::wstring& text) {
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

std::string WindowsError(unsigned long code) {
    wchar_t buffer[512];
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                         0, buffer, static_cast<DWORD>(std::size(buffer)), nullptr);
    // Zero means the system gave no text for this code, for example when none exists or it did not
    // fit the 512 characters of the buffer.
    if (length == 0)
        return "system error " + std::to_string(code);
    // Only the `length` characters written are kept; the rest of the buffer is never read.
    std::wstring message(buffer, length);
    // The system's messages end in a full stop and a line break; callers add their own.
    while (!message.empty() && (std::iswspace(message.back()) || message.back() == L'.'))
        message.pop_back();
    return Narrow(message);
}

} // namespace zimora
