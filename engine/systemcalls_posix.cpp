/*
 * Carries out the engine's file-system calls with POSIX calls relative to open folder descriptors,
 * turning each failure into an errno value. On Linux, statuses come from statx, which also gives a
 * birth time for FileIdentity; elsewhere they come from fstat or fstatat. A link is judged by what
 * it points to. Listing reads through a descriptor of its own, so the caller's handle is not
 * moved. The file-system type comes from a per-device cache filled from the mount table under a
 * mutex, which lets the one shared instance serve many threads.
 */
#include "engine/systemcalls.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(Q_OS_LINUX)
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#endif

namespace talvero {

namespace {

int lastError()
{
    // A failed call that left errno at 0 still reports an error: EIO is given so that 0, which
    // means success, never follows a failure.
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
    // Birth time starts at 0; the Linux statusAt fills it in where statx reports one.
    return FileIdentity {quint64(status.st_dev), quint64(status.st_ino), 0, true};
}

#if defined(Q_OS_LINUX)
// One call that also tells when the file was made, where the file system keeps that.
int statusAt(int folder, const char* name, int flags, struct stat* status, FileIdentity* identity)
{
    // Only the stat fields read here are filled from statx: mode, inode, device, size and link
    // count.
    struct statx extended;
    if (::statx(folder,
                name,
                flags,
                STATX_TYPE | STATX_MODE | STATX_INO | STATX_BTIME | STATX_SIZE | STATX_NLINK,
                &extended)
        != 0)
        return lastError();
    status->st_mode = extended.stx_mode;
    status->st_ino = extended.stx_ino;
    status->st_dev = makedev(extended.stx_dev_major, extended.stx_dev_minor);
    status->st_size = off_t(extended.stx_size);
    status->st_nlink = nlink_t(extended.stx_nlink);
    *identity = identityOf(*status);
    // stx_mask tells whether the file system gave a birth time; 2 seconds and 5 nanoseconds give
    // 2000000005.
    if (extended.stx_mask & STATX_BTIME)
        identity->born = quint64(extended.stx_btime.tv_sec) * 1000000000u + extended.stx_btime.tv_nsec;
    return 0;
}
#else
int statusAt(int folder, const char* name, int flags, struct stat* status, FileIdentity* identity)
{
    // AT_EMPTY_PATH with an empty name asks about the descriptor itself, which fstat does on
    // systems without statx.
    const int result = (flags & AT_EMPTY_PATH) ? ::fstat(folder, status) : ::fstatat(folder, name, status, flags);
    if (result != 0)
        return lastError();
    *identity = identityOf(*status);
    return 0;
}
#endif

// What a link points to decides whether it counts as a file or a folder; a link to
// nothing counts as neither.
EntryKind targetKind(int folder, const char* name)
{
    struct stat target;
    // Flags 0 follow the link, so a link whose target is missing counts as Other.
    if (::fstatat(folder, name, &target, 0) != 0)
        return EntryKind::Other;
    return kindOf(target.st_mode);
}

class PosixSystemCalls final : public SystemCalls
{
public:
    bool servesManyThreads() const override { return true; }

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
        // Asking of the open descriptor gives the identity of what was opened, even if its path
        // now names another folder.
        return statusAt(folder, "", AT_EMPTY_PATH, &status, identity);
    }

    int entryStatus(FolderHandle folder, const QByteArray& name, EntryStatus* status) override
    {
        struct stat entry;
        // AT_SYMLINK_NOFOLLOW gives the identity, size and link count of the link itself; only its
        // kind comes from the target.
        if (const int error = statusAt(folder, name.constData(), AT_SYMLINK_NOFOLLOW, &entry, &status->identity))
            return error;
        status->isLink = S_ISLNK(entry.st_mode);
        status->kind = status->isLink ? targetKind(folder, name.constData()) : kindOf(entry.st_mode);
        status->size = qint64(entry.st_size);
        status->links = quint32(entry.st_nlink);
        return 0;
    }

