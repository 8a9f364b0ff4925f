/*
 * Checks how the program picks and applies its interface language. It covers the application
 * identity that names the settings store, the choice of language from a stored value and the
 * system locale, the reading of the locale variables, the loading of translation catalogues from
 * resources, Qt's own catalogues, and the default QLocale. QStandardPaths test mode keeps the
 * settings apart from the user's, and the store is cleared before each test and at the end.
 * shownText installs a catalogue for a single lookup and removes it again, so no translation
 * carries over from one test to the next.
 */
#include "app/identity.h"
#include "language/language.h"
#include "tests/support/files.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// The two Serbian interfaces: Cyrillic script, and Latin script marked by the @latin modifier.
const QString cyrillic = QStringLiteral("sr_RS");
const QString latin = QStringLiteral("sr_RS@latin");

// The text the program shows for (context, source) with the catalogue of the language installed,
// or with none when the language has no catalogue.
QString shownText(const QString& language, const char* context, const char* source)
{
    // Loading fails for a language with no catalogue, such as en_US; nothing is installed then,
    // and translate returns the source text unchanged.
    QTranslator translator;
    const bool installed
        = talvero::loadCatalogue(translator, language) && QCoreApplication::installTranslator(&translator);
    const QString text = QCoreApplication::translate(context, source);
    // Removed only when installed, and before returning, so later lookups see no catalogue from
    // this call.
    if (installed)
        QCoreApplication::removeTranslator(&translator);
    return text;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void applicationIdentity();
    void startupLanguage_data();
    void startupLanguage();
    void systemLanguage_data();
    void systemLanguage();
    void loadCatalogue_data();
    void loadCatalogue();
    void translatedTexts_data();
    void translatedTexts();
    void unexpectedStoredValue_data();
    void unexpectedStoredValue();
    void storedValueCannotReachFiles();
    void installedCatalogues_data();
    void installedCatalogues();
    void fileDialogTexts_data();
    void fileDialogTexts();
    void defaultLocale_data();
    void defaultLocale();
};

void TestLanguage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The identity is set once, after test mode is on, so that a default-constructed QSettings in
    // every test resolves to the test store.
    talvero::setApplicationIdentity();
}

void TestLanguage::init()
{
    // Each test starts from an empty store, so a language written by one test cannot decide the
    // next.
    QSettings().clear();
}

void TestLanguage::cleanupTestCase()
{
    QSettings().clear();
}

void TestLanguage::applicationIdentity()
{
    // The names are cleared first, so the checks below see what setApplicationIdentity itself sets
    // and not what initTestCase set earlier.
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QString());
    talvero::setApplicationIdentity();

    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Dravonix Ltd."));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Talvero"));

    QSettings settings;
    QCOMPARE(settings.organizationName(), QStringLiteral("Dravonix Ltd."));
    QCOMPARE(settings.applicationName(), QStringLiteral("Talvero"));
#ifdef Q_OS_WIN
    // Windows keeps a program's settings in the registry, under its maker and name.
    QCOMPARE(settings.fileName(), QStringLiteral("\\HKEY_CURRENT_USER\\Software\\Dravonix Ltd.\\Talvero"));
#else
    // On other systems the settings are a file, and with test mode on it must lie under the test
    // config folder.
    const QString configRoot = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY2(settings.fileName().startsWith(configRoot + QLatin1Char('/')),
             qPrintable(
                 QStringLiteral("settings file %1 is outside the test store %2").arg(settings.fileName(), configRoot)));
#endif

    // What the default store holds is what the store named by the identity holds.
    settings.setValue(talvero::languageSettingKey, latin);
    // sync writes the value out before a second QSettings object, built from the organization and
    // application names given explicitly, reads it back.
    settings.sync();
    const QSettings named(QStringLiteral("Dravonix Ltd."), QStringLiteral("Talvero"));
    // Reading the literal key "language" also shows that languageSettingKey stores under that
    // name.
    QCOMPARE(named.value(QStringLiteral("language")).toString(), latin);
}

