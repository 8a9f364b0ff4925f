/*
 * Checks how the program reads its command line and what start-up does with the result. parse()
 * hands raw argument bytes straight to talvero::parseCommandLine and compares the request, the
 * paths and the text it returns. listsAtStart, systemFilesAreLeftOut, mistakeShowsNoWindow and
 * startupLocale build a talvero::Startup in this process and check its window, exit code and
 * default locale. answersWithoutDisplay runs the built program as a child process with no display
 * variables. initTestCase sets test paths and clears settings once, and cleanup puts the working
 * folder back after every function, because relative rows change it.
 */
#include "app/commandline.h"
#include "app/identity.h"
#include "app/startup.h"
#include "table/renamehistory.h"
#include "table/tabela.h"
#include "tests/support/modal.h"
#include "tests/support/widgets.h"
#include "tests/support/wine.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

using Request = talvero::CommandLine::Request;
// Without this declaration Request could not be a QTest column, and the addColumn<Request> and
// QFETCH(Request, ...) calls below would not compile.
Q_DECLARE_METATYPE(talvero::CommandLine::Request)

namespace {

// The arguments of a command line, program name first, as main() hands them on.
QList<QByteArray> commandLine(const QList<QByteArray>& arguments)
{
    // The name "talvero" stands where argv[0] would be. The rows expect the parser to skip it, so
    // it never shows up among the paths; "program alone" therefore yields no paths.
    return QList<QByteArray> {"talvero"} + arguments;
}

// Lets one comparison serve rows whose order matters and rows whose order does not. Both sides are
// sorted, or both are left as they are, by the same flag, so ordered rows are compared exactly.
QStringList sortedIf(bool sort, const QStringList& list)
{
    return sort ? testsupport::sorted(list) : list;
}

// True only while some top-level widget of class frmMainWindow, or a class that inherits it, is
// visible. A window that was built but never shown does not count.
bool showsMainWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return window->inherits("frmMainWindow") && window->isVisible();
    });
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void parse_data();
    void parse();
    void listsAtStart_data();
    void listsAtStart();
    void systemFilesAreLeftOut_data();
    void systemFilesAreLeftOut();
    void mistakeShowsNoWindow_data();
    void mistakeShowsNoWindow();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void startupLocale_data();
    void startupLocale();

private:
    // The working folder as it was when the test began. Relative rows of listsAtStart switch into
    // a temporary folder, and cleanup restores this one even when a row fails before it can switch
    // back itself.
    QString startFolder;
};

void TestCommandLine::initTestCase()
{
    // Points QStandardPaths at test locations for this process, so the settings cleared and
    // written below are kept apart from the user's.
    QStandardPaths::setTestModeEnabled(true);
    // The identity is set first because a default-built QSettings finds its store from the
    // application's organization and name.
    talvero::setApplicationIdentity();
    // Starts from empty settings, so that a language stored earlier cannot change the texts that
    // later functions compare.
    QSettings().clear();
    startFolder = QDir::currentPath();
}

void TestCommandLine::cleanup()
{
    QDir::setCurrent(startFolder);
}

