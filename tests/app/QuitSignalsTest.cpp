#include "app/QuitSignals.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace zimora::test {
namespace {

// The signals are raised in the test's own process, whose handlers go back to the defaults
// afterwards, so that a run of the whole test program still stops on Ctrl+C.
class QuitSignalsTest : public ::testing::Test {
  protected:
    void SetUp() override { QuitSignals::Catch(); }
    void TearDown() override {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT})
            std::signal(signal, SIG_DFL);
    }

    static void RaiseSoon(int signal) {
        QTimer::singleShot(0, [signal] { std::raise(signal); });
    }

    // A modal window that nothing dismisses within 5 s is closed here, and the test fails.
    static void Guard(bool& timedOut) {
        QTimer::singleShot(5000, [&timedOut] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                timedOut = true;
                modal->close();
            }
        });
    }

    static bool WaitUntil(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > 5000)
                return false;
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
};

TEST_F(QuitSignalsTest, ANoticeWhileStartingIsDismissedAndTheWindowClosesOnceShown) {
    QuitSignals quitSignals;
    QWidget window;
    bool timedOut = false;
    Guard(timedOut);
    RaiseSoon(SIGTERM);
    QMessageBox::information(nullptr, "Zimora 6.0", "A notice shown while the game starts");
    EXPECT_FALSE(timedOut) << "the notice waited for the player";

    window.show();
    quitSignals.CloseOnSignal(window);
    EXPECT_TRUE(WaitUntil([&] { return !window.isVisible(); }));
}

TEST_F(QuitSignalsTest, AnOpenDialogIsDismissedBeforeTheWindowCloses) {
    QuitSignals quitSignals;
    QWidget window;
    window.show();
    quitSignals.CloseOnSignal(window);
    QDialog dialog(&window);
    bool windowShownWhenDismissed = false;
    QObject::connect(&dialog, &QDialog::finished,
                     [&] { windowShownWhenDismissed = window.isVisible(); });
    bool timedOut = false;
    Guard(timedOut);
    RaiseSoon(SIGHUP);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(windowShownWhenDismissed);
    EXPECT_TRUE(WaitUntil([&] { return !window.isVisible(); }));
}

} // namespace
} // namespace zimora::test
