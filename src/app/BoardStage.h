#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

namespace zimora {

class BoardWidget;
class WelcomePanel;

// The middle of the window: the board with the side panel on its right, shown at the largest
// zoom at which both fit, centred; the welcome panel stays centred on the board at the same
// zoom. The stage takes whatever size the window gives it, so the pictures keep their
// proportions at every window size, and the room they leave shows the board's background
// running on around them.
class BoardStage : public QWidget {
    Q_OBJECT
  public:
    BoardStage(BoardWidget* board, BoardWidget* sidePanel, WelcomePanel* welcome, QWidget* parent);

    // The largest zoom at which the pictures fit into `area`, at least kMinimumZoom. A zoom a
    // little above a whole number is taken as that number, so that a window a few pixels
    // larger than its 100 % size still shows each picture pixel on one screen pixel.
    static double ZoomToFit(QSize area, bool sidePanel);
    // The area the pictures take at `zoom`: ZoomToFit gives `zoom` back for it, or a little more.
    static QSize AreaFor(double zoom, bool sidePanel);
    // Below half size the tiles could no longer be told apart.
    static constexpr double kMinimumZoom = 0.5;

    double Zoom() const { return zoom_; }
    // Places the pictures anew, after the side panel was shown or hidden.
    void Arrange();
    // The background the board is composed over, at the board's art scale. The room around the
    // pictures shows it at the board's zoom, mirrored at every edge of the board, so that it
    // runs on from the board's own edges without a seam whatever the picture; black before
    // the first. The stage shares the picture's pixels and repaints only when they changed.
    void ShowGround(const QImage& ground);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    BoardWidget* board_;
    BoardWidget* sidePanel_;
    WelcomePanel* welcome_;
    double zoom_ = 0.0;
    QImage ground_;
};

} // namespace zimora
