#pragma once

#include <QSize>
#include <QWidget>

namespace zimora {

class BoardWidget;
class WelcomePanel;

// The middle of the window: the board with the side panel on its right, shown at the largest
// zoom at which both fit, centred, with the black of the window around them; the welcome panel
// stays centred on the board at the same zoom. The stage takes whatever size the window gives
// it, so the pictures keep their proportions at every window size and never leave a band of
// another colour.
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

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    BoardWidget* board_;
    BoardWidget* sidePanel_;
    WelcomePanel* welcome_;
    double zoom_ = 0.0;
};

} // namespace zimora
