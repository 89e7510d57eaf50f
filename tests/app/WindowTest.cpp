/*
 * Tests the main window and the widgets around it as the player meets them. The tests cover menus
 * and their mnemonics in every language, default checks, sizes at each zoom and with bars hidden,
 * and contrast under light, dark and switched palettes. They also cover the toolbar and status
 * line at several widths and languages, remembered window places, long message boxes, board mouse
 * signals and the about box's links. WindowTest starts a real MainWindow through WindowFixture
 * before each test. ChromeContrastTest swaps the application palette around Start and restores it
 * in TearDown, and the plain TEST cases build their widgets alone.
 */
#include "WindowFixture.h"
#include "app/AboutBox.h"
#include "app/AppResources.h"
#include "app/BoardWidget.h"
#include "app/BuildSettings.h"
#include "app/ChromeColours.h"
#include "app/EditorPanel.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/MessageBox.h"
#include "app/StatusLineWidget.h"
#include "app/TitledMenu.h"
#include "app/ToolBar.h"
#include "app/Translations.h"
#include "app/WelcomePanel.h"
#include "app/WindowGeometry.h"

#include <QAction>
#include <QDesktopServices>
#include <QFontInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zimora {
namespace {

using testing::FakeClock;
using testing::Installation;
using testing::ModalAnswer;
using testing::WindowFixture;

// The main menu as the player sees it: caption, then "|" and the shortcut; "-" a separator.
struct ExpectedMenu {
    // The menu's title with its & mnemonic, exactly as QAction::text returns it.
    const char* caption;
    // Only this many leading items are compared, so entries the window adds after them, such as
    // file names, are allowed.
    std::vector<const char*> items;
};

// Layout and Music end with a separator because the names that follow it come from the
// installation's files and are checked by name in another test.
const std::vector<ExpectedMenu> kExpectedMenus = {
    {"&New",
     {"Mah-Jongg Solitaire (&Fully Random Game)|F2", "Mah-Jongg Solitaire (&Random Specific Game)|",
      "Mah-Jongg Solitaire (&Specific Game)|", "-", "Mah-Jongg Solitaire (&2-Player Game)|Shift+F2",
      "-", "Mah-Jongg Rivers (&Easy)|F3", "Mah-Jongg Rivers (&Hard)|Shift+F3", "-",
      "Mah-Jongg &Memory (Easy)|F4", "Mah-Jongg Memory (H&ard)|Shift+F4", "-",
      "Mah-Jongg &Clicks|F5", "-", "E&xit|Ctrl+C"}},
    {"&Play",
     {"&Back|Ctrl+Z", "&Hint|Ctrl+H", "-", "&Pause|F12", "Shu&ffle|Ctrl+S", "&Stop|Ctrl+X",
      "&Restart|Ctrl+R", "Show a s&olution|", "-", "Player &Name|", "R&andom Seed|",
      "&Vertical Variation|"}},
    {"&View",
     {"&Invert selection|",
      "-",
      "&Cool Menu|",
      "Cool M&ouse|",
      "Cool Too&lbar|",
      "Cool &Buttons|",
      "Cool St&atus|",
      "-",
      "&Show Time Left|Ctrl+L",
      "Show &Moves Left|Ctrl+M",
      "-",
      "Show Hall of &Fame|Ctrl+F",
      "Show Stat&us Bar|Ctrl+B",
      "Show Manga &Girls|Ctrl+G",
      "Show &Toolbar|Ctrl+T",
      "-",
      "Zoom &100 %|",
      "Zoom 1&50 %|",
      "Zoom &200 %|",
      "Fit to sc&reen|"}},
    {"Hi&ghlight",
     {"&None|", "-", "&Red Rectangle|", "&Green Rectangle|", "&Blue Rectangle|", "-",
      "&Colored Tile|", "-", "&Show Current Tile|", "&Only Possible Moves|"}},
    {"&Configuration",
     {"&Winnable Layouts (in at least one way)|", "Winnable &Shuffles (in at least one way)|", "-",
      "Enable &time tracking for the Hall of fame|", "Enable &3D shadows on tilesets|",
      "&Begin game directly at startup|", "Switch to &800x600 / High-Color at startup|", "-",
      "&Animate Board while building the tiles|", "Animate Tile &Rivers in Mahjongg Rivers|",
      "Animate Falling Tiles in Mahjongg &Clicks|", "-", "R&un music automatically at startup|",
      "Play sound &effects|", "Play &music|"}},
    {"&Background",
     {"&Load from disk|", "-", "&None|", "&Dragons|", "&Andromeda|", "&Kanji (classic)|",
      "&Catpats|"}},
    {"&Tileset",
     {"&Load from disk|", "-", "&Orange borders|", "&Dark borders|", "&Blue borders|",
      "&Few Colors|"}},
    {"&Layout", {"&Select Layout|", "&Create Layout|", "&Edit Layout|", "-"}},
    {"M&usic", {"&Random Music|", "-"}},
    {"&Help",
     {"&Contents|F1", "&What's New|", "&French Help|", "&View Tiles|", "-", "&Hall of Fame|F10",
      "&About...|F11"}},
};

// Builds the same "caption|shortcut" form used in kExpectedMenus. PortableText writes keys in
// English form such as Ctrl+Z on every platform, and an item without a shortcut ends in a bare
// "|".
std::string Describe(const QAction* action) {
    if (action->isSeparator())
        return "-";
    return (action->text() + "|" + action->shortcut().toString(QKeySequence::PortableText))
        .toStdString();
}

// Each test gets a fresh installation copy and window from SetUp. Unlike kQuietSettings, the
// settings written here only turn music off, so CoolStatus keeps its default.
class WindowTest : public WindowFixture {
  protected:
    // Music off: these tests look at the window, not at the music.
    void SetUp() override { Start("[Zimora]\r\nPlayMusic=0\r\n"); }

