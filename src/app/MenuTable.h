#pragma once

#include "games/GameTable.h"
#include "platform/TranslatableText.h"
#include "play/Options.h"

#include <array>
#include <cstdint>
#include <span>

namespace zimora {

// What a menu item, toolbar button or welcome-panel button runs.
enum class Command : std::uint8_t {
    StartGame, // the start of the table of games numbered by the entry's value (GameStartAt)
    Exit,
    Back,
    Hint,
    Pause,
    Shuffle,
    Stop,
    Restart,
    ShowSolution,
    PlayerName,
    RandomSeed,
    ToggleOption, // inverts the boolean option of the entry
    Highlight,    // the highlight style in the entry's value
    Background,   // the background number of the settings file in the entry's value
    Tileset,      // the tileset number of the settings file in the entry's value
    Zoom,         // the size of the pictures in the entry's value (kZoomChoices)
    FullScreen,   // its keys are the desktop's own, less those another item takes
    SelectLayout,
    CreateLayout,
    EditLayout,
    Contents,
    WhatsNew,
    French,
    ViewTiles,
    HallOfFame,
    About,
    // toolbar only
    NewGame,
    SetMusic,
};

inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::SetMusic) + 1;

// One line of a drop-down menu; an entry without `item` is a separator. A toggle takes its
// caption and shortcut from the option table, so that menus and settings cannot drift apart.
struct MenuEntry {
    const char* item = nullptr;
    const char* caption = nullptr;
    const char* shortcut = "";
    Command command = Command::Exit;
    bool GameOptions::*option = nullptr;
    int value = 0;
    // A second key for the same command, not shown in the menu.
    const char* otherShortcut = "";
};

struct MenuDefinition {
    const char* name;
    const char* caption;
    std::span<const MenuEntry> entries;
};

