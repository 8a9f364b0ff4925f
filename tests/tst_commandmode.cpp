// Talvero without a window, driven as a script drives it: the real program as a process, with no
// display, on files in a temporary folder and with its records in a home of the test's own.

#include "history/recordstore.h"
#include "mainwindow/frmmainwindow.h"
#include "table/tabela.h"
#include "tests/support/files.h"
#include "tests/support/widgets.h"
#include "tests/support/wine.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace {

// One run of the program, with what it printed.
struct Finished
{
    // Stays -1 when the program did not exit normally, so a crash or a kill can never match an
    // expected exit code.
    int exitCode = -1;
    QString output;
    QString errors;
};

#ifdef Q_OS_WIN
// Where a test cannot give the program a history of its own.
constexpr char recordsStayInAppData[]
    = "Windows keeps the records in AppData, which the program's environment does not move: the functions of "
      "this test share one history there";
#endif

// A home of its own: settings and records there, never the user's.
class Home
{
public:
    // The temporary folder must exist, because everything the program reads or writes as its home
    // lies below it.
    Home() { QVERIFY(dir.isValid()); }

    // The records folder under the XDG_DATA_HOME that environment() sets. Tests look here to see
    // whether a record was written, or open a store of their own on it.
    QString records() const { return dir.filePath(QStringLiteral("data/Dravonix Ltd./Talvero/records")); }

    QProcessEnvironment environment() const
    {
        // Display and locale variables are removed, so the program has no screen, and LANG=C.UTF-8
        // below makes the messages the tests look for come out in English.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        return environment;
    }

    // Starts the program without waiting for it, for tests that signal it or kill it while it is
    // still running; an empty workingFolder keeps the test's own working folder.
    void start(QProcess& program, const QStringList& arguments, const QString& workingFolder = QString()) const
    {
        program.setProcessEnvironment(environment());
        if (!workingFolder.isEmpty())
            program.setWorkingDirectory(workingFolder);
        program.start(QStringLiteral(TALVERO_PROGRAM), arguments);
    }

    // Runs the program to its end and gathers both of its outputs.
    Finished run(const QStringList& arguments,
                 const QString& workingFolder = QString(),
                 const QByteArray& input = QByteArray()) const
    {
        QProcess program;
        start(program, arguments, workingFolder);
        // A null input leaves standard input untouched; any input given is written and the channel
        // is closed, so a program reading paths from it sees where they end.
        if (!input.isNull()) {
            program.write(input);
            program.closeWriteChannel();
        }
        // No time limit: a batch of many files may take a while.
        program.waitForFinished(-1);
        return Finished {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                         QString::fromUtf8(program.readAllStandardOutput()),
                         QString::fromUtf8(program.readAllStandardError())};
    }

    QTemporaryDir dir;
};

QStringList lines(const QString& text)
{
    // Empty parts are skipped, so the trailing newline adds no empty line and last() is the final
    // line printed.
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString recipeFile(const QString& folder, const QByteArray& json)
{
    // Writes the JSON to recipe.json in the given folder and returns that path for --recipe.
    const QString path = folder + QStringLiteral("/recipe.json");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(json);
    return path;
}

// A recipe of three steps: "_" becomes a space, every word is capitalized, then a three-digit
// number counting from 1 goes in front, so scan_one.png becomes "001Scan One.png".
const QByteArray threeSteps = R"({"format": "Talvero recipe", "version": 1, "steps": [
    {"operation": "replace", "enabled": true, "search": "_", "replacement": " ", "regularExpression": false},
    {"operation": "case", "enabled": true, "change": "capitalizeEveryWord"},
    {"operation": "serialization", "enabled": true, "start": 1, "increment": 1, "placement": "prefix",
     "position": 0, "digits": 3, "perFolder": false}]})";

} // namespace

class TestCommandMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shortFormsRename_data();
    void shortFormsRename();
    void numbersFollowTheListsOrder_data();
    void numbersFollowTheListsOrder();
    void recipeRenamesAsOneStep();
    void dryRunTouchesNothing();
    void jsonIsOneObjectALine();
    void badUsageTouchesNothing_data();
    void badUsageTouchesNothing();
    void refusalsAreSaidAndCounted();
    void namesAreShownEscaped();
    void pathsComeFromTheStandardInput();
    void pathGivenTwiceIsRenamedOnce();
    void undoAndRedoShareTheWindowsHistory();
    void windowUndoesACommandsRename();
    void interruptedBatchStopsBetweenFiles_data();
    void interruptedBatchStopsBetweenFiles();
    void killedBatchIsTakenBack();
    void unfinishedBatchWaits();
    void recordsFolderThatCannotBeWritten();
};

