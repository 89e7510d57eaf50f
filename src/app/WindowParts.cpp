#include "app/WindowParts.h"

#include "app/AppResources.h"
#include "app/MusicMenu.h"
#include "app/ToolBar.h"
#include "app/WelcomePanel.h"
#include "app/WindowCentre.h"
#include "audio/AudioOutput.h"
#include "audio/WaveEffects.h"
#include "editor/LayoutEditor.h"
#include "games/GameTable.h"

#include <QAction>
#include <QMainWindow>
#include <QPushButton>
#include <QToolButton>

namespace zimora {

namespace {

PictureChooser::Hooks PictureHooks(WindowParts& parts) {
    return {
        .reportError = parts.TellPlayer(),
        .askForFile =
            [&parts](const char* title, const char* filter, const std::string& folder,
                     std::string& file) {
                return parts.view.AskForFile(title, filter, folder, file);
            },
        .changed =
            [&parts] {
                if (parts.game.State().GameMode != ModeNone)
                    parts.game.FullRedraw();
            },
    };
}

// Registers every game with `game` and returns the layout editor among them. The editor's
// `scores` is the player's Hall of Fame file, which a saved layout's new table joins; `folder` is
// where the player's layouts are saved.
LayoutEditor& RegisterEveryGame(Game& game, EditorView& view, const ProfileFile& scores,
                                const std::string& folder) {
    auto editor = std::make_unique<LayoutEditor>(game, view, scores, folder);
    LayoutEditor& registered = *editor;
    std::vector<std::unique_ptr<GameVariant>> alongside;
    alongside.push_back(std::move(editor));
    RegisterGames(game, std::move(alongside));
    return registered;
}

} // namespace

WindowParts::WindowParts(FileLocations files, const Clock& clock, QMainWindow& window)
    : window(window), files(std::move(files)), audio(std::make_unique<AudioOutput>()),
      effects(std::make_unique<WaveEffects>(*audio)),
      backgrounds(kBackgroundChoice, pictures, this->files.dataDir, PictureHooks(*this)),
      tilesets(kTilesetChoice, pictures, this->files.dataDir, PictureHooks(*this)),
      view(window, this->files.dataDir, pictures, renderer, sidePanel, *effects, menus),
      game(clock, view, view, view),
      layouts(game, RegisterEveryGame(game, view, playerFiles.Scores(), this->files.userLayoutsDir),
              pictures, &window) {}

WindowParts::~WindowParts() = default;

void WindowParts::ApplyLook() {
    const GameOptions& o = game.State().Options;
    menus.SetTitleStrips(o.CoolMenu);
    if (o.CoolMouse)
        window.setCursor(
            QCursor(BuiltinPixmap("cursor_techno", ArtScaleFor(window.devicePixelRatioF())), 1, 1));
    else
        window.unsetCursor();
    centre->ApplyLook(o, editing);
    geometry.Fit(o);
}

void WindowParts::SyncMenuChecks() {
    menus.SyncChecks(game.State(), backgrounds.Number(), tilesets.Number(), geometry.Zoom());
    EnableSolutionCommand();
    if (music != nullptr)
        if (QAction* piece = music->Item(music->MidiNumber()))
            piece->setChecked(true);
}

void WindowParts::EnableSolutionCommand() {
    QAction* action = menus.Action("ShowSolution");
    const bool enabled = game.CanShowSolution();
    if (action->isEnabled() != enabled)
        action->setEnabled(enabled);
}

void WindowParts::EnableCommand(Command command, bool enabled) {
    menus.EnableCommand(command, enabled);
    if (QToolButton* button = centre->Tools()->Button(command))
        button->setEnabled(enabled);
    if (QPushButton* button = centre->Welcome()->Button(command))
        button->setEnabled(enabled);
}

void WindowParts::AddLayoutItem(int number, const std::string& caption) {
    menus.AddLayoutItem(number, caption, [this, number] {
        game.LoadLayoutItem(number);
        SyncMenuChecks();
    });
}

std::function<void(const Message&)> WindowParts::TellPlayer() {
    return [this](const Message& text) { view.ReportError(text); };
}

} // namespace zimora