    // Finds the action by object name among the window's children. A missing name both fails the
    // test and reads as unchecked, so a misspelt name cannot quietly pass a check for "off".
    bool Checked(const char* item) const {
        const QAction* action = window_->findChild<QAction*>(item);
        EXPECT_NE(action, nullptr) << item;
        return action != nullptr && action->isChecked();
    }
};

TEST_F(WindowTest, MenuBarHoldsEveryMenuAndItemInOrder) {
    const QList<QAction*> menus = window_->menuBar()->actions();
    // The number of menus must match exactly, while each menu may hold more items than the list
    // names.
    ASSERT_EQ(menus.size(), qsizetype(kExpectedMenus.size()));
    for (std::size_t m = 0; m < kExpectedMenus.size(); ++m) {
        EXPECT_EQ(menus[m]->text().toStdString(), kExpectedMenus[m].caption);
        const QList<QAction*> items = menus[m]->menu()->actions();
        ASSERT_GE(items.size(), qsizetype(kExpectedMenus[m].items.size()))
            << kExpectedMenus[m].caption;
        for (std::size_t i = 0; i < kExpectedMenus[m].items.size(); ++i)
            EXPECT_EQ(Describe(items[i]), kExpectedMenus[m].items[i])
                << kExpectedMenus[m].caption << " item " << i;
        // Every menu can also be torn off into a window of its own.
        EXPECT_TRUE(menus[m]->menu()->isTearOffEnabled());
    }
}

// The text of a caption as the player reads it.
QString Shown(const QAction* action) {
    // Removes each & not followed by another &, so an escaped && becomes a single &: "R&&B" reads
    // "R&B".
    return action->text().remove(QRegularExpression("&(?!&)"));
}

// Each menu and item is reached by its underlined letter: each has one, no two in a menu the
// same, the editor's menus too.
void ExpectMnemonicsOfTheirOwn(const QList<QAction*>& actions, const std::string& where) {
    // Combined key codes of the mnemonics met so far in this list; a repeat is reported on the
    // later item.
    std::vector<int> seen;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        // QKeySequence::mnemonic gives Alt plus the upper-cased letter after the first lone &, or
        // an empty sequence when there is none, so letters are compared regardless of case.
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        // An ASSERT in a void helper ends only this helper, so the caller still goes on to check
        // the remaining menus.
        ASSERT_FALSE(mnemonic.isEmpty()) << where << ": " << action->text().toStdString();
        const int key = mnemonic[0].toCombined();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), key), 0)
            << where << ": " << action->text().toStdString();
        seen.push_back(key);
    }
}

// Each translation keeps a mnemonic of its own for every menu and item, and changes the bar.
TEST_F(WindowTest, EveryTranslationKeepsTheMnemonicsOfTheMenus) {
    // The English captions come from the fixture's window, which was built before this test loaded
    // any translation.
    const QStringList english = [this] {
        QStringList captions;
        for (const QAction* menu : window_->menuBar()->actions())
            captions.push_back(menu->text());
        return captions;
    }();
    for (const char* language : {"fr_FR", "de_DE", "es_ES"}) {
        // Each window below is built while its Translations object exists, and its captions are
        // expected to differ from the English ones.
        const Translations translations(QLocale(language), ZIMORA_OUTPUT_DIR "/translations");
        ASSERT_TRUE(translations.Translated()) << language;
        // Each language gets its own installation copy and window; the fixture's window stays as
        // it was built.
        Installation installation;
        installation.Write("Zimora.ini", "[Zimora]\r\nPlayMusic=0\r\n");
        MainWindow window(installation.Path(), clock_);
        ASSERT_TRUE(window.Init().ok());
        QStringList captions;
        for (const QAction* menu : window.menuBar()->actions()) {
            captions.push_back(menu->text());
            std::string where = language;
            where.append(" ").append(menu->text().toStdString());
            ExpectMnemonicsOfTheirOwn(menu->menu()->actions(), where);
        }
        // The bar's own menu titles must also carry distinct mnemonics, not only the items inside
        // each menu.
        ExpectMnemonicsOfTheirOwn(window.menuBar()->actions(), language);
        // Captions equal to the English ones would show that no catalogue reached this window.
        EXPECT_NE(captions, english) << language;
    }
}

TEST_F(WindowTest, EveryMenuAndItemHasAMnemonicOfItsOwn) {
    // The menus are checked once as built, then again after Create Layout has put the window in
    // the editor.
    for (bool editing : {false, true}) {
        if (editing)
            window_->Action("CreateLayout1")->trigger();
        ExpectMnemonicsOfTheirOwn(window_->menuBar()->actions(), "the bar");
        for (const QAction* menu : window_->menuBar()->actions())
            ExpectMnemonicsOfTheirOwn(menu->menu()->actions(), menu->text().toStdString());
    }
    // Play is the second menu, and its items are checked again while the game is paused.
    window_->Run(Command::Pause);
    ExpectMnemonicsOfTheirOwn(window_->Menus()[1]->actions(), "Play while paused");

    // The layouts and the pieces of music follow their separators, named as their files are.
    const QList<QAction*> layouts = window_->Menus()[7]->actions();
    // Layout is menu 7. Its three fixed items and a separator take indexes 0 to 3, so the first
    // file name is at 4; the last entry keeps its .shp extension while those at 4 and 5 show
    // without one.
    EXPECT_EQ(Shown(layouts.value(4)), "Arena");
    EXPECT_EQ(Shown(layouts.value(5)), "Bridge");
    EXPECT_EQ(Shown(layouts.back()), "Star.shp");
    const QList<QAction*> music = window_->Menus()[8]->actions();
    // Music is menu 8; its names start at index 2, after Random Music and its separator.
    EXPECT_EQ(Shown(music.value(2)), "Arirang");
    EXPECT_EQ(Shown(music.value(3)), "Jasmine Flower");
}

// A name whose letters the earlier items hold takes one from an item that has others to give,
// and a name with none left gets no mnemonic rather than a doubled one.
TEST(FileItemTest, NamesShareOutTheFreeLetters) {
    QMenu menu;
    menu.addAction("&Select");
    for (const char* name : {"Ab", "A", "R&B", "S"})
        AddFileItem(menu, name);
    QStringList captions;
    for (const QAction* action : menu.actions())
        captions << action->text();
    // "&Select" holds S. "Ab" first takes A, but "A" has no other letter, so "Ab" moves on to b
    // and "A" gets A. "R&B" takes R, with its & doubled so that it shows. "S" finds S already held
    // and has no other letter, so it stays without a mnemonic.
    EXPECT_EQ(captions, (QStringList{"&Select", "A&b", "&A", "&R&&B", "S"}));
}