void TestCommandMode::initTestCase()
{
    // Affects only this process; the program run as a child gets its paths from Home's environment
    // instead.
    QStandardPaths::setTestModeEnabled(true);
}

void TestCommandMode::shortFormsRename_data()
{
    // options go between "rename" and "--". Each expected line pairs a file's name now with the
    // name it was created under, which folderContents reads from the file's content.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("contents");
    QTest::addRow("insert a prefix") << QStringList {"--insert", "x_", "--prefix"}
                                     << QStringList {"x_a_b.txt <- a_b.txt", "x_c d.txt <- c d.txt"};
    // "--at 1" inserts after the first character: a_b.txt becomes a-_b.txt, and the extension is
    // left alone.
    QTest::addRow("insert at a position")
        << QStringList {"--insert", "-", "--at", "1"} << QStringList {"a-_b.txt <- a_b.txt", "c- d.txt <- c d.txt"};
    QTest::addRow("replace") << QStringList {"--replace", "_", " "}
                             << QStringList {"a b.txt <- a_b.txt", "c d.txt <- c d.txt"};
    // The groups are swapped around the separator: a_b becomes ba and "c d" becomes dc, while the
    // extension is left unchanged.
    QTest::addRow("replace by a pattern") << QStringList {"--replace", "(.)[_ ](.)", "\\2\\1", "--regex"}
                                          << QStringList {"ba.txt <- a_b.txt", "dc.txt <- c d.txt"};
    QTest::addRow("delete a text") << QStringList {"--delete", "_"}
                                   << QStringList {"ab.txt <- a_b.txt", "c d.txt <- c d.txt"};
    // Deleting from position 1 to the end keeps only the first character of the base name: a_b.txt
    // becomes a.txt.
    QTest::addRow("delete a range") << QStringList {"--delete-range", "1", "end"}
                                    << QStringList {"a.txt <- a_b.txt", "c.txt <- c d.txt"};
    QTest::addRow("upper case") << QStringList {"--case", "upper"}
                                << QStringList {"A_B.txt <- a_b.txt", "C D.txt <- c d.txt"};
    // With --fields, {folder} becomes the files' folder name, trip, followed by the space given.
    QTest::addRow("insert a field") << QStringList {"--insert", "{folder} ", "--prefix", "--fields"}
                                    << QStringList {"trip a_b.txt <- a_b.txt", "trip c d.txt <- c d.txt"};
    // Without --fields, the braces are inserted as plain text.
    QTest::addRow("insert braces without fields")
        << QStringList {"--insert", "{folder}", "--prefix"}
        << QStringList {"{folder}a_b.txt <- a_b.txt", "{folder}c d.txt <- c d.txt"};
    // Doubled braces stand for literal braces and {ext} gives the extension, so a_b.txt becomes
    // a{txt}b.txt; "c d.txt" has no "_" and is left unchanged.
    QTest::addRow("replace by a field") << QStringList {"--replace", "_", "{{{ext}}}", "--fields"}
                                        << QStringList {"a{txt}b.txt <- a_b.txt", "c d.txt <- c d.txt"};
    // Counting from 7 in steps of 5 with three digits gives 007 and 012, in the order a_b.txt then
    // "c d.txt".
    QTest::addRow("numbers, three digits") << QStringList {"--number", "7", "5", "--suffix", "--digits", "3"}
                                           << QStringList {"a_b007.txt <- a_b.txt", "c d012.txt <- c d.txt"};
}

void TestCommandMode::shortFormsRename()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, contents);
    Home home;
    QTemporaryDir folder;
    // The files' folder is named "trip", for the field that gives it.
    const QString trip = folder.filePath(QStringLiteral("trip"));
    // The folder's name feeds the {folder} field, so it must be trip.
    QVERIFY(QDir().mkpath(trip));
    testsupport::createFiles(trip, {"a_b.txt", "c d.txt"});
    // "--" ends the options, so a path can never be read as one.
    const Finished run = home.run(QStringList {"rename"} + options + QStringList {"--", trip});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QCOMPARE(testsupport::folderContents(trip), testsupport::sorted(contents));
    // A line for each file that changed, and the summary.
    const QStringList printed = lines(run.output);
    // Every line but the last describes one renamed file; the last line is the summary.
    QVERIFY2(printed.last().startsWith(QLatin1String("Renamed ")), qPrintable(run.output));
    for (const QString& line : printed.mid(0, printed.size() - 1))
        QVERIFY2(line.contains(QStringLiteral(" → ")), qPrintable(line));
}

