/*
 * Drives one picture choice, tileset or background, from a PictureKind table. Restore records the
 * remembered number and starts decoding its file. LoadAtStartup shows that file, or walks the
 * fallbacks without asking. Choose handles menu picks and reaches the dialog through LoadFromDisk.
 * All of these share number_ and lastLoaded_. Every picture passes through Show, so the decoding
 * begun by Restore is reused by LoadAtStartup.
 */
#include "app/PictureChooser.h"

#include "platform/Files.h"
#include "platform/TranslatableText.h"
#include "render/BoardPictures.h"

#include <algorithm>

namespace zimora {

namespace {

// These tables are indexed by choice number. Null slots are numbers with no built-in file:
// loadFromDisk 0 for tilesets, and none 2 and loadFromDisk 3 for backgrounds.
constexpr const char* kTilesetFiles[] = {nullptr, "pai.bmp", "darkpai.bmp", "bluepai.bmp",
                                         "pai256.bmp"};
constexpr const char* kBackgroundFiles[] = {"kanji.bmp", "dragons.bmp",   nullptr,
                                            nullptr,     "andromeda.jpg", "catpats.jpg"};
// Each fallback must index a non-null files entry, because PathOf reads the entry directly.
constexpr int kFallbackTilesets[] = {3, 1, 2, 4};
constexpr int kFallbackBackgrounds[] = {4, 0, 1, 5};

// The menu caption of choice `number`, without its accelerator mark.
Message CaptionOf(std::span<const MenuEntry> items, int number) {
    for (const MenuEntry& entry : items)
        if (entry.item != nullptr && entry.value == number)
            return Message::MenuCaption(entry.caption);
    // When no entry matches, an empty Message comes back.
    return {};
}

} // namespace

// Tilesets have no None choice (none is -1). A start-up whose fallbacks all fail therefore stays
// on number 2.
const PictureKind kTilesetChoice{
    .nothingRemembered = ZIMORA_TEXT("Message", "No tileset loaded from disk is remembered."),
    .shownInstead = ZIMORA_TEXT("Message", " Zimora shows the tileset \"%1\" instead."),
    .files = kTilesetFiles,
    .folder = "Tilesets/",
    .dialogTitle = ZIMORA_TEXT("Window", "Please choose a Tileset bitmap file"),
    .dialogFilter = ZIMORA_TEXT("Window", "Tileset files (*.bmp)"),
    .loadFromDisk = 0,
    .none = -1,
    .fallbacks = kFallbackTilesets,
    .lastResort = 2,
    .lastResortText = ZIMORA_TEXT("Message", " No other tileset could be loaded either."),
    .items = menu_table::kTileset,
    .read = ReadBitmapFile,
    .use = [](BoardPictures& pictures, const std::string& path,
              Result<QImage> picture) { return pictures.UseTileset(path, std::move(picture)); },
};

// Here lastResort equals none, so a start-up whose fallbacks all fail ends on the plain background
// through Choose.
const PictureKind kBackgroundChoice{
    .nothingRemembered = ZIMORA_TEXT("Message", "No background loaded from disk is remembered."),
    .shownInstead = ZIMORA_TEXT("Message", " Zimora shows the background \"%1\" instead."),
    .files = kBackgroundFiles,
    .folder = "Backgrounds/",
    .dialogTitle = ZIMORA_TEXT("Window", "Please choose a Background bitmap file"),
    .dialogFilter = ZIMORA_TEXT("Window", "Background files (*.bmp *.jpg)"),
    .loadFromDisk = 3,
    .none = 2,
    .fallbacks = kFallbackBackgrounds,
    .lastResort = 2,
    .lastResortText = ZIMORA_TEXT("Message", " Zimora shows the plain background instead."),
    .items = menu_table::kBackground,
    .read = ReadBackgroundPicture,
    .use = [](BoardPictures& pictures, const std::string& path,
              Result<QImage> picture) { return pictures.UseBackground(path, std::move(picture)); },
};

PictureChooser::PictureChooser(const PictureKind& kind, BoardPictures& pictures,
                               const std::string& dataDir, Hooks hooks)
    : kind_(kind), pictures_(pictures), dataDir_(dataDir), hooks_(std::move(hooks)) {}

bool PictureChooser::HasFile(int number) const {
    // For backgrounds, 3 is true as loadFromDisk, 2 is false because its slot is null, and 6 is
    // false because it is past the table.
    return number == kind_.loadFromDisk ||
           (number >= 0 && number < static_cast<int>(kind_.files.size()) &&
            kind_.files[static_cast<std::size_t>(number)] != nullptr);
}

bool PictureChooser::IsNone(int number) const {
    // The none >= 0 test keeps -1, the starting number_, from matching kinds that have no None
    // choice.
    return kind_.none >= 0 && number == kind_.none;
}

std::string PictureChooser::PathOf(int number) const {
    return number == kind_.loadFromDisk
               ? lastLoaded_
               : dataDir_ + kind_.folder + kind_.files[static_cast<std::size_t>(number)];
}

// The picture read ahead is taken by the first look at its file; any other is read now.
Status PictureChooser::Show(const std::string& path) {
    return kind_.use(pictures_, path, readAhead_.Take(path, kind_.read));
}

void PictureChooser::Restore(int number, std::string lastLoaded) {
    // An unknown number becomes lastResort. For example, tileset 7 is past the five-slot table and
    // is not none, so 2 is kept.
    number_ = HasFile(number) || IsNone(number) ? number : kind_.lastResort;
    lastLoaded_ = std::move(lastLoaded);
    // Only a non-empty path starts decoding. An empty remembered file is left for LoadAtStartup to
    // report.
    if (HasFile(number_))
        if (const std::string path = PathOf(number_); !path.empty())
            readAhead_ = PictureReadAhead(path, kind_.read);
}

Message PictureChooser::LoadAtStartup() {
    Message told;
    if (HasFile(number_)) {
        const std::string chosen = PathOf(number_);
        const Status loaded =
            chosen.empty() ? Status::Failure(kind_.nothingRemembered) : Show(chosen);
        if (!loaded) {
            // Show runs inside the predicate, so find_if stops at the first fallback that loads
            // and leaves it shown. The failed number itself is skipped.
            const auto fallback =
                std::find_if(kind_.fallbacks.begin(), kind_.fallbacks.end(),
                             [&](int number) { return number != number_ && Show(PathOf(number)); });
            Message instead = kind_.lastResortText;
            if (fallback != kind_.fallbacks.end()) {
                number_ = *fallback;
                instead = Message(kind_.shownInstead).WithText(CaptionOf(kind_.items, number_));
            } else {
                number_ = kind_.lastResort;
            }
            told = Message::Joined(loaded.why(), std::move(instead));
        }
    }
    // A None choice, whether restored or reached as lastResort, goes through Choose. Choose shows
    // the plain background and calls changed.
    if (IsNone(number_))
        Choose(number_);
    // A remembered file that is gone is forgotten; the message names it.
    if (!FileExists(lastLoaded_))
        lastLoaded_.clear();
    return told;
}

void PictureChooser::Choose(int number) {
    if (number == kind_.loadFromDisk) {
        LoadFromDisk();
        return;
    }
    if (IsNone(number)) {
        pictures_.ShowPlainBackground();
        number_ = number;
        hooks_.changed();
        return;
    }
    const std::string path = PathOf(number);
    // A built-in file that is gone turns into Load from disk. With lastLoaded_ cleared and number_
    // set, LoadFromDisk opens the dialog.
    if (!FileExists(path)) {
        lastLoaded_.clear();
        number_ = kind_.loadFromDisk;
        LoadFromDisk();
        return;
    }
    if (Status loaded = Show(path); !loaded) {
        hooks_.reportError(loaded.why());
        return;
    }
    number_ = number;
    hooks_.changed();
}

void PictureChooser::LoadFromDisk() {
    // The remembered file is reused without asking only when another choice is showing. askForFile
    // writes the chosen path straight into lastLoaded_.
    if (number_ == kind_.loadFromDisk || lastLoaded_.empty())
        if (!hooks_.askForFile(kind_.dialogTitle, kind_.dialogFilter, dataDir_ + kind_.folder,
                               lastLoaded_))
            return;
    if (!FileExists(lastLoaded_)) {
        lastLoaded_.clear();
        return;
    }
    if (Status loaded = Show(lastLoaded_); !loaded) {
        hooks_.reportError(loaded.why());
        return;
    }
    number_ = kind_.loadFromDisk;
    hooks_.changed();
}

} // namespace zimora