void TestCommandLine::parse_data()
{
    // arguments are the raw bytes main() would receive; paths are the exact bytes expected back;
    // textHolds are pieces that the returned text must contain, and an empty list means the text
    // must be empty.
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<Request>("request");
    QTest::addColumn<QList<QByteArray>>("paths");
    QTest::addColumn<QStringList>("textHolds");

    const QStringList noText;
    // Even with no program name at all, the parser asks for the window with no paths, so it must
    // not depend on a first element being present.
    QTest::addRow("no arguments at all") << QList<QByteArray>() << Request::ShowWindow << QList<QByteArray>() << noText;
    QTest::addRow("program alone") << commandLine({}) << Request::ShowWindow << QList<QByteArray>() << noText;
    // Paths come back exactly as given, in the same order and with trailing slashes kept; the
    // parser does not resolve them.
    QTest::addRow("paths in the order given") << commandLine({"b.txt", "/tmp/a.txt", "photos/"}) << Request::ShowWindow
                                              << QList<QByteArray> {"b.txt", "/tmp/a.txt", "photos/"} << noText;
    // Both names decode to the same text, "caf\uFFFD.txt"; each keeps its own bytes.
    QTest::addRow("names that are not UTF-8")
        << commandLine({"caf\xe9.txt", "caf\xe8.txt", "ok.txt"}) << Request::ShowWindow
        << QList<QByteArray> {"caf\xe9.txt", "caf\xe8.txt", "ok.txt"} << noText;
    // After the first "--", every argument is a name, even a second "--": the five arguments yield
    // the four paths a.txt, -v, --help and --.
    QTest::addRow("names after -- that look like options")
        << commandLine({"a.txt", "--", "-v", "--help", "--"}) << Request::ShowWindow
        << QList<QByteArray> {"a.txt", "-v", "--help", "--"} << noText;
    // A single "-" is not read as an option.
    QTest::addRow("a lone dash is a name")
        << commandLine({"-"}) << Request::ShowWindow << QList<QByteArray> {"-"} << noText;

    QTest::addRow("--version") << commandLine({"--version"}) << Request::Version << QList<QByteArray>()
                               << QStringList {"Talvero 0.1.0\n"};
    // A version request anywhere in the list wins over the paths, and no paths are returned with
    // it.
    QTest::addRow("-v among paths") << commandLine({"a.txt", "-v", "b.txt"}) << Request::Version << QList<QByteArray>()
                                    << QStringList {"Talvero 0.1.0\n"};
    // Only pieces of the help text are checked, so its layout and the wording around them are free
    // to change.
    const QStringList help {"Usage: ", "-h, --help", "-v, --version", "[FILE|FOLDER]...", "Files and folders to list"};
    QTest::addRow("--help") << commandLine({"--help"}) << Request::Help << QList<QByteArray>() << help;
    QTest::addRow("-h among paths") << commandLine({"a.txt", "-h"}) << Request::Help << QList<QByteArray>() << help;
    // With both requests present, help is answered and version is not.
    QTest::addRow("help wins over version")
        << commandLine({"--version", "--help"}) << Request::Help << QList<QByteArray>() << help;

    // The message names the option without its dashes, and any paths given with it are dropped.
    QTest::addRow("unknown option") << commandLine({"--bogus", "a.txt"}) << Request::Mistake << QList<QByteArray>()
                                    << QStringList {"Unknown option 'bogus'."};
    // Read as one-letter options, "-reverse" would hold a "v" and show the version.
    QTest::addRow("a word after one dash is one option")
        << commandLine({"-reverse"}) << Request::Mistake << QList<QByteArray>()
        << QStringList {"Unknown option 'reverse'."};
    // "-hv" is not split into -h and -v; the whole word is reported as one unknown option.
    QTest::addRow("letters together are not two options")
        << commandLine({"-hv"}) << Request::Mistake << QList<QByteArray>() << QStringList {"Unknown option 'hv'."};
    // Before the GUI application has taken Qt's own options out, they look like unknown ones;
    // --help and --version are answered beside them.
    QTest::addRow("version beside an unknown option") << commandLine({"--bogus", "--version"}) << Request::Version
                                                      << QList<QByteArray>() << QStringList {"Talvero 0.1.0\n"};
    // Neither takes a value: given one, they are not answered.
    QTest::addRow("--version given a value") << commandLine({"--version=2"}) << Request::Mistake << QList<QByteArray>()
                                             << QStringList {"Unexpected value after '--version'."};
    QTest::addRow("-v given a value") << commandLine({"a.txt", "-v=1"}) << Request::Mistake << QList<QByteArray>()
                                      << QStringList {"Unexpected value after '-v'."};
    QTest::addRow("--help given a value") << commandLine({"--help=all"}) << Request::Mistake << QList<QByteArray>()
                                          << QStringList {"Unexpected value after '--help'."};
    // An unexpected value is still a mistake when an unknown option stands beside it: this row is
    // Mistake, whereas "version beside an unknown option" is Version.
    QTest::addRow("version given a value beside an unknown option")
        << commandLine({"--bogus", "--version=2"}) << Request::Mistake << QList<QByteArray>()
        << QStringList {"Unexpected value after '--version'."};
    // After "--", a name that looks like an option with a value is kept byte for byte as a path.
    QTest::addRow("a name after -- that looks like an option given a value")
        << commandLine({"--", "--version=2"}) << Request::ShowWindow << QList<QByteArray> {"--version=2"} << noText;
}

