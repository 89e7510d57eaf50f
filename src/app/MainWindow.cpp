#include "app/MainWindow.h"

#include "app/AboutBox.h"
#include "app/AppResources.h"
#include "app/BoardAccessibility.h"
#include "app/BoardKeys.h"
#include "app/BoardWidget.h"
#include "app/HelpWindow.h"
#include "app/MusicMenu.h"
#include "app/StatusLineWidget.h"
#include "app/TitledMenu.h"
#include "app/ToolBar.h"
#include "app/WelcomePanel.h"
#include "audio/AudioOutput.h"
#include "audio/WaveEffects.h"
#include "games/GameTable.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QToolButton>

#include <algorithm>

namespace zimora {

MainWindow::MainWindow(FileLocations files, const Clock& clock, QWidget* parent)
    : QMainWindow(parent), files_(std::move(files)), audio_(std::make_unique<AudioOutput>()),
      effects_(std::make_unique<WaveEffects>(*audio_)),
      backgrounds_(kBackgroundChoice, pictures_, files_.dataDir, PictureHooks()),
      tilesets_(kTilesetChoice, pictures_, files_.dataDir, PictureHooks()),
      view_(*this, files_.dataDir, pictures_, renderer_, sidePanel_, *effects_, menus_),
      game_(clock, view_, view_, view_) {
    view_.Attach(game_,
                 {.editorShown =
                      [this](bool open) {
                          editing_ = open;
                          ApplyLook();
                          SyncMenuChecks();
                      },
                  .editorPanel = [this]() -> EditorPanel& { return centre_->EditingPanel(); },
                  .layoutListed =
                      [this](int number) {
                          AddLayoutItem(number,
                                        game_.LayoutNames()[static_cast<std::size_t>(number) - 1]);
                      }});
    RegisterGames(game_);
    setObjectName("MainWindow");
    setWindowTitle("Zimora 6.0 ");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(PixelFont("Times New Roman", 15));

    view_.LoadSounds();

    // A child of the window, so that tests can find it and count its steps.
    timer_.setParent(this);
    timer_.setObjectName("Timer");
    timer_.setInterval(kTimerInterval);
    // At rest the timer is aimed at the next second of the play clock. A coarse timer may fire
    // up to 5 % early, before the clock has moved, and then needs a second step to show it.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        game_.TimerStep();
        // A game may end in a timer step.
        EnableSolutionCommand();
        PaceTimer();
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (!initialised_ || !shown_ || closing_ || view_.Asking())
                    return;
                if (state == Qt::ApplicationActive)
                    game_.WindowActivated();
                else
                    game_.WindowDeactivated();
                SyncMenuChecks();
                QuickenTimer();
            });
    // A desktop session that ends may end the program without closing its window: the game in
    // progress is kept as soon as the session asks, and the close is made when the program quits.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        if (initialised_ && !closing_)
            (void)playerFiles_.KeepGame(game_);
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (initialised_ && !closing_)
            SaveAtClose();
    });
}

MainWindow::~MainWindow() {
    timer_.stop();
}

// ---------------------------------------------------------------------------------------------
// Building the window

