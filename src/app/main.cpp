#include "app/AppResources.h"
#include "app/ChromeColours.h"
#include "app/DesktopIdentity.h"
#include "app/MainWindow.h"
#include "app/QuitSignals.h"
#include "app/Splash.h"
#include "app/Translations.h"
#include "platform/FileLocations.h"
#include "platform/Files.h"
#include "render/BuiltinPictures.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <future>
#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    // Pictures are the large blocks here, and they come and go with every tileset and
    // background: give each its own mapping, returned to the system when it is freed, rather
    // than let glibc raise its threshold and keep them in a heap that never shrinks.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    zimora::QuitSignals::Catch();
    QApplication application(argc, argv);
    // Also ends the start-up when it waits on a notice or an error.
    zimora::QuitSignals quitSignals;
    zimora::InitAppResources();
    zimora::ApplyDesktopIdentity();
    zimora::ApplyPaletteFromEnvironment();
    zimora::InstallFontSubstitutes();
    // Decoding the built-in pictures, setting up the fonts and loading the image plugins take a
    // good part of the start; they go on beside the splash and the building of the window,
    // which needs them only later (the pictures first).
    const std::future<void> prepared = std::async(std::launch::async | std::launch::deferred, [] {
        zimora::BuiltinPictures::Get();
        zimora::PrepareFonts();
        zimora::LoadImagePlugins();
    });

    auto splash = std::make_unique<zimora::SplashWindow>();
    QApplication::setApplicationName("Zimora 6.0");

    const zimora::FileLocations files =
        zimora::LocateFiles(zimora::ProgramDir(), zimora::UserEnvironment::OfProcess());
    const zimora::Translations translations(QLocale::system(),
                                            zimora::TranslationsFolder(files.dataDir));
    const zimora::SystemClock clock;
    zimora::MainWindow window(files, clock);
    // A folder that cannot be made (a read-only file system) costs only what would be written
    // there: the game plays with the files it finds, and the write that fails at the close, or
    // the layout save, tells the player once, as in a portable copy in a read-only folder.
    if (const zimora::Status made = zimora::CreateUserFolders(files); !made)
        std::fprintf(stderr, "%s\n", made.error().c_str());
    const zimora::Status started = window.Init();
    if (!started) {
        splash.reset();
        QMessageBox::critical(nullptr, "Zimora 6.0",
                              zimora::TranslatedText("Message", started.why()));
        return 1;
    }
    window.show();
    splash.release()->CloseWhenShown(window);
    quitSignals.CloseOnSignal(window);
#ifdef __GLIBC__
    // Start-up leaves freed pieces (files read, pictures decoded) scattered through the heap;
    // once the window is up, hand their pages back.
    QTimer::singleShot(0, [] { malloc_trim(0); });
#endif
    return application.exec();
}
