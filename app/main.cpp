#include "app/identity.h"
#include "app/language.h"
#include "mainwindow/frmmainwindow.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    talvero::setApplicationIdentity();
    talvero::setDesktopIdentity();

    QTranslator translator;
    QSettings settings;
    const QString language = talvero::startupLanguage(settings, QLocale::system().name());
    if (talvero::loadCatalogue(translator, language))
        QCoreApplication::installTranslator(&translator);

    frmMainWindow window;
    window.show();
    return QApplication::exec();
}