// Docks and task switchers find the game's desktop entry and icon from every window.
TEST_F(WindowTest, EveryWindowCarriesTheGamesIconAndDesktopEntry) {
    // The desktop file name is a setting of the whole application, so it is checked once, while
    // the icon is checked on each top-level window.
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromUtf8(build::kAppId));
    AboutBox about(nullptr);
    for (const QWidget* each :
         {static_cast<QWidget*>(window_.get()), static_cast<QWidget*>(window_->HelpForm()),
          static_cast<QWidget*>(&about)}) {
        // availableSizes lists the sizes the icon holds images for, and both the 16 and the 256
        // pixel images must be among them.
        const QList<QSize> sizes = each->windowIcon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(256, 256)))
            << each->objectName().toStdString();
    }
}

TEST_F(WindowTest, MenuItemsShowTheirPicturesOrNone) {
    EXPECT_FALSE(window_->Action("Halloffame1")->icon().isNull());
    EXPECT_TRUE(window_->Action("Contents1")->icon().isNull());
}

TEST_F(WindowTest, ChecksShowTheDefaultOptions) {
    for (const char* on :
         {"ShowMovesLeft", "ShowTime", "ShowSidePanel", "ShowToolbar", "ShowStatusBar", "CoolMenu",
          "WinnableShuffles", "TrackHallOfFameTime", "Highlight4", "Andromeda", "MahJongg3",
          "PlaySounds", "Layout15", "Music5"})
        EXPECT_TRUE(Checked(on)) << on;
    // Options that the defaults leave off; PlayMusic is among them because SetUp writes
    // PlayMusic=0.
    for (const char* off :
         {"Invert", "Vertical", "Winnable", "Animate", "SwitchTo800x600", "Highlight1",
          "Highlight2", "Highlight3", "Kanji1", "Load1", "RandomMusic", "PlayMusic", "RandomSeed1"})
        EXPECT_FALSE(Checked(off)) << off;
}

TEST_F(WindowTest, OpensAtItsZoomSizedByItsVisibleBars) {
    EXPECT_EQ(window_->windowTitle(), "Zimora 6.0 ");
    // The board is 704 by 468 at 100 %. The toggles below confirm how the window adds to it: 92
    // across for the side panel, and down the menu bar, 33 for the toolbar and 25 for the status
    // line.
    EXPECT_EQ(window_->GameBoard()->size(), QSize(704, 468));
    EXPECT_EQ(window_->width(), 704 + 92);
    const int menuHeight = window_->menuBar()->height();
    EXPECT_EQ(window_->height(), menuHeight + 33 + 468 + 25);
    // At the half-size board of 352 by 234, the side panel halves with it, giving 352 + 46 = 398
    // across, while the bars keep their heights.
    EXPECT_EQ(window_->minimumSize(), QSize(398, menuHeight + 33 + 234 + 25)) << "half size";
    EXPECT_GT(window_->maximumWidth(), 4000);

    struct Toggle {
        const char* item;
        QSize change;
    };
    // Hiding each bar must take exactly its own size off the window and showing it must give that
    // size back, and the bar's check must follow both times.
    for (const Toggle& toggle : {Toggle{"ShowToolbar", {0, 33}}, Toggle{"ShowStatusBar", {0, 25}},
                                 Toggle{"ShowSidePanel", {92, 0}}}) {
        const QSize before = window_->size();
        window_->Action(toggle.item)->trigger();
        EXPECT_EQ(window_->size(), before - toggle.change) << toggle.item;
        EXPECT_FALSE(Checked(toggle.item));
        window_->Action(toggle.item)->trigger();
        EXPECT_EQ(window_->size(), before) << toggle.item;
        EXPECT_TRUE(Checked(toggle.item));
    }
}

TEST_F(WindowTest, ZoomScalesThePicturesMapsTheMouseBackAndIsSaved) {
    EXPECT_TRUE(Checked("Zoom100"));
    const QSize before = window_->size();
    const QPoint welcomeCentre = window_->Welcome()->geometry().center();

    // The test screen is too small for 200 %; a window made that large by hand shows it.
    window_->resize(before + QSize(704 + 92, 468));
    EXPECT_EQ(window_->GameBoard()->size(), QSize(1408, 936));
    EXPECT_EQ(window_->SidePanelImage()->size(), QSize(184, 936));
    EXPECT_EQ(window_->size(), before + QSize(704 + 92, 468)) << "the bars keep their size";
    // The welcome panel grows too, and its centre must land within 2 pixels, Manhattan distance,
    // of twice its old centre.
    EXPECT_EQ(window_->Welcome()->size(), QSize(658, 722));
    EXPECT_LE((window_->Welcome()->geometry().center() - welcomeCentre * 2).manhattanLength(), 2);
    const QPushButton* exit = window_->Welcome()->Button(Command::Exit);
    // After the return to 100 % below, the same button is expected back at 12 pixels with 16 pixel
    // pictures.
    EXPECT_EQ(QFontInfo(exit->font()).pixelSize(), 24) << "the welcome panel's text grows too";
    EXPECT_EQ(exit->iconSize(), QSize(32, 32)) << "and its button pictures, drawn for that size";
    EXPECT_EQ(exit->icon().pixmap(QSize(32, 32)).toImage(),
              BuiltinPixmap("button_exit", 2).toImage());

    // Collects the board coordinates that MouseMoved reports while the board is at 200 %.
    std::vector<QPoint> seen;
    QObject::connect(window_->GameBoard(), &BoardWidget::MouseMoved,
                     [&](int x, int y) { seen.emplace_back(x, y); });
    // Mouse positions come back in 100 % board coordinates with halves dropped: (201, 101) gives
    // (100, 50), and (1407.5, 935.5) gives (703, 467), the last pixel of the 704 by 468 board.
    for (const QPointF at : {QPointF(201, 101), QPointF(1407.5, 935.5), QPointF(0, 0)}) {
        QMouseEvent move(QEvent::MouseMove, at, window_->GameBoard()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window_->GameBoard(), &move);
    }
    EXPECT_EQ(seen, (std::vector<QPoint>{{100, 50}, {703, 467}, {0, 0}}));

    // Choosing 100 % must bring the window size, panel centre, font size and button pictures back
    // to their starting values.
    window_->Action("Zoom100")->trigger();
    EXPECT_TRUE(Checked("Zoom100"));
    EXPECT_EQ(window_->size(), before);
    EXPECT_EQ(window_->Welcome()->geometry().center(), welcomeCentre);
    EXPECT_EQ(QFontInfo(exit->font()).pixelSize(), 12);
    EXPECT_EQ(exit->iconSize(), QSize(16, 16));
    EXPECT_EQ(exit->icon().pixmap(QSize(16, 16)).toImage(), BuiltinPixmap("button_exit").toImage());

    // No zoom choice makes the window larger than the screen's room, yet each is kept.
    const QRect room = window_->screen()->availableGeometry();
    // Each choice is checked even when the screen cannot hold it. The frame must stay within the
    // available room, and the board may be smaller than the zoom asks but never narrower than its
    // 704 at 100 %.
    for (const char* zoom : {"ZoomFit", "Zoom200", "Zoom150"}) {
        window_->Action(zoom)->trigger();
        EXPECT_TRUE(Checked(zoom)) << zoom;
        EXPECT_TRUE(room.contains(window_->frameGeometry())) << zoom;
        EXPECT_GE(window_->GameBoard()->width(), 704) << zoom;
    }
    // Closing writes the settings, and Zoom=150 is expected because 150 % was the last choice in
    // the loop, even if the board shown was smaller.
    window_->close();
    EXPECT_TRUE(QString(installation_.Read("Zimora.ini")).contains("\r\nZoom=150\r\n"));
}

