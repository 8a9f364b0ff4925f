// Measures the list's heavy work on real files and prints each figure beside a baseline
// measured in the same run on the same kind of files: what the file system and the
// toolkit can do at best. Run it through scripts/bench.sh.

#include "app/startup.h"
#include "bench/measure.h"
#include "engine/operations.h"
#include "engine/renamewalk.h"
#include "history/recordstore.h"
#include "mainwindow/frmmainwindow.h"
#include "names/filenameorder.h"
#include "names/nameparts.h"
#include "names/namerules.h"
#include "table/renamehistory.h"
#include "table/tabela.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using bench::Figures;

namespace {

// The index is padded to six digits, so 42 gives "IMG_000042 holiday.jpg", and plain string order
// matches index order for up to a million files.
QString fileName(int index)
{
    return QStringLiteral("IMG_%1 holiday.jpg").arg(index, 6, 10, QLatin1Char('0'));
}

// The prefix goes in front of the whole name, so "x" gives "xIMG_000000 holiday.jpg" for index 0.
QStringList fileNames(int count, const QString& prefix = QString())
{
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.append(prefix + fileName(i));
    return names;
}

// Makes the folder and its parents, then creates each file empty. Opening for writing truncates a
// name that already exists. Any file that cannot be created ends the whole benchmark.
void createFiles(const QString& folder, const QStringList& names)
{
    QDir().mkpath(folder);
    for (const QString& name : names) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(file.fileName()));
    }
}

QStringList paths(const QString& folder, const QStringList& names)
{
    QStringList result;
    result.reserve(names.size());
    for (const QString& name : names)
        result.append(folder + QLatin1Char('/') + name);
    return result;
}

// The renames a loop of the bare system call makes, on full paths: the same names as the program's.
double bareRenameLoop(const QString& folder, const QStringList& oldNames, const QStringList& newNames)
{
#ifdef Q_OS_WIN
    // The native wide paths are all built before the timer starts, so only the MoveFileExW calls
    // are timed. With no flags a call fails rather than replace an existing target, and any
    // failure ends the benchmark.
    std::vector<std::wstring> from;
    std::vector<std::wstring> to;
    for (qsizetype i = 0; i < oldNames.size(); ++i) {
        from.push_back(QDir::toNativeSeparators(folder + QLatin1Char('/') + oldNames.at(i)).toStdWString());
        to.push_back(QDir::toNativeSeparators(folder + QLatin1Char('/') + newNames.at(i)).toStdWString());
    }
    return bench::timed([&] {
        for (size_t i = 0; i < from.size(); ++i) {
            if (!::MoveFileExW(from[i].c_str(), to[i].c_str(), 0))
                qFatal("bare rename failed");
        }
    });
#else
    // The encoded paths are built before the timer starts, so only the renameat2 calls are timed.
    // RENAME_NOREPLACE makes a call fail rather than overwrite a target, and any failure ends the
    // benchmark.
    std::vector<QByteArray> from;
    std::vector<QByteArray> to;
    for (qsizetype i = 0; i < oldNames.size(); ++i) {
        from.push_back(QFile::encodeName(folder + QLatin1Char('/') + oldNames.at(i)));
        to.push_back(QFile::encodeName(folder + QLatin1Char('/') + newNames.at(i)));
    }
    return bench::timed([&] {
        for (size_t i = 0; i < from.size(); ++i) {
            if (::renameat2(AT_FDCWD, from[i].constData(), AT_FDCWD, to[i].constData(), RENAME_NOREPLACE) != 0)
                qFatal("bare rename failed");
        }
    });
#endif
}

// Walks the folder and its subfolders and collects every entry that is not a folder, as a listing
// would. The collected paths are thrown away, and only the walk is timed.
double bareWalk(const QString& folder)
{
    return bench::timed([&] {
        QStringList found;
        QDirIterator walk(folder, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            walk.next();
            if (!walk.fileInfo().isDir())
                found.append(walk.filePath());
        }
    });
}

// The sort keys are computed before the timer starts. The two sorts stand in for Sort Ascending
// then Sort Descending, and the second starts from the order the first left.
double bareSort(const QStringList& names)
{
    QStringList keys;
    for (const QString& name : names)
        keys.append(talvero::fileNameSortKey(name));
    return bench::timed([&] {
        std::stable_sort(keys.begin(), keys.end());
        std::stable_sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) { return b < a; });
    });
}

// Declared here because dropFolder needs it before its definition further down.
void waitUntilSettled(Tabela& table);

