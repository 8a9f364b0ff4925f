/*
 * Qt Test cases for the file-name rules: splitting a path into folder, base name and suffix and
 * joining it again, inserting text or numbers, plain and pattern replacement, removing text or a
 * range, case changes, Windows name checks, and the case-folded sort keys and stable ordering of
 * names. Most tests come as a pair, where a *_data slot adds named rows of typed columns and the
 * slot of the same name fetches one row per run with QFETCH and compares the rule's output. Rules
 * that may decline to rename return an optional and are checked through compareResult. One test
 * keeps a single PatternReplacer across many calls to check that its matching budget is shared
 * within a batch and restored by startBatch.
 */
#include "names/filenameorder.h"
#include "names/nameparts.h"
#include "names/namerules.h"
#include "names/patternreplace.h"
#include "names/windowsnames.h"

#include <QLocale>
#include <QTest>

#include <algorithm>
#include <optional>

using talvero::CaseChange;
using talvero::Placement;

// addColumn and QFETCH need every column type to be known to Qt's meta-type system; these
// declarations let the four enum types be used as columns.
Q_DECLARE_METATYPE(talvero::Placement)
Q_DECLARE_METATYPE(talvero::CaseChange)
Q_DECLARE_METATYPE(talvero::PatternResult)
Q_DECLARE_METATYPE(talvero::WindowsNameRule)

namespace {

// 'e' followed by a combining acute accent: one letter on screen, two code units.
const QString eWithCombiningAcute = QStringLiteral("e\u0301");

// Gives a short label for a placement; in this file it only builds row names through addRow's %s
// formatting. The return after the switch is reached only for a value outside the three listed
// enumerators.
const char* placementName(Placement placement)
{
    switch (placement) {
    case Placement::Prefix:
        return "prefix";
    case Placement::Suffix:
        return "suffix";
    case Placement::Position:
        return "position";
    }
    return "?";
}

// Gives a short label for a case change, used here to name the generated "empty base name" rows;
// the return after the switch is reached only for a value outside the four listed enumerators.
const char* caseChangeName(CaseChange change)
{
    switch (change) {
    case CaseChange::Upper:
        return "upper";
    case CaseChange::Lower:
        return "lower";
    case CaseChange::CapitalizeEveryWord:
        return "capitalize";
    case CaseChange::Invert:
        return "invert";
    }
    return "?";
}

// Quotes a name, or says "left alone" for an empty optional, so a failure message tells an empty
// new name ("") apart from no new name at all.
QString describe(const std::optional<QString>& name)
{
    return name ? QStringLiteral("\"%1\"").arg(*name) : QStringLiteral("left alone");
}

// Compares a rule's result with the expected one, where leftAlone means the rule gives no new name.
void compareResult(const std::optional<QString>& actual, bool leftAlone, const QString& expected)
{
    // When leftAlone is set, the expected column is not used and nullopt is wanted instead.
    // Comparing optionals is equal only when both are empty or both hold equal strings, so a rule
    // that returns "" where nullopt was expected still fails.
    const std::optional<QString> wanted = leftAlone ? std::nullopt : std::optional<QString>(expected);
    QVERIFY2(actual == wanted,
             qPrintable(QStringLiteral("got %1, expected %2").arg(describe(actual), describe(wanted))));
}

} // namespace

// QTest runs the private slots in the order they are declared, and each slot ending in _data
// supplies the rows for the slot of the same name without that ending.
class TestNameRules : public QObject
{
    Q_OBJECT

private slots:
    // Path parts: splitting a path, joining a folder and a name, and swapping the base name while
    // keeping the suffix.
    void splitPath_data();
    void splitPath();
    void joinDirectory_data();
    void joinDirectory();
    void withBaseName_data();
    void withBaseName();

    // Choosing a placement and inserting text or padded numbers into the base name.
    void placementFrom_data();
    void placementFrom();
    void insertedName_data();
    void insertedName();
    void numberText_data();
    void numberText();
    void numberedName_data();
    void numberedName();

    // Replacing and removing text in the base name, by plain text, by regular expression, or by a
    // range of positions.
    void replacedName_data();
    void replacedName();
    void patternReplacedName_data();
    void patternReplacedName();
    // Has no _data slot, so QTest runs it once, with one replacer kept across all of its calls.
    void patternBudgetOfABatch();
    void patternError_data();
    void patternError();
    void nameWithoutText_data();
    void nameWithoutText();
    void nameWithoutRange_data();
    void nameWithoutRange();

    // Choosing a case change and applying it to the base name or to plain text.
    void caseChangeFrom_data();
    void caseChangeFrom();
    void caseChangedName_data();
    void caseChangedName();
    void capitalizeEveryWord_data();
    void capitalizeEveryWord();
    void invertCase_data();
    void invertCase();

    // Sort keys, comparison and stable ordering of paths by file name alone.
    void fileNameSortKey_data();
    void fileNameSortKey();
    // Runs once; it changes the default locale and puts it back before comparing.
    void sortKeyIgnoresTheLocale();
    void fileNameLess_data();
    void fileNameLess();
    void sortingKeepsEqualNamesInOrder();
    void stableOrder_data();
    void stableOrder();

    // Checks for names that Windows reserves or rejects.
    void windowsNameRule_data();
    void windowsNameRule();
};

// The rows split only at the last dot of the file name, never at a dot in the folder: "a.b.txt"
// gives base "a.b" and suffix "txt", ".profile" gives an empty base and suffix "profile", and "a."
// gives base "a" with an empty suffix. hasDot is what tells "a." (true) apart from "README"
// (false), since both have an empty suffix.
void TestNameRules::splitPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("hasDot");

    QTest::addRow("several dots") << "C:/docs/a.b.txt"
                                  << "C:/docs"
                                  << "a.b.txt"
                                  << "a.b"
                                  << "txt" << true;
    QTest::addRow("no dot") << "C:/docs/README"
                            << "C:/docs"
                            << "README"
                            << "README"
                            << "" << false;
    QTest::addRow("leading dot") << "C:/docs/.profile"
                                 << "C:/docs"
                                 << ".profile"
                                 << ""
                                 << "profile" << true;
    QTest::addRow("trailing dot") << "/home/u/a."
                                  << "/home/u"
                                  << "a."
                                  << "a"
                                  << "" << true;
    // ".." has its last dot at index 1, so the base name is the first "." and the suffix is empty;
    // joining gives "." + "." + "" back.
    QTest::addRow("only dots") << "/home/u/.."
                               << "/home/u"
                               << ".."
                               << "."
                               << "" << true;
    // The only dot is in the folder "u.d", so "notes" has no suffix and hasDot is false.
    QTest::addRow("dot in a folder only") << "/home/u.d/notes"
                                          << "/home/u.d"
                                          << "notes"
                                          << "notes"
                                          << "" << false;
    // Blanks stay part of the names: the base name "my file .tar" keeps the space before its dot,
    // and only "gz" after the last dot becomes the suffix.
    QTest::addRow("spaces") << "/home/my docs/my file .tar.gz"
                            << "/home/my docs"
                            << "my file .tar.gz"
                            << "my file .tar"
                            << "gz" << true;
    QTest::addRow("cyrillic") << "/дом/Фајл.ТХТ"
                              << "/дом"
                              << "Фајл.ТХТ"
                              << "Фајл"
                              << "ТХТ" << true;
    // Roots keep their slash as the whole directory ("/" here, "C:/" in the next row), so joining
    // must not add a second slash.
    QTest::addRow("unix root") << "/a.txt"
                               << "/"
                               << "a.txt"
                               << "a"
                               << "txt" << true;
    QTest::addRow("drive root") << "C:/a.txt"
                                << "C:/"
                                << "a.txt"
                                << "a"
                                << "txt" << true;
    // A network share keeps its two leading slashes in the directory.
    QTest::addRow("network share") << "//server/share/a.txt"
                                   << "//server/share"
                                   << "a.txt"
                                   << "a"
                                   << "txt" << true;
}