    int pathStatus(const QByteArray& path, EntryStatus* status) override
    {
        struct stat entry;
        // Flags 0 follow every link, so the entry described is never a link itself.
        if (const int error = statusAt(AT_FDCWD, path.constData(), 0, &entry, &status->identity))
            return error;
        status->isLink = false;
        status->kind = kindOf(entry.st_mode);
        status->size = qint64(entry.st_size);
        status->links = quint32(entry.st_nlink);
        return 0;
    }

    int listFolder(FolderHandle folder, FolderEntries* entries) override
    {
        // A fresh descriptor of its own, so that reading does not move the folder's.
        const int reading = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (reading < 0)
            return lastError();
        // fdopendir takes over reading and closedir below closes it; only when fdopendir fails is
        // it closed here.
        DIR* listing = ::fdopendir(reading);
        if (!listing) {
            const int error = lastError();
            ::close(reading);
            return error;
        }
        entries->clear();
        int error = 0;
        for (;;) {
            // Only readdir's own errno tells a failed read from the end of the folder.
            errno = 0;
            const dirent* entry = ::readdir(listing);
            if (!entry) {
                // A null entry with errno still 0 is the end, leaving error 0; otherwise the
                // entries read so far are kept and the error is returned.
                error = errno;
                break;
            }
            const char* name = entry->d_name;
            // Skips exactly "." and "..": names like "..a" or ".hidden" are kept.
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            EntryKind kind = EntryKind::Other;
            // A file found only through DT_UNKNOWN gets the File kind but is not marked plain.
            const bool plainFile = entry->d_type == DT_REG;
            switch (entry->d_type) {
            case DT_REG:
                kind = EntryKind::File;
                break;
            case DT_DIR:
                kind = EntryKind::Folder;
                break;
            case DT_LNK:
            case DT_UNKNOWN:
                // Links and entries of unknown type are looked up through the reading descriptor
                // with links followed.
                kind = targetKind(reading, name);
                break;
            default:
                break;
            }
            entries->append(FolderEntry {QByteArray(name), kind, plainFile});
        }
        ::closedir(listing);
        return error;
    }

    int renameNoReplace(FolderHandle folder, const QByteArray& from, const QByteArray& to) override
    {
#if defined(Q_OS_LINUX)
        // The check for a taken name and the rename are one kernel step, so nothing can take the
        // name between them.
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
        // Flags 0: a link named as from gets a new name itself; its target is not linked.
        return ::linkat(folder, from.constData(), folder, to.constData(), 0) == 0 ? 0 : lastError();
    }

    int unlink(FolderHandle folder, const QByteArray& name) override
    {
        return ::unlinkat(folder, name.constData(), 0) == 0 ? 0 : lastError();
    }

    int createExclusive(FolderHandle folder, const QByteArray& name, FileIdentity* made) override
    {
        // O_EXCL fails with EEXIST when any entry holds the name, a dangling link included; the
        // file is readable and writable by its owner only.
        const int created = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (created < 0)
            return lastError();
        // Asked of the open file itself: whatever takes the name meanwhile, this is what was made.
        struct stat status;
        // The file exists by now, so a failed status still returns success, with an identity that
        // is not known.
        if (made && statusAt(created, "", AT_EMPTY_PATH, &status, made) != 0)
            *made = FileIdentity();
        ::close(created);
        return 0;
    }

    int renameReplacing(FolderHandle folder, const QByteArray& from, const QByteArray& to) override
    {
        return ::renameat(folder, from.constData(), folder, to.constData()) == 0 ? 0 : lastError();
    }

    int resolvePath(const QByteArray& path, QByteArray* resolved) override
    {
        char* result = ::realpath(path.constData(), nullptr);
        if (!result)
            return lastError();
        *resolved = QByteArray(result);
        ::free(result);
        return 0;
    }

