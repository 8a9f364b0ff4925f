#include "engine/systemcalls.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <qt_windows.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

// Names travel between the engine and these calls as UTF-8, whatever the system's code page,
// and reach the system as UTF-16 paths with the "\\?\" prefix, which lifts the limit of 260
// characters and passes every name to the file system exactly as given. That prefix also
// lets through names the system's own path rules would change or read as a device ("a.",
// "CON.txt"); the engine refuses those before they get here.
//
// Windows has no renames relative to an open folder. An open folder is a handle that lets
// nobody move or delete the folder while it is open, and the calls name entries by the
// folder's path, which therefore still leads to that same folder.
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
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return EBUSY;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return EINVAL;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
        return ENOSYS;
    default:
        return EIO;
    }
}

int lastError()
{
    return errorNumber(::GetLastError());
}

// Names the system gave: UTF-8 where the name is valid UTF-16; a lone surrogate half, which
// Windows allows in a name and UTF-8 cannot hold, is written as its own three bytes, so that
// the name decodes to something else than itself and the program leaves the file out rather
// than act on a name that leads nowhere.
QByteArray encodedFromSystem(const wchar_t* name, qsizetype length)
{
    const QString text = QString::fromWCharArray(name, length);
    if (text.isValidUtf16())
        return text.toUtf8();
    QByteArray encoded;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            encoded += QString(text.mid(i, 2)).toUtf8();
            ++i;
        } else if (unit.isSurrogate()) {
            const char16_t value = unit.unicode();
            encoded += char(0xE0 | (value >> 12));
            encoded += char(0x80 | ((value >> 6) & 0x3F));
            encoded += char(0x80 | (value & 0x3F));
        } else {
            encoded += QString(unit).toUtf8();
        }
    }
    return encoded;
}

QString pathText(const QByteArray& path)
{
    return QString::fromUtf8(path);
}

// The path as the system's calls take it: absolute, with backslashes, "." and ".." taken out,
// and the prefix that passes it to the file system as it stands.
std::wstring extendedPath(const QString& path)
{
    static const QString extendedStart = QStringLiteral("\\\\?\\");
    QString native = QDir::toNativeSeparators(path);
    if (native.startsWith(extendedStart))
        return native.toStdWString();
    native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (native.startsWith(QLatin1String("\\\\")))
        return (extendedStart + QLatin1String("UNC\\") + native.mid(2)).toStdWString();
    return (extendedStart + native).toStdWString();
}

// A path the system gave back, in the program's spelling: no prefix, forward slashes.
QByteArray programPath(const wchar_t* path, qsizetype length)
{
    QString text = QString::fromWCharArray(path, length);
    if (text.startsWith(QLatin1String("\\\\?\\UNC\\")))
        text = QLatin1String("\\\\") + text.mid(8);
    else if (text.startsWith(QLatin1String("\\\\?\\")))
        text = text.mid(4);
    return QDir::fromNativeSeparators(text).toUtf8();
}

