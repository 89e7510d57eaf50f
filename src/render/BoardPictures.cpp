#include "render/BoardPictures.h"

#include "render/PictureFiles.h"
#include "render/Raster.h"
#include "render/TilesetLayout.h"

#include <algorithm>

namespace zimora {

namespace {

constexpr QRect kWholeBoardArea(0, 0, kBoardWidth, kBoardHeight);
// Exactly the 9 x 5 grid of ready-made tiles.
constexpr int kSheetWidth = 9 * kTileWidth, kSheetHeight = 5 * kTileHeight;

QImage BlackImage(int width, int height) {
    QImage image(width, height, kRasterFormat);
    image.fill(Qt::black);
    return image;
}

} // namespace

void BuildTileSheet(const QImage& tileset, QImage& sheet) {
    const QRect everywhere = sheet.rect();
    for (int picture = 1; picture <= kPictureCount; ++picture) {
        const GridCell cell = kPictureCells[picture];
        const QPoint tile = SheetOrigin(cell);
        const QPoint face = tile + QPoint(kTileEdge, 0);
        Blit(sheet, tile, tileset, kBlankTile, RasterOp::Copy, everywhere);
        MaskedBlit(sheet, face, tileset, PictureMaskArea(cell), tileset, PictureArea(cell),
                   everywhere);
    }
}

void FitBackground(const QImage& picture, QImage& background) {
    const int width = picture.width(), height = picture.height();
    const QRect everywhere = background.rect();
    if (width == 0 || height == 0)
        return;
    if (width >= kBoardWidth && height >= kBoardHeight) {
        Blit(background, QPoint(0, 0), picture, picture.rect(), RasterOp::Copy, everywhere);
        return;
    }
    // One band of copies across the board, then that band copied down: a tiny picture (one
    // pixel is a valid bitmap) would otherwise take one copy per pixel of the board.
    for (int x = 0; x < kBoardWidth; x += width)
        Blit(background, QPoint(x, 0), picture, picture.rect(), RasterOp::Copy, everywhere);
    const QRect band(0, 0, kBoardWidth, std::min(height, kBoardHeight));
    for (int y = height; y < kBoardHeight; y += height)
        Blit(background, QPoint(0, y), background, band, RasterOp::Copy, everywhere);
}

void PlainBackground(QImage& background) {
    background.fill(Qt::black);
    FillRect(background, kWholeBoardArea.adjusted(1, 1, -1, -1), qRgb(0, 128, 128),
             background.rect());
}

const QImage& BoardPictures::BackgroundBuffer() const {
    if (!BackgroundBuffer_.isNull())
        return BackgroundBuffer_;
    static const QImage black = BlackImage(kBoardWidth, kBoardHeight);
    return black;
}

const QImage& BoardPictures::TilesetImage() const {
    if (!TilesetImage_.isNull())
        return TilesetImage_;
    static const QImage black = BlackImage(kMinTilesetWidth, kMinTilesetHeight);
    return black;
}

const QImage& BoardPictures::TileSheet() const {
    if (!TileSheet_.isNull())
        return TileSheet_;
    static const QImage black = BlackImage(kSheetWidth, kSheetHeight);
    return black;
}

void BoardPictures::ShowPlainBackground() {
    if (BackgroundBuffer_.isNull())
        BackgroundBuffer_ = QImage(kBoardWidth, kBoardHeight, kRasterFormat);
    PlainBackground(BackgroundBuffer_);
    ++backgroundVersion_;
}

Status BoardPictures::LoadTileset(const std::string& path) {
    return UseTileset(path, ReadBitmapFile(path));
}

Status BoardPictures::UseTileset(const std::string& path, Result<QImage> tileset) {
    if (!tileset)
        return Status::Failure(tileset.error());
    if (tileset->width() < kMinTilesetWidth || tileset->height() < kMinTilesetHeight)
        return Status::Failure("Cannot use the tileset " + path + ": it is " +
                               std::to_string(tileset->width()) + " x " +
                               std::to_string(tileset->height()) + " pixels, and a tileset " +
                               "needs at least " + std::to_string(kMinTilesetWidth) + " x " +
                               std::to_string(kMinTilesetHeight) + ".");
    TilesetImage_ = std::move(tileset).value();
    if (TileSheet_.isNull())
        TileSheet_ = BlackImage(kSheetWidth, kSheetHeight);
    BuildTileSheet(TilesetImage_, TileSheet_);
    return Success();
}

Status BoardPictures::LoadBackground(const std::string& path) {
    return UseBackground(ReadBackgroundPicture(path));
}

Status BoardPictures::UseBackground(Result<QImage> picture) {
    if (!picture)
        return Status::Failure(picture.error());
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
