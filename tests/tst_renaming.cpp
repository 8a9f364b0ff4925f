/*
 * Runs a Tabela's renaming operations on real files in a temporary folder, then checks each row's
 * text, stored path, icon and tooltip, the debug lines printed, and the folder on disk. Each test
 * builds a testsupport::ListedFolder, whose files hold their original relative names as content.
 * It selects rows, runs one operation such as table_zamena or table_slova, and compares table and
 * disk with a list of Outcome values, one per listed row in listed order. verifyOutcomes is the
 * shared check: it turns those outcomes into the expected folder listing, so a file that is lost,
 * duplicated or overwritten shows up as a mismatch. Failure lines go to the debug channel and must
 * be announced with expectDebugLines before the operation runs. The Placement, CaseMode and
 * Operation metatypes carry the operations' flag-style arguments through the data tables.
 */
#include "names/nameparts.h"
#include "names/patternreplace.h"
#include "table/tabela.h"
#include "table/tooltips.h"
#include "tests/support/widgets.h"
#include "tests/support/wine.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QToolTip>

#include <functional>

namespace {

// What became of one listed file after an operation.
struct Outcome
{
    // Every kind except Unchanged and Renamed is a failure: verifyOutcomes expects a warning icon
    // and the failure's tooltip on such a row, and expectDebugLine announces a debug line for it.
    enum Kind {
        Unchanged,
        Renamed,
        NameTaken,
        SourceMissing,
        RenameRefused,
    };
    // Unchanged by default, so a default-built Outcome means the row keeps its name, has no icon
    // and has an empty tooltip.
    Kind kind = Unchanged;
    // Renamed: the name the file has now; a failure: the name the operation asked for.
    // Relative to the temporary folder, like the listed names.
    QString newName;
    // A refusal: why, as the mark says it.
    QString reason = QString();
};

// Builders for the outcome columns of the data tables; unchanged() carries no name, and every
// builder but refused() leaves the reason empty.
Outcome unchanged()
{
    return {Outcome::Unchanged, QString()};
}

Outcome renamedTo(const QString& name)
{
    return {Outcome::Renamed, name};
}

Outcome taken(const QString& name)
{
    return {Outcome::NameTaken, name};
}

Outcome missing(const QString& name)
{
    return {Outcome::SourceMissing, name};
}

// The reason goes into testsupport::refusedToolTip to build the tooltip the row must show, so it
// is written as the mark states it, such as the texts in testsupport::reasons.
Outcome refused(const QString& name, const QString& reason)
{
    return {Outcome::RenameRefused, name, reason};
}

// Chooses which of the three placement flags table_ubaci and table_serijalizovanje receive as
// true; the tests pass each comparison as its own bool, so exactly one flag is set.
enum class Placement {
    Prefix,
    Suffix,
    Position,
};

// Chooses which one of table_slova's four bool arguments is true.
enum class CaseMode {
    Upper,
    Lower,
    Capitalize,
    Invert,
};

// The file name without its last suffix, as the debug lines show it.
QString baseNameOf(const QString& relativePath)
{
    // The base name ends at the last dot: "a.b.c" gives "a.b", ".profile" gives an empty string
    // because its only dot comes first, and "README" comes back whole.
    const QString name = talvero::fileNameOf(relativePath);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// Laid-out text as a reader sees it: line separators as line ends, no-break spaces as spaces, and
// without the invisible characters that only steer where lines wrap.
QString visibleText(QString text)
{
    // A <br> inside one block reaches the layout as QChar::LineSeparator, and turning it into '\n'
    // lets the wrap test tell forced line ends from soft wraps.
    text.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QChar::Nbsp, QLatin1Char(' '));
    // With the invisible break helpers gone, the result can be searched for a plain path, as
    // toolTipWrapsOnlyAfterSeparators does with shown.indexOf.
    return text.remove(QChar(0x200B)).remove(QChar(0x2060));
}

// Builds the tooltip a row must carry from absolute paths: a rename shows the bare new path, each
// failure uses the testsupport text for its kind, and Unchanged gives an empty string.
QString expectedToolTip(const testsupport::ListedFolder& folder, const QString& original, const Outcome& outcome)
{
    // newPath is built even where its kind has no use for it, such as SourceMissing and Unchanged.
    const QString oldPath = folder.path(original);
    const QString newPath = folder.path(outcome.newName);
    switch (outcome.kind) {
    case Outcome::NameTaken:
        return testsupport::nameTakenToolTip(oldPath, newPath);
    case Outcome::SourceMissing:
        return testsupport::missingFileToolTip(oldPath);
    case Outcome::RenameRefused:
        return testsupport::refusedToolTip(oldPath, newPath, outcome.reason);
    case Outcome::Renamed:
        return newPath;
    case Outcome::Unchanged:
        break;
    }
    // Reached only for Unchanged, whose row must have no tooltip at all.
    return QString();
}

// The row's tooltip is the expected one; where it holds a name no tooltip line can hold, which
// it breaks anywhere, it shows the expected text on lines no wider than a tooltip's.
void verifyToolTip(const QTableWidgetItem& item, const QString& expected, const QString& context)
{
    // Most expected tooltips are compared character for character; only one holding an overlong
    // name falls back to comparing shown text plus a width limit, because the table may break such
    // a name at any point.
    if (!testsupport::holdsOverlongName(expected)) {
        QCOMPARE(item.toolTip(), expected);
        return;
    }
    QCOMPARE(testsupport::shownText(item.toolTip()), testsupport::shownText(expected));
    // Equal shown text alone would accept one unbroken line, so the widest line is also held to
    // testsupport::widestToolTipLine.
    QVERIFY2(testsupport::toolTipTextWidth(item.toolTip()) <= testsupport::widestToolTipLine(),
             qPrintable(context + QStringLiteral(": a line of its tooltip is wider than a tooltip's")));
}

// Announces the one debug line the table prints for a failed row, so that QTest::ignoreMessage
// keeps it out of the output; Renamed and Unchanged rows print nothing, so nothing is expected for
// them.
void expectDebugLine(const testsupport::ListedFolder& folder, const QString& original, const Outcome& outcome)
{
    QString line;
    switch (outcome.kind) {
    case Outcome::NameTaken:
        // Name-taken and missing-file lines end in the original's base name, not its path: for
        // "aq.txt" the expected line is the quoted text ending in "!aq".
        line = QStringLiteral("\"datoteka sa tim imenom vec postoji!") + baseNameOf(original) + QLatin1Char('"');
        break;
    case Outcome::SourceMissing:
        line = QStringLiteral("\"datoteka ne postoji!") + baseNameOf(original) + QLatin1Char('"');
        break;
    case Outcome::RenameRefused:
        // A refusal line instead ends in the original's full absolute path.
        line = QStringLiteral("datoetku nije moguce preimenovati! \"") + folder.path(original) + QLatin1Char('"');
        break;
    case Outcome::Renamed:
    case Outcome::Unchanged:
        return;
    }
    // Each ignoreMessage call covers one message and must come before the message is printed,
    // which is why tests call this before running the operation.
    QTest::ignoreMessage(QtDebugMsg, line.toUtf8().constData());
}

// Outcomes pair with folder.listed by index, so the list must follow listed row order and be no
// longer than the listing.
void expectDebugLines(const testsupport::ListedFolder& folder, const QList<Outcome>& outcomes)
{
    for (int row = 0; row < outcomes.size(); ++row)
        expectDebugLine(folder, folder.listed.at(row), outcomes.at(row));
}

// Checks every row against its expected outcome, then the folder: each listed file that
// was not taken away is on disk exactly once, under its new or its old name, with its
// original content, and the unlisted files are untouched.
void verifyOutcomes(const testsupport::ListedFolder& folder, const QList<Outcome>& outcomes)
{
    // Both rowCount and listedCount are compared, so a row added or dropped by an operation fails
    // here before any row is examined.
    QCOMPARE(folder.table.rowCount(), int(outcomes.size()));
    QCOMPARE(folder.table.listedCount(), int(outcomes.size()));
    // Lines of the form name on disk, " <- ", content. Each file was created holding its original
    // relative name, so a rename changes the left side and keeps the right.
    QStringList expectedFiles;
    for (int row = 0; row < outcomes.size(); ++row) {
        const QString original = folder.listed.at(row);
        const Outcome& outcome = outcomes.at(row);
        const QTableWidgetItem* item = folder.table.item(row, 0);
        QVERIFY(item);
        const QString context = QStringLiteral("row %1 (%2)").arg(row).arg(original);
        // Failures leave a row on its original name; only Renamed moves it. Example:
        // taken("a.txt") on row "aq.txt" still expects "aq.txt" both shown and stored.
        const QString nameNow = outcome.kind == Outcome::Renamed ? outcome.newName : original;

        // The cell shows just the file name, while listedPaths keeps the absolute path; both must
        // agree with nameNow.
        QVERIFY2(item->text() == talvero::fileNameOf(nameNow),
                 qPrintable(context + QStringLiteral(" shows ") + item->text()));
        QVERIFY2(folder.table.listedPaths().at(row) == folder.path(nameNow),
                 qPrintable(context + QStringLiteral(" stores ") + folder.table.listedPaths().at(row)));
        switch (outcome.kind) {
        case Outcome::Unchanged:
            // An untouched row must have neither a warning icon nor a tooltip.
            QVERIFY2(item->icon().isNull(), qPrintable(context + QStringLiteral(" carries an icon")));
            QVERIFY2(item->toolTip().isEmpty(),
                     qPrintable(context + QStringLiteral(" has tooltip ") + item->toolTip()));
            break;
        case Outcome::Renamed:
            // A successful rename leaves no warning icon and puts the new absolute path in the
            // tooltip.
            QVERIFY2(item->icon().isNull(), qPrintable(context + QStringLiteral(" carries an icon")));
            verifyToolTip(*item, expectedToolTip(folder, original, outcome), context);
            break;
        case Outcome::NameTaken:
        case Outcome::SourceMissing:
        case Outcome::RenameRefused:
            // All three failure kinds share the same warning icon and differ only in their
            // tooltip.
            QVERIFY2(testsupport::hasWarningIcon(*item), qPrintable(context + QStringLiteral(" is not marked")));
            verifyToolTip(*item, expectedToolTip(folder, original, outcome), context);
            break;
        }
        // A file the test deleted behind the list's back gets no line: it must not reappear under
        // any name.
        if (!folder.gone.contains(original))
            expectedFiles.append(nameNow + QStringLiteral(" <- ") + original);
    }
    // Unlisted entries ending in '/' stand for folders and get no line; every other unlisted file
    // must keep its own name and content.
    for (const QString& name : folder.unlisted) {
        if (!name.endsWith(QLatin1Char('/')))
            expectedFiles.append(name + QStringLiteral(" <- ") + name);
    }
    // The expected lines are sorted, so they follow name order rather than row order.
    expectedFiles.sort();
    QCOMPARE(testsupport::folderContents(folder.dir.path()), expectedFiles);
}

// An equal name becomes Unchanged and any other name becomes Renamed; namesAfter must be at least
// as long as originals. Example: {"a.txt", "b.txt"} against {"01a.txt", "b.txt"} gives
// renamedTo("01a.txt"), then unchanged().
QList<Outcome> outcomesFromNames(const QStringList& originals, const QStringList& namesAfter)
{
    QList<Outcome> outcomes;
    for (int row = 0; row < originals.size(); ++row)
        outcomes.append(namesAfter.at(row) == originals.at(row) ? unchanged() : renamedTo(namesAfter.at(row)));
    return outcomes;
}

// Lists the one file, selects its row, runs the operation and checks the result on the
// row and on the disk. No operation emits cellChanged while it renames.
void verifySingleFile(const QString& fileName,
                      const QString& expectedName,
                      const std::function<void(Tabela&)>& operation)
{
    testsupport::ListedFolder folder({fileName});
    // The single row is selected first, because nothingSelectedRenamesNothing shows the operations
    // leave unselected rows alone.
    testsupport::selectRows(folder.table, {0});
    // The spy is attached after listing and selecting, so it counts only cell changes made by the
    // operation itself.
    QSignalSpy cellChanges(&folder.table, &QTableWidget::cellChanged);
    operation(folder.table);
    QCOMPARE(cellChanges.count(), 0);
    // No debug line is expected here, since every single-file row expects a rename or no change.
    verifyOutcomes(folder, outcomesFromNames({fileName}, {expectedName}));
}

// "-" in front of every UTF-16 unit of the text and once after it, as a replacement of an
// empty search text puts it.
QString dashBetweenUnits(const QString& text)
{
    // Example: "ab" gives "-a-b-", the form table_zamena produces for an empty search text with
    // "-" as replacement. A character outside the BMP is two units, so a dash falls between its
    // surrogate halves.
    QString result = QStringLiteral("-");
    for (const QChar unit : text) {
        result.append(unit);
        result.append(QLatin1Char('-'));
    }
    return result;
}

// Selects every row as clicks would, and returns them.
QList<int> selectEveryRow(Tabela& table)
{
    // Row numbers start at 0; for three rows this returns {0, 1, 2}, which failureMarks compares
    // with the selection after the operation.
    QList<int> rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows.append(row);
    testsupport::selectRows(table, rows);
    return rows;
}

} // namespace

