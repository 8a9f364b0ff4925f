#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

class QProcessEnvironment;
class QSettings;

namespace talvero {

inline const QString languageSettingKey = QStringLiteral("language");

// The stored choice wins; an absent key or an empty value leaves the system locale's name.
QString startupLanguage(const QString& storedLanguage, const QString& systemLocaleName);
QString startupLanguage(const QSettings& settings, const QString& systemLocaleName);

// The language the system asks for, as the program names its catalogues. The locale variables
// are read as the C library reads them (LC_ALL, then LC_MESSAGES, then LANG; the first one set
// wins; the system locale's name where none is set): Serbian of any country is "sr_RS@latin" in
// Latin script and "sr_RS" otherwise; for any other language the system locale's name is taken
// as it is.
QString systemLanguage(const QProcessEnvironment& environment, const QString& systemLocaleName);
QString systemLanguage();

QString catalogueResourcePath(const QString& language);

// Loads the catalogue of the language into the translator; false when the program has none for it.
bool loadCatalogue(QTranslator& translator, const QString& language);

// The same for the texts of Qt's own widgets that the program shows (message box buttons,
// the file dialog, the menus of text fields), which Qt itself does not translate into Serbian.
QString toolkitCatalogueResourcePath(const QString& language);
bool loadToolkitCatalogue(QTranslator& translator, const QString& language);

// A text of the program as the language's own catalogue has it: the language's own name for
// itself, say, whatever the language the program is shown in. The source text for English, and
// for a language the program has no catalogue for.
QString textInLanguage(const QString& language, const char* context, const char* sourceText);

// The catalogues of a language, installed on the application for as long as this lives.
// A language the program has no catalogue for leaves the program's own English texts.
class InstalledCatalogues final
{
public:
    explicit InstalledCatalogues(const QString& language);
    InstalledCatalogues(const InstalledCatalogues&) = delete;
    InstalledCatalogues& operator=(const InstalledCatalogues&) = delete;

private:
    QTranslator program;
    QTranslator toolkit;
};

// The locale that writes numbers, sizes and dates for the language: Serbian in the script its
// catalogue is written in, American English for English. The system's locale stays for the
// system's own language, so that its settings for numbers and dates still count, and for a
// language the program has no catalogue for.
QLocale localeOf(const QString& language, const QLocale& systemLocale);

// The locale of a language as the application's default for as long as this lives. Qt's own
// widgets take their numbers, sizes, dates and file type names from the default locale.
class DefaultLocale final
{
public:
    explicit DefaultLocale(const QString& language);
    ~DefaultLocale();
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale previous;
};

} // namespace talvero