void MainWindow::BuildCentre() {
    // Before the widgets, which may be asked for their interfaces as they are built.
    InstallBoardAccessibility();
    centre_ =
        new WindowCentre(renderer_.BoardBuffer(), sidePanel_.Image(), layouts_.Editor(), this);
    connect(centre_->Tools(), &ToolBar::CommandTriggered, this,
            [this](Command command) { Run(command); });

    BoardWidget* board = centre_->Board();
    // The board takes the keyboard in a game; the welcome panel over it hands it back when it goes.
    board->setFocusPolicy(Qt::StrongFocus);
    new BoardSpeech(board, {.name = [this] { return QString::fromStdString(game_.BoardName()); },
                            .place = [this] { return QString::fromStdString(game_.CursorPlace()); },
                            .placeArea = [this] {
                                const GameState& s = game_.State();
                                const CursorFrame& frame = s.Look.cursor;
                                return QRect(s.OriginX + frame.left, s.OriginY + frame.top,
                                             frame.width, frame.height);
                            }});
    board->SetKeyHandler([this](int key, Qt::KeyboardModifiers modifiers) {
        if (!initialised_ || !PlayBoardKey(game_, key, modifiers))
            return false;
        SyncMenuChecks();
        QuickenTimer();
        return true;
    });
    connect(board, &BoardWidget::MouseMoved, this, [this](int x, int y) {
        if (initialised_)
            game_.MouseMove(x, y);
    });
    connect(board, &BoardWidget::MouseLeft, this, [this] {
        if (initialised_)
            game_.MouseLeft();
    });
    connect(board, &BoardWidget::ArtScaleChanged, this, [this](int scale) {
        renderer_.SetArtScale(scale);
        sidePanel_.SetArtScale(scale);
        if (!initialised_)
            return;
        view_.ShowSidePanel();
        if (game_.State().GameMode != ModeNone)
            game_.FullRedraw();
    });
    connect(board, &BoardWidget::MouseReleased, this, [this](Qt::MouseButton button, int x, int y) {
        // A press that began on the board may end anywhere; only a release over the board image
        // is a click on it.
        if (!initialised_ ||
            !QRect(0, 0, WindowGeometry::kBoardWidth, WindowGeometry::kBoardHeight).contains(x, y))
            return;
        const MouseButton which = button == Qt::RightButton    ? MouseButton::Right
                                  : button == Qt::MiddleButton ? MouseButton::Middle
                                                               : MouseButton::Left;
        game_.Click(which, x, y);
        SyncMenuChecks();
        QuickenTimer();
    });

    connect(centre_->StatusBar(), &StatusLineWidget::MovesCaptionClicked, this, [this] {
        game_.ToggleOption(&GameOptions::ShowMovesLeft);
        SyncMenuChecks();
    });
    connect(centre_->StatusBar(), &StatusLineWidget::TimeCaptionClicked, this, [this] {
        game_.ToggleOption(&GameOptions::ShowTime);
        SyncMenuChecks();
    });

    connect(centre_->Welcome(), &WelcomePanel::CommandTriggered, this,
            [this](const MenuEntry* entry) { Run(entry->command, entry); });
    geometry_.SetStage(centre_->Stage());
    view_.SetWidgets({board, centre_->SidePanel(), centre_->StatusBar(), centre_->Welcome(),
                      centre_->Tools(), centre_->Stage()});

    setCentralWidget(centre_);
    EnableCommand(Command::SetMusic, false);
}

void MainWindow::EnableCommand(Command command, bool enabled) {
    menus_.EnableCommand(command, enabled);
    if (QToolButton* button = centre_->Tools()->Button(command))
        button->setEnabled(enabled);
    if (QPushButton* button = centre_->Welcome()->Button(command))
        button->setEnabled(enabled);
}

// ---------------------------------------------------------------------------------------------
// Start-up

Status MainWindow::Init() {
    if (!QDir::setCurrent(QString::fromStdString(files_.dataDir)))
        return Status::Failure("Zimora cannot start: its folder " + files_.dataDir +
                               " cannot be entered.");

    Result<HelpWindow::Texts> texts = HelpWindow::ReadTexts(files_.dataDir);
    if (!texts)
        return Status::Failure("Zimora cannot start without its help texts. " + texts.error());
    view_.SetHelpTexts(std::move(texts).value());

    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();

    const GameOptions stored = playerFiles_.LoadSettings(area.width(), TellPlayer());
    game_.SetOptions(stored);
    // The chosen pictures are decoded while the window is built.
    backgrounds_.Restore(stored.Background, stored.LastLoadedBackground);
    tilesets_.Restore(stored.Tileset, stored.LastLoadedTileset);
    menus_.Build(menuBar(), layouts_.Editor(),
                 [this](Command command, const MenuEntry* entry) { Run(command, entry); });
    BuildCentre();

    if (stored.SwitchTo800x600)
        display_.SwitchTo800x600();

    if (area.width() > 799)
        game_.SetOrigin(36, 25);
    else
        game_.SetOrigin(-5, 0);
    // A screen 640 pixels wide has no room for the side panel and the toolbar.
    if (geometry_.Restore(stored, area))
        for (bool GameOptions::*bar : {&GameOptions::SidePanelVisible, &GameOptions::ShowToolbar})
            if (game_.State().Options.*bar)
                game_.ToggleOption(bar);
    ApplyLook();

    if (Status files = LoadFiles(); !files)
        return files;

    game_.LoadCurrentLayoutAtStartup();
    music_->SetRandomSource([this](int n) {
        return static_cast<int>(game_.RandomBelow(static_cast<std::uint32_t>(n)));
    });
    music_->SetRandomMusic(game_.State().Options.RandomMusic);
    music_->SetStatusReporter([this](const std::string& text) { game_.ShowStatus(text); });
    if (game_.State().Options.PlayMusic) {
        music_->SetPlayMusic(true);
        music_->CallMusic(game_.State().Options.StartMusic);
        EnableCommand(Command::SetMusic, true);
    }
    effects_->SetEnabled(game_.State().Options.PlaySounds);

    LoadChosenPictures();
    renderer_.ColorHighlight(game_.State().Options.Highlight);
    playerFiles_.ResumeGame(game_, TellPlayer());
    view_.ShowSidePanel();
    SyncMenuChecks();

    initialised_ = true;
    timer_.start();
    return Success();
}

