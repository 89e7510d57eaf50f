#include "app/MainWindow.h"

#include "app/AboutBox.h"
#include "app/AppResources.h"
#include "app/MusicMenu.h"
#include "app/WindowAssembly.h"
#include "audio/WaveEffects.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QSessionManager>

#include <algorithm>

namespace zimora {

MainWindow::MainWindow(FileLocations files, const Clock& clock, QWidget* parent)
    : QMainWindow(parent), parts_(std::move(files), clock, *this) {
    parts_.view.Attach(
        parts_.game,
        {.editorShown =
             [this](bool open) {
                 parts_.editing = open;
                 parts_.ApplyLook();
                 parts_.SyncMenuChecks();
             },
         .editorPanel = [this]() -> EditorPanel& { return parts_.centre->EditingPanel(); },
         .layoutListed =
             [this](int number) {
                 parts_.AddLayoutItem(
                     number, parts_.game.LayoutNames()[static_cast<std::size_t>(number) - 1]);
             }});
    setObjectName("MainWindow");
    setWindowTitle("Zimora 6.0 ");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(PixelFont("Times New Roman", 15));

    parts_.view.LoadSounds();

    // A child of the window, so that tests can find it and count its steps.
    timer_.setParent(this);
    timer_.setObjectName("Timer");
    timer_.setInterval(kTimerInterval);
    // At rest the timer is aimed at the next second of the play clock. A coarse timer may fire
    // up to 5 % early, before the clock has moved, and then needs a second step to show it.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        parts_.game.TimerStep();
        // A game may end in a timer step.
        parts_.EnableSolutionCommand();
        PaceTimer();
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (!initialised_ || !shown_ || closing_ || parts_.view.Asking())
                    return;
                if (state == Qt::ApplicationActive)
                    parts_.game.WindowActivated();
                else
                    parts_.game.WindowDeactivated();
                parts_.SyncMenuChecks();
                QuickenTimer();
            });
    // A desktop session that ends may end the program without closing its window: the game in
    // progress is kept as soon as the session asks, and the close is made when the program quits.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        if (initialised_ && !closing_)
            (void)parts_.playerFiles.KeepGame(parts_.game);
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
// Start-up

Status MainWindow::Init() {
    if (Status assembled = AssembleWindow(
            parts_,
            {.ready = [this] { return initialised_; },
             .quicken = [this] { QuickenTimer(); },
             .run = [this](Command command, const MenuEntry* entry) { Run(command, entry); }});
        !assembled)
        return assembled;
    initialised_ = true;
    timer_.start();
    return Success();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_ || !initialised_)
        return;
    shown_ = true;
    parts_.game.FirstShown();
    parts_.SyncMenuChecks();
}

// ---------------------------------------------------------------------------------------------
// Options and commands

void MainWindow::ApplyOptionChange(bool GameOptions::*option) {
    const GameOptions& o = parts_.game.State().Options;
    if (option == &GameOptions::PlayMusic) {
        parts_.music->PlayMusicClick(o.PlayMusic);
        parts_.EnableCommand(Command::SetMusic, o.PlayMusic);
    } else if (option == &GameOptions::RandomMusic) {
        parts_.music->RandomMusicClick(o.RandomMusic);
    } else if (option == &GameOptions::PlaySounds) {
        parts_.effects->SetEnabled(o.PlaySounds);
    } else {
        parts_.ApplyLook();
        if (option == &GameOptions::ShowToolbar)
            parts_.game.FullRedraw();
    }
}

void MainWindow::Run(Command command, const MenuEntry* entry) {
    // A command acts on the position a motion on show ends in, as it did when the motion held
    // the window until its end.
    parts_.game.FinishAnimation();
    commands_.Run(command, entry);
    parts_.SyncMenuChecks();
    QuickenTimer();
}

// While a motion is on show the timer steps at its frame pace; otherwise, after a step, it
// waits as long as the screen would stay the same, up to a second.
void MainWindow::PaceTimer() {
    const int interval = static_cast<int>(
        std::clamp<std::uint32_t>(std::min(parts_.game.QuietTime(), parts_.music->QuietTime()),
                                  ShortestStep(), kRestInterval));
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
    return parts_.game.Animating() ? static_cast<int>(kAnimationFrameMs) : kTimerInterval;
}

void MainWindow::OpenOptionsPage() {
    parts_.SyncMenuChecks();
    parts_.game.OpenHelp(HelpPage::Options);
}

void MainWindow::ShowAbout() {
    AboutBox box(parts_.view.OrangePicture(), this);
    box.exec();
}

// ---------------------------------------------------------------------------------------------
// Activation and shutdown

bool MainWindow::event(QEvent* event) {
    // The window manager may maximise the window or end its full screen by itself.
    if (event->type() == QEvent::WindowStateChange && initialised_)
        parts_.SyncMenuChecks();
    if (initialised_ && shown_ && !closing_) {
        if (event->type() == QEvent::WindowActivate) {
            parts_.game.WindowActivated();
            parts_.SyncMenuChecks();
        } else if (event->type() == QEvent::WindowDeactivate && !parts_.view.Asking()) {
            // A question of the game's own keeps the game running: its answer decides.
            parts_.game.WindowDeactivated();
            parts_.SyncMenuChecks();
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

    GameOptions options = parts_.game.SettingsToSave();
    options.Background = parts_.backgrounds.Number();
    options.Tileset = parts_.tilesets.Number();
    options.LastLoadedTileset = parts_.tilesets.LastLoaded();
    options.LastLoadedBackground = parts_.backgrounds.LastLoaded();
    options.MidiNumber = parts_.music->MidiNumber();
    parts_.geometry.Store(options);

    const std::string failures = parts_.playerFiles.Save(options, parts_.game);
    if (parts_.display.Switched())
        parts_.display.Restore();
    if (!failures.empty())
        QMessageBox::warning(this, "Zimora 6.0", QString::fromStdString(failures));
}

} // namespace zimora