void TestLanguage::startupLanguage_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("storedLanguage");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileNameText");

    const QString english = QStringLiteral("File Name");
    const QString inCyrillic = QStringLiteral("Име Датотеке");
    const QString inLatin = QStringLiteral("Ime Datoteke");

    // An empty stored value counts as nothing stored and falls back to the system locale, while
    // any stored value wins even without a catalogue: de_DE stored on a Serbian system gives de_DE
    // and English texts.
    QTest::addRow("nothing stored, Serbian system") << false << "" << cyrillic << cyrillic << inCyrillic;
    QTest::addRow("nothing stored, German system") << false << ""
                                                   << "de_DE"
                                                   << "de_DE" << english;
    QTest::addRow("nothing stored, English system") << false << ""
                                                    << "en_US"
                                                    << "en_US" << english;
    QTest::addRow("empty, Serbian system") << true << "" << cyrillic << cyrillic << inCyrillic;
    QTest::addRow("empty, German system") << true << ""
                                          << "de_DE"
                                          << "de_DE" << english;
    QTest::addRow("English on a Serbian system") << true << "en_US" << cyrillic << "en_US" << english;
    QTest::addRow("Serbian on a German system") << true << cyrillic << "de_DE" << cyrillic << inCyrillic;
    QTest::addRow("Serbian Latin on a Serbian system") << true << latin << cyrillic << latin << inLatin;
    QTest::addRow("Serbian Latin on an English system") << true << latin << "en_US" << latin << inLatin;
    QTest::addRow("unknown value on a Serbian system") << true << "de_DE" << cyrillic << "de_DE" << english;
}

void TestLanguage::startupLanguage()
{
    QFETCH(bool, stored);
    QFETCH(QString, storedLanguage);
    QFETCH(QString, systemLocale);
    QFETCH(QString, language);
    QFETCH(QString, fileNameText);

    {
        QSettings settings;
        if (stored)
            settings.setValue(talvero::languageSettingKey, storedLanguage);
        else
            settings.remove(talvero::languageSettingKey);
    }

    // Read back from the store as start-up does, by a new default settings object.
    const QSettings settings;
    QCOMPARE(settings.contains(QStringLiteral("language")), stored);
    // The settings overload and the string overload must agree; when nothing is stored, the string
    // passed is empty.
    QCOMPARE(talvero::startupLanguage(settings, systemLocale), language);
    QCOMPARE(talvero::startupLanguage(stored ? storedLanguage : QString(), systemLocale), language);

    // The chosen language must also give the matching text, in Cyrillic, in Latin, or in English
    // when there is no catalogue.
    QCOMPARE(shownText(language, "Tabela", "File Name"), fileNameText);
}