Status MainWindow::LoadFiles() {
    music_ = std::make_unique<MusicMenu>(*menus_.MenuNamed("MusicMenu"), *audio_);
    view_.SetMusic(music_.get());
    if (music_->LoadPieces(files_.dataDir + "Musics/") == 0)
        return Status::Failure("Zimora cannot start: there is no music file (*.mid) in " +
                               files_.dataDir + "Musics/.");
    music_->SetStoredMidiNumber(game_.State().Options.MidiNumber);
    music_->SetSoundFont(game_.State().Options.SoundFont);

    if (!game_.LoadLayoutList(files_.dataDir, files_.userLayoutsDir))
        return Status::Failure("Zimora cannot start: there is no layout file (*.lay or *.shp) in " +
                               files_.dataDir + "Layouts/.");
    const std::vector<std::string> names = game_.LayoutNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        AddLayoutItem(static_cast<int>(i) + 1, names[i]);
    if (!game_.State().Layouts.warning.empty())
        view_.ReportError(game_.State().Layouts.warning);

    playerFiles_.LoadScores(game_, TellPlayer());
    return Success();
}

void MainWindow::AddLayoutItem(int number, const std::string& caption) {
    menus_.AddLayoutItem(number, caption, [this, number] {
        game_.LoadLayoutItem(number);
        SyncMenuChecks();
    });
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_ || !initialised_)
        return;
    shown_ = true;
    game_.FirstShown();
    SyncMenuChecks();
}

// ---------------------------------------------------------------------------------------------
// The look of the window

void MainWindow::ApplyLook() {
    const GameOptions& o = game_.State().Options;
    menus_.SetTitleStrips(o.CoolMenu);
    if (o.CoolMouse)
        setCursor(QCursor(BuiltinPixmap("cursor_techno", ArtScaleFor(devicePixelRatioF())), 1, 1));
    else
        unsetCursor();
    centre_->ApplyLook(o, editing_);
    geometry_.Fit(o);
}

void MainWindow::SyncMenuChecks() {
    menus_.SyncChecks(game_.State(), backgrounds_.Number(), tilesets_.Number(), geometry_.Zoom());
    EnableSolutionCommand();
    if (music_ != nullptr)
        if (QAction* piece = music_->Item(music_->MidiNumber()))
            piece->setChecked(true);
}

void MainWindow::EnableSolutionCommand() {
    QAction* action = menus_.Action("ShowSolution");
    const bool enabled = game_.CanShowSolution();
    if (action->isEnabled() != enabled)
        action->setEnabled(enabled);
}