using Operation = std::function<void(Tabela&)>;

// These declarations let QTest::addColumn and QFETCH carry the types through the data tables;
// Operation wraps any call on the table, so one column can hold different operations.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Placement)
Q_DECLARE_METATYPE(CaseMode)

class TestRenaming : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Each slot with a _data slot runs once per row added there and reads that row's columns with
    // QFETCH; slots without one run once.
    void insert_data();
    void insert();
    void numbering_data();
    void numbering();
    void numberingWalksSelectedRowsInAscendingOrder_data();
    void numberingWalksSelectedRowsInAscendingOrder();
    void numberingCountsRowsThatFailed_data();
    void numberingCountsRowsThatFailed();
    void replace_data();
    void replace();
    void deleteTextOrRange_data();
    void deleteTextOrRange();
    void letterCase_data();
    void letterCase();

    void nothingSelectedRenamesNothing();
    void selectionStaysForTheNextOperation();

    void failureMarks_data();
    void failureMarks();
    void nameLeftWithOnlyItsExtensionIsRefused_data();
    void nameLeftWithOnlyItsExtensionIsRefused();
    void failureToolTipsShowNamesLiterally_data();
    void failureToolTipsShowNamesLiterally();
    void toolTipWrapsOnlyAfterSeparators_data();
    void toolTipWrapsOnlyAfterSeparators();
    void toolTipsStayOnTheScreen_data();
    void toolTipsStayOnTheScreen();
    void successfulRenameClearsEarlierMark();
    void renameRowWithUnchangedPathMarksNameTaken();
    void renameRowUpdatesOnlyItsRow();
    void collidingNamesLoseNoFile_data();
    void collidingNamesLoseNoFile();
    void batchTakesNamesItsFilesGiveUp_data();
    void batchTakesNamesItsFilesGiveUp();
};

void TestRenaming::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so anything written through it stays out
    // of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    // hasWarningIcon is how the tests tell marked rows from the rest; without the icon in the
    // resources that check would mean nothing, so the run stops here.
    QVERIFY2(!QIcon(QStringLiteral(":/ikononice/warning.png")).isNull(), "the warning icon is not in the resources");
}

void TestRenaming::insert_data()
{
    // Rows whose placement is not Position pass 0 as position.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expectedName");

    // Inserted text goes into the base name, the part before the last dot, so the suffix stays at
    // the end: "abcd.txt" with "x" as suffix gives "abcdx.txt".
    QTest::addRow("prefix") << "abcd.txt"
                            << "x" << Placement::Prefix << 0 << "xabcd.txt";
    QTest::addRow("suffix goes before the dot") << "abcd.txt"
                                                << "x" << Placement::Suffix << 0 << "abcdx.txt";
    QTest::addRow("position 2") << "abcd.txt"
                                << "x" << Placement::Position << 2 << "abxcd.txt";
    QTest::addRow("position 0") << "abcd.txt"
                                << "x" << Placement::Position << 0 << "xabcd.txt";
    QTest::addRow("position at the base name's end") << "abcd.txt"
                                                     << "x" << Placement::Position << 4 << "abcdx.txt";
    // A position past the base name's end is clamped to it: 9 on the four-letter "abcd" gives the
    // same result as 4.
    QTest::addRow("position past the end") << "abcd.txt"
                                           << "x" << Placement::Position << 9 << "abcdx.txt";
    // With two dots the base name is "a.b", so position 2 falls just after its dot: "a." + "x" +
    // "b" + ".c".
    QTest::addRow("position 2 in two dots") << "a.b.c"
                                            << "x" << Placement::Position << 2 << "a.xb.c";
    QTest::addRow("position 3 in two dots") << "a.b.c"
                                            << "x" << Placement::Position << 3 << "a.bx.c";
    QTest::addRow("prefix without dot") << "README"
                                        << "x" << Placement::Prefix << 0 << "xREADME";
    QTest::addRow("suffix without dot") << "README"
                                        << "x" << Placement::Suffix << 0 << "READMEx";
    QTest::addRow("position 2 without dot") << "README"
                                            << "x" << Placement::Position << 2 << "RExADME";
    QTest::addRow("position past the end without dot") << "README"
                                                       << "x" << Placement::Position << 10 << "READMEx";
    QTest::addRow("prefix before a leading dot") << ".profile"
                                                 << "x" << Placement::Prefix << 0 << "x.profile";
    // For ".profile" the base name is empty, so a suffix or any position puts the text at index 0,
    // before the dot, just like a prefix.
    QTest::addRow("suffix of an empty base name") << ".profile"
                                                  << "x" << Placement::Suffix << 0 << "x.profile";
    QTest::addRow("position in an empty base name") << ".profile"
                                                    << "x" << Placement::Position << 3 << "x.profile";
    // "a." has base name "a" and an empty suffix, and its dot is kept: "ax.".
    QTest::addRow("trailing dot is kept") << "a."
                                          << "x" << Placement::Suffix << 0 << "ax.";
    // Empty text leaves the name as it is; outcomesFromNames turns that into Unchanged, so the row
    // must get no tooltip or icon.
    QTest::addRow("empty text") << "abc.txt"
                                << "" << Placement::Suffix << 0 << "abc.txt";
    QTest::addRow("empty text as prefix") << "abc.txt"
                                          << "" << Placement::Prefix << 0 << "abc.txt";
    QTest::addRow("empty text without dot") << "README"
                                            << "" << Placement::Suffix << 0 << "README";
    QTest::addRow("empty text past the end without dot") << "README"
                                                         << "" << Placement::Position << 10 << "README";
    // Positions count UTF-16 units, which are one per Cyrillic letter here: 4 puts "_" after
    // "фото".
    QTest::addRow("Cyrillic") << "фото.txt"
                              << "нова " << Placement::Prefix << 0 << "нова фото.txt";
    QTest::addRow("Cyrillic at a position") << "фотографија.jpg"
                                            << "_" << Placement::Position << 4 << "фото_графија.jpg";
}