class Handle final
{
public:
    explicit Handle(HANDLE handle) : handle(handle) { }
    ~Handle()
    {
        if (isOpen())
            ::CloseHandle(handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool isOpen() const { return handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle; }

private:
    HANDLE handle;
};

// Every file system Windows mounts takes names of 255 UTF-16 units at most. Told before the call,
// since what the system answers for a longer name differs from drive to drive.
bool tooLong(const QByteArray& name)
{
    return QString::fromUtf8(name).size() > 255;
}

// A name in a folder. The root of a drive already ends in the separator, and with the prefix
// the system would not take a second one.
std::wstring joined(const std::wstring& folder, const std::wstring& name)
{
    if (!folder.empty() && folder.back() == L'\\')
        return folder + name;
    return folder + L'\\' + name;
}

constexpr DWORD shareEverything = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens an entry only to ask about it, in the way that disturbs no other program: no access to
// its contents, and every kind of sharing. Folders need the backup flag to be opened at all.
HANDLE openToAsk(const std::wstring& path, bool followLink)
{
    DWORD flags = FILE_FLAG_BACKUP_SEMANTICS;
    if (!followLink)
        flags |= FILE_FLAG_OPEN_REPARSE_POINT;
    return ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, shareEverything, nullptr, OPEN_EXISTING, flags, nullptr);
}

// The identity of an open entry: the volume's serial number as the device, and the file's
// 128-bit id in the other two fields, its low half as the inode and its high half as "born".
// The high half is 0 but on ReFS, which uses all 128 bits. NTFS ids carry a sequence number,
// so that, unlike an inode, a deleted file's id is not handed to a new file, and no time of
// making is needed to tell the two apart. FAT and exFAT make their ids from where a name sits
// in its folder: a rename there may give the file another id, and the program then takes it
// for another file and leaves it alone. Where the system cannot tell the 128-bit id, the
// 64-bit index of the older call stands in.
FileIdentity identityOf(HANDLE handle, const BY_HANDLE_FILE_INFORMATION& information)
{
    FILE_ID_INFO id;
    if (::GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id)) {
        quint64 low = 0;
        quint64 high = 0;
        std::memcpy(&low, id.FileId.Identifier, sizeof low);
        std::memcpy(&high, id.FileId.Identifier + sizeof low, sizeof high);
        return FileIdentity {quint64(id.VolumeSerialNumber), low, high, true};
    }
    const quint64 index = (quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
    return FileIdentity {quint64(information.dwVolumeSerialNumber), index, 0, true};
}

bool isLinkAttribute(HANDLE handle, DWORD attributes)
{
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    // Other reparse points (cloud files, deduplicated files) are files to the user.
    FILE_ATTRIBUTE_TAG_INFO tag;
    if (!::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag))
        return false;
    return tag.ReparseTag == IO_REPARSE_TAG_SYMLINK || tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT;
}

EntryKind kindOf(HANDLE handle, DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return EntryKind::Folder;
    return ::GetFileType(handle) == FILE_TYPE_DISK ? EntryKind::File : EntryKind::Other;
}

// What a link leads to decides whether it counts as a file or a folder; a link to nothing
// counts as neither.
EntryKind targetKind(const std::wstring& path)
{
    const Handle target(openToAsk(path, true));
    BY_HANDLE_FILE_INFORMATION information;
    if (!target.isOpen() || !::GetFileInformationByHandle(target.get(), &information))
        return EntryKind::Other;
    return kindOf(target.get(), information.dwFileAttributes);
}