namespace menu_table {

constexpr MenuEntry Separator() {
    return {};
}
constexpr MenuEntry Item(const char* item, const char* caption, const char* shortcut,
                         Command command, int value = 0) {
    return {item, caption, shortcut, command, nullptr, value};
}
constexpr MenuEntry Toggle(bool GameOptions::*option) {
    const OptionKey* key = FindOption(option);
    return {key->item, key->caption, key->shortcut, Command::ToggleOption, option, 0};
}
constexpr MenuEntry Highlight(int index) {
    const HighlightItem& h = kHighlightItems[index];
    return {h.item, h.caption, "", Command::Highlight, nullptr, h.style};
}

using C = Command;
using O = GameOptions;

// The starts of every game in the order of the table of games, a separator after each game.
inline constexpr auto kNew = [] {
    std::array<MenuEntry, kGameStartCount + kGames.size() + 1> entries{};
    std::size_t n = 0;
    int number = 0;
    for (const GameRecord& record : kGames) {
        for (const GameStart& start : record.starts)
            entries[n++] =
                Item(start.menuItem, start.menuCaption, start.shortcut, C::StartGame, number++);
        entries[n++] = Separator();
    }
    entries[n] = Item("Exit1", ZIMORA_TEXT("Menu", "E&xit"), "Ctrl+C", C::Exit);
    // The key that ends a program on every Linux desktop.
    entries[n].otherShortcut = "Ctrl+Q";
    return entries;
}();

inline constexpr MenuEntry kPlay[] = {
    Item("Undo1", ZIMORA_TEXT("Menu", "&Back"), "Ctrl+Z", C::Back),
    Item("GiveHint", ZIMORA_TEXT("Menu", "&Hint"), "Ctrl+H", C::Hint),
    Separator(),
    Item("Pause1", ZIMORA_TEXT("Menu", "&Pause"), "F12", C::Pause),
    Item("Shuffle1", ZIMORA_TEXT("Menu", "Shu&ffle"), "Ctrl+S", C::Shuffle),
    Item("Stop1", ZIMORA_TEXT("Menu", "&Stop"), "Ctrl+X", C::Stop),
    Item("Restart1", ZIMORA_TEXT("Menu", "&Restart"), "Ctrl+R", C::Restart),
    Item("ShowSolution", ZIMORA_TEXT("Menu", "Show a s&olution"), "", C::ShowSolution),
    Separator(),
    Item("Changeplayername", ZIMORA_TEXT("Menu", "Player &Name"), "", C::PlayerName),
    Item("RandomSeed1", ZIMORA_TEXT("Menu", "R&andom Seed"), "", C::RandomSeed),
    Toggle(&O::Vertical),
    Toggle(&O::WatchWinnable),
};

inline constexpr MenuEntry kView[] = {
    Toggle(&O::Invert),
    Separator(),
    Toggle(&O::CoolMenu),
    Toggle(&O::CoolMouse),
    Toggle(&O::CoolToolbar),
    Toggle(&O::CoolButtons),
    Toggle(&O::CoolStatus),
    Separator(),
    Toggle(&O::ShowTime),
    Toggle(&O::ShowMovesLeft),
    Separator(),
    Toggle(&O::SidePanelVisible),
    Toggle(&O::ShowStatusBar),
    Toggle(&O::ShowGirls),
    Toggle(&O::ShowToolbar),
    Separator(),
    Item("Zoom100", ZIMORA_TEXT("Menu", "Zoom &100 %"), "", C::Zoom, kZoomChoices[0]),
    Item("Zoom150", ZIMORA_TEXT("Menu", "Zoom 1&50 %"), "", C::Zoom, kZoomChoices[1]),
    Item("Zoom200", ZIMORA_TEXT("Menu", "Zoom &200 %"), "", C::Zoom, kZoomChoices[2]),
    Item("ZoomFit", ZIMORA_TEXT("Menu", "Fit to sc&reen"), "", C::Zoom, kZoomChoices[3]),
    Separator(),
    Item("FullScreen1", ZIMORA_TEXT("Menu", "Full Scr&een"), "", C::FullScreen),
};

inline constexpr MenuEntry kHighlight[] = {
    Highlight(0),
    Separator(),
    Highlight(1),
    Highlight(2),
    Highlight(3),
    Separator(),
    Highlight(4),
    Separator(),
    Toggle(&O::ShowCurrentTile),
    Toggle(&O::OnlyPossibleMoves),
};

inline constexpr MenuEntry kConfiguration[] = {
    Toggle(&O::Winnable),
    Toggle(&O::WinnableShuffles),
    Separator(),
    Toggle(&O::TrackHallOfFameTime),
    Toggle(&O::Shadows),
    Toggle(&O::StartupGame),
    Toggle(&O::SwitchTo800x600),
    Separator(),
    Toggle(&O::Animate),
    Toggle(&O::AnimateTileRivers),
    Toggle(&O::AnimateClicks),
    Separator(),
    Toggle(&O::StartMusic),
    Toggle(&O::PlaySounds),
    Toggle(&O::PlayMusic),
};

// Background and tileset items carry the number the settings file stores for them.
inline constexpr MenuEntry kBackground[] = {
    Item("LoadBackground", ZIMORA_TEXT("Menu", "&Load from disk"), "", C::Background, 3),
    Separator(),
    Item("None1", ZIMORA_TEXT("Menu", "&None"), "", C::Background, 2),
    Item("Dragons1", ZIMORA_TEXT("Menu", "&Dragons"), "", C::Background, 1),
    Item("Andromeda", ZIMORA_TEXT("Menu", "&Andromeda"), "", C::Background, 4),
    Item("Kanji1", ZIMORA_TEXT("Menu", "&Kanji (classic)"), "", C::Background, 0),
    Item("Catpats", ZIMORA_TEXT("Menu", "&Catpats"), "", C::Background, 5),
};

inline constexpr MenuEntry kTileset[] = {
    Item("Load1", ZIMORA_TEXT("Menu", "&Load from disk"), "", C::Tileset, 0),
    Separator(),
    Item("MahJongg1", ZIMORA_TEXT("Menu", "&Orange borders"), "", C::Tileset, 1),
    Item("MahJongg2", ZIMORA_TEXT("Menu", "&Dark borders"), "", C::Tileset, 2),
    Item("MahJongg3", ZIMORA_TEXT("Menu", "&Blue borders"), "", C::Tileset, 3),
    Item("Lowcolor1", ZIMORA_TEXT("Menu", "&Few Colors"), "", C::Tileset, 4),
};

// The layouts found at start-up follow the separator.
inline constexpr MenuEntry kLayout[] = {
    Item("SelectLayout1", ZIMORA_TEXT("Menu", "&Select Layout"), "", C::SelectLayout),
    Item("CreateLayout1", ZIMORA_TEXT("Menu", "&Create Layout"), "", C::CreateLayout),
    Item("Editlayout1", ZIMORA_TEXT("Menu", "&Edit Layout"), "", C::EditLayout),
    Separator(),
};

// The music pieces found at start-up follow the separator.
inline constexpr MenuEntry kMusic[] = {
    Toggle(&O::RandomMusic),
    Separator(),
};

inline constexpr MenuEntry kHelp[] = {
    Item("Contents1", ZIMORA_TEXT("Menu", "&Contents"), "F1", C::Contents),
    Item("WhatsNew1", ZIMORA_TEXT("Menu", "&What's New"), "", C::WhatsNew),
    Item("French1", ZIMORA_TEXT("Menu", "&French Help"), "", C::French),
    Item("ViewTiles1", ZIMORA_TEXT("Menu", "&View Tiles"), "", C::ViewTiles),
    Separator(),
    Item("Halloffame1", ZIMORA_TEXT("Menu", "&Hall of Fame"), "F10", C::HallOfFame),
    Item("About1", ZIMORA_TEXT("Menu", "&About..."), "F11", C::About),
};

} // namespace menu_table

