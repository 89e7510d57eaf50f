// Windows bitmap files. Qt's reader decodes the uncompressed colour depths well, but it fills a
// file that ends early with whatever it had and reads on, and it takes the header's size on
// trust. So the header is checked here first: the file starts with "BM", a 14-byte file
// header (pixel data offset at byte 10), then an info header whose first field is its own
// size: 12 bytes for the old OS/2 form (16-bit width and height at 18 and 20), 40 or more for
// the Windows forms (32-bit width at 18, height at 22, negative for a top-down picture; bit
// count at 28, compression at 30, compressed data size at 34, colours used at 46). Colour masks
// and the palette follow the info header.
//
// Run-length compressed files are decoded here rather than by Qt: their codes may skip pixels
// (a delta move, an early end of line or of the picture), and Qt leaves the skipped pixels as
// uninitialised memory. Here every skipped pixel has palette index 0, as in a freshly created
// bitmap, and a run or move that leaves the picture is cut at its edge.

#include "render/PictureFiles.h"
#include "render/Raster.h"

#include "platform/Files.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace zimora {

namespace {

// The largest file a kMaxPictureSide-square picture of 32 bits can need, with room for its
// headers and palette.
constexpr std::size_t kMaxBitmapFileBytes =
    std::size_t{kMaxPictureSide} * kMaxPictureSide * 4 + 65536;

// Bitmap compression values.
constexpr std::uint32_t kUncompressed = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3,
                        kAlphaBitFields = 6;

std::uint32_t Read16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8;
}

