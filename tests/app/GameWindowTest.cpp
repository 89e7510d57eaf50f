#include "WindowFixture.h"
#include "app/BoardWidget.h"
#include "app/HelpWindow.h"
#include "app/MusicMenu.h"
#include "app/StatusLineWidget.h"
#include "app/TitledMenu.h"
#include "app/ToolBar.h"
#include "app/Translations.h"
#include "app/WelcomePanel.h"
#include "audio/MidiPlayer.h"
#include "board/FreeRules.h"
#include "board/Geometry.h"
#include "board/Tiles.h"
#include "games/ClicksField.h"
#include "games/GameTable.h"
#include "games/RiverPath.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zimora {
namespace {

using testing::FakeClock;
using testing::Installation;
using testing::kQuietSettings;
using testing::ModalAnswer;
using testing::WindowFixture;

class GameWindowTest : public WindowFixture {
  protected:
    // Lets the 50 ms timer run until `done` holds, for at most two seconds.
    void TickUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 100 && !done(); ++i)
            QTest::qWait(20);
    }
    // Waits until the window's 50 ms timer has stepped the game `count` times, however slowly
    // the machine runs the timer.
    void Ticks(int count) {
        QSignalSpy steps(window_->findChild<QTimer*>("Timer"), &QTimer::timeout);
        while (steps.count() < count && steps.wait(5000)) {
        }
    }

    QString StatusText() const { return window_->StatusBar()->StatusText()->text(); }

    // Releases the left button over the middle of a tile's face, as the player clicks it.
    void ClickTile(int tile) {
        const GameState& state = State();
        const Position p = state.board.tiles[tile];
        const QPoint face(CoordX(p.x - 1, p.z - 1, state.OriginX) + 20,
                          CoordY(p.y - 1, p.z - 1, state.OriginY) + 25);
        ASSERT_EQ(
            WhatTileThere(state.board.board, face.x() - state.OriginX, face.y() - state.OriginY),
            tile);
        QTest::mouseClick(window_->GameBoard(), Qt::LeftButton, {}, face);
    }

    // Clears the board by clicks: a free matching pair when there is one, else a shuffle.
    void ClearBoardByClicks() {
        for (int step = 0; step < 400 && State().board.TilesLeft > 0; ++step) {
            const GameState& state = State();
            std::vector<int> free;
            for (int tile = 1; tile <= state.board.TileCount; ++tile)
                if (IsTileFree(state.board.board, state.board.tiles, tile, FreeRule::Standard))
                    free.push_back(tile);
            bool removed = false;
            for (std::size_t i = 0; i < free.size() && !removed; ++i)
                for (std::size_t j = i + 1; j < free.size() && !removed; ++j)
                    if (TilesMatch(free[i], free[j])) {
                        ClickTile(free[i]);
                        ClickTile(free[j]);
                        removed = true;
                    }
            if (!removed)
                QTest::mouseClick(window_->Tools()->Button(Command::Shuffle), Qt::LeftButton);
        }
    }

    void Send(QEvent::Type type) {
        QEvent event(type);
        QApplication::sendEvent(window_.get(), &event);
    }
};

// Between the player's actions the timer steps only as often as the screen changes: once a
// second at the welcome panel or in a pause, at each second of the play clock in a game, and
// within 50 ms again after any command.
TEST_F(GameWindowTest, TheTimerStepsOnlyAsOftenAsTheScreenChanges) {
    Start();
    const QTimer* timer = window_->findChild<QTimer*>("Timer");
    Ticks(2);
    EXPECT_EQ(timer->interval(), MainWindow::kRestInterval) << "welcome panel, message shown";
    EXPECT_TRUE(timer->isActive());

    window_->Action("RandomSolitaireGame1")->trigger();
    EXPECT_EQ(timer->interval(), MainWindow::kTimerInterval) << "a command: a quick step";
    Ticks(2);
    EXPECT_EQ(timer->interval(), 1000) << "the clock shows 00:00 until a second has passed";
    clock_.Advance(1300);
    Ticks(1);
    EXPECT_EQ(timer->interval(), 700) << "then at 00:02, 700 ms on";
    EXPECT_EQ(window_->StatusBar()->TimeLine()->text(), "00:01");

    window_->Run(Command::Pause);
    Ticks(2);
    EXPECT_EQ(timer->interval(), MainWindow::kRestInterval) << "paused";
    window_->Run(Command::Pause);
    EXPECT_EQ(timer->interval(), MainWindow::kTimerInterval) << "resumed at once";
}

// A sound device that cannot be opened, or breaks down while the music plays, is told on the
// status line rather than leaving the game silent without a word; with music off, by the next
// effect. Every write to /dev/full fails, as to a full disk.
TEST_F(GameWindowTest, ASoundDeviceThatFailsIsTold) {
    const struct {
        const char* driver;
        const char* settings;
        QString told;
    } cases[] = {
        {"file", "[Zimora]\r\nPlayMusic=1\r\nStartMusic=1\r\nCoolStatus=0\r\n",
         "The sound device has stopped: no music or sound until it is back"},
        {"no-such-driver", "[Zimora]\r\nPlayMusic=0\r\nPlaySounds=1\r\nCoolStatus=0\r\n",
         "No sound device (ZIMORA_AUDIO_DRIVER names no sound driver: \"no-such-driver\")"},
    };
    const std::string driver = std::getenv("ZIMORA_AUDIO_DRIVER");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driver);
        ::setenv("ZIMORA_AUDIO_DRIVER", c.driver, 1);
        ::setenv("ZIMORA_AUDIO_FILE", "/dev/full", 1);
        Start(c.settings);
        window_->Action("RandomSolitaireGame1")->trigger();
        int freeTile = 1;
        while (!IsTileFree(State().board.board, State().board.tiles, freeTile, FreeRule::Standard))
            ++freeTile;
        for (int i = 0; i < 250 && StatusText() != c.told; ++i) {
            ClickTile(freeTile);
            QTest::qWait(20);
        }
        EXPECT_EQ(StatusText(), c.told);
        window_.reset();
    }
    ::setenv("ZIMORA_AUDIO_DRIVER", driver.c_str(), 1);
    ::unsetenv("ZIMORA_AUDIO_FILE");
}

