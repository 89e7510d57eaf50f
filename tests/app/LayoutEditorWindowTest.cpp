/*
 * Tests the layout chooser dialog and the layout editor inside the main window. Most tests answer
 * the modal chooser from inside its own event loop through ModalAnswer: they read its list, full
 * name, preview and buttons, then reject it or press Play. One test builds its own Installation
 * and MainWindow with malformed files in the Layouts folder, and checks which files are listed,
 * refused or cut. Another builds a LayoutChooser directly over a .lay file it writes itself. The
 * editor test creates a layout, places a tile by click and by key, renames the layout, and cancels
 * back to Solitaire.
 */
#include "WindowFixture.h"
#include "app/BoardWidget.h"
#include "app/EditorPanel.h"
#include "app/LayoutChooser.h"
#include "app/ToolBar.h"
#include "board/LayoutFiles.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zimora {
namespace {

using testing::FakeClock;
using testing::Installation;
using testing::ModalAnswer;
using testing::WindowFixture;

class LayoutEditorWindowTest : public WindowFixture {
  protected:
    void SetUp() override { Start(); }

    // Path() ends in a slash, so "Traditional.lay" becomes <install>/Layouts/Traditional.lay.
    std::string LayoutFile(const std::string& name) const {
        return installation_.Path() + "Layouts/" + name;
    }
    // The '&' marks stay in the captions, so comparisons use "&Exit" and not "Exit".
    QStringList MenuCaptions() const {
        QStringList captions;
        for (QAction* action : window_->menuBar()->actions())
            captions << action->text();
        return captions;
    }
};

// The pixels of the preview showing a miniature's face.
int FacePixels(const LayoutChooser& chooser) {
    const QImage& preview = chooser.Preview();
    int faces = 0;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            faces += preview.pixel(x, y) == qRgb(252, 247, 228);
    return faces;
}

// The preview lies over the background in use when the chooser opens, the one loaded last.
TEST_F(LayoutEditorWindowTest, TheChooserPreviewsOverTheBackgroundLoadedLast) {
    const struct {
        const char* background;
        // shows decides from a single pixel whether the preview lies over that background.
        std::function<bool(QRgb)> shows;
    } cases[] = {
        {"None1", [](QRgb ground) { return ground == qRgb(0, 128, 128); }},
        {"Dragons1",
         [](QRgb ground) {
             // This counts as red when the red channel is above 24 and more than twice both green
             // and blue.
             return qRed(ground) > 24 && qRed(ground) > 2 * qGreen(ground) &&
                    qRed(ground) > 2 * qBlue(ground);
         }},
    };
    for (const auto& c : cases) {
        // The background is switched first, so the chooser that opens next previews over this one.
        window_->Action(c.background)->trigger();
        QRgb ground = 0;
        // A new ModalAnswer is made for each case and destroyed with it, so count covers only this
        // case's chooser.
        ModalAnswer answer([&](QWidget* modal) {
            auto* chooser = qobject_cast<LayoutChooser*>(modal);
            ASSERT_NE(chooser, nullptr);
            // Left of every miniature, under the plain background's frame.
            ground = chooser->Preview().pixel(5, 5);
            chooser->reject();
        });
        // trigger returns only after the chooser's own loop ends, so ground is set before it is
        // checked.
        window_->Action("SelectLayout1")->trigger();
        EXPECT_EQ(answer.count, 1);
        EXPECT_TRUE(c.shows(ground)) << c.background << " " << std::hex << ground;
    }
}

TEST_F(LayoutEditorWindowTest, TheChooserPreviewsTheFirstLayoutAndShpEntriesAndPlaysTheChoice) {
    int starRow = -1;
    int firstTiles = 0, starTiles = 0;
    QString firstName, starName;
    ModalAnswer answer([&](QWidget* modal) {
        auto* chooser = qobject_cast<LayoutChooser*>(modal);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->windowTitle(), "Choose a new layout...");
        EXPECT_EQ(chooser->List()->currentRow(), 0) << "the first entry, not the current one";
        firstName = chooser->FullName()->text();
        firstTiles = FacePixels(*chooser);
        // If no entry matches, value(0) is null and row gives -1, which the ASSERT_GE after the
        // dialog catches.
        starRow = static_cast<int>(chooser->List()->row(
            chooser->List()->findItems("Star.shp", Qt::MatchExactly).value(0)));
        // Changing the current row refreshes the full name and the preview, which are read right
        // after.
        chooser->List()->setCurrentRow(starRow);
        starName = chooser->FullName()->text();
        starTiles = FacePixels(*chooser);
        chooser->List()->setCurrentRow(2);
        // Row 2 is the third entry, so playing it checks the third layout below.
        QTest::mouseClick(chooser->Button(LayoutChooser::Choice::Play), Qt::LeftButton);
    });
    window_->Action("SelectLayout1")->trigger();
    EXPECT_EQ(answer.count, 1);

