#include "app/startup.h"

#include "app/commandline.h"
#include "app/identity.h"

#include <QCoreApplication>
#include <QSettings>

namespace talvero {

namespace {

// The identity comes first: it tells the settings store whose settings to read.
QString chosenLanguage()
{
    setApplicationIdentity();
    const QSettings settings;
    return startupLanguage(settings, systemLanguage());
}

} // namespace

std::optional<int> answerWithoutWindow(int& argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const InstalledCatalogues catalogues(chosenLanguage());
    const CommandLine commandLine = parseCommandLine(commandLineArguments(argc, argv));
    // A mistake waits for the GUI application: only once that has taken Qt's own options out
    // of the command line is an option the program does not know a mistake.
    if (commandLine.request == CommandLine::Request::Help || commandLine.request == CommandLine::Request::Version)
        return answerCommandLine(commandLine);
    return std::nullopt;
}

Startup::Startup(const QList<QByteArray>& arguments) : catalogues(chosenLanguage())
{
    setDesktopIdentity();
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.request != CommandLine::Request::ShowWindow) {
        answered = answerCommandLine(commandLine);
        return;
    }
    mainWindow.emplace();
    mainWindow->show();
    mainWindow->listLocalPaths(commandLine.paths);
}

} // namespace talvero
