/*
 * Picks the interface language at start-up and loads its translation catalogues from the program's
 * resources. The program's catalogue and Qt's own are looked up by language name in the same
 * resource folder; Qt's is installed only after the program's loaded, so a language the program
 * has no catalogue for installs neither.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QSettings>

namespace talvero {

QString startupLanguage(const QString& storedLanguage, const QString& systemLocaleName)
{
    // An empty stored value falls back as well: "" with a system locale named "de_DE" gives
    // "de_DE".
    return storedLanguage.isEmpty() ? systemLocaleName : storedLanguage;
}

QString startupLanguage(const QSettings& settings, const QString& systemLocaleName)
{
    return startupLanguage(settings.value(languageSettingKey).toString(), systemLocaleName);
}

QString catalogueResourcePath(const QString& language)
{
    // For "de" this gives ":/ikononice/i18n/de.qm".
    return QStringLiteral(":/ikononice/i18n/") + language + QStringLiteral(".qm");
}

bool loadCatalogue(QTranslator& translator, const QString& language)
{
    return translator.load(catalogueResourcePath(language));
}

QString toolkitCatalogueResourcePath(const QString& language)
{
    return QStringLiteral(":/ikononice/i18n/qt_") + language + QStringLiteral(".qm");
}

bool loadToolkitCatalogue(QTranslator& translator, const QString& language)
{
    return translator.load(toolkitCatalogueResourcePath(language));
}

InstalledCatalogues::InstalledCatalogues(const QString& language)
{
    if (!loadCatalogue(program, language))
        return;
    QCoreApplication::installTranslator(&program);
    if (loadToolkitCatalogue(toolkit, language))
        QCoreApplication::installTranslator(&toolkit);
}

} // namespace talvero