void MainWindow::ApplyOptionChange(bool GameOptions::*option) {
    const GameOptions& o = game_.State().Options;
    if (option == &GameOptions::PlayMusic) {
        music_->PlayMusicClick(o.PlayMusic);
        EnableCommand(Command::SetMusic, o.PlayMusic);
    } else if (option == &GameOptions::RandomMusic) {
        music_->RandomMusicClick(o.RandomMusic);
    } else if (option == &GameOptions::PlaySounds) {
        effects_->SetEnabled(o.PlaySounds);
    } else {
        ApplyLook();
        if (option == &GameOptions::ShowToolbar)
            game_.FullRedraw();
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

void MainWindow::Run(Command command, const MenuEntry* entry) {
    // A command acts on the position a motion on show ends in, as it did when the motion held
    // the window until its end.
    game_.FinishAnimation();
    commands_.Run(command, entry);
    SyncMenuChecks();
    QuickenTimer();
}

// While a motion is on show the timer steps at its frame pace; otherwise, after a step, it
// waits as long as the screen would stay the same, up to a second.
void MainWindow::PaceTimer() {
    const int interval = static_cast<int>(std::clamp<std::uint32_t>(
        std::min(game_.QuietTime(), music_->QuietTime()), ShortestStep(), kRestInterval));
    // A wait aimed at the next second counts from now. Left to run on, the timer would count it
    // from when this step was due, wake just before the second turns and need another step.
    if (interval > kTimerInterval && timer_.isActive())
        timer_.start(interval);
    else if (timer_.interval() != interval)
        timer_.setInterval(interval);
}

// After the player acts, the next step comes within 50 ms, or a frame when the action began a
// motion, so that what the action changed (counters, the end of a game, a message) shows at once.
// Setting the interval restarts the wait.
void MainWindow::QuickenTimer() {
    if (timer_.interval() != ShortestStep())
        timer_.setInterval(ShortestStep());
}

int MainWindow::ShortestStep() const {
    return game_.Animating() ? static_cast<int>(kAnimationFrameMs) : kTimerInterval;
}

void MainWindow::OpenOptionsPage() {
    SyncMenuChecks();
    game_.OpenHelp(HelpPage::Options);
}

void MainWindow::ShowAbout() {
    AboutBox box(view_.OrangePicture(), this);
    box.exec();
}

// ---------------------------------------------------------------------------------------------
// Tilesets and backgrounds

void MainWindow::LoadChosenPictures() {
    std::string told = backgrounds_.LoadAtStartup();
    if (const std::string tilesetTold = tilesets_.LoadAtStartup(); !tilesetTold.empty())
        told += (told.empty() ? "" : "\n") + tilesetTold;
    if (!told.empty())
        view_.ReportError(told);
}

std::function<void(std::string_view)> MainWindow::TellPlayer() {
    return [this](std::string_view text) { view_.ReportError(text); };
}

PictureChooser::Hooks MainWindow::PictureHooks() {
    return {
        .reportError = TellPlayer(),
        .askForFile =
            [this](const char* title, const char* filter, const std::string& folder,
                   std::string& file) { return view_.AskForFile(title, filter, folder, file); },
        .changed =
            [this] {
                if (game_.State().GameMode != ModeNone)
                    game_.FullRedraw();
            },
    };
}

// ---------------------------------------------------------------------------------------------
// Activation and shutdown

bool MainWindow::event(QEvent* event) {
    // The window manager may maximise the window or end its full screen by itself.
    if (event->type() == QEvent::WindowStateChange && initialised_)
        SyncMenuChecks();
    if (initialised_ && shown_ && !closing_) {
        if (event->type() == QEvent::WindowActivate) {
            game_.WindowActivated();
            SyncMenuChecks();
        } else if (event->type() == QEvent::WindowDeactivate && !view_.Asking()) {
            // A question of the game's own keeps the game running: its answer decides.
            game_.WindowDeactivated();
            SyncMenuChecks();
        }
    }
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (initialised_ && !closing_)
        SaveAtClose();
    event->accept();
}

// Writes the settings and the scores; a refused write is told once, naming the file, and the
// program still ends.
void MainWindow::SaveAtClose() {
    closing_ = true;
    timer_.stop();

    GameOptions options = game_.SettingsToSave();
    options.Background = backgrounds_.Number();
    options.Tileset = tilesets_.Number();
    options.LastLoadedTileset = tilesets_.LastLoaded();
    options.LastLoadedBackground = backgrounds_.LastLoaded();
    options.MidiNumber = music_->MidiNumber();
    geometry_.Store(options);

    const std::string failures = playerFiles_.Save(options, game_);
    if (display_.Switched())
        display_.Restore();
    if (!failures.empty())
        QMessageBox::warning(this, "Zimora 6.0", QString::fromStdString(failures));
}

} // namespace zimora
