/*
 * Runs lupdate over the program's source folders to extract every translatable text into a
 * temporary catalogue, then checks the Serbian Cyrillic and Latin .ts catalogues against that
 * extraction. initTestCase must run first, because it fills usedTexts and usedKeys, which every
 * later test reads. Each test parses a catalogue into flat entries with a streaming XML reader and
 * matches entries by a key built from context, source and comment. Problems are collected into one
 * list, so a single failure reports all of them at once.
 */
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message of a .ts file. A text is known by its context, its source text and the
// disambiguating comment (empty when there is none).
struct Entry
{
    QString context;
    QString source;
    QString comment;
    QString translation; // the plural forms one after the other for a numerus message
    QString type; // "", "unfinished", "obsolete" or "vanished"
};

// The U+001F separator keeps fields from running together: without it, context "A" with source
// "BC" and context "AB" with source "C" would give the same key.
QString keyOf(const Entry& entry)
{
    return entry.context + QChar(0x1F) + entry.source + QChar(0x1F) + entry.comment;
}

// For example, context frmAbout, source OK and comment button give: frmAbout "OK" (button).
QString describe(const Entry& entry)
{
    QString text = QStringLiteral("%1 \"%2\"").arg(entry.context, entry.source);
    if (!entry.comment.isEmpty())
        text += QStringLiteral(" (%1)").arg(entry.comment);
    return text;
}

bool isGone(const Entry& entry)
{
    return entry.type == QLatin1String("obsolete") || entry.type == QLatin1String("vanished");
}

// For a numerus message, the translation is the concatenated text of its forms, so it is empty
// only when every form is empty.
bool isUntranslated(const Entry& entry)
{
    return entry.type == QLatin1String("unfinished") || entry.translation.isEmpty();
}

// Expects the reader on a message start element and consumes children up to the message's end
// element. Unknown children such as location are skipped so the reader stays in step.
Entry readMessage(QXmlStreamReader& reader, const QString& context)
{
    Entry entry;
    entry.context = context;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("source")) {
            entry.source = reader.readElementText();
        } else if (reader.name() == QLatin1String("comment")) {
            entry.comment = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            // The type attribute is read first because readElementText moves the reader past the
            // element.
            entry.type = reader.attributes().value(QLatin1String("type")).toString();
            // IncludeChildElements gathers the text of numerusform children. The default mode
            // would raise an error on them.
            entry.translation = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else {
            reader.skipCurrentElement();
        }
    }
    return entry;
}

// Reads every message of a .ts file; an empty error means the file was read completely.
QList<Entry> readCatalogue(const QString& path, QString* error)
{
    // error is written only on failure, so callers pass an empty string and test it afterwards.
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return entries;
    }
    QXmlStreamReader reader(&file);
    // The root must be TS; otherwise an error is raised, so a wrong file is not mistaken for an
    // empty catalogue.
    if (reader.readNextStartElement() && reader.name() == QLatin1String("TS")) {
        while (reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("context")) {
                reader.skipCurrentElement();
                continue;
            }
            QString context;
            // Each message takes the context name read so far inside this context element.
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("name"))
                    context = reader.readElementText();
                else if (reader.name() == QLatin1String("message"))
                    entries.append(readMessage(reader, context));
                else
                    reader.skipCurrentElement();
            }
        }
    } else if (!reader.hasError()) {
        reader.raiseError(QStringLiteral("not a translation catalogue"));
    }
    // On a parse error, the entries read before it are still returned together with the message.
    if (reader.hasError())
        *error = QStringLiteral("%1, line %2: %3").arg(path).arg(reader.lineNumber()).arg(reader.errorString());
    return entries;
}

// For example, two problems give "2 problem(s):" followed by each problem on its own line,
// indented by two spaces.
QString failureList(const QStringList& problems)
{
    return QStringLiteral("%1 problem(s):\n  %2").arg(problems.size()).arg(problems.join(QStringLiteral("\n  ")));
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyUsedTextIsInTheCatalogue_data();
    void everyUsedTextIsInTheCatalogue();
    void everyCatalogueEntryIsUsed_data();
    void everyCatalogueEntryIsUsed();
    void everyEntryIsTranslated_data();
    void everyEntryIsTranslated();
    void toolkitCataloguesAgree();

private:
    void addCatalogueRows();

    // Holds used.ts for the run and is removed together with the test object.
    QTemporaryDir workDir;
    QList<Entry> usedTexts;
    QSet<QString> usedKeys;
};

