#include "app/TZimora.h"

#include "app/AboutBox.h"
#include "app/AppResources.h"
#include "app/BoardWidget.h"
#include "app/HelpForm.h"
#include "app/StatusLineWidget.h"
#include "app/TitledMenu.h"
#include "app/ToolBar.h"
#include "app/WelcomePanel.h"
#include "platform/Files.h"
#include "render/PictureFiles.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenuBar>
#include <QVBoxLayout>

namespace zimora {

TZimora::TZimora(std::string programDir, QWidget* parent)
    : QMainWindow(parent), programDir_(std::move(programDir)) {
    setObjectName("TZimora");
    setWindowTitle("Zimora 6.0 ");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(PixelFont("Times New Roman", 15));

    help_ = new THelpForm(this);
    BuildMenus();
    BuildCentre();
}

TZimora::~TZimora() = default;

void TZimora::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("VO");
    bar->setFont(PixelFont("Arial", 12));

    highlightGroup_ = new QActionGroup(this);
    backgroundGroup_ = new QActionGroup(this);
    tilesetGroup_ = new QActionGroup(this);

    for (std::size_t m = 0; m < kMainMenu.size(); ++m) {
        const MenuSpec& spec = kMainMenu[m];
        auto* menu = new TitledMenu(spec.caption, bar);
        menu->setObjectName(spec.name);
        menu->setFont(PixelFont("Arial", 12));
        menus_[m] = menu;
        bar->addMenu(menu);
        for (const MenuEntry& entry : spec.entries) {
            if (entry.item == nullptr) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(entry.caption);
            action->setObjectName(entry.item);
            if (entry.shortcut[0] != '\0')
                action->setShortcut(QKeySequence(entry.shortcut));
            switch (entry.command) {
            case Command::ToggleOption:
            case Command::RandomSeed:
                action->setCheckable(true);
                break;
            case Command::Highlight:
                action->setCheckable(true);
                action->setActionGroup(highlightGroup_);
                break;
            case Command::Background:
                action->setCheckable(true);
                action->setActionGroup(backgroundGroup_);
                break;
            case Command::Tileset:
                action->setCheckable(true);
                action->setActionGroup(tilesetGroup_);
                break;
            default:
                break;
            }
            actions_.insert(entry.item, action);
            const MenuEntry* bound = &entry;
            connect(action, &QAction::triggered, this,
                    [this, bound] { Run(bound->command, bound); });
        }
    }
    for (const MenuPicture& picture : kMenuPictures)
        actions_.value(picture.item)->setIcon(BuiltinIcon(picture.picture));
}

void TZimora::BuildCentre() {
    auto* centre = new QWidget(this);
    centre->setAutoFillBackground(true);
    QPalette black = centre->palette();
    black.setColor(QPalette::Window, Qt::black);
    centre->setPalette(black);
    auto* column = new QVBoxLayout(centre);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    tools_ = new ToolBar(centre);
    column->addWidget(tools_);
    connect(tools_, &ToolBar::CommandTriggered, this, [this](Command command) { Run(command); });

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    game_ = new BoardWidget(QSize(kBoardWidth, kBoardHeight), centre);
    game_->setObjectName("Game");
    hofBox_ = new BoardWidget(QSize(kHofWidth, kBoardHeight), centre);
    hofBox_->setObjectName("HofBox");
    row->addWidget(game_);
    row->addWidget(hofBox_);
    row->addStretch();
    column->addLayout(row);

    ligneStatus_ = new StatusLineWidget(centre);
    column->addWidget(ligneStatus_);
    connect(ligneStatus_, &StatusLineWidget::MovesCaptionClicked, this,
            [this] { ToggleOption(&GameOptions::Moves); });
    connect(ligneStatus_, &StatusLineWidget::TimeCaptionClicked, this,
            [this] { ToggleOption(&GameOptions::ShowTime); });

    welcome_ = new WelcomePanel(game_);
    welcome_->move((kBoardWidth - WelcomePanel::kWidth) / 2,
                   (kBoardHeight - WelcomePanel::kHeight) / 2);
    welcome_->hide();
    connect(welcome_, &WelcomePanel::CommandTriggered, this,
            [this](Command command) { Run(command); });

    setCentralWidget(centre);
}

