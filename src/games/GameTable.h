#pragma once

#include "platform/TranslatableText.h"
#include "play/GameRecord.h"
#include "play/GameVariant.h"
#include "play/Solitaire.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace zimora {

class Game;

// The games of the collection, one record each, in the order of the New menu and the welcome
// panel. Menus, welcome panel and Hall of Fame are built from this table; a new game is a
// folder of its own and one row here.

inline constexpr int kRiversEasyColumn = 100;
inline constexpr int kRiversHardColumn = 101;
inline constexpr int kMemoryEasyColumn = 110;
inline constexpr int kMemoryHardColumn = 111;
inline constexpr int kClicksColumn = 120;

// The field sizes of Rivers and Memory (GameStart::level).
enum FieldSize : int { FieldEasy, FieldHard };

namespace game_table {

inline constexpr GameStart kSolitaireStarts[] = {
    {"RandomSolitaireGame1", ZIMORA_TEXT("Menu", "Mah-Jongg Solitaire (&Fully Random Game)"), "F2",
     "ClassicButton", ZIMORA_TEXT("Window", "Classic"), kLayoutColumn, SolitaireRandom, nullptr,
     nullptr},
    {"NewRandomSpecificGame1", ZIMORA_TEXT("Menu", "Mah-Jongg Solitaire (&Random Specific Game)"),
     "", nullptr, nullptr, kLayoutColumn, SolitaireRandomNumbered, nullptr, nullptr},
    {"NewSpecificGame1", ZIMORA_TEXT("Menu", "Mah-Jongg Solitaire (&Specific Game)"), "", nullptr,
     nullptr, kLayoutColumn, SolitaireNumbered, nullptr, nullptr},
};

inline constexpr GameStart kTwoPlayerStarts[] = {
    {"MahJonggSolitaire2PlayerSingleComputer1",
     ZIMORA_TEXT("Menu", "Mah-Jongg Solitaire (&2-Player Game)"), "Shift+F2", "TwoPlayersButton",
     ZIMORA_TEXT("Window", "Two Players"), kNoColumn, SolitaireRandom, nullptr, nullptr},
};

inline constexpr GameStart kRiversStarts[] = {
    {"RiversEasy", ZIMORA_TEXT("Menu", "Mah-Jongg Rivers (&Easy)"), "F3", "RiversEasyButton",
     ZIMORA_TEXT("Window", "Easy (84 tiles)"), kRiversEasyColumn, FieldEasy, "Rivers",
     ZIMORA_TEXT("Window", "Mahjongg Rivers (Easy)")},
    {"MahJonggRiversNewGameHard1", ZIMORA_TEXT("Menu", "Mah-Jongg Rivers (&Hard)"), "Shift+F3",
     "RiversHardButton", ZIMORA_TEXT("Window", "Hard (144 tiles)"), kRiversHardColumn, FieldHard,
     "Rivers2", ZIMORA_TEXT("Window", "Mahjongg Rivers (Hard)")},
};

inline constexpr GameStart kMemoryStarts[] = {
    {"MahJonggMemoryNewGame1", ZIMORA_TEXT("Menu", "Mah-Jongg &Memory (Easy)"), "F4",
     "MemoryEasyButton", ZIMORA_TEXT("Window", "Easy (32 tiles)"), kMemoryEasyColumn, FieldEasy,
     "Memory", ZIMORA_TEXT("Window", "Mahjongg Memory (Easy)")},
    {"MahJonggMemoryNewGameHard1", ZIMORA_TEXT("Menu", "Mah-Jongg Memory (H&ard)"), "Shift+F4",
     "MemoryHardButton", ZIMORA_TEXT("Window", "Hard (84 tiles)"), kMemoryHardColumn, FieldHard,
     "Memory2", ZIMORA_TEXT("Window", "Mahjongg Memory (Hard)")},
};

inline constexpr GameStart kClicksStarts[] = {
    {"MahJonggClicks1", ZIMORA_TEXT("Menu", "Mah-Jongg &Clicks"), "F5", "ClicksButton",
     ZIMORA_TEXT("Window", "New Game"), kClicksColumn, 0, "Clicks",
     ZIMORA_TEXT("Window", "Mahjongg Clicks")},
};

} // namespace game_table

