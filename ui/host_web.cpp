// A program inside a web page, drawn on its canvas by Qt's compositor. The
// browser runs the event loop: a box cannot wait for its answer, and the
// page learns what a desktop would see for itself through the functions it
// gave the program: croquelShown, croquelEnded and croquelMessage.
#include "host.h"
#include "window_manager.h"
#include "window_support.h"

#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <emscripten/val.h>

namespace croquel::ui {

namespace {

template <typename... Arguments> void tellPage(const char* function, Arguments... arguments)
{
    const emscripten::val told = emscripten::val::module_property(function);
    if (!told.isUndefined()) {
        told(arguments...);
    }
}

}  // namespace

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

void tellShown(const QRect& field)
{
    tellPage("croquelShown", field.x(), field.y(), field.width(), field.height());
}

void tellEnded(int status)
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
