#include "app/language.h"

#include <QSettings>
#include <QTranslator>

namespace talvero {

QString startupLanguage(const QString& storedLanguage, const QString& systemLocaleName)
{
    return storedLanguage.isEmpty() ? systemLocaleName : storedLanguage;
}

QString startupLanguage(const QSettings& settings, const QString& systemLocaleName)
{
    return startupLanguage(settings.value(languageSettingKey).toString(), systemLocaleName);
}

QString catalogueResourcePath(const QString& language)
{
    return QStringLiteral(":/ikononice/i18n/") + language + QStringLiteral(".qm");
}

bool loadCatalogue(QTranslator& translator, const QString& language)
{
    return translator.load(catalogueResourcePath(language));
}

} // namespace talvero