// The main menu bar, menus in order from the left.
inline constexpr std::array<MenuDefinition, 10> kMainMenu{{
    {"NewMenu", ZIMORA_TEXT("Menu", "&New"), menu_table::kNew},
    {"PlayMenu", ZIMORA_TEXT("Menu", "&Play"), menu_table::kPlay},
    {"ViewMenu", ZIMORA_TEXT("Menu", "&View"), menu_table::kView},
    {"HighlightMenu", ZIMORA_TEXT("Menu", "Hi&ghlight"), menu_table::kHighlight},
    {"ConfigurationMenu", ZIMORA_TEXT("Menu", "&Configuration"), menu_table::kConfiguration},
    {"BackgroundMenu", ZIMORA_TEXT("Menu", "&Background"), menu_table::kBackground},
    {"TilesetMenu", ZIMORA_TEXT("Menu", "&Tileset"), menu_table::kTileset},
    {"LayoutMenu", ZIMORA_TEXT("Menu", "&Layout"), menu_table::kLayout},
    {"MusicMenu", ZIMORA_TEXT("Menu", "M&usic"), menu_table::kMusic},
    {"HelpMenu", ZIMORA_TEXT("Menu", "&Help"), menu_table::kHelp},
}};

// Menu items that show the picture of a toolbar button beside their caption.
struct MenuPicture {
    const char* item;
    const char* picture;
};

// The starts that have a welcome-panel button show the picture of "New" beside their caption.
inline constexpr std::size_t kWelcomeStartCount = [] {
    std::size_t count = 0;
    for (std::size_t i = 0; i < kGameStartCount; ++i)
        count += GameStartAt(i).welcomeButton != nullptr ? 1 : 0;
    return count;
}();

inline constexpr std::array<MenuPicture, kWelcomeStartCount + 8> kMenuPictures = [] {
    std::array<MenuPicture, kWelcomeStartCount + 8> pictures{{
        {"Undo1", "button_back"},
        {"GiveHint", "button_hint"},
        {"Shuffle1", "button_shuffle"},
        {"Pause1", "button_pause"},
        {"About1", "button_about"},
        {"Halloffame1", "button_hall"},
        {"Exit1", "button_exit"},
        {"SelectLayout1", "button_layout"},
    }};
    std::size_t n = 8;
    for (std::size_t i = 0; i < kGameStartCount; ++i)
        if (GameStartAt(i).welcomeButton != nullptr)
            pictures[n++] = {GameStartAt(i).menuItem, "button_new"};
    return pictures;
}();

} // namespace zimora
