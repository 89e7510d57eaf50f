#pragma once

#include "platform/Result.h"

#include <QImage>

#include <future>
#include <string>
#include <string_view>

namespace zimora {

// No picture side may exceed this. A bitmap or JPEG header can claim 65000 x 65000 pixels in a
// file of a few bytes; such a claim is refused before anything is allocated.
inline constexpr int kMaxPictureSide = 8192;

// Reads a Windows bitmap of any colour depth (1, 4, 8, 16, 24 or 32 bits, RLE-compressed,
// bottom-up or top-down) with Qt's reader, regardless of the file's extension. A file that is
// empty, is not a bitmap, claims more than kMaxPictureSide pixels on a side or ends before its
// pixel data does is refused with a message naming it. The picture comes back in the
// renderer's pixel format.
Result<QImage> ReadBitmapFile(const std::string& path);

// Reads a baseline or progressive JPEG file (colour, grayscale or CMYK) with libjpeg. Every
// decoder error, and a file that ends before its last scan, is returned as a message naming
// the file; the decoder never ends the program.
Result<QImage> ReadJpegFile(const std::string& path);

// A background's decoder is chosen by its name: one that contains ".jpg", exactly so in lower
// case and anywhere in the name, is a JPEG; any other name, "PHOTO.JPG" included, is read as
// a Windows bitmap.
bool IsJpegName(std::string_view path);
Result<QImage> ReadBackgroundPicture(const std::string& path);

// A picture file read on a worker thread, so that decoding it overlaps other work.
class PictureReadAhead {
  public:
    using Reader = Result<QImage> (*)(const std::string& path);

    PictureReadAhead() = default;
    PictureReadAhead(const std::string& path, Reader reader);

    // The picture in `path` read by `reader`: the one read ahead when it is that file and has
    // not been taken yet, else read now.
    Result<QImage> Take(const std::string& path, Reader reader);

  private:
    std::string path_;
    std::future<Result<QImage>> picture_;
};

} // namespace zimora
