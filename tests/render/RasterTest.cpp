#include "render/Raster.h"

#include <gtest/gtest.h>

namespace zimora {
namespace {

QImage Filled(int width, int height, QRgb colour) {
    QImage image(width, height, kRasterFormat);
    image.fill(colour);
    return image;
}

struct OpCase {
    RasterOp op;
    QRgb target, source, expected;
};

class RasterOps : public ::testing::TestWithParam<OpCase> {};

// Each operation works bit by bit on the colour and leaves every pixel opaque; only the
// rectangle given, inside the clip, changes.
TEST_P(RasterOps, CombinesEveryPixelOfTheRectangleInsideTheClip) {
    const OpCase c = GetParam();
    QImage target = Filled(8, 6, c.target);
    const QImage source = Filled(5, 5, c.source);
    Blit(target, QPoint(2, 1), source, QRect(1, 1, 4, 3), c.op, QRect(0, 0, 5, 6));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 4;
            EXPECT_EQ(target.pixel(x, y), inside ? c.expected : c.target) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    , RasterOps,
    ::testing::Values(OpCase{RasterOp::Copy, 0xff123456, 0xffabcdef, 0xffabcdef},
                      // A white mask keeps the target, a black one clears it.
                      OpCase{RasterOp::And, 0xff123456, 0xffffffff, 0xff123456},
                      OpCase{RasterOp::And, 0xff123456, 0xff000000, 0xff000000},
                      OpCase{RasterOp::And, 0xfff0f0f0, 0xff3c3c3c, 0xff303030},
                      OpCase{RasterOp::Or, 0xff000000, 0xffabcdef, 0xffabcdef},
                      OpCase{RasterOp::Or, 0xff0f0f0f, 0xff303030, 0xff3f3f3f},
                      // XOR with white inverts the colour and keeps the pixel opaque.
                      OpCase{RasterOp::Xor, 0xff123456, 0xffffffff, 0xffedcba9},
                      OpCase{RasterOp::Xor, 0xff00ff00, 0xff00ff00, 0xff000000}));

QImage Noise(int width, int height, std::uint32_t seed) {
    QImage image(width, height, kRasterFormat);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, seed | 0xff000000u);
        }
    return image;
}

// The one-pass masked draw gives the pixels of the AND and OR passes, also where the
// rectangles reach outside either source, the target or the clip.
TEST(Raster, MaskedBlitEqualsAndThenOr) {
    const QImage mask = Noise(30, 20, 1), picture = Noise(25, 30, 2);
    const struct {
        QPoint to;
        QRect maskFrom, pictureFrom, clip;
    } cases[] = {
        {{3, 4}, {2, 2, 10, 8}, {5, 1, 10, 8}, {0, 0, 40, 30}},
        {{-4, 25}, {0, 0, 12, 12}, {20, 24, 12, 12}, {0, 0, 40, 30}},
        {{30, -3}, {25, 15, 12, 12}, {0, 0, 12, 12}, {5, 0, 30, 28}},
    };
    for (const auto& c : cases) {
        QImage twoPass = Noise(40, 30, 3);
        QImage onePass = twoPass.copy();
        Blit(twoPass, c.to, mask, c.maskFrom, RasterOp::And, c.clip);
        Blit(twoPass, c.to, picture, c.pictureFrom, RasterOp::Or, c.clip);
        MaskedBlit(onePass, c.to, mask, c.maskFrom, picture, c.pictureFrom, c.clip);
        // Where only one source reaches, the two passes differ from each other by design;
        // compare where both reach and where neither does.
        const QRect maskPlaced =
            c.maskFrom.intersected(mask.rect()).translated(c.to - c.maskFrom.topLeft());
        const QRect picturePlaced =
            c.pictureFrom.intersected(picture.rect()).translated(c.to - c.pictureFrom.topLeft());
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool both = maskPlaced.contains(x, y) && picturePlaced.contains(x, y);
                const bool neither = !maskPlaced.contains(x, y) && !picturePlaced.contains(x, y);
                if (both || neither) {
                    ASSERT_EQ(onePass.pixel(x, y), twoPass.pixel(x, y)) << x << "," << y;
                }
            }
    }
}

TEST(Raster, TransparentDrawSkipsTheKeyColourOnly) {
    QImage target = Filled(4, 1, 0xff112233);
    QImage piece(4, 1, kRasterFormat);
    piece.setPixel(0, 0, 0xff000000);
    piece.setPixel(1, 0, 0xff808080);
    piece.setPixel(2, 0, 0xff010000);
    piece.setPixel(3, 0, 0xff808080);
    DrawTransparent(target, QPoint(0, 0), piece, qRgb(0, 0, 0), QRect(0, 0, 3, 1));
    EXPECT_EQ(target.pixel(0, 0), 0xff112233u);
    EXPECT_EQ(target.pixel(1, 0), 0xff808080u);
    EXPECT_EQ(target.pixel(2, 0), 0xff010000u);
    EXPECT_EQ(target.pixel(3, 0), 0xff112233u); // outside the clip
}

TEST(Raster, RectanglesReachingOutsideEitherImageAreCut) {
    QImage target = Filled(4, 4, 0xff000000);
    const QImage source = Filled(3, 3, 0xffffffff);
    Blit(target, QPoint(-1, 2), source, QRect(0, 0, 6, 6), RasterOp::Copy, target.rect());
    EXPECT_EQ(target.pixel(0, 1), 0xff000000u);
    EXPECT_EQ(target.pixel(0, 2), 0xffffffffu);
    EXPECT_EQ(target.pixel(1, 3), 0xffffffffu);
    EXPECT_EQ(target.pixel(2, 3), 0xff000000u); // beyond the source's 3 columns
}

TEST(Raster, AlphaIsIgnoredWhenAPictureIsConverted) {
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(200, 100, 50, 0));
    EXPECT_EQ(ToRasterFormat(picture).pixel(0, 0), qRgb(200, 100, 50));
}

} // namespace
} // namespace zimora
