/*
 * Implements the game's view, question, sound and editor-view interfaces on a Qt window. Drawing
 * calls go to the renderer or side panel, which return the changed rectangle; that rectangle is
 * handed to the matching widget. Attach must come before anything that reaches game_ or hooks_.
 * SetWidgets and SetMusic must come before drawing and sound calls, since those pointers are
 * dereferenced directly. Each modal box raises questionsOpen_ while its nested loop runs. The help
 * window and orange.jpg are built or read only on first need.
 */
#include "app/QtGameView.h"

#include "app/BoardAccessibility.h"
#include "app/BoardStage.h"
#include "app/BoardWidget.h"
#include "app/EditorPanel.h"
#include "app/HallOfFamePage.h"
#include "app/MessageBox.h"
#include "app/MusicMenu.h"
#include "app/StatusLineWidget.h"
#include "app/ToolBar.h"
#include "app/Translations.h"
#include "app/WelcomePanel.h"
#include "app/WindowMenus.h"
#include "audio/WaveEffects.h"
#include "play/Game.h"
#include "render/BoardPictures.h"
#include "render/BoardRenderer.h"
#include "render/PictureFiles.h"
#include "render/SidePanel.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace zimora {

namespace {

// Uses the view's size, so a string_view without a terminating null converts whole.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QtGameView::QtGameView(QWidget& window, std::string dataDir, BoardPictures& pictures,
                       BoardRenderer& renderer, SidePanel& sidePanel, WaveEffects& effects,
                       WindowMenus& menus)
    : window_(window), dataDir_(std::move(dataDir)), pictures_(pictures), renderer_(renderer),
      sidePanel_(sidePanel), effects_(effects), menus_(menus) {}

void QtGameView::Attach(Game& game, WindowHooks hooks) {
    game_ = &game;
    hooks_ = std::move(hooks);
}

// Most games never open the help window: building it, laying out its texts and decoding its
// picture wait until it is first wanted, so that the board shows sooner and takes less memory.
HelpWindow& QtGameView::Help() {
    if (help_ != nullptr)
        return *help_;
    // The window is the Qt parent, so the help window is deleted with it. The pointer stays set
    // for every later call.
    help_ = new HelpWindow(&window_);
    hallPage_ = new HallOfFamePage(*help_, *game_);
    // The window is the connection's context, so name and seed changes reach the game only while
    // it exists.
    QObject::connect(help_, &HelpWindow::PlayerNameChanged, &window_,
                     [this](const QString& name) { game_->SetPlayerName(name.toStdString()); });
    QObject::connect(help_, &HelpWindow::RandomSeedChanged, &window_,
                     [this](int seed) { game_->SetRandomSeed(seed); });
    help_->ShowTexts(helpTexts_);
    // The texts are handed over once, then emptied.
    helpTexts_ = {};
    help_->SetBackgroundPicture(OrangePicture());
    help_->SetTileSheet(&pictures_.TileSheet());
    // The chooser is filled once here. Layouts added later refill it through LayoutListed.
    hallPage_->FillChooser();
    return *help_;
}

const QImage* QtGameView::OrangePicture() {
    // Only one read is tried. After a failure orange_ stays null, and every later call returns
    // null without reading again.
    if (!orangeRead_) {
        orangeRead_ = true;
        if (Result<QImage> picture = ReadJpegFile(dataDir_ + "orange.jpg"))
            orange_ = *picture;
    }
    return orange_.isNull() ? nullptr : &orange_;
}

bool QtGameView::AskForFile(const char* title, const char* filter, const std::string& folder,
                            std::string& file) {
    // This is a counter rather than a flag, so Asking() stays true until every open box has
    // closed.
    ++questionsOpen_;
    const QString chosen = QFileDialog::getOpenFileName(
        &window_, Tr("Window", title), QString::fromStdString(folder), Tr("Window", filter));
    --questionsOpen_;
    // Cancelling gives an empty name, and `file` is then left unchanged.
    if (chosen.isEmpty())
        return false;
    file = chosen.toStdString();
    return true;
}

// ---------------------------------------------------------------------------------------------
// The game's view

void QtGameView::BoardChanged(const QRect& area) {
    // An empty rectangle means nothing was drawn, so no widget is told.
    if (area.isEmpty())
        return;
    widgets_.board->ImageChanged(area);
    // The whole board is composed anew when its background or its scale changed.
    if (area.size() == QSize(kBoardWidth, kBoardHeight) && widgets_.stage != nullptr)
        widgets_.stage->ShowGround(pictures_.BackgroundBuffer(renderer_.ArtScale()));
}

void QtGameView::FullRedraw() {
    // The highlight colour is taken from the current options before each redraw, so a changed
    // option shows at the next one.
    renderer_.ColorHighlight(game_->State().Options.Highlight);
    BoardChanged(renderer_.FullRedraw(game_->State()));
}

void QtGameView::RedrawTile(int tile) {
    renderer_.ColorHighlight(game_->State().Options.Highlight);
    BoardChanged(renderer_.RedrawTile(game_->State(), tile));
}

void QtGameView::RedrawTileFace(int tile) {
    renderer_.ColorHighlight(game_->State().Options.Highlight);
    BoardChanged(renderer_.RedrawTileFace(game_->State(), tile));
}

void QtGameView::ShowBackgroundOnly() {
    BoardChanged(renderer_.ShowBackgroundOnly());
}

void QtGameView::ShowSidePanel() {
    const QRect changed = sidePanel_.ShowSidePanel(game_->State(), game_->PanelScene());
    if (!changed.isEmpty())
        widgets_.sidePanel->ImageChanged(changed);
}

void QtGameView::RepaintSidePanel() {
    widgets_.sidePanel->ImageChanged();
}