int statusOf(const std::wstring& path, bool followLink, EntryStatus* status)
{
    const Handle entry(openToAsk(path, followLink));
    if (!entry.isOpen())
        return lastError();
    BY_HANDLE_FILE_INFORMATION information;
    if (!::GetFileInformationByHandle(entry.get(), &information))
        return lastError();
    status->identity = identityOf(entry.get(), information);
    status->isLink = !followLink && isLinkAttribute(entry.get(), information.dwFileAttributes);
    status->kind = status->isLink ? targetKind(path) : kindOf(entry.get(), information.dwFileAttributes);
    status->size = (qint64(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    status->links = quint32(information.nNumberOfLinks);
    return 0;
}

// The file systems by the names the rest of the program knows them under, those Linux mounts
// them as: "NTFS" is "ntfs", "FAT32" is "vfat", "exFAT" is "exfat".
QByteArray fileSystemKnownAs(const wchar_t* name)
{
    const QString windowsName = QString::fromWCharArray(name);
    if (windowsName.compare(QLatin1String("FAT"), Qt::CaseInsensitive) == 0
        || windowsName.compare(QLatin1String("FAT32"), Qt::CaseInsensitive) == 0)
        return QByteArrayLiteral("vfat");
    return windowsName.toLower().toUtf8();
}

class WindowsSystemCalls final : public SystemCalls
{
public:
    bool servesManyThreads() const override { return true; }

    int openFolder(const QByteArray& path, FolderHandle* folder) override
    {
        *folder = noFolder;
        const std::wstring native = extendedPath(pathText(path));
        // Shared for reading and writing, but not for deleting: nobody moves the folder away
        // while it is open, so its path keeps leading to it.
        const HANDLE handle = ::CreateFileW(native.c_str(),
                                            FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE,
                                            nullptr,
                                            OPEN_EXISTING,
                                            FILE_FLAG_BACKUP_SEMANTICS,
                                            nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return lastError();
        BY_HANDLE_FILE_INFORMATION information;
        if (!::GetFileInformationByHandle(handle, &information)
            || !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            ::CloseHandle(handle);
            return ENOTDIR;
        }
        const QMutexLocker lock(&mutex);
        OpenFolder opened {handle, native};
        for (qsizetype i = 0; i < folders.size(); ++i) {
            if (folders.at(i).handle == INVALID_HANDLE_VALUE) {
                folders[i] = std::move(opened);
                *folder = FolderHandle(i);
                return 0;
            }
        }
        folders.append(std::move(opened));
        *folder = FolderHandle(folders.size() - 1);
        return 0;
    }

    void closeFolder(FolderHandle folder) override
    {
        const QMutexLocker lock(&mutex);
        if (folder < 0 || folder >= folders.size() || folders.at(folder).handle == INVALID_HANDLE_VALUE)
            return;
        ::CloseHandle(folders.at(folder).handle);
        folders[folder] = OpenFolder();
    }

    int folderIdentity(FolderHandle folder, FileIdentity* identity) override
    {
        const HANDLE handle = folderHandle(folder);
        BY_HANDLE_FILE_INFORMATION information;
        if (handle == INVALID_HANDLE_VALUE)
            return EBADF;
        if (!::GetFileInformationByHandle(handle, &information))
            return lastError();
        *identity = identityOf(handle, information);
        return 0;
    }

    int entryStatus(FolderHandle folder, const QByteArray& name, EntryStatus* status) override
    {
        return statusOf(pathIn(folder, name), false, status);
    }

    int pathStatus(const QByteArray& path, EntryStatus* status) override
    {
        if (const int error = statusOf(extendedPath(pathText(path)), true, status))
            return error;
        status->isLink = false;
        return 0;
    }

    int listFolder(FolderHandle folder, FolderEntries* entries) override
    {
        entries->clear();
        const std::wstring folderPath = pathOf(folder);
        if (folderPath.empty())
            return EBADF;
        const std::wstring pattern = joined(folderPath, L"*");
        WIN32_FIND_DATAW found;
        const HANDLE listing = ::FindFirstFileExW(
            pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (listing == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            return error == ERROR_FILE_NOT_FOUND ? 0 : errorNumber(error);
        }
        int error = 0;
        do {
            const wchar_t* name = found.cFileName;
            if (name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0')))
                continue;
            const qsizetype length = qsizetype(std::wcslen(name));
            EntryKind kind = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Folder : EntryKind::File;
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
                && (found.dwReserved0 == IO_REPARSE_TAG_SYMLINK || found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT))
                kind = targetKind(joined(folderPath, std::wstring(name, size_t(length))));
            // Neither a folder nor a link of any kind: the listing alone says it is a file.
            const bool plainFile
                = !(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
            entries->append(FolderEntry {encodedFromSystem(name, length), kind, plainFile});
        } while (::FindNextFileW(listing, &found));
        if (::GetLastError() != ERROR_NO_MORE_FILES)
            error = lastError();
        ::FindClose(listing);
        return error;
    }

    int renameNoReplace(FolderHandle folder, const QByteArray& from, const QByteArray& to) override
    {
        // Without MOVEFILE_REPLACE_EXISTING the system refuses an existing target in the same
        // step as the rename, and without MOVEFILE_COPY_ALLOWED it never copies the data.
        return move(folder, from, to, 0);
    }

    // Hard links are not needed here: the rename above never replaces, on every drive.
    int link(FolderHandle, const QByteArray&, const QByteArray&) override { return ENOSYS; }

    int unlink(FolderHandle folder, const QByteArray& name) override
    {
        const std::wstring path = pathIn(folder, name);
        return ::DeleteFileW(path.c_str()) ? 0 : lastError();
    }

    int createExclusive(FolderHandle folder, const QByteArray& name, FileIdentity* made) override
    {
        if (tooLong(name))
            return ENAMETOOLONG;
        const std::wstring path = pathIn(folder, name);
        const Handle created(
            ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!created.isOpen())
            return lastError();
        // Asked of the open file itself: whatever takes the name meanwhile, this is what was made.
        if (made) {
            BY_HANDLE_FILE_INFORMATION information;
            *made = ::GetFileInformationByHandle(created.get(), &information) ? identityOf(created.get(), information)
                                                                              : FileIdentity();
        }
        return 0;
    }

    int renameReplacing(FolderHandle folder, const QByteArray& from, const QByteArray& to) override
    {
        return move(folder, from, to, MOVEFILE_REPLACE_EXISTING);
    }

    int resolvePath(const QByteArray& path, QByteArray* resolved) override
    {
        const Handle entry(openToAsk(extendedPath(pathText(path)), true));
        if (!entry.isOpen())
            return lastError();
        std::vector<wchar_t> buffer(MAX_PATH);
        for (;;) {
            const DWORD length
                = ::GetFinalPathNameByHandleW(entry.get(), buffer.data(), DWORD(buffer.size()), FILE_NAME_NORMALIZED);
            if (length == 0)
                return lastError();
            if (length < buffer.size()) {
                *resolved = programPath(buffer.data(), qsizetype(length));
                return 0;
            }
            buffer.resize(length + 1);
        }
    }

    int currentFolder(QByteArray* path) override
    {
        const DWORD needed = ::GetCurrentDirectoryW(0, nullptr);
        if (needed == 0)
            return lastError();
        std::vector<wchar_t> buffer(needed);
        const DWORD length = ::GetCurrentDirectoryW(needed, buffer.data());
        if (length == 0 || length >= needed)
            return lastError();
        *path = programPath(buffer.data(), qsizetype(length));
        return 0;
    }

    int fileSystemName(FolderHandle folder, QByteArray* name) override
    {
        name->clear();
        wchar_t fileSystem[MAX_PATH + 1] = {};
        if (!volumeInformation(folder, nullptr, fileSystem))
            return lastError();
        *name = fileSystemKnownAs(fileSystem);
        return 0;
    }

    int longestName(FolderHandle folder, qint64* length) override
    {
        DWORD longest = 0;
        if (!volumeInformation(folder, &longest, nullptr))
            return lastError();
        // In UTF-16 units, as every file system Windows mounts counts them.
        *length = qint64(longest);
        return 0;
    }

private:
    struct OpenFolder
    {
        HANDLE handle = INVALID_HANDLE_VALUE;
        std::wstring path;
    };

    bool volumeInformation(FolderHandle folder, DWORD* longestName, wchar_t* fileSystem)
    {
        const HANDLE handle = folderHandle(folder);
        if (handle == INVALID_HANDLE_VALUE) {
            ::SetLastError(ERROR_INVALID_HANDLE);
            return false;
        }
        return ::GetVolumeInformationByHandleW(
            handle, nullptr, 0, nullptr, longestName, nullptr, fileSystem, fileSystem ? MAX_PATH + 1 : 0);
    }

    int move(FolderHandle folder, const QByteArray& from, const QByteArray& to, DWORD flags)
    {
        if (tooLong(to))
            return ENAMETOOLONG;
        const std::wstring source = pathIn(folder, from);
        const std::wstring target = pathIn(folder, to);
        return ::MoveFileExW(source.c_str(), target.c_str(), flags) ? 0 : lastError();
    }

    HANDLE folderHandle(FolderHandle folder)
    {
        const QMutexLocker lock(&mutex);
        return folder >= 0 && folder < folders.size() ? folders.at(folder).handle : INVALID_HANDLE_VALUE;
    }

    std::wstring pathOf(FolderHandle folder)
    {
        const QMutexLocker lock(&mutex);
        return folder >= 0 && folder < folders.size() ? folders.at(folder).path : std::wstring();
    }

    // Empty for a folder that is not open, which names nothing.
    std::wstring pathIn(FolderHandle folder, const QByteArray& name)
    {
        const std::wstring folderPath = pathOf(folder);
        if (folderPath.empty())
            return folderPath;
        return joined(folderPath, QString::fromUtf8(name).toStdWString());
    }

    QMutex mutex;
    QList<OpenFolder> folders;
};

} // namespace

QByteArray encodedName(QStringView name)
{
    return name.toUtf8();
}

QString decodedName(const QByteArray& name)
{
    return QString::fromUtf8(name);
}

SystemCalls& nativeSystemCalls()
{
    static WindowsSystemCalls calls;
    return calls;
}

} // namespace talvero
