#include "render/BuiltinPictures.h"

#include "render/Raster.h"

#include <QString>

namespace zimora {

namespace {

QImage Resource(const QString& name) {
    return ToRasterFormat(QImage(QStringLiteral(":/render/") + name));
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
    pictures.HofPic = Resource("side_panel.png");
    for (int c = 0; c < kClicksColours; ++c)
        pictures.Clicko[c] = Resource(QString("clicko_%1.png").arg(c + 1));
    for (int k = 0; k < 4; ++k)
        for (int e = 0; e < 3; ++e)
            pictures.Girls[3 * k + e] = Resource(QString("girl_%1_%2.png").arg(k).arg(e));
    return pictures;
}

} // namespace

const BuiltinPictures& BuiltinPictures::Get() {
    static const BuiltinPictures pictures = Load();
    return pictures;
}

} // namespace zimora
