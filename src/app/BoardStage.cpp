#include "app/BoardStage.h"

#include "app/BoardWidget.h"
#include "app/WelcomePanel.h"
#include "app/WindowGeometry.h"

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