void TestLanguage::systemLanguage_data()
{
    // Precedence runs LC_ALL, then LC_MESSAGES, then LANG, and the first that is set decides. The
    // Latin script comes from "@latin", a "Latn" script code or a language tag; with no variable
    // set, the locale Qt reports decides, so sr_BA gives Cyrillic Serbian.
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileNameText");

    const QString english = QStringLiteral("File Name");
    const QString inCyrillic = QStringLiteral("Име Датотеке");
    const QString inLatin = QStringLiteral("Ime Datoteke");
    // Qt names the system locale of every Serbian setting "sr_RS"; only the variables tell the script.
    QTest::addRow("LANG Latin") << ""
                                << ""
                                << "sr_RS.UTF-8@latin" << cyrillic << latin << inLatin;
    QTest::addRow("LANG Latin, no encoding") << ""
                                             << ""
                                             << "sr_RS@latin" << cyrillic << latin << inLatin;
    QTest::addRow("LANG Latin, no country") << ""
                                            << ""
                                            << "sr@latin" << cyrillic << latin << inLatin;
    QTest::addRow("LANG Latin, Montenegro") << ""
                                            << ""
                                            << "sr_ME.UTF-8@latin"
                                            << "sr_ME" << latin << inLatin;
    QTest::addRow("LANG with the script code") << ""
                                               << ""
                                               << "sr_Latn_RS" << cyrillic << latin << inLatin;
    QTest::addRow("LANG as a language tag") << ""
                                            << ""
                                            << "sr-Latn-RS" << cyrillic << latin << inLatin;
    QTest::addRow("LANG Cyrillic") << ""
                                   << ""
                                   << "sr_RS.UTF-8" << cyrillic << cyrillic << inCyrillic;
    // Serbian of every country gets the Serbian interface, in Cyrillic unless the locale names
    // the Latin script.
    QTest::addRow("LANG Bosnia") << ""
                                 << ""
                                 << "sr_BA.UTF-8"
                                 << "sr_BA" << cyrillic << inCyrillic;
    QTest::addRow("LANG Montenegro") << ""
                                     << ""
                                     << "sr_ME.UTF-8"
                                     << "sr_ME" << cyrillic << inCyrillic;
    QTest::addRow("LANG Bosnia, Latin") << ""
                                        << ""
                                        << "sr_BA.UTF-8@latin"
                                        << "sr_BA" << latin << inLatin;
    QTest::addRow("LC_MESSAGES Kosovo over LANG English") << ""
                                                          << "sr_XK.UTF-8"
                                                          << "en_US.UTF-8"
                                                          << "en_US" << cyrillic << inCyrillic;
    QTest::addRow("no variable, a Serbian system locale") << ""
                                                          << ""
                                                          << ""
                                                          << "sr_BA" << cyrillic << inCyrillic;
    QTest::addRow("LANG Cyrillic, named") << ""
                                          << ""
                                          << "sr_RS@cyrillic" << cyrillic << cyrillic << inCyrillic;
    QTest::addRow("LC_ALL Latin over LANG English") << "sr_RS.UTF-8@latin"
                                                    << ""
                                                    << "en_US.UTF-8" << cyrillic << latin << inLatin;
    QTest::addRow("LC_ALL English over LANG Latin") << "en_US.UTF-8"
                                                    << ""
                                                    << "sr_RS.UTF-8@latin"
                                                    << "en_US"
                                                    << "en_US" << english;
    QTest::addRow("LC_ALL Cyrillic over LC_MESSAGES Latin") << "sr_RS.UTF-8"
                                                            << "sr_RS.UTF-8@latin"
                                                            << "" << cyrillic << cyrillic << inCyrillic;
    QTest::addRow("LC_MESSAGES Latin over LANG Cyrillic") << ""
                                                          << "sr_RS.UTF-8@latin"
                                                          << "sr_RS.UTF-8" << cyrillic << latin << inLatin;
    QTest::addRow("LC_MESSAGES English over LANG Latin") << ""
                                                         << "en_US.UTF-8"
                                                         << "sr_RS@latin"
                                                         << "en_US"
                                                         << "en_US" << english;
    // The C locale yields "C", which has no catalogue, so the texts stay in English.
    QTest::addRow("C locale over LANG Latin") << "C"
                                              << ""
                                              << "sr_RS@latin"
                                              << "C"
                                              << "C" << english;
    // @latin selects the Serbian Latin interface only for Serbian; Uzbek in Latin script stays as
    // Qt's locale name.
    QTest::addRow("another language in Latin script") << ""
                                                      << ""
                                                      << "uz_UZ.UTF-8@latin"
                                                      << "uz_UZ"
                                                      << "uz_UZ" << english;
    QTest::addRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << "de_DE"
                                 << "de_DE" << english;
}

void TestLanguage::systemLanguage()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, systemLocale);
    QFETCH(QString, language);
    QFETCH(QString, fileNameText);

    // A variable set to the empty string counts as not set, as for the C library.
    QProcessEnvironment environment;
    // LC_ALL and LC_MESSAGES are always present, even empty, while LANG is left out when empty, so
    // both forms of an unset variable are covered.
    environment.insert(QStringLiteral("LC_ALL"), lcAll);
    environment.insert(QStringLiteral("LC_MESSAGES"), lcMessages);
    if (!lang.isEmpty())
        environment.insert(QStringLiteral("LANG"), lang);
    // LC_CTYPE is Serbian Latin in every row, yet the "nothing set" row still expects de_DE, so
    // this variable must never decide the language.
    environment.insert(QStringLiteral("LC_CTYPE"), QStringLiteral("sr_RS.UTF-8@latin"));

    QCOMPARE(talvero::systemLanguage(environment, systemLocale), language);
    // With nothing stored, start-up takes the system language unchanged.
    QCOMPARE(talvero::startupLanguage(QString(), talvero::systemLanguage(environment, systemLocale)), language);
    // A stored language overrides whatever the system gives.
    QCOMPARE(talvero::startupLanguage(cyrillic, talvero::systemLanguage(environment, systemLocale)), cyrillic);
    QCOMPARE(shownText(language, "Tabela", "File Name"), fileNameText);
}

