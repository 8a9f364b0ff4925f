#include "engine/systemcalls.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(Q_OS_LINUX)
#include <sys/vfs.h>
#endif

namespace talvero {

namespace {

int lastError()
{
    return errno ? errno : EIO;
}

EntryKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryKind::File;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    return EntryKind::Other;
}

FileIdentity identityOf(const struct stat& status)
{
    return FileIdentity {quint64(status.st_dev), quint64(status.st_ino), true};
}

// What a link points to decides whether it counts as a file or a folder; a link to
// nothing counts as neither.
EntryKind targetKind(int folder, const char* name)
{
    struct stat target;
    if (::fstatat(folder, name, &target, 0) != 0)
        return EntryKind::Other;
    return kindOf(target.st_mode);
}

class PosixSystemCalls final : public SystemCalls
{
public:
    int openFolder(const QByteArray& path, FolderHandle* folder) override
    {
        *folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return *folder < 0 ? lastError() : 0;
    }

    void closeFolder(FolderHandle folder) override
    {
        if (folder >= 0)
            ::close(folder);
    }

    int folderIdentity(FolderHandle folder, FileIdentity* identity) override
    {
        struct stat status;
        if (::fstat(folder, &status) != 0)
            return lastError();
        *identity = identityOf(status);
        return 0;
    }

    int entryStatus(FolderHandle folder, const QByteArray& name, EntryStatus* status) override
    {
        struct stat entry;
        if (::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
            return lastError();
        status->identity = identityOf(entry);
        status->isLink = S_ISLNK(entry.st_mode);
        status->kind = status->isLink ? targetKind(folder, name.constData()) : kindOf(entry.st_mode);
        return 0;
    }

    int pathStatus(const QByteArray& path, EntryStatus* status) override
    {
        struct stat entry;
        if (::stat(path.constData(), &entry) != 0)
            return lastError();
        status->identity = identityOf(entry);
        status->isLink = false;
        status->kind = kindOf(entry.st_mode);
        return 0;
    }

    int listFolder(FolderHandle folder, FolderEntries* entries) override
    {
        // A fresh descriptor of its own, so that reading does not move the folder's.
        const int reading = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (reading < 0)
            return lastError();
        DIR* listing = ::fdopendir(reading);
        if (!listing) {
            const int error = lastError();
            ::close(reading);
            return error;
        }
        entries->clear();
        errno = 0;
        while (const dirent* entry = ::readdir(listing)) {
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            EntryKind kind = EntryKind::Other;
            switch (entry->d_type) {
            case DT_REG:
                kind = EntryKind::File;
                break;
            case DT_DIR:
                kind = EntryKind::Folder;
                break;
            case DT_LNK:
            case DT_UNKNOWN:
                kind = targetKind(reading, name);
                break;
            default:
                break;
            }
            entries->insert(QByteArray(name), kind);
        }
        const int error = errno;
        ::closedir(listing);
        return error;
    }

    int renameNoReplace(FolderHandle folder, const QByteArray& from, const QByteArray& to) override
    {
#if defined(Q_OS_LINUX)
        return ::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0 ? 0 : lastError();
#elif defined(Q_OS_DARWIN)
        return ::renameatx_np(folder, from.constData(), folder, to.constData(), RENAME_EXCL) == 0 ? 0 : lastError();
#else
        Q_UNUSED(folder);
        Q_UNUSED(from);
        Q_UNUSED(to);
        return ENOSYS;
#endif
    }

    int link(FolderHandle folder, const QByteArray& from, const QByteArray& to) override
    {
        return ::linkat(folder, from.constData(), folder, to.constData(), 0) == 0 ? 0 : lastError();
    }

    int unlink(FolderHandle folder, const QByteArray& name) override
    {
        return ::unlinkat(folder, name.constData(), 0) == 0 ? 0 : lastError();
    }

    int renameReplacing(FolderHandle folder, const QByteArray& from, const QByteArray& to) override
    {
        return ::renameat(folder, from.constData(), folder, to.constData()) == 0 ? 0 : lastError();
    }

    int fileSystemType(FolderHandle folder, quint64* type) override
    {
#if defined(Q_OS_LINUX)
        struct statfs status;
        if (::fstatfs(folder, &status) != 0)
            return lastError();
        *type = quint64(status.f_type);
#else
        Q_UNUSED(folder);
        *type = 0;
#endif
        return 0;
    }
};

} // namespace

QByteArray encodedName(QStringView name)
{
#if defined(Q_OS_DARWIN)
    return QFile::encodeName(name.toString());
#else
    return name.toUtf8();
#endif
}

SystemCalls& systemCalls()
{
    static PosixSystemCalls calls;
    return calls;
}

} // namespace talvero
