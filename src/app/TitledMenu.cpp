#include "app/TitledMenu.h"

#include "app/AppResources.h"

#include <QLinearGradient>
#include <QPainter>

namespace zimora {

TitledMenu::TitledMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {
    setTearOffEnabled(true);
    setSeparatorsCollapsible(false);
}

void TitledMenu::SetTitleStrip(bool visible) {
    if (strip_ == visible)
        return;
    strip_ = visible;
    // The items move right by the strip's width; QMenu lays them out inside its contents
    // margins.
    setContentsMargins(visible ? kStripWidth : 0, 0, 0, 0);
    update();
}

void TitledMenu::paintEvent(QPaintEvent* event) {
    QMenu::paintEvent(event);
    if (!strip_)
        return;
    QPainter painter(this);
    const QRect strip(0, 0, kStripWidth, height());
    QLinearGradient gradient(strip.topLeft(), strip.bottomLeft());
    gradient.setColorAt(0.0, QColor(0, 0, 80));
    gradient.setColorAt(0.6, QColor(64, 0, 96));
    gradient.setColorAt(1.0, QColor(128, 0, 128));
    painter.fillRect(strip, gradient);

    painter.setFont(PixelFont("Arial", 15, true, true));
    painter.setPen(QColor(192, 192, 192));
    painter.translate(strip.left(), strip.bottom());
    painter.rotate(-90);
    // After the rotation x runs up the strip and y across it.
    painter.drawText(QRect(4, 0, strip.height() - 4, kStripWidth), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Zimora"));
}

} // namespace zimora
