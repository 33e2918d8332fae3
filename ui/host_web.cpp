// A program inside a web page: the game's window full screen in a canvas of
// its own size, which the page frames, and the other windows drawn over it
// by Qt's compositor. The browser runs the event loop: a box cannot wait for
// its answer, and the page learns what a desktop would see for itself
// through the functions it gave the program: croquelShown, croquelActive,
// croquelMessage and croquelEnded; it closes the game's window through
// croquelClose.
#include "host.h"
#include "window_manager.h"
#include "window_support.h"

#include <QApplication>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>

namespace croquel::ui {

namespace {

template <typename... Arguments> void tellPage(const char* function, Arguments... arguments)
{
    const emscripten::val told = emscripten::val::module_property(function);
    if (!told.isUndefined()) {
        told(arguments...);
    }
}

// The page fits the game's window to the screen: zoomed out on a phone,
// and again when the phone turns or the browser's window changes size,
// which moves the canvas. The other windows are centred on it again.
void followScreen(QScreen* screen)
{
    QObject::connect(screen, &QScreen::geometryChanged, qApp, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !window->isFullScreen()) {
                centreOnScreen(*window);
            }
        }
    });
}

// The zoom is the screen's ratio too. Qt for WebAssembly makes a window's
// picture anew, blank, at the first paint at another ratio, and paints no
// more than was due then: every widget of the window is due, those that
// paint every pixel of their own among them, which Qt would otherwise take
// as still drawn.
class RepaintAtNewRatio final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // What paints a window: the compositor's expose, or its own update.
        QWidget* window = nullptr;
        if (event->type() == QEvent::UpdateRequest && watched->isWidgetType()) {
            window = static_cast<QWidget*>(watched);
        } else if (event->type() == QEvent::Expose && watched->isWindowType()) {
            const auto widgets = QApplication::topLevelWidgets();
            const auto found = std::find_if(widgets.begin(), widgets.end(),
                                            [watched](QWidget* widget) { return widget->windowHandle() == watched; });
            window = found == widgets.end() ? nullptr : *found;
        }
        if (window && window->isWindow() && window->windowHandle()) {
            const QVariant ratio = window->windowHandle()->devicePixelRatio();
            if (window->property(drawnAt) != ratio) {
                window->setProperty(drawnAt, ratio);
                window->update();
                for (QWidget* widget : window->findChildren<QWidget*>()) {
                    widget->update();
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr const char* drawnAt = "croquelDrawnAt";
};

QPointer<QWidget> gameWindow;

// Tells the page whether the game's window is active, as its title bar
// shows.
class FramedByThePage final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
            tellPage("croquelActive", event->type() == QEvent::WindowActivate);
        }
        return QObject::eventFilter(watched, event);
    }
};

// The close box of the frame the page draws, as the compositor's own: the
// game's window closes, unless a modal box holds every window.
void closeGameWindow()
{
    if (gameWindow && !QApplication::activeModalWidget()) {
        gameWindow->close();
    }
}

}  // namespace

EMSCRIPTEN_BINDINGS(croquel)
{
    emscripten::function("croquelClose", &closeGameWindow);
}

void prepareHost()
{
    // Qt's compositor on a page reads only the mouse: its frames' close
    // boxes and title bars answer no touch. The page hands each finger to
    // the program as the mouse too (page.js), so Qt makes no mouse of a
    // touch itself, which would click twice.
    QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, false);
    // The program ends with its last window all the same (endProgram).
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, qApp, [] { endProgram(0); });
    qApp->installEventFilter(new RepaintAtNewRatio(qApp));
    for (QScreen* screen : QGuiApplication::screens()) {
        followScreen(screen);
    }
    QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, followScreen);
}

void showGameWindow(QWidget& window)
{
    // Full screen in its canvas, the game's window takes no frame from the
    // compositor; the page draws one around the canvas, its title bar in
    // the colours of the window's state, and its close box closes it.
    gameWindow = &window;
    window.installEventFilter(new FramedByThePage(&window));
    window.showFullScreen();
}

bool boxesCanWait()
{
    return false;
}

void showModeless(QWidget& window)
{
    if (!window.testAttribute(Qt::WA_Moved)) {
        centreOnScreen(window);
    }
    window.showNormal();
}

void bringToFront(QWidget& window)
{
    // A menu that closes gives the keys back to its window, which the page
    // raises: the chosen window comes to the front after that.
    QTimer::singleShot(0, &window, [&window] {
        window.raise();
        window.activateWindow();
    });
}

void tellShown(const QRect& field, const QWidget& window)
{
    // The window's own size, which its canvas is given, whatever the
    // canvas is now.
    const QPoint place = window.mapToGlobal(QPoint());
    tellPage("croquelShown", field.x(), field.y(), field.width(), field.height(), place.x(), place.y(), window.width(),
             window.height(), window.windowTitle().toStdString());
}

void endProgram(int status)
{
    tellPage("croquelEnded", status);
}

void tellMessage(const QString& title, const QString& text)
{
    tellPage("croquelMessage", title.toStdString(), text.toStdString());
}

// The page has no task bar, and gives the keys to no window by itself when
// another closes.
void keepOffTaskBar(QWidget& /*window*/) {}

void takeFocusBack(QWidget& window)
{
    window.activateWindow();
}

QMargins expectedFrame(QWidget& window)
{
    // The compositor draws the frame, and knows its size as soon as the
    // window has its platform window.
    window.winId();
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

}  // namespace croquel::ui
