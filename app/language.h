#pragma once

#include <QString>

class QSettings;
class QTranslator;

namespace talvero {

inline const QString languageSettingKey = QStringLiteral("language");

// The stored choice wins; an absent key or an empty value leaves the system locale's name.
QString startupLanguage(const QString& storedLanguage, const QString& systemLocaleName);
QString startupLanguage(const QSettings& settings, const QString& systemLocaleName);

QString catalogueResourcePath(const QString& language);

// Loads the catalogue of the language into the translator; false when the program has none for it.
bool loadCatalogue(QTranslator& translator, const QString& language);

} // namespace talvero
