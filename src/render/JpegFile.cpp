// JPEG files through libjpeg's IJG interface. libjpeg reports a fatal error by calling the
// error manager's error_exit, whose default ends the program; ours jumps back to the phase
// that was running instead, and that phase returns the message. The jump crosses only the
// two small phase functions below, whose frames hold nothing with a destructor; the picture
// itself is allocated between the phases.

#include "render/PictureFiles.h"
#include "render/Raster.h"

#include "platform/Files.h"

#include <QtGlobal>

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jerror.h>
#include <jpeglib.h>

namespace zimora {

namespace {

// A JPEG file of the largest allowed picture stays well below this.
constexpr std::size_t kMaxJpegFileBytes = std::size_t{256} * 1024 * 1024;
// The decoder's own memory (a progressive file keeps all its coefficients): enough for a
// kMaxPictureSide-square colour picture, and a bound for a hostile one.
constexpr long kMaxDecoderMemory = 1024L * 1024 * 1024;
// More scans than any encoder writes; a file with thousands of tiny scans would otherwise
// keep the decoder busy for minutes.
constexpr int kMaxProgressiveScans = 500;

struct ErrorManager {
    jpeg_error_mgr standard;
    std::jmp_buf jump;
    // Why decoding stopped, worded as the end of "Cannot read the picture NAME: ".
    char message[JMSG_LENGTH_MAX + 64];
};

struct ProgressMonitor {
    jpeg_progress_mgr standard;
    j_decompress_ptr decoder;
};

[[noreturn]] void GiveUp(j_common_ptr decoder, const char* reason) {
    auto* errors = reinterpret_cast<ErrorManager*>(decoder->err);
    std::snprintf(errors->message, sizeof errors->message, "%s", reason);
    std::longjmp(errors->jump, 1);
}

extern "C" void ExitToCaller(j_common_ptr decoder) {
    auto* errors = reinterpret_cast<ErrorManager*>(decoder->err);
    char text[JMSG_LENGTH_MAX];
    (*decoder->err->format_message)(decoder, text);
    std::snprintf(errors->message, sizeof errors->message, "it is not a readable JPEG file (%s)",
                  text);
    std::longjmp(errors->jump, 1);
}

// Warnings are ignored except the end of the file before the end of the picture: libjpeg
// would fill the rest with grey and call it a success.
extern "C" void OnMessage(j_common_ptr decoder, int level) {
    if (level < 0 && decoder->err->msg_code == JWRN_JPEG_EOF)
        GiveUp(decoder, ZIMORA_TEXT("Message", "the file is cut short"));
}

extern "C" void CountScans(j_common_ptr decoder) {
    auto* d = reinterpret_cast<j_decompress_ptr>(decoder);
    if (d->progressive_mode && d->input_scan_number > kMaxProgressiveScans)
        GiveUp(decoder,
               ZIMORA_TEXT("Message", "it has more progressive scans than any encoder writes"));
}

constexpr J_COLOR_SPACE kQtOrderRgb = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

bool IsInk(J_COLOR_SPACE space) {
    return space == JCS_CMYK || space == JCS_YCCK;
}

// Phase 1: header, output colour space, start. False with the message set on failure.
bool StartDecoding(jpeg_decompress_struct& decoder, ErrorManager& errors, ProgressMonitor& progress,
                   const std::string& bytes) {
    if (setjmp(errors.jump))
        return false;
    jpeg_create_decompress(&decoder);
    decoder.mem->max_memory_to_use = kMaxDecoderMemory;
    progress.standard.progress_monitor = CountScans;
    decoder.progress = &progress.standard;
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&decoder, TRUE);
    if (decoder.image_width > kMaxPictureSide || decoder.image_height > kMaxPictureSide) {
        std::snprintf(errors.message, sizeof errors.message,
                      "its header claims %u x %u pixels, more than the %d x %d that a picture "
                      "may have",
                      decoder.image_width, decoder.image_height, kMaxPictureSide, kMaxPictureSide);
        return false;
    }
    decoder.out_color_space = IsInk(decoder.jpeg_color_space) ? JCS_CMYK : kQtOrderRgb;
    jpeg_start_decompress(&decoder);
    return true;
}

// Adobe writes CMYK JPEG files inverted (0 = full ink), which is what nearly every CMYK JPEG
// is; the product of the inverted ink and the inverted black gives the screen colour.
void InkToRgb(const JSAMPLE* ink, QRgb* out, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x, ink += 4) {
        const int k = ink[3];
        out[x] = qRgb(ink[0] * k / 255, ink[1] * k / 255, ink[2] * k / 255);
    }
}