void TestNameRules::splitPath()
{
    QFETCH(QString, path);
    QFETCH(QString, directory);
    QFETCH(QString, fileName);
    QFETCH(QString, baseName);
    QFETCH(QString, suffix);
    QFETCH(bool, hasDot);

    // All five parts are checked separately before the round trip, so a failure names the part
    // that differs.
    const talvero::NameParts parts = talvero::splitPath(path);
    QCOMPARE(parts.directory, directory);
    QCOMPARE(parts.fileName, fileName);
    QCOMPARE(parts.baseName, baseName);
    QCOMPARE(parts.suffix, suffix);
    QCOMPARE(parts.hasDot, hasDot);
    // Taking a path apart and joining it again gives the same path, roots included.
    QCOMPARE(talvero::joinDirectory(parts.directory, talvero::withBaseName(parts, parts.baseName)), path);
}

// The rows expect one slash between folder and name, and no extra one after a root that already
// ends in a slash.
void TestNameRules::joinDirectory_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("path");

    QTest::addRow("folder") << "/home/u"
                            << "a.txt"
                            << "/home/u/a.txt";
    QTest::addRow("unix root") << "/"
                               << "a.txt"
                               << "/a.txt";
    QTest::addRow("drive root") << "C:/"
                                << "a.txt"
                                << "C:/a.txt";
    QTest::addRow("drive folder") << "C:/docs"
                                  << "README"
                                  << "C:/docs/README";
}

void TestNameRules::joinDirectory()
{
    QFETCH(QString, directory);
    QFETCH(QString, fileName);
    QFETCH(QString, path);

    QCOMPARE(talvero::joinDirectory(directory, fileName), path);
}

// The rows rebuild a name as the new base name, then a dot and the old suffix only when the old
// name had a dot: "a.b.TXT" with "x" gives "x.TXT", and "abc.txt" with an empty base gives ".txt".
void TestNameRules::withBaseName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("newBaseName");
    QTest::addColumn<QString>("newFileName");

    QTest::addRow("suffix kept") << "a.b.TXT"
                                 << "x"
                                 << "x.TXT";
    // "README" has no dot, so the new base name becomes the whole name and no dot is added.
    QTest::addRow("no dot gains none") << "README"
                                       << "READMEx"
                                       << "READMEx";
    QTest::addRow("trailing dot kept") << "a."
                                       << "b"
                                       << "b.";
    // An empty base name put back into ".profile" rebuilds the same name, since hasDot keeps the
    // dot and the suffix.
    QTest::addRow("empty base name") << ".profile"
                                     << ""
                                     << ".profile";
    QTest::addRow("base name emptied") << "abc.txt"
                                       << ""
                                       << ".txt";
}

void TestNameRules::withBaseName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, newBaseName);
    QFETCH(QString, newFileName);

    QCOMPARE(talvero::withBaseName(talvero::splitPath(fileName), newBaseName), newFileName);
}

// placementFrom turns three check states into one placement, with prefix before suffix before
// position. When none of them is set no placement comes back, and the test then checks only that
// the result is empty and skips the placement column.
void TestNameRules::placementFrom_data()
{
    QTest::addColumn<bool>("prefix");
    QTest::addColumn<bool>("suffix");
    QTest::addColumn<bool>("position");
    QTest::addColumn<bool>("none");
    QTest::addColumn<Placement>("placement");

    QTest::addRow("prefix") << true << false << false << false << Placement::Prefix;
    QTest::addRow("suffix") << false << true << false << false << Placement::Suffix;
    QTest::addRow("position") << false << false << true << false << Placement::Position;
    QTest::addRow("prefix before the others") << true << true << true << false << Placement::Prefix;
    QTest::addRow("suffix before position") << false << true << true << false << Placement::Suffix;
    QTest::addRow("nothing checked") << false << false << false << true << Placement::Prefix;
}

// The result must hold a value exactly when at least one box is set; it is dereferenced only in
// that case.
void TestNameRules::placementFrom()
{
    QFETCH(bool, prefix);
    QFETCH(bool, suffix);
    QFETCH(bool, position);
    QFETCH(bool, none);
    QFETCH(Placement, placement);

    // The three flags are passed in the order prefix, suffix, position, which is the order of
    // priority the rows expect.
    const std::optional<Placement> actual = talvero::placementFrom(prefix, suffix, position);
    QCOMPARE(actual.has_value(), !none);
    if (!none)
        QCOMPARE(*actual, placement);
}

// Text goes into the base name only, and the dot and suffix follow unchanged. A position counts
// from the start of the base name and is clipped to its length, so position 9 on "abcd" lands at
// index 4 and gives "abcdx.txt". Prefix and suffix ignore the position column.
void TestNameRules::insertedName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("newFileName");

    QTest::addRow("prefix") << "abcd.txt"
                            << "x" << Placement::Prefix << 0 << "xabcd.txt";
    QTest::addRow("suffix") << "abcd.txt"
                            << "x" << Placement::Suffix << 0 << "abcdx.txt";
    QTest::addRow("position 0") << "abcd.txt"
                                << "x" << Placement::Position << 0 << "xabcd.txt";
    QTest::addRow("position inside") << "abcd.txt"
                                     << "x" << Placement::Position << 2 << "abxcd.txt";
    QTest::addRow("position at base name length") << "abcd.txt"
                                                  << "x" << Placement::Position << 4 << "abcdx.txt";
    QTest::addRow("position past the base name") << "abcd.txt"
                                                 << "x" << Placement::Position << 9 << "abcdx.txt";
    QTest::addRow("position ignored by prefix") << "abcd.txt"
                                                << "x" << Placement::Prefix << 2 << "xabcd.txt";
    QTest::addRow("position ignored by suffix") << "abcd.txt"
                                                << "x" << Placement::Suffix << 2 << "abcdx.txt";
    QTest::addRow("longer text") << "abcd.txt"
                                 << "_new_" << Placement::Position << 1 << "a_new_bcd.txt";

    // The base name of "a.b.c" is "a.b", so position 2 lands after "a." and gives "a.xb.c", while
    // suffix placement goes just before the last dot.
    QTest::addRow("several dots, position 2") << "a.b.c"
                                              << "x" << Placement::Position << 2 << "a.xb.c";
    QTest::addRow("several dots, position 3") << "a.b.c"
                                              << "x" << Placement::Position << 3 << "a.bx.c";
    QTest::addRow("several dots, suffix") << "a.b.c"
                                          << "x" << Placement::Suffix << 0 << "a.bx.c";

    // Without a dot the whole name is the base name, so a suffix goes at the very end and a
    // position past the end is clipped to it.
    QTest::addRow("no dot, prefix") << "README"
                                    << "x" << Placement::Prefix << 0 << "xREADME";
    QTest::addRow("no dot, suffix") << "README"
                                    << "x" << Placement::Suffix << 0 << "READMEx";
    QTest::addRow("no dot, position 2") << "README"
                                        << "x" << Placement::Position << 2 << "RExADME";
    QTest::addRow("no dot, position 10") << "README"
                                         << "x" << Placement::Position << 10 << "READMEx";

    // ".profile" has an empty base name, so every placement and both positions insert at index 0
    // and give "x.profile"; the two loops add six rows.
    for (const Placement placement : {Placement::Prefix, Placement::Suffix, Placement::Position}) {
        for (const int position : {0, 3}) {
            QTest::addRow("empty base name, %s, position %d", placementName(placement), position)
                << ".profile"
                << "x" << placement << position << "x.profile";
        }
    }

    // "a." has base "a" and hasDot set, so inserted text goes between "a" and the trailing dot,
    // which is kept.
    QTest::addRow("trailing dot, suffix") << "a."
                                          << "x" << Placement::Suffix << 0 << "ax.";
    QTest::addRow("trailing dot, prefix") << "a."
                                          << "x" << Placement::Prefix << 0 << "xa.";
    QTest::addRow("trailing dot, position 1") << "a."
                                              << "x" << Placement::Position << 1 << "ax.";

    // Empty text leaves the name as it was for every placement, including a position of 10 on the
    // six-letter "README".
    for (const Placement placement : {Placement::Prefix, Placement::Suffix, Placement::Position}) {
        QTest::addRow("empty text, %s", placementName(placement)) << "abc.txt"
                                                                  << "" << placement << 1 << "abc.txt";
        QTest::addRow("empty text, no dot, %s", placementName(placement)) << "README"
                                                                          << "" << placement << 10 << "README";
    }

    QTest::addRow("spaces") << "my file.txt"
                            << " copy" << Placement::Suffix << 0 << "my file copy.txt";
    // Each of these Cyrillic letters is one UTF-16 unit, so position 2 counts "Ф" and "а" and puts
    // the text before "ј".
    QTest::addRow("cyrillic") << QStringLiteral("Фајл.txt") << "x" << Placement::Position << 2 << "Фаxјл.txt";
    // Positions count UTF-16 code units, so a combining mark is a character of its own.
    QTest::addRow("combining mark") << eWithCombiningAcute + "te.txt"
                                    << "x" << Placement::Position << 2 << eWithCombiningAcute + "xte.txt";
}

