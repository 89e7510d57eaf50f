#pragma once

#include <QWidget>

class QImage;

namespace zimora {

class BoardStage;
class BoardWidget;
class EditorPanel;
struct GameOptions;
class LayoutEditor;
class StatusLineWidget;
class ToolBar;
class WelcomePanel;

// The window's central widget, on black: the toolbar, or the editor's panel in its place while
// the editor is open; the stage, where the board image with the side panel image on its right
// takes all the room the bars leave; the status line; and the welcome panel over the board.
class WindowCentre : public QWidget {
    Q_OBJECT
  public:
    // The images show `board` and `sidePanel`; the editor's panel names `editor`'s layout.
    WindowCentre(const QImage& board, const QImage& sidePanel, LayoutEditor& editor,
                 QWidget* parent);

    ToolBar* Tools() const { return tools_; }
    BoardWidget* Board() const { return board_; }
    BoardWidget* SidePanel() const { return sidePanel_; }
    BoardStage* Stage() const { return stage_; }
    StatusLineWidget* StatusBar() const { return statusBar_; }
    WelcomePanel* Welcome() const { return welcome_; }
    // The editor's panel, built at its first use.
    EditorPanel& EditingPanel();

    // Shows the bars that `options` show, with their look; the editor's panel in the toolbar's
    // place while `editing`.
    void ApplyLook(const GameOptions& options, bool editing);

  private:
    LayoutEditor& editor_;
    ToolBar* tools_ = nullptr;
    BoardWidget* board_ = nullptr;
    BoardWidget* sidePanel_ = nullptr;
    BoardStage* stage_ = nullptr;
    StatusLineWidget* statusBar_ = nullptr;
    WelcomePanel* welcome_ = nullptr;
    EditorPanel* editorPanel_ = nullptr;
    bool coolToolbar_ = true;
};

} // namespace zimora