// With music on, a device that was missing is tried again now and then, and once it is there
// the music plays: here the piece that the player switched on while there was none, which
// could not load then.
TEST_F(GameWindowTest, TheMusicComesBackWithItsDevice) {
    const QString device = installation_.File("device");
    const std::string driver = std::getenv("ZIMORA_AUDIO_DRIVER");
    ::setenv("ZIMORA_AUDIO_DRIVER", "file", 1);
    ::setenv("ZIMORA_AUDIO_FILE", (device + "/sound.raw").toStdString().c_str(), 1);
    Start("[Zimora]\r\nPlayMusic=1\r\nStartMusic=1\r\nCoolStatus=0\r\n");
    TickUntil([&] { return StatusText().startsWith("No sound device"); });
    EXPECT_TRUE(StatusText().startsWith("No sound device")) << StatusText().toStdString();
    window_->Action("PlayMusic")->trigger();
    window_->Action("PlayMusic")->trigger();
    EXPECT_EQ(window_->Music()->Player().State(), MusicState::Closed);

    installation_.MakeFolder("device");
    const auto musicHeard = [&] {
        QFile sound(device + "/sound.raw");
        if (!sound.open(QIODevice::ReadOnly))
            return false;
        const QByteArray samples = sound.readAll();
        return std::any_of(samples.begin(), samples.end(), [](char byte) { return byte != 0; });
    };
    for (int i = 0; i < 1000 && !musicHeard(); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(musicHeard());
    EXPECT_EQ(window_->Music()->Player().State(), MusicState::Playing);
    TickUntil([&] { return StatusText() == "The sound device is back"; });
    EXPECT_EQ(StatusText(), "The sound device is back");
    window_.reset();
    ::setenv("ZIMORA_AUDIO_DRIVER", driver.c_str(), 1);
    ::unsetenv("ZIMORA_AUDIO_FILE");
}

TEST_F(GameWindowTest, FirstStartInAnEmptyFolderTakesEveryDefault) {
    Start({});
    const QScreen* screen = window_->screen();
    EXPECT_EQ(window_->pos(), QPoint(0, 0)); // PreviousRes defaults to this screen's width
    EXPECT_EQ(State().GameMode, ModeStopped);
    EXPECT_TRUE(window_->Welcome()->isVisible());
    EXPECT_EQ(window_->LayoutItem(State().CheckedLayout)->text().remove(u'&'), "Traditional");
    EXPECT_EQ(window_->Music()->Names()[window_->Music()->MidiNumber() - 1], "Night");
    EXPECT_TRUE(State().Options.PlayMusic);
    EXPECT_TRUE(window_->Tools()->Button(Command::SetMusic)->isEnabled());
    TickUntil([&] { return StatusText() == "Zimora 6.0 - Mah-Jongg tile games"; });
    EXPECT_EQ(StatusText(), "Zimora 6.0 - Mah-Jongg tile games");
    EXPECT_GT(screen->geometry().width(), 0);
}

TEST_F(GameWindowTest, ChecksAndPlaceComeFromTheSettingsFile) {
    const int width = QGuiApplication::primaryScreen()->geometry().width();
    Start("[Zimora]\r\nHighlight=0x2\r\nInvert=5\r\nShowMoves=0\r\nPlayMusic=0\r\n"
          "CurrentPlayer1=  Alice  \r\nBackground=0\r\nBoardNumber=2\r\nMidiNumber=3\r\n"
          "Tileset=1\r\nShowToolbar=0\r\nCoolMenu=0\r\nXPos=30\r\nYPos=40\r\nPreviousRes=" +
          QByteArray::number(width) + "\r\nUnknownKey=kept\r\n[Other]\r\na=b\r\n");
    auto checked = [&](const char* item) {
        return window_->findChild<QAction*>(item)->isChecked();
    };
    EXPECT_TRUE(checked("Highlight3"));
    EXPECT_FALSE(checked("Highlight4"));
    EXPECT_TRUE(checked("Invert"));
    EXPECT_FALSE(checked("ShowMovesLeft"));
    EXPECT_TRUE(checked("Kanji1"));
    EXPECT_TRUE(checked("MahJongg1"));
    EXPECT_TRUE(checked("Layout2"));
    EXPECT_TRUE(checked("Music3"));
    EXPECT_FALSE(checked("ShowToolbar"));
    EXPECT_FALSE(window_->Tools()->isVisible());
    EXPECT_EQ(window_->pos(), QPoint(30, 40));
    EXPECT_EQ(State().Options.PlayerName, "Alice");

    window_->close();
    const QString written = installation_.Read("Zimora.ini");
    EXPECT_TRUE(written.contains("Invert=1\r\n"));
    EXPECT_TRUE(written.contains("Highlight=2\r\n"));
    EXPECT_TRUE(written.contains("BoardNumber=2\r\n"));
    EXPECT_TRUE(written.contains("MidiNumber=3\r\n"));
    EXPECT_TRUE(written.contains("UnknownKey=kept\r\n"));
    EXPECT_TRUE(written.contains("[Other]\r\na=b\r\n"));
}

// A place far off every screen, as a settings file of another machine may hold, opens the
// window centred, and the close writes that place back.
TEST_F(GameWindowTest, APlaceOffEveryScreenOpensTheWindowCentred) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Start(kQuietSettings + "XPos=50000\r\nYPos=-40000\r\nPreviousRes=" +
          QByteArray::number(screen.width()) + "\r\n");
    const QPoint centred((screen.width() - 704) / 2, (screen.height() - 468) / 2);
    EXPECT_EQ(window_->pos(), centred);
    window_->close();
    EXPECT_TRUE(QString(installation_.Read("Zimora.ini"))
                    .contains(QString("XPos=%1\r\nYPos=%2\r\n").arg(centred.x()).arg(centred.y())))
        << installation_.Read("Zimora.ini").toStdString();
}

// The window opens as large as, and in the state, it was closed; a size beyond the screen, as a
// hostile or foreign file may hold, is cut to it; full screen and back returns to the state
// before it.
TEST_F(GameWindowTest, SizeAndStateAreKeptBetweenRuns) {
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    Start(kQuietSettings + "WindowWidth=700\r\nWindowHeight=500\r\nWindowState=1\r\n");
    EXPECT_TRUE(window_->isMaximized());
    EXPECT_EQ(window_->normalGeometry().size(), QSize(700, 500));
    EXPECT_TRUE(window_->Action("FullScreen1")->isEnabled());
    window_->Action("FullScreen1")->trigger();
    EXPECT_TRUE(window_->isFullScreen());
    EXPECT_TRUE(window_->Action("FullScreen1")->isChecked());
    window_->Action("FullScreen1")->trigger();
    EXPECT_TRUE(window_->isMaximized());
    EXPECT_FALSE(window_->Action("FullScreen1")->isChecked());
    window_->close();
    EXPECT_TRUE(QString(installation_.Read("Zimora.ini"))
                    .contains("\r\nWindowWidth=700\r\nWindowHeight=500\r\nWindowState=1\r\n"));

    Start(kQuietSettings + "WindowWidth=90000\r\nWindowHeight=2\r\nWindowState=7\r\n");
    EXPECT_FALSE(window_->isMaximized() || window_->isFullScreen());
    EXPECT_EQ(window_->size(), QSize(room.width(), window_->minimumHeight()));
    // The desktop's own key, never About's F11.
    const QList<QKeySequence> keys = window_->Action("FullScreen1")->shortcuts();
    EXPECT_FALSE(keys.isEmpty());
    EXPECT_FALSE(keys.contains(QKeySequence(Qt::Key_F11)));
}