TEST(ChromeColours, ContrastIsMeasuredAndReadableKeepsTheHue) {
    // Black on white gives the highest ratio, 21:1, and a colour measured against itself gives
    // 1:1.
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0, 0, 128), QColor(0, 0, 128)), 1.0, 1e-9);
    const QColor navy(0, 0, 128);
    // Navy on white already reaches kTextContrast, so Readable must return it unchanged.
    EXPECT_EQ(Readable(navy, Qt::white), navy) << "readable already";
    // On dark and mid greys, navy must be moved until it reaches kTextContrast while its hue stays
    // within 0.02 of navy's.
    for (const QColor ground : {QColor(30, 30, 32), QColor(45, 45, 48), QColor(128, 128, 128)}) {
        const QColor moved = Readable(navy, ground);
        EXPECT_GE(ContrastRatio(moved, ground), kTextContrast) << ground.name().toStdString();
        EXPECT_NEAR(moved.hslHueF(), navy.hslHueF(), 0.02) << ground.name().toStdString();
    }
}

// The chrome follows the desktop's palette, light or dark, also when the player switches while
// the game runs, and every text on it keeps its contrast: the palettes the widgets hold are
// measured, role against role, and the grounds of our own are those of the palette in use.
struct PaletteSwitch {
    // Whether the dark palette is in use while the window and its parts are built.
    bool darkWhenBuilt;
    // Whether the dark palette is in use when the checks measure. Unequal pairs test a switch made
    // while the game runs.
    bool darkWhenMeasured;
};

// Gives DarkPalette for dark, and the style's own standard palette otherwise.
QPalette PaletteOf(bool dark) {
    return dark ? DarkPalette() : QApplication::style()->standardPalette();
}

// Each of the four palette pairs at INSTANTIATE_TEST_SUITE_P runs both tests of this suite,
// against the real window, its help form, its editor bar and an about box.
class ChromeContrastTest : public WindowFixture,
                           public ::testing::WithParamInterface<PaletteSwitch> {
  protected:
    void SetUp() override {
        // The application palette is global, so it is saved here and put back in TearDown for the
        // tests that follow.
        before_ = QApplication::palette();
        QApplication::setPalette(PaletteOf(GetParam().darkWhenBuilt));
        ASSERT_NO_FATAL_FAILURE(Start("[Zimora]\r\nPlayMusic=0\r\n"));
        // Every part with colours of its own is built before the switch.
        window_->HelpForm();
        window_->EditorBar();
        // The about box has no parent. about_ owns it and destroys it in TearDown before the
        // palette is restored.
        about_ = std::make_unique<AboutBox>(nullptr);
        // The widgets hear of a new palette of the application through posted events.
        QApplication::setPalette(PaletteOf(GetParam().darkWhenMeasured));
        // Delivers the queued palette-change events before the test body reads the widgets'
        // palettes.
        QApplication::processEvents();
    }
    void TearDown() override {
        // The widgets are destroyed before the old palette returns, so the restore reaches none of
        // this test's widgets.
        about_.reset();
        window_.reset();
        QApplication::setPalette(before_);
    }

    QPalette before_;
    std::unique_ptr<AboutBox> about_;
};