    int currentFolder(QByteArray* path) override
    {
        char* result = ::getcwd(nullptr, 0);
        if (!result)
            return lastError();
        *path = QByteArray(result);
        ::free(result);
        return 0;
    }

    int fileSystemName(FolderHandle folder, QByteArray* name) override
    {
        struct stat status;
        if (::fstat(folder, &status) != 0)
            return lastError();
        name->clear();
#if defined(Q_OS_LINUX)
        const QMutexLocker lock(&mountsMutex);
        // A device not in the cache makes the whole table be read again, which also picks up
        // mounts made since.
        if (!mounts.contains(status.st_dev)) {
            readMounts();
            // A device the table does not know is not looked up again.
            if (!mounts.contains(status.st_dev))
                mounts.insert(status.st_dev, QByteArray());
        }
        *name = mounts.value(status.st_dev);
        // An empty name, from a device the table never listed or from an unreadable table, falls
        // back to the statfs type number.
        if (name->isEmpty()) {
            struct statfs fileSystem;
            if (::fstatfs(folder, &fileSystem) == 0)
                *name = nameOfMagic(quint64(fileSystem.f_type));
        }
#endif
        return 0;
    }

    int longestName(FolderHandle folder, qint64* length) override
    {
        // -1 without an error: the system sets no limit.
        errno = 0;
        // Only -1 with errno set is a failure; any other value, -1 included, is passed on as it
        // stands.
        const long limit = ::fpathconf(folder, _PC_NAME_MAX);
        if (limit < 0 && errno != 0)
            return lastError();
        *length = limit;
        return 0;
    }

private:
#if defined(Q_OS_LINUX)
    // Each mount's device and file-system type, as the kernel lists them: "36 35 98:0 /a /b
    // rw master:1 - ext4 /dev/root rw".
    void readMounts()
    {
        QFile mountInfo(QStringLiteral("/proc/self/mountinfo"));
        if (!mountInfo.open(QIODevice::ReadOnly))
            return;
        const QList<QByteArray> lines = mountInfo.readAll().split('\n');
        for (const QByteArray& line : lines) {
            const QList<QByteArray> fields = line.split(' ');
            // The type follows the lone "-" field, since the optional fields before it vary in
            // number; the third field is the device as major:minor, so the example gives 98:0 and
            // ext4.
            const qsizetype separator = fields.indexOf(QByteArrayLiteral("-"));
            if (fields.size() < 3 || separator < 0 || separator + 1 >= fields.size())
                continue;
            const QList<QByteArray> device = fields.at(2).split(':');
            if (device.size() != 2)
                continue;
            mounts.insert(makedev(device.at(0).toUInt(), device.at(1).toUInt()), fields.at(separator + 1));
        }
    }

    // Where the mount table cannot be read: the types statfs tells apart by number.
    static QByteArray nameOfMagic(quint64 magic)
    {
        static const QHash<quint64, QByteArray> names {
            {0x9fa0, "proc"},
            {0x62656572, "sysfs"},
            {0x1cd1, "devpts"},
            {0x27e0eb, "cgroup"},
            {0x63677270, "cgroup2"},
            {0x64626720, "debugfs"},
            {0x74726163, "tracefs"},
            {0x73636673, "securityfs"},
            {0x6165676c, "pstore"},
            {0xcafe4a11, "bpf"},
            {0x62656570, "configfs"},
            {0x65735543, "fusectl"},
            {0x19800202, "mqueue"},
            {0x958458f6, "hugetlbfs"},
        };
        // A number not in the table gives an empty name.
        return names.value(magic);
    }

    QMutex mountsMutex;
    QHash<dev_t, QByteArray> mounts;
#endif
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

QString decodedName(const QByteArray& name)
{
    return QFile::decodeName(name);
}

SystemCalls& nativeSystemCalls()
{
    // One instance for the whole program, made on first use, so every caller shares its mount
    // cache.
    static PosixSystemCalls calls;
    return calls;
}

} // namespace talvero
