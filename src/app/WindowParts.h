#pragma once

#include "app/DisplayMode.h"
#include "app/LayoutEditing.h"
#include "app/MenuTable.h"
#include "app/PictureChooser.h"
#include "app/PlayerFiles.h"
#include "app/QtGameView.h"
#include "app/WindowGeometry.h"
#include "app/WindowMenus.h"
#include "platform/FileLocations.h"
#include "play/Game.h"
#include "render/BoardPictures.h"
#include "render/BoardRenderer.h"
#include "render/SidePanel.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QMainWindow;

namespace zimora {

class AudioOutput;
class MusicMenu;
class WaveEffects;
class WindowCentre;

// What the main window is made of besides its Qt self, built in the order each part needs the
// ones before it: the player's files, the pictures and what draws them, the sound, the picture
// choices, the geometry, the menus, the game with its Qt view and every game registered with it
// (RegisterGames, with the layout editor), and the layouts. The widgets of the centre and the
// music menu join at start-up (AssembleWindow).
//
// The methods keep the chrome in step with the game: the look of the bars, the check marks and
// which commands are enabled.
struct WindowParts {
    WindowParts(FileLocations files, const Clock& clock, QMainWindow& window);
    ~WindowParts();
    WindowParts(const WindowParts&) = delete;
    WindowParts& operator=(const WindowParts&) = delete;

    // Shows the bars, the menus' title strips and the cursor as the options and the editor say,
    // and fits the window to them.
    void ApplyLook();
    void SyncMenuChecks();
    // "Show a solution" is enabled only once a numbered solitaire game is over.
    void EnableSolutionCommand();
    // Enables or disables the command's menu item, toolbar button and welcome button together.
    void EnableCommand(Command command, bool enabled);
    void AddLayoutItem(int number, const std::string& caption);
    // Tells the player `text` in a message box, as a function to hand on.
    std::function<void(const Message&)> TellPlayer();

    QMainWindow& window;
    FileLocations files;
    PlayerFiles playerFiles{files.SettingsFile(), files.ScoresFile(), files.StatisticsFile(),
                            files.SavedGameFile()};
    BoardPictures pictures;
    BoardRenderer renderer{pictures};
    SidePanel sidePanel{pictures};
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<WaveEffects> effects;
    // Presentation choices kept by the window and written with the settings at the close.
    PictureChooser backgrounds;
    PictureChooser tilesets;
    WindowGeometry geometry{window};
    WindowMenus menus;
    QtGameView view;
    zimora::Game game;
    LayoutEditing layouts;
    DisplayMode display;
    // The editor's menus and panel are shown in place of the main ones.
    bool editing = false;
    // Built at start-up; the window owns the widgets.
    WindowCentre* centre = nullptr;
    std::unique_ptr<MusicMenu> music;
};

} // namespace zimora
