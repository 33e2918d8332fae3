// The floor the game is measured against: a bare window of the same client
// size with a menu bar and three idle timers at 250, 50 and 200 ms.
#include "probe.h"

#include <QMainWindow>
#include <QMenuBar>

#include <array>

#ifdef __EMSCRIPTEN__
#include <emscripten/val.h>

#include <string>

// In a web page the page measures, once told that the window is first
// drawn, as the game tells it.
class TellPageShown final : public QObject {
public:
    explicit TellPageShown(QWidget& window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            const QWidget& window = static_cast<QWidget&>(*watched);
            const QPoint at = window.mapToGlobal(QPoint());
            emscripten::val::module_property("croquelShown")(at.x(), at.y(), window.width(), window.height(), at.x(),
                                                             at.y(), window.width(), window.height(), std::string());
        }
        return false;
    }
};
#endif

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("menu"));
    for (const char* item : {"commandes", "a propos", "lien internet", "quitter"}) {
        menu->addAction(QString::fromLatin1(item));
    }
    auto* field = new QWidget(&window);
    field->setFixedSize(762, 525);
    window.setCentralWidget(field);
    std::array<QTimer, 3> timers;
    const std::array<int, 3> intervals{250, 50, 200};
    for (std::size_t i = 0; i < timers.size(); ++i) {
        QObject::connect(&timers[i], &QTimer::timeout, [] {});
        timers[i].start(intervals[i]);
    }
#ifdef __EMSCRIPTEN__
    // As the game's: full screen in a canvas of its own size, which the
    // page frames.
    TellPageShown shown(window);
    window.setFixedSize(window.sizeHint());
    window.showFullScreen();
#else
    window.show();
    croquel::bench::Probe probe(window, croquel::bench::windowsFrom(argc, argv));
#endif
    return app.exec();
}
