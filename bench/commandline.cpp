/*
 * Times the program's command-line rename against a bare loop of rename calls and, where they are
 * installed, against mmv and file-rename, and measures the program's peak memory. Each run starts
 * a real process with posix_spawnp inside the folder of files, its output thrown away and its own
 * XDG_DATA_HOME, and waits for it with wait4 to take the elapsed time and the peak resident set.
 * Every contender works on its own copy of the same numbered files, and each result is checked by
 * looking for the last file's new name.
 */
#include "bench/commandline.h"

#include "bench/barework.h"
#include "recipe/recipe.h"
#include "recipe/recipefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The parent's environment, copied into each child's with XDG_DATA_HOME replaced.
extern char** environ;

namespace bench {

namespace {

QString fileName(int index)
{
    // Seven zero-padded digits: index 42 gives img0000042.jpg, so all names have the same length.
    return QStringLiteral("img%1.jpg").arg(index, 7, 10, QLatin1Char('0'));
}

// The names of count files, and the names the one-step recipe gives them.
QStringList fileNames(int count, const QString& prefix = QString())
{
    return bench::numberedNames(count, fileName, prefix);
}

struct Finished
{
    double seconds = 0;
    // Taken from ru_maxrss, which Linux gives in kilobytes.
    long peakKilobytes = 0;
};

// Runs a program in a folder with its output thrown away, and waits for it: how long it took and
// its peak resident set. The standard input is the file given, or nothing.
Finished runProgram(const QStringList& command,
                    const QString& folder,
                    const QByteArray& dataHome,
                    const QString& input = QString())
{
    // These arrays own the bytes; argv only points into them, so they must outlive the spawn.
    std::vector<QByteArray> owned;
    for (const QString& argument : command)
        owned.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : owned)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The command line keeps its records under its own home of data, never the user's.
    std::vector<QByteArray> environment;
    for (char** variable = environ; *variable; ++variable) {
        // Any XDG_DATA_HOME already set is left out, so the child sees only the one added below.
        if (qstrncmp(*variable, "XDG_DATA_HOME=", 14) != 0)
            environment.emplace_back(*variable);
    }
    environment.push_back("XDG_DATA_HOME=" + dataHome);
    std::vector<char*> envp;
    for (QByteArray& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child starts inside the folder, where the peers find their bare names.
    posix_spawn_file_actions_addchdir_np(&actions, QFile::encodeName(folder).constData());
    const QByteArray inputPath = input.isEmpty() ? QByteArray("/dev/null") : QFile::encodeName(input);
    // With no input file the child reads /dev/null and so meets the end of its input at once.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath.constData(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    Finished finished;
    QElapsedTimer timer;
    // The timer spans both the spawn and the wait, so process start-up counts in the time.
    timer.start();
    pid_t child = 0;
    if (posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), envp.data()) != 0)
        qFatal("cannot start %s", argv.front());
    int status = 0;
    rusage usage {};
    // A crash, a signal or a non-zero exit code stops the benchmark, so no failed run yields a
    // figure.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("%s did not end well", argv.front());
    finished.seconds = seconds(timer);
    finished.peakKilobytes = usage.ru_maxrss;
    posix_spawn_file_actions_destroy(&actions);
    return finished;
}

bool installed(const char* program)
{
    // Searches the PATH; an empty result means the program is absent and its figures are skipped.
    return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
}

QString talveroProgram()
{
    // The program under test is looked for beside the benchmark's own executable.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/talvero");
}

// The recipe of one step the command line is given: "x" in front of every name.
QString writeRecipe(const QString& base)
{
    talvero::RecipeStep step;
    step.settings = talvero::InsertStep {QStringLiteral("x"), talvero::Placement::Prefix, 0};
    const QString path = base + QStringLiteral("/prefix.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(talvero::recipeJson(talvero::Recipe {{step}})) < 0)
        qFatal("cannot write the recipe");
    return path;
}

void expectRenamed(const QString& folder, int count)
{
    // Only the last file is checked: for count 1000 it looks for ximg0000999.jpg.
    if (!QFile::exists(folder + QStringLiteral("/x") + fileName(count - 1)))
        qFatal("the files in %s were not renamed", qPrintable(folder));
}

// The file names, NUL-separated, for a program that reads them from its input.
QString nameList(const QString& base, int count)
{
    const QString path = base + QStringLiteral("/names");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the names");
    // A NUL byte after each name, for file-rename's -0 option.
    for (int i = 0; i < count; ++i)
        file.write(fileName(i).toLatin1() + '\0');
    return path;
}

} // namespace

void measureCommandLine(int count, int run, const QString& base, Figures& figures)
{
    const QByteArray dataHome = QFile::encodeName(base + QStringLiteral("/data"));
    // The comma expression makes the base folder before the recipe is written into it.
    const QString recipe = writeRecipe((QDir().mkpath(base), base));
    const QString names = nameList(base, count);
    const QStringList oldNames = fileNames(count);
    const QString baseline = base + QStringLiteral("/bare");
    createFiles(baseline, oldNames);

    const QString byTalvero = base + QStringLiteral("/talvero");
    createFiles(byTalvero, oldNames);
    // The dry run renames nothing, so it leaves the files as they were and is set beside a bare
    // walk of the same folder.
    figures.measurePair(
        QStringLiteral("command dry run"),
        run,
        [&] {
            runProgram({talveroProgram(), "rename", "--recipe", recipe, "--dry-run", byTalvero}, byTalvero, dataHome);
        },
        [&] { return bareWalk(byTalvero); });
    // The real rename comes after the dry runs, because it changes the names they read.
    const double talvero
        = runProgram({talveroProgram(), "rename", "--recipe", recipe, byTalvero}, byTalvero, dataHome).seconds;
    expectRenamed(byTalvero, count);
    // The bare loop gives each file the same "x" prefix, so every contender ends with the same
    // names.
    const double bare = bareRenameLoop(baseline, oldNames, fileNames(count, QStringLiteral("x")));
    expectRenamed(baseline, count);
    figures.add(QStringLiteral("command"), talvero, bare);

    // The peers, each on files of its own, against the same loop's time.
    if (installed("mmv")) {
        const QString byMmv = base + QStringLiteral("/mmv");
        createFiles(byMmv, oldNames);
        // Each peer is set against the same bare loop's time, measured once above.
        figures.add(
            QStringLiteral("command mmv"), runProgram({"mmv", "-r", "*", "x#1"}, byMmv, dataHome).seconds, bare);
        expectRenamed(byMmv, count);
    }
    if (installed("file-rename")) {
        const QString byPerl = base + QStringLiteral("/file-rename");
        createFiles(byPerl, oldNames);
        figures.add(QStringLiteral("command file-rename"),
                    runProgram({"file-rename", "-0", "s/^/x/"}, byPerl, dataHome, names).seconds,
                    bare);
        expectRenamed(byPerl, count);
    }
}

long commandLinePeakKilobytes(int count, const QString& base)
{
    // A folder of its own, removed afterwards, keeps this measurement apart from the others'
    // files.
    const QString folder = base + QStringLiteral("/memory");
    createFiles(folder, fileNames(count));
    const QString recipe = writeRecipe(base);
    const long kilobytes = runProgram({talveroProgram(), "rename", "--recipe", recipe, folder},
                                      folder,
                                      QFile::encodeName(base + QStringLiteral("/data")))
                               .peakKilobytes;
    expectRenamed(folder, count);
    QDir(folder).removeRecursively();
    return kilobytes;
}

} // namespace bench
