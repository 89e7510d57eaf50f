#include "app/LayoutEditing.h"

#include "app/LayoutChooser.h"
#include "editor/LayoutEditor.h"
#include "play/Game.h"
#include "render/BoardPictures.h"

#include <utility>
#include <vector>

namespace zimora {

LayoutEditing::LayoutEditing(Game& game, LayoutEditor& editor, const BoardPictures& pictures,
                             QWidget* parent)
    : game_(game), pictures_(pictures), parent_(parent), editor_(editor) {}

void LayoutEditing::Create() {
    editor_.Create();
}

void LayoutEditing::Edit() {
    editor_.Edit();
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
            editor_.Edit();
        break;
    case LayoutChooser::Choice::Create:
        editor_.Create();
        break;
    case LayoutChooser::Choice::Cancel:
        break;
    }
}

} // namespace zimora