void TestLanguage::loadCatalogue_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("resourcePath");
    QTest::addColumn<bool>("loads");

    // The path is the resource folder plus the language and ".qm", even for an empty language,
    // which gives "/.qm". Only the two Serbian catalogues exist.
    QTest::addRow("Serbian") << cyrillic << ":/ikononice/i18n/sr_RS.qm" << true;
    QTest::addRow("Serbian Latin") << latin << ":/ikononice/i18n/sr_RS@latin.qm" << true;
    QTest::addRow("American English") << "en_US"
                                      << ":/ikononice/i18n/en_US.qm" << false;
    QTest::addRow("German") << "de_DE"
                            << ":/ikononice/i18n/de_DE.qm" << false;
    QTest::addRow("empty") << ""
                           << ":/ikononice/i18n/.qm" << false;
}

void TestLanguage::loadCatalogue()
{
    QFETCH(QString, language);
    QFETCH(QString, resourcePath);
    QFETCH(bool, loads);

    QCOMPARE(talvero::catalogueResourcePath(language), resourcePath);
    // The path's existence in resources and the success of loading must agree, and a failed load
    // must leave the translator empty.
    QCOMPARE(QFile::exists(resourcePath), loads);

    QTranslator translator;
    QCOMPARE(talvero::loadCatalogue(translator, language), loads);
    QCOMPARE(translator.isEmpty(), !loads);
}

void TestLanguage::translatedTexts_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("inCyrillic");
    QTest::addColumn<QString>("inLatin");

    QTest::addRow("column title") << QByteArray("Tabela") << QByteArray("File Name") << "Име Датотеке"
                                  << "Ime Datoteke";
    QTest::addRow("product name in the script")
        << QByteArray("Tabela") << QByteArray("Message Talvero") << "Порука Талверо"
        << "Poruka Talvero";
    // The tooltips put a path right after these texts: the colon ends them, the blank of "File: " stays.
    QTest::addRow("blank dropped after the colon")
        << QByteArray("Tabela") << QByteArray("New File Name: ") << "Ново Име Датотеке:"
        << "Novo Ime Datoteke:";
    QTest::addRow("blank kept after the colon") << QByteArray("Tabela") << QByteArray("File: ") << "Датотека: "
                                                << "Datoteka: ";
    QTest::addRow("leading blank kept") << QByteArray("Tabela") << QByteArray(" doesn't exists!") << " не постоји!"
                                        << " ne postoji!";
    QTest::addRow("hint of the empty list")
        << QByteArray("Tabela") << QByteArray("Drop files or folders here, or use Open Files")
        << "Превуците датотеке или фасцикле овде, или користите Отвори Датотеке"
        << "Prevucite datoteke ili fascikle ovde, ili koristite Otvori Datoteke";
    QTest::addRow("number of files to delete")
        << QByteArray("Tabela")
        << QByteArray("Files to delete: %1. Deleted files are removed permanently, not moved to the trash.")
        << "Број датотека за брисање: %1. Обрисане датотеке се трајно уклањају, не премештају се у смеће."
        << "Broj datoteka za brisanje: %1. Obrisane datoteke se trajno uklanjaju, ne premeštaju se u smeće.";
    QTest::addRow("command line syntax") << QByteArray("talvero::CommandLine") << QByteArray("[FILE|FOLDER]...")
                                         << "[ДАТОТЕКА|ФАСЦИКЛА]..."
                                         << "[DATOTEKA|FASCIKLA]...";
    QTest::addRow("button") << QByteArray("frmMainWindow") << QByteArray("Rename") << "Преименуј"
                            << "Preimenuj";
    QTest::addRow("case label") << QByteArray("frmMainWindow") << QByteArray("iNVERT") << "оБРНУТИ"
                                << "oBRNUTI";
    QTest::addRow("toolbar action") << QByteArray("frmMainWindow") << QByteArray("Delete From Disk")
                                    << "Обриши Са Диска"
                                    << "Obriši Sa Diska";
    // Object names and key names stay as written, in both scripts.
    QTest::addRow("toolbar name untranslated") << QByteArray("frmMainWindow") << QByteArray("toolBar") << "toolBar"
                                               << "toolBar";
    QTest::addRow("shortcut untranslated") << QByteArray("frmMainWindow") << QByteArray("F1") << "F1"
                                           << "F1";
    // A context missing from the catalogues falls back to the source text even though the same
    // source is translated under another context.
    QTest::addRow("context the catalogues lack") << QByteArray("QDialog") << QByteArray("File Name") << "File Name"
                                                 << "File Name";
}