void TestNameRules::insertedName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    QFETCH(Placement, placement);
    QFETCH(int, position);
    QFETCH(QString, newFileName);

    QCOMPARE(talvero::insertedName(fileName, text, placement, position), newFileName);
}

// The rows expect at least two digits with a leading zero below 10, and every digit kept from 100
// up: 9 gives "09", 105 gives "105".
void TestNameRules::numberText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::addRow("0") << 0 << "00";
    QTest::addRow("1") << 1 << "01";
    QTest::addRow("9") << 9 << "09";
    QTest::addRow("10") << 10 << "10";
    QTest::addRow("99") << 99 << "99";
    QTest::addRow("100") << 100 << "100";
    QTest::addRow("105") << 105 << "105";
}

void TestNameRules::numberText()
{
    QFETCH(int, value);
    QFETCH(QString, text);

    QCOMPARE(talvero::numberText(value), text);
}

// The number text goes in as insertedName would put it: "abc.txt" with 7 at position 1 gives "a" +
// "07" + "bc.txt".
void TestNameRules::numberedName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("value");
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("newFileName");

    QTest::addRow("prefix") << "a.txt" << 1 << Placement::Prefix << 0 << "01a.txt";
    QTest::addRow("prefix from 0") << "a.txt" << 0 << Placement::Prefix << 0 << "00a.txt";
    QTest::addRow("prefix, three digits") << "a.txt" << 100 << Placement::Prefix << 0 << "100a.txt";
    QTest::addRow("suffix") << "a.txt" << 8 << Placement::Suffix << 0 << "a08.txt";
    QTest::addRow("suffix, two digits") << "c.txt" << 10 << Placement::Suffix << 0 << "c10.txt";
    QTest::addRow("position 1") << "abc.txt" << 7 << Placement::Position << 1 << "a07bc.txt";
    QTest::addRow("position at base name length") << "abc.txt" << 7 << Placement::Position << 3 << "abc07.txt";
    QTest::addRow("position past the base name") << "abc.txt" << 7 << Placement::Position << 99 << "abc07.txt";
    // The base name of "a.b.c" is "a.b", three units long, so position 3 is its end and the number
    // goes before ".c".
    QTest::addRow("several dots") << "a.b.c" << 1 << Placement::Position << 3 << "a.b01.c";
    QTest::addRow("no dot, prefix") << "README" << 1 << Placement::Prefix << 0 << "01README";
    QTest::addRow("no dot, suffix") << "README" << 1 << Placement::Suffix << 0 << "README01";
    QTest::addRow("no dot, past the end") << "README" << 1 << Placement::Position << 10 << "README01";
    QTest::addRow("empty base name") << ".profile" << 1 << Placement::Prefix << 0 << "01.profile";
    QTest::addRow("trailing dot") << "a." << 1 << Placement::Suffix << 0 << "a01.";
}

void TestNameRules::numberedName()
{
    QFETCH(QString, fileName);
    QFETCH(int, value);
    QFETCH(Placement, placement);
    QFETCH(int, position);
    QFETCH(QString, newFileName);

    QCOMPARE(talvero::numberedName(fileName, value, placement, position), newFileName);
}

// The rows expect every occurrence in the base name to be replaced, ignoring letter case, and no
// new name (nullopt) when the base name has no match; the suffix is never searched. The search
// goes on after each inserted replacement, so "a" to "aa" on "aba" gives "aabaa" rather than
// growing without end.
void TestNameRules::replacedName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("leftAlone");
    QTest::addColumn<QString>("newFileName");

    QTest::addRow("every occurrence, any case") << "Holiday holiday.jpg"
                                                << "holiday"
                                                << "Trip" << false << "Trip Trip.jpg";
    QTest::addRow("every letter matches") << "aAa.txt"
                                          << "a"
                                          << "b" << false << "bbb.txt";
    QTest::addRow("case of the replacement kept") << "abc.txt"
                                                  << "A"
                                                  << "A" << false << "Abc.txt";
    // "txt" occurs only in the suffix, so nothing in the base name matches and the file is left
    // alone.
    QTest::addRow("suffix not searched") << "file.txt"
                                         << "txt"
                                         << "doc" << true << "";
    QTest::addRow("not found") << "file.txt"
                               << "q"
                               << "x" << true << "";
    QTest::addRow("replacement not searched again") << "aba.txt"
                                                    << "a"
                                                    << "aa" << false << "aabaa.txt";
    // Matches are taken left to right without overlap: "aa" takes the first two letters of "aaa"
    // and the third stays, giving "ba".
    QTest::addRow("no overlapping matches") << "aaa.txt"
                                            << "aa"
                                            << "b" << false << "ba.txt";
    QTest::addRow("empty replacement") << "a-b-c.txt"
                                       << "-"
                                       << "" << false << "abc.txt";
    QTest::addRow("spaces") << "my  file.txt"
                            << " "
                            << "_" << false << "my__file.txt";
    QTest::addRow("dot inside the base name") << "a.b.txt"
                                              << "a.b"
                                              << "X" << false << "X.txt";
    // In "a.b.c" the "c" is the suffix, so it is not searched and the file is left alone.
    QTest::addRow("last part after a dot not searched") << "a.b.c"
                                                        << "c"
                                                        << "x" << true << "";
    QTest::addRow("several dots") << "a.b.c"
                                  << "b"
                                  << "x" << false << "a.x.c";
    QTest::addRow("cyrillic, any case") << "Фајл фајл.txt"
                                        << "ФАЈЛ"
                                        << "x" << false << "x x.txt";

    // Empty search text matches at every position between units, both ends included: "abc" gives
    // "-a-b-c-". With both texts empty the rows still expect a new name equal to the old one, not
    // nullopt.
    QTest::addRow("empty search text") << "abc.txt"
                                       << ""
                                       << "-" << false << "-a-b-c-.txt";
    // An empty base name still has one empty match at index 0, so ".profile" becomes "-.profile".
    QTest::addRow("empty search text, empty base name") << ".profile"
                                                        << ""
                                                        << "-" << false << "-.profile";
    QTest::addRow("both texts empty") << "abc.txt"
                                      << ""
                                      << "" << false << "abc.txt";
    QTest::addRow("both texts empty, no dot") << "README"
                                              << ""
                                              << "" << false << "README";
    QTest::addRow("empty search text, no dot") << "ab"
                                               << ""
                                               << "-" << false << "-a-b-";
    // "ab." has base "ab", so only its "b" is replaced and the trailing dot is kept.
    QTest::addRow("trailing dot") << "ab."
                                  << "b"
                                  << "c" << false << "ac.";
}

void TestNameRules::replacedName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(bool, leftAlone);
    QFETCH(QString, newFileName);

    compareResult(talvero::replacedName(fileName, search, replacement), leftAlone, newFileName);
}

