#include "WindowFixture.h"
#include "app/BoardWidget.h"
#include "app/EditorPanel.h"
#include "app/WelcomePanel.h"
#include "board/FreeRules.h"
#include "board/Geometry.h"
#include "board/Tiles.h"

#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace zimora {
namespace {

using testing::WindowFixture;

// The window as a player at the keyboard meets it: shown and active, every key sent to the
// widget that has the keyboard focus.
class KeyboardWindowTest : public WindowFixture {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start());
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }

    // Presses Home, then Right until the cursor frames `tile`.
    void CursorTo(int tile) {
        const Position p = State().board.tiles[tile];
        const CursorFrame face{CoordX(p.x - 1, p.z - 1, 0), CoordY(p.y - 1, p.z - 1, 0), 40, 50};
        Press(Qt::Key_Home);
        for (int step = 0; step < 144 && State().Look.cursor != face; ++step)
            Press(Qt::Key_Right);
        ASSERT_EQ(State().Look.cursor, face) << "tile " << tile;
    }
};

// The welcome panel's buttons take the keyboard while it is shown; once a game starts they are
// hidden, and Space or Return must never press one of them (that dealt a new game).
TEST_F(KeyboardWindowTest, AStartedGameOwnsTheKeyboard) {
    EXPECT_EQ(QApplication::focusWidget(),
              window_->Welcome()->findChild<QPushButton*>("ClassicButton"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(),
              window_->Welcome()->findChild<QPushButton*>("TwoPlayersButton"));
    Press(Qt::Key_F2);
    ASSERT_EQ(State().GameMode, ModeSolitaire);
    EXPECT_EQ(QApplication::focusWidget(), window_->GameBoard());

    const BoardState deal = State().board;
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        Press(key);
        EXPECT_EQ(State().GameMode, ModeSolitaire) << key;
        EXPECT_TRUE(State().board == deal) << key;
    }

    window_->Run(Command::Stop);
    EXPECT_EQ(QApplication::focusWidget(),
              window_->Welcome()->findChild<QPushButton*>("ClassicButton"))
        << "the panel shown again takes the keyboard";
}

TEST_F(KeyboardWindowTest, CtrlQEndsTheProgramAsCtrlCDoes) {
    Press(Qt::Key_F2);
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window_->isVisible());
}

// A game played with keys only: the cursor comes on with the first key, drawn in black and
// white, and Space takes off a pair as two clicks do.
TEST_F(KeyboardWindowTest, ArrowsAndSpaceTakeOffAPair) {
    Press(Qt::Key_F2);
    ASSERT_EQ(State().GameMode, ModeSolitaire);
    int first = 0, second = 0;
    for (int a = 1; a <= kTileCount && second == 0; ++a)
        for (int b = a + 1; b <= kTileCount && second == 0; ++b)
            if (IsTileFree(State().board.board, State().board.tiles, a, FreeRule::Standard) &&
                IsTileFree(State().board.board, State().board.tiles, b, FreeRule::Standard) &&
                TilesMatch(a, b)) {
                first = a;
                second = b;
            }
    ASSERT_NE(second, 0);

    CursorTo(first);
    const QImage& board = *window_->GameBoard()->Image();
    const QPoint corner(State().OriginX + State().Look.cursor.left,
                        State().OriginY + State().Look.cursor.top);
    EXPECT_EQ(board.pixel(corner) & 0xffffff, 0x000000u);
    EXPECT_EQ(board.pixel(corner + QPoint(5, 0)) & 0xffffff, 0xffffffu);
    Press(Qt::Key_Space);
    EXPECT_EQ(State().FirstSelected, first);
    CursorTo(second);
    Press(Qt::Key_Return);
    EXPECT_EQ(State().board.TilesLeft, 142);
    EXPECT_TRUE(State().Look.cursor.Shown());
}

