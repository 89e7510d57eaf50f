// A game in progress survives the close through the real window: each game, closed in the
// middle by Exit, the window's close button or SIGTERM, comes back at the next start paused on
// the same board, clock and history; a damaged file is told once and set aside.

#include "WindowFixture.h"
#include "app/QuitSignals.h"
#include "app/StatusLineWidget.h"
#include "board/Tiles.h"
#include "games/Clicks.h"
#include "games/GameTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <tuple>

namespace zimora {
namespace {

using testing::ModalAnswer;
using testing::WindowFixture;

const QByteArray kQuiet = "[Zimora]\r\nPlayMusic=0\r\nCoolStatus=0\r\nAnimate=0\r\n";

// What the player sees of a game: its mode, board, clock, penalties and history.
struct Seen {
    Mode mode;
    BoardState board;
    std::int32_t elapsed, penalty;
    std::vector<std::tuple<int, int, int, int>> history;

    explicit Seen(const GameState& s)
        : mode(s.GameMode == ModePaused ? s.ResumeMode : s.GameMode), board(s.board),
          elapsed(s.ElapsedSeconds), penalty(s.MalusSeconds) {
        for (int k = 0; k < s.history.Count; ++k) {
            const HistoryRecord& r = s.history.records[k];
            history.emplace_back(r.tile, r.x, r.y, r.z);
        }
    }
    friend bool operator==(const Seen&, const Seen&) = default;
};

class SavedGameWindowTest : public WindowFixture {
  protected:
    // Closes the window and starts a new one an hour later, on the settings the close wrote.
    void Restart() {
        window_->close();
        window_.reset();
        clock_.Advance(3'600'000);
        Start({});
    }

    Game& TheGame() { return const_cast<Game&>(window_->TheGame()); }
    QString StatusText() const { return window_->StatusBar()->StatusText()->text(); }

    void Trigger(const char* item) { window_->Action(item)->trigger(); }
    // Lets `ms` of play pass, one timer step each 50 ms.
    void Play(std::uint32_t ms) {
        for (std::uint32_t t = 0; t < ms; t += 50) {
            clock_.Advance(50);
            TheGame().TimerStep();
        }
    }