// namePattern compiles the pattern, which is then run on the base name only, ignoring letter case.
// In the replacement, a backslash and a number name a group; a number naming no group, "\0" and
// "$1" stay literal text. The result says Replaced, NoMatch or GaveUp, and fileName holds the old
// name whenever nothing was replaced.
void TestNameRules::patternReplacedName_data()
{
    using talvero::PatternResult;
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<PatternResult>("result");
    QTest::addColumn<QString>("newFileName");

    QTest::addRow("a group") << "IMG_0042.JPG"
                             << R"(IMG_(\d+))"
                             << R"(Photo \1)" << PatternResult::Replaced << "Photo 0042.JPG";
    QTest::addRow("swapped groups") << "Artist - Title.mp3"
                                    << "(.+) - (.+)"
                                    << R"(\2 - \1)" << PatternResult::Replaced << "Title - Artist.mp3";
    QTest::addRow("every match, left to right") << "a1b22c333.txt"
                                                << R"(\d+)"
                                                << "#" << PatternResult::Replaced << "a#b#c#.txt";
    QTest::addRow("no overlapping matches") << "aaa.txt"
                                            << "aa"
                                            << "b" << PatternResult::Replaced << "ba.txt";
    QTest::addRow("letter case ignored") << "Holiday HOLIDAY.jpg"
                                         << "holi(day)"
                                         << R"(Work\1)" << PatternResult::Replaced << "Workday WorkDAY.jpg";
    // "^" and "$" match the ends of the base name, not of the whole file name, so "$" lands before
    // ".txt".
    QTest::addRow("zero length at the start") << "abc.txt"
                                              << "^"
                                              << "x-" << PatternResult::Replaced << "x-abc.txt";
    QTest::addRow("zero length at the end") << "abc.txt"
                                            << "$"
                                            << "-x" << PatternResult::Replaced << "abc-x.txt";
    // "x*" matches the empty text at each of the four positions in "abc", giving "-a-b-c-".
    QTest::addRow("zero length everywhere") << "abc.txt"
                                            << "x*"
                                            << "-" << PatternResult::Replaced << "-a-b-c-.txt";
    QTest::addRow("zero length in an empty base name") << ".profile"
                                                       << "^"
                                                       << "x" << PatternResult::Replaced << "x.profile";
    // The rows expect \w to match Cyrillic letters, so "Фото" is taken as one word and swapped
    // with the digit.
    QTest::addRow("cyrillic letters are word characters") << "Фото 1.jpg"
                                                          << R"((\w+) (\d))"
                                                          << R"(\2 \1)" << PatternResult::Replaced << "1 Фото.jpg";
    QTest::addRow("a cyrillic word whole") << "Ђурђевдан.txt"
                                           << R"(^\w+$)"
                                           << "Slava" << PatternResult::Replaced << "Slava.txt";
    // Letter case is ignored for Cyrillic too: lower-case "ђурђ" matches the first four letters of
    // the upper-case name.
    QTest::addRow("cyrillic, any case") << "ЂУРЂЕВДАН.txt"
                                        << "ђурђ"
                                        << "x" << PatternResult::Replaced << "xЕВДАН.txt";
    // NoMatch still hands back the old file name in fileName, so a caller can use that field
    // whatever the result.
    QTest::addRow("extension untouched") << "photo.jpg"
                                         << "jpg"
                                         << "png" << PatternResult::NoMatch << "photo.jpg";
    // "e\.t" would need the last dot, which lies outside the searched base name.
    QTest::addRow("last dot not seen") << "name.txt"
                                       << R"(e\.t)"
                                       << "x" << PatternResult::NoMatch << "name.txt";
    QTest::addRow("dot inside the base name") << "a.b.c"
                                              << R"(\.)"
                                              << "_" << PatternResult::Replaced << "a_b.c";
    // "README" has no dot, so ".+" takes the whole name and the result "x" gains no dot.
    QTest::addRow("whole name, no dot") << "README"
                                        << ".+"
                                        << "x" << PatternResult::Replaced << "x";
    QTest::addRow("no match") << "file.txt"
                              << R"(\d)"
                              << "x" << PatternResult::NoMatch << "file.txt";
    // Replacing the whole base name with empty text gives an empty name; the result is still
    // Replaced.
    QTest::addRow("empty result") << "abc"
                                  << ".+"
                                  << "" << PatternResult::Replaced << "";
    // "(a)" has one group, so "\2" is copied as it stands.
    QTest::addRow("a group past the last stays literal") << "ab.txt"
                                                         << "(a)"
                                                         << R"(\2)" << PatternResult::Replaced << R"(\2b.txt)";
    // With ten groups, "\10" is read as group 10 ("j") rather than group 1 followed by "0", and
    // "\1" then adds "a".
    QTest::addRow("two-digit group") << "abcdefghij.txt"
                                     << "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)"
                                     << R"(\10\1)" << PatternResult::Replaced << "ja.txt";
    QTest::addRow("other text literal") << "a.txt"
                                        << "a"
                                        << R"($1 & \0)" << PatternResult::Replaced << R"($1 & \0.txt)";
    // PCRE2's match limit ends these before they are decided.
    QTest::addRow("backtracking without end")
        << QString(40, QLatin1Char('a')) + QStringLiteral("!.txt") << "(a+)+$"
        << "x" << PatternResult::GaveUp << QString(40, QLatin1Char('a')) + QStringLiteral("!.txt");
    // The "b" at the start matches first, but the search for further matches then runs out of
    // steps; the whole name counts as GaveUp and fileName holds the old name, so the replaced "b"
    // is not kept.
    QTest::addRow("backtracking without end after a match")
        << QStringLiteral("b") + QString(40, QLatin1Char('a')) + QStringLiteral("!.txt") << "b|(a+)+$"
        << "x" << PatternResult::GaveUp
        << QStringLiteral("b") + QString(40, QLatin1Char('a')) + QStringLiteral("!.txt");
    // "(a+)+$" takes 2^(n+1) steps on n letters "a" before a "!": 262,142 for 17 of them, past
    // the limit of a name, 65,534 for 15, within it.
    QTest::addRow("backtracking past the limit of a name")
        << QString(17, QLatin1Char('a')) + QStringLiteral("!.txt") << "(a+)+$"
        << "x" << PatternResult::GaveUp << QString(17, QLatin1Char('a')) + QStringLiteral("!.txt");
    // With 15 letters the search ends within the limit; the "!" before the end of the base name
    // means "$" never matches, so the result is NoMatch.
    QTest::addRow("backtracking within the limit of a name")
        << QString(15, QLatin1Char('a')) + QStringLiteral("!.txt") << "(a+)+$"
        << "x" << PatternResult::NoMatch << QString(15, QLatin1Char('a')) + QStringLiteral("!.txt");
}

// A batch gives up on the first names of a pattern that backtracks without end at the full
// limit of a name, and on the names after with far fewer steps, so that the whole batch ends
// within seconds; a name that needs only a few steps is still decided, and a new batch starts
// with the whole budget.
void TestNameRules::patternBudgetOfABatch()
{
    using talvero::PatternReplacer;
    using talvero::PatternResult;
    // Builds a base name of n letters "a" followed by "!", so "(a+)+$" can never match but must
    // try every way of grouping the letters first.
    const auto backtracking = [](int letters) { return QString(letters, QLatin1Char('a')) + QStringLiteral("!.txt"); };
    // 8,190 steps: more than the spent budget gives a name, far fewer than a name's limit.
    const QString costly = backtracking(12);
    // 510 steps.
    const QString cheap = backtracking(8);

    // The "^b$" alternative lets the name "b.txt" match with only a few steps, to show that
    // matching still works once the budget has shrunk.
    PatternReplacer replacer(QStringLiteral("(a+)+$|^b$"), QStringLiteral("x"));
    QVERIFY(!replacer.error());
    // The budget is counted per batch, so startBatch comes before the first replaced call.
    replacer.startBatch();
    // The first costly name gets the full limit of a name, so its search ends and finds no match.
    QCOMPARE(replacer.replaced(costly).result, PatternResult::NoMatch);
    // Spends the whole count of names that are given the full limit, each one running into it with
    // 40 letters.
    for (int name = 0; name < PatternReplacer::namesGivenUpInFull; ++name)
        QCOMPARE(replacer.replaced(backtracking(40)).result, PatternResult::GaveUp);
    // After those names the smaller budget per name is below what 12 letters need, so the same
    // costly name now gives up and keeps its old file name.
    const talvero::PatternReplacement givenUp = replacer.replaced(costly);
    QCOMPARE(givenUp.result, PatternResult::GaveUp);
    QCOMPARE(givenUp.fileName, costly);
    // 8 letters still fit in the smaller budget, so this name is decided as NoMatch rather than
    // given up.
    QCOMPARE(replacer.replaced(cheap).result, PatternResult::NoMatch);
    QCOMPARE(replacer.replaced(QStringLiteral("b.txt")).fileName, QStringLiteral("x.txt"));

    // A new batch restores the full budget: the same costly name is decided again.
    replacer.startBatch();
    QCOMPARE(replacer.replaced(costly).result, PatternResult::NoMatch);
}