void TestCommandLine::parse()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(Request, request);
    QFETCH(QList<QByteArray>, paths);
    QFETCH(QStringList, textHolds);

    // The arguments are parsed as bytes, with no application object involved.
    const talvero::CommandLine parsed = talvero::parseCommandLine(arguments);
    QCOMPARE(parsed.request, request);
    QCOMPARE(parsed.paths, paths);
    // QString compares a null string and an empty one as equal, so this passes for either.
    if (textHolds.isEmpty())
        QCOMPARE(parsed.text, QString());
    // Each expected piece only has to appear somewhere in the text; the failure message prints the
    // whole text so a mismatch can be seen.
    for (const QString& expected : textHolds)
        QVERIFY2(parsed.text.contains(expected),
                 qPrintable(QStringLiteral("\"%1\" not in:\n%2").arg(expected, parsed.text)));
}

void TestCommandLine::listsAtStart_data()
{
    // relative passes the names as written after switching into the temporary folder; otherwise
    // each name is joined to that folder. ordered says whether the table's row order must match
    // the list.
    QTest::addColumn<bool>("relative");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<bool>("ordered");

    const QStringList photos {"photos/1.jpg", "photos/2.jpg", "photos/deeper/3.jpg"};
    QTest::addRow("files, in the order given")
        << false << QStringList {"b.txt", "a.txt"} << QStringList {"b.txt", "a.txt"} << true;
    // photos/.hidden.jpg is created below but left out of the expected list, while
    // photos/deeper/3.jpg, two levels down, is included.
    QTest::addRow("a folder brings every file below it but hidden ones")
        << false << QStringList {"photos"} << photos << false;
    QTest::addRow("a folder with a final slash") << false << QStringList {"photos/"} << photos << false;
    // Missing files and folders are skipped silently, and the files that remain keep the order
    // they were given in.
    QTest::addRow("a missing path is left out")
        << false << QStringList {"a.txt", "gone.txt", "gone/", "b.txt"} << QStringList {"a.txt", "b.txt"} << true;
    // a.txt given twice, plus the folder named three ways and one of its files named again, leaves
    // a.txt once and each photo once.
    QTest::addRow("each file once") << false << QStringList {"a.txt", "a.txt", "photos", "photos/2.jpg", "photos/"}
                                    << QStringList {"a.txt"} + photos << false;
    // "./b.txt" resolves to b.txt, and "photos/../a.txt" resolves to a.txt, which was already
    // given, so it is listed only once.
    QTest::addRow("relative to the current folder")
        << true << QStringList {"a.txt", "./b.txt", "photos/../a.txt", "photos/deeper"}
        << QStringList {"a.txt", "b.txt", "photos/deeper/3.jpg"} << true;
    // With "--" first, "-dash.txt" is taken as a file name relative to the current folder and not
    // as an option.
    QTest::addRow("a name beginning with a dash, after --")
        << true << QStringList {"--", "-dash.txt", "a.txt"} << QStringList {"-dash.txt", "a.txt"} << true;
    // An empty command line still shows the window, with an empty table.
    QTest::addRow("nothing given") << false << QStringList() << QStringList() << true;
}