void TestRenaming::insert()
{
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    QFETCH(Placement, placement);
    QFETCH(int, position);
    QFETCH(QString, expectedName);
#ifdef Q_OS_WIN
    // These rows need a file whose name ends in a dot, which Windows does not keep, so they are
    // skipped there.
    if (fileName.endsWith(QLatin1Char('.')))
        QSKIP(testsupport::windowsRefusesTheName);
#endif

    // The lambda captures the fetched values by reference; verifySingleFile calls it once, while
    // those locals still exist.
    verifySingleFile(fileName, expectedName, [&](Tabela& table) {
        table.table_ubaci(text,
                          placement == Placement::Prefix,
                          placement == Placement::Suffix,
                          placement == Placement::Position,
                          position);
    });
}

void TestRenaming::numbering_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("start");
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expectedName");

    // The number is padded to two digits: 1 becomes "01", while 10 stays "10". It is placed by the
    // same base-name rules as insert.
    QTest::addRow("prefix") << "abc.txt" << 1 << Placement::Prefix << 0 << "01abc.txt";
    QTest::addRow("from 0") << "abc.txt" << 0 << Placement::Prefix << 0 << "00abc.txt";
    QTest::addRow("ten is not padded") << "abc.txt" << 10 << Placement::Suffix << 0 << "abc10.txt";
    // Position 1 falls after the "a" of base name "abc", giving "a07bc.txt".
    QTest::addRow("at position 1") << "abc.txt" << 7 << Placement::Position << 1 << "a07bc.txt";
    QTest::addRow("position past the end") << "abc.txt" << 3 << Placement::Position << 9 << "abc03.txt";
    QTest::addRow("prefix without dot") << "README" << 1 << Placement::Prefix << 0 << "01README";
    QTest::addRow("suffix without dot") << "README" << 1 << Placement::Suffix << 0 << "README01";
    QTest::addRow("empty base name") << ".profile" << 1 << Placement::Prefix << 0 << "01.profile";
    QTest::addRow("trailing dot is kept") << "a." << 1 << Placement::Suffix << 0 << "a01.";
    // The suffix keeps its letter case; only the number goes into the base name.
    QTest::addRow("suffix keeps its case") << "Photo.JPG" << 2 << Placement::Suffix << 0 << "Photo02.JPG";
}

void TestRenaming::numbering()
{
    QFETCH(QString, fileName);
    QFETCH(int, start);
    QFETCH(Placement, placement);
    QFETCH(int, position);
    QFETCH(QString, expectedName);
#ifdef Q_OS_WIN
    if (fileName.endsWith(QLatin1Char('.')))
        QSKIP(testsupport::windowsRefusesTheName);
#endif

    verifySingleFile(fileName, expectedName, [&](Tabela& table) {
        // The second argument is the increment, as the multi-row tests show; a single file
        // receives the start value itself.
        table.table_serijalizovanje(start,
                                    1,
                                    placement == Placement::Prefix,
                                    placement == Placement::Suffix,
                                    placement == Placement::Position,
                                    position);
    });
}

void TestRenaming::numberingWalksSelectedRowsInAscendingOrder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<int>>("selectionOrder");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("increment");
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<QStringList>("expectedNames");

    const QStringList abc {"a.txt", "b.txt", "c.txt"};
    // Rows picked in the order 3, 1, 2 are still numbered top to bottom: row 1 gets 01, row 2 gets
    // 02, row 3 gets 03, and unselected row 0 keeps "z.txt".
    QTest::addRow("rows 3, 1, 2 selected in that order")
        << QStringList {"z.txt", "a.txt", "b.txt", "c.txt"} << QList<int> {3, 1, 2} << 1 << 1 << Placement::Prefix
        << QStringList {"z.txt", "01a.txt", "02b.txt", "03c.txt"};
    // Counting from 8 reaches 10 on the third row, so the padded widths differ: 08, 09, 10.
    QTest::addRow("from 8 by 1 as suffix")
        << abc << QList<int> {0, 1, 2} << 8 << 1 << Placement::Suffix << QStringList {"a08.txt", "b09.txt", "c10.txt"};
    // 95, 100, 105: numbers wider than two digits are written in full.
    QTest::addRow("from 95 by 5") << abc << QList<int> {2, 0, 1} << 95 << 5 << Placement::Prefix
                                  << QStringList {"95a.txt", "100b.txt", "105c.txt"};
    // Increment 0 gives every row the start value; the names stay distinct because their base
    // names differ.
    QTest::addRow("increment 0") << abc << QList<int> {0, 1, 2} << 5 << 0 << Placement::Prefix
                                 << QStringList {"05a.txt", "05b.txt", "05c.txt"};
    // Unselected rows 1 and 3 use up no number: rows 0, 2 and 4 get 01, 02 and 03.
    QTest::addRow("scattered selection") << QStringList {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}
                                         << QList<int> {4, 0, 2} << 1 << 1 << Placement::Prefix
                                         << QStringList {"01a.txt", "b.txt", "02c.txt", "d.txt", "03e.txt"};
}

void TestRenaming::numberingWalksSelectedRowsInAscendingOrder()
{
    QFETCH(QStringList, files);
    QFETCH(QList<int>, selectionOrder);
    QFETCH(int, start);
    QFETCH(int, increment);
    QFETCH(Placement, placement);
    QFETCH(QStringList, expectedNames);

    testsupport::ListedFolder folder(files);
    // Starts with nothing selected, so the loop alone decides which rows are selected and in what
    // order.
    folder.table.clearSelection();
    // Rows are selected through the selection model one at a time, in the data row's order,
    // instead of through testsupport::selectRows.
    for (int row : selectionOrder)
        folder.table.selectionModel()->select(folder.table.model()->index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QSignalSpy cellChanges(&folder.table, &QTableWidget::cellChanged);

    // The position flag is false and the position 0, because these rows use only prefix or suffix.
    folder.table.table_serijalizovanje(
        start, increment, placement == Placement::Prefix, placement == Placement::Suffix, false, 0);

    QCOMPARE(cellChanges.count(), 0);
    verifyOutcomes(folder, outcomesFromNames(files, expectedNames));
}

void TestRenaming::numberingCountsRowsThatFailed_data()
{
    QTest::addColumn<QStringList>("unlisted");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QList<Outcome>>("outcomes");

    // A row whose name is taken still uses up its number, so c.txt gets 03, not 02; the same holds
    // when the file is gone or the first row fails.
    QTest::addRow("second name taken") << QStringList {"02b.txt"} << QStringList()
                                       << QList<Outcome> {renamedTo("01a.txt"), taken("02b.txt"), renamedTo("03c.txt")};
    QTest::addRow("second file gone") << QStringList() << QStringList {"b.txt"}
                                      << QList<Outcome> {
                                             renamedTo("01a.txt"), missing("02b.txt"), renamedTo("03c.txt")};
    QTest::addRow("first name taken") << QStringList {"01a.txt"} << QStringList()
                                      << QList<Outcome> {taken("01a.txt"), renamedTo("02b.txt"), renamedTo("03c.txt")};
}

void TestRenaming::numberingCountsRowsThatFailed()
{
    QFETCH(QStringList, unlisted);
    QFETCH(QStringList, gone);
    QFETCH(QList<Outcome>, outcomes);

    testsupport::ListedFolder folder({"a.txt", "b.txt", "c.txt"});
    // Blockers are created and files deleted after the table listed a, b and c, so all three rows
    // are still in the list.
    folder.createUnlisted(unlisted);
    folder.removeBehindTheListsBack(gone);
    testsupport::selectRows(folder.table, {0, 1, 2});
    expectDebugLines(folder, outcomes);

    // Start 1, increment 1, as a prefix, on the three selected rows.
    folder.table.table_serijalizovanje(1, 1, true, false, false, 0);

    verifyOutcomes(folder, outcomes);
}

void TestRenaming::replace_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expectedName");

    // The search ignores letter case and replaces every occurrence: both "Holiday" and "holiday"
    // become "Trip".
    QTest::addRow("every occurrence, case ignored") << "Holiday holiday.jpg"
                                                    << "holiday"
                                                    << "Trip"
                                                    << "Trip Trip.jpg";
    QTest::addRow("single letters") << "aAa.txt"
                                    << "a"
                                    << "b"
                                    << "bbb.txt";
    // "A" matches "a" regardless of case and writes "A" back, so only the letter case changes, and
    // that still counts as a rename.
    QTest::addRow("case only") << "abc.txt"
                               << "A"
                               << "A"
                               << "Abc.txt";
    // Only the base name is searched, so the "txt" of the suffix is left alone.
    QTest::addRow("suffix is not searched") << "file.txt"
                                            << "txt"
                                            << "doc"
                                            << "file.txt";
    // Matches are found in the original text only: "aba" with a→aa gives "aabaa".
    QTest::addRow("replacement is not searched again") << "aba.txt"
                                                       << "a"
                                                       << "aa"
                                                       << "aabaa.txt";
    // An empty search text matches before each unit and at the end: "abc" becomes "-a-b-c-", the
    // form dashBetweenUnits builds.
    QTest::addRow("empty search text") << "abc.txt"
                                       << ""
                                       << "-"
                                       << "-a-b-c-.txt";
    // An empty base name still takes one replacement: ".profile" becomes "-.profile".
    QTest::addRow("empty search text, empty base name") << ".profile"
                                                        << ""
                                                        << "-"
                                                        << "-.profile";
    QTest::addRow("empty search text without dot") << "README"
                                                   << ""
                                                   << "-"
                                                   << "-R-E-A-D-M-E-";
    // With both texts empty nothing changes, and the row stays Unchanged.
    QTest::addRow("both texts empty") << "abc.txt"
                                      << ""
                                      << ""
                                      << "abc.txt";
    QTest::addRow("not found") << "abc.txt"
                               << "q"
                               << "x"
                               << "abc.txt";
    // Base name "a.b" holds the "b"; the ".c" suffix is kept.
    QTest::addRow("base name with a dot") << "a.b.c"
                                          << "b"
                                          << "x"
                                          << "a.x.c";
    QTest::addRow("removing a text") << "my-photo.png"
                                     << "-"
                                     << ""
                                     << "myphoto.png";
    // Case is ignored for Cyrillic too: "ФОТО" matches both "Фото" and "фото".
    QTest::addRow("Cyrillic, case ignored") << "Фото фото.txt"
                                            << "ФОТО"
                                            << "снимак"
                                            << "снимак снимак.txt";
}

