#pragma once

#include "app/HelpWindow.h"
#include "editor/LayoutEditor.h"
#include "play/GameInterfaces.h"

#include <QImage>

#include <functional>
#include <string>
#include <string_view>

class QRect;
class QWidget;

namespace zimora {

class BoardPictures;
class BoardRenderer;
class BoardStage;
class BoardWidget;
class EditorPanel;
class Game;
class HallOfFamePage;
class MusicMenu;
class SidePanel;
class StatusLineWidget;
class ToolBar;
class WaveEffects;
class WelcomePanel;
class WindowMenus;

// The window's side of the game: what the game asks to see (drawing by the renderer into the
// board and side panel images, the status line, the welcome panel, the pause captions), its
// questions to the player (message boxes and the help window, each modal, with the timer going
// on in its nested loop), its sounds, and the layout editor's menus, panel and dialogs.
class QtGameView final : public GameView,
                         public PlayerQuestions,
                         public GameSound,
                         public EditorView {
  public:
    // The widgets the view draws into, built by the window before the game first asks.
    struct Widgets {
        BoardWidget* board = nullptr;
        BoardWidget* sidePanel = nullptr;
        StatusLineWidget* statusBar = nullptr;
        WelcomePanel* welcome = nullptr;
        ToolBar* tools = nullptr;
        BoardStage* stage = nullptr;
    };
    // What the window does itself when the game asks.
    struct WindowHooks {
        // The editor's menus are in the bar (true) or the main ones are back.
        std::function<void(bool open)> editorShown;
        // The editor's panel, built at its first use.
        std::function<EditorPanel&()> editorPanel;
        // Layout `number` was added to the list: the Layout menu needs its item.
        std::function<void(int number)> layoutListed;
    };

    // `window` is the parent of every dialog; the picture behind the help pages and the about
    // box is read from `dataDir`.
    QtGameView(QWidget& window, std::string dataDir, BoardPictures& pictures,
               BoardRenderer& renderer, SidePanel& sidePanel, WaveEffects& effects,
               WindowMenus& menus);

    // The game built on this view, and the window's side of the editor's requests.
    void Attach(Game& game, WindowHooks hooks);
    void SetWidgets(const Widgets& widgets) { widgets_ = widgets; }
    void SetMusic(MusicMenu* music) { music_ = music; }
    // The help texts, kept until the help window is first built.
    void SetHelpTexts(HelpWindow::Texts texts) { helpTexts_ = std::move(texts); }

    // The sound effects compiled into the program.
    void LoadSounds();
    // The help window, built at its first use.
    HelpWindow& Help();
    // orange.jpg, or null when it cannot be shown.
    const QImage* OrangePicture();
    // True while a question of the game's own is open.
    bool Asking() const { return questionsOpen_ > 0; }
    // The open-file dialog in `folder`: false when cancelled, else the chosen path in `file`.
    bool AskForFile(const char* title, const char* filter, const std::string& folder,
                    std::string& file);

    // GameView
    void FullRedraw() override;
    void RedrawTile(int tile) override;
    void RedrawTileFace(int tile) override;
    void ShowBackgroundOnly() override;
    void ShowSidePanel() override;
    void RepaintSidePanel() override;
    void RepaintNow() override;
    void ShowStatusLine(const StatusLine& line) override;
    std::string StatusInPlayersLanguage(const Message& text) const override;
    void ShowWelcome(bool visible) override;
    void SetPauseCaptions(bool paused) override;
    void ShowTilePreview(int tile) override;
    void DrawPlayerPanel(const PlayerClocks& clocks, unsigned tick) override;
    void CursorMoved() override;
    void Announce(const Message& text) override;
    // PlayerQuestions
    bool AskYesNo(std::string_view title, const Message& text) override;
    bool AskOkCancel(std::string_view title, const Message& text) override;
    void ReportError(const Message& text) override;
    void ShowHelp(HelpPage page) override;
    // GameSound
    void PlayWave(std::string_view name) override;
    void MusicStep() override;
    // EditorView
    void ShowEditor(bool open) override;
    void ShowTilesToPlace(int count) override;
    void ShowLayoutName(std::string_view name) override;
    void RedrawArea(const RedrawRegion& region) override;
    std::string AskLayoutFile(const std::string& folder) override;
    void Tell(const Message& text) override;
    void LayoutListed(int number) override;

  private:
    void BoardChanged(const QRect& area);
    bool AskQuestion(std::string_view title, const Message& text, int buttons, int yes);

    QWidget& window_;
    std::string dataDir_;
    BoardPictures& pictures_;
    BoardRenderer& renderer_;
    SidePanel& sidePanel_;
    WaveEffects& effects_;
    WindowMenus& menus_;
    Game* game_ = nullptr;
    WindowHooks hooks_;
    Widgets widgets_;
    MusicMenu* music_ = nullptr;
    int questionsOpen_ = 0;

    // The help texts wait here until the help window is first built; the picture behind the help
    // pages and the about box is decoded when one of them is first shown.
    HelpWindow::Texts helpTexts_;
    HelpWindow* help_ = nullptr;
    HallOfFamePage* hallPage_ = nullptr;
    QImage orange_;
    bool orangeRead_ = false;
};

} // namespace zimora
