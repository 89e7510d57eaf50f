#pragma once

#include <Qt>

namespace zimora {

class Game;

// The keys of the board while it has the keyboard: the arrows move the keyboard cursor, Home and
// End take it to the first and the last place, Page Up and Page Down a layer up or down where
// the game has the cursor choose one (the editor); Space and Return press the left mouse button
// where it stands, Delete and Backspace the right one; Escape drops the selection; H shows a
// hint. Returns false for a key the board does not take, which then goes on to the window.
bool PlayBoardKey(Game& game, int key, Qt::KeyboardModifiers modifiers);

} // namespace zimora