// Phase 2: every scan line into `picture`, which has the output size. `inkRow` holds one line
// of four-channel samples for a CMYK file.
bool DecodeRows(jpeg_decompress_struct& decoder, ErrorManager& errors, QImage& picture,
                JSAMPLE* inkRow) {
    if (setjmp(errors.jump))
        return false;
    while (decoder.output_scanline < decoder.output_height) {
        const int y = static_cast<int>(decoder.output_scanline);
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        JSAMPROW row = inkRow ? inkRow : reinterpret_cast<JSAMPROW>(line);
        jpeg_read_scanlines(&decoder, &row, 1);
        if (inkRow)
            InkToRgb(inkRow, line, decoder.output_width);
    }
    jpeg_finish_decompress(&decoder);
    return true;
}

Result<QImage> Refuse(const std::string& path, Message reason) {
    return Result<QImage>::Failure(
        Message(ZIMORA_TEXT("Message", "Cannot read the picture %1: %2."))
            .With(path)
            .WithText(std::move(reason)));
}

} // namespace

Result<QImage> ReadJpegFile(const std::string& path) {
    if (!FileExists(path))
        return Refuse(path, ZIMORA_TEXT("Message", "the file does not exist"));
    const Result<std::string> bytes = ReadWholeFile(path, kMaxJpegFileBytes);
    if (!bytes)
        return Result<QImage>::Failure(bytes.why());
    if (bytes->empty())
        return Refuse(path, ZIMORA_TEXT("Message", "the file is empty"));

    jpeg_decompress_struct decoder{};
    ErrorManager errors{};
    ProgressMonitor progress{};
    decoder.err = jpeg_std_error(&errors.standard);
    errors.standard.error_exit = ExitToCaller;
    errors.standard.emit_message = OnMessage;

    QImage picture;
    std::string inkRow;
    bool decoded = StartDecoding(decoder, errors, progress, *bytes);
    if (decoded) {
        picture = QImage(static_cast<int>(decoder.output_width),
                         static_cast<int>(decoder.output_height), kRasterFormat);
        if (picture.isNull()) {
            jpeg_destroy_decompress(&decoder);
            return Refuse(path, ZIMORA_TEXT("Message", "there is not enough memory for it"));
        }
        if (decoder.out_color_space == JCS_CMYK)
            inkRow.resize(std::size_t{decoder.output_width} * 4);
        decoded = DecodeRows(decoder, errors, picture,
                             inkRow.empty() ? nullptr : reinterpret_cast<JSAMPLE*>(inkRow.data()));
    }
    jpeg_destroy_decompress(&decoder);
    if (!decoded)
        return Refuse(path, errors.message);
    return picture;
}

bool IsJpegName(std::string_view path) {
    return path.find(".jpg") != std::string_view::npos;
}

Result<QImage> ReadBackgroundPicture(const std::string& path) {
    return IsJpegName(path) ? ReadJpegFile(path) : ReadBitmapFile(path);
}

PictureReadAhead::PictureReadAhead(const std::string& path, Reader reader)
    // Read now, when no thread can be started.
    : path_(path), picture_(std::async(std::launch::async | std::launch::deferred, reader, path)) {}

Result<QImage> PictureReadAhead::Take(const std::string& path, Reader reader) {
    if (path == path_ && picture_.valid())
        return picture_.get();
    return reader(path);
}

} // namespace zimora
