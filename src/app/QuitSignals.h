#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace zimora {

// Ends the program as its Exit command does when the system asks it to end (SIGTERM at the
// end of a desktop session or from a service manager, SIGHUP, SIGINT from a terminal), so that
// the settings and the Hall of Fame are written as at every normal close.
//
// The signal handler only writes a byte into a pipe; the work happens on the user-interface
// thread. Open modal windows are dismissed first (as by Escape), one per pass of the event loop,
// so that each nested loop has ended before the main window closes.
//
// On Windows nothing is caught: a Windows program is closed through its window.
class QuitSignals : public QObject {
    Q_OBJECT
  public:
    // Catches the signals from now on. Call first thing: a signal that arrives before the
    // window is there waits in the pipe.
    static void Catch();

    // Closes `window` on a caught signal, also one caught before this call.
    explicit QuitSignals(QWidget& window);

  private:
    void CloseStep();

    QWidget& window_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace zimora