void TestRenaming::replace()
{
    QFETCH(QString, fileName);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(QString, expectedName);

    verifySingleFile(fileName, expectedName, [&](Tabela& table) { table.table_zamena(search, replacement); });
}

void TestRenaming::deleteTextOrRange_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("textMode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("untilEnd");
    QTest::addColumn<QString>("expectedName");

    // Text mode removes every occurrence regardless of case: "xABxab" loses both "AB" and "ab",
    // leaving "xx".
    QTest::addRow("text, case ignored") << "xABxab.txt" << true << "ab" << 0 << 1 << false << "xx.txt";
    QTest::addRow("text not found") << "xABxab.txt" << true << "q" << 0 << 1 << false << "xABxab.txt";
    QTest::addRow("empty text") << "abc.txt" << true << "" << 0 << 1 << false << "abc.txt";
    QTest::addRow("empty text without dot") << "README" << true << "" << 0 << 1 << false << "README";
    QTest::addRow("text from the suffix") << "photo.jpg" << true << "jpg" << 0 << 1 << false << "photo.jpg";
    // Range from 2, count 3, on "abcdefgh" removes "cde": "ab" + "fgh".
    QTest::addRow("range") << "abcdefgh.txt" << false << "" << 2 << 3 << false << "abfgh.txt";
    // A count past the end stops at the end of the base name; the suffix is untouched.
    QTest::addRow("range longer than the name") << "abcdefgh.txt" << false << "" << 2 << 10 << false << "ab.txt";
    // Until-the-end removes from the start position to the base name's end, whatever the count.
    QTest::addRow("range until the end") << "abcdefgh.txt" << false << "" << 2 << 1 << true << "ab.txt";
    // Start 8 is the end of the eight-letter base name, so nothing is removed.
    QTest::addRow("start at the end") << "abcdefgh.txt" << false << "" << 8 << 1 << false << "abcdefgh.txt";
    // Base name "a.b": removing index 1 drops its dot, giving "ab" + ".c".
    QTest::addRow("base name with a dot") << "a.b.c" << false << "" << 1 << 1 << false << "ab.c";
    QTest::addRow("count 0") << "abc.txt" << false << "" << 0 << 0 << false << "abc.txt";
    QTest::addRow("range without dot") << "README" << false << "" << 2 << 2 << false << "REME";
    // Positions count UTF-16 units, not visible characters: index 1 is the combining accent after
    // "e", and removing it leaves a plain "e".
    QTest::addRow("combining mark alone")
        << QStringLiteral("e\u0301te.txt") << false << "" << 1 << 1 << false << "ete.txt";
}

void TestRenaming::deleteTextOrRange()
{
    QFETCH(QString, fileName);
    QFETCH(bool, textMode);
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, count);
    QFETCH(bool, untilEnd);
    QFETCH(QString, expectedName);

    verifySingleFile(fileName, expectedName, [&](Tabela& table) {
        // Text mode and range mode go in as opposite flags; in the data rows the text belongs with
        // text mode, and from, count and untilEnd with range mode.
        table.table_obrisi(textMode, text, !textMode, from, count, untilEnd);
    });
}

void TestRenaming::letterCase_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<CaseMode>("mode");
    QTest::addColumn<QString>("expectedName");

    // Case changes apply to the base name only, so "JPG" keeps its case in lower mode.
    QTest::addRow("upper") << "my Photo.JPG" << CaseMode::Upper << "MY PHOTO.JPG";
    QTest::addRow("lower keeps the suffix") << "my Photo.JPG" << CaseMode::Lower << "my photo.JPG";
    QTest::addRow("lower") << "Report.TXT" << CaseMode::Lower << "report.TXT";
    QTest::addRow("case only, to lower") << "PHOTO.jpg" << CaseMode::Lower << "photo.jpg";
    // Capitalize raises the first letter of each word and lowers the rest: "wORLD" becomes
    // "World".
    QTest::addRow("capitalize") << "hello wORLD.txt" << CaseMode::Capitalize << "Hello World.txt";
    // Only blanks start a word: letters after '-', an apostrophe or '_' are not raised.
    QTest::addRow("capitalize after blanks only")
        << "jean-luc o'neil_x y.txt" << CaseMode::Capitalize << "Jean-luc O'neil_x Y.txt";
    QTest::addRow("capitalize after two blanks") << "two  spaces.txt" << CaseMode::Capitalize << "Two  Spaces.txt";
    // Base name "a.b": only its first letter starts a word, so the "b" after the dot stays lower.
    QTest::addRow("capitalize base name with a dot") << "a.b.c" << CaseMode::Capitalize << "A.b.c";
    QTest::addRow("capitalize trailing blank") << "abc .txt" << CaseMode::Capitalize << "Abc .txt";
    QTest::addRow("invert") << "Hello World.txt" << CaseMode::Invert << "hELLO wORLD.txt";
    // Invert swaps each letter's case and leaves digits as they are.
    QTest::addRow("invert digits") << "abc123.txt" << CaseMode::Invert << "ABC123.txt";
    QTest::addRow("already upper") << "ABC.txt" << CaseMode::Upper << "ABC.txt";
    QTest::addRow("upper without dot") << "readme" << CaseMode::Upper << "README";
    QTest::addRow("upper without dot, already upper") << "README" << CaseMode::Upper << "README";
    QTest::addRow("upper with trailing dot") << "a." << CaseMode::Upper << "A.";
    // An empty base name gives nothing to change, so every mode leaves ".profile" Unchanged.
    QTest::addRow("empty base name, upper") << ".profile" << CaseMode::Upper << ".profile";
    QTest::addRow("empty base name, lower") << ".PROFILE" << CaseMode::Lower << ".PROFILE";
    QTest::addRow("empty base name, capitalize") << ".profile" << CaseMode::Capitalize << ".profile";
    QTest::addRow("empty base name, invert") << ".profile" << CaseMode::Invert << ".profile";
    // Upper case turns one "ß" into the two letters "SS", lengthening the name; invert keeps "ß"
    // while it raises the other letters.
    QTest::addRow("sharp s to SS") << "straße.txt" << CaseMode::Upper << "STRASSE.txt";
    QTest::addRow("sharp s inverted stays") << "straße.txt" << CaseMode::Invert << "STRAßE.txt";
    QTest::addRow("Cyrillic upper") << "фото.txt" << CaseMode::Upper << "ФОТО.txt";
    QTest::addRow("Cyrillic capitalize") << "ђорђе петровић.txt" << CaseMode::Capitalize << "Ђорђе Петровић.txt";
    QTest::addRow("Cyrillic invert") << "Фото.txt" << CaseMode::Invert << "фОТО.txt";
    // Upper raises the "e" and keeps the combining accent after it.
    QTest::addRow("combining mark") << QStringLiteral("e\u0301te.txt") << CaseMode::Upper
                                    << QStringLiteral("E\u0301TE.txt");
}

void TestRenaming::letterCase()
{
    QFETCH(QString, fileName);
    QFETCH(CaseMode, mode);
    QFETCH(QString, expectedName);
    // Under Wine a rename that changes only letter case does not take effect, so those rows are
    // skipped there.
    if (testsupport::runsUnderWine() && testsupport::changesOnlyLetterCase(fileName, expectedName))
        QSKIP(testsupport::wineKeepsLetterCase);

    verifySingleFile(fileName, expectedName, [&](Tabela& table) {
        // Exactly one of the four mode flags is true.
        table.table_slova(
            mode == CaseMode::Upper, mode == CaseMode::Lower, mode == CaseMode::Capitalize, mode == CaseMode::Invert);
    });
}

void TestRenaming::nothingSelectedRenamesNothing()
{
    testsupport::ListedFolder folder({"a.txt", "b.txt"});
    // With nothing selected, all five operations must leave every file, row and tooltip as it was;
    // an empty-search replace or a whole-range delete would change any row they reached.
    folder.table.clearSelection();

    folder.table.table_ubaci(QStringLiteral("x"), true, false, false, 0);
    folder.table.table_serijalizovanje(1, 1, true, false, false, 0);
    folder.table.table_zamena(QString(), QStringLiteral("-"));
    folder.table.table_obrisi(false, QString(), true, 0, 1, true);
    folder.table.table_slova(true, false, false, false);

    // No debug lines are announced, so any failure line an operation printed would also show.
    verifyOutcomes(folder, {unchanged(), unchanged()});
}

void TestRenaming::selectionStaysForTheNextOperation()
{
    testsupport::ListedFolder folder({"a.txt", "b.txt", "c.txt"});
    // Selected in reverse order; selectedRows reports the rows ascending.
    testsupport::selectRows(folder.table, {2, 0});

    folder.table.table_ubaci(QStringLiteral("x"), true, false, false, 0);
    // The selection is checked after each operation, so the second operation acts on the same
    // rows.
    QCOMPARE(testsupport::selectedRows(folder.table), (QList<int> {0, 2}));
    folder.table.table_ubaci(QStringLiteral("y"), true, false, false, 0);
    QCOMPARE(testsupport::selectedRows(folder.table), (QList<int> {0, 2}));

    // "a.txt" got "x" and then "y" in front, giving "yxa.txt"; unselected row 1 stays as it was.
    verifyOutcomes(folder, {renamedTo("yxa.txt"), unchanged(), renamedTo("yxc.txt")});
}

