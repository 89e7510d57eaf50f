#include "app/BoardKeys.h"

#include "play/Game.h"

namespace zimora {

bool PlayBoardKey(Game& game, int key, Qt::KeyboardModifiers modifiers) {
    // Keys held with these are the menus' shortcuts.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key) {
    case Qt::Key_Left:
        game.MoveCursor(CursorMove::Left);
        return true;
    case Qt::Key_Right:
        game.MoveCursor(CursorMove::Right);
        return true;
    case Qt::Key_Up:
        game.MoveCursor(CursorMove::Up);
        return true;
    case Qt::Key_Down:
        game.MoveCursor(CursorMove::Down);
        return true;
    case Qt::Key_Home:
        game.MoveCursor(CursorMove::First);
        return true;
    case Qt::Key_End:
        game.MoveCursor(CursorMove::Last);
        return true;
    case Qt::Key_PageUp:
        game.MoveCursor(CursorMove::Raise);
        return true;
    case Qt::Key_PageDown:
        game.MoveCursor(CursorMove::Lower);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        game.PressAtCursor(MouseButton::Left);
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        game.PressAtCursor(MouseButton::Right);
        return true;
    case Qt::Key_Escape:
        game.DropSelection();
        return true;
    case Qt::Key_H:
        game.Hint();
        return true;
    default:
        return false;
    }
}

} // namespace zimora
