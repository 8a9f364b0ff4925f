// Measures the list's heavy work on real files and prints each figure beside a baseline
// measured in the same run on the same kind of files: what the file system and the
// toolkit can do at best. Run it through scripts/bench.sh.

#include "app/startup.h"
#include "mainwindow/frmmainwindow.h"
#include "names/filenameorder.h"
#include "names/nameparts.h"
#include "names/namerules.h"
#include "table/tabela.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <optional>
#include <vector>

namespace {

double seconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QString fileName(int index)
{
    return QStringLiteral("IMG_%1 holiday.jpg").arg(index, 6, 10, QLatin1Char('0'));
}

QStringList createFolder(const QString& folder, int count)
{
    QDir().mkpath(folder);
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString name = fileName(i);
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(file.fileName()));
        names.append(name);
    }
    return names;
}

// The renames a loop of the bare system call makes: the same names as the program's.
double bareRenameLoop(const QString& folder, const QStringList& oldNames, const QStringList& newNames)
{
    std::vector<QByteArray> from;
    std::vector<QByteArray> to;
    for (qsizetype i = 0; i < oldNames.size(); ++i) {
        from.push_back(QFile::encodeName(folder + QLatin1Char('/') + oldNames.at(i)));
        to.push_back(QFile::encodeName(folder + QLatin1Char('/') + newNames.at(i)));
    }
    QElapsedTimer timer;
    timer.start();
    for (size_t i = 0; i < from.size(); ++i) {
        if (::renameat2(AT_FDCWD, from[i].constData(), AT_FDCWD, to[i].constData(), RENAME_NOREPLACE) != 0)
            qFatal("bare rename failed");
    }
    return seconds(timer);
}

double bareWalk(const QString& folder)
{
    QElapsedTimer timer;
    timer.start();
    QStringList paths;
    QDirIterator walk(folder, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        walk.next();
        if (!walk.fileInfo().isDir())
            paths.append(walk.filePath());
    }
    return seconds(timer);
}

double bareSort(const QStringList& names)
{
    QStringList keys;
    for (const QString& name : names)
        keys.append(talvero::fileNameSortKey(name));
    QElapsedTimer timer;
    timer.start();
    std::stable_sort(keys.begin(), keys.end());
    std::stable_sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) { return b < a; });
    return seconds(timer);
}

template<typename Work>
double timed(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return seconds(timer);
}

struct Figures
{
    std::map<QString, std::vector<double>> measured;
    std::map<QString, std::vector<double>> baseline;
    std::map<QString, std::vector<double>> ratio; // run by run, so that drift between runs cancels out

    // Measures the work and its baseline one right after the other, in an order that
    // alternates from run to run.
    template<typename Work, typename Baseline>
    void measurePair(const QString& key, int run, Work work, Baseline baselineWork)
    {
        double workSeconds = 0;
        double baselineSeconds = 0;
        if (run % 2) {
            baselineSeconds = baselineWork();
            workSeconds = timed(work);
        } else {
            workSeconds = timed(work);
            baselineSeconds = baselineWork();
        }
        measured[key].push_back(workSeconds);
        baseline[key].push_back(baselineSeconds);
        ratio[key].push_back(workSeconds / baselineSeconds);
    }
};

void dropFolder(Tabela& table, const QString& folder)
{
    // A drop reaches only the widget that accepted the drag when it entered.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &drop);
}

