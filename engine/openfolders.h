#pragma once

#include "engine/lettercase.h"
#include "engine/namelimit.h"
#include "engine/systemcalls.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <unordered_map>

namespace talvero {

// One folder, opened once for all the files of one operation in it.
struct OpenFolder
{
    FolderHandle handle = noFolder;
    int error = 0; // why it could not be opened
    FileIdentity identity;
    // Every entry by name, read the first time a decision needs it and kept in step with
    // the operation's own renames. One folder reached by two paths (through a link) shares
    // one listing, so that a rename made through either path shows in both.
    std::shared_ptr<std::optional<QHash<QByteArray, EntryKind>>> entries;
    // The names of the entries that are not files (folders, pipes, links to nothing), read
    // once: the operation never renames one of them, nor gives one's name to a file.
    std::optional<QSet<QByteArray>> otherThanFiles;
    // Asked for only where no rename call can be trusted to refuse a name the drive does not take.
    std::optional<NameLimit> nameLimit;
    // Asked for only where the drive found a name taken that differs in letter case alone.
    std::optional<NameFolding> folding;

    bool isOpen() const { return handle != noFolder; }
    // Whether this is the folder a file was listed in. When the path was moved away and
    // something else put there, nothing in the folder now at the path belongs to the list.
    bool isListed(const FileIdentity& listed) const { return !listed.known || !identity.known || identity == listed; }
};

// The folders of one operation, each opened and checked once. Closed when this goes.
class OpenFolders final
{
public:
    explicit OpenFolders(SystemCalls& calls) : calls(calls) { }
    ~OpenFolders();
    OpenFolders(const OpenFolders&) = delete;
    OpenFolders& operator=(const OpenFolders&) = delete;

    OpenFolder& open(QStringView path);

    const QHash<QByteArray, EntryKind>& entries(OpenFolder& folder);
    const NameLimit& nameLimit(OpenFolder& folder);
    // How the folder's drive compares names that differ in letter case, asked only once the
    // drive has shown that it ignores case there: a drive the program does not know by its
    // type is taken to fold as Unicode does.
    NameFolding folding(OpenFolder& folder);

    // Whether a plain listing of the folder shows the name: files and folders (and links to
    // them) that are not hidden, and "." and "..".
    bool listingShows(OpenFolder& folder, const QByteArray& name);
    // Whether something other than a file, or a link to one, holds the name.
    bool holdsOtherThanAFile(OpenFolder& folder, const QByteArray& name);
    // Reads now what holdsOtherThanAFile reads the first time it is asked about the folder.
    void readOtherThanFiles(OpenFolder& folder);
    // Whether some entry's name equals this one but for letter case, as the drive compares them.
    bool holdsOtherCaseOf(OpenFolder& folder, QStringView name);

    void noteRenamed(OpenFolder& folder, const QByteArray& oldName, const QByteArray& newName);

    SystemCalls& systemCalls() { return calls; }

private:
    SystemCalls& calls;
    // Node-based, so that lastFolder stays valid while more folders are opened.
    std::unordered_map<QString, OpenFolder> folders;
    QHash<FileIdentity, std::shared_ptr<std::optional<QHash<QByteArray, EntryKind>>>> listings;
    const QString* lastPath = nullptr;
    OpenFolder* lastFolder = nullptr;
};

} // namespace talvero