void dropFolder(Tabela& table, const QString& folder)
{
    // A drop reaches only the widget that accepted the drag when it entered.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder)});
    // The drag enter has to be accepted first, or the drop event that follows is not taken.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &drop);
    // The list walks the folder once the drop has ended.
    QCoreApplication::processEvents();
    // Blocks until the walk the drop started and everything it led to are done, so a drop's time
    // covers the whole listing.
    waitUntilSettled(table);
}

// The longest time the event loop went without serving a timer due every 10 ms: how long
// the window could not repaint or answer.
class GapMeter
{
public:
    // The timer fires only while the event loop runs, so any stretch in which the loop is blocked
    // shows as one long interval between two ticks. Counting starts at construction, so a meter is
    // built right before the work it watches.
    GapMeter()
    {
        timer.setInterval(10);
        // The timer is the context object, so the connection ends with the meter and never calls
        // into a destroyed one.
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            longest = std::max(longest, bench::seconds(sinceLast));
            sinceLast.restart();
        });
        sinceLast.start();
        timer.start();
    }
    double longestGap()
    {
        // Also counts the stretch since the last tick. Without it, a block still going on when the
        // work ends would not be counted.
        longest = std::max(longest, bench::seconds(sinceLast));
        return longest;
    }

private:
    QTimer timer;
    QElapsedTimer sinceLast;
    double longest = 0;
};

// Where the windows keep the records of their batches, as the program keeps them.
QString recordsFolder()
{
    // main switches QStandardPaths to test mode before any window exists, so this path lies under
    // the toolkit's test locations and not the user's own data.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/bench-records");
}