void TestLanguage::translatedTexts()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, inCyrillic);
    QFETCH(QString, inLatin);

    // With no catalogue installed, translate returns the source text unchanged.
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), QString::fromUtf8(source));
    QCOMPARE(shownText(cyrillic, context.constData(), source.constData()), inCyrillic);
    QCOMPARE(shownText(latin, context.constData(), source.constData()), inLatin);
    // en_US has no catalogue, so it shows the source text.
    QCOMPARE(shownText(QStringLiteral("en_US"), context.constData(), source.constData()), QString::fromUtf8(source));
}

void TestLanguage::unexpectedStoredValue_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("fileNameText");

    const QString english = QStringLiteral("File Name");
    // Values the program never writes: a number, a list, a blank, a name with upper-case letters,
    // names with a suffix or a path, markup and a 5000-character string. With the system given as
    // de_DE, each must end in English texts.
    QTest::addRow("number") << QVariant(42) << english;
    QTest::addRow("list") << QVariant(QStringList {QStringLiteral("sr_RS"), QStringLiteral("de_DE")}) << english;
    QTest::addRow("blank") << QVariant(QStringLiteral(" ")) << english;
    QTest::addRow("upper case") << QVariant(QStringLiteral("SR_RS")) << english;
    QTest::addRow("file name with suffix") << QVariant(QStringLiteral("x.qm")) << english;
    QTest::addRow("absolute path") << QVariant(QStringLiteral("/etc/passwd")) << english;
    QTest::addRow("markup") << QVariant(QStringLiteral("<b>sr</b>")) << english;
    QTest::addRow("very long") << QVariant(QString(5000, QLatin1Char('x'))) << english;
}

// A stored value the program did not write leads to English or to one of its own catalogues,
// never to a failure.
void TestLanguage::unexpectedStoredValue()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, fileNameText);

    // The value is written with its own type, so a number or a list reaches startupLanguage as
    // such and not as text.
    QSettings().setValue(talvero::languageSettingKey, stored);
    const QString language = talvero::startupLanguage(QSettings(), QStringLiteral("de_DE"));
    QCOMPARE(shownText(language, "Tabela", "File Name"), fileNameText);
}

// Catalogues come from the program's own resources only: a stored value that climbs out of
// the resource folder does not load a file from the disk, even a real catalogue.
void TestLanguage::storedValueCannotReachFiles()
{
    QTemporaryDir dir;
    // The copy is a real catalogue taken from the resources; loading it directly below proves the
    // file itself is valid, so a refusal from loadCatalogue can only come from the path.
    QVERIFY(QFile::copy(talvero::catalogueResourcePath(cyrillic), dir.filePath(QStringLiteral("planted.qm"))));
    QTranslator planted;
    QVERIFY(planted.load(dir.filePath(QStringLiteral("planted.qm"))));

    // Both a relative path that climbs out of the resource folder and an absolute path to the
    // copy, given without its ".qm" suffix.
    for (const QString& climbing : {QStringLiteral("../../../../../..") + dir.path() + QStringLiteral("/planted"),
                                    dir.path() + QStringLiteral("/planted")}) {
        QTranslator translator;
        QVERIFY2(!talvero::loadCatalogue(translator, climbing), qPrintable(climbing));
    }
}

