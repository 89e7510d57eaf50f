// The window tests build the real widgets on the offscreen platform, so that they run without
// a display, and play their sounds into the silent sound driver.

#include "app/AppResources.h"
#include "app/DesktopIdentity.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("ZIMORA_AUDIO_DRIVER", "none", 0);
    QApplication application(argc, argv);
    zimora::InitAppResources();
    zimora::ApplyDesktopIdentity();
    zimora::InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
