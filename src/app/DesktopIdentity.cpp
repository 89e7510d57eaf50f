#include "app/DesktopIdentity.h"

#include "app/BuildSettings.h"

#include <QApplication>
#include <QIcon>

namespace zimora {

void ApplyDesktopIdentity() {
    QGuiApplication::setDesktopFileName(QString::fromUtf8(build::kAppId));
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zimora-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

} // namespace zimora