// Through the start-up main() runs once the application object exists, as a drop on the list
// would list them: rows in the order found, each with its path as tooltip.
void TestCommandLine::listsAtStart()
{
    QFETCH(bool, relative);
    QFETCH(QStringList, given);
    QFETCH(QStringList, listed);
    QFETCH(bool, ordered);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // One file name begins with a dash and one is hidden, for the rows above that need them.
    testsupport::createFiles(
        dir.path(),
        {"a.txt", "b.txt", "-dash.txt", "photos/1.jpg", "photos/2.jpg", "photos/.hidden.jpg", "photos/deeper/3.jpg"});
    // A snapshot taken before start-up, compared at the end to show that listing the files changed
    // none of them.
    const auto before = testsupport::snapshot(dir.path());

    QList<QByteArray> arguments;
    for (const QString& path : given) {
        // Names beginning with a dash, "--" above all, must reach the parser unchanged; joining
        // "--" to the folder would turn it into an ordinary path.
        const bool asGiven = relative || path.startsWith(QLatin1Char('-'));
        // QFile::encodeName gives the name in the file system's own encoding, which is the form
        // main() receives its arguments in.
        arguments.append(QFile::encodeName(asGiven ? path : dir.filePath(path)));
    }
    // Only relative rows change the working folder; cleanup changes it back afterwards.
    if (relative)
        QVERIFY(QDir::setCurrent(dir.path()));

    talvero::Startup startup(commandLine(arguments));
    // An empty optional means start-up did not end the program and went on to show the window.
    QVERIFY(!startup.exitCode());
    QVERIFY(startup.window().isVisible());
    const auto* table = testsupport::fileTableOf(startup.window());
    QVERIFY(table);

    // The expected relative names are turned into absolute paths under the temporary folder, which
    // is the form the table lists.
    const QStringList expected = testsupport::absolutePaths(dir.path(), listed);
    QCOMPARE(sortedIf(!ordered, table->listedPaths()), sortedIf(!ordered, expected));
    // The row count is checked on its own, so the table cannot hold rows that listedPaths does not
    // report.
    QCOMPARE(table->rowCount(), int(expected.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        // Each row shows the file's bare name, and its tooltip holds the full path.
        QCOMPARE(table->item(row, 0)->text(), QFileInfo(table->listedPaths().at(row)).fileName());
        QCOMPARE(table->item(row, 0)->toolTip(), table->listedPaths().at(row));
    }
    QCOMPARE(testsupport::snapshot(dir.path()), before);
}

void TestCommandLine::systemFilesAreLeftOut_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("listed");

    // Both paths are real files of the kernel's own file systems; the row is skipped below where
    // they do not exist.
    QTest::addRow("a file in /proc") << "/proc/self/status" << false;
    QTest::addRow("a file in /sys") << "/sys/kernel/uevent_seqnum" << false;
    // The link is a file of the user's, in a folder of the user's: renaming it works.
    QTest::addRow("a link to a file in /proc") << "link to version" << true;
}

// A file of the system's own file systems, such as /proc or /sys, named on the command line is
// left out, and the message after the listing counts it as a file left out; the other files
// are listed.
void TestCommandLine::systemFilesAreLeftOut()
{
    QFETCH(QString, given);
    QFETCH(bool, listed);

    // The link row has no absolute path of its own, so it is the link's target that must exist for
    // the row to run.
    const QString linked = QStringLiteral("/proc/version");
    const QString systemFile = given.startsWith(QLatin1Char('/')) ? given : linked;
    // QSKIP returns from the function, so none of the files below are created on a skipped row.
    if (testsupport::runsUnderWine())
        QSKIP("Wine shows the Linux drive's /proc and /sys beneath its own drive Z:; Windows has no such folders");
    if (!QFileInfo(systemFile).isFile())
        QSKIP(qPrintable(systemFile + QStringLiteral(" is not there on this system")));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    testsupport::createFiles(dir.path(), {"a.txt", "b.txt"});
    // A symbolic link inside the user's temporary folder that points into /proc.
    QVERIFY(QFile::link(linked, dir.filePath(QStringLiteral("link to version"))));
    const auto before = testsupport::snapshot(dir.path());
    const QString path = given.startsWith(QLatin1Char('/')) ? given : dir.filePath(given);

    // Stands ready to answer a message box with Ok so start-up does not wait for a click; seen and
    // text then record whether a box came and what it said.
    const testsupport::MessageBoxAnswer message(QMessageBox::Ok);
    // The checked path sits between two ordinary files, so the test also shows that both
    // neighbours keep their order around the file left out.
    talvero::Startup startup(commandLine(
        {QFile::encodeName(dir.filePath("a.txt")), QFile::encodeName(path), QFile::encodeName(dir.filePath("b.txt"))}));
    QVERIFY(!startup.exitCode());
    const auto* table = testsupport::fileTableOf(startup.window());
    QVERIFY(table);

    const QStringList expected = listed ? QStringList {dir.filePath("a.txt"), path, dir.filePath("b.txt")}
                                        : QStringList {dir.filePath("a.txt"), dir.filePath("b.txt")};
    QCOMPARE(table->listedPaths(), expected);
    // A message appears only when something was left out; the link row must show none.
    QCOMPARE(message.seen, !listed);
    if (!listed) {
        QVERIFY2(message.text.contains(QStringLiteral("Files of the system's own file systems (such as /proc), left "
                                                      "out: 1")),
                 qPrintable(message.text));
        // The message counts only the system file; it must not blame folders that were not entered
        // or files that could not be read.
        QVERIFY2(!message.text.contains(QStringLiteral("not entered")), qPrintable(message.text));
        QVERIFY2(!message.text.contains(QStringLiteral("could not be read")), qPrintable(message.text));
    }
    QCOMPARE(testsupport::snapshot(dir.path()), before);
}