    // The first entry's full name is the name stored inside its .lay file.
    const Result<LayFile> first =
        ReadLayFile(LayoutFile(window_->TheGame().LayoutNames()[0] + ".lay"));
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(firstName.toStdString(), first->name);
    EXPECT_GT(firstTiles, 144) << "the miniatures are drawn";
    ASSERT_GE(starRow, 0);
    // For a .shp entry, the full name shown is its path.
    EXPECT_TRUE(starName.endsWith("Layouts/Star.shp")) << starName.toStdString();
    EXPECT_GT(starTiles, 144);

    const std::string third = window_->TheGame().LayoutNames()[2];
    EXPECT_EQ(State().GameMode, ModeSolitaire);
    // Chooser rows count from 0, while CheckedLayout and LayoutItem count from 1: row 2 is layout
    // 3.
    EXPECT_EQ(State().CheckedLayout, 3);
    EXPECT_TRUE(window_->LayoutItem(3)->isChecked());
    EXPECT_FALSE(window_->LayoutItem(1)->isChecked());
    EXPECT_EQ(State().Layout, ReadLayFile(LayoutFile(third + ".lay"))->layout);
}

// Hostile files in the Layouts folder, as another program or a careless copy leaves them: random
// bytes, a name line of a million characters, the player's Star.shp.lay beside the shipped
// Star.shp, and a player's Mine.shp.lay remembered as the current layout.
TEST(HostileLayoutFiles, AreRefusedOrCutAndNeverTakenForAnotherFormat) {
    // Layouts is not linked, so a real folder can be made and filled only with the files this test
    // chooses.
    Installation installation({"Layouts"});
    installation.MakeFolder("Layouts");
    const QString shipped = QString(ZIMORA_OUTPUT_DIR) + "/Layouts/";
    for (const char* name : {"Traditional.lay", "Star.shp"})
        ASSERT_TRUE(QFile::copy(shipped + name, installation.File("Layouts/") + name));
    // The two copies of Pyramid.lay get names that contain ".shp" but still end in .lay.
    QFile::copy(shipped + "Pyramid.lay", installation.File("Layouts/Star.shp.lay"));
    QFile::copy(shipped + "Pyramid.lay", installation.File("Layouts/Mine.shp.lay"));
    QByteArray garbage;
    // This gives 512 fixed bytes, the same on every run.
    for (int i = 0; i < 512; ++i)
        garbage += char((i * 7919 + 13) % 256);
    installation.Write("Layouts/garbage.lay", garbage);
    // The third line of Traditional.lay is reused after the huge name line.
    const QByteArray cells = installation.Read("Layouts/Traditional.lay").split('\n').value(2);
    installation.Write("Layouts/huge.lay",
                       "Zimora 3.0\r\n" + QByteArray(1'000'000, 'x') + "\r\n" + cells);
    // Sorted: garbage, huge, Mine.shp, Traditional, then Star.shp.
    installation.Write("Zimora.ini", "[Zimora]\r\nPlayMusic=0\r\nBoardNumber=3\r\n");

    // told gets each message box's text in order; boxes are answered with OK.
    QStringList told;
    bool cannotRead = false, playable = true;
    int hugeNameLength = 0;
    ModalAnswer answer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            told << box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (auto* chooser = qobject_cast<LayoutChooser*>(modal)) {
            // The chooser reads row 1, the huge name, before row 0, the garbage file, and then
            // closes without choosing.
            chooser->List()->setCurrentRow(1);
            hugeNameLength = static_cast<int>(chooser->FullName()->text().size());
            chooser->List()->setCurrentRow(0);
            cannotRead = chooser->FullName()->text() == "This layout cannot be read.";
            playable = chooser->Button(LayoutChooser::Choice::Play)->isEnabled();
            chooser->reject();
        }
    });
    FakeClock clock;
    MainWindow window(installation.Path(), clock);
    // Init must succeed even with these files present.
    ASSERT_TRUE(window.Init().ok());
    window.show();
    const GameState& state = window.TheGame().State();
    EXPECT_EQ(window.TheGame().LayoutNames(),
              (std::vector<std::string>{"garbage", "huge", "Mine.shp", "Traditional", "Star.shp"}));
    // Star.shp.lay is missing from the list above; the single message at start names it as left
    // out.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("Layouts/Star.shp.lay is left out")) << told[0].toStdString();
    // BoardNumber=3 chooses the third entry, Mine.shp, whose file is Mine.shp.lay.
    EXPECT_EQ(state.Layouts.LayoutPath, installation.Path() + "Layouts/Mine.shp.lay");
    EXPECT_EQ(state.Layout, ReadLayFile(installation.Path() + "Layouts/Mine.shp.lay")->layout)
        << "a .lay file whose name holds \".shp\" is read as a .lay file";

    // Layout 1 is the garbage file; choosing it shows one more message and leaves layout 3
    // checked.
    window.LayoutItem(1)->trigger();
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].contains("Layouts/garbage.lay cannot be used")) << told[1].toStdString();
    EXPECT_EQ(state.CheckedLayout, 3) << "the garbage never becomes the current layout";
    EXPECT_TRUE(window.LayoutItem(3)->isChecked());
    EXPECT_FALSE(window.LayoutItem(1)->isChecked());

    window.Action("SelectLayout1")->trigger();
    EXPECT_TRUE(cannotRead);
    EXPECT_FALSE(playable);
    EXPECT_EQ(hugeNameLength, int(kMaxLayoutNameBytes) - 2) << "cut, and ending in an ellipsis";
    // Playing the huge file shows no message, and its name is kept at kMaxLayoutNameBytes.
    window.LayoutItem(2)->trigger();
    EXPECT_EQ(state.LayoutName.size(), kMaxLayoutNameBytes);
    EXPECT_EQ(told.size(), 2);
}

