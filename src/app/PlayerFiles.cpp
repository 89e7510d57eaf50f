#include "app/PlayerFiles.h"

#include "platform/Files.h"
#include "play/Game.h"
#include "play/SavedGame.h"
#include "play/Settings.h"

#include <filesystem>

namespace zimora {

namespace {

// Far beyond the largest game the program writes (Clicks with every snapshot).
constexpr std::size_t kSavedGameSizeLimit = 256 * 1024;

std::string FileName(const std::string& path) {
    return TextOf(PathOf(path).filename());
}

// Removes `path`; a file that is not there is no failure.
Status RemoveFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(PathOf(path), error);
    if (error)
        return Status::Failure(Message(ZIMORA_TEXT("Message", "%1 could not be removed: %2."))
                                   .With(FileName(path))
                                   .With(error.message()));
    return Success();
}

} // namespace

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

    statistics_ = OpenPlayerProfile(statisticsPath_);
    if (!statistics_.notice.empty())
        tell(statistics_.notice);
    if (const std::string kept = KeepUnreadEntries(
            statistics_, game.GameStatistics().Data().Load(statistics_.file));
        !kept.empty())
        tell(kept);
    game.GameStatistics().SetSaver([this, &game, tell] {
        if (const Status saved = SaveStatistics(game); !saved && !statisticsFailureTold_) {
            statisticsFailureTold_ = true;
            tell(saved.error());
        }
    });
}

Status PlayerFiles::SaveStatistics(const Game& game) {
    game.GameStatistics().Data().Save(statistics_.file);
    return statistics_.mayWrite ? statistics_.file.Save() : Success();
}

// The file is set aside before the game is taken back, so that a file that cannot be moved (a
// folder that has become read-only) is never taken back twice, and a game that could not be
// taken back is already kept as .bad; once the game is back, the file set aside goes.
bool PlayerFiles::ResumeGame(Game& game, const Tell& tell) {
    if (!FileExists(savedGamePath_))
        return false;
    const Result<std::string> text = ReadWholeFile(savedGamePath_, kSavedGameSizeLimit);
    const Result<std::string> aside = SetAside(savedGamePath_);
    if (!aside) {
        tell(Message(ZIMORA_TEXT("Message", "%1 could not be moved (%2): the game it holds is not "
                                            "taken back, so that it is never played twice."))
                 .With(FileName(savedGamePath_))
                 .WithText(aside.why()));
        return false;
    }
    const Message unreadable = ZIMORA_TEXT("Message", "%1 cannot be read: %2");
    Message problem;
    if (!text)
        problem = text.why();
    else if (const Result<SavedGame> saved = SavedGame::Parse(*text); !saved)
        problem = Message(unreadable).With(FileName(savedGamePath_)).WithText(saved.why());
    else if (const std::string refused = game.ResumeGame(*saved); !refused.empty())
        problem = Message(unreadable).With(FileName(savedGamePath_)).WithText(refused);
    if (problem.empty()) {
        (void)RemoveFile(*aside);
        return true;
    }
    tell(Message::Joined(std::move(problem),
                         Message(ZIMORA_TEXT("Message", " The game it held is lost; the file was "
                                                        "renamed %1."))
                             .With(FileName(*aside))));
    return false;
}

Result<bool> PlayerFiles::KeepGame(Game& game) {
    SavedGame saved;
    const bool inProgress = game.SaveGame(saved);
    const Status written =
        inProgress ? WriteFileAtomically(savedGamePath_, saved.Text()) : RemoveFile(savedGamePath_);
    if (!written)
        return Result<bool>::Failure(written.error());
    return inProgress;
}

std::string PlayerFiles::Save(const GameOptions& options, Game& game) {
    const Result<bool> kept = KeepGame(game);
    // A kept game goes on in the next run and counts as one game there; any other game left
    // unfinished by the close counts as one left for another.
    if (!kept || !*kept)
        game.GameStatistics().AbandonGame();
    WriteSettings(settings_.file, options);
    game.SaveScores(scores_.file);
    std::string failures;
    for (const PlayerProfile* profile : {&settings_, &scores_})
        if (Status saved = profile->mayWrite ? profile->file.Save() : Success(); !saved)
            failures += (failures.empty() ? "" : "\n") + saved.error();
    if (Status saved = SaveStatistics(game); !saved)
        failures += (failures.empty() ? "" : "\n") + saved.error();
    if (!kept)
        failures += (failures.empty() ? "" : "\n") + kept.error();
    return failures;
}

} // namespace zimora
