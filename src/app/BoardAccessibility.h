#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

namespace zimora {

class BoardWidget;

// The board as a screen reader meets it. The board is a list named after the game and its
// layout ("Solitaire, Traditional"); while the keyboard cursor is on, its one item is the place
// under the cursor in words ("Bamboo 3, free, layer 1"), which takes the accessible focus as
// the cursor moves. The board's value is that place too, and its description (and the item's)
// the last thing told of the game: a pair taken off, a refused pair, a status message.
//
// Qt 6.4 has no announcement event, so a move is told as a focus and a name change of the
// item, and a happening as a change of the description of whatever has the accessible focus.
class BoardSpeech : public QObject {
    Q_OBJECT
  public:
    struct Sources {
        // The board's name and the place under the cursor (empty while it is off).
        std::function<QString()> name;
        std::function<QString()> place;
        // Where the cursor frames its place, in picture pixels of the board.
        std::function<QRect()> placeArea;
    };

    // Lives as a child of `board`, where the board's accessible interface finds it.
    BoardSpeech(BoardWidget* board, Sources sources);

    BoardWidget* Board() const;
    QString Name() const { return sources_.name(); }
    QString Place() const { return sources_.place(); }
    // The place's frame on the screen.
    QRect PlaceScreenArea() const;
    const QString& LastTold() const { return lastTold_; }

    // The cursor came on, moved, or what it stands on changed.
    void CursorMoved();
    // Something happened that the player must hear.
    void Tell(const QString& text);

  private:
    void NoteNameChange();

    Sources sources_;
    QString lastTold_;
    QString lastName_;
};

// Installs the accessible interfaces of the board and of the status line's values; once is
// enough, more calls do nothing.
void InstallBoardAccessibility();

} // namespace zimora
