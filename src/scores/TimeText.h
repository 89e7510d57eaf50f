#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace zimora {

// Minutes and seconds, two digits each, written into `buffer`: 307 s reads 05:07. The one form
// of a time for the player: the status line, the Hall of Fame and the side panel all use it.
inline std::string_view TimeText(std::int32_t seconds, char (&buffer)[16]) {
    const int length =
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
    return std::string_view(buffer, static_cast<std::size_t>(std::clamp(length, 0, 15)));
}

} // namespace zimora