TEST_F(GameWindowTest, CloseWritesEveryKeyInOrderAndTheScores) {
    Start({});
    window_->move(12, 34);
    window_->close();
    const QStringList lines = QString(installation_.Read("Zimora.ini")).split("\r\n");
    QStringList keys;
    bool inSection = false;
    for (const QString& line : lines) {
        if (line.startsWith('['))
            inSection = line == "[Zimora]";
        else if (inSection && line.contains('='))
            keys << line.section('=', 0, 0);
    }
    const QStringList expected = {"Highlight",
                                  "Invert",
                                  "ShowMoves",
                                  "PlayMusic",
                                  "PlaySounds",
                                  "CurrentPlayer1",
                                  "Background",
                                  "BoardNumber",
                                  "MidiNumber",
                                  "Tileset",
                                  "SetRes800",
                                  "LastLoadedTileset",
                                  "LastLoadedBackground",
                                  "StartDirectly",
                                  "StartMusic",
                                  "ShowHallOfFame",
                                  "ShowToolbar",
                                  "ShowStatus",
                                  "ShowGirls",
                                  "CoolMenu",
                                  "CoolMouse",
                                  "CoolStatus",
                                  "CoolToolbar",
                                  "TileRivers",
                                  "ShowTime",
                                  "FlatButtons",
                                  "EnableHall",
                                  "Shadows",
                                  "Vertical",
                                  "Winnable",
                                  "Shuffable",
                                  "Animate",
                                  "AnimateClicks",
                                  "ShowTile",
                                  "OnlyPossible",
                                  "RandomMusic",
                                  "RandomSeed",
                                  "XPos",
                                  "YPos",
                                  "WPos",
                                  "HPos",
                                  "PreviousRes",
                                  "Zoom",
                                  "WatchWinnable",
                                  "SoundFont",
                                  "WindowWidth",
                                  "WindowHeight",
                                  "WindowState"};
    EXPECT_EQ(keys, expected);
    const QString written = installation_.Read("Zimora.ini");
    EXPECT_TRUE(written.contains("XPos=12\r\nYPos=34\r\n"));
    EXPECT_TRUE(written.contains("Background=4\r\n"));
    EXPECT_TRUE(written.contains("Tileset=3\r\n"));
    const QString scores = installation_.Read("Hallfame.ini");
    for (const char* section : {"[Rivers]", "[Rivers2]", "[Memory]", "[Memory2]", "[Clicks]"})
        EXPECT_TRUE(scores.contains(section)) << section;
}

TEST_F(GameWindowTest, SolitaireWonByMouseReleasesEntersTheHallOfFame) {
    Start();
    Ticks(1); // the title message has appeared, so the game's own message replaces it
    QTest::mouseClick(window_->Welcome()->Button(Command::StartGame), Qt::LeftButton);
    ASSERT_EQ(State().GameMode, ModeSolitaire);
    Ticks(2);
    EXPECT_EQ(window_->StatusBar()->TilesLeftLine()->text(), "144");
    EXPECT_EQ(StatusText(), "New game started.");

    clock_.Advance(65 * 1000);
    ClearBoardByClicks();
    ASSERT_EQ(State().board.TilesLeft, 0);
    const int total = 65 + State().MalusSeconds;

    bool nameEntry = false;
    QString reachedText;
    ModalAnswer player([&](QWidget* modal) {
        auto* help = qobject_cast<HelpWindow*>(modal);
        ASSERT_NE(help, nullptr);
        nameEntry = help->CurrentPage() == HelpPage::HallOfFame && help->HallEdit1()->isVisible() &&
                    !help->LayoutComboBox()->isVisible();
        reachedText = help->HallLabel1()->text();
        help->HallEdit1()->selectAll();
        // A name in several scripts, its last character outside the basic plane, typed as a
        // keyboard sends it: one key per character.
        for (const char32_t c : QStringLiteral("Zoë 山田😀").toUcs4()) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                          QString::fromUcs4(&c, 1));
            QApplication::sendEvent(help->HallEdit1(), &key);
        }
        QTest::mouseClick(help->ReturnButton(), Qt::LeftButton);
    });
    TickUntil([&] { return State().GameMode == ModeGameOver && player.count == 1; });
    ASSERT_EQ(State().GameMode, ModeGameOver);
    EXPECT_TRUE(nameEntry);
    EXPECT_TRUE(reachedText.startsWith("You reached rank #1, ")) << reachedText.toStdString();

    Ticks(2);
    const QString time =
        QString("%1:%2").arg(total / 60, 2, 10, QChar('0')).arg(total % 60, 2, 10, QChar('0'));
    EXPECT_EQ(StatusText(), "You WON ! Your time is : " + time);
    EXPECT_EQ(window_->StatusBar()->TilesLeftLine()->text(), "");
    EXPECT_TRUE(window_->Welcome()->isVisible());
    EXPECT_EQ(State().Scores.Entry(1, State().ScoreColumn).Name(), "Zoë 山田😀 ");

    window_->close();
    const QString scores = installation_.Read("Hallfame.ini");
    EXPECT_TRUE(scores.contains(QStringLiteral("[Traditional]\r\nRank1=Zoë 山田😀 ")))
        << scores.toStdString();
    EXPECT_TRUE(installation_.Read("Zimora.ini")
                    .contains(QStringLiteral("CurrentPlayer1=Zoë 山田😀\r\n").toUtf8()));
}

// The menu item is on only once a numbered game is over; the replay runs on the window's timer
// while the solver answers from its own thread, and Stop ends it.
TEST_F(GameWindowTest, ShowASolutionReplaysANumberedGameOnceItIsStopped) {
    Start("[Zimora]\r\nPlayMusic=0\r\nCoolStatus=0\r\nRandomSeed=7\r\n");
    QAction* show = window_->Action("ShowSolution");
    EXPECT_FALSE(show->isEnabled());
    window_->Action("NewSpecificGame1")->trigger();
    ASSERT_EQ(State().GameMode, ModeSolitaire);
    const BoardState dealt = State().board;
    Ticks(1);
    EXPECT_FALSE(show->isEnabled());
    window_->Action("Stop1")->trigger();
    EXPECT_TRUE(show->isEnabled());

    show->trigger();
    EXPECT_EQ(State().GameMode, ModeReplay);
    EXPECT_EQ(State().board, dealt);
    EXPECT_FALSE(show->isEnabled());
    EXPECT_FALSE(window_->Welcome()->isVisible());
    TickUntil([&] { return StatusText() == "Showing a solution of game #7."; });
    ASSERT_EQ(StatusText(), "Showing a solution of game #7.");
    for (int step = 0; step < 100 && State().board.TilesLeft > 140; ++step) {
        clock_.Advance(100);
        Ticks(1);
    }
    EXPECT_EQ(State().board.TilesLeft, 140);

    window_->Action("Stop1")->trigger();
    EXPECT_EQ(State().GameMode, ModeStopped);
    EXPECT_TRUE(show->isEnabled());
}

