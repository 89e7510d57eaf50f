#include "app/WindowGeometry.h"

#include "app/BoardStage.h"
#include "app/StatusLineWidget.h"
#include "app/ToolBar.h"
#include "play/Options.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace zimora {

const QScreen* WindowGeometry::Screen() const {
    return window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
}

bool WindowGeometry::TitleBarReachable(QPoint corner, int width, const QList<QRect>& screens) {
    // The title bar is about twice as high as the grip; only its height matters here.
    const QRect titleBar(corner, QSize(width, 2 * kGripHeight));
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& area) {
        const QRect shown = titleBar.intersected(area);
        return shown.width() >= std::min(kGripWidth, width) && shown.height() >= kGripHeight;
    });
}

bool WindowGeometry::Restore(const GameOptions& stored, const QRect& screen) {
    zoom_ = stored.Zoom;
    if (stored.WindowWidth > 0 && stored.WindowHeight > 0)
        restoredSize_ = QSize(stored.WindowWidth, stored.WindowHeight);
    restoredState_ = stored.WindowState == WindowMaximised    ? Qt::WindowMaximized
                     : stored.WindowState == WindowFullScreen ? Qt::WindowFullScreen
                                                              : Qt::WindowNoState;
    const bool sameScreen = stored.PreviousRes == screen.width();
    QList<QRect> areas;
    for (const QScreen* each : QGuiApplication::screens())
        areas.append(each->availableGeometry());
    // The width of the window at the smallest zoom: a wider window only shows more.
    const QPoint corner(stored.XPos, stored.YPos);
    if (sameScreen && TitleBarReachable(corner, kBoardWidth / 2, areas)) {
        window_.move(corner);
        return false;
    }
    if (!sameScreen && screen.width() == 640) {
        window_.move(0, 0);
        return true;
    }
    window_.move((screen.width() - kBoardWidth) / 2, (screen.height() - kBoardHeight) / 2);
    return false;
}

void WindowGeometry::Store(GameOptions& options) const {
    options.Zoom = zoom_;
    const QRect frame = window_.frameGeometry();
    // Maximised or full screen, the window keeps the place and size it goes back to.
    const QRect normal =
        window_.normalGeometry().isValid() ? window_.normalGeometry() : window_.geometry();
    const QPoint frameCorner = normal.topLeft() - (window_.geometry().topLeft() - frame.topLeft());
    options.XPos = frameCorner.x();
    options.YPos = frameCorner.y();
    options.WPos = frame.width();
    options.HPos = frame.height();
    options.PreviousRes = Screen()->geometry().width();
    options.WindowWidth = normal.width();
    options.WindowHeight = normal.height();
    options.WindowState = window_.isFullScreen()  ? WindowFullScreen
                          : window_.isMaximized() ? WindowMaximised
                                                  : WindowNormal;
}

void WindowGeometry::Fit(const GameOptions& options) {
    const Bars bars = BarsOf(options);
    // The zoom the pictures had with the bars before this change, from the window's size: the
    // stage may already have been laid out anew.
    const double zoom =
        BoardStage::ZoomToFit(window_.size() - SizeFor(0.0, bars_), bars_.sidePanel);
    window_.setMinimumSize(SizeFor(BoardStage::kMinimumZoom, bars));
    const QSize available = Screen()->availableGeometry().size();
    if (!fitted_) {
        fitted_ = true;
        const QSize size =
            restoredSize_.isValid() ? restoredSize_ : SizeFor(ChosenZoom(options), bars);
        window_.resize(size.boundedTo(available).expandedTo(window_.minimumSize()));
        if (restoredState_ != Qt::WindowNoState)
            window_.setWindowState(restoredState_);
    } else if (bars != bars_ &&
               !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        window_.resize(SizeFor(zoom, bars).boundedTo(available));
        KeepOnScreen();
    }
    bars_ = bars;
    // The bars shown or hidden take their room now, not at the next pass of the event loop.
    if (QLayout* column = window_.centralWidget()->layout()) {
        column->invalidate();
        column->activate();
    }
    stage_->Arrange();
}

WindowGeometry::Bars WindowGeometry::BarsOf(const GameOptions& options) {
    return {options.ShowToolbar, options.ShowStatusBar, options.SidePanelVisible};
}

QSize WindowGeometry::SizeFor(double zoom, const Bars& bars) const {
    const QSize pictures = BoardStage::AreaFor(zoom, bars.sidePanel);
    const int height = window_.menuBar()->sizeHint().height() +
                       (bars.toolbar ? ToolBar::kHeight : 0) +
                       (bars.statusBar ? StatusLineWidget::kHeight : 0);
    return {pictures.width(), pictures.height() + height};
}

double WindowGeometry::ScreenZoom(const GameOptions& options) const {
    const QSize frame = window_.frameGeometry().size() - window_.size();
    const QSize room = Screen()->availableGeometry().size() - frame - SizeFor(0.0, BarsOf(options));
    return BoardStage::ZoomToFit(room, options.SidePanelVisible);
}

double WindowGeometry::ChosenZoom(const GameOptions& options) const {
    if (zoom_ == kZoomFitScreen)
        return ScreenZoom(options);
    return std::min(zoom_ / 100.0, ScreenZoom(options));
}

void WindowGeometry::ChooseZoom(int zoom, const GameOptions& options) {
    zoom_ = zoom;
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        window_.showNormal();
    window_.resize(SizeFor(ChosenZoom(options), BarsOf(options)));
    KeepOnScreen();
}

void WindowGeometry::ToggleFullScreen() {
    if (window_.isFullScreen()) {
        if (maximisedBeforeFullScreen_)
            window_.showMaximized();
        else
            window_.showNormal();
        return;
    }
    maximisedBeforeFullScreen_ = window_.isMaximized();
    window_.showFullScreen();
}

// A larger window may reach past the screen: bring it back whole where it can be.
void WindowGeometry::KeepOnScreen() {
    const QRect area = window_.screen() ? window_.screen()->availableGeometry() : QRect();
    const QRect frame = window_.frameGeometry();
    if (area.isValid() && !area.contains(frame))
        window_.move(std::clamp(window_.x(), area.left(),
                                std::max(area.left(), area.right() - frame.width())),
                     std::clamp(window_.y(), area.top(),
                                std::max(area.top(), area.bottom() - frame.height())));
}

} // namespace zimora