// Numbers go to the files in a predictable order: paths as given, a folder's files folder by folder
// in the list's order of names (letter case aside), whatever order the disk lists them in.
void TestCommandMode::numbersFollowTheListsOrder_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("top");
    QTest::addColumn<QStringList>("below");
    // A, b and C10 are numbered in name order with letter case ignored, and the folder's files
    // come before sub's Y and z, which continue the count as 4 and 5.
    QTest::addRow("a folder") << QStringList {} << QStringList {"."}
                              << QStringList {"1A.txt <- A.txt", "2b.txt <- b.txt", "3C10.txt <- C10.txt"}
                              << QStringList {"4Y.txt <- Y.txt", "5z.txt <- z.txt"};
    // With --per-folder, numbering starts again at 1 in sub.
    QTest::addRow("each folder apart") << QStringList {"--per-folder"} << QStringList {"."}
                                       << QStringList {"1A.txt <- A.txt", "2b.txt <- b.txt", "3C10.txt <- C10.txt"}
                                       << QStringList {"1Y.txt <- Y.txt", "2z.txt <- z.txt"};
    // Given paths are numbered in the order given, so sub/z.txt gets 1 and C10.txt 2; b.txt and
    // Y.txt were not given and keep their names.
    QTest::addRow("paths as given") << QStringList {} << QStringList {"sub/z.txt", "C10.txt", "A.txt"}
                                    << QStringList {"2C10.txt <- C10.txt", "3A.txt <- A.txt", "b.txt <- b.txt"}
                                    << QStringList {"1z.txt <- z.txt", "Y.txt <- Y.txt"};
}

void TestCommandMode::numbersFollowTheListsOrder()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, top);
    QFETCH(QStringList, below);
    Home home;
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {"C10.txt", "b.txt", "A.txt"});
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    testsupport::createFiles(folder.filePath(QStringLiteral("sub")), {"z.txt", "Y.txt"});
    const Finished run = home.run(QStringList {"rename", "--number", "1", "1", "--prefix", "--digits", "1"} + options
                                      + QStringList {"--"} + paths,
                                  folder.path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QStringList expected = top;
    // folderContents lists the files below sub by their relative path, so the expected lines for
    // sub are given that prefix.
    for (const QString& file : std::as_const(below))
        expected.append(QStringLiteral("sub/") + file);
    QCOMPARE(testsupport::folderContents(folder.path()), testsupport::sorted(expected));
}

// The window's recipe file renames the files as one batch: one step of the history, which one
// undo takes back.
void TestCommandMode::recipeRenamesAsOneStep()
{
#ifdef Q_OS_WIN
    QSKIP(recordsStayInAppData);
#endif
    Home home;
    QTemporaryDir folder;
    QTemporaryDir recipes;
    testsupport::createFiles(folder.path(), {"scan_one.png", "scan_two.png"});
    // The recipe's three steps run as one batch over both files.
    const Finished run = home.run({"rename", "--recipe", recipeFile(recipes.path(), threeSteps), folder.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QCOMPARE(testsupport::folderContents(folder.path()),
             QStringList({"001Scan One.png <- scan_one.png", "002Scan Two.png <- scan_two.png"}));
    const Finished history = home.run({"history"});
    // One line in the history means one step for the whole recipe, and the single undo below takes
    // it all back.
    QCOMPARE(lines(history.output).size(), 1);
    QCOMPARE(home.run({"undo"}).exitCode, 0);
    QCOMPARE(testsupport::folderContents(folder.path()),
             QStringList({"scan_one.png <- scan_one.png", "scan_two.png <- scan_two.png"}));
}

void TestCommandMode::dryRunTouchesNothing()
{
    Home home;
    QTemporaryDir folder;
    // b.txt's new name is a folder's, which the batch cannot move out of its way.
    testsupport::createFiles(folder.path(), {"a.txt", "b.txt"});
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("xb.txt")));
    const QStringList before = testsupport::folderContents(folder.path());
    // The dry run exits 1, as the real rename does, because b.txt is refused.
    const Finished planned = home.run({"rename", "--insert", "x", "--prefix", "--dry-run", folder.path()});
    QCOMPARE(testsupport::folderContents(folder.path()), before);
    QCOMPARE(planned.exitCode, 1);
    // Either no records folder exists yet or it holds no record file: a dry run writes nothing
    // there.
    QVERIFY(!QFileInfo::exists(home.records()) || QDir(home.records()).entryList({"*.record"}).isEmpty());
    // What the dry run says is what the rename does.
    const Finished done = home.run({"rename", "--insert", "x", "--prefix", folder.path()});
    QCOMPARE(done.exitCode, planned.exitCode);
    // The summary line is left out of the comparison, so the lines for each file must match while
    // the closing summary may differ between the two runs.
    QCOMPARE(testsupport::sorted(lines(done.output).mid(0, lines(done.output).size() - 1)),
             testsupport::sorted(lines(planned.output).mid(0, lines(planned.output).size() - 1)));
    QCOMPARE(done.errors, planned.errors);
}