void TestCommandLine::mistakeShowsNoWindow_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");

    // Each row must end start-up before any window is shown.
    QTest::addRow("unknown option") << commandLine({"--bogus"});
    QTest::addRow("unknown option after a path") << commandLine({"a.txt", "--nope"});
    QTest::addRow("letters together") << commandLine({"-hv"});
    QTest::addRow("version given a value") << commandLine({"--version=2"});
}

// An option the program does not know ends it with 1, before any window shows.
void TestCommandLine::mistakeShowsNoWindow()
{
    QFETCH(QList<QByteArray>, arguments);

    const talvero::Startup startup(arguments);
    // value_or(-1) turns a missing exit code into -1, so a start-up that went on to the window
    // fails this comparison.
    QCOMPARE(startup.exitCode().value_or(-1), 1);
    QVERIFY(!showsMainWindow());
}

void TestCommandLine::answersWithoutDisplay_data()
{
    // arguments go to the child as written; environment holds NAME=value settings; stored is a
    // language written to the child's settings, or none; output is the exact standard output
    // expected; outputHolds are pieces of it; error is the exact standard error expected.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("outputHolds");
    QTest::addColumn<QString>("error");

    const QString version = QStringLiteral("Talvero 0.1.0\n");
    const QStringList english {"Usage: ", "-v, --version", "Arguments:", "[FILE|FOLDER]...", "Files and folders"};
    const QStringList cyrillic {"Употреба: ", "-v, --version", "Аргументи:", "[ДАТОТЕКА|ФАСЦИКЛА]...", "Датотеке и"};
    const QStringList latin {"Upotreba: ", "-v, --version", "Argumenti:", "[DATOTEKA|FASCIKLA]...", "Datoteke i"};

    QTest::addRow("--version") << QStringList {"--version"} << QStringList {"LANG=en_US.UTF-8"} << "" << 0 << version
                               << QStringList() << QString();
    // The version line is the same under any language.
    QTest::addRow("-v, under Serbian") << QStringList {"-v"} << QStringList {"LANG=sr_RS.UTF-8"} << "" << 0 << version
                                       << QStringList() << QString();
    // The GUI application would stop at once on a platform that does not exist.
    QTest::addRow("--version before Qt's options are read")
        << QStringList {"-platform", "nowhere", "--version"} << QStringList() << "" << 0 << version << QStringList()
        << QString();
    QTest::addRow("--help in English") << QStringList {"--help"} << QStringList {"LANG=en_US.UTF-8"} << "" << 0 << ""
                                       << english << QString();
    QTest::addRow("--help on a Serbian system")
        << QStringList {"--help"} << QStringList {"LANG=sr_RS.UTF-8"} << "" << 0 << "" << cyrillic << QString();
    QTest::addRow("-h on a Serbian Latin system")
        << QStringList {"-h"} << QStringList {"LANG=sr_RS.UTF-8@latin"} << "" << 0 << "" << latin << QString();
    // LC_ALL is set to Serbian Latin while LANG is English, and the Latin help is expected, so
    // LC_ALL takes precedence.
    QTest::addRow("--help, Latin chosen by LC_ALL")
        << QStringList {"--help"} << QStringList {"LC_ALL=sr_RS.UTF-8@latin", "LANG=en_US.UTF-8"} << "" << 0 << ""
        << latin << QString();
    // A stored language wins over the system's locale, in both directions, as the two rows show.
    QTest::addRow("--help, stored Cyrillic on a Latin system")
        << QStringList {"--help"} << QStringList {"LANG=sr_RS.UTF-8@latin"} << "sr_RS" << 0 << "" << cyrillic
        << QString();
    QTest::addRow("--help, stored English on a Serbian system")
        << QStringList {"--help"} << QStringList {"LANG=sr_RS.UTF-8"} << "en_US" << 0 << "" << english << QString();

    // An option that no one knows ends the program before the GUI application would stop it
    // for want of a display, on the platform Qt chooses by itself as on the one named.
    const QStringList inEnglish {"LANG=en_US.UTF-8"};
    // Names the xcb platform while no DISPLAY is set, so a GUI application built here could not
    // start.
    const QStringList onXcb {"LANG=en_US.UTF-8", "QT_QPA_PLATFORM=xcb"};
    QTest::addRow("an unknown option") << QStringList {"--bogus"} << inEnglish << "" << 1 << "" << QStringList()
                                       << "Talvero: Unknown option 'bogus'.\n";
    QTest::addRow("--version given a value") << QStringList {"--version=2"} << inEnglish << "" << 1 << ""
                                             << QStringList() << "Talvero: Unexpected value after '--version'.\n";
    QTest::addRow("an unknown option after a path, on xcb") << QStringList {"a.txt", "-nope"} << onXcb << "" << 1 << ""
                                                            << QStringList() << "Talvero: Unknown option 'nope'.\n";
    // Qt's own "-style fusion" and "-reverse" pass without complaint; only "--bogus" is reported.
    QTest::addRow("an unknown option among Qt's")
        << QStringList {"-style", "fusion", "--bogus", "-reverse", "a.txt"} << inEnglish << "" << 1 << ""
        << QStringList() << "Talvero: Unknown option 'bogus'.\n";
    // "-reversed" differs from Qt's "-reverse" by one letter and is reported as unknown.
    QTest::addRow("a word after one dash, like Qt's but not one")
        << QStringList {"-reversed"} << onXcb << "" << 1 << "" << QStringList()
        << "Talvero: Unknown option 'reversed'.\n";
    // "-style" with no value after it is not taken as Qt's option, so it is reported as the
    // unknown option 'style'.
    QTest::addRow("Qt's option, missing its value") << QStringList {"a.txt", "-style"} << inEnglish << "" << 1 << ""
                                                    << QStringList() << "Talvero: Unknown option 'style'.\n";
    QTest::addRow("letters together") << QStringList {"-hv"} << inEnglish << "" << 1 << "" << QStringList()
                                      << "Talvero: Unknown option 'hv'.\n";
    // Qt's options beside --version do not stop the answer, even on xcb with no display.
    QTest::addRow("--version beside Qt's options") << QStringList {"-style", "fusion", "-reverse", "--version"} << onXcb
                                                   << "" << 0 << version << QStringList() << QString();
}

