#include "render/BoardPictures.h"

#include "render/BuiltinPictures.h"
#include "render/PictureFiles.h"
#include "render/Raster.h"
#include "render/TilesetLayout.h"

#include <algorithm>
#include <cmath>

namespace zimora {

namespace {

constexpr QRect kWholeBoardArea(0, 0, kBoardWidth, kBoardHeight);
// Exactly the 9 x 5 grid of ready-made tiles.
constexpr int kSheetWidth = 9 * kTileWidth, kSheetHeight = 5 * kTileHeight;

QImage BlackImage(int width, int height, int scale = 1) {
    QImage image(width * scale, height * scale, kRasterFormat);
    image.fill(Qt::black);
    image.setDevicePixelRatio(scale);
    return image;
}

// A black picture of the given 1x size at each scale, for pictures asked for before any load.
// Made at the first use of each scale: a board-sized black picture at 3x alone takes 12 MB.
template <int Width, int Height, int Scale> const QImage& BlackAt() {
    static const QImage black = BlackImage(Width, Height, Scale);
    return black;
}

template <int Width, int Height> const QImage& Black(int scale) {
    static_assert(kMaxArtScale == 3);
    switch (scale) {
    case 2:
        return BlackAt<Width, Height, 2>();
    case 3:
        return BlackAt<Width, Height, 3>();
    default:
        return BlackAt<Width, Height, 1>();
    }
}

} // namespace

int ArtScaleFor(double deviceScale) {
    return std::clamp(static_cast<int>(std::lround(deviceScale)), 1, kMaxArtScale);
}

std::string ScaledArtPath(const std::string& path, int scale, const char* extension) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string name = path.substr(nameStart);
    return path.substr(0, nameStart) + std::to_string(scale) + "x/" +
           name.substr(0, name.find_last_of('.')) + extension;
}

void BuildTileSheet(const QImage& tileset, QImage& sheet, int scale) {
    const QRect everywhere = sheet.rect();
    for (int picture = 1; picture <= kPictureCount; ++picture) {
        const GridCell cell = kPictureCells[picture];
        const QPoint tile = Scaled(SheetOrigin(cell), scale);
        const QPoint face = tile + QPoint(kTileEdge * scale, 0);
        Blit(sheet, tile, tileset, Scaled(kBlankTile, scale), RasterOp::Copy, everywhere);
        MaskedBlit(sheet, face, tileset, Scaled(PictureMaskArea(cell), scale), tileset,
                   Scaled(PictureArea(cell), scale), everywhere);
    }
}

void FitBackground(const QImage& picture, QImage& background) {
    const int width = picture.width(), height = picture.height();
    const int boardWidth = background.width(), boardHeight = background.height();
    const QRect everywhere = background.rect();
    if (width == 0 || height == 0)
        return;
    if (width >= boardWidth && height >= boardHeight) {
        Blit(background, QPoint(0, 0), picture, picture.rect(), RasterOp::Copy, everywhere);
        return;
    }
    // One band of copies across the board, then that band copied down: a tiny picture (one
    // pixel is a valid bitmap) would otherwise take one copy per pixel of the board.
    for (int x = 0; x < boardWidth; x += width)
        Blit(background, QPoint(x, 0), picture, picture.rect(), RasterOp::Copy, everywhere);
    const QRect band(0, 0, boardWidth, std::min(height, boardHeight));
    for (int y = height; y < boardHeight; y += height)
        Blit(background, QPoint(0, y), background, band, RasterOp::Copy, everywhere);
}

void PlainBackground(QImage& background, int scale) {
    background.fill(Qt::black);
    FillRect(background, Scaled(kWholeBoardArea, scale).adjusted(scale, scale, -scale, -scale),
             qRgb(0, 128, 128), background.rect());
}

const QImage& BoardPictures::BackgroundBuffer(int scale) const {
    if (scale > 1) {
        MakeLargerBackground(scale);
        return Larger(scale).background;
    }
    if (!BackgroundBuffer_.isNull())
        return BackgroundBuffer_;
    return Black<kBoardWidth, kBoardHeight>(1);
}

const QImage& BoardPictures::TilesetImage(int scale) const {
    if (scale > 1) {
        ReadLargerTileset(scale);
        const QImage& tileset = Larger(scale).tileset;
        return tileset.isNull() ? Black<kMinTilesetWidth, kMinTilesetHeight>(scale) : tileset;
    }
    if (!TilesetImage_.isNull())
        return TilesetImage_;
    return Black<kMinTilesetWidth, kMinTilesetHeight>(1);
}

const QImage& BoardPictures::TileSheet(int scale) const {
    if (scale > 1) {
        ReadLargerTileset(scale);
        const QImage& sheet = Larger(scale).sheet;
        return sheet.isNull() ? Black<kSheetWidth, kSheetHeight>(scale) : sheet;
    }
    if (!TileSheet_.isNull())
        return TileSheet_;
    return Black<kSheetWidth, kSheetHeight>(1);
}