void TestCommandMode::jsonIsOneObjectALine()
{
#ifdef Q_OS_WIN
    QSKIP(testsupport::windowsRefusesTheName);
#endif
    Home home;
    QTemporaryDir folder;
    // The name with a line break would split the output if it were printed raw; as JSON it stays
    // inside one line.
    testsupport::createFiles(folder.path(), {"a.txt", "b.txt", "new\nline.txt"});
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("xb.txt")));
    const Finished run = home.run({"rename", "--insert", "x", "--prefix", "--json", folder.path()});
    QCOMPARE(run.exitCode, 1);
    // With --json, the refusal is reported in the output objects, and nothing is written to
    // standard error.
    QVERIFY(run.errors.isEmpty());
    const QStringList printed = lines(run.output);
    // Three lines, one for each file, then the summary object.
    QCOMPARE(printed.size(), 4);
    int renamed = 0;
    int refused = 0;
    for (const QString& line : printed.mid(0, 3)) {
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(line.toUtf8(), &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(line));
        QVERIFY(object.contains(QLatin1String("old")) && object.contains(QLatin1String("new")));
        const QString status = object.value(QLatin1String("status")).toString();
        // A bool adds 0 or 1, so each line counts toward at most one status.
        renamed += status == QLatin1String("renamed");
        refused += status == QLatin1String("refused");
        if (status == QLatin1String("refused"))
            QVERIFY(!object.value(QLatin1String("reason")).toString().isEmpty());
    }
    QCOMPARE(renamed, 2);
    QCOMPARE(refused, 1);
    const QJsonObject summary
        = QJsonDocument::fromJson(printed.last().toUtf8()).object().value(QLatin1String("summary")).toObject();
    QCOMPARE(summary.value(QLatin1String("renamed")).toInt(), 2);
    QCOMPARE(summary.value(QLatin1String("refused")).toInt(), 1);
    // The name with a line break was still renamed, although another file in the same batch was
    // refused.
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("xnew\nline.txt"))));
}

void TestCommandMode::badUsageTouchesNothing_data()
{
    // Every row must exit with 2, print nothing on standard output and leave the file untouched;
    // error is a piece of the message on standard error.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addRow("an unknown option") << QStringList {"rename", "--frobnicate"} << "Unknown option";
    QTest::addRow("no operation") << QStringList {"rename"} << "say how to rename";
    QTest::addRow("two operations") << QStringList {"rename", "--insert", "x", "--prefix", "--case", "upper"}
                                    << "give one operation";
    QTest::addRow("no placement") << QStringList {"rename", "--insert", "x"} << "say where to put it";
    // --at accepts only 0 to 99, so 500 is rejected.
    QTest::addRow("a position out of range")
        << QStringList {"rename", "--insert", "x", "--at", "500"} << "--at takes a whole number from 0 to 99";
    QTest::addRow("an unknown case") << QStringList {"rename", "--case", "sideways"} << "--case takes upper";
    QTest::addRow("a replacement missing") << QStringList {"rename", "--replace", "x"} << "--replace takes two values";
    // The message quotes the pattern that failed to compile.
    QTest::addRow("a bad pattern") << QStringList {"rename", "--replace", "(", "x", "--regex"} << "\"(\"";
    QTest::addRow("a missing recipe") << QStringList {"rename", "--recipe", "/nonexistent/recipe.json"}
                                      << "recipe.json";
    // NEWER is replaced in the test by a recipe whose version is 99.
    QTest::addRow("a recipe of a newer version") << QStringList {"rename", "--recipe", "NEWER"} << "recipe.json";
    QTest::addRow("fields with an operation that takes no text")
        << QStringList {"rename", "--case", "upper", "--fields"} << "--fields goes with --insert or --replace";
    QTest::addRow("an unknown field") << QStringList {"rename", "--insert", "{colour}", "--prefix", "--fields"}
                                      << "\"colour\"";
    QTest::addRow("redo with a file") << QStringList {"redo", "a.txt"} << "takes no files";
    QTest::addRow("recover asked nothing") << QStringList {"recover"} << "give one of --list";
}

