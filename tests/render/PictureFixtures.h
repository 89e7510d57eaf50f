#pragma once

#include <QImage>

#include <string>

namespace zimora::test {

// A folder under the system's temporary folder, unique to one test run, removed with the
// object.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    std::string Write(const std::string& name, const std::string& bytes) const;

  private:
    std::string path_;
};

// How EncodeBmp lays out a Windows bitmap file.
enum class BmpCompression { None, Rle8, Rle4, BitFields565 };

struct BmpLayout {
    int bits = 24; // 1, 4, 8, 16, 24 or 32
    BmpCompression compression = BmpCompression::None;
    bool topDown = false;
    bool os2Header = false; // the 12-byte header of OS/2 bitmaps (1, 4, 8 or 24 bits)
};

// Encodes `picture` as a bitmap file. For 1, 4 and 8 bits the palette is built from the
// picture's colours, which must fit in it. Written here byte by byte, so that the reader is
// tested on layouts Qt's own writer never produces.
std::string EncodeBmp(const QImage& picture, const BmpLayout& layout);

enum class JpegKind { Baseline, Progressive, Grayscale, Cmyk };

// Encodes `picture` as a JPEG file with libjpeg at quality 100.
std::string EncodeJpeg(const QImage& picture, JpegKind kind);

// A picture of `colours` distinct colours (at most 16) in a pattern with no two equal
// neighbours, in the renderer's pixel format.
QImage PatternPicture(int width, int height, int colours);

// A picture of 16 x 16 blocks of strong flat colours, which JPEG keeps nearly exact.
QImage BlockPicture(int width, int height);

// A picture whose every pixel tells its own position, so that any misplaced pixel shows.
QImage CoordinatePicture(int width, int height);

// A tileset of the exact format, 369 x 567, easy to check pixel by pixel: picture p is a
// one-pixel frame of PictureColour(p) on black, its mask white inside that frame; the blank
// tile has an ivory face, an edge of kLeftEdge on the left and kBottomEdge along the bottom,
// and its two outer corners cut (black), which the tile mask mirrors.
namespace synthetic {
inline constexpr QRgb kIvory = 0xfff0e8d0, kLeftEdge = 0xffe07020, kBottomEdge = 0xffa04010;
inline constexpr QRgb kMarked = 0xfff8d040, kHint = 0xff90d0f0;
QRgb PictureColour(int picture);
// Whether pixel (x, y) of a 46 x 56 tile image lies in one of its cut corners.
bool InCutCorner(int x, int y);
} // namespace synthetic
QImage SyntheticTileset();

// The largest difference of one colour channel between the two pictures; 256 when their sizes
// differ.
int MaxChannelDifference(const QImage& a, const QImage& b);

} // namespace zimora::test
