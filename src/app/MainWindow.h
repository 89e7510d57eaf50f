#pragma once

#include "app/DisplayMode.h"
#include "app/LayoutEditing.h"
#include "app/MenuTable.h"
#include "app/PictureChooser.h"
#include "app/PlayerFiles.h"
#include "app/QtGameView.h"
#include "app/WindowCentre.h"
#include "app/WindowCommands.h"
#include "app/WindowGeometry.h"
#include "app/WindowMenus.h"
#include "editor/LayoutEditor.h"
#include "platform/FileLocations.h"
#include "platform/Result.h"
#include "play/Game.h"
#include "render/BoardPictures.h"
#include "render/BoardRenderer.h"
#include "render/SidePanel.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QAction;

namespace zimora {

class AudioOutput;
class BoardWidget;
class EditorPanel;
class MusicMenu;
class StatusLineWidget;
class TitledMenu;
class ToolBar;
class WaveEffects;
class WelcomePanel;

// The main window: the menu bar, the toolbar, the board image with the side panel on its
// right, the status line, and the welcome panel over the board while no game runs. The board
// is 704 x 468 picture pixels at 100 %; the window resizes freely and the pictures scale with
// it, while each visible bar keeps its own height.
//
// It owns the game and everything the game draws and plays with: menu, toolbar and mouse
// events become calls on the game, and the game's requests go to the window's QtGameView. A
// 50 ms timer drives the game for the whole run, also inside the nested loops of modal windows;
// while the game shows a motion it steps once a frame, and nothing else waits for the motion.
class MainWindow : public QMainWindow, private WindowCommands::Window {
    Q_OBJECT
  public:
    static constexpr int kTimerInterval = 50;
    // The longest wait between timer steps, while they would change nothing on screen; any
    // command or click brings the 50 ms steps back at once.
    static constexpr int kRestInterval = 1000;

    // `files` says where the data is read and the settings, scores and layouts are kept.
    MainWindow(FileLocations files, const Clock& clock, QWidget* parent = nullptr);
    // A portable copy in `programDir`.
    MainWindow(const std::string& programDir, const Clock& clock, QWidget* parent = nullptr)
        : MainWindow(PortableCopy(programDir), clock, parent) {}
    ~MainWindow() override;

    // Start-up: reads the settings, builds the menus and the widgets, reads the layouts, the
    // music and the scores, places the window and starts the timer. Fails, before anything is
    // written anywhere, when the installation lacks a help text, every layout or every piece of
    // music; the message says which file or folder and where.
    Status Init();

    const std::string& ProgramDir() const { return files_.dataDir; }
    const zimora::Game& TheGame() const { return game_; }

    // The menu item of that name (e.g. "RandomSolitaireGame1"), or null.
    QAction* Action(const QString& item) const { return menus_.Action(item); }
    QAction* LayoutItem(int number) const { return menus_.LayoutItem(number); }
    const std::array<TitledMenu*, kMainMenu.size()>& Menus() const { return menus_.Menus(); }
    ToolBar* Tools() const { return centre_->Tools(); }
    StatusLineWidget* StatusBar() const { return centre_->StatusBar(); }
    BoardWidget* GameBoard() const { return centre_->Board(); }
    BoardWidget* SidePanelImage() const { return centre_->SidePanel(); }
    WelcomePanel* Welcome() const { return centre_->Welcome(); }
    // The help window, built at its first use.
    HelpWindow* HelpForm() { return &view_.Help(); }
    MusicMenu* Music() const { return music_.get(); }
    // The layout editor's panel, built at its first use.
    EditorPanel* EditorBar() { return &centre_->EditingPanel(); }
    LayoutEditor& Editor() const { return layouts_.Editor(); }

    // Runs what a menu item, toolbar button or welcome button stands for.
    void Run(Command command, const MenuEntry* entry = nullptr);

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildCentre();
    Status LoadFiles();
    void ApplyLook();
    void CloseWindow() override { close(); }
    void ShowAbout() override;
    void OpenOptionsPage() override;
    void ApplyOptionChange(bool GameOptions::*option) override;
    void SyncMenuChecks();
    // "Show a solution" is enabled only once a numbered solitaire game is over.
    void EnableSolutionCommand();
    void PaceTimer();
    void QuickenTimer();
    // The frame pace while the game shows a motion, else the 50 ms step.
    int ShortestStep() const;
    void EnableCommand(Command command, bool enabled);
    void SaveAtClose();
    void AddLayoutItem(int number, const std::string& caption);

    // Shows the chosen tileset and background at start-up, or built-in ones in their place.
    void LoadChosenPictures();
    PictureChooser::Hooks PictureHooks();
    // ReportError as a function to hand on.
    std::function<void(std::string_view)> TellPlayer();

    FileLocations files_;
    PlayerFiles playerFiles_{files_.SettingsFile(), files_.ScoresFile(), files_.StatisticsFile(),
                             files_.SavedGameFile()};
    BoardPictures pictures_;
    BoardRenderer renderer_{pictures_};
    SidePanel sidePanel_{pictures_};
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<WaveEffects> effects_;
    // Presentation choices kept by the window and written with the settings at the close.
    PictureChooser backgrounds_;
    PictureChooser tilesets_;
    WindowGeometry geometry_{*this};
    WindowMenus menus_;
    QtGameView view_;
    zimora::Game game_;
    LayoutEditing layouts_{
        game_, view_, playerFiles_.Scores(), files_.userLayoutsDir, pictures_,
        this};
    DisplayMode display_;
    QTimer timer_;

    bool initialised_ = false;
    bool shown_ = false;
    bool closing_ = false;

    bool editing_ = false;
    WindowCentre* centre_ = nullptr;
    std::unique_ptr<MusicMenu> music_;
    WindowCommands commands_{{*this, game_, backgrounds_, tilesets_, geometry_, layouts_, music_}};
};

} // namespace zimora