void TestCommandMode::badUsageTouchesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    Home home;
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {"a.txt"});
    QTemporaryDir recipes;
    const QStringList before = testsupport::folderContents(folder.path());
    // The placeholder is swapped for a real recipe file written to a temporary folder.
    const qsizetype newer = arguments.indexOf(QLatin1String("NEWER"));
    if (newer >= 0)
        arguments[newer] = recipeFile(recipes.path(), R"({"format": "Talvero recipe", "version": 99, "steps": []})");
    // rename rows are given a file that exists, so the error can only come from the options.
    if (arguments.first() == QLatin1String("rename"))
        arguments.append(folder.filePath(QStringLiteral("a.txt")));
    const Finished run = home.run(arguments);
    // Exit code 2 marks bad usage, apart from 1 for refused files, 3 for an interrupted batch and
    // 4 for a batch waiting to be settled, as other tests here show.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(error), qPrintable(run.errors));
    QVERIFY(run.output.isEmpty());
    QCOMPARE(testsupport::folderContents(folder.path()), before);
}

// A refused file is said on the standard error with its reason, and the others are renamed.
void TestCommandMode::refusalsAreSaidAndCounted()
{
    Home home;
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {"a.txt", "b.txt", "xb.txt"});
    // b.txt is refused because xb.txt already exists, and missing.txt is refused because it does
    // not exist; only a.txt is renamed.
    const Finished run = home.run({"rename",
                                   "--insert",
                                   "x",
                                   "--prefix",
                                   folder.filePath("a.txt"),
                                   folder.filePath("b.txt"),
                                   folder.filePath("missing.txt")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(testsupport::folderContents(folder.path()),
             QStringList({"b.txt <- b.txt", "xa.txt <- a.txt", "xb.txt <- xb.txt"}));
    QVERIFY2(run.errors.contains(QLatin1String("File already exists")), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(QLatin1String("there is no such file or folder")), qPrintable(run.errors));
    // The summary counts one file renamed and two refused.
    QCOMPARE(lines(run.output).last(), QStringLiteral("Renamed 1 files; 2 refused."));
}

// Names are never printed raw: blanks, line breaks and bytes that are not text are escaped.
void TestCommandMode::namesAreShownEscaped()
{
#ifdef Q_OS_UNIX
    Home home;
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {"plain.txt", "two words.txt", "new\nline.txt", "bell\x07.txt"});
    // A name with a byte that is not text, made from raw bytes because a QString path cannot hold
    // it.
    QVERIFY(testsupport::createRawFile(QFile::encodeName(folder.path()) + "/bad\xff.txt", "x"));
    // The exit code is 1 because the file with the raw name is left out.
    const Finished run = home.run({"rename", "--insert", "x", "--prefix", "--", "."}, folder.path());
    QCOMPARE(run.exitCode, 1);
    const QString output = run.output;
    // Plain names are printed bare, while names with blanks or escapes are quoted.
    QVERIFY2(output.contains(QStringLiteral("plain.txt → xplain.txt")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("'two words.txt' → 'xtwo words.txt'")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("'new\\nline.txt' → 'xnew\\nline.txt'")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("'bell\\x07.txt'")), qPrintable(output));
    // The raw bell character never reaches the output.
    QVERIFY(!output.contains(QChar(7)));
    QVERIFY2(run.errors.contains(QStringLiteral("bad\\xff.txt' left out")), qPrintable(run.errors));
    // The file with the raw name is removed by its bytes before the temporary folder is deleted.
    testsupport::removeRawContents(QFile::encodeName(folder.path()));
#else
    QSKIP("names of raw bytes are made on Unix");
#endif
}

void TestCommandMode::pathsComeFromTheStandardInput()
{
    Home home;
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {"a.txt", "b c.txt", "skip.txt"});
    QByteArray input;
    // Each path ends with a NUL byte, so the space in "b c.txt" stays part of the name.
    for (const char* name : {"a.txt", "b c.txt"})
        input += QFile::encodeName(folder.filePath(QLatin1String(name))) + '\0';
    // "-" tells the program to read its paths from standard input; skip.txt is not given and keeps
    // its name.
    const Finished run = home.run({"rename", "--case", "upper", "-"}, QString(), input);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QCOMPARE(testsupport::folderContents(folder.path()),
             QStringList({"A.txt <- a.txt", "B C.txt <- b c.txt", "skip.txt <- skip.txt"}));
}

