/*
 * Makes the empty files a benchmark works on and times the plain work the program's figures are
 * set against: a loop of direct rename calls and a walk of a folder tree. Paths are encoded to
 * bytes before the timer starts, so the timed part holds only the calls; any failure stops the
 * benchmark through qFatal.
 */
#include "bench/barework.h"

#include "bench/measure.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <vector>

namespace bench {

QStringList numberedNames(int count, QString (*nameOf)(int), const QString& prefix)
{
    QStringList names;
    names.reserve(count);
    // With prefix "x" and count 3 this gives "x" + nameOf(0), "x" + nameOf(1) and "x" + nameOf(2).
    for (int i = 0; i < count; ++i)
        names.append(prefix + nameOf(i));
    return names;
}

void createFiles(const QString& folder, const QStringList& names)
{
    QDir().mkpath(folder);
    for (const QString& name : names) {
        QFile file(folder + QLatin1Char('/') + name);
        // Opening for writing creates each file empty, or empties one that exists; it closes when
        // file goes out of scope.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(file.fileName()));
    }
}

double bareRenameLoop(const QString& folder, const QStringList& oldNames, const QStringList& newNames)
{
    std::vector<QByteArray> from;
    std::vector<QByteArray> to;
    for (qsizetype i = 0; i < oldNames.size(); ++i) {
        from.push_back(QFile::encodeName(folder + QLatin1Char('/') + oldNames.at(i)));
        to.push_back(QFile::encodeName(folder + QLatin1Char('/') + newNames.at(i)));
    }
    return timed([&] {
        for (size_t i = 0; i < from.size(); ++i) {
            // RENAME_NOREPLACE makes the call fail instead of overwriting an existing target, so a
            // clash stops the run.
            if (::renameat2(AT_FDCWD, from[i].constData(), AT_FDCWD, to[i].constData(), RENAME_NOREPLACE) != 0)
                qFatal("bare rename failed");
        }
    });
}

double bareWalk(const QString& folder)
{
    return timed([&] {
        QStringList found;
        QDirIterator walk(folder, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            walk.next();
            // Folders are walked into but not gathered; the list is thrown away, since only the
            // walk's time counts.
            if (!walk.fileInfo().isDir())
                found.append(walk.filePath());
        }
    });
}

} // namespace bench
