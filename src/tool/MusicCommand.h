#pragma once

#include <string_view>
#include <vector>

namespace zimora {

// zimora-tool music PIECE.mid --out FILE.wav
// Plays PIECE.mid on the game's synthesiser, writes what a player hears to FILE.wav and
// prints its levels. Returns the exit status: 0 on success, 2 with one line on standard error
// otherwise.
int MusicCommand(const std::vector<std::string_view>& args);

extern const char* const kMusicHelp;

} // namespace zimora