int BoardPictures::TilesetScale(int wanted) const {
    for (int scale = std::min(wanted, kMaxArtScale); scale > 1; --scale) {
        ReadLargerTileset(scale);
        if (!Larger(scale).tileset.isNull())
            return scale;
    }
    return 1;
}

void BoardPictures::ReadLargerTileset(int scale) const {
    LargerArt& art = Larger(scale);
    if (art.tilesetRead)
        return;
    art.tilesetRead = true;
    if (tilesetPath_.empty())
        return;
    // Only art of exactly the 1x tileset's size times the scale belongs to it; anything else
    // leaves the tileset at 1x.
    QImage tileset = ToRasterFormat(
        ReadBuiltinPng(QString::fromStdString(ScaledArtPath(tilesetPath_, scale, ".png"))));
    if (tileset.isNull() || tileset.size() != TilesetImage_.size() * scale)
        return;
    art.sheet = BlackImage(kSheetWidth, kSheetHeight, scale);
    BuildTileSheet(tileset, art.sheet, scale);
    tileset.setDevicePixelRatio(scale);
    art.tileset = std::move(tileset);
}

void BoardPictures::MakeLargerBackground(int scale) const {
    LargerArt& art = Larger(scale);
    if (!art.background.isNull())
        return;
    const QSize size(kBoardWidth * scale, kBoardHeight * scale);
    QImage background;
    if (plainBackground_) {
        background = QImage(size, kRasterFormat);
        PlainBackground(background, scale);
    } else if (Result<QImage> picture =
                   backgroundPath_.empty()
                       ? Result<QImage>::Failure("no file")
                       : ReadJpegFile(ScaledArtPath(backgroundPath_, scale, ".jpg"));
               // Only art of exactly the 1x picture's size times the scale belongs to it.
               picture && picture->size() == backgroundPictureSize_ * scale) {
        if (picture->size() == size && picture->format() == kRasterFormat) {
            // A picture of the board's size is the background as it stands: no second copy.
            background = std::move(picture).value();
        } else {
            background = QImage(size, kRasterFormat);
            FitBackground(*picture, background);
        }
    } else {
        background = ToRasterFormat(
            BackgroundBuffer(1).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    background.setDevicePixelRatio(scale);
    art.background = std::move(background);
}

void BoardPictures::ShowPlainBackground() {
    if (BackgroundBuffer_.isNull())
        BackgroundBuffer_ = QImage(kBoardWidth, kBoardHeight, kRasterFormat);
    PlainBackground(BackgroundBuffer_);
    plainBackground_ = true;
    backgroundPath_.clear();
    for (LargerArt& art : larger_)
        art.background = QImage();
    ++backgroundVersion_;
}

Status BoardPictures::LoadTileset(const std::string& path) {
    return UseTileset(path, ReadBitmapFile(path));
}

Status BoardPictures::UseTileset(const std::string& path, Result<QImage> tileset) {
    if (!tileset)
        return Status::Failure(tileset.why());
    if (tileset->width() < kMinTilesetWidth || tileset->height() < kMinTilesetHeight)
        return Status::Failure(
            Message(ZIMORA_TEXT("Message", "Cannot use the tileset %1: it is %2 x %3 pixels, and "
                                           "a tileset needs at least %4 x %5."))
                .With(path)
                .With(std::to_string(tileset->width()))
                .With(std::to_string(tileset->height()))
                .With(std::to_string(kMinTilesetWidth))
                .With(std::to_string(kMinTilesetHeight)));
    TilesetImage_ = std::move(tileset).value();
    if (TileSheet_.isNull())
        TileSheet_ = BlackImage(kSheetWidth, kSheetHeight);
    BuildTileSheet(TilesetImage_, TileSheet_);
    tilesetPath_ = path;
    for (LargerArt& art : larger_) {
        art.tileset = art.sheet = QImage();
        art.tilesetRead = false;
    }
    return Success();
}

Status BoardPictures::LoadBackground(const std::string& path) {
    return UseBackground(path, ReadBackgroundPicture(path));
}

Status BoardPictures::UseBackground(const std::string& path, Result<QImage> picture) {
    if (!picture)
        return Status::Failure(picture.why());
    plainBackground_ = false;
    backgroundPath_ = path;
    backgroundPictureSize_ = picture->size();
    for (LargerArt& art : larger_)
        art.background = QImage();
    if (picture->size() == QSize(kBoardWidth, kBoardHeight) && picture->format() == kRasterFormat) {
        // A picture of the board's size is the background as it stands: no second copy.
        BackgroundBuffer_ = std::move(picture).value();
    } else {
        if (BackgroundBuffer_.isNull())
            BackgroundBuffer_ = QImage(kBoardWidth, kBoardHeight, kRasterFormat);
        FitBackground(*picture, BackgroundBuffer_);
    }
    ++backgroundVersion_;
    return Success();
}

} // namespace zimora
