#pragma once

class QRect;
class QString;
class QWidget;

namespace croquel::ui {

// What differs where the game runs: a desktop program, or a program inside
// a web page, whose event loop is the browser's and never returns.

// Settles, once the application object exists, what the platform needs
// beyond Qt's defaults.
void prepareHost();

// Whether a modal box can wait for its answer inside the handler that
// opens it. In a web page no event loop can run inside another, so there a
// box is answered through a signal once its handler has returned.
bool boxesCanWait();

// Shows the game's window. A page frames it itself, around a canvas of the
// window's own size: Qt's compositor would draw its frame anew with every
// frame of the game, the most of the page's work in play.
void showGameWindow(QWidget& window);

// Shows a window modeless at the size it was given. A web page would
// otherwise spread a plain window over its whole canvas, and has no window
// manager to place a window the game leaves unplaced: there it is centred.
void showModeless(QWidget& window);

// Brings a shown window to the front and gives it the keys, also when a
// menu of another window has just chosen it.
void bringToFront(QWidget& window);

// Tells whatever started the program that the game's window is first
// drawn, with its field in the coordinates of the screen. On the desktop
// the window manager sees it; a page is told, with the window's place and
// caption, and fits the screen to the window.
void tellShown(const QRect& field, const QWidget& window);

// Ends the program with a status, once the running handler has returned:
// on the desktop exec() returns it. A page is told it, and the program
// rests: Qt 6.4 would end the event loop of main(), which the browser's
// own loop took the place of, reaching for memory no longer its own.
void endProgram(int status);

// Tells whatever started the program what a message box says. The desktop's
// screen readers read the box itself; a page's canvas is only pixels to
// them, so the page says it aloud in words.
void tellMessage(const QString& title, const QString& text);

}  // namespace croquel::ui