// The built program answers --help and --version on its standard output with no display to
// show a window on, in the language start-up chooses, and an option it does not know on its
// standard error with exit code 1.
void TestCommandLine::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, stored);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QStringList, outputHolds);
    QFETCH(QString, error);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The child is given this folder as XDG_CONFIG_HOME below, so its settings are read from here
    // and not from the user's.
    const QString configHome = home.filePath(QStringLiteral("config"));
#ifdef Q_OS_WIN
    // Windows keeps the settings in the registry, which the program started here reads as the test does.
    const auto storedLanguageGoes = qScopeGuard([] { QSettings().remove(talvero::languageSettingKey); });
    // Cleared first, so a row that stores nothing really runs with no stored language.
    QSettings().remove(talvero::languageSettingKey);
    if (!stored.isEmpty())
        QSettings().setValue(talvero::languageSettingKey, stored);
#else
    if (!stored.isEmpty()) {
        // Written as an INI file where the child, given XDG_CONFIG_HOME=configHome, looks for its
        // settings.
        QSettings settings(configHome + QStringLiteral("/Dravonix Ltd./Talvero.conf"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("language"), stored);
    }
#endif

    QProcessEnvironment processEnvironment = QProcessEnvironment::systemEnvironment();
    // Removing the display variables leaves no screen to show a window on, and removing the locale
    // variables means only the row's own settings choose the language.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        processEnvironment.remove(QLatin1String(name));
    processEnvironment.insert(QStringLiteral("HOME"), home.path());
    processEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    for (const QString& setting : environment)
        processEnvironment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));

    QProcess program;
    program.setProcessEnvironment(processEnvironment);
    // TALVERO_PROGRAM is the path of the built program, supplied at compile time.
    program.start(QStringLiteral(TALVERO_PROGRAM), arguments);
    // -1 waits with no time limit. The call returns false if the program could not be started, and
    // errorString then says why.
    QVERIFY2(program.waitForFinished(-1), qPrintable(program.errorString()));
    // Decoded as UTF-8, so the Cyrillic pieces of the help text compare as text.
    const QString standardOutput = QString::fromUtf8(program.readAllStandardOutput());
    const QString standardError = QString::fromUtf8(program.readAllStandardError());

    // A crash fails here, with whatever the program wrote to standard error shown as the reason.
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(standardError));
    QVERIFY2(program.exitCode() == exitCode, qPrintable(standardError));
    QCOMPARE(standardError, error);
    // Exact standard output is compared when the row gives one, or when the program should fail
    // and print nothing there; help rows with exit code 0 are checked by their pieces alone.
    if (!output.isEmpty() || exitCode != 0)
        QCOMPARE(standardOutput, output);
    for (const QString& expected : outputHolds)
        QVERIFY2(standardOutput.contains(expected),
                 qPrintable(QStringLiteral("\"%1\" not in:\n%2").arg(expected, standardOutput)));
}

