#pragma once

#include "Installation.h"
#include "app/MainWindow.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <memory>

namespace zimora::testing {

// Settings for tests that look at the window and not at the music: no music, and the status
// line without its cool look.
inline const QByteArray kQuietSettings = "[Zimora]\r\nPlayMusic=0\r\nCoolStatus=0\r\n";

// The real main window, started in a copy of the installation on a fake clock.
class WindowFixture : public ::testing::Test {
  protected:
    // Writes `settings` as Zimora.ini, or leaves the file as the test made it when `settings`
    // is empty; then starts the window and shows it.
    void Start(const QByteArray& settings = kQuietSettings) {
        if (!settings.isEmpty())
            installation_.Write("Zimora.ini", settings);
        window_ = std::make_unique<MainWindow>(installation_.Path(), clock_);
        const Status started = window_->Init();
        ASSERT_TRUE(started.ok()) << started.error();
        window_->show();
    }

    const GameState& State() const { return window_->TheGame().State(); }

    Installation installation_;
    FakeClock clock_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace zimora::testing
