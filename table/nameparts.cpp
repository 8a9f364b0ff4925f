/*
 * Splits a path at its last slash into folder and file name, and the file name at its last dot
 * into base name and suffix; joinDirectory and withBaseName put them back together.
 */
#include "table/nameparts.h"

namespace talvero {

NameParts splitPath(const QString& path)
{
    NameParts parts;
    const qsizetype lastSlash = path.lastIndexOf(QLatin1Char('/'));
    if (lastSlash >= 0) {
        parts.directory = path.left(lastSlash);
        // A root keeps its slash: "/a" gives "/" and "C:/a" gives "C:/", not an empty folder or
        // "C:".
        if (parts.directory.isEmpty() || parts.directory.endsWith(QLatin1Char(':')))
            parts.directory = path.left(lastSlash + 1);
    }
    parts.fileName = path.mid(lastSlash + 1);

    // The last dot splits: "a.tar.gz" gives "a.tar" and "gz", ".bashrc" an empty base name, and
    // "a." a dot with an empty suffix.
    const qsizetype lastDot = parts.fileName.lastIndexOf(QLatin1Char('.'));
    parts.hasDot = lastDot >= 0;
    parts.baseName = parts.hasDot ? parts.fileName.left(lastDot) : parts.fileName;
    parts.suffix = parts.hasDot ? parts.fileName.mid(lastDot + 1) : QString();
    return parts;
}

QString joinDirectory(const QString& directory, const QString& fileName)
{
    // A folder that already ends in a slash, as a root does, gets no second one.
    if (directory.endsWith(QLatin1Char('/')))
        return directory + fileName;
    return directory + QLatin1Char('/') + fileName;
}

QString withBaseName(const NameParts& parts, const QString& newBaseName)
{
    // hasDot keeps a trailing dot: "a." with the new base name "b" gives "b.".
    if (!parts.hasDot)
        return newBaseName;
    return newBaseName + QLatin1Char('.') + parts.suffix;
}

} // namespace talvero
