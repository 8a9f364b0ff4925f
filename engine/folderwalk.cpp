#include "engine/folderwalk.h"

#include "names/nameparts.h"

#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <memory>
#include <optional>
#include <thread>
#include <unordered_map>

namespace talvero {

namespace {

// The system's own file systems: what is in them stands for the running system, not for
// files a user renames, and walking them can take minutes.
bool isSystemFileSystemName(const QByteArray& name)
{
    static const QSet<QByteArray> names {
        "proc",
        "sysfs",
        "devtmpfs",
        "devpts",
        "cgroup",
        "cgroup2",
        "debugfs",
        "tracefs",
        "securityfs",
        "pstore",
        "bpf",
        "configfs",
        "fusectl",
        "mqueue",
        "hugetlbfs",
    };
    return names.contains(name);
}

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray folderPart(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray namePart(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// An open folder, closed when this goes.
class OpenedFolder
{
public:
    OpenedFolder(SystemCalls& calls, const QByteArray& path) : calls(calls)
    {
        error = calls.openFolder(path, &handle);
        if (error == 0)
            error = calls.folderIdentity(handle, &identity);
    }
    ~OpenedFolder()
    {
        if (handle != noFolder)
            calls.closeFolder(handle);
    }
    OpenedFolder(const OpenedFolder&) = delete;
    OpenedFolder& operator=(const OpenedFolder&) = delete;

    SystemCalls& calls;
    FolderHandle handle = noFolder;
    FileIdentity identity;
    int error = 0;
};

} // namespace

namespace {

// Plain ASCII reads back to the same bytes in any encoding a system uses for names: most names
// of a large folder are decided without a round trip.
bool isAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char byte) { return uchar(byte) < 0x80; });
}

} // namespace

bool decodesExactly(const QByteArray& name)
{
    return isAscii(name) || encodedName(decodedName(name)) == name;
}

namespace {

// The start of an absolute path that no ".." climbs above: "/", or on Windows a drive ("C:/")
// or a share ("//server/share/").
QByteArray rootOf(const QByteArray& absolutePath)
{
#ifdef Q_OS_WIN
    if (absolutePath.size() > 1 && absolutePath.at(1) == ':')
        return absolutePath.left(2) + '/';
    if (absolutePath.startsWith("//")) {
        const QList<QByteArray> parts = absolutePath.mid(2).split('/');
        if (parts.size() > 1)
            return "//" + parts.at(0) + '/' + parts.at(1) + '/';
    }
#else
    Q_UNUSED(absolutePath)
#endif
    return QByteArrayLiteral("/");
}

} // namespace

QByteArray cleanPath(const QByteArray& absolutePath, SystemCalls& calls)
{
    const QByteArray root = rootOf(absolutePath);
    QList<QByteArray> parts;
    for (const QByteArray& part : absolutePath.mid(root.size()).split('/')) {
        if (!part.isEmpty() && part != ".")
            parts.append(part);
    }
    const QByteArray text = root + parts.join('/');
    const qsizetype lastUp = parts.lastIndexOf(QByteArrayLiteral(".."));
    if (lastUp < 0)
        return text;
    QByteArray resolved;
    if (calls.resolvePath(root + parts.mid(0, lastUp + 1).join('/'), &resolved) != 0)
        return text; // nothing there: the path stays as written, and is found missing
    const QList<QByteArray> rest = parts.mid(lastUp + 1);
    return rest.isEmpty() ? resolved : joined(resolved, rest.join('/'));
}

QByteArray FolderWalk::absolute(const QByteArray& given)
{
#ifdef Q_OS_WIN
    // Paths are written with "/" throughout the program; a Windows name never holds a "\".
    QByteArray path = given;
    path.replace('\\', '/');
    if (path.size() > 1 && path.at(1) == ':')
        return path;
#else
    const QByteArray& path = given;
#endif
    if (path.startsWith('/'))
        return path;
    if (currentFolderPath.isEmpty())
        calls.currentFolder(&currentFolderPath);
    return joined(currentFolderPath, path);
}