std::uint32_t Read32(const std::string& bytes, std::size_t at) {
    return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

Result<QImage> Refuse(const std::string& path, Message reason) {
    return Result<QImage>::Failure(
        Message(ZIMORA_TEXT("Message", "Cannot read the picture %1: %2."))
            .With(path)
            .WithText(std::move(reason)));
}

// What the headers say.
struct BitmapHeader {
    std::uint32_t infoSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // negative for a top-down picture
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kUncompressed;
    std::uint32_t dataSize = 0;
    std::uint64_t dataStart = 0;
    std::uint64_t paletteStart = 0;
    std::uint64_t colours = 0;   // palette entries, for 8 bits or fewer
    std::uint64_t entrySize = 4; // bytes per palette entry: 3 in the OS/2 form
};

// The headers of `bytes`, or why they rule the file out.
Result<BitmapHeader> ReadHeader(const std::string& bytes) {
    const auto problem = [](Message reason) { return Result<BitmapHeader>::Failure(reason); };
    if (bytes.empty())
        return problem(ZIMORA_TEXT("Message", "the file is empty"));
    constexpr std::size_t kCoreHeaderEnd = 14 + 12;
    if (bytes.size() < kCoreHeaderEnd || bytes[0] != 'B' || bytes[1] != 'M')
        return problem(ZIMORA_TEXT("Message", "it is not a Windows bitmap file"));
    BitmapHeader header;
    header.infoSize = Read32(bytes, 14);
    if (header.infoSize == 12) {
        header.width = Read16(bytes, 18);
        header.height = Read16(bytes, 20);
        header.bitCount = Read16(bytes, 24);
        header.entrySize = 3;
    } else {
        if (header.infoSize < 40 || bytes.size() < 14 + 40)
            return problem(ZIMORA_TEXT("Message", "it is not a Windows bitmap file"));
        header.width = static_cast<std::int32_t>(Read32(bytes, 18));
        header.height = static_cast<std::int32_t>(Read32(bytes, 22));
        header.bitCount = Read16(bytes, 28);
        header.compression = Read32(bytes, 30);
        header.dataSize = Read32(bytes, 34);
        header.colours = Read32(bytes, 46);
    }
    const std::int64_t height = std::llabs(header.height);
    if (header.width <= 0 || height == 0)
        return problem(ZIMORA_TEXT("Message", "its header gives no picture size"));
    if (header.width > kMaxPictureSide || height > kMaxPictureSide)
        return problem(Message(ZIMORA_TEXT("Message", "its header claims %1 x %2 pixels, more "
                                                      "than the %3 x %4 that a picture may have"))
                           .With(std::to_string(header.width))
                           .With(std::to_string(height))
                           .With(std::to_string(kMaxPictureSide))
                           .With(std::to_string(kMaxPictureSide)));
    if (header.bitCount <= 8) {
        if (header.colours == 0 || header.infoSize == 12)
            header.colours = std::uint64_t{1} << header.bitCount;
        if (header.colours > 256)
            return problem(
                Message(ZIMORA_TEXT("Message", "its palette claims %1 colours, more than 256"))
                    .With(std::to_string(header.colours)));
    } else {
        header.colours = 0;
    }
    const bool rle = header.compression == kRle8 || header.compression == kRle4;
    if (rle && header.bitCount != (header.compression == kRle8 ? 8u : 4u))
        return problem(ZIMORA_TEXT("Message", "its compression does not fit its colour depth"));

    // Colour masks stand between a 40-byte header and the palette.
    constexpr std::uint32_t kHeaderWithMasks = 108;
    std::uint64_t masks = 0;
    if (header.infoSize < kHeaderWithMasks && (header.bitCount == 16 || header.bitCount == 32))
        masks = header.compression == kBitFields        ? 12
                : header.compression == kAlphaBitFields ? 16
                                                        : 0;
    header.paletteStart = 14 + std::uint64_t{header.infoSize} + masks;
    const std::uint64_t tablesEnd = header.paletteStart + header.colours * header.entrySize;
    // A reader takes the pixels from the data offset, or right after the tables when the
    // offset points into them.
    header.dataStart = std::max<std::uint64_t>(Read32(bytes, 10), tablesEnd);

    std::uint64_t needed = tablesEnd;
    if (rle) {
        needed = std::max(needed, std::uint64_t{Read32(bytes, 10)} + header.dataSize);
    } else {
        const std::uint64_t rowBytes =
            (static_cast<std::uint64_t>(header.width) * header.bitCount + 31) / 32 * 4;
        needed = header.dataStart + rowBytes * static_cast<std::uint64_t>(height);
    }
    if (bytes.size() < needed)
        return problem("the file is cut short: its pixel data needs " + std::to_string(needed) +
                       " bytes, the file has " + std::to_string(bytes.size()));
    return header;
}

// Decodes RLE8 or RLE4 pixel data into an 8-bit picture whose every pixel starts as index 0.
// Runs, literal strings and moves that leave the picture are cut at its edge; data that ends
// before the end-of-picture code leaves the rest at index 0.
QImage DecodeRunLengths(const std::string& bytes, const BitmapHeader& header) {
    const int width = static_cast<int>(header.width);
    const int height = static_cast<int>(std::llabs(header.height));
    QImage picture(width, height, QImage::Format_Indexed8);
    if (picture.isNull())
        return picture;
    picture.fill(0);
    QList<QRgb> palette(256, qRgb(0, 0, 0));
    for (std::uint64_t i = 0; i < header.colours; ++i) {
        const std::size_t at = header.paletteStart + i * header.entrySize;
        palette[static_cast<qsizetype>(i)] =
            qRgb(static_cast<std::uint8_t>(bytes[at + 2]), static_cast<std::uint8_t>(bytes[at + 1]),
                 static_cast<std::uint8_t>(bytes[at]));
    }
    picture.setColorTable(palette);

    const bool nibbles = header.compression == kRle4;
    const bool bottomUp = header.height > 0;
    int x = 0, y = 0; // y counts rows in the order the file stores them
    const auto put = [&](std::uint8_t index) {
        if (x < width)
            picture.scanLine(bottomUp ? height - 1 - y : y)[x] = index;
        x = std::min(x + 1, width);
    };
    const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    std::size_t pos = header.dataStart;
    const std::size_t end = bytes.size();
    while (pos + 1 < end && y < height) {
        const int count = at(pos), value = at(pos + 1);
        pos += 2;
        if (count > 0) {
            for (int i = 0; i < count && x < width; ++i)
                put(static_cast<std::uint8_t>(nibbles ? (i % 2 == 0 ? value >> 4 : value & 15)
                                                      : value));
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of picture
            break;
        } else if (value == 2) { // move right and up by the next two bytes
            if (pos + 1 >= end)
                break;
            x = std::min(x + at(pos), width);
            y = std::min(y + at(pos + 1), height);
            pos += 2;
        } else { // `value` literal pixels, their bytes padded to an even count
            const std::size_t length = nibbles ? (value + 1) / 2 : value;
            if (end - pos < length)
                break;
            for (int i = 0; i < value && x < width; ++i)
                put(nibbles ? static_cast<std::uint8_t>(i % 2 == 0 ? at(pos + i / 2) >> 4
                                                                   : at(pos + i / 2) & 15)
                            : at(pos + i));
            pos += length + length % 2;
        }
    }
    return picture;
}

} // namespace

Result<QImage> ReadBitmapFile(const std::string& path) {
    if (!FileExists(path))
        return Refuse(path, ZIMORA_TEXT("Message", "the file does not exist"));
    Result<std::string> bytes = ReadWholeFile(path, kMaxBitmapFileBytes);
    if (!bytes)
        return Result<QImage>::Failure(bytes.why());
    const Result<BitmapHeader> header = ReadHeader(*bytes);
    if (!header)
        return Refuse(path, header.why());
    if (header->compression == kRle8 || header->compression == kRle4) {
        const QImage picture = DecodeRunLengths(*bytes, *header);
        if (picture.isNull())
            return Refuse(path, ZIMORA_TEXT("Message", "there is not enough memory for it"));
        return ToRasterFormat(picture);
    }

    QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    // Room for the largest picture allowed above, in megabytes.
    reader.setAllocationLimit(2 * kMaxPictureSide * kMaxPictureSide * 4 / (1024 * 1024));
    QImage picture;
    if (!reader.read(&picture))
        return Refuse(
            path, Message(ZIMORA_TEXT("Message", "it is not a readable Windows bitmap file (%1)"))
                      .With(reader.errorString().toStdString()));
    return ToRasterFormat(picture);
}

} // namespace zimora
