#pragma once

#include "platform/Clock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <string>

#include <ostream>

// Lets failed expectations print Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zimora::testing {

// A copy of the installed program folder in a temporary folder: the data files are linked from
// the build's output folder, so the settings and score files the window writes stay here.
class Installation {
  public:
    explicit Installation(std::initializer_list<const char*> leftOut = {}) {
        const QDir installed(ZIMORA_OUTPUT_DIR);
        for (const char* name : {"Layouts", "Musics", "Tilesets", "Backgrounds", "zimora.rtf",
                                 "whatsnew.rtf", "orange.jpg"}) {
            bool skip = false;
            for (const char* omitted : leftOut)
                skip = skip || QLatin1String(omitted) == QLatin1String(name);
            if (!skip)
                QFile::link(installed.filePath(name), dir_.filePath(name));
        }
    }

    std::string Path() const { return dir_.path().toStdString() + "/"; }
    QString File(const char* name) const { return dir_.filePath(name); }
    bool Exists(const char* name) const { return QFile::exists(dir_.filePath(name)); }

    void Write(const char* name, const QByteArray& contents) const {
        QFile file(dir_.filePath(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(contents);
    }
    QByteArray Read(const char* name) const {
        QFile file(dir_.filePath(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    void MakeFolder(const char* name) const { QDir(dir_.path()).mkpath(name); }

  private:
    QTemporaryDir dir_;
};

// The clock of the tests: time moves only when the test says so.
class FakeClock final : public Clock {
  public:
    std::uint32_t TickCount() const override { return tick; }
    TimeOfDay UtcTimeOfDay() const override { return {10, 20, 30, 400}; }
    void Advance(std::uint32_t milliseconds) { tick += milliseconds; }

    std::uint32_t tick = 1000000;
};

// Answers the modal windows (message boxes, the help window) that open while it lives, from
// inside their own event loops, as the player would; counts them.
class ModalAnswer {
  public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr)
                answered_ = nullptr;
            if (modal == nullptr || modal == answered_)
                return;
            answered_ = modal;
            ++count;
            answer_(modal);
        });
        poll_.start();
    }

    int count = 0;

  private:
    std::function<void(QWidget*)> answer_;
    QTimer poll_;
    QWidget* answered_ = nullptr;
};

} // namespace zimora::testing
