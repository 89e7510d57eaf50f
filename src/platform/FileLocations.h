#pragma once

#include "platform/Result.h"

#include <string>

namespace zimora {

// Where this copy of the game reads its data and keeps the player's files. Every folder ends
// in '/'.
//
// A portable copy has its data tree beside the program and keeps everything there, so it can
// live on a stick or in a build folder. An installed copy (program in bin/, data in
// share/zimora/) must not write into its installation: it keeps the settings in the user's
// configuration folder and the scores and the layouts the player saves in the user's data
// folder, as the freedesktop.org base directory rules ask. On Windows, where those rules do not
// apply, it keeps all three in the user's roaming application-data folder.
struct FileLocations {
    bool installed = false;
    std::string dataDir;     // Layouts/, Tilesets/, Backgrounds/, Musics/, the help texts
    std::string settingsDir; // Zimora.ini
    std::string scoresDir;   // Hallfame.ini, Statistics.ini, SavedGame.ini
    // The layouts the player saves. In a portable copy these join the shipped ones in
    // dataDir + "Layouts/"; in an installed copy they have a folder of their own.
    std::string userLayoutsDir;

    std::string SettingsFile() const { return settingsDir + "Zimora.ini"; }
    std::string ScoresFile() const { return scoresDir + "Hallfame.ini"; }
    std::string StatisticsFile() const { return scoresDir + "Statistics.ini"; }
    // The game in progress at the last close, while it waits for the next start.
    std::string SavedGameFile() const { return scoresDir + "SavedGame.ini"; }
};

// The environment variables that the user's folders depend on. A test passes its own.
struct UserEnvironment {
#ifdef _WIN32
    std::string appData; // the roaming application-data folder, %APPDATA%

    // Read from the process; an unset or relative APPDATA falls back to the shell's answer.
    static UserEnvironment OfProcess();
#else
    std::string home;
    std::string xdgConfigHome;
    std::string xdgDataHome;

    // Read from the process; an unset, empty or relative HOME falls back to the user's entry
    // in the password database.
    static UserEnvironment OfProcess();
#endif
};

// Decides by where the data tree is found, never by which folders happen to be writable (an
// administrator may write anywhere): a "Layouts" folder beside the program makes a portable
// copy; otherwise a "Layouts" folder in ../share/zimora/ makes an installed copy. With neither,
// the copy counts as portable, so that the start-up reports the missing data beside the
// program, where a portable copy expects it.
FileLocations LocateFiles(const std::string& programDir, const UserEnvironment& environment);

// A portable copy in `programDir`: the data and the player's files all there.
FileLocations PortableCopy(const std::string& programDir);

// Creates the folders an installed copy writes into (private to the user, as the base
// directory rules ask of new ones; on Windows the application-data folder's permissions pass on
// to them). Nothing to do for a portable copy. A folder that cannot be made is named in the
// failure, but the others are still made: the game plays on without it.
Status CreateUserFolders(const FileLocations& locations);

} // namespace zimora