inline constexpr std::array<GameRecord, 5> kGames{{
    {ModeSolitaire, ZIMORA_TEXT("Window", "Mah-Jongg Tile-Matching Solitaire"), ScoreFormat::Time,
     game_table::kSolitaireStarts, ZIMORA_TEXT("Speech", "Solitaire"), 1},
    {ModeTwoPlayer, ZIMORA_TEXT("Window", "Mah-Jongg Tile-Matching Solitaire"), ScoreFormat::Time,
     game_table::kTwoPlayerStarts, ZIMORA_TEXT("Speech", "Two Players"), 2},
    {ModeRivers, ZIMORA_TEXT("Window", "Mah-Jongg Rivers"), ScoreFormat::Time,
     game_table::kRiversStarts, ZIMORA_TEXT("Speech", "Rivers"), 1},
    {ModeMemory, ZIMORA_TEXT("Window", "Mah-Jongg Memory"), ScoreFormat::Time,
     game_table::kMemoryStarts, ZIMORA_TEXT("Speech", "Memory"), 1},
    {ModeClicks, ZIMORA_TEXT("Window", "Mah-Jongg Clicks"), ScoreFormat::TilesLeft,
     game_table::kClicksStarts, ZIMORA_TEXT("Speech", "Clicks"), 1},
}};

// The starts that tests, tools and the frame's own commands name.
inline constexpr const GameStart& kSolitaireRandom = game_table::kSolitaireStarts[0];
inline constexpr const GameStart& kSolitaireRandomNumbered = game_table::kSolitaireStarts[1];
inline constexpr const GameStart& kSolitaireNumbered = game_table::kSolitaireStarts[2];
inline constexpr const GameStart& kTwoPlayers = game_table::kTwoPlayerStarts[0];
inline constexpr const GameStart& kRiversEasy = game_table::kRiversStarts[0];
inline constexpr const GameStart& kRiversHard = game_table::kRiversStarts[1];
inline constexpr const GameStart& kMemoryEasy = game_table::kMemoryStarts[0];
inline constexpr const GameStart& kMemoryHard = game_table::kMemoryStarts[1];
inline constexpr const GameStart& kClicksStart = game_table::kClicksStarts[0];

// Every start of every game, numbered from 0 in table order: the number a menu item or a
// welcome button carries.
inline constexpr std::size_t kGameStartCount = [] {
    std::size_t count = 0;
    for (const GameRecord& record : kGames)
        count += record.starts.size();
    return count;
}();

constexpr const GameStart& GameStartAt(std::size_t number) {
    for (const GameRecord& record : kGames) {
        if (number < record.starts.size())
            return record.starts[number];
        number -= record.starts.size();
    }
    return kGames[0].starts[0];
}

// The game whose start GameStartAt(number) is.
constexpr const GameRecord& GameRecordAt(std::size_t number) {
    for (const GameRecord& record : kGames) {
        if (number < record.starts.size())
            return record;
        number -= record.starts.size();
    }
    return kGames[0];
}

inline constexpr std::size_t kGameScoreTableCount = [] {
    std::size_t count = 0;
    for (const GameRecord& record : kGames)
        for (const GameStart& start : record.starts)
            count += start.scoreSection != nullptr ? 1 : 0;
    return count;
}();

// The Hall of Fame tables of the games that keep their own, in table order.
inline constexpr auto kGameScoreTables = [] {
    std::array<GameScoreTable, kGameScoreTableCount> tables{};
    std::size_t count = 0;
    for (const GameRecord& record : kGames)
        for (const GameStart& start : record.starts)
            if (start.scoreSection != nullptr)
                tables[count++] = {start.column, start.scoreSection, start.scoreCaption,
                                   record.scoreFormat};
    return tables;
}();

// The one place where games are registered with `game`: the variant of every game in the table,
// the solution replay, and `alongside`, the games built where this library cannot reach (the
// layout editor, a sibling of the games, which the program builds with the view of its own).
// Gives the Hall of Fame the games' tables.
void RegisterGames(Game& game, std::vector<std::unique_ptr<GameVariant>> alongside = {});

} // namespace zimora