// Every case runs Replace on all listed rows.
void TestRenaming::failureMarks_data()
{
    // unlisted lists extra files, or folders where the name ends in '/', created beside the listed
    // ones; gone lists listed files that are deleted before the operation.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("unlisted");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QList<Outcome>>("outcomes");

    const QStringList none;
    // Removing "q" from "aq.txt" asks for "a.txt", which an unlisted file holds, so the row keeps
    // its name and is marked.
    QTest::addRow("name taken by a file") << QStringList {"aq.txt"} << QStringList {"a.txt"} << none << "q"
                                          << "" << QList<Outcome> {taken("a.txt")};
    QTest::addRow("name taken by a folder") << QStringList {"aq.txt"} << QStringList {"a.txt/"} << none << "q"
                                            << "" << QList<Outcome> {taken("a.txt")};
    // Rows apply top to bottom: row 0 takes "a.txt", so row 1, which also asks for "a.txt", finds
    // it taken; row 2 is unaffected.
    QTest::addRow("name given to an earlier row")
        << QStringList {"aq.txt", "aqq.txt", "bq.txt"} << none << none << "q"
        << "" << QList<Outcome> {renamedTo("a.txt"), taken("a.txt"), renamedTo("b.txt")};
    // "zab.txt" fails against "zb.txt", and "ab.txt" becomes "b.txt". Because the search ignores
    // case, "Ab.txt" also asks for "b.txt", which row 1 now holds.
    QTest::addRow("name given to an earlier row after a failure")
        << QStringList {"zab.txt", "ab.txt", "Ab.txt"} << QStringList {"zb.txt"} << none << "ab"
        << "b" << QList<Outcome> {taken("zb.txt"), renamedTo("b.txt"), taken("b.txt")};
    // Row 0 asks for "aa.txt", which row 1 still holds but gives up for "aaaa.txt" in the same
    // batch, so both renames succeed.
    QTest::addRow("name a later row gives up") << QStringList {"a.txt", "aa.txt"} << none << none << "a"
                                               << "aa" << QList<Outcome> {renamedTo("aa.txt"), renamedTo("aaaa.txt")};
    // After the first row fails, each row takes the name the row before it just gave up: ab→b,
    // aab→ab, aaab→aab.
    QTest::addRow("names freed by earlier rows")
        << QStringList {"zab.txt", "ab.txt", "aab.txt", "aaab.txt"} << QStringList {"zb.txt"} << none << "ab"
        << "b" << QList<Outcome> {taken("zb.txt"), renamedTo("b.txt"), renamedTo("ab.txt"), renamedTo("aab.txt")};
    // The same new name in two different folders is no clash.
    QTest::addRow("same new name in two folders")
        << QStringList {"one/aq.txt", "two/aq.txt"} << none << none << "q"
        << "" << QList<Outcome> {renamedTo("one/a.txt"), renamedTo("two/a.txt")};
#ifdef Q_OS_WIN
    // Windows folders do not tell a.txt from A.txt.
    QTest::addRow("name taken in another case only")
        << QStringList {"aq.txt"} << QStringList {"A.txt"} << none << "q"
        << "" << QList<Outcome> {refused("a.txt", testsupport::reasons::caseClash)};
#else
    // Where file names are case-sensitive, "a.txt" and "A.txt" are two names, so the rename goes
    // through.
    QTest::addRow("name taken in another case only") << QStringList {"aq.txt"} << QStringList {"A.txt"} << none << "q"
                                                     << "" << QList<Outcome> {renamedTo("a.txt")};
#endif
    // A name held only by a hidden file is refused with its own reason rather than marked as
    // taken.
    QTest::addRow("name taken only by a hidden file")
        << QStringList {"q.x.txt"} << QStringList {".x.txt"} << none << "q"
        << "" << QList<Outcome> {refused(".x.txt", testsupport::reasons::hiddenNameTaken)};
    // Row 1 takes the hidden name ".x.txt"; row 2 asks for it again and is refused with the
    // listedElsewhere reason.
    QTest::addRow("hidden name given to an earlier row after a failure")
        << QStringList {"zq.x.txt", "q.x.txt", "qq.x.txt"} << QStringList {"z.x.txt"} << none << "q"
        << ""
        << QList<Outcome> {
               taken("z.x.txt"), renamedTo(".x.txt"), refused(".x.txt", testsupport::reasons::listedElsewhere)};
    // "q." loses its "q" and leaves "."; "q.." leaves "..". Both name existing folder entries, so
    // both count as taken.
    QTest::addRow("dot") << QStringList {"q."} << none << none << "q"
                         << "" << QList<Outcome> {taken(".")};
    QTest::addRow("dot dot") << QStringList {"q.."} << none << none << "q"
                             << "" << QList<Outcome> {taken("..")};
    // With the file deleted, the row is marked missing and no file appears under the new name.
    QTest::addRow("file gone") << QStringList {"aq.txt"} << none << QStringList {"aq.txt"} << "q"
                               << "" << QList<Outcome> {missing("a.txt")};
    // When the file is gone and the new name is also taken, the row gets the taken mark.
    QTest::addRow("file gone and name taken")
        << QStringList {"aq.txt"} << QStringList {"a.txt"} << QStringList {"aq.txt"} << "q"
        << "" << QList<Outcome> {taken("a.txt")};
    // 251 letters plus ".txt" make 255 bytes, which still renames; one more letter gives 256
    // bytes, which is refused as too long.
    const QString longest = QString(251, QLatin1Char('y'));
    QTest::addRow("name of 255 bytes") << QStringList {"q.txt"} << none << none << "q" << longest
                                       << QList<Outcome> {renamedTo(longest + QStringLiteral(".txt"))};
    const QString tooLong = QString(252, QLatin1Char('y'));
    QTest::addRow("name of 256 bytes") << QStringList {"q.txt"} << none << none << "q" << tooLong
                                       << QList<Outcome> {refused(tooLong + QStringLiteral(".txt"),
                                                                  testsupport::reasons::nameTooLong)};
    // 130 characters, but 256 bytes on disk.
    const QString tooLongCyrillic = QString(126, QChar(0x0436));
#ifdef Q_OS_WIN
    // Windows counts a name in UTF-16 units, 255 of them at most.
    QTest::addRow("Cyrillic name of 256 bytes") << QStringList {"q.txt"} << none << none << "q" << tooLongCyrillic
                                                << QList<Outcome> {renamedTo(tooLongCyrillic + QStringLiteral(".txt"))};
#else
    // Each of the 126 letters takes two bytes in UTF-8, so with ".txt" the name has 256 bytes in
    // only 130 characters; systems that count bytes refuse it.
    QTest::addRow("Cyrillic name of 256 bytes")
        << QStringList {"q.txt"} << none << none << "q" << tooLongCyrillic
        << QList<Outcome> {refused(tooLongCyrillic + QStringLiteral(".txt"), testsupport::reasons::nameTooLong)};
#endif
    // The emoji is one character but two UTF-16 units. The empty-search replace puts a dash
    // between them, splitting the pair into a name that is refused as impossible.
    const QString emojiBase = QStringLiteral("\U0001F600 smile");
    QTest::addRow("new name splits a surrogate pair")
        << QStringList {emojiBase + QStringLiteral(".png")} << none << none << ""
        << "-"
        << QList<Outcome> {
               refused(dashBetweenUnits(emojiBase) + QStringLiteral(".png"), testsupport::reasons::impossibleName)};
}

void TestRenaming::failureMarks()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, unlisted);
    QFETCH(QStringList, gone);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(QList<Outcome>, outcomes);
    // Names that differ only in case would already be one file on a case-ignoring file system,
    // before the operation runs.
    if (testsupport::namesFoldTogether(files + unlisted))
        QSKIP("Windows folders ignore letter case: two of these names are one name there");
#ifdef Q_OS_WIN
    for (const QString& name : files) {
        if (name.endsWith(QLatin1Char('.')))
            QSKIP(testsupport::windowsRefusesTheName);
    }
    if (testsupport::runsUnderWine()) {
        for (const Outcome& outcome : outcomes) {
            // A name of at most 255 UTF-16 units but more than 255 UTF-8 bytes passes on Windows
            // yet not on Wine's drive, so such rows have no single expected outcome there.
            if (outcome.newName.size() <= 255 && outcome.newName.toUtf8().size() > 255)
                QSKIP("Wine keeps its files on a Linux drive, which takes at most 255 bytes of UTF-8 in a name; "
                      "Windows takes 255 UTF-16 units");
        }
    }
#endif

    testsupport::ListedFolder folder(files);
    folder.createUnlisted(unlisted);
    folder.removeBehindTheListsBack(gone);
    // Every row is selected, and the same list is compared after the operation to show that the
    // selection survived it.
    const QList<int> allRows = selectEveryRow(folder.table);
    QSignalSpy cellChanges(&folder.table, &QTableWidget::cellChanged);
    expectDebugLines(folder, outcomes);

    folder.table.table_zamena(search, replacement);

    QCOMPARE(cellChanges.count(), 0);
    verifyOutcomes(folder, outcomes);
    QCOMPARE(testsupport::selectedRows(folder.table), allRows);
}

