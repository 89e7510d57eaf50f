#include "app/BoardStage.h"

#include "app/BoardWidget.h"
#include "app/WelcomePanel.h"
#include "app/WindowGeometry.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zimora {

namespace {

using Geometry = WindowGeometry;

int PicturesWidth(bool sidePanel) {
    return Geometry::kBoardWidth + (sidePanel ? Geometry::kSidePanelWidth : 0);
}

// How far above a whole zoom the pictures stay at that zoom: the black border it leaves is at
// most 2 % of the window, and the pictures stay sharp.
constexpr double kWholeZoomMargin = 1.02;

} // namespace

BoardStage::BoardStage(BoardWidget* board, BoardWidget* sidePanel, WelcomePanel* welcome,
                       QWidget* parent)
    : QWidget(parent), board_(board), sidePanel_(sidePanel), welcome_(welcome) {
    setObjectName("Stage");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(AreaFor(kMinimumZoom, true));
    setAttribute(Qt::WA_OpaquePaintEvent);
    board_->setParent(this);
    sidePanel_->setParent(this);
}

double BoardStage::ZoomToFit(QSize area, bool sidePanel) {
    const double fit = std::min(double(area.width()) / PicturesWidth(sidePanel),
                                double(area.height()) / Geometry::kBoardHeight);
    const double whole = std::floor(fit);
    if (whole >= 1.0 && fit < whole * kWholeZoomMargin)
        return whole;
    return std::max(kMinimumZoom, fit);
}

QSize BoardStage::AreaFor(double zoom, bool sidePanel) {
    return {static_cast<int>(std::ceil(PicturesWidth(sidePanel) * zoom)),
            static_cast<int>(std::ceil(Geometry::kBoardHeight * zoom))};
}

void BoardStage::ShowGround(const QImage& ground) {
    if (ground.cacheKey() == ground_.cacheKey())
        return;
    ground_ = ground;
    update();
}

void BoardStage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect room = event->rect();
    const QRect board = board_->geometry();
    if (ground_.isNull() || board.isEmpty()) {
        painter.fillRect(room, Qt::black);
        return;
    }
    const int w = board.width(), h = board.height();
    // Where each pixel of the picture lands on one pixel of the screen, a mirror image needs no
    // blending, which would shift its colours by a step.
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          QSizeF(ground_.size()) != QSizeF(w, h) * devicePixelRatioF());
    // Copy (0, 0) is the board's own place; the copies in every odd column are mirrored left
    // to right and those in every odd row upside down, so each meets its neighbours edge to
    // edge with the same pixels.
    const auto first = [](int from, int origin, int length) {
        return static_cast<int>(std::floor(double(from - origin) / length));
    };
    const QRectF whole(0, 0, w, h);
    for (int row = first(room.top(), board.top(), h); row * h + board.top() <= room.bottom(); ++row)
        for (int column = first(room.left(), board.left(), w);
             column * w + board.left() <= room.right(); ++column) {
            if (row == 0 && column == 0)
                continue;
            const bool acrossMirrored = (column & 1) != 0, downMirrored = (row & 1) != 0;
            QTransform place;
            place.translate(board.left() + (column + (acrossMirrored ? 1 : 0)) * w,
                            board.top() + (row + (downMirrored ? 1 : 0)) * h);
            place.scale(acrossMirrored ? -1 : 1, downMirrored ? -1 : 1);
            painter.setTransform(place);
            painter.drawImage(whole, ground_);
        }
}

void BoardStage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

void BoardStage::Arrange() {
    const bool panel = !sidePanel_->isHidden();
    const double zoom = ZoomToFit(size(), panel);
    if (zoom != zoom_) {
        zoom_ = zoom;
        board_->SetZoom(zoom);
        sidePanel_->SetZoom(zoom);
        // Rebuilding the panel's fonts and margins is the slow part of a resize: only when the
        // zoom changed.
        welcome_->SetZoom(zoom);
    }
    const int width = board_->width() + (panel ? sidePanel_->width() : 0);
    const QPoint corner((this->width() - width) / 2, (height() - board_->height()) / 2);
    board_->move(corner);
    sidePanel_->move(corner + QPoint(board_->width(), 0));
    welcome_->move((board_->width() - welcome_->width()) / 2,
                   (board_->height() - welcome_->height()) / 2);
}

} // namespace zimora
