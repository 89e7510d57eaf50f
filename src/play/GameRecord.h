#pragma once

#include "play/GameMode.h"
#include "scores/ScoreTable.h"

#include <span>

namespace zimora {

// The yes/no facts about a game that the frame, the window and the renderer act on. Each game
// states them once, as one constant value.
struct GameTraits {
    // A right click drops the selection instead of reaching the game.
    bool dropsSelectionOnRightClick = true;
    bool showsMovesLeft = false;
    bool showsTime = true;
    // The game clock runs, with its time limit; otherwise the game keeps its score in
    // ElapsedSeconds itself.
    bool clockRuns = true;
    // A game with counters and an end at all; the layout editor and the solution replay are not.
    bool isPlayed = true;
    bool canPause = true;
    // The side panel previews the tile under the pointer.
    bool previewsTiles = true;
    // The last position stays on screen when the game ends.
    bool keepsFieldAtEnd = false;
    bool canShuffle = false;
    // Nothing on screen changes between two seconds of the clock unless the player acts, so
    // the timer may rest in between.
    bool quietBetweenSeconds = false;
    // The side panel shows the players' clocks instead of the Hall of Fame picture.
    bool showsPlayerClocks = false;
    // The game is played on the layout chosen in the Layout menu, and keeps its results in the
    // layout's table.
    bool playsLayouts = false;
    // A solitaire game started from this one shows its deal being laid out.
    bool showsDealAfter = true;
    // A closing program keeps this game, in the middle, for the next start.
    bool keptAtClose = true;
};

// The Hall of Fame column that stands for "the table of the layout being played", and the one
// of a game whose results the Hall of Fame does not keep.
inline constexpr int kLayoutColumn = 0;
inline constexpr int kNoColumn = -1;

// The level of a start that deals another game of the kind last dealt: after the layout or the
// free rule changed.
inline constexpr int kLevelAgain = -1;

// One way to start a game: an item of the New menu and, where it has one, a welcome-panel
// button. `level` is the game's own: the size of the field, or the way a deal is numbered.
struct GameStart {
    const char* menuItem;
    const char* menuCaption;
    const char* shortcut;
    const char* welcomeButton; // null when the welcome panel has no button for it
    const char* welcomeCaption;
    int column; // the Hall of Fame column of its results, kLayoutColumn or kNoColumn
    int level;
    // The table of `column` in Hallfame.ini and the Hall of Fame chooser; null where `column`
    // is not a fixed one.
    const char* scoreSection;
    const char* scoreCaption;
};

// One game of the collection, as the menus, the welcome panel and the Hall of Fame show it.
struct GameRecord {
    Mode mode;
    const char* welcomeGroup; // the caption over its welcome-panel buttons
    ScoreFormat scoreFormat;
    std::span<const GameStart> starts;
    // The game's stable name in Statistics.ini and its heading on the Statistics page; a game
    // played on the layouts keeps a table per layout under it.
    const char* statisticsName;
    // Players at one board: 2 counts the wins of each seat.
    int players;

    // The start of this game whose results go to `column`, so that "New" after a game counted
    // there starts another of the same kind; null when none does.
    constexpr const GameStart* StartKeeping(int column) const {
        for (const GameStart& start : starts)
            if (start.column == column ||
                (start.column == kLayoutColumn && column > 0 && column < kFirstGameColumn))
                return &start;
        return nullptr;
    }
};

} // namespace zimora
