#include "engine/systemcalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <qt_windows.h>

#include <cerrno>

// Windows has no renames relative to an open folder: a handle stands for the folder's path,
// and every call works on full paths.
namespace talvero {

namespace {

int errorNumber(DWORD error)
{
    switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    default:
        return EIO;
    }
}

std::wstring nativePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
}

EntryStatus statusOf(const QFileInfo& info)
{
    EntryStatus status;
    status.isLink = info.isSymLink();
    status.kind = info.isFile() ? EntryKind::File : info.isDir() ? EntryKind::Folder : EntryKind::Other;
    status.size = info.size();
    return status;
}

class WindowsSystemCalls final : public SystemCalls
{
public:
    int openFolder(const QByteArray& path, FolderHandle* folder) override
    {
        const QString decoded = QFile::decodeName(path);
        if (!QFileInfo(decoded).isDir())
            return ENOENT;
        const QMutexLocker lock(&mutex);
        folders.append(decoded);
        *folder = FolderHandle(folders.size() - 1);
        return 0;
    }

    void closeFolder(FolderHandle) override { }

    int folderIdentity(FolderHandle, FileIdentity* identity) override
    {
        *identity = FileIdentity();
        return 0;
    }

    int entryStatus(FolderHandle folder, const QByteArray& name, EntryStatus* status) override
    {
        const QFileInfo info(pathIn(folder, name));
        if (!info.exists() && !info.isSymLink())
            return ENOENT;
        *status = statusOf(info);
        return 0;
    }

    int pathStatus(const QByteArray& path, EntryStatus* status) override
    {
        const QFileInfo info(QFile::decodeName(path));
        if (!info.exists())
            return ENOENT;
        *status = statusOf(info);
        return 0;
    }

    int listFolder(FolderHandle folder, FolderEntries* entries) override
    {
        entries->clear();
        const QDir listing(folderPath(folder));
        if (!listing.exists())
            return ENOENT;
        const QFileInfoList infos
            = listing.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& info : infos)
            entries->append(FolderEntry {QFile::encodeName(info.fileName()), statusOf(info).kind});
        return 0;
    }

    int renameNoReplace(FolderHandle folder, const QByteArray& from, const QByteArray& to) override
    {
        // Without MOVEFILE_REPLACE_EXISTING an existing target is refused, and without
        // MOVEFILE_COPY_ALLOWED the data is never copied.
        const std::wstring source = nativePath(pathIn(folder, from));
        const std::wstring target = nativePath(pathIn(folder, to));
        return ::MoveFileExW(source.c_str(), target.c_str(), 0) ? 0 : errorNumber(::GetLastError());
    }

    int link(FolderHandle, const QByteArray&, const QByteArray&) override { return ENOSYS; }

    int unlink(FolderHandle folder, const QByteArray& name) override
    {
        const std::wstring path = nativePath(pathIn(folder, name));
        return ::DeleteFileW(path.c_str()) ? 0 : errorNumber(::GetLastError());
    }

    int createExclusive(FolderHandle folder, const QByteArray& name, FileIdentity* made) override
    {
        if (made)
            *made = FileIdentity();
        const std::wstring path = nativePath(pathIn(folder, name));
        const HANDLE created
            = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE)
            return errorNumber(::GetLastError());
        ::CloseHandle(created);
        return 0;
    }

    int renameReplacing(FolderHandle folder, const QByteArray& from, const QByteArray& to) override
    {
        return renameNoReplace(folder, from, to);
    }

    int resolvePath(const QByteArray& path, QByteArray* resolved) override
    {
        const QString canonical = QFileInfo(QFile::decodeName(path)).canonicalFilePath();
        if (canonical.isEmpty())
            return ENOENT;
        *resolved = QFile::encodeName(canonical);
        return 0;
    }

    int currentFolder(QByteArray* path) override
    {
        *path = QFile::encodeName(QDir::currentPath());
        return 0;
    }

    int fileSystemName(FolderHandle, QByteArray* name) override
    {
        name->clear();
        return 0;
    }

    int longestName(FolderHandle, qint64* length) override
    {
        // What every file system Windows mounts takes (NTFS, FAT, exFAT, ReFS), in UTF-16 units.
        *length = 255;
        return 0;
    }

private:
    QString folderPath(FolderHandle folder)
    {
        const QMutexLocker lock(&mutex);
        return folders.value(folder);
    }

    QString pathIn(FolderHandle folder, const QByteArray& name)
    {
        return folderPath(folder) + QLatin1Char('/') + QFile::decodeName(name);
    }

    QMutex mutex;
    QList<QString> folders;
};

} // namespace

QByteArray encodedName(QStringView name)
{
    return QFile::encodeName(name.toString());
}

SystemCalls& nativeSystemCalls()
{
    static WindowsSystemCalls calls;
    return calls;
}

} // namespace talvero
