#pragma once

#include "play/Options.h"

namespace zimora {

class ProfileFile;

inline constexpr const char* kSettingsSection = "Zimora";

// Reads the options from the section "Zimora" of Zimora.ini, key by key in the order of
// kOptionTable: a missing or unreadable value keeps its default, booleans are any integer (non-
// zero is true), integers decimal or 0x-hexadecimal, strings trimmed and at most 1,023
// characters. WPos and HPos are not read. A highlight style outside 0..4 would leave every
// item of the Highlight menu unchecked and is read as the default, as is an unknown zoom or
// window state. PreviousRes defaults to the current screen width.
GameOptions ReadSettings(const ProfileFile& file, int screenWidth);

// Writes every key of kOptionTable in its order into the section "Zimora", booleans as 1 or 0;
// keys and sections the program does not know stay as they were.
void WriteSettings(ProfileFile& file, const GameOptions& options);

} // namespace zimora
