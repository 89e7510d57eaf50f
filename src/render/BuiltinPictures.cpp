#include "render/BuiltinPictures.h"

#include "render/Raster.h"

#include <QImageReader>
#include <QString>

namespace zimora {

namespace {

QImage Resource(const QString& name) {
    return ToRasterFormat(ReadBuiltinPng(QStringLiteral(":/render/") + name));
}

BuiltinPictures Load() {
    BuiltinPictures pictures;
    const QImage firstList = Resource("shadow_list_0.png");
    pictures.shadows = {firstList,
                        firstList,
                        Resource("shadow_list_2.png"),
                        Resource("shadow_list_3.png"),
                        Resource("shadow_list_4.png"),
                        Resource("shadow_list_5.png"),
                        Resource("shadow_horiz_0.png")};
    pictures.Filled = Resource("filled.png");
    pictures.SidePanelBackground = Resource("side_panel.png");
    for (int c = 0; c < kBlockColours; ++c)
        pictures.BlockPictures[c] = Resource(QString("clicko_%1.png").arg(c + 1));
    return pictures;
}

} // namespace

QImage ReadBuiltinPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

const QImage& BuiltinPictures::Girl(int picture) const {
    QImage& girl = girls_.at(static_cast<std::size_t>(picture));
    if (girl.isNull())
        girl = Resource(QString("girl_%1_%2.png").arg(picture / 3).arg(picture % 3));
    return girl;
}

const BuiltinPictures& BuiltinPictures::Get() {
    static const BuiltinPictures pictures = Load();
    return pictures;
}

} // namespace zimora
