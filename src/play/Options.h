#pragma once

#include "platform/TranslatableText.h"

#include <array>
#include <cstdint>
#include <string>

namespace zimora {

// Highlight styles of the hovered tile, the value of the option Highlight.
enum HighlightStyle : std::int32_t {
    HighlightNone = 0,
    HighlightRed = 1,
    HighlightColoredTile = 2,
    HighlightGreen = 3,
    HighlightBlue = 4,
};

// The sizes of the board, side panel and welcome panel pictures that the View menu offers, in
// percent; "Fit to screen" makes them as large as the screen allows.
inline constexpr std::int32_t kZoomNormal = 100;
inline constexpr std::int32_t kZoomFitScreen = 0;
inline constexpr std::array<std::int32_t, 4> kZoomChoices{100, 150, 200, kZoomFitScreen};

// How the main window was shown at the close, the value of the option WindowState.
enum WindowShowState : std::int32_t {
    WindowNormal = 0,
    WindowMaximised = 1,
    WindowFullScreen = 2,
};

// Every choice the player keeps between runs: the menu check marks as plain booleans and the
// few numbers and texts of the settings file. The window binds each menu item to its field
// through kOptionTable; the settings file reads and writes the same record through the same
// table, so the two can never disagree.
struct GameOptions {
    std::int32_t Highlight = HighlightGreen;
    bool Invert = false;
    bool ShowMovesLeft = true;
    bool PlayMusic = true;
    bool PlaySounds = true;
    std::string PlayerName = "Player1";
    std::int32_t Background = 4;
    std::int32_t LayoutNumber = -1; // the layout to load at start-up; -1 selects "Traditional"
    std::int32_t MidiNumber = -1;   // the piece to play at start-up; -1 selects "Night"
    std::int32_t Tileset = 3;
    bool SwitchTo800x600 = false;
    std::string LastLoadedTileset;
    std::string LastLoadedBackground;
    bool StartupGame = false;
    bool StartMusic = true;
    bool SidePanelVisible = true;
    bool ShowToolbar = true;
    bool ShowStatusBar = true;
    bool ShowGirls = true;
    bool CoolMenu = true;
    bool CoolMouse = true;
    bool CoolStatus = true;
    bool CoolToolbar = true;
    bool AnimateTileRivers = true;
    bool ShowTime = true;
    bool CoolButtons = true;
    bool TrackHallOfFameTime = true;
    bool Shadows = true;
    bool Vertical = false;
    bool Winnable = false;
    bool WinnableShuffles = true;
    bool Animate = false;
    bool AnimateClicks = true;
    bool ShowCurrentTile = false;
    bool OnlyPossibleMoves = false;
    bool RandomMusic = false;
    std::int32_t RandomSeed = 0; // the game number of a specific game; 0 or less is none
    std::int32_t XPos = 0;
    std::int32_t YPos = 0;
    std::int32_t WPos = 0;           // written only: the window's outer width at the close
    std::int32_t HPos = 0;           // written only: the window's outer height at the close
    std::int32_t PreviousRes = 0;    // the screen width at the last close
    std::int32_t Zoom = kZoomNormal; // the pictures' size in percent, or kZoomFitScreen
    bool WatchWinnable = true;       // tell in the status line when the game can no longer be won
    // The .sf2 or .sf3 file the music plays with; empty for the system's General MIDI font.
    std::string SoundFont;
    // The inner size of the window shown normally at the close; 0 when none is known, and the
    // Zoom choice sizes the window.
    std::int32_t WindowWidth = 0;
    std::int32_t WindowHeight = 0;
    std::int32_t WindowState = WindowNormal;

    friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

enum class OptionType { Bool, Int, String, WrittenInt };

// One key of Zimora.ini. A boolean option is also a check-mark menu item: `item` is its
// name, `caption` its text (with & before the accelerator) and `shortcut` its key, in Qt's
// portable text form ("" for none). Keys without a menu item of their own have empty item
// and caption.
struct OptionKey {
    const char* key;
    OptionType type;
    bool GameOptions::*flag;
    std::int32_t GameOptions::*number;
    std::string GameOptions::*text;
    const char* item;
    const char* caption;
    const char* shortcut;
};

namespace option_table {
constexpr OptionKey Flag(const char* key, bool GameOptions::*field, const char* item,
                         const char* caption, const char* shortcut = "") {
    return {key, OptionType::Bool, field, nullptr, nullptr, item, caption, shortcut};
}
constexpr OptionKey Number(const char* key, std::int32_t GameOptions::*field,
                           OptionType type = OptionType::Int) {
    return {key, type, nullptr, field, nullptr, "", "", ""};
}
constexpr OptionKey Text(const char* key, std::string GameOptions::*field) {
    return {key, OptionType::String, nullptr, nullptr, field, "", "", ""};
}
} // namespace option_table

// The keys of Zimora.ini in the order in which they are read and written. The defaults are
// those of a default-constructed GameOptions. Keys added after the first 42 come last, so that
// older files read as before.
inline constexpr std::array<OptionKey, 48> kOptionTable = [] {
    using namespace option_table;
    using O = GameOptions;
    return std::array<OptionKey, 48>{{
        Number("Highlight", &O::Highlight),
        Flag("Invert", &O::Invert, "Invert", ZIMORA_TEXT("Menu", "&Invert selection")),
        Flag("ShowMoves", &O::ShowMovesLeft, "ShowMovesLeft",
             ZIMORA_TEXT("Menu", "Show &Moves Left"), "Ctrl+M"),
        Flag("PlayMusic", &O::PlayMusic, "PlayMusic", ZIMORA_TEXT("Menu", "Play &music")),
        Flag("PlaySounds", &O::PlaySounds, "PlaySounds",
             ZIMORA_TEXT("Menu", "Play sound &effects")),
        Text("CurrentPlayer1", &O::PlayerName),
        Number("Background", &O::Background),
        Number("BoardNumber", &O::LayoutNumber),
        Number("MidiNumber", &O::MidiNumber),
        Number("Tileset", &O::Tileset),
        Flag("SetRes800", &O::SwitchTo800x600, "SwitchTo800x600",
             ZIMORA_TEXT("Menu", "Switch to &800x600 / High-Color at startup")),
        Text("LastLoadedTileset", &O::LastLoadedTileset),
        Text("LastLoadedBackground", &O::LastLoadedBackground),
        Flag("StartDirectly", &O::StartupGame, "StartupGame",
             ZIMORA_TEXT("Menu", "&Begin game directly at startup")),
        Flag("StartMusic", &O::StartMusic, "StartMusic",
             ZIMORA_TEXT("Menu", "R&un music automatically at startup")),
        Flag("ShowHallOfFame", &O::SidePanelVisible, "ShowSidePanel",
             ZIMORA_TEXT("Menu", "Show Hall of &Fame"), "Ctrl+F"),
        Flag("ShowToolbar", &O::ShowToolbar, "ShowToolbar", ZIMORA_TEXT("Menu", "Show &Toolbar"),
             "Ctrl+T"),
        Flag("ShowStatus", &O::ShowStatusBar, "ShowStatusBar",
             ZIMORA_TEXT("Menu", "Show Stat&us Bar"), "Ctrl+B"),
        Flag("ShowGirls", &O::ShowGirls, "ShowGirls", ZIMORA_TEXT("Menu", "Show Manga &Girls"),
             "Ctrl+G"),
        Flag("CoolMenu", &O::CoolMenu, "CoolMenu", ZIMORA_TEXT("Menu", "&Cool Menu")),
        Flag("CoolMouse", &O::CoolMouse, "CoolMouse", ZIMORA_TEXT("Menu", "Cool M&ouse")),
        Flag("CoolStatus", &O::CoolStatus, "CoolStatus", ZIMORA_TEXT("Menu", "Cool St&atus")),
        Flag("CoolToolbar", &O::CoolToolbar, "CoolToolbar", ZIMORA_TEXT("Menu", "Cool Too&lbar")),
        Flag("TileRivers", &O::AnimateTileRivers, "AnimateTileRivers",
             ZIMORA_TEXT("Menu", "Animate Tile &Rivers in Mahjongg Rivers")),
        Flag("ShowTime", &O::ShowTime, "ShowTime", ZIMORA_TEXT("Menu", "&Show Time Left"),
             "Ctrl+L"),
        Flag("FlatButtons", &O::CoolButtons, "CoolButtons", ZIMORA_TEXT("Menu", "Cool &Buttons")),
        Flag("EnableHall", &O::TrackHallOfFameTime, "TrackHallOfFameTime",
             ZIMORA_TEXT("Menu", "Enable &time tracking for the Hall of fame")),
        Flag("Shadows", &O::Shadows, "Shadows",
             ZIMORA_TEXT("Menu", "Enable &3D shadows on tilesets")),
        Flag("Vertical", &O::Vertical, "Vertical", ZIMORA_TEXT("Menu", "&Vertical Variation")),
        Flag("Winnable", &O::Winnable, "Winnable",
             ZIMORA_TEXT("Menu", "&Winnable Layouts (in at least one way)")),
        Flag("Shuffable", &O::WinnableShuffles, "WinnableShuffles",
             ZIMORA_TEXT("Menu", "Winnable &Shuffles (in at least one way)")),
        Flag("Animate", &O::Animate, "Animate",
             ZIMORA_TEXT("Menu", "&Animate Board while building the tiles")),
        Flag("AnimateClicks", &O::AnimateClicks, "AnimateClicks",
             ZIMORA_TEXT("Menu", "Animate Falling Tiles in Mahjongg &Clicks")),
        Flag("ShowTile", &O::ShowCurrentTile, "ShowCurrentTile",
             ZIMORA_TEXT("Menu", "&Show Current Tile")),
        Flag("OnlyPossible", &O::OnlyPossibleMoves, "OnlyPossibleMoves",
             ZIMORA_TEXT("Menu", "&Only Possible Moves")),
        Flag("RandomMusic", &O::RandomMusic, "RandomMusic", ZIMORA_TEXT("Menu", "&Random Music")),
        Number("RandomSeed", &O::RandomSeed),
        Number("XPos", &O::XPos),
        Number("YPos", &O::YPos),
        Number("WPos", &O::WPos, OptionType::WrittenInt),
        Number("HPos", &O::HPos, OptionType::WrittenInt),
        Number("PreviousRes", &O::PreviousRes),
        Number("Zoom", &O::Zoom),
        Flag("WatchWinnable", &O::WatchWinnable, "WatchWinnable",
             ZIMORA_TEXT("Menu", "&Tell me when the game can no longer be won")),
        Text("SoundFont", &O::SoundFont),
        Number("WindowWidth", &O::WindowWidth),
        Number("WindowHeight", &O::WindowHeight),
        Number("WindowState", &O::WindowState),
    }};
}();

// The five items of the "&Highlight" menu in menu order; exactly one carries the check mark, the
// one whose style equals GameOptions::Highlight.
struct HighlightItem {
    const char* item;
    const char* caption;
    HighlightStyle style;
};

inline constexpr std::array<HighlightItem, 5> kHighlightItems{{
    {"Highlight1", ZIMORA_TEXT("Menu", "&None"), HighlightNone},
    {"Highlight2", ZIMORA_TEXT("Menu", "&Red Rectangle"), HighlightRed},
    {"Highlight4", ZIMORA_TEXT("Menu", "&Green Rectangle"), HighlightGreen},
    {"Highlight5", ZIMORA_TEXT("Menu", "&Blue Rectangle"), HighlightBlue},
    {"Highlight3", ZIMORA_TEXT("Menu", "&Colored Tile"), HighlightColoredTile},
}};

// The entry of a boolean option, or nullptr when `field` has none.
constexpr const OptionKey* FindOption(bool GameOptions::*field) {
    for (const OptionKey& entry : kOptionTable)
        if (entry.flag == field)
            return &entry;
    return nullptr;
}

} // namespace zimora