    // Takes off the first pair of one face group that `takes` removes.
    void TakePair(const std::function<bool(int, int)>& takes) {
        const GameState& s = State();
        for (int a = 1; a <= s.board.TileCount; ++a)
            for (int b = a + 1; b <= s.board.TileCount; ++b)
                if (TileTable::IsPlaced(s.board.tiles[a]) &&
                    TileTable::IsPlaced(s.board.tiles[b]) && FaceGroup(a) == FaceGroup(b) &&
                    takes(a, b))
                    return;
        ADD_FAILURE() << "no pair to take";
    }
    // A click at the middle of a tile's face, through the frame's own board coordinates.
    void ClickTile(int tile) {
        const Position p = State().board.tiles[tile];
        TheGame().Click(MouseButton::Left, State().OriginX + 20 * p.x + 6 * p.z - 26,
                        State().OriginY + 25 * p.y - 6 * p.z - 34);
    }
    bool TakeWithClicks(int a, int b) {
        const int before = State().board.TilesLeft;
        ClickTile(a);
        ClickTile(b);
        TheGame().FinishAnimation();
        if (State().board.TilesLeft < before)
            return true;
        TheGame().DropSelection();
        return false;
    }
};

TEST_F(SavedGameWindowTest, EveryGameClosedInTheMiddleComesBackPausedAtTheNextStart) {
    installation_.Write("Zimora.ini", kQuiet);
    Start({});
    const struct {
        const char* item;
        std::function<void()> play;
    } games[] = {
        {"RandomSolitaireGame1",
         [this] {
             TakePair([this](int a, int b) { return TakeWithClicks(a, b); });
             TheGame().Hint();
         }},
        {"MahJonggSolitaire2PlayerSingleComputer1",
         [this] { TakePair([this](int a, int b) { return TakeWithClicks(a, b); }); }},
        {"RiversEasy",
         [this] {
             TakePair([this](int a, int b) { return TakeWithClicks(a, b); });
             Play(100);
         }},
        {"MahJonggMemoryNewGame1", [this] { ClickTile(3); }},
        {"MahJonggClicks1",
         [this] {
             auto& clicks = static_cast<Clicks&>(*TheGame().VariantOf(ModeClicks));
             for (int i = 0; i < BlockGrid::kColumns; ++i)
                 if (clicks.Move(i, BlockGrid::kRows - 1) > 0)
                     return;
         }},
    };
    for (const auto& g : games) {
        SCOPED_TRACE(g.item);
        Trigger(g.item);
        Play(1500);
        g.play();
        Play(2000);
        const Seen left(State());
        Restart();
        EXPECT_FALSE(installation_.Exists("SavedGame.ini")) << "removed once resumed";
        EXPECT_FALSE(installation_.Exists("SavedGame.ini.bad"));
        EXPECT_EQ(State().GameMode, ModePaused);
        EXPECT_TRUE(Seen(State()) == left);
        Play(50);
        EXPECT_TRUE(StatusText().contains("back as you left it")) << StatusText().toStdString();
        EXPECT_EQ(window_->Action("Pause1")->text(), "&Continue");
        window_->Run(Command::Pause);
        EXPECT_EQ(State().GameMode, left.mode);
    }
}

// The layout being drawn, with its name, survives the close; Exit leaves the editor as before.
TEST_F(SavedGameWindowTest, TheEditorComesBackWithItsUnsavedLayout) {
    installation_.Write("Zimora.ini", kQuiet);
    Start({});
    Trigger("CreateLayout1");
    window_->Editor().SetLayoutName("Half done");
    TheGame().Click(MouseButton::Left, State().OriginX + 20 * 10 + 6 - 36,
                    State().OriginY + 25 * 8 - 6 - 43);
    ASSERT_EQ(window_->Editor().TilesToPlace(), kTileCount - 1);
    const LayoutTemplate drawn = State().Layout;
    Restart();
    EXPECT_EQ(State().GameMode, ModeEditor);
    EXPECT_EQ(State().Layout, drawn);
    EXPECT_EQ(window_->Editor().TilesToPlace(), kTileCount - 1);
    EXPECT_EQ(window_->Editor().LayoutName(), "Half done");
    Play(50);
    EXPECT_TRUE(StatusText().contains("layout is back")) << StatusText().toStdString();
    window_->Editor().Exit();
    EXPECT_NE(State().GameMode, ModeEditor);
}

// SIGTERM goes the way of Exit, and so does the window's close button.
TEST_F(SavedGameWindowTest, ASignalToEndKeepsTheGame) {
    installation_.Write("Zimora.ini", kQuiet);
    QuitSignals::Catch();
    QuitSignals quitSignals;
    Start({});
    quitSignals.CloseOnSignal(*window_);
    Trigger("RandomSolitaireGame1");
    Play(2500);
    const Seen left(State());
    std::raise(SIGTERM);
    QElapsedTimer waited;
    waited.start();
    while (window_->isVisible() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        std::signal(signal, SIG_DFL);
    ASSERT_FALSE(window_->isVisible());
    EXPECT_TRUE(installation_.Exists("SavedGame.ini"));
    window_.reset();
    Start({});
    EXPECT_TRUE(Seen(State()) == left);
}

// A file of another kind, or cut short: told once, kept as .bad, and the start goes on as if
// there were none.
TEST_F(SavedGameWindowTest, ADamagedFileIsToldOnceAndSetAside) {
    installation_.Write("Zimora.ini", kQuiet);
    installation_.Write("SavedGame.ini", "[Zimora saved game]\r\nVersion=1\r\nMode=1\r\nPlayed=12");
    QStringList told;
    {
        ModalAnswer player([&told](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                told << box->text();
                box->button(QMessageBox::Ok)->click();
            } else {
                modal->close();
            }
        });
        Start({});
    }
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told[0].contains("SavedGame.ini")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("SavedGame.ini.bad")) << told[0].toStdString();
    EXPECT_TRUE(installation_.Exists("SavedGame.ini.bad"));
    EXPECT_FALSE(installation_.Exists("SavedGame.ini"));
    EXPECT_EQ(State().GameMode, ModeStopped);
    // A close with no game in progress leaves no file.
    window_->close();
    EXPECT_FALSE(installation_.Exists("SavedGame.ini"));
}

} // namespace
} // namespace zimora