void TestRenaming::nameLeftWithOnlyItsExtensionIsRefused_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Outcome>("outcome");

    // Each refusal expects the impossibleName reason, with the bare extension as the name asked
    // for.
    const auto bareExtension = [](const char* name) { return refused(name, testsupport::reasons::impossibleName); };
    // ".*" matches the whole base name, leaving only the suffix: "a.b.c" keeps just ".c".
    const Operation patternToNothing = [](Tabela& table) { table.replaceByPattern(QStringLiteral(".*"), QString()); };
    QTest::addRow("pattern, all of the name") << "abc.txt" << patternToNothing << bareExtension(".txt");
    QTest::addRow("pattern, all before the last dot") << "a.b.c" << patternToNothing << bareExtension(".c");
    QTest::addRow("replace, all of the name")
        << "ABC.txt" << Operation([](Tabela& table) { table.table_zamena("abc", ""); }) << bareExtension(".txt");
    // Deleting "abc" as text leaves nothing before ".txt".
    QTest::addRow("delete text") << "abc.txt" << Operation([](Tabela& table) {
        table.table_obrisi(true, "abc", false, 0, 1, false);
    }) << bareExtension(".txt");
    // A range from 0 to the end, or a count of 9 past the three-letter base name, both empty the
    // base name.
    QTest::addRow("delete the whole range")
        << "abc.txt" << Operation([](Tabela& table) { table.table_obrisi(false, "", true, 0, 1, true); })
        << bareExtension(".txt");
    QTest::addRow("delete more than the name")
        << "abc.txt" << Operation([](Tabela& table) { table.table_obrisi(false, "", true, 0, 9, false); })
        << bareExtension(".txt");
    // A dot put in front of a name hides the file on purpose, and something stays before its extension.
    QTest::addRow("dot put before a name without one")
        << "README" << Operation([](Tabela& table) { table.table_ubaci(".", true, false, false, 0); })
        << renamedTo(".README");
    // Removing "a" from base name "a.b" leaves ".b", so something still stands before the last dot
    // and the rename to ".b.c" goes through.
    QTest::addRow("pattern leaving part of a name before the last dot")
        << "a.b.c" << Operation([](Tabela& table) { table.replaceByPattern(QStringLiteral("a"), QString()); })
        << renamedTo(".b.c");
}

// A name an operation leaves with nothing before its extension is refused as a name it leaves
// empty is, and for the same reason: the file is not hidden under its bare extension.
void TestRenaming::nameLeftWithOnlyItsExtensionIsRefused()
{
    QFETCH(QString, fileName);
    QFETCH(Operation, operation);
    QFETCH(Outcome, outcome);

    testsupport::ListedFolder folder({fileName});
    testsupport::selectRows(folder.table, {0});
    operation(folder.table);
    verifyOutcomes(folder, {outcome});
}

void TestRenaming::failureToolTipsShowNamesLiterally_data()
{
    // expectedToolTip is compared as raw markup and expectedShownText as rendered text; each row
    // leaves one of the two empty.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<bool>("fileGone");
    QTest::addColumn<QString>("expectedToolTip");
    QTest::addColumn<QString>("expectedShownText");

    // DIR stands for the temporary folder; a zero-width space lets a line break after the
    // separator before a name that starts with a dot.
    QTest::addRow("markup in a taken name")
        << "<b>bold<i>q.txt"
        << "<b>bold<i>.txt" << false
        << "File already exists<br><br>New File Name: DIR/&lt;b&gt;bold&lt;i&gt;.txt<br><br>"
           "Old File Name: DIR/&lt;b&gt;bold&lt;i&gt;q.txt"
        << QString();
    // An "&" in a name appears as "&amp;" in the markup.
    QTest::addRow("ampersand in a taken name")
        << "a&bq.txt"
        << "a&b.txt" << false
        << "File already exists<br><br>New File Name: DIR/a&amp;b.txt<br><br>Old File Name: DIR/a&amp;bq.txt"
        << QString();
    // Removing "q" asks for ".b.<i>", a name starting with a dot that an unlisted file holds, so
    // the row is refused with the unlisted-entry reason.
    QTest::addRow("markup in a refused name")
        << "q.b.<i>"
        << ".b.<i>" << false
        << "Can't rename a file<br><br>New File Name: DIR/\u200B.b.&lt;i&gt;<br><br>Old File Name: "
           "DIR/q.b.&lt;i&gt;<br><br>"
           "An entry that a listing of the folder does not show (a hidden file, for one) has this name"
        << QString();
    // For a gone file only the rendered text is compared: the name must show its angle brackets
    // and must not turn into a bold tag.
    QTest::addRow("markup in a gone file") << "<b>boldq.txt"
                                           << "" << true << QString() << "File: DIR/<b>boldq.txt doesn't exists!";
    // A name that already looks like a character reference must show as "&amp;" literally, not as
    // "&".
    QTest::addRow("character reference in a gone file")
        << "a&amp;q.txt"
        << "" << true << QString() << "File: DIR/a&amp;q.txt doesn't exists!";
}

// Names from the disk are shown as they are, never read as markup.
void TestRenaming::failureToolTipsShowNamesLiterally()
{
    QFETCH(QString, fileName);
    QFETCH(QString, blocker);
    QFETCH(bool, fileGone);
    QFETCH(QString, expectedToolTip);
    QFETCH(QString, expectedShownText);
#ifdef Q_OS_WIN
    // Windows does not allow '<' or '>' in file names, so such rows are skipped there.
    for (const QString& name : {fileName, blocker}) {
        if (name.contains(QLatin1Char('<')) || name.contains(QLatin1Char('>')))
            QSKIP(testsupport::windowsRefusesTheName);
    }
#endif

    testsupport::ListedFolder folder({fileName});
    // An empty blocker means no file holds the new name.
    if (!blocker.isEmpty())
        folder.createUnlisted({blocker});
    if (fileGone)
        folder.removeBehindTheListsBack({fileName});
    testsupport::selectRows(folder.table, {0});
    // One debug line of either failure kind is expected; the regular expression accepts both
    // beginnings.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^(\"datoteka |datoetku )")));

    folder.table.table_zamena(QStringLiteral("q"), QString());

    const QString dir = folder.dir.path();
    const QTableWidgetItem* item = folder.table.item(0, 0);
    // Every row here fails, so the row must be marked and still show its old name.
    QVERIFY(testsupport::hasWarningIcon(*item));
    QCOMPARE(item->text(), fileName);
    if (!expectedToolTip.isEmpty())
        QCOMPARE(item->toolTip(),
                 QString(expectedToolTip).replace(QStringLiteral("DIR"), testsupport::pathMarkup(dir)));
    if (!expectedShownText.isEmpty())
        QCOMPARE(testsupport::shownText(item->toolTip()),
                 QString(expectedShownText).replace(QStringLiteral("DIR"), dir));
}

void TestRenaming::toolTipWrapsOnlyAfterSeparators_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("folders");
    QTest::addColumn<QString>("fileName");
    // A name wider than any tooltip, which may wrap inside itself.
    QTest::addColumn<QString>("wideName");

    // Long enough that no tooltip width could fit it on one line, so it must break inside itself.
    const QString wide = QStringLiteral("A folder whose name is so long that no tooltip could give it a line of its "
                                        "own, however wide the tooltip grows, with even more words after that");
    // Each entry holds the tag text, the folders under the temporary folder, a file name whose "q"
    // the replace removes, and the wide name or an empty string.
    const QList<std::tuple<const char*, QString, QString, QString>> paths {
        {"names with spaces",
         QStringLiteral("Holiday photos from the summer/Day one at the sea side/Taken by the family"),
         QStringLiteral("Sunset over the old harbour by nightq.jpg"),
         QString()},
        {"hyphens, digits and dots after a separator",
         QStringLiteral("2023-08-14 road-trip/2024/.cache-of-old-thumbnails/x-ray-scans-from-the-clinic/10/11/12"),
         QStringLiteral("scan-0001-left-sideq.png"),
         QString()},
        {"ideographs",
         QString::fromUtf8("写真のフォルダの名前がとても長い/東京旅行の思い出の写真ばかり"),
         QString::fromUtf8("夕焼けの写真ですq.jpg"),
         QString()},
        {"a name wider than a tooltip",
         QStringLiteral("Photos/") + wide + QStringLiteral("/Day two"),
         QStringLiteral("Harbourq.jpg"),
         wide},
    };
    // The mark of a name taken, of a file gone, and the path a row shows once clicked.
    for (const char* mark : {"taken", "gone", "path"}) {
        // Every path is tried with every mark, twelve rows in all, each tagged "mark, name".
        for (const auto& [name, folders, fileName, wideName] : paths)
            QTest::addRow("%s, %s", mark, name) << mark << folders << fileName << wideName;
    }
}

