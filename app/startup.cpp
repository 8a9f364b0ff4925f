#include "app/startup.h"

#include "app/accessibility.h"
#include "app/commandline.h"
#include "app/identity.h"
#include "app/qtarguments.h"
#include "cli/commandmode.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

namespace talvero {

namespace {

// The identity comes first: it tells the settings store whose settings to read.
QString chosenLanguage()
{
    setApplicationIdentity();
    const QSettings settings;
    return startupLanguage(settings, systemLanguage());
}

// Where the records of renames are kept: deleting the folder forgets the history.
QString recordsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/records");
}

} // namespace

std::optional<int> answerWithoutWindow(QtArguments& arguments)
{
    const QCoreApplication application(arguments.argc(), arguments.argv());
    const QString language = chosenLanguage();
    const InstalledCatalogues catalogues(language);
    // A command as the first argument runs without a window, on this application object.
    const QList<QByteArray> programArguments = arguments.programArguments();
    if (programArguments.size() > 1 && isCommand(programArguments.at(1))) {
        const DefaultLocale locale(language);
        return runCommand(programArguments, recordsFolder());
    }
    // Qt's own options are left to the GUI application, which takes them out of the command
    // line; whatever it leaves that the program does not know either is still a mistake then.
    const CommandLine commandLine = parseCommandLine(withoutQtOptions(arguments.programArguments()));
    if (commandLine.request == CommandLine::Request::ShowWindow)
        return std::nullopt;
    return answerCommandLine(commandLine);
}

Startup::Startup(const QList<QByteArray>& arguments)
    : language(chosenLanguage()), catalogues(language), locale(language)
{
    setDesktopIdentity();
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.request != CommandLine::Request::ShowWindow) {
        answered = answerCommandLine(commandLine);
        return;
    }
    installAccessibleWidgets();
    mainWindow.emplace();
    mainWindow->keepRecordsIn(std::make_shared<RecordStore>(recordsFolder()));
    mainWindow->show();
    // Files named on the command line are listed as they are once a rename cut short is settled.
    mainWindow->offerUnfinishedRenames();
    mainWindow->listLocalPaths(commandLine.paths);
}

} // namespace talvero