TEST_P(ChromeContrastTest, EveryTextKeepsItsContrast) {
    const auto expectReadable = [](const QColor& text, const QColor& ground, const QString& what) {
        EXPECT_GE(ContrastRatio(text, ground), kTextContrast)
            << what.toStdString() << ": " << text.name().toStdString() << " on "
            << ground.name().toStdString();
    };
    const QPalette desktop = QApplication::palette();
    const bool dark = GetParam().darkWhenMeasured;
    // A ground counts as dark below HSL lightness 0.5 and must be on the same side as the measured
    // palette. A dark ground under a light palette fails here even when its text contrast is fine.
    const auto expectOnSide = [dark](const QColor& ground, const char* what) {
        EXPECT_EQ(ground.lightnessF() < 0.5, dark) << what << ": " << ground.name().toStdString();
    };

    // Only labels and group boxes on the welcome panel are measured, against the ground the panel
    // reports through TextGround rather than each widget's Window role.
    const QColor welcomeGround = WelcomePanel::TextGround();
    expectOnSide(welcomeGround, "welcome panel");
    for (const QWidget* text : window_->Welcome()->findChildren<QWidget*>())
        if (qobject_cast<const QLabel*>(text) || text->inherits("QGroupBox"))
            expectReadable(text->palette().color(QPalette::WindowText), welcomeGround,
                           "welcome " + text->objectName());
    expectOnSide(window_->Tools()->TextGround(), "tool bar");
    for (const QToolButton* button : window_->Tools()->findChildren<QToolButton*>())
        expectReadable(button->palette().color(QPalette::ButtonText),
                       window_->Tools()->TextGround(), button->objectName());
    // The editor bar's labels are measured against the toolbar's ground.
    for (const QLabel* label : window_->EditorBar()->findChildren<QLabel*>())
        expectReadable(label->palette().color(QPalette::WindowText), window_->Tools()->TextGround(),
                       "editor " + label->objectName() + label->text().left(20));
    // The status bar takes its Window colour straight from the desktop palette. A field that fills
    // its own background must use the palette's Base colour and is measured against that; the
    // other fields are measured against the bar.
    EXPECT_EQ(window_->StatusBar()->palette().color(QPalette::Window),
              desktop.color(QPalette::Window));
    for (const QFrame* field : window_->StatusBar()->findChildren<QFrame*>()) {
        if (field->autoFillBackground()) {
            EXPECT_EQ(field->palette().color(QPalette::Window), desktop.color(QPalette::Base))
                << field->objectName().toStdString();
        }
        expectReadable(field->palette().color(QPalette::WindowText),
                       field->autoFillBackground()
                           ? field->palette().color(QPalette::Window)
                           : window_->StatusBar()->palette().color(QPalette::Window),
                       field->objectName());
    }

    // The help text sits on ToolTipBase paper. Its default Text colour is measured against that
    // paper.
    const auto* help = window_->HelpForm()->findChild<QTextBrowser*>("RichEdit");
    const QColor paper = help->palette().color(QPalette::Base);
    EXPECT_EQ(paper, desktop.color(QPalette::ToolTipBase));
    expectReadable(help->palette().color(QPalette::Text), paper, "help text");
    // Every text fragment that sets its own foreground colour is measured as well, because such a
    // colour does not follow the palette.
    for (QTextBlock block = help->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush))
                expectReadable(it.fragment().charFormat().foreground().color(), paper,
                               "help: " + it.fragment().text().left(30));
    const QTreeWidget* scores = window_->HelpForm()->Scores();
    expectOnSide(scores->palette().color(QPalette::Base), "scores");
    expectReadable(scores->palette().color(QPalette::Text), scores->palette().color(QPalette::Base),
                   "scores");
    // The hall label is measured against its parent widget's Window colour.
    const auto* hallLabel = window_->HelpForm()->findChild<QLabel*>("HallLabel1");
    expectReadable(hallLabel->palette().color(QPalette::WindowText),
                   hallLabel->parentWidget()->palette().color(QPalette::Window), "hall label");
    const auto* options = window_->HelpForm()->findChild<QFrame*>("OptionPanel");
    EXPECT_EQ(options->palette().color(QPalette::Window), desktop.color(QPalette::Window));

    // The about box's version text is measured against the box's own Window colour.
    const auto* versions = about_->findChild<QLabel*>("AboutVersions");
    expectReadable(versions->palette().color(QPalette::WindowText),
                   about_->palette().color(QPalette::Window), "about: versions");
}

// Once the keyboard moves on the welcome panel, the button it is on wears a ring that stands
// out from the panel as a mark must: 3:1, the least for what is not text. The ring is drawn at
// the texts' 4.5:1, which the smoothing of its edges softens a little.
TEST_P(ChromeContrastTest, TheWelcomePanelsKeyboardButtonIsClearlyRinged) {
    constexpr double kMarkContrast = 3.0;
    // Focus and Tab moves only work in the active window, so the window is made active before the
    // key is sent.
    QApplication::setActiveWindow(window_.get());
    WelcomePanel* welcome = window_->Welcome();
    // The start button holds focus at first. One Tab must move the focus to another widget that
    // still lies inside the panel.
    ASSERT_TRUE(welcome->Button(Command::StartGame)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, welcome->Button(Command::StartGame));
    ASSERT_TRUE(welcome->isAncestorOf(focused));
    // The panel is grabbed as drawn, and the focused button's rectangle is found in its
    // coordinates.
    const QImage shown = welcome->grab().toImage();
    const QRect button(focused->mapTo(welcome, QPoint(0, 0)), focused->size());
    // Pixels 3 pixels outside the button, above, below and to its left, must stand out from the
    // panel's ground by at least 3:1.
    for (const QPoint beside : {QPoint(button.center().x(), button.top() - 3),
                                QPoint(button.center().x(), button.bottom() + 3),
                                QPoint(button.left() - 3, button.center().y())})
        EXPECT_GE(ContrastRatio(shown.pixelColor(beside), WelcomePanel::TextGround()),
                  kMarkContrast)
            << shown.pixelColor(beside).name().toStdString();
}

// The four pairs are light throughout, dark throughout, light switched to dark, and dark switched
// to light.
INSTANTIATE_TEST_SUITE_P(LightDarkAndSwitched, ChromeContrastTest,
                         ::testing::Values(PaletteSwitch{false, false}, PaletteSwitch{true, true},
                                           PaletteSwitch{false, true}, PaletteSwitch{true, false}));

// An installed copy reads its data from one folder and keeps the player's files in others.
TEST(InstalledWindow, KeepsThePlayersFilesApartAndListsTheirLayoutsLast) {
    // FileLocations with installed set splits the data folder, a copy of the installation, from
    // the settings and scores folders, which sit under a temporary user folder.
    Installation data;
    QTemporaryDir user;
    FileLocations files;
    files.installed = true;
    files.dataDir = data.Path();
    files.settingsDir = user.filePath("config/").toStdString();
    files.scoresDir = user.filePath("data/").toStdString();
    files.userLayoutsDir = files.scoresDir + "Layouts/";
    // The user folders must exist before the player's layout and settings files are written into
    // them.
    ASSERT_TRUE(CreateUserFolders(files).ok());
    QFile::copy(data.File("Layouts/Traditional.lay"),
                QString::fromStdString(files.userLayoutsDir + "My Own.lay"));
    QFile settings(QString::fromStdString(files.SettingsFile()));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Zimora]\r\nPlayMusic=0\r\n");
    settings.close();

    FakeClock clock;
    MainWindow window(files, clock);
    ASSERT_TRUE(window.Init().ok());
    window.show();
    // The player's own layout, a copy of Traditional.lay under a new name, must be listed after
    // the shipped ones.
    const std::vector<std::string> names = window.TheGame().LayoutNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.back(), "My Own");
    // LayoutItem counts from 1, so with n names the item at n is the player's layout.
    QAction* mine = window.LayoutItem(static_cast<int>(names.size()));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->text(), "My Own");
    mine->trigger();
    // Choosing it must load the file from the user layouts folder, not from the data folder.
    EXPECT_EQ(window.TheGame().State().Layouts.LayoutPath, files.userLayoutsDir + "My Own.lay");

    // Closing writes the scores and the settings into the user folders and nothing into the data
    // folder. The chosen layout's place n is saved as BoardNumber.
    window.close();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(files.ScoresFile())));
    EXPECT_FALSE(data.Exists("Zimora.ini"));
    EXPECT_FALSE(data.Exists("Hallfame.ini"));
    settings.open(QIODevice::ReadOnly);
    EXPECT_TRUE(
        settings.readAll().contains("BoardNumber=" + QByteArray::number(int(names.size()))));
}