void TestCommandMode::pathGivenTwiceIsRenamedOnce()
{
    Home home;
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {"a.txt"});
    // The same file, named a second time through "/./", is renamed once; the warning goes to
    // standard error and the exit code stays 0.
    const Finished run = home.run(
        {"rename", "--insert", "x", "--prefix", folder.filePath("a.txt"), folder.path() + QStringLiteral("/./a.txt")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"xa.txt <- a.txt"}));
    QVERIFY2(run.errors.contains(QLatin1String("given more than once")), qPrintable(run.errors));
}

void TestCommandMode::undoAndRedoShareTheWindowsHistory()
{
#ifdef Q_OS_WIN
    QSKIP(recordsStayInAppData);
#endif
    Home home;
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {"a.txt", "b.txt"});
    // Two runs make two steps in the history.
    QCOMPARE(home.run({"rename", "--insert", "x", "--prefix", folder.path()}).exitCode, 0);
    QCOMPARE(home.run({"rename", "--case", "upper", folder.path()}).exitCode, 0);
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"XA.txt <- a.txt", "XB.txt <- b.txt"}));
    const QStringList history = lines(home.run({"history"}).output);
    QCOMPARE(history.size(), 2);
    // The newest step comes first in the history list.
    QVERIFY2(history.first().contains(QLatin1String("Case of 2 files")), qPrintable(history.first()));

    QCOMPARE(home.run({"undo"}).exitCode, 0);
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"xa.txt <- a.txt", "xb.txt <- b.txt"}));
    QCOMPARE(home.run({"undo"}).exitCode, 0);
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"a.txt <- a.txt", "b.txt <- b.txt"}));
    // Undo with nothing to undo still exits 0, and says so on standard error.
    const Finished nothing = home.run({"undo"});
    QCOMPARE(nothing.exitCode, 0);
    QVERIFY(nothing.errors.contains(QLatin1String("nothing to undo")));
    QCOMPARE(home.run({"redo"}).exitCode, 0);
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"xa.txt <- a.txt", "xb.txt <- b.txt"}));

    // The window takes the history over: its Undo takes back what the command line redid.
    frmMainWindow window;
    // The window opens a store on the same records folder, so it sees the step that the command
    // line redid.
    window.keepRecordsIn(std::make_shared<talvero::RecordStore>(home.records()));
    QAction* undo = testsupport::actionOf(window, QStringLiteral("actionUndo"));
    QCOMPARE(undo->text(), QStringLiteral("Undo Insert of 2 files"));
    undo->trigger();
    // The undo finishes after trigger() returns, so the test waits for the table to be idle before
    // looking at the files.
    QVERIFY(testsupport::waitUntilIdle(*testsupport::fileTableOf(window)));
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"a.txt <- a.txt", "b.txt <- b.txt"}));
}

// A rename made in the window is undone from the command line once the window is closed.
void TestCommandMode::windowUndoesACommandsRename()
{
    if (testsupport::runsUnderWine())
        QSKIP(testsupport::wineKeepsLetterCase);
    Home home;
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {"a.txt", "b.txt"});
    {
        frmMainWindow window;
        window.keepRecordsIn(std::make_shared<talvero::RecordStore>(home.records()));
        window.show();
        Tabela* table = testsupport::fileTableOf(window);
        // The files are listed and selected, "w" is typed as the text to insert, and Rename is
        // clicked, as a user would do it.
        table->addFiles(testsupport::absolutePaths(folder.path(), {"a.txt", "b.txt"}));
        table->selectAll();
        window.findChild<QLineEdit*>(QStringLiteral("txtInsertText"))->setText(QStringLiteral("w"));
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("tbRename")), Qt::LeftButton);
        // The rename runs on after the click, so the test waits until the table is idle.
        QVERIFY(testsupport::waitUntilIdle(*table));
        QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"wa.txt <- a.txt", "wb.txt <- b.txt"}));
    }
    const Finished undone = home.run({"undo"});
    QVERIFY2(undone.exitCode == 0, qPrintable(undone.errors));
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"a.txt <- a.txt", "b.txt <- b.txt"}));
}

