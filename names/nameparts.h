#pragma once

#include <QString>

namespace talvero {

// A full path taken apart the way every rename operation sees it:
// "/docs/a.b.txt" has directory "/docs", file name "a.b.txt", base name "a.b" and suffix "txt".
// Only the base name is ever changed; the suffix keeps its letters as they are.
struct NameParts
{
    QString directory; // a root keeps its separator: "/" or "C:/"
    QString fileName;
    QString baseName; // the whole file name when it has no "."
    QString suffix; // empty when the file name has no "."
    bool hasDot = false;
};

NameParts splitPath(const QString& path);
QString directoryOf(const QString& path);
QString fileNameOf(const QString& path);

// The same parts as views into the path, for work that runs once per file of a large list.
QStringView directoryView(QStringView path);
QStringView fileNameView(QStringView path);
// The length of the path up to and including its last "/": where the file name starts.
qsizetype fileNameStart(QStringView path);

// directory + "/" + fileName, without doubling the separator of a root directory.
QString joinDirectory(const QString& directory, const QString& fileName);

// The file name with a new base name. The "." is written only when the original name
// had one, so a name never gains a dot it did not have.
QString withBaseName(const NameParts& parts, const QString& newBaseName);

} // namespace talvero
