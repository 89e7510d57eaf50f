#include "app/LayoutEditing.h"

#include "app/LayoutChooser.h"
#include "editor/LayoutEditor.h"
#include "play/Game.h"
#include "render/BoardPictures.h"

#include <memory>
#include <utility>

namespace zimora {

LayoutEditing::LayoutEditing(Game& game, EditorView& view, const ProfileFile& scores,
                             std::string folder, const BoardPictures& pictures, QWidget* parent)
    : game_(game), pictures_(pictures), parent_(parent) {
    auto editor = std::make_unique<LayoutEditor>(game, view, scores, std::move(folder));
    editor_ = editor.get();
    game.Register(nullptr, std::move(editor));
}

void LayoutEditing::Create() {
    editor_->Create();
}

void LayoutEditing::Edit() {
    editor_->Edit();
}

void LayoutEditing::Choose() {
    std::vector<LayoutChooser::Entry> entries;
    for (const LayoutEntry& entry : game_.State().Layouts.entries)
        entries.push_back({entry.caption, entry.Path(), entry.isShp});
    LayoutChooser chooser(std::move(entries), pictures_.BackgroundBuffer(), parent_);
    chooser.exec();
    const int number = chooser.ChosenNumber();
    switch (chooser.Chosen()) {
    case LayoutChooser::Choice::Play:
        game_.LoadLayoutItem(number);
        break;
    case LayoutChooser::Choice::Edit:
        if (game_.ChooseLayoutItem(number))
            editor_->Edit();
        break;
    case LayoutChooser::Choice::Create:
        editor_->Create();
        break;
    case LayoutChooser::Choice::Cancel:
        break;
    }
}

} // namespace zimora