// SIGINT stops a batch between two files: every file has its old name or its new one, none is
// under a temporary name, a swap is made whole or not at all even when the signal comes twice,
// and what was renamed is a step to undo.
void TestCommandMode::interruptedBatchStopsBetweenFiles_data()
{
    QTest::addColumn<bool>("swaps");
    // Each row renames every file with a prefix, as a plain batch.
    QTest::newRow("a prefix") << false;
    // Each row swaps pairs of names that differ only in letter case; each swap needs a temporary
    // name.
    QTest::newRow("swaps of letter case") << true;
}

void TestCommandMode::interruptedBatchStopsBetweenFiles()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, swaps);
    Home home;
    QTemporaryDir folder;
    QStringList names;
    // Many files, so that the batch is still running when it is stopped; f00042 and F00042 make
    // one pair in the swap row.
    for (int i = 0; i < (swaps ? 10000 : 20000); ++i) {
        const QString name = QStringLiteral("f%1").arg(i, 5, 10, QLatin1Char('0'));
        names.append(name);
        // Inverting the letter case of each of the two names gives the other's: a cycle each.
        if (swaps)
            names.append(name.toUpper());
    }
    names.sort();
    testsupport::createFiles(folder.path(), names);
    QProcess program;
    const QStringList operation = swaps ? QStringList {"--case", "invert"} : QStringList {"--insert", "x", "--prefix"};
    // Started without waiting, so that it can be signalled while it runs.
    home.start(program, QStringList {"rename"} + operation + QStringList {folder.path()});
    // Once the first files are renamed, the program is asked to stop, twice.
    QVERIFY(program.waitForReadyRead(60000));
    ::kill(pid_t(program.processId()), SIGINT);
    ::kill(pid_t(program.processId()), SIGINT);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // Exit code 3 is the program's code for a batch that was interrupted.
    QCOMPARE(program.exitCode(), 3);
    // Hidden files are included, so a file left under a temporary name beginning with a dot would
    // be caught here.
    const QStringList contents = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    // No file was lost: the count of files is the same as before.
    QCOMPARE(contents.size(), names.size());
    for (const QString& name : contents)
        QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
    // What each name holds now: the name the file had before.
    const QMap<QString, QByteArray> held = testsupport::snapshot(folder.path());
    qsizetype renamed = 0;
    for (auto file = held.cbegin(); file != held.cend(); ++file) {
        // Each file's content is the name it was created under, so a mismatch marks a file that
        // was renamed.
        const QString before = QString::fromUtf8(file.value());
        if (before == file.key())
            continue;
        ++renamed;
        if (swaps) {
            // The other file of the pair holds this one's old name: the swap was made whole.
            QCOMPARE(QString::fromUtf8(held.value(before)), file.key());
        } else {
            QCOMPARE(file.key(), QStringLiteral("x") + before);
        }
    }
    // Some files were renamed and some were not, so the batch really stopped partway through.
    QVERIFY(renamed > 0 && renamed < names.size());
    // The interrupted batch left no record waiting to be settled.
    QCOMPARE(home.run({"recover", "--list"}).errors, QStringLiteral("No rename waits to be finished or taken back.\n"));
    // The files renamed before the stop make one step, and undoing it restores every name.
    QCOMPARE(home.run({"undo"}).exitCode, 0);
    QStringList unchanged;
    for (const QString& name : std::as_const(names))
        unchanged.append(name + QStringLiteral(" <- ") + name);
    QCOMPARE(testsupport::folderContents(folder.path()), testsupport::sorted(unchanged));
#else
    QSKIP("signals are sent on Unix");
#endif
}