void TestCatalogues::initTestCase()
{
    QVERIFY2(workDir.isValid(), qPrintable(workDir.errorString()));

    // The source root and the lupdate binary come from compile-time macros.
    const QDir root(QStringLiteral(TALVERO_SOURCE_DIR));
    // -locations none leaves source references out of the extracted file, which only needs the
    // texts themselves.
    QStringList arguments {
        QStringLiteral("-I"), root.absolutePath(), QStringLiteral("-locations"), QStringLiteral("none")};
    for (const char* folder : {"app",
                               "mainwindow",
                               "language",
                               "table",
                               "work",
                               "about",
                               "cli",
                               "recipe",
                               "history",
                               "engine",
                               "names",
                               "metadata"}) {
        // Folders absent from the tree are left out rather than handed to lupdate.
        if (root.exists(folder))
            arguments << root.absoluteFilePath(folder);
    }
    const QString extracted = workDir.filePath(QStringLiteral("used.ts"));
    arguments << QStringLiteral("-ts") << extracted;

    QProcess lupdate;
    lupdate.setWorkingDirectory(root.absolutePath());
    lupdate.start(QStringLiteral(LUPDATE_PATH), arguments);
    // A timeout of -1 waits for lupdate however long it runs.
    QVERIFY2(lupdate.waitForFinished(-1), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             qPrintable(QString::fromLocal8Bit(lupdate.readAllStandardError())));

    QString error;
    usedTexts = readCatalogue(extracted, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty extraction would make every catalogue entry look unused, so it fails here instead.
    QVERIFY2(!usedTexts.isEmpty(), "no translatable text found in the code and the forms");
    for (const Entry& entry : std::as_const(usedTexts))
        usedKeys.insert(keyOf(entry));
}

// Shared by the three data functions, so each of those tests runs once per script. The
// untranslatedOnPurpose entries are "context source" joined by a space.
void TestCatalogues::addCatalogueRows()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("untranslatedOnPurpose");

    // Names of things rather than words: the placeholder titles of dialog forms, the tool bar's
    // object name and, in Cyrillic, the name of the key F1.
    const QStringList bothScripts {"frmAbout Dialog", "frmLanguage Dialog", "frmMainWindow toolBar"};
    QTest::addRow("Cyrillic") << "resources/i18n/sr_RS.ts" << bothScripts + QStringList {"frmMainWindow F1"};
    QTest::addRow("Latin") << "resources/i18n/sr_RS@latin.ts" << bothScripts;
}

void TestCatalogues::everyUsedTextIsInTheCatalogue_data()
{
    addCatalogueRows();
}

