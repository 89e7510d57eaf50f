#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;

namespace zimora {

// Ends the program as its Exit command does when the system asks it to end (SIGTERM at the
// end of a desktop session or from a service manager, SIGHUP, SIGINT from a terminal), so that
// the settings and the Hall of Fame are written, and the game in progress kept for the next
// start, as at every normal close.
//
// The signal handler only writes a byte into a pipe; the work happens on the user-interface
// thread. Open modal windows are dismissed first (as by Escape), one per pass of the event loop,
// so that each nested loop has ended before the main window closes. That includes a notice or
// an error shown while the program starts, before its window is up.
//
// On Windows nothing is caught: a Windows program is closed through its window.
class QuitSignals : public QObject {
    Q_OBJECT
  public:
    // Catches the signals from now on. Call first thing: a signal that arrives before anything
    // listens waits in the pipe.
    static void Catch();

    // Listens from now on, once the application exists.
    QuitSignals();

    // Closes `window` on a caught signal, also on one caught before this call.
    void CloseOnSignal(QWidget& window);

  private:
    void CloseStep();

    QPointer<QWidget> window_;
    bool requested_ = false;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace zimora
