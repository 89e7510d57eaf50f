#include "app/QuitSignals.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zimora {

namespace {

// Time for a dismissed modal window's nested loop to end before the next look.
constexpr int kModalStep = 20;

} // namespace

#ifdef _WIN32

// A Windows program has no such signals: it is closed through its window.
void QuitSignals::Catch() {}

QuitSignals::QuitSignals() = default;

#else

namespace {

int signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request to end; losing this byte changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void QuitSignals::Catch() {
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

QuitSignals::QuitSignals() {
    if (signalPipe[0] < 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        CloseStep();
    });
}

#endif

void QuitSignals::CloseOnSignal(QWidget& window) {
    window_ = &window;
    if (requested_)
        QTimer::singleShot(0, this, &QuitSignals::CloseStep);
}

void QuitSignals::CloseStep() {
    requested_ = true;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QTimer::singleShot(kModalStep, this, &QuitSignals::CloseStep);
        return;
    }
    if (window_ != nullptr)
        window_->close();
}

} // namespace zimora
