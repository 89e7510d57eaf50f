#pragma once

#include "app/MenuTable.h"
#include "platform/Result.h"
#include "render/PictureFiles.h"

#include <QImage>

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace zimora {

class BoardPictures;

// What tells the tileset choice from the background choice.
struct PictureKind {
    // What a start-up tells when the settings name a picture loaded from disk but not its file,
    // and when it shows built-in choice %1 in place of one that cannot be shown.
    const char* nothingRemembered;
    const char* shownInstead;
    // The file of each built-in choice, by its number in the settings file; null for none.
    std::span<const char* const> files;
    // The folder of the built-in files in the data folder, and where the file dialog opens.
    const char* folder;
    const char* dialogTitle;
    const char* dialogFilter;
    // The number of "Load from disk", and of "None" (-1 when the kind has no such choice).
    int loadFromDisk;
    int none;
    // The built-in choices a start-up tries, in this order, when the chosen one cannot be shown.
    std::span<const int> fallbacks;
    // The number a start-up keeps when the settings name no choice, or none of them loads, and
    // what it adds to the message then.
    int lastResort;
    const char* lastResortText;
    // The menu entries of the choices, for their captions in messages.
    std::span<const MenuEntry> items;
    // How the picture is decoded from its file, and how the decoded picture is put in use.
    PictureReadAhead::Reader read;
    Status (*use)(BoardPictures& pictures, const std::string& path, Result<QImage> picture);
};

extern const PictureKind kTilesetChoice;
extern const PictureKind kBackgroundChoice;

// One of the window's picture choices, the tileset or the background: the number chosen in its
// menu, the file last loaded from disk, and loading what the player chooses.
//
// At start-up nothing asks the player: the remembered file of "Load from disk" is loaded
// without the dialog, and a choice that cannot be shown (its file gone or damaged) gives way to
// the first built-in one that loads. The dialog is the menu command's.
class PictureChooser {
  public:
    struct Hooks {
        std::function<void(const Message& text)> reportError;
        // The file dialog: false when cancelled, else the chosen path in `file`.
        std::function<bool(const char* title, const char* filter, const std::string& folder,
                           std::string& file)>
            askForFile;
        // The picture in use changed.
        std::function<void()> changed;
    };

    PictureChooser(const PictureKind& kind, BoardPictures& pictures, const std::string& dataDir,
                   Hooks hooks);

    int Number() const { return number_; }
    const std::string& LastLoaded() const { return lastLoaded_; }

    // The choice in the settings file; its picture starts decoding at once.
    void Restore(int number, std::string lastLoaded);
    // Shows the restored choice, or the first built-in one that loads. Returns what to tell the
    // player, empty when the choice loaded.
    Message LoadAtStartup();
    // The player chose item `number` of the menu.
    void Choose(int number);

  private:
    // Whether choice `number` shows a file: a built-in one or the one loaded from disk.
    bool HasFile(int number) const;
    bool IsNone(int number) const;
    std::string PathOf(int number) const;
    Status Show(const std::string& path);
    // "Load from disk": the remembered file when another picture is showing, else the file
    // dialog. Cancelling the dialog keeps the picture in use: the player is never held in a
    // dialog that only an existing file can close.
    void LoadFromDisk();

    const PictureKind& kind_;
    BoardPictures& pictures_;
    std::string dataDir_;
    Hooks hooks_;
    int number_ = -1;
    std::string lastLoaded_;
    // The chosen picture is decoded while the window is being built.
    PictureReadAhead readAhead_;
};

} // namespace zimora