void TestLanguage::installedCatalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("rename");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("lookIn");

    QTest::addRow("Cyrillic") << cyrillic << "Преименуј"
                              << "&Да"
                              << "Тражи у:";
    QTest::addRow("Latin") << latin << "Preimenuj"
                           << "&Da"
                           << "Traži u:";
    QTest::addRow("American English") << "en_US"
                                      << "Rename"
                                      << "&Yes"
                                      << "Look in:";
    QTest::addRow("German") << "de_DE"
                            << "Rename"
                            << "&Yes"
                            << "Look in:";
}

// The program's texts and those of Qt's own widgets come in the same language, and only
// while the catalogues are installed.
void TestLanguage::installedCatalogues()
{
    QFETCH(QString, language);
    QFETCH(QString, rename);
    QFETCH(QString, yes);
    QFETCH(QString, lookIn);

    {
        // InstalledCatalogues installs the program's catalogue and Qt's own for its lifetime;
        // leaving this scope must remove both, as the two checks after it show.
        const talvero::InstalledCatalogues catalogues(language);
        QCOMPARE(QCoreApplication::translate("frmMainWindow", "Rename"), rename);
        // "&Yes" comes from Qt's own catalogue, which must follow the same language as the
        // program's texts.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
    }
    QCOMPARE(QCoreApplication::translate("frmMainWindow", "Rename"), QStringLiteral("Rename"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

void TestLanguage::fileDialogTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<QString>("computer");

    QTest::addRow("Cyrillic") << cyrillic << "Диск"
                              << "Фасцикла"
                              << "Пречица"
                              << "Непознато"
                              << "Рачунар";
    QTest::addRow("Latin") << latin << "Disk"
                           << "Fascikla"
                           << "Prečica"
                           << "Nepoznato"
                           << "Računar";
#ifdef Q_OS_WIN
    // Windows names a folder as its Explorer does.
    const char* englishFolder = "File Folder";
#else
    const char* englishFolder = "Folder";
#endif
    // With no catalogue for en_US, the expected values are Qt's English source texts.
    QTest::addRow("American English") << "en_US"
                                      << "Drive" << englishFolder << "Shortcut"
                                      << "Unknown"
                                      << "Computer";
}

// The Type column of the Open Files dialog names what is not a file by Qt's own texts, which
// Qt 6 looks up under QAbstractFileIconProvider; the root of the folder tree is QFileSystemModel's.
// File types come from the system's type database and stay as the system gives them.
void TestLanguage::fileDialogTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, drive);
    QFETCH(QString, folder);
    QFETCH(QString, shortcut);
    QFETCH(QString, unknown);
    QFETCH(QString, computer);

    QTranslator toolkit;
    // The toolkit catalogue loads for both Serbian rows and fails only for en_US.
    QCOMPARE(talvero::loadToolkitCatalogue(toolkit, language), language != QLatin1String("en_US"));
    const auto lookUp
        = [&toolkit](const char* context, const char* source, const char* comment, const QString& english) {
              // QTranslator::translate returns an empty string when it has no entry, so the
              // English source stands in, as Qt would show it.
              const QString found = toolkit.translate(context, source, comment);
              return found.isEmpty() ? english : found;
          };
    QCOMPARE(lookUp("QAbstractFileIconProvider", "Drive", nullptr, QStringLiteral("Drive")), drive);
#ifdef Q_OS_WIN
    QCOMPARE(
        lookUp("QAbstractFileIconProvider", "File Folder", "Match Windows Explorer", QStringLiteral("File Folder")),
        folder);
#else
    // The comment argument must match the disambiguation Qt gives this text, or the entry is not
    // found.
    QCOMPARE(lookUp("QAbstractFileIconProvider", "Folder", "All other platforms", QStringLiteral("Folder")), folder);
#endif
    QCOMPARE(lookUp("QAbstractFileIconProvider", "Shortcut", "All other platforms", QStringLiteral("Shortcut")),
             shortcut);
    QCOMPARE(lookUp("QAbstractFileIconProvider", "Unknown", nullptr, QStringLiteral("Unknown")), unknown);
    QCOMPARE(lookUp("QFileSystemModel", "Computer", nullptr, QStringLiteral("Computer")), computer);

    // What Qt itself shows with the catalogues installed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
#ifdef Q_OS_WIN
    // What Windows shows as a shortcut is a shortcut file, which QFile::link makes there.
    const QString danglingLink = dir.filePath(QStringLiteral("dangling.lnk"));
#else
    const QString danglingLink = dir.filePath(QStringLiteral("dangling"));
#endif
    // The link points at a name that does not exist, so its type can only come from the link
    // itself.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), danglingLink));
    // Installed only after the lookups above, so those checked the toolkit translator alone, and
    // the checks below what Qt shows.
    const talvero::InstalledCatalogues catalogues(language);
    const QAbstractFileIconProvider provider;
    // The root of the file system is typed as a drive.
    QCOMPARE(provider.type(QFileInfo(QDir::rootPath())), drive);
    QCOMPARE(provider.type(QFileInfo(dir.path())), folder);
    QCOMPARE(provider.type(QFileInfo(danglingLink)), shortcut);
#ifdef Q_OS_UNIX
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    QVERIFY(testsupport::createPipe(pipe));
    // A named pipe is neither a file, a folder nor a link, so it is typed as unknown.
    QCOMPARE(provider.type(QFileInfo(pipe)), unknown);
#endif
}

