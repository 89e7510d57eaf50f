#include "app/WindowCentre.h"

#include "app/BoardStage.h"
#include "app/BoardWidget.h"
#include "app/EditorPanel.h"
#include "app/StatusLineWidget.h"
#include "app/ToolBar.h"
#include "app/WelcomePanel.h"
#include "app/WindowGeometry.h"
#include "editor/LayoutEditor.h"
#include "play/Options.h"

#include <QVBoxLayout>

namespace zimora {

WindowCentre::WindowCentre(const QImage& board, const QImage& sidePanel, LayoutEditor& editor,
                           QWidget* parent)
    : QWidget(parent), editor_(editor) {
    using Geometry = WindowGeometry;
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    tools_ = new ToolBar(this);
    column->addWidget(tools_);

    board_ = new BoardWidget(QSize(Geometry::kBoardWidth, Geometry::kBoardHeight), this);
    board_->setObjectName("Game");
    board_->SetImage(&board);
    sidePanel_ = new BoardWidget(QSize(Geometry::kSidePanelWidth, Geometry::kBoardHeight), this);
    sidePanel_->setObjectName("SidePanel");
    sidePanel_->SetImage(&sidePanel);
    welcome_ = new WelcomePanel(board_);
    welcome_->hide();
    stage_ = new BoardStage(board_, sidePanel_, welcome_, this);
    column->addWidget(stage_, 1);

    statusBar_ = new StatusLineWidget(this);
    column->addWidget(statusBar_);
}

// Most players never open the editor, and its panel takes longer to build than the rest of
// the window, with a face of its own for the name box: it goes in below the toolbar when first
// wanted.
EditorPanel& WindowCentre::EditingPanel() {
    if (editorPanel_ != nullptr)
        return *editorPanel_;
    editorPanel_ = new EditorPanel(this);
    editorPanel_->hide();
    editorPanel_->SetCoolBackground(coolToolbar_);
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, editorPanel_);
    connect(editorPanel_, &EditorPanel::NameEdited, this,
            [this](const QString& name) { editor_.SetLayoutName(name.toStdString()); });
    return *editorPanel_;
}

void WindowCentre::ApplyLook(const GameOptions& options, bool editing) {
    coolToolbar_ = options.CoolToolbar;
    tools_->SetCoolBackground(options.CoolToolbar);
    tools_->SetFlatButtons(options.CoolButtons);
    tools_->setVisible(options.ShowToolbar && !editing);
    if (editing || editorPanel_ != nullptr) {
        EditingPanel().SetCoolBackground(options.CoolToolbar);
        EditingPanel().setVisible(options.ShowToolbar && editing);
    }
    statusBar_->setVisible(options.ShowStatusBar);
    sidePanel_->setVisible(options.SidePanelVisible);
}

} // namespace zimora
