#pragma once

#include "app/MenuTable.h"
#include "platform/Result.h"

#include <functional>

namespace zimora {

struct WindowParts;

// What the widgets built at start-up ask of the window that runs them.
struct WindowReactions {
    // False until the start-up has finished: input that comes earlier is dropped.
    std::function<bool()> ready;
    // The player acted on the board: what it changed shows at the next step, which comes soon.
    std::function<void()> quicken;
    // Runs what a toolbar or welcome button, or a menu item, stands for.
    std::function<void(Command command, const MenuEntry* entry)> run;
};

// The window's start-up: reads the settings, builds the menus and the widgets and connects them
// to the game, places the window, reads the layouts, the music and the scores, shows the chosen
// pictures and takes back the game kept at the last close. Fails, before anything is written
// anywhere, when the installation lacks a help text, every layout or every piece of music; the
// message says which file or folder and where.
Status AssembleWindow(WindowParts& parts, const WindowReactions& reactions);

} // namespace zimora
