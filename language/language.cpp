/*
 * Turns a language name into what the program shows: a stored choice or a system name, the
 * resource paths of the program's and Qt's catalogues, a locale for numbers and dates.
 * InstalledCatalogues installs the program's catalogue and, only when that one loaded, Qt's, for
 * its own lifetime. DefaultLocale makes the matching locale the default and sets back the earlier
 * one on destruction.
 */
#include "language/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>

namespace talvero {

QString startupLanguage(const QString& storedLanguage, const QString& systemLocaleName)
{
    return storedLanguage.isEmpty() ? systemLocaleName : storedLanguage;
}

QString startupLanguage(const QSettings& settings, const QString& systemLocaleName)
{
    return startupLanguage(settings.value(languageSettingKey).toString(), systemLocaleName);
}

QString systemLanguage(const QProcessEnvironment& environment, const QString& systemLocaleName)
{
    QString locale;
    // The search stops at the first variable with a non-empty value; one set to an empty string
    // counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(variable));
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty())
        locale = systemLocaleName;
    // Serbian of any country (Serbia, Bosnia and Herzegovina, Montenegro, Kosovo) gets the
    // Serbian interface, which is written for Serbia. Qt 6.4 reads "sr_RS.UTF-8@latin" as
    // Serbian in Cyrillic, and so would show the Cyrillic catalogue to a user who chose the
    // Latin script: both the C library's "@latin" and the script code "Latn" ("sr_Latn_RS",
    // "sr-Latn") name the script, and without either it is Cyrillic.
    static const QRegularExpression serbian(QStringLiteral("^sr([_.@-]|$)"));
    // "sr_RS.UTF-8@latin" and "sr-Latn-BA" match, "srb" and "en_US" do not. Any language other
    // than Serbian returns the system locale's name, not the variable's value.
    if (!serbian.match(locale).hasMatch())
        return systemLocaleName;
    // Case is ignored and the text may stand anywhere, so "sr_rs@LATIN" counts as Latin too.
    const bool latin = locale.contains(QLatin1String("@latin"), Qt::CaseInsensitive)
        || locale.contains(QLatin1String("Latn"), Qt::CaseInsensitive);
    return latin ? QStringLiteral("sr_RS@latin") : QStringLiteral("sr_RS");
}

QString systemLanguage()
{
    return systemLanguage(QProcessEnvironment::systemEnvironment(), QLocale::system().name());
}

QString catalogueResourcePath(const QString& language)
{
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

QString textInLanguage(const QString& language, const char* context, const char* sourceText)
{
    QTranslator translator;
    // A fresh translator per call reads the language's own text without touching the installed
    // ones.
    if (loadCatalogue(translator, language)) {
        const QString translated = translator.translate(context, sourceText);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(sourceText);
}

InstalledCatalogues::InstalledCatalogues(const QString& language)
{
    // With no program catalogue, Qt's catalogue is not tried at all.
    if (!loadCatalogue(program, language))
        return;
    QCoreApplication::installTranslator(&program);
    if (loadToolkitCatalogue(toolkit, language))
        QCoreApplication::installTranslator(&toolkit);
}

QLocale localeOf(const QString& language, const QLocale& systemLocale)
{
    // Latin is tested before the system name, and Cyrillic and English after it, so a system
    // locale named "sr_RS" or "en_US" is returned with its own settings.
    if (language == QLatin1String("sr_RS@latin"))
        return QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    if (language == systemLocale.name())
        return systemLocale;
    if (language == QLatin1String("sr_RS"))
        return QLocale(QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia);
    if (language == QLatin1String("en_US"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return systemLocale;
}

DefaultLocale::DefaultLocale(const QString& language)
{
    // The member previous was default-constructed before this body runs, so it holds the default
    // locale that was in effect until now.
    QLocale::setDefault(localeOf(language, QLocale::system()));
}

DefaultLocale::~DefaultLocale()
{
    QLocale::setDefault(previous);
}

} // namespace talvero