// Memory's tiles lie face down: the hover mark is all the player sees of the pointer, and it
// must go with the pointer, also into the side panel.
TEST_F(KeyboardWindowTest, TheHoverMarkGoesWhenThePointerLeavesTheBoard) {
    QTest::mouseClick(window_->Welcome()->findChild<QPushButton*>("MemoryEasyButton"),
                      Qt::LeftButton);
    ASSERT_EQ(State().GameMode, ModeMemory);
    const QImage unmarked = window_->GameBoard()->Image()->copy();
    const Position p = State().board.tiles[1];
    const QPointF face(CoordX(p.x - 1, p.z - 1, State().OriginX) + 20,
                       CoordY(p.y - 1, p.z - 1, State().OriginY) + 25);
    QMouseEvent move(QEvent::MouseMove, face, window_->GameBoard()->mapToGlobal(face), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window_->GameBoard(), &move);
    ASSERT_EQ(State().HoverTile, 1);
    ASSERT_NE(*window_->GameBoard()->Image(), unmarked);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window_->GameBoard(), &leave);
    EXPECT_EQ(State().HoverTile, 0);
    EXPECT_EQ(*window_->GameBoard()->Image(), unmarked);
}

// The layout editor played with keys only: the cursor walks the positions of a layer, Page Up
// climbs a layer, Space places and Delete removes exactly where the cursor stands.
TEST_F(KeyboardWindowTest, TheEditorPlacesAndRemovesWithKeys) {
    Press(Qt::Key_F2);
    window_->Run(Command::CreateLayout);
    ASSERT_EQ(State().GameMode, ModeEditor);
    ASSERT_EQ(QApplication::focusWidget(), window_->GameBoard());
    Press(Qt::Key_Home);
    for (int step = 0; step < 9; ++step)
        Press(Qt::Key_Right);
    for (int step = 0; step < 4; ++step)
        Press(Qt::Key_Down);
    Press(Qt::Key_Space);
    EXPECT_TRUE(State().Layout.At(10, 5, 1));
    Press(Qt::Key_PageUp);
    Press(Qt::Key_Return);
    EXPECT_TRUE(State().Layout.At(10, 5, 2));
    EXPECT_EQ(window_->EditorBar()->TilesLeft()->text(), "142");
    Press(Qt::Key_PageDown);
    Press(Qt::Key_Delete);
    EXPECT_TRUE(State().Layout.At(10, 5, 1)) << "covered";
    Press(Qt::Key_PageUp);
    Press(Qt::Key_Delete);
    EXPECT_EQ(State().Layout.PositionCount(), 1);
}

// What a screen reader reads: the board named after the game and its layout, the place under
// the cursor as its value and its one item, the last happening as its description; each value
// of the status line as a label that carries its caption.
TEST_F(KeyboardWindowTest, TheBoardAndTheStatusLineReadInWords) {
    Press(Qt::Key_F2);
    ASSERT_EQ(State().GameMode, ModeSolitaire);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window_->GameBoard());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::List);
    EXPECT_EQ(board->text(QAccessible::Name),
              "Solitaire, " + QString::fromStdString(State().LayoutName));
    EXPECT_TRUE(board->state().focusable);
    EXPECT_EQ(board->childCount(), 0) << "no cursor yet";

    Press(Qt::Key_Home);
    const QString place = board->text(QAccessible::Value);
    EXPECT_TRUE(place.contains(", layer ")) << place.toStdString();
    ASSERT_EQ(board->childCount(), 1);
    EXPECT_EQ(board->child(0)->text(QAccessible::Name), place);
    EXPECT_EQ(board->focusChild(), board->child(0));
    EXPECT_EQ(board->child(0)->role(), QAccessible::ListItem);

    const auto field = [this](const char* name) {
        QWidget* widget = window_->findChild<QWidget*>(name);
        return widget == nullptr
                   ? QString()
                   : QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QSignalSpy steps(window_->findChild<QTimer*>("Timer"), &QTimer::timeout);
    while (steps.count() < 2 && steps.wait(5000)) {
    }
    EXPECT_EQ(field("TilesLeftLine"), "Tiles 144");
    EXPECT_TRUE(field("TimeLine").startsWith("Time 00:")) << field("TimeLine").toStdString();
    EXPECT_TRUE(field("StatusText").startsWith("Status ")) << field("StatusText").toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window_->findChild<QWidget*>("TilesLeftLine"))
                  ->role(),
              QAccessible::StaticText);
}

} // namespace
} // namespace zimora