void runOnce(int count, int run, const QString& base, Figures& figures)
{
    const QString listed = base + QStringLiteral("/listed");
    const QString bare = base + QStringLiteral("/bare");
    createFolder(listed, count);
    createFolder(bare, count);

    frmMainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");
    auto* table = window.findChild<Tabela*>(QStringLiteral("fileTable"));
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    auto* rename = window.findChild<QToolButton*>(QStringLiteral("tbRename"));
    const auto trigger
        = [&window](const char* action) { window.findChild<QAction*>(QString::fromLatin1(action))->trigger(); };

    figures.measurePair(
        QStringLiteral("drop"), run, [&] { dropFolder(*table, listed); }, [&] { return bareWalk(listed); });
    if (table->rowCount() != count)
        qFatal("the drop listed %d of %d files", table->rowCount(), count);

    // The bare loops rename the same names in the same order as the list does.
    QStringList listedNames;
    for (const QString& path : table->listedPaths())
        listedNames.append(talvero::splitPath(path).fileName);
    QStringList inserted;
    QStringList numbered;
    for (qsizetype i = 0; i < listedNames.size(); ++i) {
        inserted.append(talvero::insertedName(listedNames.at(i), QStringLiteral("x"), talvero::Placement::Prefix, 0));
        numbered.append(talvero::numberedName(inserted.at(i), 1 + int(i), talvero::Placement::Prefix, 0));
    }

    table->selectAll();
    tabs->setCurrentIndex(0);
    window.findChild<QLineEdit*>(QStringLiteral("txtInsertText"))->setText(QStringLiteral("x"));
    figures.measurePair(
        QStringLiteral("insert"),
        run,
        [&] { rename->click(); },
        [&] { return bareRenameLoop(bare, listedNames, inserted); });

    tabs->setCurrentIndex(4);
    figures.measurePair(
        QStringLiteral("number"),
        run,
        [&] { rename->click(); },
        [&] { return bareRenameLoop(bare, inserted, numbered); });
    if (!QFile::exists(listed + QLatin1Char('/') + numbered.constLast()))
        qFatal("the files were not renamed");

    figures.measurePair(
        QStringLiteral("sort"),
        run,
        [&] {
            trigger("actionSort_Ascending");
            trigger("actionSort_Descending");
        },
        [&] { return bareSort(numbered); });

    table->clearSelection();
    QItemSelection everySecond;
    for (int row = 0; row < table->rowCount(); row += 2)
        everySecond.select(table->model()->index(row, 0), table->model()->index(row, 0));
    table->selectionModel()->select(everySecond, QItemSelectionModel::Select);
    figures.measured["remove"].push_back(timed([&] {
        trigger("actionDeleteSelectedFiles");
        trigger("actionDeleteAllFiles");
    }));
    if (table->rowCount() != 0)
        qFatal("rows were left");

    QDir(base).removeRecursively();
    QDir().mkpath(base);
}

// Start-up is measured in fresh processes, from starting the process to the window being on screen.
double startUp(const QString& program, const QString& which)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {QStringLiteral("--startup"), which});
    while (process.waitForReadyRead(10000)) {
        if (process.readAll().contains("shown"))
            break;
    }
    const double elapsed = seconds(timer);
    process.waitForFinished();
    return elapsed;
}

int showForStartUp(const QString& which)
{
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
    std::puts("shown");
    std::fflush(stdout);
    return 0;
}

long residentKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    }
    return -1;
}

int reportMemory(int count, const QString& base)
{
    const QString listed = base + QStringLiteral("/listed");
    createFolder(listed, count);
    frmMainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const long before = residentKilobytes("VmRSS:");
    dropFolder(*window.findChild<Tabela*>(QStringLiteral("fileTable")), listed);
    QCoreApplication::processEvents();
    std::printf("%ld %ld\n", before, residentKilobytes("VmHWM:"));
    return 0;
}

QString ratio(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral("x");
}

