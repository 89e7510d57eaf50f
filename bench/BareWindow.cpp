// The yardsticks of the desktop figures, measured side by side with the game by
// bench/desktop_figures.sh: the least a Qt 6 program does to show a window of the game's size
// and, with --clock, the least one costs while idle with a clock on screen that changes once a
// second, as the game's play clock does.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare Qt window");
    window.resize(796, 559);
    // Made only for --clock, so that the plain window stays the yardstick it always was.
    std::unique_ptr<QLabel> clock;
    QTimer tick;
    int seconds = 0;
    if (QApplication::arguments().contains("--clock")) {
        clock = std::make_unique<QLabel>(&window);
        clock->setGeometry(20, 20, 100, 20);
        QObject::connect(&tick, &QTimer::timeout,
                         [&] { clock->setText(QString::number(++seconds)); });
        tick.start(1000);
    }
    window.show();
    return application.exec();
}
