#include "PictureFixtures.h"

#include "render/Raster.h"
#include "render/TilesetLayout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include <jpeglib.h>

namespace zimora::test {

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zimora-render-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "cannot create a temporary folder";
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::filesystem::remove_all(path_);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
    const std::string file = Path(name);
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

namespace {

void Put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

// Pixel rows of a bitmap, each padded to a multiple of 4 bytes (uncompressed) or ended by an
// end-of-line code (RLE).
std::string PixelData(const QImage& picture, const BmpLayout& layout,
                      const std::map<QRgb, int>& index) {
    std::string data;
    const int width = picture.width(), height = picture.height();
    for (int row = 0; row < height; ++row) {
        const int y = layout.topDown ? row : height - 1 - row;
        std::vector<int> indices;
        for (int x = 0; x < width; ++x)
            indices.push_back(index.empty() ? 0 : index.at(picture.pixel(x, y) | 0xff000000u));
        std::string line;
        if (layout.compression == BmpCompression::Rle8 ||
            layout.compression == BmpCompression::Rle4) {
            // Encoded runs of one index; RLE4 repeats the index in both nibbles.
            for (int x = 0; x < width;) {
                int run = 1;
                while (x + run < width && run < 255 && indices[x + run] == indices[x])
                    ++run;
                line += static_cast<char>(run);
                const int value = indices[x];
                line += static_cast<char>(
                    layout.compression == BmpCompression::Rle4 ? (value << 4) | value : value);
                x += run;
            }
            line += '\0';
            line += row + 1 == height ? '\1' : '\0';
            data += line;
            continue;
        }
        unsigned bitBuffer = 0;
        int bitCount = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb p = picture.pixel(x, y);
            switch (layout.bits) {
            case 1:
            case 4:
            case 8:
                bitBuffer = (bitBuffer << layout.bits) | static_cast<unsigned>(indices[x]);
                bitCount += layout.bits;
                if (bitCount == 8) {
                    line += static_cast<char>(bitBuffer);
                    bitBuffer = 0;
                    bitCount = 0;
                }
                break;
            case 16:
                if (layout.compression == BmpCompression::BitFields565)
                    Put16(line, (qRed(p) >> 3) << 11 | (qGreen(p) >> 2) << 5 | qBlue(p) >> 3);
                else
                    Put16(line, (qRed(p) >> 3) << 10 | (qGreen(p) >> 3) << 5 | qBlue(p) >> 3);
                break;
            case 24:
                line += static_cast<char>(qBlue(p));
                line += static_cast<char>(qGreen(p));
                line += static_cast<char>(qRed(p));
                break;
            case 32:
                Put32(line, p & 0xffffff);
                break;
            }
        }
        if (bitCount > 0)
            line += static_cast<char>(bitBuffer << (8 - bitCount));
        while (line.size() % 4 != 0)
            line += '\0';
        data += line;
    }
    return data;
}

} // namespace

std::string EncodeBmp(const QImage& picture, const BmpLayout& layout) {
    std::map<QRgb, int> index;
    std::vector<QRgb> palette;
    if (layout.bits <= 8) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y) | 0xff000000u;
                if (index.emplace(p, static_cast<int>(palette.size())).second)
                    palette.push_back(p);
            }
        EXPECT_LE(palette.size(), std::size_t{1} << layout.bits);
    }
    const std::string pixels = PixelData(picture, layout, index);
    const bool core = layout.os2Header;
    const int infoSize = core ? 12 : 40;
    const int paletteEntry = core ? 3 : 4;
    const int masks = layout.compression == BmpCompression::BitFields565 ? 12 : 0;
    const std::uint32_t dataStart =
        14 + infoSize + masks +
        static_cast<std::uint32_t>(layout.bits <= 8 ? paletteEntry << layout.bits : 0);

    std::string file = "BM";
    Put32(file, dataStart + static_cast<std::uint32_t>(pixels.size()));
    Put32(file, 0);
    Put32(file, dataStart);
    Put32(file, infoSize);
    if (core) {
        Put16(file, picture.width());
        Put16(file, picture.height());
        Put16(file, 1);
        Put16(file, layout.bits);
    } else {
        Put32(file, picture.width());
        Put32(file, layout.topDown ? -picture.height() : picture.height());
        Put16(file, 1);
        Put16(file, layout.bits);
        const std::uint32_t compression = layout.compression == BmpCompression::Rle8           ? 1
                                          : layout.compression == BmpCompression::Rle4         ? 2
                                          : layout.compression == BmpCompression::BitFields565 ? 3
                                                                                               : 0;
        Put32(file, compression);
        Put32(file, static_cast<std::uint32_t>(pixels.size()));
        Put32(file, 2835);
        Put32(file, 2835);
        Put32(file, layout.bits <= 8 ? 1u << layout.bits : 0);
        Put32(file, 0);
        if (masks) {
            Put32(file, 0xf800);
            Put32(file, 0x07e0);
            Put32(file, 0x001f);
        }
    }
    if (layout.bits <= 8) {
        for (int i = 0; i < (1 << layout.bits); ++i) {
            const QRgb c = i < static_cast<int>(palette.size()) ? palette[i] : 0;
            file += static_cast<char>(qBlue(c));
            file += static_cast<char>(qGreen(c));
            file += static_cast<char>(qRed(c));
            if (!core)
                file += '\0';
        }
    }
    return file + pixels;
}

