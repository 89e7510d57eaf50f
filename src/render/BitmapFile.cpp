// Windows bitmap files. Qt's reader decodes every colour depth and compression, but it fills
// a file that ends early with whatever it had and reads on, and it takes the header's size on
// trust. So the header is checked here first: the file starts with "BM", a 14-byte file
// header (pixel data offset at byte 10), then an info header whose first field is its own
// size: 12 bytes for the old OS/2 form (16-bit width and height at 18 and 20), 40 or more for
// the Windows forms (32-bit width at 18, height at 22, negative for a top-down picture; bit
// count at 28, compression at 30, compressed data size at 34).

#include "render/PictureFiles.h"
#include "render/Raster.h"

#include "platform/Files.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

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

Result<QImage> Refuse(const std::string& path, const std::string& reason) {
    return Result<QImage>::Failure("Cannot read the picture " + path + ": " + reason + ".");
}

// Why the header or the size of `bytes` rules the file out, or an empty string.
std::string HeaderProblem(const std::string& bytes) {
    if (bytes.empty())
        return "the file is empty";
    constexpr std::size_t kCoreHeaderEnd = 14 + 12;
    if (bytes.size() < kCoreHeaderEnd || bytes[0] != 'B' || bytes[1] != 'M')
        return "it is not a Windows bitmap file";
    const std::uint32_t infoSize = Read32(bytes, 14);
    std::int64_t width = 0, height = 0;
    std::uint32_t bitCount = 0, compression = kUncompressed, dataSize = 0;
    if (infoSize == 12) {
        width = Read16(bytes, 18);
        height = Read16(bytes, 20);
        bitCount = Read16(bytes, 24);
    } else {
        if (infoSize < 40 || bytes.size() < 14 + 40)
            return "it is not a Windows bitmap file";
        width = static_cast<std::int32_t>(Read32(bytes, 18));
        height = static_cast<std::int32_t>(Read32(bytes, 22));
        bitCount = Read16(bytes, 28);
        compression = Read32(bytes, 30);
        dataSize = Read32(bytes, 34);
    }
    height = std::llabs(height);
    if (width <= 0 || height == 0)
        return "its header gives no picture size";
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return "its header claims " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels, more than the " + std::to_string(kMaxPictureSide) + " x " +
               std::to_string(kMaxPictureSide) + " that a picture may have";

    const std::uint64_t dataStart = Read32(bytes, 10);
    std::uint64_t needed = 0;
    if (compression == kUncompressed || compression == kBitFields ||
        compression == kAlphaBitFields) {
        const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
        needed = dataStart + rowBytes * static_cast<std::uint64_t>(height);
    } else if (compression == kRle8 || compression == kRle4) {
        needed = dataStart + dataSize;
    }
    if (bytes.size() < needed)
        return "the file is cut short: its pixel data needs " + std::to_string(needed) +
               " bytes, the file has " + std::to_string(bytes.size());
    return {};
}

} // namespace

Result<QImage> ReadBitmapFile(const std::string& path) {
    if (!FileExists(path))
        return Refuse(path, "the file does not exist");
    Result<std::string> bytes = ReadWholeFile(path, kMaxBitmapFileBytes);
    if (!bytes)
        return Result<QImage>::Failure(bytes.error());
    if (const std::string problem = HeaderProblem(*bytes); !problem.empty())
        return Refuse(path, problem);

    QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    // Room for the largest picture allowed above, in megabytes.
    reader.setAllocationLimit(2 * kMaxPictureSide * kMaxPictureSide * 4 / (1024 * 1024));
    QImage picture;
    if (!reader.read(&picture))
        return Refuse(path, "it is not a readable Windows bitmap file (" +
                                reader.errorString().toStdString() + ")");
    return ToRasterFormat(picture);
}

} // namespace zimora