void TestCommandLine::startupLocale_data()
{
    // stored is the language setting used at start-up; undoText is the history's description of
    // inserting 200000 files; bytes is how the default locale writes 8 bytes.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QString>("bytes");

    // This machine's own locale (C in a bare test environment) keeps its numbers.
    QTest::addRow("system") << "" << QStringLiteral("Insert of %1 files").arg(QLocale::system().toString(200000))
                            << QLocale::system().formattedDataSize(8);
    QTest::addRow("American English") << "en_US"
                                      << "Insert of 200,000 files"
                                      << "8 bytes";
    // Serbian groups thousands with a dot: 200000 is written as 200.000.
    QTest::addRow("Serbian in Cyrillic") << "sr_RS"
                                         << "Убаци (датотека: 200.000)"
                                         << "8 бајтови";
    QTest::addRow("Serbian in Latin script") << "sr_RS@latin"
                                             << "Ubaci (datoteka: 200.000)"
                                             << "8 bajtovi";
}

// Start-up makes the chosen language's locale the default one, and so the texts of the
// history, the progress window and Qt's own widgets write numbers in it; it ends with the program.
void TestCommandLine::startupLocale()
{
    QFETCH(QString, stored);
    QFETCH(QString, undoText);
    QFETCH(QString, bytes);

    // Written before Startup is built, because start-up reads the language from the settings.
    QSettings().setValue(talvero::languageSettingKey, stored);
    // The default locale as it stands before start-up, compared again once the Startup has been
    // destroyed.
    const QLocale before;
    {
        // The inner block destroys the Startup at its closing brace, and the comparison after the
        // block checks that the default locale was put back.
        const talvero::Startup startup(commandLine({}));
        // The history's text writes its count in the default locale that start-up has set.
        QCOMPARE(RenameStep::describe(talvero::OperationKind::Insert, 200000), undoText);
        QCOMPARE(QLocale().formattedDataSize(8), bytes);
    }
    QCOMPARE(QLocale(), before);
    // Removed so that later rows and functions start with no stored language.
    QSettings().remove(talvero::languageSettingKey);
}

QTEST_MAIN(TestCommandLine)

#include "tst_commandline.moc"
