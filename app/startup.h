#pragma once

#include "language/language.h"
#include "mainwindow/frmmainwindow.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace talvero {

class QtArguments;

// Answers --help, --version and an option that neither the program nor Qt knows before there
// is a GUI application, so that they work without a display: on an application object of its
// own, with the catalogues of the chosen language. Returns the exit code when it answered,
// and nothing when the program is to go on.
std::optional<int> answerWithoutWindow(QtArguments& arguments);

// Everything start-up does before the event loop runs: it gives the program its identity,
// installs the catalogues of the chosen language (the stored one, else the system's) and makes
// its locale the default one, reads
// the command line, shows the main window and lists the files and folders the command line
// names. They all stay for as long as this object lives.
class Startup final
{
public:
    // The arguments are the command line's bytes, program name first, after Qt has taken its
    // own options (such as -platform or -style) out of them; none gives the window alone.
    explicit Startup(const QList<QByteArray>& arguments = {});
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // Set when the command line asked for no window, which it then did not show: the program
    // ends with this code instead of running.
    std::optional<int> exitCode() const { return answered; }
    frmMainWindow& window() { return *mainWindow; }

private:
    const QString language;
    InstalledCatalogues catalogues;
    DefaultLocale locale;
    std::optional<int> answered;
    std::optional<frmMainWindow> mainWindow;
};

} // namespace talvero