// The list has settled when the rows show the outcome and nothing is left to do: no work, no
// progress window, no wait cursor, and no event waiting that would change what it shows.
void waitUntilSettled(Tabela& table)
{
    // Each pass first serves events while the list is busy. It then flushes posted events and
    // serves pending ones, because these can start new work, and only then checks all three
    // conditions. If any still holds, it serves events for up to 5 ms and checks again.
    for (;;) {
        while (table.isBusy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool progressShown = std::any_of(windows.cbegin(), windows.cend(), [](QWidget* widget) {
            return widget->isVisible() && qobject_cast<QProgressDialog*>(widget);
        });
        if (!table.isBusy() && !QApplication::overrideCursor() && !progressShown)
            return;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

// The main window as a user has it, with its records kept, driven as clicks would drive it.
class Window
{
public:
    // Each window starts with no history, so that every round does the same work.
    Window()
        : records((QDir(recordsFolder()).removeRecursively(), std::make_shared<talvero::RecordStore>(recordsFolder())))
    {
        // records is declared before window, so the store already exists when it is handed over
        // here, and it outlives the window on destruction.
        window.keepRecordsIn(records);
        window.show();
        // Waits until the window is really on screen, so no command is timed against a window that
        // is still appearing.
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was not shown");
        // Found by object name; every method below dereferences it.
        table = window.findChild<Tabela*>(QStringLiteral("fileTable"));
    }

    // Each command is measured from the click until the list has settled.
    void trigger(const char* action)
    {
        // The action is looked up by object name. Triggering only starts the command, and the wait
        // makes its time run until the list shows the outcome.
        window.findChild<QAction*>(QString::fromLatin1(action))->trigger();
        waitUntilSettled(*table);
    }
    void chooseInsert(const QString& text)
    {
        // Index 0 is the page whose line edit holds the text to insert. This only sets up the
        // operation; the preview measurement uses it without renaming.
        window.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(0);
        window.findChild<QLineEdit*>(QStringLiteral("txtInsertText"))->setText(text);
    }
    void insertPrefix(const QString& text)
    {
        chooseInsert(text);
        rename();
    }
    void number()
    {
        // Switches to the page at index 4, the one the printed table calls Serialization, and
        // renames with its current settings.
        window.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(4);
        rename();
    }
    void rename()
    {
        window.findChild<QToolButton*>(QStringLiteral("tbRename"))->click();
        waitUntilSettled(*table);
    }

    std::shared_ptr<talvero::RecordStore> records;
    frmMainWindow window;
    Tabela* table = nullptr;
};

// One size and run of the benchmark. figures is a reference, so every run of one size adds to the
// same Figures, and run decides which of a pair goes first.
struct Scenario
{
    int count;
    int run;
    QString base;
    QStringList works;
    Figures& figures;

    // Matches whole entries of --works only, so an entry written with a space, such as " list",
    // selects nothing.
    bool wants(const char* work) const { return works.contains(QString::fromLatin1(work)); }
};

void measureListWork(const Scenario& at)
{
    // Two folders with the same names, one for the window and one for the bare loops, so each
    // baseline renames as many files on the same file system.
    const QString listed = at.base + QStringLiteral("/listed");
    const QString bare = at.base + QStringLiteral("/bare");
    const QStringList names = fileNames(at.count);
    createFiles(listed, names);
    createFiles(bare, names);

    Window window;
    at.figures.measurePair(
        QStringLiteral("drop"), at.run, [&] { dropFolder(*window.table, listed); }, [&] { return bareWalk(listed); });
    // Every figure below assumes each file was listed; a short listing ends the benchmark.
    if (window.table->rowCount() != at.count)
        qFatal("the drop listed %d of %d files", window.table->rowCount(), at.count);

    // The bare loops rename the same names in the same order as the list does.
    QStringList listedNames;
    // The names come in the order the list holds its rows, so row i is numbered 1 + i, and row 0
    // gets number 1.
    for (const QString& path : window.table->listedPaths())
        listedNames.append(talvero::fileNameOf(path));
    QStringList inserted;
    QStringList numbered;
    for (qsizetype i = 0; i < listedNames.size(); ++i) {
        inserted.append(talvero::insertedName(listedNames.at(i), QStringLiteral("x"), talvero::Placement::Prefix, 0));
        numbered.append(talvero::numberedName(inserted.at(i), 1 + int(i), talvero::Placement::Prefix, 0));
    }

    // The whole list stays selected through the insert, number, undo and redo that follow.
    window.table->selectAll();
    double gap = 0;
    at.figures.measurePair(
        QStringLiteral("insert"),
        at.run,
        [&] {
            // The meter is built inside the timed work, so its gap covers only the rename.
            GapMeter meter;
            window.insertPrefix(QStringLiteral("x"));
            gap = meter.longestGap();
        },
        [&] { return bareRenameLoop(bare, listedNames, inserted); });
    // A gap has no baseline, so it goes into measured only and prints "-" for baseline and ratio.
    at.figures.measured["rename gap"].push_back(gap);
    at.figures.measurePair(
        QStringLiteral("number"),
        at.run,
        [&] { window.number(); },
        [&] { return bareRenameLoop(bare, inserted, numbered); });
    // The last numbered name on disk confirms that the list produced the names the bare loops
    // used.
    if (!QFile::exists(listed + QLatin1Char('/') + numbered.constLast()))
        qFatal("the files were not renamed");
    double undoGap = 0;
    at.figures.measurePair(
        QStringLiteral("undo"),
        at.run,
        [&] {
            GapMeter meter;
            window.trigger("actionUndo");
            undoGap = meter.longestGap();
        },
        [&] { return bareRenameLoop(bare, numbered, inserted); });
    at.figures.measured["undo gap"].push_back(undoGap);
    at.figures.measurePair(
        QStringLiteral("redo"),
        at.run,
        [&] { window.trigger("actionRedo"); },
        [&] { return bareRenameLoop(bare, inserted, numbered); });
    if (!QFile::exists(listed + QLatin1Char('/') + numbered.constLast()))
        qFatal("the renames were not redone");

    // The preview of every selected row, from switching it on to the last row showing its new name.
    window.chooseInsert(QStringLiteral("y"));
    const int lastRow = window.table->rowCount() - 1;
    GapMeter previewMeter;
    at.figures.measured["preview"].push_back(bench::timed([&] {
        window.trigger("actionPreview");
        // The preview is taken as done once the last row has an item in column 1.
        while (!window.table->item(lastRow, 1))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }));
    at.figures.measured["preview gap"].push_back(previewMeter.longestGap());
    if (!window.table->item(lastRow, 1)->text().startsWith(QLatin1Char('y')))
        qFatal("the preview does not show the new name");

    // Every row moved down and back up with the preview on, beside the same moves with it off:
    // the preview is to cost a move no more than one clearing of its column.
    // A move down and back up of a whole selected list leaves the row that came round to the top
    // unselected, so every round starts from the whole list selected again.
    const auto moveDownAndUp = [&] {
        window.table->selectAll();
        window.trigger("actionDown");
        window.trigger("actionUp");
    };
    // The baseline switches the preview off, times the same moves, selects the whole list again
    // and switches the preview back on. It waits for the last row before returning, so that work
    // is not counted.
    at.figures.measurePair(QStringLiteral("move"), at.run, moveDownAndUp, [&] {
        window.trigger("actionPreview");
        const double seconds = bench::timed(moveDownAndUp);
        window.table->selectAll();
        window.trigger("actionPreview");
        while (!window.table->item(lastRow, 1))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return seconds;
    });
    // Switches the preview off, so the sort and removal that follow run without it.
    window.trigger("actionPreview");

    at.figures.measurePair(
        QStringLiteral("sort"),
        at.run,
        [&] {
            window.trigger("actionSort_Ascending");
            window.trigger("actionSort_Descending");
        },
        [&] { return bareSort(numbered); });

    window.table->clearSelection();
    QItemSelection everySecond;
    // Selects rows 0, 2, 4 and on, so 1000 rows leave 500 selected. Removing them and then all
    // rows is timed with no baseline.
    for (int row = 0; row < window.table->rowCount(); row += 2)
        everySecond.select(window.table->model()->index(row, 0), window.table->model()->index(row, 0));
    window.table->selectionModel()->select(everySecond, QItemSelectionModel::Select);
    at.figures.measured["remove"].push_back(bench::timed([&] {
        window.trigger("actionDeleteSelectedFiles");
        window.trigger("actionDeleteAllFiles");
    }));
    if (window.table->rowCount() != 0)
        qFatal("rows were left");
}

// Every new name is taken by another file of the folder: every row is refused and marked.
void measureRefusedRenames(const Scenario& at)
{
    const QString listed = at.base + QStringLiteral("/refused");
    const QString bare = at.base + QStringLiteral("/bare-refused");
    const QStringList names = fileNames(at.count);
    const QStringList taken = fileNames(at.count, QStringLiteral("x"));
    // The listed folder also holds every "x" name, so each rename the list tries finds its target
    // taken. The bare folder lacks them, so its baseline is as many renames that succeed.
    createFiles(listed, names + taken);
    createFiles(bare, names);

    Window window;
    // Adds the original paths only, so the taken files are never rows themselves.
    window.table->addFiles(paths(listed, names));
    window.table->selectAll();
    at.figures.measurePair(
        QStringLiteral("refused"),
        at.run,
        [&] { window.insertPrefix(QStringLiteral("x")); },
        [&] { return bareRenameLoop(bare, names, taken); });
    // The last original name still on disk shows that no refused rename went through.
    if (!QFile::exists(listed + QLatin1Char('/') + names.constLast()))
        qFatal("a refused file was renamed");
}

// Working out the new names of a Replace whose regular expression backtracks without end on
// every name, as "(a+)+$" does on names of letters "a" before a "!": the matcher gives up on
// each, within the budget of the batch. The baseline works out the same names with a pattern
// that rules each out at once.
void measurePatternThatGivesUp(const Scenario& at)
{
    QList<talvero::ListedFile> files;
    files.reserve(at.count);
    for (int i = 0; i < at.count; ++i)
        files.append(talvero::ListedFile {
            QStringLiteral("/nowhere/") + QString(40, QLatin1Char('a')) + QStringLiteral("!%1.txt").arg(i), {}});
    const auto workOut = [&files](const QString& pattern) {
        QList<talvero::RefusedRename> refused;
        const auto operation = talvero::patternReplaceOperation(pattern, QStringLiteral("x"));
        talvero::renamesOf(files, operation->rule, &refused);
        // The count of refused renames is taken as the count of names the matcher gave up on.
        return refused.size();
    };
    qsizetype givenUp = 0;
    at.figures.measurePair(
        QStringLiteral("pattern"),
        at.run,
        [&] { givenUp = workOut(QStringLiteral("(a+)+$")); },
        [&] { return bench::timed([&] { workOut(QStringLiteral("^!")); }); });
    // Every name must be given up on, or the figure would not measure what its title says.
    if (givenUp != at.count)
        qFatal("the matcher did not give up on every name");
}

double bareDeleteLoop(const QString& folder, const QStringList& names)
{
    std::vector<QByteArray> paths;
    for (const QString& name : names)
        paths.push_back(QFile::encodeName(folder + QLatin1Char('/') + name));
    // The encoded paths are built before the timer starts, so only the unlink calls are timed; any
    // failure ends the benchmark.
    return bench::timed([&] {
        for (const QByteArray& path : paths) {
            if (::unlink(path.constData()) != 0)
                qFatal("bare deletion failed");
        }
    });
}

// Delete From Disk of every listed file, answered Yes.
void measureDeletion(const Scenario& at)
{
    const QString listed = at.base + QStringLiteral("/deleted");
    const QString bare = at.base + QStringLiteral("/bare-deleted");
    const QStringList names = fileNames(at.count);
    createFiles(listed, names);
    createFiles(bare, names);

    Window window;
    window.table->addFiles(paths(listed, names));
    window.table->selectAll();
    double gap = 0;
    at.figures.measurePair(
        QStringLiteral("delete"),
        at.run,
        [&] {
            // The confirmation box runs its own event loop inside the trigger, and this timer
            // keeps firing there. Every 1 ms it looks for a modal message box, and on finding one
            // stops itself and clicks Yes.
            QTimer answer;
            answer.setInterval(1);
            QObject::connect(&answer, &QTimer::timeout, &answer, [&answer] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    answer.stop();
                    box->button(QMessageBox::Yes)->click();
                }
            });
            answer.start();
            GapMeter meter;
            window.trigger("actionDelete_From_Disk");
            gap = meter.longestGap();
        },
        [&] { return bareDeleteLoop(bare, names); });
    at.figures.measured["delete gap"].push_back(gap);
    // Every deleted file leaves the list, so no row may be left.
    if (window.table->rowCount() != 0)
        qFatal("rows were left after deletion");
}

// Each measurement works in its own subfolder of base, so none of them meets another's files.
// Emptying base afterwards starts each run from an empty folder.
void runOnce(const Scenario& at)
{
    if (at.wants("list"))
        measureListWork(at);
    if (at.wants("refused"))
        measureRefusedRenames(at);
    if (at.wants("delete"))
        measureDeletion(at);
    if (at.wants("pattern"))
        measurePatternThatGivesUp(at);
    QDir(at.base).removeRecursively();
    QDir().mkpath(at.base);
}

// Start-up is measured in fresh processes, from starting the process to the window being on screen.
double startUp(const QString& program, const QString& which)
{
    // The child's error output goes straight to ours, while its standard output is read here for
    // the word "shown".
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {QStringLiteral("--startup"), which});
    // The loop ends on "shown", or when no output arrives for 10 seconds or the child ends, and in
    // those cases the wait is counted as well.
    while (process.waitForReadyRead(10000)) {
        if (process.readAll().contains("shown"))
            break;
    }
    const double elapsed = bench::seconds(timer);
    // The child is left to exit before the next start, so two children never run at once.
    process.waitForFinished();
    return elapsed;
}