// Checks that the pattern compiles, then compares both the result kind and the file name of one
// row.
void TestNameRules::patternReplacedName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(talvero::PatternResult, result);
    QFETCH(QString, newFileName);

    // QVERIFY2 with the error text makes a row with a broken pattern fail with the regex
    // compiler's message instead of a confusing result comparison.
    const QRegularExpression compiled = talvero::namePattern(pattern);
    QVERIFY2(compiled.isValid(), qPrintable(compiled.errorString()));
    const talvero::PatternReplacement replaced = talvero::patternReplacedName(fileName, compiled, replacement);
    QCOMPARE(replaced.result, result);
    QCOMPARE(replaced.fileName, newFileName);
}

// offset is the place of the mistake in the pattern text: "(ab" reports 3, the end of the pattern,
// where the closing parenthesis was looked for, and "*a" reports 0. An empty pattern and one with
// groups are valid.
void TestNameRules::patternError_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("offset");

    QTest::addRow("groups") << R"(IMG_(\d+))" << true << QString() << 0;
    QTest::addRow("empty") << "" << true << QString() << 0;
    QTest::addRow("unclosed group") << "(ab" << false << "missing closing parenthesis" << 3;
    QTest::addRow("unclosed class") << "[a" << false << "missing terminating ] for character class" << 2;
    QTest::addRow("nothing to repeat") << "*a" << false << "quantifier does not follow a repeatable item" << 0;
    QTest::addRow("markup") << "<b>(" << false << "missing closing parenthesis" << 4;
    // A limit the pattern sets itself is its own, and so is the place of a mistake after it.
    QTest::addRow("own limit, then a mistake") << "(*LIMIT_MATCH=10)(a" << false << "missing closing parenthesis" << 19;
}

void TestNameRules::patternError()
{
    QFETCH(QString, pattern);
    QFETCH(bool, valid);
    QFETCH(QString, message);
    QFETCH(int, offset);

    // patternError reads the compiled expression from namePattern and gives nullopt exactly when
    // it is valid, so !error must equal the valid column.
    const std::optional<talvero::PatternError> error = talvero::patternError(talvero::namePattern(pattern));
    QCOMPARE(!error, valid);
    if (!error)
        return;
    // The error keeps the pattern text as the user gave it, which the message shown to them can
    // quote.
    QCOMPARE(error->pattern, pattern);
    QCOMPARE(error->message, message);
    QCOMPARE(error->offset, qsizetype(offset));
}

// The rows expect every case-insensitive occurrence to be removed from the base name, and nullopt
// when the text does not occur there. Empty text gives back the old name rather than nullopt, for
// names with a suffix, without a dot, or with an empty base.
void TestNameRules::nameWithoutText_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("leftAlone");
    QTest::addColumn<QString>("newFileName");

    QTest::addRow("every occurrence, any case") << "xABxab.txt"
                                                << "ab" << false << "xx.txt";
    QTest::addRow("not found") << "xABxab.txt"
                               << "q" << true << "";
    QTest::addRow("suffix not searched") << "file.txt"
                                         << "txt" << true << "";
    // Removing the whole base name "abc" leaves the dot and suffix, ".txt".
    QTest::addRow("whole base name") << "abc.txt"
                                     << "ABC" << false << ".txt";
    QTest::addRow("no dot") << "README"
                            << "me" << false << "READ";
    // Only the dot inside the base name "a.b" is removed; the last dot, before the suffix, stays.
    QTest::addRow("several dots") << "a.b.c"
                                  << "." << false << "ab.c";
    // "оте" matches "От" and "е" ignoring case, giving "Дат" + "ка".
    QTest::addRow("cyrillic, any case") << "ДатОтека.txt"
                                        << "оте" << false << "Датка.txt";
    QTest::addRow("spaces") << "my file .txt"
                            << " " << false << "myfile.txt";
    QTest::addRow("empty text") << "abc.txt"
                                << "" << false << "abc.txt";
    QTest::addRow("empty text, no dot") << "README"
                                        << "" << false << "README";
    QTest::addRow("empty text, empty base name") << ".profile"
                                                 << "" << false << ".profile";
}

void TestNameRules::nameWithoutText()
{
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    QFETCH(bool, leftAlone);
    QFETCH(QString, newFileName);

    compareResult(talvero::nameWithoutText(fileName, text), leftAlone, newFileName);
}

// The rows remove count units of the base name from the unit at index from, with count clipped at
// the end of the base name. untilEnd removes everything from index from and ignores count. A start
// at or past the base name's length gives nullopt, while count 0 gives the old name as a new one.
void TestNameRules::nameWithoutRange_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("untilEnd");
    QTest::addColumn<bool>("leftAlone");
    QTest::addColumn<QString>("newFileName");

    QTest::addRow("inside") << "abcdefgh.txt" << 2 << 3 << false << false << "abfgh.txt";
    QTest::addRow("count past the end") << "abcdefgh.txt" << 2 << 10 << false << false << "ab.txt";
    QTest::addRow("fewer characters left than count") << "abcdef.txt" << 4 << 5 << false << false << "abcd.txt";
    // untilEnd from 2 removes "cdefgh" though count is 1.
    QTest::addRow("until the end") << "abcdefgh.txt" << 2 << 1 << true << false << "ab.txt";
    QTest::addRow("until the end from 0") << "abc.txt" << 0 << 1 << true << false << ".txt";
    QTest::addRow("first character") << "abc.txt" << 0 << 1 << false << false << "bc.txt";
    QTest::addRow("last character") << "abc.txt" << 2 << 1 << false << false << "ab.txt";
    QTest::addRow("count equal to the length") << "abc.txt" << 0 << 3 << false << false << ".txt";
    QTest::addRow("count 0") << "abc.txt" << 1 << 0 << false << false << "abc.txt";
    QTest::addRow("count 0, no dot") << "README" << 1 << 0 << false << false << "README";
    // Index 8 is the length of "abcdefgh", so nothing lies there to remove and the file is left
    // alone, even with untilEnd.
    QTest::addRow("start at the length") << "abcdefgh.txt" << 8 << 1 << false << true << "";
    QTest::addRow("start at the length, until the end") << "abcdefgh.txt" << 8 << 1 << true << true << "";
    QTest::addRow("start past the length") << "abc.txt" << 9 << 1 << false << true << "";
    // ".profile" has a base name of length 0, so index 0 is already at its end and the file is
    // left alone.
    QTest::addRow("empty base name") << ".profile" << 0 << 1 << false << true << "";
    QTest::addRow("several dots") << "a.b.c" << 1 << 1 << false << false << "ab.c";
    QTest::addRow("suffix untouched") << "a.b.c" << 0 << 9 << false << false << ".c";
    QTest::addRow("no dot") << "README" << 0 << 2 << false << false << "ADME";
    QTest::addRow("trailing dot") << "ab." << 1 << 1 << false << false << "a.";
    // Removing the only letter of "a." keeps the trailing dot and gives "."; the dot is not
    // dropped along with the base name.
    QTest::addRow("trailing dot, all") << "a." << 0 << 1 << false << false << ".";
    QTest::addRow("cyrillic") << QStringLiteral("Фајл.txt") << 1 << 2 << false << false << "Фл.txt";
    // Index 1 is the combining acute accent alone, so removing one unit takes off the accent and
    // leaves the plain "e".
    QTest::addRow("combining mark") << eWithCombiningAcute + "a.txt" << 1 << 1 << false << false << "ea.txt";
}

