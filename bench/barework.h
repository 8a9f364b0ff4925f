#pragma once

#include <QString>
#include <QStringList>

// The files the benchmark measures on, and the bare work its figures stand beside.
namespace bench {

// The names a benchmark's files get: the name of each number from 0 to count - 1, after the prefix.
QStringList numberedNames(int count, QString (*nameOf)(int), const QString& prefix = QString());

// Empty files of these names in the folder, made with it.
void createFiles(const QString& folder, const QStringList& names);

// The renames a loop of the bare system call makes, on full paths: the same names as the
// program's. Its time in seconds.
double bareRenameLoop(const QString& folder, const QStringList& oldNames, const QStringList& newNames);

// A bare walk of the folder and below it, every file's path gathered. Its time in seconds.
double bareWalk(const QString& folder);

} // namespace bench
