#pragma once

#include "platform/PlayerProfile.h"
#include "platform/TranslatableText.h"
#include "play/Options.h"

#include <functional>
#include <string>
#include <string_view>

namespace zimora {

class Game;

// The player's own files: the settings (Zimora.ini), the Hall of Fame (Hallfame.ini), the
// statistics (Statistics.ini) and the game in progress at the last close (SavedGame.ini). Each
// is read at start-up, with a message for the player when it could not be read whole, and all
// are written at the close; the statistics also at the end of every game that counted. A file
// that could not be read is set aside (NAME.bad) and a new one written; a read-only one is never
// written. The saved game lives only from a close to the next start, which takes it back and
// removes it.
class PlayerFiles {
  public:
    using Tell = std::function<void(const Message& text)>;

    PlayerFiles(std::string settingsPath, std::string scoresPath, std::string statisticsPath,
                std::string savedGamePath)
        : settingsPath_(std::move(settingsPath)), scoresPath_(std::move(scoresPath)),
          statisticsPath_(std::move(statisticsPath)), savedGamePath_(std::move(savedGamePath)) {}

    // The Hall of Fame file, from which a layout saved under a new name takes its entries.
    const ProfileFile& Scores() const { return scores_.file; }

    // The stored options; what the player must know about the file goes to `tell`.
    GameOptions LoadSettings(int screenWidth, const Tell& tell);
    // Gives `game` the stored Hall of Fame and statistics, and has the statistics written after
    // every game that counts; the first of these writes that fails is told through `tell`.
    void LoadScores(Game& game, const Tell& tell);
    // Takes back the game kept at the last close, once the layouts and the scores are read, and
    // removes its file; returns whether there was one to take back. A file that holds no sound
    // game is told through `tell` once and set aside, and the start goes on without it.
    bool ResumeGame(Game& game, const Tell& tell);
    // Writes the game in progress for the next start, or removes the file when there is none;
    // returns whether a game was kept.
    Result<bool> KeepGame(Game& game);
    // Keeps the game in progress, and writes `options`, the game's Hall of Fame and its
    // statistics, in which a game left unfinished and not kept counts as left. Returns what
    // could not be written, a line per file that names it; empty when all was.
    std::string Save(const GameOptions& options, Game& game);

  private:
    Status SaveStatistics(const Game& game);

    std::string settingsPath_;
    std::string scoresPath_;
    std::string statisticsPath_;
    std::string savedGamePath_;
    PlayerProfile settings_;
    PlayerProfile scores_;
    PlayerProfile statistics_;
    bool statisticsFailureTold_ = false;
};

} // namespace zimora