TEST_F(WindowTest, ToolbarHasElevenButtonsAndCoolButtonsSparesLayout) {
    const char* captions[] = {"New",    "Back", "Hint",  "Shuffle", "Pause", "Music",
                              "Layout", "?",    "About", "Hall",    "Exit"};
    const QList<QToolButton*> buttons =
        window_->Tools()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(buttons.size(), 11);
    // Buttons come in the toolbar's child order. Each must start to the right of the one before
    // and end inside the bar.
    int lastLeft = -1;
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(buttons[i]->text(), captions[i]);
        EXPECT_GT(buttons[i]->x(), lastLeft);
        EXPECT_LE(buttons[i]->geometry().right(), window_->Tools()->width());
        lastLeft = buttons[i]->x();
    }
    EXPECT_EQ(window_->Tools()->Button(Command::Exit)->toolTip(), "Don't leave me !! :(");
    EXPECT_EQ(window_->Tools()->Button(Command::NewGame)->geometry(), QRect(5, 3, 61, 27));

    // The first toggle leaves autoRaise on the Layout button alone, and the second gives it back
    // to every button.
    window_->Action("CoolButtons")->trigger();
    for (QToolButton* button : buttons)
        EXPECT_EQ(button->autoRaise(), button->text() == "Layout") << button->text().toStdString();
    window_->Action("CoolButtons")->trigger();
    for (QToolButton* button : buttons)
        EXPECT_TRUE(button->autoRaise());

    // Without the side panel the row is pressed together instead of losing "Exit".
    window_->Action("ShowSidePanel")->trigger();
    EXPECT_LE(window_->Tools()->Button(Command::Exit)->geometry().right(), 704);
}

// A caption is never cut: at every width of the toolbar each button either has the room the
// style needs to show its caption whole (its picture, the gap and the frame beside it), "Play"
// too, or shows its picture alone with the caption in its tooltip. In every shipped language the
// captions show at the full width of the board and the side panel, and a wider toolbar spreads
// the row evenly over its width.
TEST(ToolBarRow, NoCaptionIsCutInAnyLanguageAndTheRowSpansTheBar) {
    for (const char* name : {"en_US", "fr_FR", "de_DE", "es_ES"}) {
        const Translations language(QLocale(name), ZIMORA_OUTPUT_DIR "/translations");
        // en_US loads no catalogue, so Translated is expected to be false only for en_US.
        EXPECT_EQ(language.Translated(), name != std::string("en_US")) << name;
        ToolBar bar;
        bar.show();
        const QList<QToolButton*> buttons =
            bar.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
        // A button showing its caption needs at least two frames, its 16 pixel picture, a 4 pixel
        // gap and the caption's advance.
        const int frame = bar.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &bar);
        const struct {
            int width;
            Qt::ToolButtonStyle shown; // the look every button must have; any when IconOnly
        } cases[] = {{796, Qt::ToolButtonTextBesideIcon},
                     {1600, Qt::ToolButtonTextBesideIcon},
                     {704, Qt::ToolButtonIconOnly},
                     {560, Qt::ToolButtonIconOnly},
                     {398, Qt::ToolButtonIconOnly}};
        // 796 is the board and side panel at 100 %, where every caption must show, as it must in a
        // wider bar of 1600. At 704 and below, a button may show its picture alone.
        for (const auto& c : cases) {
            bar.resize(c.width, ToolBar::kHeight);
            // Each width is also checked while paused, so the captions shown in that state are
            // measured too.
            for (const bool paused : {false, true}) {
                bar.SetPaused(paused);
                for (const QToolButton* button : buttons) {
                    const std::string where = std::string(name) + " " + std::to_string(c.width) +
                                              " " + button->text().toStdString();
                    EXPECT_LE(button->geometry().right(), c.width) << where;
                    if (c.shown == Qt::ToolButtonTextBesideIcon) {
                        EXPECT_EQ(button->toolButtonStyle(), c.shown) << where;
                    }
                    // A button that drops its caption must still carry a tooltip; any other button
                    // must have the room for its whole caption.
                    if (button->toolButtonStyle() == Qt::ToolButtonIconOnly)
                        EXPECT_FALSE(button->toolTip().isEmpty()) << where;
                    else
                        EXPECT_GE(button->width() - 2 * frame - 16 - 4,
                                  button->fontMetrics().horizontalAdvance(button->text()))
                            << where;
                }
            }
            // Unpauses before the next width, so each case starts from a running game.
            bar.SetPaused(false);
        }

        // At 1600 the row must start 5 pixels in and end within 25 pixels of the right edge.
        bar.resize(1600, ToolBar::kHeight);
        EXPECT_EQ(buttons.front()->x(), 5) << name;
        EXPECT_GE(buttons.back()->geometry().right(), 1600 - 25) << name;
        std::vector<int> gaps;
        for (int i = 1; i < buttons.size(); ++i)
            gaps.push_back(buttons[i]->x() - buttons[i - 1]->geometry().right());
        // The gaps between neighbours may differ by at most 2 pixels, so the spare width is spread
        // along the row rather than left at its end.
        EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()) -
                      *std::min_element(gaps.begin(), gaps.end()),
                  2)
            << name;
        // Shrinking back to 398 must take the caption off the first button again after it had one
        // at 1600.
        bar.resize(398, ToolBar::kHeight);
        EXPECT_EQ(buttons.front()->toolButtonStyle(), Qt::ToolButtonIconOnly) << name;
    }
}

