#include "play/Settings.h"

#include "platform/ProfileFile.h"
#include "platform/Utf8Text.h"

#include <algorithm>

namespace zimora {

GameOptions ReadSettings(const ProfileFile& file, int screenWidth) {
    GameOptions options;
    options.PreviousRes = screenWidth;
    for (const OptionKey& entry : kOptionTable) {
        switch (entry.type) {
        case OptionType::Bool:
            options.*entry.flag = file.ReadBool(kSettingsSection, entry.key, options.*entry.flag);
            break;
        case OptionType::Int:
            options.*entry.number =
                file.ReadInteger(kSettingsSection, entry.key, options.*entry.number);
            break;
        case OptionType::String:
            options.*entry.text = file.ReadString(kSettingsSection, entry.key, options.*entry.text);
            break;
        case OptionType::WrittenInt:
            break;
        }
    }
    if (options.Highlight < HighlightNone || options.Highlight > HighlightBlue)
        options.Highlight = GameOptions{}.Highlight;
    if (std::find(kZoomChoices.begin(), kZoomChoices.end(), options.Zoom) == kZoomChoices.end())
        options.Zoom = kZoomNormal;
    if (options.WindowState < WindowNormal || options.WindowState > WindowFullScreen)
        options.WindowState = WindowNormal;
    // The name is text for the player, written as UTF-8; an older version wrote it in
    // Windows-1252. The other texts are file names, which are bytes and stay as they are.
    options.PlayerName = AsUtf8(options.PlayerName);
    return options;
}

void WriteSettings(ProfileFile& file, const GameOptions& options) {
    for (const OptionKey& entry : kOptionTable) {
        switch (entry.type) {
        case OptionType::Bool:
            file.WriteBool(kSettingsSection, entry.key, options.*entry.flag);
            break;
        case OptionType::Int:
        case OptionType::WrittenInt:
            file.WriteInteger(kSettingsSection, entry.key, options.*entry.number);
            break;
        case OptionType::String:
            file.WriteString(kSettingsSection, entry.key, options.*entry.text);
            break;
        }
    }
}

} // namespace zimora