void TestNameRules::nameWithoutRange()
{
    QFETCH(QString, fileName);
    QFETCH(int, from);
    QFETCH(int, count);
    QFETCH(bool, untilEnd);
    QFETCH(bool, leftAlone);
    QFETCH(QString, newFileName);

    compareResult(talvero::nameWithoutRange(fileName, from, count, untilEnd), leftAlone, newFileName);
}

// caseChangeFrom picks the first set flag in the order upper, lower, capitalize, invert, and gives
// nullopt when none is set; the change column is then not read.
void TestNameRules::caseChangeFrom_data()
{
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<bool>("capitalize");
    QTest::addColumn<bool>("invert");
    QTest::addColumn<bool>("none");
    QTest::addColumn<CaseChange>("change");

    QTest::addRow("upper") << true << false << false << false << false << CaseChange::Upper;
    QTest::addRow("lower") << false << true << false << false << false << CaseChange::Lower;
    QTest::addRow("capitalize") << false << false << true << false << false << CaseChange::CapitalizeEveryWord;
    QTest::addRow("invert") << false << false << false << true << false << CaseChange::Invert;
    QTest::addRow("upper first") << true << true << true << true << false << CaseChange::Upper;
    QTest::addRow("lower before the rest") << false << true << true << true << false << CaseChange::Lower;
    QTest::addRow("capitalize before invert")
        << false << false << true << true << false << CaseChange::CapitalizeEveryWord;
    QTest::addRow("nothing checked") << false << false << false << false << true << CaseChange::Upper;
}

void TestNameRules::caseChangeFrom()
{
    QFETCH(bool, upper);
    QFETCH(bool, lower);
    QFETCH(bool, capitalize);
    QFETCH(bool, invert);
    QFETCH(bool, none);
    QFETCH(CaseChange, change);

    const std::optional<CaseChange> actual = talvero::caseChangeFrom(upper, lower, capitalize, invert);
    QCOMPARE(actual.has_value(), !none);
    if (!none)
        QCOMPARE(*actual, change);
}

// Case changes apply to the base name only, so a suffix keeps its letters as they are:
// "Report.TXT" lowered gives "report.TXT".
void TestNameRules::caseChangedName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<CaseChange>("change");
    QTest::addColumn<QString>("newFileName");

    QTest::addRow("upper, suffix kept") << "my Photo.JPG" << CaseChange::Upper << "MY PHOTO.JPG";
    QTest::addRow("lower, suffix kept") << "my Photo.JPG" << CaseChange::Lower << "my photo.JPG";
    QTest::addRow("capitalize, suffix kept") << "my Photo.JPG" << CaseChange::CapitalizeEveryWord << "My Photo.JPG";
    QTest::addRow("invert, suffix kept") << "my Photo.JPG" << CaseChange::Invert << "MY pHOTO.JPG";
    QTest::addRow("lower, upper-case suffix") << "Report.TXT" << CaseChange::Lower << "report.TXT";
    QTest::addRow("upper, already upper") << "ABC.txt" << CaseChange::Upper << "ABC.txt";

    QTest::addRow("capitalize words") << "hello wORLD.txt" << CaseChange::CapitalizeEveryWord << "Hello World.txt";
    // The base name of "a.b.c" is "a.b", and a dot does not begin a word, so only the first "a" is
    // raised.
    QTest::addRow("capitalize, several dots") << "a.b.c" << CaseChange::CapitalizeEveryWord << "A.b.c";
    // The space before the dot is part of the base name and stays; no word follows it to be
    // capitalized.
    QTest::addRow("capitalize, trailing space") << "abc .txt" << CaseChange::CapitalizeEveryWord << "Abc .txt";
    QTest::addRow("invert words") << "Hello World.txt" << CaseChange::Invert << "hELLO wORLD.txt";
    // Digits have no case and stay as they are when inverting.
    QTest::addRow("invert digits") << "abc123.txt" << CaseChange::Invert << "ABC123.txt";

    // Whole-string modes use the full mappings, one character may become two.
    QTest::addRow("upper, sharp s") << "straße.txt" << CaseChange::Upper << "STRASSE.txt";
    // Invert changes one unit for one unit, and "ß" has no single-unit upper case, so it stays
    // while the other letters are raised.
    QTest::addRow("invert, sharp s") << "straße.txt" << CaseChange::Invert << "STRAßE.txt";
    // Capitalizing maps the first unit of a word to one unit too, so a leading "ß" stays and only
    // the second word gains a capital.
    QTest::addRow("capitalize, sharp s first")
        << QStringLiteral("ßa b.txt") << CaseChange::CapitalizeEveryWord << QStringLiteral("ßa B.txt");
    // Lowering the whole base name uses the full mapping, so U+0130 becomes two units: "i" and a
    // combining dot above.
    QTest::addRow("lower, dotted capital I")
        << QStringLiteral("\u0130.txt") << CaseChange::Lower << QStringLiteral("i\u0307.txt");

    QTest::addRow("upper, cyrillic") << "привет мир.txt" << CaseChange::Upper << "ПРИВЕТ МИР.txt";
    QTest::addRow("capitalize, cyrillic") << "пРИВЕТ мир.txt" << CaseChange::CapitalizeEveryWord << "Привет Мир.txt";
    QTest::addRow("invert, cyrillic") << "ПрИвЕт.txt" << CaseChange::Invert << "пРиВеТ.txt";
    // The combining accent has no case and stays after the raised "E".
    QTest::addRow("upper, combining mark")
        << eWithCombiningAcute + ".txt" << CaseChange::Upper << QStringLiteral("E\u0301.txt");

    // ".profile" has an empty base name, so every case change leaves the name as it was.
    for (const CaseChange change :
         {CaseChange::Upper, CaseChange::Lower, CaseChange::CapitalizeEveryWord, CaseChange::Invert}) {
        QTest::addRow("empty base name, %s", caseChangeName(change)) << ".profile" << change << ".profile";
    }
    QTest::addRow("upper, no dot") << "readme" << CaseChange::Upper << "README";
    QTest::addRow("lower, no dot") << "README" << CaseChange::Lower << "readme";
    QTest::addRow("upper, trailing dot") << "a." << CaseChange::Upper << "A.";
}

void TestNameRules::caseChangedName()
{
    QFETCH(QString, fileName);
    QFETCH(CaseChange, change);
    QFETCH(QString, newFileName);

    QCOMPARE(talvero::caseChangedName(fileName, change), newFileName);
}

// The rows start a word only at the beginning or after an ordinary space: a tab, no-break space,
// ideographic space, hyphen, apostrophe, underscore or dot does not start one. The first unit of a
// word is raised and the rest lowered, so "wORD" gives "Word".
void TestNameRules::capitalizeEveryWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("capitalized");

    QTest::addRow("empty") << ""
                           << "";
    QTest::addRow("one word") << "wORD"
                              << "Word";
    QTest::addRow("two blanks") << "two  spaces"
                                << "Two  Spaces";
    QTest::addRow("leading blank") << " abc"
                                   << " Abc";
    QTest::addRow("only blanks") << "  "
                                 << "  ";
    QTest::addRow("hyphen, apostrophe, underscore") << "jean-luc o'neil_x y"
                                                    << "Jean-luc O'neil_x Y";
    QTest::addRow("dot") << "a.b"
                         << "A.b";
    // The first unit "1" has no case, and the rest "st" is lowered, so the word still shows no
    // capital.
    QTest::addRow("digit") << "1st place"
                           << "1st Place";
    QTest::addRow("tab") << "a\tb"
                         << "A\tb";
    QTest::addRow("no-break space") << QStringLiteral("a\u00A0b") << QStringLiteral("A\u00A0b");
    QTest::addRow("ideographic space") << QStringLiteral("a\u3000b") << QStringLiteral("A\u3000b");
    // One unit for one: a sharp s at a word start stays as it is, the length does not change.
    QTest::addRow("sharp s at a word start") << "x ßa"
                                             << "X ßa";
    // Only the first unit is raised; the upper-case sharp s later in the word is lowered to "ß"
    // like the other letters.
    QTest::addRow("upper-case sharp s") << "STRAẞE"
                                        << "Straße";
    // A title-case letter at the start of a word becomes its upper-case form U+01C4, and the "A"
    // after it is lowered.
    QTest::addRow("title-case letter") << QStringLiteral("\u01C5A b") << QStringLiteral("\u01C4a B");
}

