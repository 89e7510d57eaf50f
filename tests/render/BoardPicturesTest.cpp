#include "PictureFixtures.h"

#include "render/BoardPictures.h"
#include "render/TilesetLayout.h"

#include <gtest/gtest.h>

namespace zimora {
namespace {

using namespace test::synthetic;

std::string WriteTileset(const test::TempFolder& folder, const std::string& name,
                         const QImage& tileset) {
    return folder.Write(name, test::EncodeBmp(tileset, {.bits = 24}));
}

// Every ready-made tile is the blank tile with its picture laid on the face through the
// picture's mask: the picture's frame at the face's border, the blank face inside it, the
// blank tile's edges and cut corners around it.
TEST(BuildTileSheet, BuildsEachTileFromTheBlankTileAndItsPicture) {
    test::TempFolder folder;
    BoardPictures pictures;
    const Status loaded =
        pictures.LoadTileset(WriteTileset(folder, "t.bmp", test::SyntheticTileset()));
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    const QImage& sheet = pictures.TileSheet();
    for (int picture = 1; picture <= kPictureCount; ++picture) {
        const QPoint tile = SheetOrigin(kPictureCells[picture]);
        auto at = [&](int x, int y) { return sheet.pixel(tile + QPoint(x, y)); };
        SCOPED_TRACE(picture);
        EXPECT_EQ(at(6, 0), PictureColour(picture));
        EXPECT_EQ(at(45, 49), PictureColour(picture));
        EXPECT_EQ(at(7, 1), kIvory);
        EXPECT_EQ(at(44, 48), kIvory);
        EXPECT_EQ(at(3, 20), kLeftEdge);
        EXPECT_EQ(at(20, 53), kBottomEdge);
        EXPECT_EQ(at(0, 0), 0xff000000u);
        EXPECT_EQ(at(45, 55), 0xff000000u);
    }
}

// The pitch of 41 x 51 and the offset of 1 are exact: a tileset whose pictures all lie one
// pixel further right puts the gap column where the picture's frame belongs.
TEST(BuildTileSheet, ATilesetMovedByOnePixelShowsTheWrongPixels) {
    test::TempFolder folder;
    const QImage tileset = test::SyntheticTileset();
    QImage moved = tileset.copy();
    moved.fill(Qt::black);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x + 1 < moved.width(); ++x) {
            moved.setPixel(x + 1, y, tileset.pixel(x, y));
            moved.setPixel(x + 1, y + 312, tileset.pixel(x, y + 312));
        }
    for (int y = 256; y < 312; ++y)
        for (int x = 0; x < 184; ++x)
            moved.setPixel(x, y, tileset.pixel(x, y));

