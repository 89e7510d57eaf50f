#include "app/WindowCommands.h"

#include "app/LayoutEditing.h"
#include "app/MusicMenu.h"
#include "app/PictureChooser.h"
#include "app/WindowGeometry.h"
#include "games/GameTable.h"
#include "play/Game.h"

#include <iterator>

namespace zimora {

namespace {

using Parts = WindowCommands::Parts;
using Entry = const MenuEntry*;
using CommandHandler = void (*)(const Parts& parts, Entry entry);

struct CommandRow {
    Command command;
    CommandHandler handler;
};

// One row per command, in the order of Command, so that a command's row is found by its
// number.
constexpr CommandRow kCommands[] = {
    {Command::StartGame,
     [](const Parts& p, Entry e) {
         p.game.Start(GameStartAt(static_cast<std::size_t>(e->value)));
     }},
    {Command::Exit, [](const Parts& p, Entry) { p.window.CloseWindow(); }},
    {Command::Back, [](const Parts& p, Entry) { p.game.Back(); }},
    {Command::Hint, [](const Parts& p, Entry) { p.game.Hint(); }},
    {Command::Pause, [](const Parts& p, Entry) { p.game.TogglePause(); }},
    {Command::Shuffle, [](const Parts& p, Entry) { p.game.Shuffle(); }},
    {Command::Stop, [](const Parts& p, Entry) { p.game.Stop(); }},
    {Command::Restart, [](const Parts& p, Entry) { p.game.Restart(); }},
    {Command::ShowSolution, [](const Parts& p, Entry) { p.game.ShowSolution(); }},
    {Command::PlayerName, [](const Parts& p, Entry) { p.window.OpenOptionsPage(); }},
    {Command::RandomSeed, [](const Parts& p, Entry) { p.window.OpenOptionsPage(); }},
    {Command::ToggleOption,
     [](const Parts& p, Entry e) {
         p.game.ToggleOption(e->option);
         p.window.ApplyOptionChange(e->option);
     }},
    {Command::Highlight,
     [](const Parts& p, Entry e) { p.game.SetHighlight(static_cast<HighlightStyle>(e->value)); }},
    {Command::Background, [](const Parts& p, Entry e) { p.backgrounds.Choose(e->value); }},
    {Command::Tileset, [](const Parts& p, Entry e) { p.tilesets.Choose(e->value); }},
    {Command::Zoom,
     [](const Parts& p, Entry e) { p.geometry.ChooseZoom(e->value, p.game.State().Options); }},
    {Command::FullScreen, [](const Parts& p, Entry) { p.geometry.ToggleFullScreen(); }},
    {Command::SelectLayout, [](const Parts& p, Entry) { p.layouts.Choose(); }},
    {Command::CreateLayout, [](const Parts& p, Entry) { p.layouts.Create(); }},
    {Command::EditLayout, [](const Parts& p, Entry) { p.layouts.Edit(); }},
    {Command::Contents, [](const Parts& p, Entry) { p.game.OpenHelp(HelpPage::Help); }},
    {Command::WhatsNew, [](const Parts& p, Entry) { p.game.OpenHelp(HelpPage::WhatsNew); }},
    {Command::French, [](const Parts& p, Entry) { p.game.OpenHelp(HelpPage::French); }},
    {Command::ViewTiles, [](const Parts& p, Entry) { p.game.OpenHelp(HelpPage::Tiles); }},
    {Command::HallOfFame, [](const Parts& p, Entry) { p.game.OpenHelp(HelpPage::HallOfFame); }},
    {Command::About, [](const Parts& p, Entry) { p.window.ShowAbout(); }},
    {Command::NewGame, [](const Parts& p, Entry) { p.game.NewGame(); }},
    {Command::SetMusic, [](const Parts& p, Entry) { p.music->SetMusicClick(); }},
};
static_assert(std::size(kCommands) == kCommandCount);
static_assert([] {
    for (std::size_t i = 0; i < std::size(kCommands); ++i)
        if (static_cast<std::size_t>(kCommands[i].command) != i)
            return false;
    return true;
}());

} // namespace

void WindowCommands::Run(Command command, const MenuEntry* entry) const {
    const auto index = static_cast<std::size_t>(command);
    if (index < std::size(kCommands) && kCommands[index].handler != nullptr)
        kCommands[index].handler(parts_, entry);
}

} // namespace zimora