TEST_F(LayoutEditorWindowTest, ACellOnLayerThreeAtColumnOneRowOneSitsAtTwentyTwo) {
    QTemporaryDir dir;
    LayoutTemplate two;
    // There are two cells: column 1, row 1 on layer 3, and column 20, row 10 on layer 1.
    two.Set(1, 1, 3, true);
    two.Set(20, 10, 1, true);
    const std::string path = dir.filePath("two.lay").toStdString();
    ASSERT_TRUE(WriteLayFile(path, "Two of them", two).ok());
    const QImage background(704, 468, QImage::Format_RGB32);
    // The second entry names a file that is never written.
    LayoutChooser chooser(
        {{"two", path, false}, {"gone", dir.filePath("gone.lay").toStdString(), false}},
        background);
    EXPECT_EQ(chooser.FullName()->text(), "Two of them");
    // The miniature's face starts 3 pixels right of its corner.
    EXPECT_EQ(chooser.Preview().pixel(20 + 5, 2 + 5), qRgb(252, 247, 228));
    EXPECT_NE(chooser.Preview().pixel(20 - 4, 2 + 5), qRgb(252, 247, 228));

    // The missing file is reported as unreadable and cannot be played, but Create still works.
    chooser.List()->setCurrentRow(1);
    EXPECT_EQ(chooser.FullName()->text(), "This layout cannot be read.");
    EXPECT_FALSE(chooser.Button(LayoutChooser::Choice::Play)->isEnabled());
    EXPECT_TRUE(chooser.Button(LayoutChooser::Choice::Create)->isEnabled());
}

