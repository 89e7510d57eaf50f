#pragma once

#include "app/MenuTable.h"
#include "platform/Result.h"
#include "play/GameInterfaces.h"
#include "play/Options.h"

#include <QHash>
#include <QImage>
#include <QMainWindow>

#include <array>
#include <string>

class QAction;
class QActionGroup;

namespace zimora {

class BoardWidget;
class StatusLineWidget;
class THelpForm;
class TitledMenu;
class ToolBar;
class WelcomePanel;

// The main window: the menu bar, the toolbar, the board image with the side panel on its
// right, the status line, and the welcome panel over the board while no game runs. Fixed in
// size: the board is 704 x 468 and each visible bar adds its own height (or width).
class TZimora : public QMainWindow {
    Q_OBJECT
  public:
    static constexpr int kBoardWidth = 704, kBoardHeight = 468;
    static constexpr int kHofWidth = 92;

    explicit TZimora(std::string programDir, QWidget* parent = nullptr);
    ~TZimora() override;

    // Builds what the window shows from the installation in the program folder. Fails when a
    // file the program cannot run without is missing; the message says which and where.
    Status Init();

    const std::string& ProgramDir() const { return programDir_; }
    const GameOptions& Options() const { return options_; }

    // The menu item of that name (e.g. "RandomSolitaireGame1"), or null.
    QAction* Action(const QString& item) const { return actions_.value(item); }
    const std::array<TitledMenu*, kMainMenu.size()>& Menus() const { return menus_; }
    ToolBar* Tools() const { return tools_; }
    StatusLineWidget* LigneStatus() const { return ligneStatus_; }
    BoardWidget* Game() const { return game_; }
    BoardWidget* HofBox() const { return hofBox_; }
    WelcomePanel* Welcome() const { return welcome_; }
    THelpForm* HelpForm() const { return help_; }

    // Shows the welcome panel exactly in the modes that offer a new game.
    void ShowWelcome(bool visible);
    // Runs what a menu item, toolbar button or welcome button stands for.
    void Run(Command command, const MenuEntry* entry = nullptr);
    // Opens the help window on `page` and returns when it closes.
    void CallHelp(HelpPage page);

  private:
    void BuildMenus();
    void BuildCentre();
    void ApplyViewOptions();
    void SyncMenuChecks();
    void UpdateWindowSize();
    void ToggleOption(bool GameOptions::*option);
    void About1Click();

    std::string programDir_;
    GameOptions options_;
    QImage orange_;
    QImage sidePanel_;

    std::array<TitledMenu*, kMainMenu.size()> menus_{};
    QHash<QString, QAction*> actions_;
    QActionGroup* highlightGroup_ = nullptr;
    QActionGroup* backgroundGroup_ = nullptr;
    QActionGroup* tilesetGroup_ = nullptr;
    ToolBar* tools_ = nullptr;
    BoardWidget* game_ = nullptr;
    BoardWidget* hofBox_ = nullptr;
    StatusLineWidget* ligneStatus_ = nullptr;
    WelcomePanel* welcome_ = nullptr;
    THelpForm* help_ = nullptr;
};

} // namespace zimora
