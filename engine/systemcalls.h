#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// The file-system calls the engine makes, behind one seam, so that a test can count them
// or make the system refuse in ways a test machine cannot (a drive without hard links,
// say), and so that a plan can run the same decisions against a picture of the folders
// instead of the disk. Every call returns 0 or the system's error number (errno).
namespace talvero {

// A file or folder as the system knows it, whatever its name: device and inode, and when it
// was made where the file system tells, since a file made in place of a deleted one often
// gets the deleted one's inode.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    quint64 born = 0; // nanoseconds since the epoch; 0 where the file system does not say
    bool known = false;

    friend bool operator==(const FileIdentity& a, const FileIdentity& b)
    {
        return a.known == b.known && a.device == b.device && a.inode == b.inode && a.born == b.born;
    }
    friend bool operator!=(const FileIdentity& a, const FileIdentity& b) { return !(a == b); }
};

inline size_t qHash(const FileIdentity& identity, size_t seed = 0)
{
    return qHashMulti(seed, identity.device, identity.inode, identity.born, identity.known);
}

enum class EntryKind {
    File, // a regular file, or a link to one
    Folder, // a folder, or a link to one
    Other, // a link to nothing, a pipe, a socket, a device
};

struct EntryStatus
{
    FileIdentity identity;
    EntryKind kind = EntryKind::Other;
    bool isLink = false;
    qint64 size = -1; // of the entry itself, a link not followed; -1 where not told
    quint32 links = 0; // how many names the entry has; 0 where not told
};

// An entry of a folder by its exact name, and what it is.
struct FolderEntry
{
    QByteArray name;
    EntryKind kind = EntryKind::Other;
    // The listing itself says the entry is a regular file, not a link to one: nothing needs
    // asking of the disk to list it as a file.
    bool plainFile = false;
};

} // namespace talvero

Q_DECLARE_TYPEINFO(talvero::FolderEntry, Q_RELOCATABLE_TYPE);

namespace talvero {

// Every entry of a folder but "." and "..", hidden ones included, in the order the system lists them.
using FolderEntries = QList<FolderEntry>;

// An open folder. Renames inside it are made relative to it, so that a folder swapped
// for another one under the same path after it was opened is never written into.
using FolderHandle = int;
inline constexpr FolderHandle noFolder = -1;

class SystemCalls
{
public:
    virtual ~SystemCalls() = default;

    virtual int openFolder(const QByteArray& path, FolderHandle* folder) = 0;
    virtual void closeFolder(FolderHandle folder) = 0;
    virtual int folderIdentity(FolderHandle folder, FileIdentity* identity) = 0;
    // The entry itself, a link not followed; its kind is that of what a link points to.
    virtual int entryStatus(FolderHandle folder, const QByteArray& name, EntryStatus* status) = 0;
    // The status of a path as given, a last link followed (as opening it would).
    virtual int pathStatus(const QByteArray& path, EntryStatus* status) = 0;
    virtual int listFolder(FolderHandle folder, FolderEntries* entries) = 0;
    // Adds the names of the folder's entries that are not files, as listFolder tells them.
    virtual int listOtherThanFiles(FolderHandle folder, QSet<QByteArray>* names);

    // Renames within one folder and never replaces an entry: EEXIST when the name is taken.
    // EINVAL or ENOSYS where the file system cannot promise that.
    virtual int renameNoReplace(FolderHandle folder, const QByteArray& from, const QByteArray& to) = 0;
    virtual int link(FolderHandle folder, const QByteArray& from, const QByteArray& to) = 0;
    // Removes a file (never a folder).
    virtual int unlink(FolderHandle folder, const QByteArray& name) = 0;
    // Creates an empty file under the name, only where no entry has it (EEXIST otherwise), and
    // tells what it created, where made is given.
    virtual int createExclusive(FolderHandle folder, const QByteArray& name, FileIdentity* made = nullptr) = 0;
    // A rename that replaces what is at the new name: only ever called over a placeholder the
    // program created itself, on drives that offer nothing safer.
    virtual int renameReplacing(FolderHandle folder, const QByteArray& from, const QByteArray& to) = 0;
    // The path with every link and "." or ".." taken out, as the system resolves it.
    virtual int resolvePath(const QByteArray& path, QByteArray* resolved) = 0;
    virtual int currentFolder(QByteArray* path) = 0;

    // The type of the file system the folder is on, by the name the system mounts it under
    // ("ext4", "proc", "devtmpfs"); empty where the system does not say.
    virtual int fileSystemName(FolderHandle folder, QByteArray* name) = 0;
    // The longest name the folder's file system takes, as the system reports it (statfs's
    // f_namelen): in bytes on most drives; see NameLimit for the drives that count otherwise.
    virtual int longestName(FolderHandle folder, qint64* length) = 0;

    // Whether calls may be made from two threads at once: the system's own may be, a stand-in
    // that counts or plans calls may not.
    virtual bool servesManyThreads() const { return false; }
};

// Whether work on so many entries is shared with a second thread: the calls must serve two
// threads, and there must be thousands of entries, beside which starting a thread costs little.
inline bool worthASecondThread(const SystemCalls& calls, qsizetype entries)
{
    return entries >= 4096 && calls.servesManyThreads();
}

// The calls the program makes: the system's own, unless a test put others in their place.
SystemCalls& systemCalls();
// The system's own calls.
SystemCalls& nativeSystemCalls();
// Puts other calls in place of the system's for the whole program; nullptr puts the
// system's back. For tests: a drive that refuses in ways a test machine cannot, or work
// slow enough to be cancelled.
void useSystemCalls(SystemCalls* calls);

// A name or path as the system's calls take it, and as text again.
QByteArray encodedName(QStringView name);
QString decodedName(const QByteArray& name);

} // namespace talvero