TEST_F(WindowTest, CoolMenuAndCoolMouseSwitchTheirLook) {
    // By default every menu has its title strip and the window has the bitmap cursor. Switching
    // both options gives plain menus and the arrow.
    for (TitledMenu* menu : window_->Menus())
        EXPECT_TRUE(menu->TitleStrip());
    EXPECT_EQ(window_->cursor().shape(), Qt::BitmapCursor);

    window_->Action("CoolMenu")->trigger();
    window_->Action("CoolMouse")->trigger();
    for (TitledMenu* menu : window_->Menus())
        EXPECT_FALSE(menu->TitleStrip());
    EXPECT_EQ(window_->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(WindowTest, WelcomePanelIsCentredOverTheBoard) {
    WelcomePanel* welcome = window_->Welcome();
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_EQ(welcome->parentWidget(), window_->GameBoard());
    // The panel is centred on the 704 by 468 board with halves dropped: (704 - 329) / 2 = 187.5
    // gives 187, and (468 - 361) / 2 = 53.5 gives 53.
    EXPECT_EQ(welcome->geometry(), QRect(187, 53, 329, 361));
    for (const char* caption : {"Classic", "Two Players", "Easy (84 tiles)", "Hard (144 tiles)",
                                "Easy (32 tiles)", "Hard (84 tiles)", "New Game", "Help", "Exit"}) {
        bool found = false;
        for (QPushButton* button : welcome->findChildren<QPushButton*>())
            found = found || button->text() == caption;
        EXPECT_TRUE(found) << caption;
    }
    // Start game is the default button. Clicking it starts Solitaire and hides the panel, and Stop
    // must bring the panel back.
    EXPECT_TRUE(welcome->Button(Command::StartGame)->isDefault());
    QTest::mouseClick(welcome->Button(Command::StartGame), Qt::LeftButton);
    EXPECT_FALSE(welcome->isVisible());
    EXPECT_EQ(window_->TheGame().State().GameMode, ModeSolitaire);
    window_->Run(Command::Stop);
    EXPECT_TRUE(welcome->isVisible());
}

TEST_F(WindowTest, StatusLineCaptionsToggleTheirFields) {
    StatusLineWidget* status = window_->StatusBar();
    EXPECT_EQ(status->height(), 25);
    // Clicking a caption toggles its View option: time off, moves off, then time on again.
    QTest::mouseClick(status->TimePanel(), Qt::LeftButton);
    EXPECT_FALSE(Checked("ShowTime"));
    QTest::mouseClick(status->MovesLeftPanel(), Qt::LeftButton);
    EXPECT_FALSE(Checked("ShowMovesLeft"));
    QTest::mouseClick(status->TimePanel(), Qt::LeftButton);
    EXPECT_TRUE(Checked("ShowTime"));
}

// The status line keeps its one line; a message too long for it, such as a refused file with
// its folder and reason, is read whole in the line's tooltip.
TEST(StatusLine, AMessageTooLongForTheLineShowsWholeInItsTooltip) {
    StatusLineWidget line;
    line.setFixedWidth(640);
    line.show();
    // Sixty letters in the file name make the message too long for a line of 640 pixels.
    const QString message = "The layout file /home/player/.local/share/zimora/Layouts/" +
                            QString(60, 'z') + ".lay cannot be used: it is no layout file.";
    // The tooltip holds the text only while the text does not fit; a short message clears it.
    line.SetFields("144", "12", "00:00", message);
    EXPECT_EQ(line.StatusText()->toolTip(), message);
    line.SetFields("144", "12", "00:00", "New game started.");
    EXPECT_TRUE(line.StatusText()->toolTip().isEmpty());
    line.SetFields("144", "12", "00:00", message);
    // Widening the line alone, without any new text, must clear the tooltip once the message fits.
    line.setFixedWidth(4000);
    EXPECT_TRUE(line.StatusText()->toolTip().isEmpty()) << "a wider line shows it whole";
}

// Each caption shows whole in every shipped language, with air on both sides; a longer
// translation widens its own panel only and the values keep their widths. The English line
// keeps its places to the pixel.
TEST(StatusLine, NoCaptionIsCutInAnyLanguage) {
    struct Place {
        const char* name;
        int x;
        int width;
    };
    // English places, each 23 pixels high at y = 1 inside the 25 pixel line, with a 1 pixel gap
    // between neighbours (1 + 42 + 1 = 44). The status text fills the rest, 352 + 443 = 795 of the
    // 796 width.
    const Place english[] = {{"TilesLeftPanel", 1, 42},  {"TilesLeftLine", 44, 38},
                             {"MovesLeftPanel", 83, 78}, {"MovesLeftLine", 162, 38},
                             {"TimePanel", 201, 42},     {"TimeLine", 244, 54},
                             {"StatusPanel", 299, 52},   {"StatusText", 352, 443}};
    for (const char* language : {"en_US", "fr_FR", "de_DE", "es_ES"}) {
        const Translations translations(QLocale(language), ZIMORA_OUTPUT_DIR "/translations");
        EXPECT_EQ(translations.Translated(), language != std::string("en_US")) << language;
        StatusLineWidget line;
        line.resize(796, StatusLineWidget::kHeight);
        line.show();
        for (const Place& place : english) {
            const QWidget* widget = line.findChild<QWidget*>(place.name);
            ASSERT_NE(widget, nullptr) << place.name;
            const std::string where = std::string(language) + " " + place.name;
            if (language == std::string("en_US")) {
                EXPECT_EQ(widget->geometry(), QRect(place.x, 1, place.width, 23)) << where;
            } else if (const auto* caption = qobject_cast<const QLabel*>(widget)) {
                // In other languages a caption may grow wider than in English, but it must keep 2
                // pixels of air on each side inside its contents.
                EXPECT_GE(caption->width(), place.width) << where;
                EXPECT_GE(caption->contentsRect().width() - 2 * 2,
                          caption->fontMetrics().horizontalAdvance(caption->text()))
                    << where << " " << caption->text().toStdString();
            } else if (widget != line.StatusText()) {
                // The value fields keep their English widths; the status text is left free.
                EXPECT_EQ(widget->width(), place.width) << where;
            }
        }
    }
}

// A remembered place is kept only where the player can take the title bar: a piece of it at
// least 48 by 12 pixels on one screen, for a window as narrow as the smallest zoom makes it.
TEST(WindowPlace, TheTitleBarMustBeWithinReachOnSomeScreen) {
    // Two screens side by side: one 1920 by 1080 to the left of the origin, and one 1280 by 1024
    // at it.
    const QList<QRect> screens{QRect(-1920, 0, 1920, 1080), QRect(0, 0, 1280, 1024)};
    const struct {
        QPoint corner;
        bool reachable;
    } cases[] = {
        {{30, 40}, true},    {{50000, -40000}, false}, {{1279, 1023}, false}, {{1232, 5}, true},
        {{1233, 5}, false},  {{-2000, 5}, true},       {{-2230, 5}, false},   {{100, -12}, true},
        {{100, -13}, false}, {{-100, 1050}, true}, // below the foot of one screen, but on the other
    };
    // For a width of 352, x = 1232 leaves 1280 - 1232 = 48 pixels on the right screen and passes,
    // but 1233 fails. On the left screen, -2000 keeps 272 pixels, while -2230 ends at -1878 and
    // keeps only 42. A top of -12 is accepted and -13 is refused.
    for (const auto& c : cases)
        EXPECT_EQ(WindowGeometry::TitleBarReachable(c.corner, 352, screens), c.reachable)
            << c.corner.x() << "," << c.corner.y();
}

// A message of hundreds of lines, or of one line of thousands of characters, keeps the box on a
// small screen and the whole text in its details.
TEST(MessageBox, ALongMessageGoesIntoTheScrollingDetails) {
    // A heading and 230 entry lines, so the message runs far past what the box may show.
    QStringList lines{"Some entries cannot be read:"};
    for (int i = 1; i <= 230; ++i)
        lines << QString("Layout%1 Rank%2").arg(i / 10).arg(i % 10 + 1);
    // The same message is shown twice: once as many short lines, and once as a single comma-joined
    // line.
    for (const QString& text : {lines.join('\n'), lines.join(", ")}) {
        int height = 0;
        QString shown, details;
        // The callback gets the modal box and reads its height and texts before clicking OK closes
        // it.
        ModalAnswer answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            height = box->frameGeometry().height();
            shown = box->text();
            details = box->detailedText();
            box->button(QMessageBox::Ok)->click();
        });
        ShowMessage(nullptr, QMessageBox::Critical, "Zimora 6.0", text);
        EXPECT_EQ(answer.count, 1);
        EXPECT_LE(height, 600);
        // The shown text may hold at most kMaxMessageLines line breaks. It must start with the
        // heading and end with the pointer to the details, which hold the message unchanged.
        EXPECT_LE(shown.count('\n'), kMaxMessageLines);
        EXPECT_TRUE(shown.startsWith(lines[0]));
        EXPECT_TRUE(shown.endsWith("...\n(Show Details... gives the whole message.)"))
            << shown.toStdString();
        EXPECT_EQ(details, text);
    }
}

