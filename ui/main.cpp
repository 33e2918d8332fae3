/*
 * Starts the game in an order that matters: naming and platform settings, then --help and
 * --version before any window system is needed, then the rejection of unknown arguments.
 */
#include "launch.h"
#include "program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    croquel::ui::prepareApplication();
    croquel::ui::CommandLine commandLine;
    if (const auto status = commandLine.answer(argc, argv)) {
        return *status;
    }
    const auto app = croquel::ui::openApplication(argc, argv);
    if (const auto status = commandLine.reject(app->arguments())) {
        return *status;
    }
    croquel::ui::Program program;
    program.start();
    return croquel::ui::leaveApplication(app->exec());
}