void FolderWalk::addFile(const QByteArray& folderPath,
                         const FileIdentity& folder,
                         const QByteArray& name,
                         const FileIdentity& file)
{
    // The files of one folder come together: its path is read as text once.
    if (folderPath != lastFolderPath || lastFolderText.isNull()) {
        lastFolderPath = folderPath;
        lastFolderText = decodedName(folderPath);
    }
    if (!isAscii(name)) {
        files.append(FoundFile {decodedName(joined(folderPath, name)), folder, file});
        return;
    }
    QString path;
    path.reserve(lastFolderText.size() + 1 + name.size());
    path.append(lastFolderText);
    if (!lastFolderText.endsWith(QLatin1Char('/')))
        path.append(QLatin1Char('/'));
    path.append(QLatin1String(name));
    files.append(FoundFile {std::move(path), folder, file});
}

bool FolderWalk::walk(const QList<QByteArray>& chosenPaths)
{
    for (const QByteArray& chosen : chosenPaths) {
        if (chosen.isEmpty())
            continue;
        if (cancelled())
            return false;
        const QByteArray path = cleanPath(absolute(chosen), calls);
        if (!decodesExactly(path)) {
            leaveOut(path, &LeftOut::undecodableNames);
            continue;
        }
        if (path.size() > longestPath) {
            leaveOut(path, &LeftOut::tooLongPaths);
            continue;
        }
        // A chosen link is followed, whatever it leads to; a missing path, or one that is
        // neither a file nor a folder, is passed over.
        EntryStatus status;
        if (calls.pathStatus(path, &status) != 0)
            continue;
        if (status.kind == EntryKind::Folder) {
            if (!walkFolder(path))
                return false;
            deliverFound();
        } else if (status.kind == EntryKind::File) {
            const OpenedFolder folder(calls, folderPart(path));
            // A file chosen by name in a folder of the system's own file systems is left out,
            // as the folder would be: a rename there always fails.
            if (folder.error == 0 && isSystemFileSystem(folder.handle)) {
                leaveOut(path, &LeftOut::systemFiles);
                continue;
            }
            EntryStatus entry;
            if (folder.error == 0 && calls.entryStatus(folder.handle, namePart(path), &entry) == 0)
                addFile(folderPart(path), folder.identity, namePart(path), entry.identity);
            deliverFound();
        }
    }
    return !cancelled();
}

bool FolderWalk::walkFolder(const QByteArray& top)
{
    struct Pending
    {
        QByteArray path;
        FileIdentity identity; // as its parent listed it; unknown for the chosen folder
    };
    QList<Pending> pending {{top, FileIdentity()}};
    while (!pending.isEmpty()) {
        const Pending next = pending.takeLast();
        const OpenedFolder folder(calls, next.path);
        // A folder swapped for a link or another folder after its parent was read is not
        // entered.
        if (folder.error != 0 || (next.identity.known && folder.identity != next.identity)) {
            leaveOut(next.path, &LeftOut::unreadableFolders);
            continue;
        }
        if (isSystemFileSystem(folder.handle)) {
            leaveOut(next.path, &LeftOut::systemFolders);
            continue;
        }
        FolderEntries entries;
        if (calls.listFolder(folder.handle, &entries) != 0) {
            leaveOut(next.path, &LeftOut::unreadableFolders);
            continue;
        }

        // Asking the system what each entry is takes most of the walk's time in a large folder:
        // where the system's own calls serve two threads, a second one asks about the later
        // half of the entries while this one goes through the first.
        const qsizetype count = entries.size();
        const qsizetype toAsk = std::count_if(
            entries.cbegin(), entries.cend(), [this](const FolderEntry& entry) { return needsAsking(entry); });
        const qsizetype askedAhead = worthASecondThread(calls, toAsk) ? count / 2 : count;
        QList<std::optional<EntryStatus>> statuses;
        std::thread asking;
        if (askedAhead < count) {
            statuses.resize(count - askedAhead);
            asking = std::thread([&] {
                for (qsizetype i = askedAhead; i < count && !(i % 256 == 0 && cancelled()); ++i) {
                    const QByteArray& name = entries.at(i).name;
                    EntryStatus status;
                    if (!name.startsWith('.') && needsAsking(entries.at(i))
                        && calls.entryStatus(folder.handle, name, &status) == 0)
                        statuses[i - askedAhead] = status;
                }
            });
        }
        const auto waitForAsking = qScopeGuard([&] {
            if (asking.joinable())
                asking.join();
        });

        QList<Pending> subfolders;
        for (qsizetype i = 0; i < count; ++i) {
            noteProgress();
            if (cancelled())
                return false;
            if (i == askedAhead)
                asking.join();
            const QByteArray& name = entries.at(i).name;
            if (name.startsWith('.'))
                continue;
            EntryStatus status;
            if (!needsAsking(entries.at(i))) {
                status.kind = EntryKind::File;
            } else if (i >= askedAhead) {
                if (!statuses.at(i - askedAhead))
                    continue;
                status = *statuses.at(i - askedAhead);
            } else if (calls.entryStatus(folder.handle, name, &status) != 0) {
                continue;
            }
            const bool isFolder = status.kind == EntryKind::Folder && !status.isLink;
            if (!isFolder && status.kind != EntryKind::File)
                continue;
            if (!decodesExactly(name)) {
                leaveOut(joined(next.path, name), &LeftOut::undecodableNames);
                continue;
            }
            if (next.path.size() + 1 + name.size() > longestPath) {
                leaveOut(joined(next.path, name), &LeftOut::tooLongPaths);
                continue;
            }
            if (isFolder)
                subfolders.append(Pending {joined(next.path, name), status.identity});
            else
                addFile(next.path, folder.identity, name, status.identity);
        }
        // Depth first, each folder's subfolders in the order they were listed.
        for (auto subfolder = subfolders.crbegin(); subfolder != subfolders.crend(); ++subfolder)
            pending.append(*subfolder);
    }
    return true;
}