// Killed outright in the middle of a batch of swaps, the program leaves its record: the next
// command waits for it to be settled, and recover takes the batch back.
void TestCommandMode::killedBatchIsTakenBack()
{
#ifdef Q_OS_UNIX
    Home home;
    QTemporaryDir folder;
    QStringList names;
    // Each number gives a pair such as a0000 and A0000, whose letter-case swap needs a temporary
    // name.
    for (int i = 0; i < 5000; ++i) {
        names.append(QStringLiteral("a%1").arg(i, 4, 10, QLatin1Char('0')));
        names.append(QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0')));
    }
    testsupport::createFiles(folder.path(), names);
    const QStringList before = testsupport::folderContents(folder.path());
    QProcess program;
    home.start(program, {"rename", "--case", "invert", folder.path()});
    QVERIFY(program.waitForReadyRead(60000));
    // QProcess::kill ends the program on Unix with SIGKILL, so it has no chance to tidy up.
    program.kill();
    QVERIFY(program.waitForFinished(60000));

    // Exit code 4 means another rename waits to be settled. The program refuses to start a new one
    // and prints no renamed file.
    const Finished waiting = home.run({"rename", "--case", "upper", folder.path()});
    QCOMPARE(waiting.exitCode, 4);
    QVERIFY(waiting.output.isEmpty() || !waiting.output.contains(QStringLiteral(" → ")));
    // Exactly one batch is listed as waiting.
    const Finished listed = home.run({"recover", "--list"});
    QCOMPARE(listed.exitCode, 0);
    QCOMPARE(lines(listed.output).size(), 1);
    // Taking the batch back leaves the folder exactly as it was before the killed run.
    const Finished takenBack = home.run({"recover", "--take-back"});
    QVERIFY2(takenBack.exitCode == 0, qPrintable(takenBack.output + takenBack.errors));
    QCOMPARE(testsupport::folderContents(folder.path()), before);
    QCOMPARE(lines(home.run({"recover", "--list"}).output).size(), 0);
#else
    QSKIP("a process is killed on Unix");
#endif
}

void TestCommandMode::unfinishedBatchWaits()
{
#ifdef Q_OS_WIN
    QSKIP(recordsStayInAppData);
#endif
    Home home;
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {"a.txt"});
    {
        // A batch whose run has ended without ending it.
        talvero::RecordStore killed(home.records());
        const std::unique_ptr<talvero::BatchRecordFile> record
            = killed.beginBatch(talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
        talvero::EntryStatus file;
        // pathStatus returns 0 on success and fills in the identity of a.txt that the plan refers
        // to.
        QCOMPARE(talvero::nativeSystemCalls().pathStatus(QFile::encodeName(folder.filePath("a.txt")), &file), 0);
        QVERIFY(record->planned(
            {{folder.filePath("a.txt"), folder.filePath("b.txt"), {}, file.identity}}, ".talvero-00-", false));
    }
    // All three commands must refuse with exit code 4 and point to the recover command.
    for (const QStringList& command :
         {QStringList {"rename", "--case", "upper", folder.path()}, QStringList {"undo"}, QStringList {"redo"}}) {
        const Finished run = home.run(command);
        QCOMPARE(run.exitCode, 4);
        QVERIFY2(run.errors.contains(QLatin1String("talvero recover")), qPrintable(run.errors));
    }
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"a.txt <- a.txt"}));
    // Finishing carries out the planned rename of a.txt to b.txt.
    const Finished finished = home.run({"recover", "--finish"});
    QVERIFY2(finished.exitCode == 0, qPrintable(finished.output + finished.errors));
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"b.txt <- a.txt"}));
    // Finished, the rename is a step of the history.
    QCOMPARE(home.run({"undo"}).exitCode, 0);
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"a.txt <- a.txt"}));
}

// Where no record can be kept, a rename is made all the same, with a warning; one that needs a
// temporary name is refused.
void TestCommandMode::recordsFolderThatCannotBeWritten()
{
#ifdef Q_OS_WIN
    QSKIP(recordsStayInAppData);
#endif
    Home home;
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {"a.txt", "A.txt", "b.txt"});
    // A file where the records folder's parent should be.
    QVERIFY(QDir().mkpath(QFileInfo(QFileInfo(home.records()).path()).path()));
    testsupport::createFiles(QFileInfo(QFileInfo(home.records()).path()).path(), {"Talvero"});
    // A rename that needs no temporary name goes ahead, with a warning on standard error.
    const Finished plain = home.run({"rename", "--insert", "x", "--prefix", folder.filePath("b.txt")});
    QCOMPARE(plain.exitCode, 0);
    QVERIFY2(plain.errors.contains(QLatin1String("cannot keep its records")), qPrintable(plain.errors));
    // Swapping a.txt and A.txt needs a temporary name, which is refused without a plan written
    // down first, so the exit code is 1.
    const Finished swap = home.run({"rename", "--case", "invert", folder.filePath("a.txt"), folder.filePath("A.txt")});
    QCOMPARE(swap.exitCode, 1);
    QVERIFY2(swap.errors.contains(QLatin1String("could not write down its plan first")), qPrintable(swap.errors));
    // Only b.txt was renamed; the pair kept its names.
    QCOMPARE(testsupport::folderContents(folder.path()),
             QStringList({"A.txt <- A.txt", "a.txt <- a.txt", "xb.txt <- b.txt"}));
}

QTEST_MAIN(TestCommandMode)
#include "tst_commandmode.moc"