void QtGameView::RepaintNow() {
    // repaint paints at once instead of waiting for the event loop.
    widgets_.board->repaint();
    widgets_.sidePanel->repaint();
}

void QtGameView::ShowStatusLine(const StatusLine& line) {
    widgets_.statusBar->SetFields(Text(line.TilesLeftLine), Text(line.MovesLeftLine),
                                  Text(line.TimeLine), Text(line.StatusText));
}

std::string QtGameView::StatusInPlayersLanguage(const Message& text) const {
    return TranslatedText("Status", text).toStdString();
}

void QtGameView::ShowWelcome(bool visible) {
    widgets_.welcome->setVisible(visible);
    // raise puts the panel above its sibling widgets.
    if (visible)
        widgets_.welcome->raise();
}

void QtGameView::SetPauseCaptions(bool paused) {
    menus_.SetPauseCaption(paused);
    widgets_.tools->SetPaused(paused);
}

void QtGameView::ShowTilePreview(int tile) {
    widgets_.sidePanel->ImageChanged(sidePanel_.ShowTilePreview(tile));
}

void QtGameView::DrawPlayerPanel(const PlayerClocks& clocks, unsigned tick) {
    widgets_.sidePanel->ImageChanged(sidePanel_.DrawPlayerPanel(clocks, tick));
}

void QtGameView::CursorMoved() {
    // With no speech child on the board, the move goes unannounced.
    if (auto* speech = widgets_.board->findChild<BoardSpeech*>())
        speech->CursorMoved();
}

void QtGameView::Announce(const Message& text) {
    if (auto* speech = widgets_.board->findChild<BoardSpeech*>())
        speech->Tell(TranslatedText("Speech", text));
}

// ---------------------------------------------------------------------------------------------
// Questions to the player. The timer goes on in the nested loop of each box.

bool QtGameView::AskQuestion(std::string_view title, const Message& text, int buttons, int yes) {
    ++questionsOpen_;
    // The int button set is cast back to Qt's flags. exec returns the pressed standard button, so
    // AskYesNo is true only for Yes and AskOkCancel only for Ok.
    QMessageBox box(QMessageBox::Question, TranslatedText("Message", title),
                    TranslatedText("Message", text),
                    static_cast<QMessageBox::StandardButtons>(buttons), &window_);
    const int answer = box.exec();
    --questionsOpen_;
    return answer == yes;
}

bool QtGameView::AskYesNo(std::string_view title, const Message& text) {
    return AskQuestion(title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
}

bool QtGameView::AskOkCancel(std::string_view title, const Message& text) {
    return AskQuestion(title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
}

void QtGameView::ReportError(const Message& text) {
    ++questionsOpen_;
    ShowMessage(&window_, QMessageBox::Critical, "Zimora 6.0", TranslatedText("Message", text));
    --questionsOpen_;
}

void QtGameView::ShowHelp(HelpPage page) {
    const GameState& state = game_->State();
    HelpWindow& help = Help();
    // Name, seed and tile sheet are refreshed on every showing, so the pages follow any change
    // made since the window was built.
    help.SetOptions(QString::fromStdString(state.Options.PlayerName), state.Options.RandomSeed);
    help.SelectPage(page);
    help.SetTileSheet(&pictures_.TileSheet());
    hallPage_->Prepare();
    help.exec();
    // The window is hidden, not deleted, and is reused at the next showing.
    help.hide();
}

// ---------------------------------------------------------------------------------------------
// Sound

void QtGameView::LoadSounds() {
    for (const char* name : {"select", "noway", "done"}) {
        QFile wave(QStringLiteral(":/sounds/%1.wav").arg(name));
        // A sound that cannot be opened from the resources is skipped without a message.
        if (!wave.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = wave.readAll();
        effects_.Add(name, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
}

void QtGameView::PlayWave(std::string_view name) {
    effects_.Play(name);
    // With music off no timer step looks at the output, so each effect does.
    music_->TellOutputProblem();
}

void QtGameView::MusicStep() {
    // music_ comes from SetMusic and must be set before the game steps the music.
    music_->MusicStep();
}

// ---------------------------------------------------------------------------------------------
// The layout editor's menu, panel and dialogs

void QtGameView::ShowEditor(bool open) {
    menus_.ShowEditorMenus(open);
    hooks_.editorShown(open);
}

void QtGameView::ShowTilesToPlace(int count) {
    hooks_.editorPanel().SetTilesToPlace(count);
}

void QtGameView::ShowLayoutName(std::string_view name) {
    hooks_.editorPanel().SetLayoutName(Text(name));
}

void QtGameView::RedrawArea(const RedrawRegion& region) {
    BoardChanged(renderer_.Redraw(game_->State(), region));
}

std::string QtGameView::AskLayoutFile(const std::string& folder) {
    QFileDialog dialog(&window_, Tr("Window", "Please choose a name for your layout file"),
                       QString::fromStdString(folder), Tr("Window", "LAY Layout files (*.lay)"));
    // Save mode lets the player name a file that does not exist yet.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The editor asks before it replaces a file, with its own rules for the shipped layouts.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    ++questionsOpen_;
    // Accepted with no selection counts as cancelled; both cases return an empty string.
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    --questionsOpen_;
    return chosen ? dialog.selectedFiles().constFirst().toStdString() : std::string();
}

void QtGameView::Tell(const Message& text) {
    ++questionsOpen_;
    ShowMessage(&window_, QMessageBox::Information, "Zimora 6.0", TranslatedText("Message", text));
    --questionsOpen_;
}

void QtGameView::LayoutListed(int number) {
    hooks_.layoutListed(number);
    // The Hall of Fame chooser is refilled only once the help window exists, because Help fills it
    // when built.
    if (hallPage_ != nullptr)
        hallPage_->FillChooser();
}

} // namespace zimora
