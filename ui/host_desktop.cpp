// A desktop program: a box waits for its answer in a nested event loop, and
// the window manager and the shell see the rest for themselves.
#include "host.h"

#include <QCoreApplication>
#include <QWidget>

namespace croquel::ui {

void prepareHost() {}

bool boxesCanWait()
{
    return true;
}

void showGameWindow(QWidget& window)
{
    window.show();
}

void showModeless(QWidget& window)
{
    window.show();
}

void bringToFront(QWidget& window)
{
    window.raise();
    window.activateWindow();
}

void tellShown(const QRect& /*field*/, const QWidget& /*window*/) {}

void endProgram(int status)
{
    QCoreApplication::exit(status);
}

void tellMessage(const QString& /*title*/, const QString& /*text*/) {}

}  // namespace croquel::ui
