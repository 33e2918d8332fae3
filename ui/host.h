#pragma once

class QRect;
class QString;
class QWidget;

namespace croquel::ui {

// What differs where the game runs: a desktop program, or a program inside
// a web page, whose event loop is the browser's and never returns.

// Whether a modal box can wait for its answer inside the handler that
// opens it. In a web page no event loop can run inside another, so there a
// box is answered through a signal once its handler has returned.
bool boxesCanWait();

// Shows a window modeless at the size it was given. A web page would
// otherwise spread a plain window over its whole canvas, and has no window
// manager to place a window the game leaves unplaced: there it is centred.
void showModeless(QWidget& window);

// Brings a shown window to the front and gives it the keys, also when a
// menu of another window has just chosen it.
void bringToFront(QWidget& window);

// Tells whatever started the program that its first window is drawn, with
// the game's field in the coordinates of the screen, and that the program
// has ended with a status. On the desktop the window manager sees the one
// and exec() returns with the other; a page is told both.
void tellShown(const QRect& field);
void tellEnded(int status);

// Tells whatever started the program what a message box says. The desktop's
// screen readers read the box itself; a page's canvas is only pixels to
// them, so the page says it aloud in words.
void tellMessage(const QString& title, const QString& text);

}  // namespace croquel::ui