TEST_F(LayoutEditorWindowTest, TheEditorTakesTheMenuAndToolbarPlacesAndLeaves) {
    // The window's height is noted so that the editor panel can be shown to take the toolbar's
    // place without resizing the window.
    const int height = window_->height();
    window_->Action("CreateLayout1")->trigger();
    EXPECT_EQ(State().GameMode, ModeEditor);
    EXPECT_EQ(MenuCaptions(), (QStringList{"&Exit", "&Move Board"}));
    EXPECT_FALSE(window_->Tools()->isVisible());
    ASSERT_TRUE(window_->EditorBar()->isVisible());
    EXPECT_EQ(window_->height(), height);
    EXPECT_EQ(window_->EditorBar()->TilesLeft()->text(), "144");
    EXPECT_EQ(window_->EditorBar()->NameBox()->text(), "New Layout");
    // The panel is built at this first use, before the window's first idle moment, and goes
    // where the toolbar was: above the board.
    QApplication::sendPostedEvents();
    EXPECT_EQ(window_->EditorBar()->y(), 0);
    EXPECT_EQ(window_->GameBoard()->mapTo(window_->centralWidget(), QPoint()).y(),
              window_->EditorBar()->height());

    // The point is computed from the board origin; clicking there places a tile at column 10, row
    // 5, layer 1, as the next checks confirm.
    const QPoint spot(State().OriginX + 20 * 10 + 6 - 52 + 16,
                      State().OriginY + 25 * 5 - 6 - 59 + 16);
    QTest::mouseMove(window_->GameBoard(), spot);
    QTest::mouseClick(window_->GameBoard(), Qt::LeftButton, {}, spot);
    EXPECT_EQ(window_->EditorBar()->TilesLeft()->text(), "143");
    EXPECT_TRUE(State().Layout.At(10, 5, 1));

    // Ctrl+S moves the board left here; it does not reach Shuffle.
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    // Moving the board left shifts the tile from column 10 to 9.
    EXPECT_TRUE(State().Layout.At(9, 5, 1));
    QTest::keyClick(window_.get(), Qt::Key_Down, Qt::ControlModifier);
    // Ctrl+Down moves it from row 5 to 6.
    EXPECT_TRUE(State().Layout.At(9, 6, 1));

    // The keys are added after the existing "New Layout".
    QTest::keyClicks(window_->EditorBar()->NameBox(), " 2");
    EXPECT_EQ(window_->Editor().LayoutName(), "New Layout 2");

    // Each modal that opens is closed, and count records how many there were.
    ModalAnswer ok([](QWidget* modal) { modal->close(); });
    window_->findChild<QAction*>("Cancel1")->trigger();
    EXPECT_EQ(ok.count, 1) << "an unfinished layout cannot be tried";
    EXPECT_EQ(State().GameMode, ModeEditor);

    window_->findChild<QAction*>("Cancel2")->trigger();
    // Cancel2 leaves the editor: the menus, the toolbar and the Traditional layout come back, and
    // the editor panel is hidden.
    EXPECT_EQ(State().GameMode, ModeSolitaire);
    EXPECT_EQ(MenuCaptions().value(0), "&New");
    EXPECT_TRUE(window_->Tools()->isVisible());
    EXPECT_FALSE(window_->EditorBar()->isVisible());
    EXPECT_EQ(State().Layout, ReadLayFile(LayoutFile("Traditional.lay"))->layout);
}

} // namespace
} // namespace zimora
