#include "render/Raster.h"

#include <cstring>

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

template <class Combine>
void ForEachPixel(QImage& target, const QImage& source, const Span& span, Combine combine) {
    const int width = span.target.width();
    for (int row = 0; row < span.target.height(); ++row) {
        auto* out =
            reinterpret_cast<QRgb*>(target.scanLine(span.target.top() + row)) + span.target.left();
        const auto* in =
            reinterpret_cast<const QRgb*>(source.constScanLine(span.source.y() + row)) +
            span.source.x();
        for (int i = 0; i < width; ++i)
            out[i] = combine(out[i], in[i]);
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
        for (int row = 0; row < span.target.height(); ++row)
            std::memcpy(reinterpret_cast<QRgb*>(target.scanLine(span.target.top() + row)) +
                            span.target.left(),
                        reinterpret_cast<const QRgb*>(source.constScanLine(span.source.y() + row)) +
                            span.source.x(),
                        sizeof(QRgb) * static_cast<std::size_t>(span.target.width()));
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