TEST_F(WindowTest, BoardReportsMouseMovesAndReleases) {
    std::vector<std::tuple<int, int, int>> events;
    QObject::connect(window_->GameBoard(), &BoardWidget::MouseMoved,
                     [&](int x, int y) { events.emplace_back(0, x, y); });
    QObject::connect(window_->GameBoard(), &BoardWidget::MouseReleased,
                     [&](Qt::MouseButton button, int x, int y) {
                         // Moves are recorded as 0, releases of the right button as 2, and
                         // releases of any other button as 1.
                         events.emplace_back(button == Qt::RightButton ? 2 : 1, x, y);
                     });
    QTest::mouseMove(window_->GameBoard(), QPoint(40, 60));
    QTest::mouseClick(window_->GameBoard(), Qt::RightButton, {}, QPoint(100, 120));
    ASSERT_FALSE(events.empty());
    // Only the last event is checked, as it must be the right-button release at the click's
    // position.
    EXPECT_EQ(events.back(), std::make_tuple(2, 100, 120));
}

// Receives the links in place of the desktop's browser. setUrlHandler calls the Open slot by name,
// so the class needs Q_OBJECT and the moc include at the end of the file.
class LinkRecorder : public QObject {
    Q_OBJECT
  public:
    std::vector<QUrl> opened;
  public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

TEST(AboutBoxTest, LinksShowAndOpenTheirBuildTargets) {
    LinkRecorder recorder;
    // Only https URLs reach the recorder, and all five clicks below are expected to arrive there.
    QDesktopServices::setUrlHandler("https", &recorder, "Open");

    AboutBox box(nullptr);
    EXPECT_EQ(box.windowTitle(), "About Zimora ");
    EXPECT_EQ(box.size(), QSize(428, 486));
    const QString versions = box.findChild<QLabel*>("AboutVersions")->text();
    EXPECT_TRUE(versions.startsWith("Licence: ")) << versions.toStdString();
    // The version text must name the Qt version running the test and FluidSynth, and a
    // libjpeg-turbo version starting with 2.
    EXPECT_TRUE(versions.contains(QStringLiteral("Qt %1, FluidSynth ").arg(qVersion())))
        << versions.toStdString();
    EXPECT_TRUE(versions.contains("libjpeg-turbo 2.")) << versions.toStdString();
    const char* targets[] = {build::kLinkWeb1, build::kLinkWeb2, build::kLinkMail1,
                             build::kLinkMail2, build::kLinkMail3};
    box.show();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(box.Links()[i]->text(), targets[i]);
        EXPECT_GE(box.Links()[i]->width(),
                  box.Links()[i]->fontMetrics().horizontalAdvance(box.Links()[i]->text()))
            << "shown whole";
        EXPECT_EQ(box.Links()[i]->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(box.Links()[i], Qt::LeftButton);
    }
    ASSERT_EQ(recorder.opened.size(), 5u);
    EXPECT_EQ(recorder.opened[0], QUrl(build::kLinkWeb1));
    EXPECT_EQ(recorder.opened[4], QUrl(build::kLinkMail3));
    EXPECT_EQ(box.OkButton()->geometry(), QRect(176, 453, 75, 25));

    // The handler is removed so that later tests open links the usual way.
    QDesktopServices::unsetUrlHandler("https");
}

} // namespace
} // namespace zimora

#include "WindowTest.moc"