int showForStartUp(const QString& which)
{
    // Only one of the two is constructed. "program" builds the program's own start-up, and any
    // other value builds a bare main window with an empty table as the baseline.
    std::optional<talvero::Startup> program;
    std::optional<QMainWindow> bare;
    QWidget* window = nullptr;
    if (which == QLatin1String("program")) {
        window = &program.emplace().window();
    } else {
        window = &bare.emplace();
        bare->setCentralWidget(new QTableWidget(window));
        window->show();
    }
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    // The explicit flush sends the word at once, because standard output to a pipe is buffered
    // until exit.
    std::puts("shown");
    std::fflush(stdout);
    return 0;
}

long residentKilobytes(const char* field)
{
    // Readable only on systems with /proc; elsewhere, and when the field is absent, the result is
    // -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Lists the files, puts a file under each one's new name behind the list's back, then
// renames them all, so that every row carries a mark; reports the resident set before, at
// its peak and once the files were listed.
int reportMemory(int count, const QString& base)
{
    const QString listed = base + QStringLiteral("/listed");
    createFiles(listed, fileNames(count));
    Window window;
    // Taken with the window shown and no rows.
    const long before = residentKilobytes("VmRSS:");
    dropFolder(*window.table, listed);
    const long listedOnly = residentKilobytes("VmRSS:");
    // These files appear behind the list's back, under the names the insert will ask for, so every
    // rename is refused and every row gets a mark.
    createFiles(listed, fileNames(count, QStringLiteral("x")));
    window.table->selectAll();
    window.insertPrefix(QStringLiteral("x"));
    QCoreApplication::processEvents();
    // The parent reads these in this order: empty window, peak, then listed.
    std::printf("%ld %ld %ld\n", before, residentKilobytes("VmHWM:"), listedOnly);
    return 0;
}

// Lists the files and renames them all again and again, each rename kept in the history;
// reports the resident set with the empty window, after the first rename, after the last
// and at its peak.
int reportHistoryMemory(int count, int renames, const QString& base)
{
    const QString listed = base + QStringLiteral("/history");
    createFiles(listed, fileNames(count));
    Window window;
    const long before = residentKilobytes("VmRSS:");
    dropFolder(*window.table, listed);
    window.table->selectAll();
    window.insertPrefix(QStringLiteral("x"));
    QCoreApplication::processEvents();
    const long first = residentKilobytes("VmRSS:");
    // Together with the first rename this makes renames in all, each adding another "x" in front
    // of every name.
    for (int i = 1; i < renames; ++i)
        window.insertPrefix(QStringLiteral("x"));
    QCoreApplication::processEvents();
    const QUndoStack& history = *window.table->renameHistory();
    // The history may hold at most historyLimit steps, so fewer renames than asked are kept beyond
    // that.
    if (history.count() != std::min(renames, talvero::historyLimit))
        qFatal("the history does not hold every rename");
    qint64 recordBytes = 0;
    for (int step = 0; step < history.count(); ++step)
        recordBytes += static_cast<const RenameStep*>(history.command(step))->files.memoryUsed();
    std::printf("%ld %ld %ld %ld %lld\n",
                before,
                first,
                residentKilobytes("VmRSS:"),
                residentKilobytes("VmHWM:"),
                recordBytes / history.count() / count);
    return 0;
}

// Opens windows one after another, each listing the files, renaming them all and closing;
// reports the peak resident set after the first window and after the last, which are to be
// alike: a closed window keeps nothing.
int reportWindowsMemory(int count, int windows, const QString& base)
{
    const QString listed = base + QStringLiteral("/windows");
    createFiles(listed, fileNames(count));
    long afterFirst = 0;
    for (int round = 0; round < windows; ++round) {
        {
            // The inner scope destroys the window before any measuring.
            Window window;
            dropFolder(*window.table, listed);
            window.table->selectAll();
            window.insertPrefix(QStringLiteral("x"));
            window.trigger("actionUndo");
        }
        // Runs the deletions that closing left posted, so whatever they free is gone before the
        // figure is taken.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (round == 0)
            afterFirst = residentKilobytes("VmHWM:");
    }
    // The peak never falls, so equal first and last figures mean no later window grew past the
    // first one's peak.
    std::printf("%ld %ld %ld\n", afterFirst, residentKilobytes("VmHWM:"), residentKilobytes("VmRSS:"));
    return 0;
}

// Runs a child of this program in one of its internal modes; returns the numbers it printed.
QList<long> childFigures(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs this same executable. It inherits the environment, including the platform set in main,
    // and makes its own scratch folder.
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // Waits without limit, because a child's listing of many files can take long.
    child.waitForFinished(-1);
    QList<long> figures;
    // A child that printed nothing still yields one figure, 0, so callers that check the count
    // skip its line.
    for (const QByteArray& figure : child.readAllStandardOutput().trimmed().split(' '))
        figures.append(figure.toLong());
    return figures;
}

void printRow(QTextStream& out,
              const QString& title,
              const QString& files,
              const QString& time,
              const QString& baseline,
              const QString& ratio)
{
    // A negative width left-aligns the title in 44 characters, and the other columns are
    // right-aligned.
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(title, -44)
               .arg(files, 8)
               .arg(time, 12)
               .arg(baseline, 12)
               .arg(ratio, 7);
    // Each row is flushed as soon as it is written, so figures show up while the later sizes are
    // still running.
    out.flush();
}

} // namespace