void TestNameRules::capitalizeEveryWord()
{
    QFETCH(QString, text);
    QFETCH(QString, capitalized);

    QCOMPARE(talvero::capitalizeEveryWord(text), capitalized);
}

// Each UTF-16 unit is changed on its own: lower-case to upper, upper-case to lower, a title-case
// letter to upper, and anything without a single-unit mapping stays, which is why "ß" stays and
// U+0130 gives a plain "i".
void TestNameRules::invertCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("inverted");

    QTest::addRow("empty") << ""
                           << "";
    QTest::addRow("letters") << "Hello World"
                             << "hELLO wORLD";
    QTest::addRow("no letters") << "12 -_.'"
                                << "12 -_.'";
    QTest::addRow("sharp s stays") << "aß"
                                   << "Aß";
    QTest::addRow("upper-case sharp s") << "ẞ"
                                        << "ß";
    QTest::addRow("title-case letter becomes upper case") << QStringLiteral("\u01C5") << QStringLiteral("\u01C4");
    QTest::addRow("dotted capital I") << QStringLiteral("\u0130") << "i";
    QTest::addRow("cyrillic") << "ЖуК"
                              << "жУк";
    // Inverting swaps the two letters but leaves the combining accent where it is, so the accent
    // now follows the lower-case "e".
    QTest::addRow("combining mark") << QStringLiteral("E\u0301e") << QStringLiteral("e\u0301E");
    // A letter outside the basic plane is two code units without a mapping of their own.
    QTest::addRow("surrogate pair") << QStringLiteral("\U00010428a") << QStringLiteral("\U00010428A");
}

void TestNameRules::invertCase()
{
    QFETCH(QString, text);
    QFETCH(QString, inverted);

    // The length is checked as well, because every unit must become exactly one unit.
    const QString actual = talvero::invertCase(text);
    QCOMPARE(actual, inverted);
    QCOMPARE(actual.size(), text.size());
}

// The key is the part after the last slash, lowered with a one-for-one mapping per character, and
// the folder takes no part in it. A path ending in a slash gives an empty key, and a path without
// a slash is all name.
void TestNameRules::fileNameSortKey_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");

    QTest::addRow("lower case") << "/d/ABC.TXT"
                                << "abc.txt";
    QTest::addRow("folder not part of the key") << "/ZZZ/Folder/B.txt"
                                                << "b.txt";
    QTest::addRow("root") << "/A"
                          << "a";
    QTest::addRow("cyrillic") << "/d/ЖУК.TXT"
                              << "жук.txt";
    // The one-for-one mapping has no multi-unit forms, so "ß" stays "ß" rather than becoming "ss".
    QTest::addRow("sharp s unchanged") << "/d/STRAßE"
                                       << "straße";
    QTest::addRow("upper-case sharp s") << "/d/ẞ"
                                        << "ß";
    // Simple mapping: one character stays one character.
    QTest::addRow("dotted capital I") << QStringLiteral("/d/\u0130") << "i";
    QTest::addRow("combining mark") << QStringLiteral("/d/E\u0301") << QStringLiteral("e\u0301");
    // Unlike invertCase, the key lowers a letter outside the basic plane as one character, so
    // U+10400 becomes U+10428.
    QTest::addRow("outside the basic plane") << QStringLiteral("/d/\U00010400") << QStringLiteral("\U00010428");
    QTest::addRow("no name") << "/d/"
                             << "";
    // Read after "/x/Before": the name lies further in than the one before it.
    QTest::addRow("folder below the one before") << "/x/Sub/NAME"
                                                 << "name";
    QTest::addRow("no folder") << "NAME"
                               << "name";
}

void TestNameRules::fileNameSortKey()
{
    QFETCH(QString, path);
    QFETCH(QString, key);

    // Each path is first checked on its own, then inside a shared set of keys.
    QCOMPARE(talvero::fileNameSortKey(path), key);

    // Made together with other keys into one buffer, each key still ends where it should.
    const talvero::FileNameSortKeys keys({QStringLiteral("/x/Before"), path, QStringLiteral("/x/AFTER")});
    QCOMPARE(keys.at(0).toString(), QStringLiteral("before"));
    QCOMPARE(keys.at(1).toString(), key);
    QCOMPARE(keys.at(2).toString(), QStringLiteral("after"));
}

// A locale-aware lowering under Turkish rules would turn "I" into a dotless i; the key must still
// be "title", so the key cannot depend on the default locale.
void TestNameRules::sortKeyIgnoresTheLocale()
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QString key = talvero::fileNameSortKey(QStringLiteral("/d/TITLE"));
    // The old default is put back before QCOMPARE, because a failing QCOMPARE returns from the
    // slot at once and would leave Turkish set for the tests after it.
    QLocale::setDefault(previous);

    QCOMPARE(key, QStringLiteral("title"));
}

// less and greater test both argument orders; both false means the two keys are equal.
void TestNameRules::fileNameLess_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("otherPath");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("greater");

    QTest::addRow("different letters") << "/d/a.txt"
                                       << "/d/b.txt" << true << false;
    QTest::addRow("case ignored") << "/d/B.txt"
                                  << "/d/a.txt" << false << true;
    QTest::addRow("same name in other case") << "/d/A.txt"
                                             << "/d/a.txt" << false << false;
    // "a" is a proper prefix of "a.txt", and the shorter key comes first.
    QTest::addRow("proper prefix first") << "/d/a"
                                         << "/d/a.txt" << true << false;
    // Only keys count: "a.txt" comes before "b.txt" whatever the folders, so "/z" before "/a" is
    // fine.
    QTest::addRow("folders do not count") << "/z/a.txt"
                                          << "/a/b.txt" << true << false;
    QTest::addRow("same name in other folders") << "/z/a.txt"
                                                << "/a/a.txt" << false << false;
    // Keys are lower case: '_' (U+005F) lies between 'B' (U+0042) and 'b' (U+0062).
    QTest::addRow("underscore before letters") << "/d/_x"
                                               << "/d/B" << true << false;
    // Code units, not the locale's collation: 'é' (U+00E9) comes after 'z'.
    QTest::addRow("accented letter after z") << "/d/z"
                                             << "/d/é" << true << false;
    // UTF-16 units, not code points: a surrogate (U+D83D) is less than a full-width letter (U+FF41).
    QTest::addRow("surrogate before full-width letter")
        << QStringLiteral("/d/\U0001F600") << QStringLiteral("/d/\uFF21") << true << false;
    // "Ж" lowers to "ж" (U+0436), which lies after "z" (U+007A), so the Cyrillic name comes
    // second.
    QTest::addRow("cyrillic after latin") << "/d/Ж"
                                          << "/d/z" << false << true;
}

void TestNameRules::fileNameLess()
{
    QFETCH(QString, path);
    QFETCH(QString, otherPath);
    QFETCH(bool, less);
    QFETCH(bool, greater);

    QCOMPARE(talvero::fileNameLess(path, otherPath), less);
    QCOMPARE(talvero::fileNameLess(otherPath, path), greater);
}