void TestCatalogues::everyUsedTextIsInTheCatalogue()
{
    QFETCH(QString, catalogue);
    QString error;
    const QList<Entry> entries = readCatalogue(QDir(QStringLiteral(TALVERO_SOURCE_DIR)).filePath(catalogue), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // If a key is duplicated, insert keeps the later entry; duplicates are reported by
    // everyCatalogueEntryIsUsed.
    QHash<QString, Entry> byKey;
    for (const Entry& entry : entries)
        byKey.insert(keyOf(entry), entry);

    QStringList problems;
    for (const Entry& used : std::as_const(usedTexts)) {
        const auto found = byKey.constFind(keyOf(used));
        // A text counts as present only when the catalogue holds it and has not marked it obsolete
        // or vanished.
        if (found == byKey.constEnd())
            problems << QStringLiteral("%1 is missing from %2").arg(describe(used), catalogue);
        else if (isGone(*found))
            problems << QStringLiteral("%1 is marked %2 in %3").arg(describe(used), found->type, catalogue);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(failureList(problems)));
}

void TestCatalogues::everyCatalogueEntryIsUsed_data()
{
    addCatalogueRows();
}

void TestCatalogues::everyCatalogueEntryIsUsed()
{
    QFETCH(QString, catalogue);
    QString error;
    const QList<Entry> entries = readCatalogue(QDir(QStringLiteral(TALVERO_SOURCE_DIR)).filePath(catalogue), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList problems;
    QSet<QString> seen;
    for (const Entry& entry : entries) {
        const QString key = keyOf(entry);
        // Entries marked obsolete or vanished are reported as such rather than as unused. The
        // duplicate check below runs for every entry regardless.
        if (isGone(entry))
            problems << QStringLiteral("%1 in %2 is marked %3").arg(describe(entry), catalogue, entry.type);
        else if (!usedKeys.contains(key))
            problems << QStringLiteral("%1 in %2 is used by no code or form").arg(describe(entry), catalogue);
        if (seen.contains(key))
            problems << QStringLiteral("%1 appears more than once in %2").arg(describe(entry), catalogue);
        seen.insert(key);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(failureList(problems)));
}

void TestCatalogues::everyEntryIsTranslated_data()
{
    addCatalogueRows();
}

void TestCatalogues::everyEntryIsTranslated()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, untranslatedOnPurpose);
    QString error;
    const QList<Entry> entries = readCatalogue(QDir(QStringLiteral(TALVERO_SOURCE_DIR)).filePath(catalogue), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList problems;
    for (const Entry& entry : entries) {
        // Obsolete and vanished entries are skipped here because everyCatalogueEntryIsUsed already
        // reports them.
        if (isGone(entry) || !isUntranslated(entry))
            continue;
        // Only entries without a disambiguating comment can be exempt. For example, context
        // frmMainWindow with source F1 is skipped in the Cyrillic row, but it still fails in the
        // Latin row, whose list lacks it.
        if (entry.comment.isEmpty() && untranslatedOnPurpose.contains(entry.context + QLatin1Char(' ') + entry.source))
            continue;
        problems << QStringLiteral("%1 is not translated in %2").arg(describe(entry), catalogue);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(failureList(problems)));
}

// The catalogues of Qt's own texts hold the same messages in both scripts, all translated,
// and none of the program's own, which belong in the program's catalogues.
void TestCatalogues::toolkitCataloguesAgree()
{
    const QDir root(QStringLiteral(TALVERO_SOURCE_DIR));
    QString error;
    // The same error string is reused for both files, which is safe because it is checked and
    // found empty after each read.
    const QList<Entry> cyrillic = readCatalogue(root.filePath(QStringLiteral("resources/i18n/qt_sr_RS.ts")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<Entry> latin = readCatalogue(root.filePath(QStringLiteral("resources/i18n/qt_sr_RS@latin.ts")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!cyrillic.isEmpty());

    QStringList problems;
    QSet<QString> cyrillicKeys;
    QSet<QString> latinKeys;
    // Pairs each catalogue with its own key set, so both scripts go through identical checks.
    for (const auto& [entries, keys] : {std::pair(&cyrillic, &cyrillicKeys), std::pair(&latin, &latinKeys)}) {
        for (const Entry& entry : *entries) {
            keys->insert(keyOf(entry));
            if (isGone(entry) || isUntranslated(entry))
                problems << QStringLiteral("%1 is not translated").arg(describe(entry));
            // A toolkit catalogue entry whose key matches a text extracted from the program is
            // reported.
            if (usedKeys.contains(keyOf(entry)))
                problems << QStringLiteral("%1 is one of the program's own texts").arg(describe(entry));
        }
    }
    // Set differences report the raw keys, separator characters included.
    for (const QString& key : cyrillicKeys - latinKeys)
        problems << QStringLiteral("%1 is only in the Cyrillic catalogue").arg(key);
    for (const QString& key : latinKeys - cyrillicKeys)
        problems << QStringLiteral("%1 is only in the Latin catalogue").arg(key);
    QVERIFY2(problems.isEmpty(), qPrintable(failureList(problems)));
}

// Runs the tests under a core application, with no GUI.
QTEST_GUILESS_MAIN(TestCatalogues)

#include "tst_catalogues.moc"