Status TZimora::Init() {
    if (Result<QImage> picture = ReadJpegFile(programDir_ + "orange.jpg"))
        orange_ = *picture;
    if (Status texts = help_->LoadTexts(programDir_); !texts)
        return texts;
    help_->SetBackgroundPicture(orange_.isNull() ? nullptr : &orange_);

    sidePanel_ = BuiltinPixmap("side_panel").toImage();
    hofBox_->SetImage(&sidePanel_);

    ApplyViewOptions();
    ShowWelcome(true);
    return Success();
}

void TZimora::ApplyViewOptions() {
    for (TitledMenu* menu : menus_)
        menu->SetTitleStrip(options_.CoolMenu);
    if (options_.CoolMouse)
        setCursor(QCursor(BuiltinPixmap("cursor_techno"), 1, 1));
    else
        unsetCursor();
    tools_->SetCoolBackground(options_.CoolToolbar);
    tools_->SetFlatButtons(options_.FlatButtons);
    tools_->setVisible(options_.ShowToolbar);
    ligneStatus_->setVisible(options_.ShowTitle);
    hofBox_->setVisible(options_.ShowHallFame);
    SyncMenuChecks();
    UpdateWindowSize();
}

void TZimora::SyncMenuChecks() {
    for (const MenuSpec& menu : kMainMenu)
        for (const MenuEntry& entry : menu.entries) {
            if (entry.item == nullptr)
                continue;
            QAction* action = actions_.value(entry.item);
            if (entry.command == Command::ToggleOption)
                action->setChecked(options_.*entry.option);
            else if (entry.command == Command::Highlight)
                action->setChecked(entry.value == options_.Highlight);
            else if (entry.command == Command::Background)
                action->setChecked(entry.value == options_.Background);
            else if (entry.command == Command::Tileset)
                action->setChecked(entry.value == options_.Tileset);
        }
}

// The window is as large as the board and the bars that are visible, and no larger.
void TZimora::UpdateWindowSize() {
    const int width = kBoardWidth + (options_.ShowHallFame ? kHofWidth : 0);
    const int height = kBoardHeight + (options_.ShowToolbar ? ToolBar::kHeight : 0) +
                       (options_.ShowTitle ? StatusLineWidget::kHeight : 0);
    centralWidget()->setFixedSize(width, height);
    setFixedSize(width, height + menuBar()->sizeHint().height());
}

void TZimora::ShowWelcome(bool visible) {
    welcome_->setVisible(visible);
    if (visible)
        welcome_->raise();
}

void TZimora::ToggleOption(bool GameOptions::*option) {
    options_.*option = !(options_.*option);
    ApplyViewOptions();
}

void TZimora::Run(Command command, const MenuEntry* entry) {
    switch (command) {
    case Command::ToggleOption:
        ToggleOption(entry->option);
        break;
    case Command::Highlight:
        options_.Highlight = entry->value;
        SyncMenuChecks();
        break;
    case Command::Exit1:
        close();
        break;
    case Command::Contents:
        CallHelp(HelpPage::Help);
        break;
    case Command::WhatsNew:
        CallHelp(HelpPage::WhatsNew);
        break;
    case Command::French:
        CallHelp(HelpPage::French);
        break;
    case Command::ViewTiles:
        CallHelp(HelpPage::Tiles);
        break;
    case Command::PlayerName:
    case Command::RandomSeed:
        SyncMenuChecks();
        CallHelp(HelpPage::Options);
        break;
    case Command::HallOfFame:
        CallHelp(HelpPage::HallOfFame);
        break;
    case Command::About:
        About1Click();
        break;
    default:
        SyncMenuChecks();
        break;
    }
}

void TZimora::CallHelp(HelpPage page) {
    help_->SetOptions(QString::fromStdString(options_.CurrentPlayer1), options_.RandomSeed);
    help_->SelectPage(page);
    help_->exec();
    help_->hide();
}

void TZimora::About1Click() {
    TAboutBox box(orange_.isNull() ? nullptr : &orange_, this);
    box.exec();
}

} // namespace zimora
