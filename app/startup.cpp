#include "app/startup.h"

#include "app/identity.h"

#include <QLocale>
#include <QSettings>

namespace talvero {

namespace {

// The identity comes first: it tells the settings store whose settings to read.
QString chosenLanguage()
{
    setApplicationIdentity();
    setDesktopIdentity();
    const QSettings settings;
    return startupLanguage(settings, QLocale::system().name());
}

} // namespace

Startup::Startup() : catalogues(chosenLanguage())
{
    mainWindow.show();
}

} // namespace talvero
