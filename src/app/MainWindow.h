#pragma once

#include "app/MenuTable.h"
#include "app/WindowCentre.h"
#include "app/WindowCommands.h"
#include "app/WindowParts.h"
#include "editor/LayoutEditor.h"
#include "platform/FileLocations.h"
#include "platform/Result.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <string>

class QAction;

namespace zimora {

class BoardWidget;
class EditorPanel;
class HelpWindow;
class LayoutEditor;
class MusicMenu;
class StatusLineWidget;
class TitledMenu;
class ToolBar;
class WelcomePanel;

// The main window: the menu bar, the toolbar, the board image with the side panel on its
// right, the status line, and the welcome panel over the board while no game runs. The board
// is 704 x 468 picture pixels at 100 %; the window resizes freely and the pictures scale with
// it, while each visible bar keeps its own height.
//
// It owns the game and everything the game draws and plays with (WindowParts), assembled at
// start-up (AssembleWindow): menu, toolbar and mouse events become calls on the game, and the
// game's requests go to the window's QtGameView. A 50 ms timer drives the game for the whole run,
// also inside the nested loops of modal windows; while the game shows a motion it steps once a
// frame, and nothing else waits for the motion.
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

    // Start-up (AssembleWindow says what it reads and builds, and when it fails), then the
    // timer starts.
    Status Init();

    const std::string& ProgramDir() const { return parts_.files.dataDir; }
    const zimora::Game& TheGame() const { return parts_.game; }

    // The menu item of that name (e.g. "RandomSolitaireGame1"), or null.
    QAction* Action(const QString& item) const { return parts_.menus.Action(item); }
    QAction* LayoutItem(int number) const { return parts_.menus.LayoutItem(number); }
    const std::array<TitledMenu*, kMainMenu.size()>& Menus() const { return parts_.menus.Menus(); }
    ToolBar* Tools() const { return parts_.centre->Tools(); }
    StatusLineWidget* StatusBar() const { return parts_.centre->StatusBar(); }
    BoardWidget* GameBoard() const { return parts_.centre->Board(); }
    BoardWidget* SidePanelImage() const { return parts_.centre->SidePanel(); }
    WelcomePanel* Welcome() const { return parts_.centre->Welcome(); }
    // The help window, built at its first use.
    HelpWindow* HelpForm() { return &parts_.view.Help(); }
    MusicMenu* Music() const { return parts_.music.get(); }
    // The layout editor's panel, built at its first use.
    EditorPanel* EditorBar() { return &parts_.centre->EditingPanel(); }
    LayoutEditor& Editor() const { return parts_.layouts.Editor(); }

    // Runs what a menu item, toolbar button or welcome button stands for.
    void Run(Command command, const MenuEntry* entry = nullptr);

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CloseWindow() override { close(); }
    void ShowAbout() override;
    void OpenOptionsPage() override;
    void ApplyOptionChange(bool GameOptions::*option) override;
    void PaceTimer();
    void QuickenTimer();
    // The frame pace while the game shows a motion, else the 50 ms step.
    int ShortestStep() const;
    void SaveAtClose();

    WindowParts parts_;
    QTimer timer_;

    bool initialised_ = false;
    bool shown_ = false;
    bool closing_ = false;

    WindowCommands commands_{{*this, parts_.game, parts_.backgrounds, parts_.tilesets,
                              parts_.geometry, parts_.layouts, parts_.music}};
};

} // namespace zimora
