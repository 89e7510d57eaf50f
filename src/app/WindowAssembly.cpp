#include "app/WindowAssembly.h"

#include "app/BoardAccessibility.h"
#include "app/BoardKeys.h"
#include "app/BoardWidget.h"
#include "app/HelpWindow.h"
#include "app/MusicMenu.h"
#include "app/StatusLineWidget.h"
#include "app/TitledMenu.h"
#include "app/ToolBar.h"
#include "app/Translations.h"
#include "app/WelcomePanel.h"
#include "app/WindowCentre.h"
#include "app/WindowParts.h"
#include "audio/WaveEffects.h"

#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

namespace zimora {

namespace {

// The board forwards the player's keys, pointer and clicks to the game, and tells a screen
// reader what it shows.
void ConnectBoard(WindowParts& parts, BoardWidget* board, const WindowReactions& reactions) {
    Game& game = parts.game;
    // The board takes the keyboard in a game; the welcome panel over it hands it back when it goes.
    board->setFocusPolicy(Qt::StrongFocus);
    new BoardSpeech(board, {.name = [&game] { return TranslatedText("Speech", game.BoardName()); },
                            .place =
                                [&game] { return TranslatedText("Speech", game.CursorPlace()); },
                            .placeArea =
                                [&game] {
                                    const GameState& s = game.State();
                                    const CursorFrame& frame = s.Look.cursor;
                                    return QRect(s.OriginX + frame.left, s.OriginY + frame.top,
                                                 frame.width, frame.height);
                                }});
    board->SetKeyHandler([&parts, reactions](int key, Qt::KeyboardModifiers modifiers) {
        if (!reactions.ready() || !PlayBoardKey(parts.game, key, modifiers))
            return false;
        parts.SyncMenuChecks();
        reactions.quicken();
        return true;
    });
    QObject::connect(board, &BoardWidget::MouseMoved, &parts.window,
                     [&game, ready = reactions.ready](int x, int y) {
                         if (ready())
                             game.MouseMove(x, y);
                     });
    QObject::connect(board, &BoardWidget::MouseLeft, &parts.window,
                     [&game, ready = reactions.ready] {
                         if (ready())
                             game.MouseLeft();
                     });
    QObject::connect(board, &BoardWidget::ArtScaleChanged, &parts.window,
                     [&parts, ready = reactions.ready](int scale) {
                         parts.renderer.SetArtScale(scale);
                         parts.sidePanel.SetArtScale(scale);
                         if (!ready())
                             return;
                         parts.view.ShowSidePanel();
                         if (parts.game.State().GameMode != ModeNone)
                             parts.game.FullRedraw();
                     });
    QObject::connect(board, &BoardWidget::MouseReleased, &parts.window,
                     [&parts, reactions](Qt::MouseButton button, int x, int y) {
                         // A press that began on the board may end anywhere; only a release over
                         // the board image is a click on it.
                         if (!reactions.ready() ||
                             !QRect(0, 0, WindowGeometry::kBoardWidth, WindowGeometry::kBoardHeight)
                                  .contains(x, y))
                             return;
                         const MouseButton which = button == Qt::RightButton ? MouseButton::Right
                                                   : button == Qt::MiddleButton
                                                       ? MouseButton::Middle
                                                       : MouseButton::Left;
                         parts.game.Click(which, x, y);
                         parts.SyncMenuChecks();
                         reactions.quicken();
                     });
}

void BuildCentre(WindowParts& parts, const WindowReactions& reactions) {
    // Before the widgets, which may be asked for their interfaces as they are built.
    InstallBoardAccessibility();
    WindowCentre* centre = new WindowCentre(parts.renderer.BoardBuffer(), parts.sidePanel.Image(),
                                            parts.layouts.Editor(), &parts.window);
    parts.centre = centre;
    QObject::connect(centre->Tools(), &ToolBar::CommandTriggered, &parts.window,
                     [run = reactions.run](Command command) { run(command, nullptr); });
    ConnectBoard(parts, centre->Board(), reactions);

    QObject::connect(centre->StatusBar(), &StatusLineWidget::MovesCaptionClicked, &parts.window,
                     [&parts] {
                         parts.game.ToggleOption(&GameOptions::ShowMovesLeft);
                         parts.SyncMenuChecks();
                     });
    QObject::connect(centre->StatusBar(), &StatusLineWidget::TimeCaptionClicked, &parts.window,
                     [&parts] {
                         parts.game.ToggleOption(&GameOptions::ShowTime);
                         parts.SyncMenuChecks();
                     });

    QObject::connect(centre->Welcome(), &WelcomePanel::CommandTriggered, &parts.window,
                     [run = reactions.run](const MenuEntry* entry) { run(entry->command, entry); });
    parts.geometry.SetStage(centre->Stage());
    parts.view.SetWidgets({centre->Board(), centre->SidePanel(), centre->StatusBar(),
                           centre->Welcome(), centre->Tools(), centre->Stage()});

    parts.window.setCentralWidget(centre);
    parts.EnableCommand(Command::SetMusic, false);
}

// The music, the layouts and the scores.
Status LoadFiles(WindowParts& parts) {
    const std::string& dataDir = parts.files.dataDir;
    Game& game = parts.game;
    parts.music = std::make_unique<MusicMenu>(*parts.menus.MenuNamed("MusicMenu"), *parts.audio);
    parts.view.SetMusic(parts.music.get());
    if (parts.music->LoadPieces(dataDir + "Musics/") == 0)
        return Status::Failure(Message(ZIMORA_TEXT("Message", "Zimora cannot start: there is no "
                                                              "music file (*.mid) in %1."))
                                   .With(dataDir + "Musics/"));
    parts.music->SetStoredMidiNumber(game.State().Options.MidiNumber);
    parts.music->SetSoundFont(game.State().Options.SoundFont);

    if (!game.LoadLayoutList(dataDir, parts.files.userLayoutsDir))
        return Status::Failure(Message(ZIMORA_TEXT("Message", "Zimora cannot start: there is no "
                                                              "layout file (*.lay or *.shp) in "
                                                              "%1."))
                                   .With(dataDir + "Layouts/"));
    const std::vector<std::string> names = game.LayoutNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        parts.AddLayoutItem(static_cast<int>(i) + 1, names[i]);
    if (!game.State().Layouts.warning.empty())
        parts.view.ReportError(game.State().Layouts.warning);

    parts.playerFiles.LoadScores(game, parts.TellPlayer());
    return Success();
}

// Shows the chosen tileset and background, or built-in ones in their place.
void LoadChosenPictures(WindowParts& parts) {
    Message told = parts.backgrounds.LoadAtStartup();
    if (Message tilesetTold = parts.tilesets.LoadAtStartup(); !tilesetTold.empty())
        told = told.empty() ? std::move(tilesetTold)
                            : Message::Joined(std::move(told), std::move(tilesetTold), "\n");
    if (!told.empty())
        parts.view.ReportError(told);
}

} // namespace

Status AssembleWindow(WindowParts& parts, const WindowReactions& reactions) {
    const std::string& dataDir = parts.files.dataDir;
    Game& game = parts.game;
    if (!QDir::setCurrent(QString::fromStdString(dataDir)))
        return Status::Failure(
            Message(ZIMORA_TEXT("Message", "Zimora cannot start: its folder %1 cannot be entered."))
                .With(dataDir));

    Result<HelpWindow::Texts> texts = HelpWindow::ReadTexts(dataDir);
    if (!texts)
        return Status::Failure(
            Message(ZIMORA_TEXT("Message", "Zimora cannot start without its help texts. %1"))
                .WithText(texts.why()));
    parts.view.SetHelpTexts(std::move(texts).value());

    const QScreen* screen =
        parts.window.screen() ? parts.window.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();

    const GameOptions stored = parts.playerFiles.LoadSettings(area.width(), parts.TellPlayer());
    game.SetOptions(stored);
    // The chosen pictures are decoded while the window is built.
    parts.backgrounds.Restore(stored.Background, stored.LastLoadedBackground);
    parts.tilesets.Restore(stored.Tileset, stored.LastLoadedTileset);
    parts.menus.Build(parts.window.menuBar(), parts.layouts.Editor(), reactions.run);
    BuildCentre(parts, reactions);

    if (stored.SwitchTo800x600)
        parts.display.SwitchTo800x600();

    if (area.width() > 799)
        game.SetOrigin(36, 25);
    else
        game.SetOrigin(-5, 0);
    // A screen 640 pixels wide has no room for the side panel and the toolbar.
    if (parts.geometry.Restore(stored, area))
        for (bool GameOptions::*bar : {&GameOptions::SidePanelVisible, &GameOptions::ShowToolbar})
            if (game.State().Options.*bar)
                game.ToggleOption(bar);
    parts.ApplyLook();

    if (Status files = LoadFiles(parts); !files)
        return files;

    game.LoadCurrentLayoutAtStartup();
    MusicMenu& music = *parts.music;
    music.SetRandomSource([&game](int n) {
        return static_cast<int>(game.RandomBelow(static_cast<std::uint32_t>(n)));
    });
    music.SetRandomMusic(game.State().Options.RandomMusic);
    music.SetStatusReporter([&game](const std::string& text) { game.ShowStatus(text); });
    if (game.State().Options.PlayMusic) {
        music.SetPlayMusic(true);
        music.CallMusic(game.State().Options.StartMusic);
        parts.EnableCommand(Command::SetMusic, true);
    }
    parts.effects->SetEnabled(game.State().Options.PlaySounds);

    LoadChosenPictures(parts);
    parts.renderer.ColorHighlight(game.State().Options.Highlight);
    parts.playerFiles.ResumeGame(game, parts.TellPlayer());
    parts.view.ShowSidePanel();
    parts.SyncMenuChecks();
    return Success();
}

} // namespace zimora
