#include "app/BoardWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace zimora {

BoardWidget::BoardWidget(QSize size, QWidget* parent) : QWidget(parent) {
    setFixedSize(size);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardWidget::SetImage(const QImage* image) {
    image_ = image;
    update();
}

void BoardWidget::ImageChanged(const QRect& area) {
    if (area.isEmpty())
        update();
    else
        update(area);
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    if (image_ == nullptr || image_->isNull()) {
        painter.fillRect(area, Qt::black);
        return;
    }
    painter.drawImage(area, *image_, area);
    // A picture smaller than the widget leaves black around it.
    const QRegion outside = QRegion(area) - QRegion(image_->rect());
    for (const QRect& rect : outside)
        painter.fillRect(rect, Qt::black);
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseMoved(at.x(), at.y());
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseReleased(event->button(), at.x(), at.y());
}

} // namespace zimora