std::string EncodeJpeg(const QImage& picture, JpegKind kind) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = static_cast<JDIMENSION>(picture.width());
    encoder.image_height = static_cast<JDIMENSION>(picture.height());
    encoder.input_components = kind == JpegKind::Grayscale ? 1 : kind == JpegKind::Cmyk ? 4 : 3;
    encoder.in_color_space = kind == JpegKind::Grayscale ? JCS_GRAYSCALE
                             : kind == JpegKind::Cmyk    ? JCS_CMYK
                                                         : JCS_RGB;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 100, TRUE);
    // Full-resolution colour, so that the decoder's smoothing of subsampled colour does not
    // blur the block edges.
    encoder.comp_info[0].h_samp_factor = 1;
    encoder.comp_info[0].v_samp_factor = 1;
    if (kind == JpegKind::Progressive)
        jpeg_simple_progression(&encoder);
    if (kind == JpegKind::Cmyk)
        encoder.write_Adobe_marker = TRUE;
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.width()) * 4);
    while (encoder.next_scanline < encoder.image_height) {
        const int y = static_cast<int>(encoder.next_scanline);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            switch (kind) {
            case JpegKind::Grayscale:
                row[x] = static_cast<JSAMPLE>(qGray(p));
                break;
            case JpegKind::Cmyk:
                // Adobe's inverted ink with no black: the colour itself, channel by channel.
                row[4 * x] = static_cast<JSAMPLE>(qRed(p));
                row[4 * x + 1] = static_cast<JSAMPLE>(qGreen(p));
                row[4 * x + 2] = static_cast<JSAMPLE>(qBlue(p));
                row[4 * x + 3] = 255;
                break;
            default:
                row[3 * x] = static_cast<JSAMPLE>(qRed(p));
                row[3 * x + 1] = static_cast<JSAMPLE>(qGreen(p));
                row[3 * x + 2] = static_cast<JSAMPLE>(qBlue(p));
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&encoder, rows, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string file(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return file;
}

QImage PatternPicture(int width, int height, int colours) {
    static constexpr QRgb kColours[16] = {0xff000000, 0xffffffff, 0xffc02010, 0xff10a040,
                                          0xff2040d0, 0xfff0c818, 0xff800080, 0xff008080,
                                          0xff808080, 0xfff87800, 0xff48f8f8, 0xff683818,
                                          0xfff8a0c8, 0xff203020, 0xffb0b0f8, 0xff58c8a0};
    QImage picture(width, height, kRasterFormat);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, kColours[(x + 3 * y) % colours]);
    return picture;
}

QImage BlockPicture(int width, int height) {
    static constexpr QRgb kColours[6] = {0xffe02020, 0xff20c040, 0xff2040e0,
                                         0xfff0f0f0, 0xff202020, 0xfff0c020};
    QImage picture(width, height, kRasterFormat);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, kColours[(x / 16 + 2 * (y / 16)) % 6]);
    return picture;
}

QImage CoordinatePicture(int width, int height) {
    QImage picture(width, height, kRasterFormat);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x & 0xff, y & 0xff, (x >> 8) | (y >> 8) << 4));
    return picture;
}

namespace synthetic {

QRgb PictureColour(int picture) {
    return qRgb(10 + 5 * picture, 220 - 4 * picture, 30 + 3 * picture);
}

bool InCutCorner(int x, int y) {
    return x + y < 5 || x + y > 94;
}

} // namespace synthetic

QImage SyntheticTileset() {
    using namespace synthetic;
    QImage tileset(369, 567, kRasterFormat);
    tileset.fill(Qt::black);
    for (int picture = 1; picture <= kPictureCount; ++picture) {
        const GridCell cell = kPictureCells[picture];
        const QRect area = PictureArea(cell), mask = PictureMaskArea(cell);
        for (int y = 0; y < kFaceHeight; ++y)
            for (int x = 0; x < kFaceWidth; ++x) {
                const bool frame = x == 0 || y == 0 || x == kFaceWidth - 1 || y == kFaceHeight - 1;
                tileset.setPixel(area.left() + x, area.top() + y,
                                 frame ? PictureColour(picture) : 0xff000000u);
                tileset.setPixel(mask.left() + x, mask.top() + y,
                                 frame ? 0xff000000u : 0xffffffffu);
            }
    }
    for (int y = 0; y < kTileHeight; ++y)
        for (int x = 0; x < kTileWidth; ++x) {
            const QRgb colour = InCutCorner(x, y)  ? 0xff000000u
                                : y >= kFaceHeight ? kBottomEdge
                                : x < kTileEdge    ? kLeftEdge
                                                   : kIvory;
            tileset.setPixel(kBlankTile.left() + x, kBlankTile.top() + y, colour);
            tileset.setPixel(kTileMask.left() + x, kTileMask.top() + y,
                             InCutCorner(x, y) ? 0xffffffffu : 0xff000000u);
        }
    for (int y = 0; y < kFaceHeight; ++y)
        for (int x = 0; x < kFaceWidth; ++x) {
            tileset.setPixel(kMarkedFace.left() + x, kMarkedFace.top() + y, kMarked);
            tileset.setPixel(kHintFace.left() + x, kHintFace.top() + y, kHint);
        }
    return tileset;
}

int MaxChannelDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

} // namespace zimora::test