void FolderWalk::leaveOut(const QByteArray& path, int LeftOut::*reason)
{
    ++(leftOut.*reason);
    if (noteLeftOut)
        noteLeftOut(path, reason);
}

bool FolderWalk::isSystemFileSystem(FolderHandle folder)
{
    QByteArray name;
    return calls.fileSystemName(folder, &name) == 0 && isSystemFileSystemName(name);
}

void FolderWalk::noteProgress()
{
    if (++entriesSeen % 256 != 0)
        return;
    deliverFound();
    if (reportProgress)
        reportProgress(filesFound + files.size());
}

void FolderWalk::deliverFound()
{
    if (!deliver || files.isEmpty())
        return;
    filesFound += files.size();
    deliver(std::exchange(files, QList<FoundFile>()));
}

// The dialog turns a name that is not valid text into text with replacement characters.
// Such a path names another entry, or none: the chosen file is left out, and counted, when
// its folder holds a name that reads as the same text but is not.
bool FolderWalk::standsForAnUndecodableName(const QString& path)
{
    if (!path.contains(QChar::ReplacementCharacter))
        return false;
    QString folder = directoryOf(path);
    const QString name = fileNameOf(path);
    if (standsForAnUndecodableName(folder))
        return true;
    if (!name.contains(QChar::ReplacementCharacter))
        return false;
    const OpenedFolder opened(calls, encodedName(folder));
    FolderEntries entries;
    if (opened.error != 0 || calls.listFolder(opened.handle, &entries) != 0)
        return false;
    for (const FolderEntry& entry : std::as_const(entries)) {
        if (!decodesExactly(entry.name) && decodedName(entry.name) == name)
            return true;
    }
    return false;
}

void FolderWalk::addChosenFiles(const QStringList& chosenPaths)
{
    // The files of one folder usually come together; each folder is opened once.
    std::unordered_map<QByteArray, std::unique_ptr<OpenedFolder>> folders;
    for (const QString& chosen : chosenPaths) {
        if (chosen.isEmpty())
            continue;
        const QByteArray path = cleanPath(absolute(encodedName(chosen)), calls);
        if (standsForAnUndecodableName(decodedName(path))) {
            leaveOut(path, &LeftOut::undecodableNames);
            continue;
        }
        if (path.size() > longestPath) {
            leaveOut(path, &LeftOut::tooLongPaths);
            continue;
        }
        const QByteArray folderPath = folderPart(path);
        std::unique_ptr<OpenedFolder>& folder = folders[folderPath];
        if (!folder)
            folder = std::make_unique<OpenedFolder>(calls, folderPath);
        EntryStatus entry;
        const bool found = folder->error == 0 && calls.entryStatus(folder->handle, namePart(path), &entry) == 0;
        addFile(folderPath, folder->identity, namePart(path), found ? entry.identity : FileIdentity());
    }
}

} // namespace talvero
