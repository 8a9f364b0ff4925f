/*
 * Splits a path at its last "/" and a file name at its last ".", as copies or as views, and joins
 * a directory and a file name back together. Only "/" counts as a separator, so a backslash stays
 * part of the name.
 */
#include "names/nameparts.h"

namespace talvero {

qsizetype fileNameStart(QStringView path)
{
    // Without a "/", lastIndexOf gives -1, the start becomes 0 and the whole path is the file
    // name.
    return path.lastIndexOf(QLatin1Char('/')) + 1;
}

QStringView directoryView(QStringView path)
{
    const qsizetype lastSlash = path.lastIndexOf(QLatin1Char('/'));
    if (lastSlash < 0)
        return QStringView();
    const QStringView directory = path.left(lastSlash);
    // A root keeps its slash: "/a" gives "/", "C:/a" gives "C:/", and "/docs/a" gives "/docs".
    if (directory.isEmpty() || directory.endsWith(QLatin1Char(':')))
        return path.left(lastSlash + 1);
    return directory;
}

QStringView fileNameView(QStringView path)
{
    return path.mid(fileNameStart(path));
}

QString directoryOf(const QString& path)
{
    return directoryView(path).toString();
}

QString fileNameOf(const QString& path)
{
    const qsizetype start = fileNameStart(path);
    return start == 0 ? path : path.mid(start);
}

NameParts splitPath(const QString& path)
{
    NameParts parts;
    parts.directory = directoryOf(path);
    parts.fileName = fileNameOf(path);

    // The last dot splits the name: "a.b.txt" gives "a.b" and "txt", ".bashrc" gives an empty base
    // name, and "a." gives base "a" with an empty suffix but hasDot true.
    const qsizetype lastDot = parts.fileName.lastIndexOf(QLatin1Char('.'));
    parts.hasDot = lastDot >= 0;
    parts.baseName = parts.hasDot ? parts.fileName.left(lastDot) : parts.fileName;
    parts.suffix = parts.hasDot ? parts.fileName.mid(lastDot + 1) : QString();
    return parts;
}

QString joinDirectory(const QString& directory, const QString& fileName)
{
    // Only a root directory ends in "/", so "C:/" and "a" give "C:/a", and "/docs" and "a" give
    // "/docs/a".
    if (directory.endsWith(QLatin1Char('/')))
        return directory + fileName;
    return directory + QLatin1Char('/') + fileName;
}

QString withBaseName(const NameParts& parts, const QString& newBaseName)
{
    if (!parts.hasDot)
        return newBaseName;
    return newBaseName + QLatin1Char('.') + parts.suffix;
}

} // namespace talvero
