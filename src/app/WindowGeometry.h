#pragma once

#include "play/Options.h"

#include <QList>
#include <QRect>

class QMainWindow;
class QScreen;

namespace zimora {

class BoardStage;

// The main window's size, place and state. The window resizes freely down to the size that
// shows the pictures at half their size, maximises and goes full screen; the stage scales the
// pictures to whatever room it gets. The zoom choices of the View menu size the window for
// that zoom, never larger than the screen's available area. It opens where, as large as and
// in the state it was closed, and all of these are written with the settings.
class WindowGeometry {
  public:
    static constexpr int kBoardWidth = 704, kBoardHeight = 468;
    static constexpr int kSidePanelWidth = 92;

    explicit WindowGeometry(QMainWindow& window) : window_(window) {}

    void SetStage(BoardStage* stage) { stage_ = stage; }

    // The zoom choice, a percentage or kZoomFitScreen.
    int Zoom() const { return zoom_; }
    // The zoom, place, size, state and screen width the settings remember. A remembered place
    // is kept only when the title bar would be within reach there (TitleBarReachable);
    // otherwise the window is centred. Settings without a size leave it to the zoom. Returns
    // true when the screen is 640 pixels wide and the window was closed on another one: then
    // the side panel and the toolbar do not fit, and the caller hides them.
    bool Restore(const GameOptions& stored, const QRect& screen);

    // Whether a window `width` wide whose frame's corner is at `corner` shows enough of its
    // title bar on one of the screen areas `screens` for the player to take it and move the
    // window: a piece of at least kGripWidth by kGripHeight pixels.
    static bool TitleBarReachable(QPoint corner, int width, const QList<QRect>& screens);
    static constexpr int kGripWidth = 48, kGripHeight = 12;
    // Writes what Restore reads into `options`: the place and size the window has when shown
    // normally, also while it is maximised or full screen.
    void Store(GameOptions& options) const;

    // Sets the least size for the bars that `options` show. The first call sizes the window
    // as Restore found; later, when a bar or the side panel was shown or hidden, a window
    // shown normally takes the size that keeps the pictures at their zoom.
    void Fit(const GameOptions& options);
    // The player chose a zoom: the window is shown normally at the size for it, as large as
    // the screen allows, and stays on the screen.
    void ChooseZoom(int zoom, const GameOptions& options);
    // Full screen, or back to the state before it.
    void ToggleFullScreen();

  private:
    // The bars that take room beside the pictures.
    struct Bars {
        bool toolbar = true, statusBar = true, sidePanel = true;
        friend bool operator==(const Bars&, const Bars&) = default;
    };
    static Bars BarsOf(const GameOptions& options);
    // The window's inner size that shows the pictures at `zoom` with `bars`.
    QSize SizeFor(double zoom, const Bars& bars) const;
    // The largest zoom at which the window fits into the screen's available area.
    double ScreenZoom(const GameOptions& options) const;
    // The zoom factor of the zoom choice, at most ScreenZoom.
    double ChosenZoom(const GameOptions& options) const;
    void KeepOnScreen();
    const QScreen* Screen() const;

    QMainWindow& window_;
    BoardStage* stage_ = nullptr;
    int zoom_ = kZoomNormal;
    QSize restoredSize_;
    Qt::WindowStates restoredState_ = Qt::WindowNoState;
    bool fitted_ = false;
    // The bars of the last Fit: a change of them resizes a window shown normally.
    Bars bars_;
    // The state to go back to when full screen ends.
    bool maximisedBeforeFullScreen_ = false;
};

} // namespace zimora