// A path in a row's tooltip wraps only after a folder separator, never inside a name,
// however the tooltip sizes itself; only a name wider than any tooltip wraps inside itself.
void TestRenaming::toolTipWrapsOnlyAfterSeparators()
{
    QFETCH(QString, mark);
    QFETCH(QString, folders);
    QFETCH(QString, fileName);
    QFETCH(QString, wideName);
    // Under Wine the ideograph rows are skipped, since their measured widths would not match how a
    // real font shows them.
    if (testsupport::runsUnderWine() && QByteArray(QTest::currentDataTag()).contains("ideographs"))
        QSKIP("DejaVu, the font the tests draw with under Wine, has no ideographs: they are measured narrower "
              "than any font would show them");

    // Nested folders make the tooltip path long; takenName is the name that removing "q" asks for.
    const QString listedName = folders + QLatin1Char('/') + fileName;
    const QString takenName = folders + QLatin1Char('/') + QString(fileName).remove(QLatin1Char('q'));
    testsupport::ListedFolder folder({listedName});
    // Paths that must appear in the rendered tooltip and wrap only at separators; in the taken
    // case the new path is added first.
    QStringList shownPaths {folder.path(listedName)};
    if (mark == QLatin1String("taken")) {
        folder.createUnlisted({takenName});
        testsupport::selectRows(folder.table, {0});
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\"datoteka ")));
        folder.table.table_zamena(QStringLiteral("q"), QString());
        // The rendered content is checked first, so the wrap checks below never pass on a tooltip
        // with the wrong text.
        QCOMPARE(testsupport::shownText(folder.table.item(0, 0)->toolTip()),
                 testsupport::nameTakenText(folder.path(listedName), folder.path(takenName)));
        shownPaths.prepend(folder.path(takenName));
    } else if (mark == QLatin1String("gone")) {
        folder.removeBehindTheListsBack({listedName});
        testsupport::selectRows(folder.table, {0});
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\"datoteka ne postoji")));
        folder.table.table_zamena(QStringLiteral("q"), QString());
        QCOMPARE(testsupport::shownText(folder.table.item(0, 0)->toolTip()),
                 QStringLiteral("File: %1 doesn't exists!").arg(folder.path(listedName)));
    } else {
        // Clicking the row, with no rename, gives it its absolute path as tooltip.
        folder.table.tabelaClicked(folder.table.model()->index(0, 0));
        QCOMPARE(testsupport::shownText(folder.table.item(0, 0)->toolTip()), folder.path(listedName));
    }
    const QString toolTip = folder.table.item(0, 0)->toolTip();

    // Laid out as the tooltip's label lays it out: its font, wrapping at word boundaries only,
    // no margin, and the width the document takes for itself.
    QTextDocument document;
    document.setDefaultFont(QToolTip::font());
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(0);
    document.rootFrame()->setFrameFormat(frame);
    document.setHtml(toolTip);
    // After adjustSize the document has a text width, which the failure message prints, so a bad
    // wrap can be matched to the width it happened at.
    document.adjustSize();

    // The text as shown, line by line, and where each wrapped line starts in it.
    QString shown;
    QStringList lines;
    QList<qsizetype> wraps;
    // Walks every laid-out line of every block, building shown as a reader would see the text and
    // recording in wraps the index in shown where each wrapped line begins.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int index = 0; index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            // A line after the first in its block is a soft wrap unless the text before it ended
            // in the '\n' that visibleText made of a <br>; only soft wraps are recorded.
            if (index > 0 && !shown.endsWith(QLatin1Char('\n')))
                wraps.append(shown.size());
            const QString text = visibleText(block.text().mid(line.textStart(), line.textLength()));
            shown += text;
            lines.append(text);
        }
        // A line end between blocks keeps the texts of neighbouring blocks from running together
        // in shown.
        shown += QLatin1Char('\n');
    }
    const QString message = QStringLiteral("lines at width %1:\n").arg(document.textWidth()) + lines.join(u'\n');
    // QToolTip chooses rich or plain text with Qt::mightBeRichText, and this keeps the tooltip on
    // the rich-text path that the layout above models.
    QVERIFY2(Qt::mightBeRichText(toolTip), qPrintable(toolTip));
    // The ideal width may not exceed 80 widths of 'x' in the tooltip font, so the tooltip wraps
    // instead of growing as wide as the path.
    QVERIFY2(document.idealWidth() <= 80 * QFontMetricsF(QToolTip::font()).horizontalAdvance(QLatin1Char('x')),
             qPrintable(message));

    for (const QString& path : std::as_const(shownPaths)) {
        // The path is searched in text that visibleText has already stripped of invisible break
        // helpers.
        const qsizetype start = shown.indexOf(path);
        QVERIFY2(start >= 0, qPrintable(message));
        const qsizetype wideStart = wideName.isEmpty() ? -1 : path.indexOf(wideName);
        int wrapsInPath = 0;
        for (const qsizetype wrap : wraps) {
            // offset is where the wrap falls within this path; wraps at or before its start, or at
            // or past its end, belong to other text.
            const qsizetype offset = wrap - start;
            if (offset <= 0 || offset >= path.size())
                continue;
            ++wrapsInPath;
            // A wrap strictly inside the wide name is allowed; anywhere else the character before
            // the wrap must be '/'. A line may end in "the summer/", never in "the sum".
            const bool insideWideName = wideStart >= 0 && offset > wideStart && offset < wideStart + wideName.size();
            QVERIFY2(path.at(offset - 1) == QLatin1Char('/') || insideWideName,
                     qPrintable(QStringLiteral("%1 wraps after \"%2\"; ").arg(path, path.left(offset)) + message));
        }
        // Every path must wrap at least once, so a tooltip wide enough to hold a whole path on one
        // line cannot pass.
        QVERIFY2(wrapsInPath > 0, qPrintable(QStringLiteral("%1 does not wrap; ").arg(path) + message));
    }
}

void TestRenaming::toolTipsStayOnTheScreen_data()
{
    QTest::addColumn<QString>("mark");

    QTest::addRow("the path a row shows") << "path";
    QTest::addRow("a file gone") << "gone";
    QTest::addRow("a name taken") << "taken";
    // "pattern" builds its tooltip straight from talvero's pattern-error text instead of through a
    // table row.
    QTest::addRow("a regular expression that does not compile") << "pattern";
}

// However long a name without blanks, a tooltip stays within the screen, with every line whole:
// the name breaks anywhere inside, so that its end (".txt") shows too.
void TestRenaming::toolTipsStayOnTheScreen()
{
    QFETCH(QString, mark);

    // 245 characters without a blank; removing the "q" gives the 244-character name that the
    // replace asks for.
    const QString longName = QString(240, QLatin1Char('n')) + QStringLiteral("q.txt");
    testsupport::ListedFolder folder({QStringLiteral("folder/") + longName});
    QString toolTip;
    if (mark == QLatin1String("path")) {
        folder.table.tabelaClicked(folder.table.model()->index(0, 0));
        toolTip = folder.table.item(0, 0)->toolTip();
    } else if (mark == QLatin1String("pattern")) {
        // "(" opens a group that never closes, so the pattern fails to compile, and its error
        // reason, which must contain the long name, becomes the tooltip.
        toolTip = talvero::literalToolTip(talvero::invalidPatternReason(
            *talvero::patternError(talvero::namePattern(QStringLiteral("(") + longName))));
    } else {
        // The taken mode blocks the new name with an unlisted file; the gone mode deletes the
        // listed file instead.
        if (mark == QLatin1String("taken"))
            folder.createUnlisted({QStringLiteral("folder/") + QString(longName).remove(QLatin1Char('q'))});
        else
            folder.removeBehindTheListsBack({QStringLiteral("folder/") + longName});
        testsupport::selectRows(folder.table, {0});
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\"datoteka ")));
        folder.table.table_zamena(QStringLiteral("q"), QString());
        toolTip = folder.table.item(0, 0)->toolTip();
    }
    // The tooltip must contain the long name whole, new or old, so what follows tests layout and
    // not a shortened text.
    QVERIFY(testsupport::shownText(toolTip).contains(QString(longName).remove(QLatin1Char('q')))
            || testsupport::shownText(toolTip).contains(longName));

    // A visible, active window gives QToolTip a screen and a widget to show its label for.
    QVERIFY(testsupport::showAndActivate(folder.table));
    const QRect screen = folder.table.screen()->geometry();
    // The tooltip is placed 100 pixels in from the screen's right edge, so one that kept its full
    // natural width would run past it.
    QToolTip::showText(QPoint(screen.right() - 100, screen.top() + 50), toolTip, &folder.table);
    QWidget* label = nullptr;
    // The label appears asynchronously; the wait polls the top-level widgets until a visible one
    // with the tooltip label's object name turns up.
    QVERIFY(QTest::qWaitFor([&label] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible())
                label = window;
        }
        return label != nullptr;
    }));
    // Geometry and size hint are read before the tooltip is hidden.
    const QRect shown = label->geometry();
    const QSize needed = label->sizeHint();
    QToolTip::hideText();
    QVERIFY2(screen.contains(shown),
             qPrintable(QStringLiteral("a tooltip at %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(screen.width())
                            .arg(screen.height())));
    // A width below the label's size hint would cut its lines; equal or wider means every line
    // shows whole.
    QVERIFY2(needed.width() <= shown.width(), qPrintable(QString::number(needed.width())));
}

void TestRenaming::successfulRenameClearsEarlierMark()
{
    // Row 0 fails first because "a.txt" is taken; row 1 is never selected and stays unchanged.
    testsupport::ListedFolder folder({"aq.txt", "b.txt"});
    folder.createUnlisted({"a.txt"});
    testsupport::selectRows(folder.table, {0});
    QTest::ignoreMessage(QtDebugMsg, "\"datoteka sa tim imenom vec postoji!aq\"");
    folder.table.table_zamena(QStringLiteral("q"), QString());
    QVERIFY(testsupport::hasWarningIcon(*folder.table.item(0, 0)));

    // Frees the name and drops it from unlisted, so verifyOutcomes no longer expects that file on
    // disk.
    QVERIFY(QFile::remove(folder.path(QStringLiteral("a.txt"))));
    folder.unlisted.clear();
    // The same replace on the still-selected row now succeeds and must clear the earlier warning
    // mark.
    folder.table.table_zamena(QStringLiteral("q"), QString());

    verifyOutcomes(folder, {renamedTo("a.txt"), unchanged()});
    // QCOMPARE and QVERIFY inside verifyOutcomes return only from that helper, so the test checks
    // for a failure before going on.
    if (QTest::currentTestFailed())
        return;

    // The next operation starts from the renamed file.
    folder.table.table_slova(true, false, false, false);
    // Upper case works on the current name "a.txt", giving "A.txt"; the outcome is still compared
    // against the listed original "aq.txt".
    verifyOutcomes(folder, {renamedTo("A.txt"), unchanged()});
}