int main(int argc, char* argv[])
{
    // Uses the offscreen platform unless one is set, so the benchmark runs without a display.
    // Children inherit it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Set before any window exists, so records and settings land in the toolkit's test locations.
    QStandardPaths::setTestModeEnabled(true);
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("sizes"),
         QStringLiteral("File counts, comma separated."),
         QStringLiteral("list"),
         QStringLiteral("1000,10000,100000")},
        {QStringLiteral("runs"),
         QStringLiteral("Runs per size; medians are printed."),
         QStringLiteral("n"),
         QStringLiteral("5")},
        {QStringLiteral("works"),
         QStringLiteral("What to measure, comma separated: list, refused, delete, pattern, startup."),
         QStringLiteral("list"),
         QStringLiteral("list,refused,delete,pattern,startup")},
        {QStringLiteral("memory"),
         QStringLiteral("Files listed and marked for the peak memory figure (0: none)."),
         QStringLiteral("n"),
         QStringLiteral("100000")},
        {QStringLiteral("history"),
         QStringLiteral("Renames of the --memory files kept in the history, for its memory figure (0: none)."),
         QStringLiteral("n"),
         QStringLiteral("20")},
        {QStringLiteral("diagnostics"), QStringLiteral("Write the list's diagnostic lines to the error output.")},
        {QStringLiteral("startup"),
         QStringLiteral("Internal: show one window and report it."),
         QStringLiteral("which")},
        {QStringLiteral("memory-child"),
         QStringLiteral("Internal: list files and report memory."),
         QStringLiteral("n")},
        {QStringLiteral("windows"),
         QStringLiteral("Windows opened one after another, each listing and renaming the --memory files (0: none)."),
         QStringLiteral("n"),
         QStringLiteral("5")},
        {QStringLiteral("windows-child"),
         QStringLiteral("Internal: open windows one after another and report memory."),
         QStringLiteral("n")},
        {QStringLiteral("history-child"),
         QStringLiteral("Internal: rename files again and again and report memory."),
         QStringLiteral("n")},
    });
    parser.process(application);
    // The list writes a diagnostic line per sorted path and failed rename. Unless asked for,
    // they are switched off, so that the figures measure the program's work and not the terminal's.
    if (!parser.isSet(QStringLiteral("diagnostics")))
        QLoggingCategory::setFilterRules(QStringLiteral("talvero.*.debug=false"));

    // The start-up child returns before making a scratch folder, so its own time covers only
    // showing the window.
    if (parser.isSet(QStringLiteral("startup")))
        return showForStartUp(parser.value(QStringLiteral("startup")));

    // Every process makes its own temporary folder, which is removed when the process ends.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        qFatal("no temporary folder");
    if (parser.isSet(QStringLiteral("memory-child")))
        return reportMemory(parser.value(QStringLiteral("memory-child")).toInt(), scratch.path());
    if (parser.isSet(QStringLiteral("windows-child"))) {
        return reportWindowsMemory(parser.value(QStringLiteral("windows-child")).toInt(),
                                   parser.value(QStringLiteral("windows")).toInt(),
                                   scratch.path());
    }
    if (parser.isSet(QStringLiteral("history-child"))) {
        return reportHistoryMemory(parser.value(QStringLiteral("history-child")).toInt(),
                                   parser.value(QStringLiteral("history")).toInt(),
                                   scratch.path());
    }

    // A missing or unreadable count gives 0, which becomes one run.
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());
    const QStringList works = parser.value(QStringLiteral("works")).split(QLatin1Char(','));
    QTextStream out(stdout);
    out << "Talvero benchmark, medians of " << runs << " runs, files in " << scratch.path() << "\n\n";
    printRow(out,
             QStringLiteral("work"),
             QStringLiteral("files"),
             QStringLiteral("time"),
             QStringLiteral("baseline"),
             QStringLiteral("ratio"));

    // Printing follows this order. A key absent here is never printed, and a key with no figures,
    // such as one left out of --works, is skipped.
    const std::vector<std::pair<QString, QString>> titles {
        {QStringLiteral("drop"), QStringLiteral("drop the folder on the list")},
        {QStringLiteral("insert"), QStringLiteral("select all, Rename with Insert prefix")},
        {QStringLiteral("number"), QStringLiteral("select all, Rename with Serialization")},
        {QStringLiteral("rename gap"), QStringLiteral("longest unanswered time during the Insert")},
        {QStringLiteral("undo"), QStringLiteral("undo the Serialization")},
        {QStringLiteral("undo gap"), QStringLiteral("longest unanswered time during the undo")},
        {QStringLiteral("redo"), QStringLiteral("redo the Serialization")},
        {QStringLiteral("preview"), QStringLiteral("switch the preview on, every row selected")},
        {QStringLiteral("preview gap"), QStringLiteral("longest unanswered time during the preview")},
        {QStringLiteral("move"), QStringLiteral("move down and up, preview on (base: off)")},
        {QStringLiteral("refused"), QStringLiteral("select all, Rename, every name taken")},
        {QStringLiteral("delete"), QStringLiteral("select all, Delete From Disk")},
        {QStringLiteral("delete gap"), QStringLiteral("longest unanswered time during the deletion")},
        {QStringLiteral("sort"), QStringLiteral("sort ascending, then descending")},
        {QStringLiteral("remove"), QStringLiteral("remove every second row, then all rows")},
        {QStringLiteral("pattern"), QStringLiteral("work out names, a pattern giving up on each")},
    };
    for (const QString& size : parser.value(QStringLiteral("sizes")).split(QLatin1Char(','))) {
        const int count = size.toInt();
        // Each size starts with empty figures, and every run adds one value per key.
        Figures figures;
        for (int run = 0; run < runs; ++run)
            runOnce(Scenario {count, run, scratch.path() + QStringLiteral("/run"), works, figures});
        for (const auto& [key, title] : titles) {
            if (figures.measured[key].empty())
                continue;
            // The gaps, the preview and the removal have no baseline and print "-".
            const bool hasBaseline = !figures.baseline[key].empty();
            printRow(out,
                     title,
                     QString::number(count),
                     bench::milliseconds(bench::median(figures.measured[key])),
                     hasBaseline ? bench::milliseconds(bench::median(figures.baseline[key])) : QStringLiteral("-"),
                     hasBaseline ? bench::ratioText(bench::median(figures.ratio[key])) : QStringLiteral("-"));
        }
    }

    if (works.contains(QStringLiteral("startup"))) {
        Figures figures;
        // At least nine starts are taken. The program always starts before the bare window, and
        // the ratio is taken start by start.
        for (int run = 0; run < std::max(runs, 9); ++run) {
            const double program = startUp(QCoreApplication::applicationFilePath(), QStringLiteral("program"));
            figures.add(QStringLiteral("startup"),
                        program,
                        startUp(QCoreApplication::applicationFilePath(), QStringLiteral("bare")));
        }
        printRow(out,
                 QStringLiteral("start-up to the first shown main window"),
                 QStringLiteral("-"),
                 bench::milliseconds(bench::median(figures.measured["startup"])),
                 bench::milliseconds(bench::median(figures.baseline["startup"])),
                 bench::ratioText(bench::median(figures.ratio["startup"])));
    }

    const int memoryCount = parser.value(QStringLiteral("memory")).toInt();
    if (memoryCount > 0) {
        const QList<long> kilobytes = childFigures({QStringLiteral("--memory-child"), QString::number(memoryCount)});
        if (kilobytes.size() == 3) {
            // Kilobytes become megabytes by integer division. Bytes a row is the listing's growth
            // over the rows: 100000 kB across 100000 rows gives 1024.
            out << "\npeak resident set with " << memoryCount << " rows listed and marked: " << kilobytes.at(1) / 1024
                << " MB (" << kilobytes.at(0) / 1024 << " MB with the empty window, " << kilobytes.at(2) / 1024
                << " MB once listed: about " << (kilobytes.at(2) - kilobytes.at(0)) * 1024 / memoryCount
                << " bytes a row)\n";
        }
    }
    const int renames = parser.value(QStringLiteral("history")).toInt();
    // At least two renames are needed, because the per-step figure divides by renames − 1.
    if (memoryCount > 0 && renames > 1) {
        const QList<long> kilobytes = childFigures({QStringLiteral("--history-child"),
                                                    QString::number(memoryCount),
                                                    QStringLiteral("--history"),
                                                    QString::number(renames)});
        if (kilobytes.size() == 5) {
            // What each rename after the first added: its step in the history, all else being reused.
            const double perFile = (kilobytes.at(2) - kilobytes.at(1)) * 1024.0 / (renames - 1) / memoryCount;
            out << "peak resident set with " << renames << " renames of " << memoryCount
                << " files in the history: " << kilobytes.at(3) / 1024 << " MB (" << kilobytes.at(0) / 1024
                << " MB with the empty window); each step adds about " << qRound(perFile)
                << " bytes a file to the resident set, of which its record holds " << kilobytes.at(4) << "\n";
        }
    }
    const int windowCount = parser.value(QStringLiteral("windows")).toInt();
    // At least two windows are needed to compare the peak after the first with the peak after the
    // last.
    if (memoryCount > 0 && windowCount > 1) {
        const QList<long> kilobytes = childFigures({QStringLiteral("--windows-child"),
                                                    QString::number(memoryCount),
                                                    QStringLiteral("--windows"),
                                                    QString::number(windowCount)});
        if (kilobytes.size() == 3) {
            out << "peak resident set with " << windowCount << " windows one after another, each listing and renaming "
                << memoryCount << " files: " << kilobytes.at(1) / 1024 << " MB (" << kilobytes.at(0) / 1024
                << " MB after the first; " << kilobytes.at(2) / 1024 << " MB resident after the last closed)\n";
        }
    }
    return 0;
}
