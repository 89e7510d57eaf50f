#include "render/Raster.h"

namespace zimora {

namespace {

constexpr QRgb kOpaque = 0xff000000u;

// The part of a `size`-sized rectangle placed at `to` in the target that lies inside the
// target, the clip and the source, and the matching source corner.
struct Span {
    QRect target;
    QPoint source;
    bool empty() const { return target.isEmpty(); }
};

Span Intersect(const QImage& target, QPoint to, const QImage& source, const QRect& from,
               const QRect& clip) {
    const QRect inSource = from.intersected(source.rect());
    const QRect placed = inSource.translated(to - from.topLeft());
    const QRect visible = placed.intersected(target.rect()).intersected(clip);
    return {visible, visible.topLeft() - to + from.topLeft()};
}

// Row pointers come from one call each to bits() and constBits(): scanLine() checks for a
// shared copy on every call, which costs more than combining a short row.
template <class Combine>
void ForEachPixel(QImage& target, const QImage& source, const Span& span, Combine combine) {
    const int width = span.target.width();
    const qsizetype targetStride = target.bytesPerLine(), sourceStride = source.bytesPerLine();
    uchar* targetRow = target.bits() + span.target.top() * targetStride;
    const uchar* sourceRow = source.constBits() + span.source.y() * sourceStride;
    for (int row = 0; row < span.target.height(); ++row) {
        QRgb* __restrict out = reinterpret_cast<QRgb*>(targetRow) + span.target.left();
        const QRgb* __restrict in = reinterpret_cast<const QRgb*>(sourceRow) + span.source.x();
        for (int i = 0; i < width; ++i)
            out[i] = combine(out[i], in[i]);
        targetRow += targetStride;
        sourceRow += sourceStride;
    }
}

} // namespace

void Blit(QImage& target, QPoint to, const QImage& source, const QRect& from, RasterOp op,
          const QRect& clip) {
    const Span span = Intersect(target, to, source, from, clip);
    if (span.empty())
        return;
    switch (op) {
    case RasterOp::Copy:
        ForEachPixel(target, source, span, [](QRgb, QRgb s) { return s; });
        return;
    case RasterOp::And:
        ForEachPixel(target, source, span, [](QRgb d, QRgb s) { return d & s; });
        return;
    case RasterOp::Or:
        ForEachPixel(target, source, span, [](QRgb d, QRgb s) { return d | s; });
        return;
    case RasterOp::Xor:
        ForEachPixel(target, source, span, [](QRgb d, QRgb s) { return (d ^ s) | kOpaque; });
        return;
    }
}

void MaskedBlit(QImage& target, QPoint to, const QImage& mask, const QRect& maskFrom,
                const QImage& picture, const QRect& pictureFrom, const QRect& clip) {
    // Only the part both sources cover: the picture's rectangle, moved onto the mask's, cuts
    // the mask's rectangle further.
    const QPoint pictureOffset = pictureFrom.topLeft() - maskFrom.topLeft();
    const QRect both = maskFrom & (pictureFrom & picture.rect()).translated(-pictureOffset);
    const Span span = Intersect(target, to + both.topLeft() - maskFrom.topLeft(), mask, both, clip);
    if (span.empty())
        return;
    const int width = span.target.width();
    const qsizetype targetStride = target.bytesPerLine(), maskStride = mask.bytesPerLine(),
                    pictureStride = picture.bytesPerLine();
    uchar* targetRow = target.bits() + span.target.top() * targetStride;
    const uchar* maskRow = mask.constBits() + span.source.y() * maskStride;
    const uchar* pictureRow =
        picture.constBits() + (span.source.y() + pictureOffset.y()) * pictureStride;
    const int pictureX = span.source.x() + pictureOffset.x();
    for (int row = 0; row < span.target.height(); ++row) {
        QRgb* __restrict out = reinterpret_cast<QRgb*>(targetRow) + span.target.left();
        const QRgb* __restrict m = reinterpret_cast<const QRgb*>(maskRow) + span.source.x();
        const QRgb* __restrict p = reinterpret_cast<const QRgb*>(pictureRow) + pictureX;
        for (int i = 0; i < width; ++i)
            out[i] = (out[i] & m[i]) | p[i];
        targetRow += targetStride;
        maskRow += maskStride;
        pictureRow += pictureStride;
    }
}

void DrawTransparent(QImage& target, QPoint to, const QImage& source, QRgb transparent,
                     const QRect& clip) {
    const Span span = Intersect(target, to, source, source.rect(), clip);
    if (span.empty())
        return;
    const QRgb key = transparent | kOpaque;
    ForEachPixel(target, source, span, [key](QRgb d, QRgb s) { return s == key ? d : s; });
}

void FillRect(QImage& target, const QRect& area, QRgb colour, const QRect& clip) {
    const QRect visible = area.intersected(target.rect()).intersected(clip);
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = visible.left(); x <= visible.right(); ++x)
            out[x] = colour | kOpaque;
    }
}

QImage ToRasterFormat(const QImage& picture) {
    if (picture.format() == kRasterFormat)
        return picture;
    // The board never blends: a picture's alpha channel is ignored and its stored colours
    // are kept, as a bitwise copy of the file's pixels would keep them.
    if (picture.hasAlphaChannel()) {
        QImage opaque = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < opaque.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(opaque.scanLine(y));
            for (int x = 0; x < opaque.width(); ++x)
                line[x] |= kOpaque;
        }
        return opaque.convertToFormat(kRasterFormat);
    }
    return picture.convertToFormat(kRasterFormat);
}

} // namespace zimora