void TestRenaming::renameRowWithUnchangedPathMarksNameTaken()
{
    testsupport::ListedFolder folder({"abc.txt"});
    const QString path = folder.path(QStringLiteral("abc.txt"));
    QSignalSpy cellChanges(&folder.table, &QTableWidget::cellChanged);
    QTest::ignoreMessage(QtDebugMsg, "\"datoteka sa tim imenom vec postoji!abc\"");

    // The old and new paths are the same, so the row is marked as if its name were taken, with the
    // name-taken debug line for "abc".
    folder.table.renameRow(path, path, 0);

    QCOMPARE(cellChanges.count(), 0);
    // Checked so that a table left with its signals blocked after renameRow fails here.
    QVERIFY(!folder.table.signalsBlocked());
    verifyOutcomes(folder, {taken("abc.txt")});
}

void TestRenaming::renameRowUpdatesOnlyItsRow()
{
    testsupport::ListedFolder folder({"a.txt", "b.txt", "c.txt"});
    QSignalSpy cellChanges(&folder.table, &QTableWidget::cellChanged);

    // renameRow takes the old path, the new path and the row, with no selection made beforehand.
    folder.table.renameRow(folder.path(QStringLiteral("b.txt")), folder.path(QStringLiteral("new b.txt")), 1);

    QCOMPARE(cellChanges.count(), 0);
    QVERIFY(!folder.table.signalsBlocked());
    // Rows 0 and 2 must keep their names and carry no icon or tooltip.
    verifyOutcomes(folder, {unchanged(), renamedTo("new b.txt"), unchanged()});
}

void TestRenaming::collidingNamesLoseNoFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("failures");

    QStringList numbered;
    // a1.txt through a9.txt.
    for (int i = 1; i <= 9; ++i)
        numbered.append(QStringLiteral("a%1.txt").arg(i));
    // One name in four spellings of letter case, which a case-ignoring operation maps onto one new
    // name.
    const QStringList oneNameInFourCases {"ab.txt", "AB.txt", "Ab.txt", "aB.txt"};
    QStringList numberedWithADot;
    for (int i = 1; i <= 9; ++i)
        numberedWithADot.append(QStringLiteral("a%1.x.txt").arg(i));

    // Nothing would be left before the extension: every row is refused.
    QTest::addRow("every base name deleted")
        << numbered << Operation([](Tabela& table) { table.table_obrisi(false, QString(), true, 0, 1, true); }) << 9;
    // The first row takes the hidden name ".x.txt"; the others are refused by the rename itself.
    QTest::addRow("every base name deleted but a part after a dot")
        << numberedWithADot << Operation([](Tabela& table) { table.table_obrisi(false, QString(), true, 0, 2, false); })
        << 8;
    // Deleting index 1 of each "aN" leaves "a" for every row: row 0 becomes "a.txt" and the other
    // eight find it taken.
    QTest::addRow("every number deleted")
        << numbered << Operation([](Tabela& table) { table.table_obrisi(false, QString(), true, 1, 1, false); }) << 8;
    // Replacing "ab" with "z", ignoring case, turns all four names into "z.txt"; the first row
    // gets it and three fail.
    QTest::addRow("replaced into one name")
        << oneNameInFourCases
        << Operation([](Tabela& table) { table.table_zamena(QStringLiteral("ab"), QStringLiteral("z")); }) << 3;
    // "ab.txt" is already lower case and keeps its name; the other three ask for "ab.txt", which
    // it holds, so three fail.
    QTest::addRow("lower case into one name")
        << oneNameInFourCases << Operation([](Tabela& table) { table.table_slova(false, true, false, false); }) << 3;
}

// Whatever the operation asks for, no file is overwritten: every original file is still on
// disk under exactly one name, and every row either names its own file or is marked.
void TestRenaming::collidingNamesLoseNoFile()
{
    QFETCH(QStringList, files);
    QFETCH(Operation, operation);
    QFETCH(int, failures);
    if (testsupport::namesFoldTogether(files))
        QSKIP("Windows folders ignore letter case: two of these names are one name there");

    testsupport::ListedFolder folder(files);
    const QList<int> allRows = selectEveryRow(folder.table);
    // Both name-taken and refusal lines count as failures; each ignoreMessage call covers one
    // message, so one is made per expected failure.
    const QRegularExpression failureLine(
        QStringLiteral("^(\"datoteka sa tim imenom vec postoji!|datoetku nije moguce preimenovati! )"));
    for (int i = 0; i < failures; ++i)
        QTest::ignoreMessage(QtDebugMsg, failureLine);

    operation(folder.table);

    // snapshot maps each file name in the folder to its content, and the contents identify the
    // original files.
    const QMap<QString, QByteArray> after = testsupport::snapshot(folder.dir.path());
    QStringList contents;
    // The sorted contents must equal the sorted originals: a lost or overwritten file would drop
    // its content, and a copy would double it.
    for (const QByteArray& content : after)
        contents.append(QString::fromUtf8(content));
    contents.sort();
    QStringList originals = files;
    originals.sort();
    QCOMPARE(contents, originals);

    int marked = 0;
    for (int row = 0; row < files.size(); ++row) {
        const QTableWidgetItem* item = folder.table.item(row, 0);
        // Each row's stored name must be a file holding that row's own original content, so no row
        // points at another row's file.
        const QString storedName = QFileInfo(folder.table.listedPaths().at(row)).fileName();
        QCOMPARE(item->text(), storedName);
        QVERIFY2(
            after.value(storedName) == files.at(row).toUtf8(),
            qPrintable(
                QStringLiteral("row %1 names %2, which does not hold %3").arg(row).arg(storedName, files.at(row))));
        // A marked row must still store its original name, and the number of marked rows must
        // equal the expected failure count.
        if (testsupport::hasWarningIcon(*item)) {
            ++marked;
            QCOMPARE(storedName, files.at(row));
        }
    }
    QCOMPARE(marked, failures);
}

void TestRenaming::batchTakesNamesItsFilesGiveUp_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QStringList>("contents");

    // At the start, each new name is held by another selected file: a→xa while xa→xxa and
    // xxa→xxxa.
    QTest::addRow("a prefix onto names the others give up")
        << QStringList {"a.txt", "xa.txt", "xxa.txt"}
        << Operation([](Tabela& table) { table.table_ubaci(QStringLiteral("x"), true, false, false, 0); })
        << QStringList {"xa.txt <- a.txt", "xxa.txt <- xa.txt", "xxxa.txt <- xxa.txt"};
    // Inverting case swaps "a.txt" and "A.txt", so each takes the other's name.
    QTest::addRow("a swap of letter case") << QStringList {"a.txt", "A.txt"} << Operation([](Tabela& table) {
        table.table_slova(false, false, false, true);
    }) << QStringList {"A.txt <- a.txt", "a.txt <- A.txt"};
    // ab→AB while AB→ab take each other's names, and ba→BA runs alongside.
    QTest::addRow("a rotation") << QStringList {"ab.txt", "ba.txt", "AB.txt"}
                                << Operation([](Tabela& table) { table.table_slova(false, false, false, true); })
                                << QStringList {"AB.txt <- ab.txt", "BA.txt <- ba.txt", "ab.txt <- AB.txt"};
}

// Every selected file gets its new name in one press, though another selected file holds it
// until the batch moves that one on; undo gives every file its old name back the same way.
void TestRenaming::batchTakesNamesItsFilesGiveUp()
{
    QFETCH(QStringList, files);
    QFETCH(Operation, operation);
    QFETCH(QStringList, contents);
    if (testsupport::namesFoldTogether(files))
        QSKIP("Windows folders ignore letter case: two of these names are one name there");

    testsupport::ListedFolder folder(files);
    const QList<int> allRows = selectEveryRow(folder.table);
    // The listing before the operation is kept for the check after undo.
    const QStringList before = testsupport::folderContents(folder.dir.path());

    operation(folder.table);

    QCOMPARE(testsupport::folderContents(folder.dir.path()), contents);
    for (int row = 0; row < files.size(); ++row) {
        // No row may be marked, and each stored path must be a file holding that row's original
        // content.
        QVERIFY2(!testsupport::hasWarningIcon(*folder.table.item(row, 0)),
                 qPrintable(folder.table.item(row, 0)->toolTip()));
        QVERIFY(QFileInfo(folder.table.listedPaths().at(row)).isFile());
        QCOMPARE(testsupport::readFile(folder.table.listedPaths().at(row)), files.at(row).toUtf8());
    }
    // The list knows every file under its new name: opening them again adds no row.
    folder.table.addFiles(folder.table.listedPaths());
    // The count must stay equal to the file count, so any duplicate row added for a renamed path
    // fails.
    QCOMPARE(folder.table.listedCount(), files.size());

    // Undo faces the same chain in reverse, since each old name is held by another file until that
    // file moves back.
    folder.table.undoRename();
    QCOMPARE(testsupport::folderContents(folder.dir.path()), before);
    // The stored paths return to the absolute original paths, in row order.
    QCOMPARE(folder.table.listedPaths(), testsupport::absolutePaths(folder.dir.path(), files));
    folder.table.addFiles(folder.table.listedPaths());
    QCOMPARE(folder.table.listedCount(), files.size());
}

// QTEST_MAIN creates the application object that the widget and tooltip tests need and runs every
// slot; the moc include supplies the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(TestRenaming)
#include "tst_renaming.moc"