// "/d/A.txt" and "/d/a.txt" have equal keys and keep the order they were given in; "/x/B.txt" is
// equal to "/d/b.txt" and stays after it.
void TestNameRules::sortingKeepsEqualNamesInOrder()
{
    QStringList paths {"/d/b.txt", "/d/A.txt", "/d/a.txt", "/x/B.txt"};
    std::stable_sort(paths.begin(), paths.end(), talvero::fileNameLess);
    QCOMPARE(paths, QStringList({"/d/A.txt", "/d/a.txt", "/d/b.txt", "/x/B.txt"}));
}

// Each list is later sorted by std::stable_sort for reference, so the rows cover many input
// orders: unsorted, already ascending, already descending, out of order only at the ends, one
// name, all names equal, and an empty list.
void TestNameRules::stableOrder_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<bool>("descending");

    const QStringList unsorted {"/d/b.txt", "/x/A.txt", "/d/c.txt", "/d/a.txt", "/y/B.txt", "/d/a.TXT"};
    QStringList ascending = unsorted;
    std::stable_sort(ascending.begin(), ascending.end(), talvero::fileNameLess);
    QStringList descending = unsorted;
    // Swapping the arguments sorts downward while still keeping equal names in the order they had.
    std::stable_sort(descending.begin(), descending.end(), [](const QString& a, const QString& b) {
        return talvero::fileNameLess(b, a);
    });
    // Already sorted except for the first and last names.
    const QStringList mixedEnds {"/d/c.txt", "/d/a.txt", "/d/b.txt", "/d/A.txt"};
    // Names alike in their first units, or ending within them, and units above U+7FFF.
    const QStringList sharedBeginnings {"/d/IMG_0001 holiday.jpg",
                                        "/d/img_0001 Holiday.jpg",
                                        "/d/IMG_0001 holiday.JPG2",
                                        "/d/IMG_0001",
                                        "/d/IMG_000",
                                        "/d/IMG_0001 ",
                                        "/d/IMG",
                                        "/d/IMG_",
                                        "/d/IMG_00001",
                                        "/e/img_0001 holiday.jpg",
                                        QStringLiteral("/d/IMG_0001\uFF21"),
                                        QStringLiteral("/d/IMG_\U0001F600"),
                                        QStringLiteral("/d/\uFF21MG_0001"),
                                        QStringLiteral("/d/\u00C9T\u00C9"),
                                        QStringLiteral("/d/\u00E9t\u00E9"),
                                        "/d/IMG_0001 holiday.jpg"};
    // Each number gives a name like "/f/10xIMG_000003 holiday.jpg", with 10 mod 7 = 3 padded to
    // six digits. Digits are compared as text, so "100x" sorts before "10x" since "0" (U+0030)
    // lies before "x" (U+0078).
    QStringList manyNumbered;
    for (int number : {10, 2, 100, 1, 20, 3, 1000, 11, 101, 9999, 1001, 10000, 99999, 100000, 12345, 12344})
        manyNumbered.append(
            QStringLiteral("/f/%1xIMG_%2 holiday.jpg").arg(number).arg(number % 7, 6, 10, QLatin1Char('0')));

    // Every list is added once per direction, 18 rows in all.
    for (const bool down : {false, true}) {
        const char* direction = down ? "descending" : "ascending";
        QTest::addRow("unsorted, %s", direction) << unsorted << down;
        QTest::addRow("ascending with equal names, %s", direction) << ascending << down;
        QTest::addRow("descending with equal names, %s", direction) << descending << down;
        QTest::addRow("sorted but for its ends, %s", direction) << mixedEnds << down;
        QTest::addRow("one, %s", direction) << QStringList({"/d/a.txt"}) << down;
        QTest::addRow("all equal, %s", direction) << QStringList({"/d/a.txt", "/x/A.txt", "/y/a.TXT"}) << down;
        QTest::addRow("none, %s", direction) << QStringList() << down;
        QTest::addRow("shared beginnings, %s", direction) << sharedBeginnings << down;
        QTest::addRow("numbered, %s", direction) << manyNumbered << down;
    }
}

// The order of the rows is that of a stable sort by the names, whatever order they are in
// now, with equal names in the order they had.
void TestNameRules::stableOrder()
{
    QFETCH(QStringList, paths);
    QFETCH(bool, descending);

    QStringList expected = paths;
    // The reference order swaps the arguments for descending, so equal names keep the order they
    // had in both directions rather than being reversed.
    std::stable_sort(expected.begin(), expected.end(), [descending](const QString& a, const QString& b) {
        return descending ? talvero::fileNameLess(b, a) : talvero::fileNameLess(a, b);
    });

    QStringList ordered;
    // stableOrder gives indexes into paths, not paths, so they are mapped back through paths
    // before comparing.
    for (int index : talvero::FileNameSortKeys(paths).stableOrder(descending))
        ordered.append(paths.at(index));
    QCOMPARE(ordered, expected);
}

// The rows expect a device name to be caught whatever its letter case, with an extension, with
// several extensions, or with blanks before the first dot. A device word found after a dot, after
// a blank or inside a longer word is allowed, as are COM0 and COM10. A trailing dot or blank is
// reported instead of the device, as "CON." shows.
void TestNameRules::windowsNameRule_data()
{
    using talvero::WindowsNameRule;
    QTest::addColumn<QString>("name");
    QTest::addColumn<WindowsNameRule>("rule");

    QTest::addRow("plain") << "notes.txt" << WindowsNameRule::Allowed;
    QTest::addRow("device") << "CON" << WindowsNameRule::DeviceName;
    QTest::addRow("device, small letters") << "con" << WindowsNameRule::DeviceName;
    QTest::addRow("device with an extension") << "CON.txt" << WindowsNameRule::DeviceName;
    QTest::addRow("device with two extensions") << "Nul.tar.gz" << WindowsNameRule::DeviceName;
    QTest::addRow("device, blank before the dot") << "aux .txt" << WindowsNameRule::DeviceName;
    QTest::addRow("printer") << "PRN.doc" << WindowsNameRule::DeviceName;
    QTest::addRow("console input") << "CONIN$" << WindowsNameRule::DeviceName;
    QTest::addRow("first port") << "COM1" << WindowsNameRule::DeviceName;
    QTest::addRow("last port") << "lpt9.txt" << WindowsNameRule::DeviceName;
    // The superscript digit one after COM is treated as a port number, like "1".
    QTest::addRow("superscript port") << QStringLiteral("COM\u00B9.txt") << WindowsNameRule::DeviceName;
    QTest::addRow("port zero") << "COM0" << WindowsNameRule::Allowed;
    QTest::addRow("port ten") << "COM10" << WindowsNameRule::Allowed;
    QTest::addRow("device inside a name") << "CONSOLE.txt" << WindowsNameRule::Allowed;
    QTest::addRow("device after a dot") << "notes.CON" << WindowsNameRule::Allowed;
    QTest::addRow("device after a blank") << "my CON.txt" << WindowsNameRule::Allowed;
    // The first letter is the Cyrillic "С", not the Latin "C", so the name is not a device name
    // even though it looks like one.
    QTest::addRow("Cyrillic look-alike") << QStringLiteral("\u0421ON.txt") << WindowsNameRule::Allowed;
    QTest::addRow("trailing dot") << "report." << WindowsNameRule::EndsInDotOrBlank;
    QTest::addRow("trailing dots") << "report..." << WindowsNameRule::EndsInDotOrBlank;
    QTest::addRow("trailing blank") << "report.txt " << WindowsNameRule::EndsInDotOrBlank;
    QTest::addRow("device and trailing dot") << "CON." << WindowsNameRule::EndsInDotOrBlank;
    // A dot or blank at the start of a name is allowed; only one at the end is reported.
    QTest::addRow("leading dot") << ".hidden" << WindowsNameRule::Allowed;
    QTest::addRow("leading blank") << " a.txt" << WindowsNameRule::Allowed;
}

void TestNameRules::windowsNameRule()
{
    QFETCH(QString, name);
    QFETCH(talvero::WindowsNameRule, rule);
    QCOMPARE(talvero::windowsNameRule(name), rule);
}

// Creates a QCoreApplication with no GUI and runs every slot of TestNameRules.
QTEST_GUILESS_MAIN(TestNameRules)

#include "tst_namerules.moc"