TEST_F(GameWindowTest, LosingTheForegroundPausesAndComingBackResumes) {
    Start();
    window_->Action("RandomSolitaireGame1")->trigger();
    clock_.Advance(3000);
    Ticks(1);
    Send(QEvent::WindowDeactivate);
    EXPECT_EQ(State().GameMode, ModePaused);
    EXPECT_EQ(window_->Action("Pause1")->text(), "&Continue");
    EXPECT_EQ(window_->Tools()->Button(Command::Pause)->text(), "Play");

    clock_.Advance(60 * 1000);
    Send(QEvent::WindowActivate);
    EXPECT_EQ(State().GameMode, ModeSolitaire);
    EXPECT_EQ(window_->Action("Pause1")->text(), "&Pause");
    Ticks(1);
    EXPECT_EQ(State().ElapsedSeconds, 3);
    EXPECT_EQ(window_->StatusBar()->TimeLine()->text(), "00:03");
}

TEST_F(GameWindowTest, HelpWindowPausesTheGameAndNeverOpensForTwoPlayers) {
    Start();
    window_->Action("RandomSolitaireGame1")->trigger();
    clock_.Advance(2000);
    Mode modeInside = ModeNone;
    ModalAnswer player([&](QWidget* modal) {
        modeInside = State().GameMode;
        clock_.Advance(60 * 1000);
        QTest::mouseClick(qobject_cast<HelpWindow*>(modal)->ReturnButton(), Qt::LeftButton);
    });
    window_->Action("Contents1")->trigger();
    EXPECT_EQ(player.count, 1);
    EXPECT_EQ(modeInside, ModePaused);
    EXPECT_EQ(State().GameMode, ModeSolitaire);
    Ticks(1);
    EXPECT_EQ(State().ElapsedSeconds, 2);

    window_->Action("MahJonggSolitaire2PlayerSingleComputer1")->trigger();
    ASSERT_EQ(State().GameMode, ModeTwoPlayer);
    window_->Run(Command::Contents);
    window_->Run(Command::HallOfFame);
    EXPECT_EQ(player.count, 1);
}

TEST_F(GameWindowTest, TheClockRunsOnWhileAQuestionIsOpen) {
    Start();
    window_->Action("RandomSolitaireGame1")->trigger();
    QString timeInside;
    ModalAnswer player([&](QWidget* modal) {
        clock_.Advance(5000);
        Ticks(2);
        timeInside = window_->StatusBar()->TimeLine()->text();
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Cancel)->click();
    });
    window_->Action("Vertical")->trigger(); // asks first during a solitaire game
    EXPECT_EQ(player.count, 1);
    EXPECT_EQ(timeInside, "00:05");
    EXPECT_EQ(State().GameMode, ModeSolitaire);
    EXPECT_FALSE(window_->Action("Vertical")->isChecked());
}

TEST_F(GameWindowTest, HelpOpenedWithNoGameLeavesTheModeAsItWas) {
    Start();
    ModalAnswer player([&](QWidget* modal) {
        QTest::mouseClick(qobject_cast<HelpWindow*>(modal)->ReturnButton(), Qt::LeftButton);
    });
    window_->Action("WhatsNew1")->trigger();
    EXPECT_EQ(player.count, 1);
    EXPECT_EQ(window_->HelpForm()->CurrentPage(), HelpPage::WhatsNew);
    EXPECT_EQ(State().GameMode, ModeStopped);
    EXPECT_TRUE(window_->Welcome()->isVisible());
}

TEST_F(GameWindowTest, HallOfFamePageBrowsesTablesAndResetsOne) {
    installation_.Write("Hallfame.ini", "[Rivers]\r\nRank1=Champion   90    0\r\n");
    Start();
    QString firstRow;
    QString header;
    int rows = 0;
    ModalAnswer player([&](QWidget* modal) {
        auto* help = qobject_cast<HelpWindow*>(modal);
        EXPECT_TRUE(help->LayoutComboBox()->isVisible());
        EXPECT_FALSE(help->HallEdit1()->isVisible());
        EXPECT_EQ(help->LayoutComboBox()->currentText(), "Traditional Layout");
        help->LayoutComboBox()->setCurrentIndex(
            help->LayoutComboBox()->findText("Mahjongg Rivers (Easy)"));
        rows = help->Scores()->topLevelItemCount();
        firstRow = help->Scores()->topLevelItem(0)->text(1) + "|" +
                   help->Scores()->topLevelItem(0)->text(2);
        help->LayoutComboBox()->setCurrentIndex(
            help->LayoutComboBox()->findText("Mahjongg Clicks"));
        header = help->Scores()->headerItem()->text(2);
        QTest::mouseClick(help->ReturnButton(), Qt::LeftButton);
    });
    window_->Action("Halloffame1")->trigger();
    EXPECT_EQ(player.count, 1);
    EXPECT_EQ(rows, 10);
    EXPECT_EQ(firstRow, "Champion|01:30");
    EXPECT_EQ(header, "Tiles left");
}

