#include "app/identity.h"
#include "app/language.h"
#include "mainwindow/frmmainwindow.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    talvero::setApplicationIdentity();
    talvero::setDesktopIdentity();

    const QSettings settings;
    const talvero::InstalledCatalogues catalogues(talvero::startupLanguage(settings, QLocale::system().name()));

    frmMainWindow window;
    window.show();
    return QApplication::exec();
}