QString milliseconds(double value)
{
    return QString::number(value * 1000, 'f', 1) + QStringLiteral(" ms");
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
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
        {QStringLiteral("memory"),
         QStringLiteral("Files listed for the peak memory figure (0: none)."),
         QStringLiteral("n"),
         QStringLiteral("100000")},
        {QStringLiteral("diagnostics"), QStringLiteral("Write the list's diagnostic lines to the error output.")},
        {QStringLiteral("startup"),
         QStringLiteral("Internal: show one window and report it."),
         QStringLiteral("which")},
        {QStringLiteral("memory-child"),
         QStringLiteral("Internal: list files and report memory."),
         QStringLiteral("n")},
    });
    parser.process(application);
    // The list writes a diagnostic line per file when sorting. Unless asked for, they are
    // dropped, so that the figures measure the program's work and not the terminal's.
    if (!parser.isSet(QStringLiteral("diagnostics"))) {
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type != QtDebugMsg)
                std::fprintf(stderr, "%s\n", qPrintable(message));
        });
    }

    if (parser.isSet(QStringLiteral("startup")))
        return showForStartUp(parser.value(QStringLiteral("startup")));

    QTemporaryDir scratch;
    if (!scratch.isValid())
        qFatal("no temporary folder");
    if (parser.isSet(QStringLiteral("memory-child")))
        return reportMemory(parser.value(QStringLiteral("memory-child")).toInt(), scratch.path());

    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());
    QTextStream out(stdout);
    out << "Talvero benchmark, medians of " << runs << " runs, files in " << scratch.path() << "\n\n";
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("work"), -44)
               .arg(QStringLiteral("files"), 8)
               .arg(QStringLiteral("time"), 12)
               .arg(QStringLiteral("baseline"), 12)
               .arg(QStringLiteral("ratio"), 7);
    out.flush();

    const std::vector<std::pair<QString, QString>> works {
        {QStringLiteral("drop"), QStringLiteral("drop the folder on the list")},
        {QStringLiteral("insert"), QStringLiteral("select all, Rename with Insert prefix")},
        {QStringLiteral("number"), QStringLiteral("select all, Rename with Serialization")},
        {QStringLiteral("sort"), QStringLiteral("sort ascending, then descending")},
        {QStringLiteral("remove"), QStringLiteral("remove every second row, then all rows")},
    };
    for (const QString& size : parser.value(QStringLiteral("sizes")).split(QLatin1Char(','))) {
        const int count = size.toInt();
        Figures figures;
        for (int run = 0; run < runs; ++run)
            runOnce(count, run, scratch.path() + QStringLiteral("/run"), figures);
        for (const auto& [key, title] : works) {
            const double measured = median(figures.measured[key]);
            const bool hasBaseline = !figures.baseline[key].empty();
            const double baseline = hasBaseline ? median(figures.baseline[key]) : 0;
            out << QStringLiteral("%1 %2 %3 %4 %5\n")
                       .arg(title, -44)
                       .arg(count, 8)
                       .arg(milliseconds(measured), 12)
                       .arg(hasBaseline ? milliseconds(baseline) : QStringLiteral("-"), 12)
                       .arg(hasBaseline ? ratio(median(figures.ratio[key])) : QStringLiteral("-"), 7);
            out.flush();
        }
    }

    std::vector<double> program;
    std::vector<double> bare;
    std::vector<double> ratios;
    for (int run = 0; run < std::max(runs, 9); ++run) {
        program.push_back(startUp(QCoreApplication::applicationFilePath(), QStringLiteral("program")));
        bare.push_back(startUp(QCoreApplication::applicationFilePath(), QStringLiteral("bare")));
        ratios.push_back(program.back() / bare.back());
    }
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("start-up to the first shown main window"), -44)
               .arg(QStringLiteral("-"), 8)
               .arg(milliseconds(median(program)), 12)
               .arg(milliseconds(median(bare)), 12)
               .arg(ratio(median(ratios)), 7);

    const int memoryCount = parser.value(QStringLiteral("memory")).toInt();
    if (memoryCount > 0) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--memory-child"), QString::number(memoryCount)});
        child.waitForFinished(-1);
        const QList<QByteArray> kilobytes = child.readAllStandardOutput().trimmed().split(' ');
        if (kilobytes.size() == 2) {
            out << "\npeak resident set with " << memoryCount << " rows listed: " << kilobytes.at(1).toLong() / 1024
                << " MB (" << kilobytes.at(0).toLong() / 1024 << " MB with the empty window)\n";
        }
    }
    return 0;
}