// Under a French locale the menus, the status line, the questions and the numbers of the counted
// messages speak French, and Qt's own buttons too; a Hebrew locale mirrors the window.
TEST_F(GameWindowTest, AFrenchLocaleTranslatesMenusAndMessages) {
    {
        const Translations french(QLocale("fr_FR"), ZIMORA_OUTPUT_DIR "/translations");
        ASSERT_TRUE(french.Translated());
        Start();
        EXPECT_EQ(window_->Menus()[1]->title(), "&Jeu");
        EXPECT_EQ(window_->Action("GiveHint")->text(), "&Indice");
        Ticks(1); // the title message has appeared, so the game's own message replaces it
        window_->Action("RandomSolitaireGame1")->trigger();
        Ticks(2);
        EXPECT_EQ(StatusText(), QStringLiteral("Nouvelle partie commencée."));
        EXPECT_EQ(TranslatedText("Status", "Tiles shuffled. 5 new moves found."),
                  QStringLiteral("Tuiles mélangées. 5 nouveaux coups trouvés."));
        EXPECT_EQ(TranslatedText("Status", "Specific Board started. Random Seed #1"),
                  QStringLiteral("Partie numérotée commencée. Graine aléatoire n° 1"));
        EXPECT_EQ(TranslatedText("Status", "Layout ARENA selected."), "Layout ARENA selected.")
            << "a text that is not marked stays as it is";
        EXPECT_EQ(TranslatedText("Status", Message("Layout %1 selected.").With("PAUSE")),
                  QStringLiteral("Disposition PAUSE choisie."))
            << "the pattern is translated, the name put in as it is";
        const Message won = Message("You WON ! Your time is : %1").With("03:40");
        const Message note = Message(" - New best on game #%1 (was %2) !").With("42").With("04:00");
        EXPECT_EQ(TranslatedText("Status", Message::Joined(won, note)),
                  QStringLiteral("Vous avez GAGNÉ ! Votre temps : 03:40 - Nouveau record sur la "
                                 "partie n° 42 (il était de 04:00) !"));
        EXPECT_EQ(
            TranslatedText(
                "Status",
                Message::Joined(Message::Counted("Specific Board started. Random Seed #%n", 7),
                                Message(" - Your best on game #%1: %2").With("7").With("03:10"))),
            QStringLiteral("Partie numérotée commencée. Graine aléatoire n° 7 - Votre record "
                           "sur la partie n° 7 : 03:10"));
        // What a screen reader says, the names of the tiles translated in their turn.
        EXPECT_EQ(TranslatedText(
                      "Speech",
                      Message("Pair removed: %1 and %2.").WithText("Dot 3").WithText("Red dragon")),
                  QStringLiteral("Paire retirée : Cercle 3 et Dragon rouge."));
        // A reason inside a message, and a menu caption inside a sentence without its mark.
        const Message unread = Message("Cannot read the picture %1: %2.")
                                   .With("Tilesets/pai.bmp")
                                   .WithText("the file is empty");
        const Message instead = Message(" Zimora shows the tileset \"%1\" instead.")
                                    .WithText(Message::MenuCaption("&Blue borders"));
        EXPECT_EQ(TranslatedText("Message", Message::Joined(unread, instead)),
                  QStringLiteral("Impossible de lire l'image Tilesets/pai.bmp : le fichier est "
                                 "vide. Zimora affiche à la place le jeu de tuiles « Bords "
                                 "bleus »."));

        // The Statistics page heads its tables in French; Statistics.ini keeps the English keys.
        QStringList headings;
        {
            ModalAnswer statistics([&](QWidget* modal) {
                auto* help = qobject_cast<HelpWindow*>(modal);
                ASSERT_NE(help, nullptr);
                const auto* games = help->findChild<QComboBox*>("StatisticsGameComboBox");
                for (int i = 0; i < games->count(); ++i)
                    headings << games->itemText(i);
                QTest::mouseClick(help->ReturnButton(), Qt::LeftButton);
            });
            window_->Action("Halloffame1")->trigger();
        }
        EXPECT_EQ(headings, (QStringList{"Solitaire", "Deux joueurs",
                                         QStringLiteral("Mahjongg Rivières (facile)"),
                                         QStringLiteral("Mahjongg Rivières (difficile)"),
                                         QStringLiteral("Mahjongg Mémoire (facile)"),
                                         QStringLiteral("Mahjongg Mémoire (difficile)"),
                                         "Mahjongg Clics"}))
            << headings.join(',').toStdString();

        QString question;
        QString cancel;
        ModalAnswer player([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            question = box->text();
            cancel = box->button(QMessageBox::Cancel)->text();
            box->button(QMessageBox::Cancel)->click();
        });
        window_->Action("Vertical")->trigger();
        EXPECT_TRUE(question.startsWith(QStringLiteral("Pour changer de mode de jeu")))
            << question.toStdString();
        EXPECT_EQ(cancel, "Annuler");
        window_.reset();
    }
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    {
        const Translations hebrew(QLocale("he_IL"), ZIMORA_OUTPUT_DIR "/translations");
        EXPECT_FALSE(hebrew.Translated()) << "no Hebrew translation of the game's own texts";
        EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    }
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

// Names in any script come back from the file to the list exactly; so does a name that an older
// version wrote in Windows-1252.
TEST_F(GameWindowTest, HallOfFameListShowsNamesInAnyScript) {
    const QStringList names = {"Zoë Łucj",   "Дмитрий",  "Αλέξανδρ", "山田Zoë Ł",
                               "さくらひな", "محمد علي", "😀🀄😀🀄😀🀄😀🀄", "Jörg"};
    QByteArray file = "[Traditional]\r\n";
    for (int i = 0; i < names.size() - 1; ++i) {
        const QString field = names[i] + QString(8 - names[i].toUcs4().size(), ' ');
        file +=
            QStringLiteral("Rank%1=%2  %3    0\r\n").arg(i + 1).arg(field).arg(100 + i).toUtf8();
    }
    file += "Rank8=J\xF6rg      300    0\r\n";
    installation_.Write("Hallfame.ini", file);
    Start();
    QStringList shown;
    ModalAnswer player([&](QWidget* modal) {
        auto* help = qobject_cast<HelpWindow*>(modal);
        for (int row = 0; row < names.size(); ++row)
            shown.push_back(help->Scores()->topLevelItem(row)->text(1).trimmed());
        QTest::mouseClick(help->ReturnButton(), Qt::LeftButton);
    });
    window_->Action("Halloffame1")->trigger();
    EXPECT_EQ(shown, names);
}

TEST_F(GameWindowTest, ARefusedWriteIsToldOnceAndTheWindowStillCloses) {
    Start();
    installation_.MakeFolder("Zimora.ini.tmp");
    installation_.MakeFolder("Hallfame.ini.tmp");
    QString told;
    ModalAnswer player([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        told = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    window_->Run(Command::Exit);
    EXPECT_EQ(player.count, 1);
    EXPECT_TRUE(told.contains("Zimora.ini")) << told.toStdString();
    EXPECT_TRUE(told.contains("Hallfame.ini")) << told.toStdString();
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(GameWindowTest, LayoutItemStartsAGameOnThatLayout) {
    Start();
    Ticks(1);
    QAction* pyramid = nullptr;
    for (int number = 1; window_->LayoutItem(number) != nullptr; ++number)
        if (window_->LayoutItem(number)->text().remove(u'&') == "Pyramid")
            pyramid = window_->LayoutItem(number);
    ASSERT_NE(pyramid, nullptr);
    pyramid->trigger();
    EXPECT_EQ(State().GameMode, ModeSolitaire);
    EXPECT_TRUE(pyramid->isChecked());
    EXPECT_EQ(window_->LayoutItem(State().CheckedLayout), pyramid);
    EXPECT_EQ(State().Status.Message, "Layout PYRAMID selected.");
}

TEST_F(GameWindowTest, MemoryFromItsWelcomeButtonTurnsAPairAndTakesItOff) {
    Start();
    Ticks(1);
    QTest::mouseClick(window_->Welcome()->findChild<QPushButton*>("MemoryEasyButton"),
                      Qt::LeftButton);
    ASSERT_EQ(State().GameMode, ModeMemory);
    EXPECT_FALSE(window_->Welcome()->isVisible());
    EXPECT_EQ(State().board.TilesLeft, 32);
    const QImage faceDown = window_->GameBoard()->Image()->copy();
    ClickTile(1);
    ClickTile(4); // tiles 1 to 4 are one face group
    EXPECT_EQ(State().SecondSelected, 4);
    EXPECT_NE(*window_->GameBoard()->Image(), faceDown) << "both faces on show";
    TickUntil([&] { return State().board.TilesLeft == 30; });
    EXPECT_EQ(State().board.TilesLeft, 30);
    EXPECT_EQ(State().SecondSelected, 0);
    TickUntil([&] { return StatusText() == "Mahjongg Memory started."; });
    EXPECT_EQ(window_->StatusBar()->TilesLeftLine()->text(), "30");
}

TEST_F(GameWindowTest, ClicksFromItsWelcomeButtonRemovesAGroup) {
    Start();
    Ticks(1);
    QTest::mouseClick(window_->Welcome()->findChild<QPushButton*>("ClicksButton"), Qt::LeftButton);
    ASSERT_EQ(State().GameMode, ModeClicks);
    ASSERT_NE(State().Look.blocks, nullptr);
    const BlockGrid& field = *State().Look.blocks;
    int column = -1, row = -1;
    for (int i = 0; i < BlockGrid::kColumns && column < 0; ++i)
        for (int j = 0; j + 1 < BlockGrid::kRows && column < 0; ++j)
            if (field(i, j) == field(i, j + 1)) {
                column = i;
                row = j;
            }
    ASSERT_GE(column, 0) << "a full field has a vertical pair";
    const QImage before = window_->GameBoard()->Image()->copy();
    QTest::mouseClick(window_->GameBoard(), Qt::LeftButton, {},
                      QPoint(State().OriginX + 32 * column + 40, State().OriginY + 32 * row + 24));
    EXPECT_LE(State().board.TilesLeft, 214);
    EXPECT_NE(*window_->GameBoard()->Image(), before);
    while (window_->TheGame().Animating())
        Ticks(1);
    Ticks(2);
    EXPECT_EQ(window_->StatusBar()->TilesLeftLine()->text(),
              QString::number(State().board.TilesLeft));
    EXPECT_EQ(window_->StatusBar()->TimeLine()->text(), "");
}

TEST_F(GameWindowTest, SidePanelFollowsItsOptions) {
    Start();
    const QImage withGirl = window_->SidePanelImage()->Image()->copy();
    window_->Action("ShowGirls")->trigger();
    const QImage withTitle = window_->SidePanelImage()->Image()->copy();
    EXPECT_NE(withGirl, withTitle);
    EXPECT_NE(withTitle.copy(0, 302, 92, 166), withGirl.copy(0, 302, 92, 166));

    window_->Action("ShowSidePanel")->trigger();
    EXPECT_FALSE(window_->SidePanelImage()->isVisible());
    window_->Action("ShowSidePanel")->trigger();
    EXPECT_TRUE(window_->SidePanelImage()->isVisible());
}

// At every size of the window the board and the side panel are composed from the art drawn for
// their scale and fill the window as far as their proportions let them, and a click finds the
// tile under the mouse.
TEST_F(GameWindowTest, AtEveryWindowSizeTheBoardFillsItAndClicksFindTheirTile) {
    Start();
    window_->Action("RandomSolitaireGame1")->trigger();
    const QSize normal = window_->size();
    const GameState& state = State();
    int tile = 1;
    while (!IsTileFree(state.board.board, state.board.tiles, tile, FreeRule::Standard))
        ++tile;
    const Position p = state.board.tiles[tile];
    const QPointF face(CoordX(p.x - 1, p.z - 1, state.OriginX) + 20,
                       CoordY(p.y - 1, p.z - 1, state.OriginY) + 25);

    struct Case {
        QSize larger;
        double zoom; // the width decides: the window grows more in height than the pictures
        qreal artScale;
    };
    for (const Case& c : {Case{{704 + 92, 468}, 2.0, 2.0}, Case{{500, 350}, 1296.0 / 796, 2.0},
                          Case{{-398, -234}, 0.5, 1.0}, Case{{3, 2}, 1.0, 1.0}}) {
        window_->resize(normal + c.larger);
        TickUntil([&] { return window_->GameBoard()->Image()->devicePixelRatio() == c.artScale; });
        const BoardWidget* board = window_->GameBoard();
        EXPECT_DOUBLE_EQ(board->Zoom(), c.zoom) << c.larger.width();
        EXPECT_EQ(board->width(), std::lround(704 * c.zoom)) << c.larger.width();
        // The pictures are centred, the window's black around them.
        const QRect stage = board->parentWidget()->rect();
        const QRect pictures = board->geometry().united(window_->SidePanelImage()->geometry());
        EXPECT_LE(std::abs(pictures.center().x() - stage.center().x()), 1) << c.larger.width();
        EXPECT_LE(std::abs(pictures.center().y() - stage.center().y()), 1) << c.larger.width();
        // They fill it across or down, but for the few pixels that keep a whole zoom sharp.
        EXPECT_TRUE(pictures.width() * 1.02 >= stage.width() ||
                    pictures.height() * 1.02 >= stage.height())
            << c.larger.width();

        QTest::mouseClick(window_->GameBoard(), Qt::LeftButton, {}, (face * c.zoom).toPoint());
        EXPECT_EQ(state.FirstSelected, tile) << c.larger.width();
        QTest::mouseClick(window_->GameBoard(), Qt::RightButton, {}, (face * c.zoom).toPoint());
        EXPECT_EQ(state.FirstSelected, 0) << c.larger.width();
    }
    window_->resize(normal + QSize(704 + 92, 468));
    TickUntil([&] { return window_->GameBoard()->Image()->devicePixelRatio() == 2.0; });
    EXPECT_EQ(window_->GameBoard()->Image()->size(), QSize(1408, 936));
    EXPECT_EQ(window_->SidePanelImage()->Image()->size(), QSize(184, 944));
}

// The room the pictures leave across or down shows the board's background running on: each
// pixel beside an edge of the board is the board's pixel as far inside it, and a new background
// shows there as soon as it shows on the board.
TEST_F(GameWindowTest, TheRoomAroundTheBoardShowsItsBackgroundMirroredAtItsEdges) {
    Start();
    const QSize normal = window_->size();
    const BoardWidget* board = window_->GameBoard();
    QWidget* stage = board->parentWidget();
    for (const char* background : {"None1", "Dragons1"}) {
        window_->Action(background)->trigger();
        Ticks(1); // no game runs: the timer keeps the background in view
        const QImage& picture = *board->Image();
        // Wider, the room is to the left of the board; taller, above it. The zoom stays 1.
        for (const QSize larger : {QSize(300, 0), QSize(0, 200)}) {
            window_->resize(normal + larger);
            QApplication::processEvents();
            ASSERT_EQ(board->Zoom(), 1.0);
            const QImage shown = stage->grab().toImage();
            const QPoint corner = board->geometry().topLeft();
            const bool left = larger.width() > 0;
            ASSERT_GT(left ? corner.x() : corner.y(), 20) << background;
            for (int depth : {0, 1, 5, 19})
                for (int along : {0, 111, 467}) {
                    const QPoint inside = left ? QPoint(depth, along) : QPoint(along, depth);
                    const QPoint beside = left ? QPoint(corner.x() - 1 - depth, corner.y() + along)
                                               : QPoint(corner.x() + along, corner.y() - 1 - depth);
                    EXPECT_EQ(shown.pixel(beside), picture.pixel(inside))
                        << background << " " << larger.width() << " " << depth << " " << along;
                }
        }
        window_->resize(normal);
    }
}

TEST_F(GameWindowTest, TilesetAndBackgroundMenusChangeThePictures) {
    Start();
    const QImage blue = window_->HelpForm()->Pai()->grab().toImage();
    window_->Action("MahJongg2")->trigger();
    EXPECT_TRUE(window_->Action("MahJongg2")->isChecked());
    EXPECT_FALSE(window_->Action("MahJongg3")->isChecked());
    EXPECT_NE(window_->HelpForm()->Pai()->grab().toImage(), blue); // the tile table follows

    window_->Action("None1")->trigger();
    EXPECT_TRUE(window_->Action("None1")->isChecked());
    Ticks(1); // no game runs: the timer keeps the background in view
    const QImage& board = *window_->GameBoard()->Image();
    EXPECT_EQ(board.pixel(100, 100), qRgb(0, 128, 128));
    EXPECT_EQ(board.pixel(0, 0), qRgb(0, 0, 0));

    window_->close();
    const QString written = installation_.Read("Zimora.ini");
    EXPECT_TRUE(written.contains("Background=2\r\n"));
    EXPECT_TRUE(written.contains("Tileset=2\r\n"));
}

TEST_F(GameWindowTest, BeginsAGameAtOnceWhenAskedTo) {
    Start(kQuietSettings + "StartDirectly=1\r\n");
    EXPECT_EQ(State().GameMode, ModeSolitaire);
    EXPECT_FALSE(window_->Welcome()->isVisible());
}

TEST_F(GameWindowTest, MusicPieceChosenWhileMusicIsOffPlaysWhenItIsSwitchedOn) {
    Start();
    QAction* sakura = window_->findChild<QAction*>("Music6");
    ASSERT_NE(sakura, nullptr);
    EXPECT_EQ(sakura->text().remove(u'&'), "Sakura");
    EXPECT_FALSE(window_->Tools()->Button(Command::SetMusic)->isEnabled());
    sakura->trigger();
    EXPECT_TRUE(sakura->isChecked());
    EXPECT_EQ(window_->Music()->MidiNumber(), 6);
    EXPECT_FALSE(window_->Music()->Player().IsOpen());

    window_->Action("PlayMusic")->trigger();
    EXPECT_TRUE(window_->Tools()->Button(Command::SetMusic)->isEnabled());
    EXPECT_EQ(window_->Music()->Player().State(), MusicState::Playing);
    QTest::mouseClick(window_->Tools()->Button(Command::SetMusic), Qt::LeftButton);
    EXPECT_EQ(window_->Music()->Player().State(), MusicState::Paused);

    window_->close();
    EXPECT_TRUE(installation_.Read("Zimora.ini").contains("MidiNumber=6\r\n"));
}

TEST_F(GameWindowTest, AMusicPieceThatCannotBePlayedIsToldOnceAndTheGameGoesOn) {
    // A Musics folder of its own (the installation's is linked from the build): one piece that
    // plays and one that cannot.
    ASSERT_TRUE(QFile::remove(installation_.File("Musics")));
    installation_.MakeFolder("Musics");
    ASSERT_TRUE(QFile::link(QDir(ZIMORA_OUTPUT_DIR).filePath("Musics/Night.mid"),
                            installation_.File("Musics/Night.mid")));
    installation_.Write("Musics/AAA Broken.mid", "MThd but not really a MIDI file");
    Start();
    QAction* broken = window_->findChild<QAction*>("Music1");
    ASSERT_NE(broken, nullptr);
    ASSERT_EQ(broken->text().remove(u'&'), "AAA Broken");
    window_->Action("PlayMusic")->trigger();
    broken->trigger();
    Ticks(2);
    const QString told = StatusText();
    EXPECT_TRUE(told.contains("AAA Broken.mid")) << told.toStdString();

    window_->Action("RandomSolitaireGame1")->trigger();
    EXPECT_EQ(State().GameMode, ModeSolitaire);
    Ticks(2);
    EXPECT_EQ(StatusText(), "New game started.");
    window_->findChild<QAction*>("Music2")->trigger(); // Night
    broken->trigger();
    Ticks(2);
    EXPECT_EQ(StatusText(), "New game started.") << "the same problem is not told again";
}

// Music plays on its own thread: the timer rests while a piece plays, and steps when it ends,
// so that the piece starts again at once.
TEST_F(GameWindowTest, MusicLetsTheTimerRestUntilThePieceEnds) {
    ASSERT_TRUE(QFile::remove(installation_.File("Musics")));
    installation_.MakeFolder("Musics");
    // One note at the default tempo of 120 beats a minute, 96 ticks a beat: ten seconds long,
    // and a quarter of a second.
    static const char kLongPiece[] = "MThd\0\0\0\6\0\0\0\1\0\x60"
                                     "MTrk\0\0\0\x0d"
                                     "\0\x90\x3c\x60"
                                     "\x8f\0\x80\x3c\x40"
                                     "\0\xff\x2f\0";
    static const char kShortPiece[] = "MThd\0\0\0\6\0\0\0\1\0\x60"
                                      "MTrk\0\0\0\x0c"
                                      "\0\x90\x3c\x60"
                                      "\x30\x80\x3c\x40"
                                      "\0\xff\x2f\0";
    installation_.Write("Musics/Long.mid", QByteArray(kLongPiece, sizeof kLongPiece - 1));
    installation_.Write("Musics/Short.mid", QByteArray(kShortPiece, sizeof kShortPiece - 1));
    Start("[Zimora]\r\nPlayMusic=1\r\nStartMusic=1\r\nMidiNumber=1\r\nCoolStatus=0\r\n");
    const QTimer* timer = window_->findChild<QTimer*>("Timer");
    const MidiPlayer& player = window_->Music()->Player();
    Ticks(2);
    EXPECT_EQ(player.State(), MusicState::Playing);
    EXPECT_EQ(timer->interval(), MainWindow::kRestInterval) << "ten seconds of music to go";

    window_->findChild<QAction*>("Music2")->trigger();
    bool ended = false;
    bool playsAgain = false;
    for (int i = 0; i < 250 && !playsAgain; ++i) {
        QTest::qWait(20);
        ended = ended || player.State() == MusicState::Ended;
        playsAgain = ended && player.State() == MusicState::Playing;
    }
    EXPECT_TRUE(playsAgain);
    Ticks(1);
    EXPECT_LE(timer->interval(), 250) << "a step when the short piece ends";
}

TEST_F(GameWindowTest, RiversStartsFromItsWelcomeButtonAndSlidesAPairOff) {
    Start();
    Ticks(1);
    QTest::mouseClick(window_->Welcome()->findChild<QPushButton*>("RiversEasyButton"),
                      Qt::LeftButton);
    ASSERT_EQ(State().GameMode, ModeRivers);
    EXPECT_EQ(State().ScoreColumn, kRiversEasyColumn);
    EXPECT_FALSE(window_->Welcome()->isVisible());
    EXPECT_TRUE(window_->findChild<QAction*>("RiversEasy")->isEnabled());

    // The pair joined by the longest river, so that the slide has steps to show.
    int first = 0, second = 0, longest = 0;
    const BoardState& board = State().board;
    for (int a = 1; a <= 84; ++a)
        for (int b = 1; b <= 84; ++b) {
            RiverPath path;
            if (TilesMatch(a, b) && FindRiver(board.board, board.tiles[b], board.tiles[a], path) &&
                path.length > longest) {
                first = a;
                second = b;
                longest = path.length;
            }
        }
    ASSERT_GT(longest, 1);
    const Position start = board.tiles[first];
    ClickTile(first);
    ClickTile(second);
    EXPECT_TRUE(window_->TheGame().Animating()) << "the tile slides on the timer";
    EXPECT_EQ(window_->findChild<QTimer*>("Timer")->interval(), 16) << "a step a frame";
    while (window_->TheGame().Animating())
        Ticks(1);
    EXPECT_EQ(window_->findChild<QTimer*>("Timer")->interval(), MainWindow::kTimerInterval);
    EXPECT_EQ(State().board.TilesLeft, 82);
    EXPECT_FALSE(TileTable::IsPlaced(State().board.tiles[first]));
    Ticks(2);
    EXPECT_EQ(window_->StatusBar()->TilesLeftLine()->text(), "82");
    EXPECT_EQ(window_->StatusBar()->MovesLeftLine()->text(), "");

    QTest::mouseClick(window_->Tools()->Button(Command::Back), Qt::LeftButton);
    EXPECT_EQ(State().board.tiles[first], start);

    window_->findChild<QAction*>("MahJonggRiversNewGameHard1")->trigger();
    EXPECT_EQ(State().board.TilesLeft, 144);
    EXPECT_EQ(State().ScoreColumn, kRiversHardColumn);
}

TEST(StartupFailureTest, EndsWithOneMessageAndWritesNothing) {
    struct Case {
        const char* leftOut;
        const char* emptyFolder;
        const char* named;
    };
    for (const Case& c :
         {Case{"zimora.rtf", nullptr, "zimora.rtf"}, Case{"whatsnew.rtf", nullptr, "whatsnew.rtf"},
          Case{"Musics", "Musics", "Musics/"}, Case{"Layouts", "Layouts", "Layouts/"},
          Case{"Layouts", nullptr, "Layouts/"}}) {
        Installation installation({c.leftOut});
        if (c.emptyFolder != nullptr)
            installation.MakeFolder(c.emptyFolder);
        FakeClock clock;
        {
            MainWindow window(installation.Path(), clock);
            const Status started = window.Init();
            ASSERT_FALSE(started.ok()) << c.leftOut;
            EXPECT_NE(started.error().find(installation.Path() + c.named), std::string::npos)
                << started.error();
        }
        EXPECT_FALSE(installation.Exists("Zimora.ini")) << c.leftOut;
        EXPECT_FALSE(installation.Exists("Hallfame.ini")) << c.leftOut;
    }
}

// The Statistics page shows the file's counters for the chosen game and its numbered deals,
// newest first; Reset asks, and only Ok removes.
TEST_F(GameWindowTest, StatisticsPageShowsTheCountersAndResetsAfterAQuestion) {
    installation_.Write("Statistics.ini",
                        "[Rivers]\r\nStarted=5\r\nFinished=2\r\nWon=2\r\nBestResult=95\r\n"
                        "ResultSum=205\r\nResultCount=2\r\n"
                        "[Numbered Deals]\r\n"
                        "Deal1=4242 Traditional winnable standard 192 2026-12-15\r\n"
                        "Deal2=77 Arena random vertical 415 2026-12-17\r\n");
    Start();
    const auto lines = [](const QTreeWidget* list, int column) {
        QStringList texts;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            texts << list->topLevelItem(row)->text(0) + "=" + list->topLevelItem(row)->text(column);
        return texts;
    };
    QStringList rivers, afterCancel, afterReset, deals, dealsAfterAll, asked;
    bool layoutsEnabled = true;
    ModalAnswer player([&](QWidget* modal) {
        auto* help = qobject_cast<HelpWindow*>(modal);
        ASSERT_NE(help, nullptr);
        help->Pages()->setCurrentIndex(help->Pages()->count() - 1);
        EXPECT_EQ(help->Pages()->tabText(help->Pages()->currentIndex()), "Statistics");
        auto* games = help->findChild<QComboBox*>("StatisticsGameComboBox");
        auto* counters = help->findChild<QTreeWidget*>("StatisticsCounters");
        auto* dealList = help->findChild<QTreeWidget*>("StatisticsDeals");
        games->setCurrentIndex(games->findText("Mahjongg Rivers (Easy)"));
        layoutsEnabled = help->findChild<QComboBox*>("StatisticsLayoutComboBox")->isEnabled();
        rivers = lines(counters, 1);
        deals = lines(dealList, 3);
        // Each question is a box of its own, answered from inside its loop.
        const auto pressAndAnswer = [&](const char* button, QMessageBox::StandardButton answer) {
            QTimer::singleShot(0, [&asked, answer] {
                auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(question, nullptr);
                asked << question->text();
                question->button(answer)->click();
            });
            QTest::mouseClick(help->findChild<QPushButton*>(button), Qt::LeftButton);
        };
        pressAndAnswer("StatisticsResetButton", QMessageBox::Cancel);
        afterCancel = lines(counters, 1);
        pressAndAnswer("StatisticsResetButton", QMessageBox::Ok);
        afterReset = lines(counters, 1);
        pressAndAnswer("StatisticsResetAllButton", QMessageBox::Ok);
        dealsAfterAll = lines(dealList, 3);
        QTest::mouseClick(help->ReturnButton(), Qt::LeftButton);
    });
    window_->Action("Halloffame1")->trigger();
    EXPECT_EQ(player.count, 1);
    EXPECT_FALSE(layoutsEnabled) << "Rivers is not played on the layouts";
    EXPECT_TRUE(rivers.contains("Games started=5")) << rivers.join(',').toStdString();
    EXPECT_TRUE(rivers.contains("Winning rate=40 %")) << rivers.join(',').toStdString();
    EXPECT_TRUE(rivers.contains("Best time=01:35")) << rivers.join(',').toStdString();
    EXPECT_TRUE(rivers.contains("Average time=01:43")) << rivers.join(',').toStdString();
    EXPECT_EQ(deals, (QStringList{"77=06:55", "4242=03:12"})) << "newest first";
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0], "Do you really want to remove the statistics of Mahjongg Rivers (Easy) ?");
    EXPECT_EQ(afterCancel, rivers);
    EXPECT_TRUE(afterReset.contains("Games started=0"));
    EXPECT_TRUE(dealsAfterAll.isEmpty());

    window_->Run(Command::Exit);
    const QByteArray saved = installation_.Read("Statistics.ini");
    EXPECT_FALSE(saved.contains("[Rivers]")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("4242")) << saved.toStdString();
}

} // namespace
} // namespace zimora