void TestLanguage::defaultLocale_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QString>("date");

    // An empty stored value lets LANG decide, while a stored language overrides LANG. Serbian
    // groups thousands with a dot and English with a comma, so 200000 shows as "200.000" or
    // "200,000".
    QTest::addRow("system, Serbian in Latin script") << ""
                                                     << "sr_RS.UTF-8@latin"
                                                     << "200.000"
                                                     << "8 bajtovi"
                                                     << "nedelja, 13. decembar 2026.";
    QTest::addRow("American English") << "en_US"
                                      << "sr_RS.UTF-8"
                                      << "200,000"
                                      << "8 bytes"
                                      << "Sunday, December 13, 2026";
    QTest::addRow("Serbian in Cyrillic") << cyrillic << "C"
                                         << "200.000"
                                         << "8 бајтови"
                                         << "недеља, 13. децембар 2026.";
    QTest::addRow("Serbian in Latin script") << latin << "en_US.UTF-8"
                                             << "200.000"
                                             << "8 bajtovi"
                                             << "nedelja, 13. decembar 2026.";
}

// Numbers, sizes and dates come in the chosen language, in its script, whatever the system's
// locale; the locale in force before comes back afterwards.
void TestLanguage::defaultLocale()
{
    QFETCH(QString, stored);
    QFETCH(QString, lang);
    QFETCH(QString, number);
    QFETCH(QString, bytes);
    QFETCH(QString, date);

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LANG"), lang);
    // The system language comes from LANG with Qt's locale given as Serbian Cyrillic; start-up
    // then prefers the stored value.
    const QString language = talvero::startupLanguage(stored, talvero::systemLanguage(environment, cyrillic));
    // Captured before DefaultLocale changes the default, for the comparison at the end.
    const QLocale before;
    {
        const talvero::DefaultLocale locale(language);
        const QLocale shown;
        QCOMPARE(shown.toString(200000), number);
        // %L formats by the default locale, so it must agree with a default-constructed QLocale.
        QCOMPARE(QStringLiteral("%L1").arg(200000), number);
        QCOMPARE(shown.formattedDataSize(8), bytes);
        QCOMPARE(shown.toString(QDate(2026, 12, 13), QLocale::LongFormat), date);
    }
    // Leaving the scope must restore the locale that was the default before.
    QCOMPARE(QLocale(), before);
}

// The tests run under a QCoreApplication, without the widgets that the keyboard tests need.
QTEST_GUILESS_MAIN(TestLanguage)

#include "tst_language.moc"
