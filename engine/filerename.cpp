#include "engine/filerename.h"

#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_LINUX)
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_DARWIN)
#include <cstdio>
#elif defined(Q_OS_WIN)
#include <qt_windows.h>
#else
#include <unistd.h>
#endif

namespace talvero {

namespace {

#if defined(Q_OS_LINUX)

bool renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0;
}

bool isSameFile(const QByteArray& path, const QByteArray& otherPath)
{
    struct stat first;
    struct stat second;
    return ::lstat(path.constData(), &first) == 0 && ::lstat(otherPath.constData(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// On a file system that ignores letter case, "photo.JPG" and "photo.jpg" are one entry, so
// the no-replace rename sees the new name as taken. Going through a free temporary name
// changes the case without ever letting go of the file.
bool renameCaseOnly(const QString& oldPath, const QString& newPath)
{
    const QByteArray from = QFile::encodeName(oldPath);
    const QByteArray to = QFile::encodeName(newPath);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray temporary = to + ".talvero-" + QByteArray::number(attempt);
        if (!renameNoReplace(from, temporary)) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        if (renameNoReplace(temporary, to))
            return true;
        renameNoReplace(temporary, from);
        return false;
    }
    return false;
}

bool renameOnSystem(const QString& oldPath, const QString& newPath)
{
    const QByteArray from = QFile::encodeName(oldPath);
    const QByteArray to = QFile::encodeName(newPath);
    if (renameNoReplace(from, to))
        return true;
    if (errno == EEXIST && oldPath.compare(newPath, Qt::CaseInsensitive) == 0 && isSameFile(from, to))
        return renameCaseOnly(oldPath, newPath);
    if (errno == EINVAL || errno == ENOSYS) {
        // A file system without the no-replace flag: a hard link fails on an existing name
        // just as safely, and the old name is dropped only once the new one is in place.
        if (::link(from.constData(), to.constData()) == 0) {
            if (::unlink(from.constData()) == 0)
                return true;
            ::unlink(to.constData());
        }
    }
    return false;
}

#elif defined(Q_OS_DARWIN)

bool renameOnSystem(const QString& oldPath, const QString& newPath)
{
    return ::renamex_np(QFile::encodeName(oldPath).constData(), QFile::encodeName(newPath).constData(), RENAME_EXCL)
        == 0;
}

#elif defined(Q_OS_WIN)

bool renameOnSystem(const QString& oldPath, const QString& newPath)
{
    // Without MOVEFILE_REPLACE_EXISTING an existing target is refused, and without
    // MOVEFILE_COPY_ALLOWED the data is never copied.
    const QString from = QFileInfo(oldPath).absoluteFilePath().replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QString to = QFileInfo(newPath).absoluteFilePath().replace(QLatin1Char('/'), QLatin1Char('\\'));
    return ::MoveFileExW(
        reinterpret_cast<const wchar_t*>(from.utf16()), reinterpret_cast<const wchar_t*>(to.utf16()), 0);
}

#else

bool renameOnSystem(const QString& oldPath, const QString& newPath)
{
    const QByteArray from = QFile::encodeName(oldPath);
    const QByteArray to = QFile::encodeName(newPath);
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    if (::unlink(from.constData()) == 0)
        return true;
    ::unlink(to.constData());
    return false;
}

#endif

} // namespace

bool renameWithoutReplacing(const QString& oldPath, const QString& newPath)
{
    if (!QStringView(newPath).isValidUtf16() || newPath.contains(QChar::Null))
        return false;
    return renameOnSystem(oldPath, newPath);
}

} // namespace talvero
