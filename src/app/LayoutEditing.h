#pragma once

#include <string>

class QWidget;

namespace zimora {

class BoardPictures;
class Game;
class LayoutEditor;

// The layouts as the window offers them: the layout editor, begun by "Create" and "Edit", and the
// layout chooser, whose choice plays, edits or creates a layout.
class LayoutEditing {
  public:
    // `editor` is registered with `game`. The chooser draws its previews over the background of
    // `pictures` in use when it opens, and opens over `parent`.
    LayoutEditing(Game& game, LayoutEditor& editor, const BoardPictures& pictures, QWidget* parent);

    LayoutEditor& Editor() const { return editor_; }
    void Create();
    void Edit();
    // "Select Layout": the chooser, then what the player chose in it.
    void Choose();

  private:
    Game& game_;
    const BoardPictures& pictures_;
    QWidget* parent_;
    LayoutEditor& editor_; // owned by the game's table of variants
};

} // namespace zimora