    BoardPictures pictures;
    ASSERT_TRUE(pictures.LoadTileset(WriteTileset(folder, "moved.bmp", moved)).ok());
    for (int picture = 1; picture <= kPictureCount; ++picture) {
        const QPoint tile = SheetOrigin(kPictureCells[picture]);
        SCOPED_TRACE(picture);
        EXPECT_NE(pictures.TileSheet().pixel(tile + QPoint(6, 20)), PictureColour(picture));
        EXPECT_EQ(pictures.TileSheet().pixel(tile + QPoint(7, 20)), PictureColour(picture));
    }
}

TEST(LoadTileset, RefusesATilesetBelow369By567AndKeepsTheOneInUse) {
    test::TempFolder folder;
    BoardPictures pictures;
    ASSERT_TRUE(
        pictures.LoadTileset(WriteTileset(folder, "good.bmp", test::SyntheticTileset())).ok());
    const QImage sheet = pictures.TileSheet().copy();
    const QImage tileset = pictures.TilesetImage().copy();

    for (const QSize size : {QSize(368, 567), QSize(369, 566)}) {
        const std::string path = WriteTileset(
            folder, "small.bmp", test::SyntheticTileset().copy(QRect(QPoint(0, 0), size)));
        const Status loaded = pictures.LoadTileset(path);
        ASSERT_FALSE(loaded.ok());
        EXPECT_NE(loaded.error().find(path), std::string::npos) << loaded.error();
        EXPECT_NE(loaded.error().find("at least 369 x 567"), std::string::npos) << loaded.error();
    }
    const std::string truncated = folder.Write(
        "cut.bmp", test::EncodeBmp(test::SyntheticTileset(), {.bits = 24}).substr(0, 5000));
    EXPECT_FALSE(pictures.LoadTileset(truncated).ok());
    EXPECT_EQ(pictures.TileSheet(), sheet);
    EXPECT_EQ(pictures.TilesetImage(), tileset);
}

TEST(LoadTileset, ReadsATilesetAsABitmapWhateverItsName) {
    test::TempFolder folder;
    BoardPictures pictures;
    const std::string path =
        folder.Write("tiles.jpg", test::EncodeBmp(test::SyntheticTileset(), {.bits = 24}));
    EXPECT_TRUE(pictures.LoadTileset(path).ok());
}

struct FitCase {
    const char* name;
    int width, height;
    bool tiled;
};

class Backgrounds : public ::testing::TestWithParam<FitCase> {};

// A picture smaller than the board on either side is repeated from the top-left corner until
// the board is covered; a larger one is drawn once and cut off; none is stretched.
TEST_P(Backgrounds, AreTiledOrCroppedNeverStretched) {
    const FitCase c = GetParam();
    const QImage picture = test::CoordinatePicture(c.width, c.height);
    QImage background(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
    background.fill(Qt::red);
    FitBackground(picture, background);
    int wrong = 0;
    for (int y = 0; y < kBoardHeight; ++y)
        for (int x = 0; x < kBoardWidth; ++x) {
            const QRgb expected =
                c.tiled ? picture.pixel(x % c.width, y % c.height) : picture.pixel(x, y);
            wrong += background.pixel(x, y) != expected;
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(, Backgrounds,
                         ::testing::Values(FitCase{"TwoByTwo", 352, 234, true},
                                           FitCase{"ThreeAcross", 300, 500, true},
                                           FitCase{"OddSizeTiled", 100, 467, true},
                                           FitCase{"Exact", 704, 468, false},
                                           FitCase{"Cropped", 1024, 768, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadBackground, LoadsABackgroundFileAndKeepsItWhenTheNextCannotBeRead) {
    test::TempFolder folder;
    BoardPictures pictures;
    const QImage picture = test::CoordinatePicture(352, 234);
    const std::string good = folder.Write("tile.bmp", test::EncodeBmp(picture, {.bits = 24}));
    ASSERT_TRUE(pictures.LoadBackground(good).ok());
    EXPECT_EQ(pictures.BackgroundBuffer().pixel(352 + 17, 234 + 5), picture.pixel(17, 5));

    const QImage before = pictures.BackgroundBuffer().copy();
    const std::string broken = folder.Write("broken.jpg", "not a picture");
    const Status loaded = pictures.LoadBackground(broken);
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error().find(broken), std::string::npos);
    EXPECT_EQ(pictures.BackgroundBuffer(), before);
}

TEST(LoadBackground, DecodesAJpegBackground) {
    test::TempFolder folder;
    BoardPictures pictures;
    const std::string path = folder.Write(
        "blocks.jpg", test::EncodeJpeg(test::BlockPicture(704, 468), test::JpegKind::Progressive));
    ASSERT_TRUE(pictures.LoadBackground(path).ok());
    EXPECT_LE(test::MaxChannelDifference(pictures.BackgroundBuffer(), test::BlockPicture(704, 468)),
              6);
}

TEST(PlainBackground, IsTealInsideAOnePixelBlackFrame) {
    BoardPictures pictures;
    pictures.ShowPlainBackground();
    const QImage& background = pictures.BackgroundBuffer();
    const QRgb teal = qRgb(0, 128, 128), black = qRgb(0, 0, 0);
    for (int x = 0; x < kBoardWidth; ++x) {
        EXPECT_EQ(background.pixel(x, 0), black);
        EXPECT_EQ(background.pixel(x, kBoardHeight - 1), black);
    }
    for (int y = 0; y < kBoardHeight; ++y) {
        EXPECT_EQ(background.pixel(0, y), black);
        EXPECT_EQ(background.pixel(kBoardWidth - 1, y), black);
    }
    EXPECT_EQ(background.pixel(1, 1), teal);
    EXPECT_EQ(background.pixel(kBoardWidth - 2, kBoardHeight - 2), teal);
    EXPECT_EQ(background.pixel(350, 230), teal);
}

} // namespace
} // namespace zimora
