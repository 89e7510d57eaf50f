#include "app/PlayerFiles.h"

#include "play/Game.h"
#include "play/Settings.h"

namespace zimora {

GameOptions PlayerFiles::LoadSettings(int screenWidth, const Tell& tell) {
    settings_ = OpenPlayerProfile(settingsPath_);
    if (!settings_.notice.empty())
        tell(settings_.notice);
    return ReadSettings(settings_.file, screenWidth);
}

void PlayerFiles::LoadScores(Game& game, const Tell& tell) {
    scores_ = OpenPlayerProfile(scoresPath_);
    if (!scores_.notice.empty())
        tell(scores_.notice);
    if (const std::string kept = KeepUnreadEntries(scores_, game.LoadScores(scores_.file));
        !kept.empty())
        tell(kept);
}

std::string PlayerFiles::Save(const GameOptions& options, const Game& game) {
    WriteSettings(settings_.file, options);
    game.SaveScores(scores_.file);
    std::string failures;
    for (const PlayerProfile* profile : {&settings_, &scores_})
        if (Status saved = profile->mayWrite ? profile->file.Save() : Success(); !saved)
            failures += (failures.empty() ? "" : "\n") + saved.error();
    return failures;
}

} // namespace zimora
