#pragma once

// Windows only: the system speaks UTF-16, the program UTF-8.

#include <string>

namespace zimora {

// Text that is not valid Unicode is converted with its bad part replaced, never refused.
std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);

// The system's words for an error code from GetLastError, without the closing full stop.
std::string WindowsError(unsigned long code);

} // namespace zimora
