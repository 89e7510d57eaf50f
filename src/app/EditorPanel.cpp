#include "app/EditorPanel.h"

#include "app/AppResources.h"
#include "app/TitledMenu.h"
#include "app/ToolBar.h"
#include "editor/LayoutEditor.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>

#include <span>

namespace zimora {

namespace {

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(PixelFont("Arial", 13, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(kNavy));
    label->setPalette(palette);
    return label;
}

struct EditorMenuEntry {
    const char* item;
    const char* caption;
    const char* shortcut;
    const char* arrowShortcut;
    void (*run)(LayoutEditor& editor);
};

using D = LayoutEditor::Direction;

constexpr EditorMenuEntry kExitMenu[] = {
    {"Saveandexit", "Save", "", "", [](LayoutEditor& e) { e.Save(); }},
    {"Saveasandexit", "Save as...", "", "", [](LayoutEditor& e) { e.SaveAs(); }},
    {"Cancel1", "Try it", "", "", [](LayoutEditor& e) { e.TryIt(); }},
    {nullptr, nullptr, "", "", nullptr},
    {"Cancel2", "Exit", "", "", [](LayoutEditor& e) { e.Exit(); }},
};

constexpr EditorMenuEntry kMoveMenu[] = {
    {"Movetoleft1", "Move to left <", "Ctrl+S", "Ctrl+Left",
     [](LayoutEditor& e) { e.Move(D::Left); }},
    {"Movetoright1", "Move to right >", "Ctrl+D", "Ctrl+Right",
     [](LayoutEditor& e) { e.Move(D::Right); }},
    {"Movetotop1", "Move to top /\\", "Ctrl+E", "Ctrl+Up", [](LayoutEditor& e) { e.Move(D::Up); }},
    {"Movetobottom1", "Move to bottom \\/", "Ctrl+X", "Ctrl+Down",
     [](LayoutEditor& e) { e.Move(D::Down); }},
};

TitledMenu* BuildMenu(QMenuBar* bar, const char* name, const char* caption,
                      std::span<const EditorMenuEntry> entries, LayoutEditor& editor) {
    auto* menu = new TitledMenu(caption, bar);
    menu->setObjectName(name);
    menu->setFont(PixelFont("Arial", 12));
    for (const EditorMenuEntry& entry : entries) {
        if (entry.item == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(entry.caption);
        action->setObjectName(entry.item);
        if (entry.shortcut[0] != '\0')
            action->setShortcuts({QKeySequence(entry.shortcut), QKeySequence(entry.arrowShortcut)});
        const auto run = entry.run;
        QObject::connect(action, &QAction::triggered, menu, [run, &editor] { run(editor); });
    }
    return menu;
}

} // namespace

EditorPanel::EditorPanel(QWidget* parent)
    : QWidget(parent), background_(BuiltinPixmap("toolbar_background")) {
    setObjectName("EditorPanel");
    setFixedHeight(ToolBar::kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 3, 10, 3);
    row->setSpacing(8);

    row->addWidget(Caption("Tiles left", this));
    tilesLeft_ = new QLabel(this);
    tilesLeft_->setObjectName("EditorTilesLeft");
    tilesLeft_->setFont(PixelFont("Times New Roman", 15, true));
    tilesLeft_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    tilesLeft_->setAlignment(Qt::AlignCenter);
    tilesLeft_->setFixedWidth(44);
    row->addWidget(tilesLeft_);
    row->addSpacing(12);

    row->addWidget(Caption("Layout Name", this));
    name_ = new QLineEdit(this);
    name_->setObjectName("Edit1");
    name_->setFont(PixelFont("Arial", 13));
    name_->setFixedWidth(190);
    row->addWidget(name_);
    // The box takes the keyboard only when clicked, so that Ctrl and the arrow keys move the
    // board; Return gives them back.
    name_->setFocusPolicy(Qt::ClickFocus);
    connect(name_, &QLineEdit::textEdited, this, &EditorPanel::NameEdited);
    connect(name_, &QLineEdit::returnPressed, name_, &QLineEdit::clearFocus);
    row->addSpacing(12);

    auto* reminder =
        new QLabel("Left click: place    Right click: remove    Ctrl+arrows: move", this);
    reminder->setFont(PixelFont("Arial", 12));
    QPalette grey = reminder->palette();
    grey.setColor(QPalette::WindowText, QColor(64, 64, 96));
    reminder->setPalette(grey);
    row->addWidget(reminder);
    row->addStretch();
}

void EditorPanel::SetTilesToPlace(int count) {
    tilesLeft_->setText(QString::number(count));
}

void EditorPanel::SetLayoutName(const QString& name) {
    name_->setText(name);
}

void EditorPanel::SetCoolBackground(bool cool) {
    cool_ = cool;
    update();
}

void EditorPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (cool_ && !background_.isNull())
        painter.drawTiledPixmap(rect(), background_);
    else
        painter.fillRect(rect(), palette().button());
    painter.setPen(QColor(160, 160, 184));
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

std::array<TitledMenu*, 2> BuildEditorMenus(QMenuBar* bar, LayoutEditor& editor) {
    return {BuildMenu(bar, "Editor1", "Exit", kExitMenu, editor),
            BuildMenu(bar, "MoveBoard1", "Move Board", kMoveMenu, editor)};
}

} // namespace zimora
