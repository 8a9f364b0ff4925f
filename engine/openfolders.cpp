/*
 * Opens each folder of an operation once, keyed by the path as given, and answers questions about
 * its entries from what it reads the first time a question needs it. open() gives each folder an
 * entries pointer shared through listings by folder identity, so two paths to one folder see one
 * listing. entries(), holdsOtherThanAFile and noteRenamed read or update that listing. The name
 * limit, the folding and the names that are not files are each asked of the system at most once
 * per folder.
 */
#include "engine/openfolders.h"

#include <QFile>

namespace talvero {

OpenFolders::~OpenFolders()
{
    for (const auto& [path, folder] : folders)
        calls.closeFolder(folder.handle);
}

OpenFolder& OpenFolders::open(QStringView path)
{
    // The files of one folder usually follow each other.
    if (lastFolder && QStringView(*lastPath) == path)
        return *lastFolder;

    const QString key = path.toString();
    auto found = folders.find(key);
    if (found == folders.end()) {
        OpenFolder folder;
        // A folder that fails to open is still kept, with its error, so later files of that folder
        // do not try it again.
        folder.error = calls.openFolder(encodedName(path), &folder.handle);
        if (folder.error == 0) {
            calls.folderIdentity(folder.handle, &folder.identity);
        } else {
            // The handle is set back to noFolder so that isOpen() is false and no later call lists
            // or asks the failed handle.
            folder.handle = noFolder;
        }
        // A folder of unknown identity uses the default FileIdentity key, and the next line gives
        // it a fresh listing each time, so only folders with a known, equal identity share one.
        auto& listing = listings[folder.identity.known ? folder.identity : FileIdentity()];
        if (!listing || !folder.identity.known)
            listing = std::make_shared<std::optional<QHash<QByteArray, EntryKind>>>();
        folder.entries = listing;
        found = folders.emplace(key, folder).first;
    }
    // Pointers into the node-based map stay valid while more folders are added.
    lastPath = &found->first;
    lastFolder = &found->second;
    return *lastFolder;
}

const QHash<QByteArray, EntryKind>& OpenFolders::entries(OpenFolder& folder)
{
    std::optional<QHash<QByteArray, EntryKind>>& entries = *folder.entries;
    if (!entries) {
        FolderEntries listed;
        // A folder that did not open gets an empty listing, kept like any other.
        if (folder.isOpen())
            calls.listFolder(folder.handle, &listed);
        QHash<QByteArray, EntryKind> byName;
        byName.reserve(listed.size());
        for (const FolderEntry& entry : std::as_const(listed))
            byName.insert(entry.name, entry.kind);
        entries = std::move(byName);
    }
    return *entries;
}

const NameLimit& OpenFolders::nameLimit(OpenFolder& folder)
{
    if (!folder.nameLimit)
        folder.nameLimit = nameLimitOf(calls, folder.handle);
    return *folder.nameLimit;
}

NameFolding OpenFolders::folding(OpenFolder& folder)
{
    if (!folder.folding) {
        QByteArray fileSystem;
        if (folder.isOpen())
            calls.fileSystemName(folder.handle, &fileSystem);
        const NameFolding byType = nameFoldingOf(fileSystem);
        folder.folding = byType != NameFolding::None ? byType : NameFolding::Unicode;
    }
    return *folder.folding;
}

bool OpenFolders::listingShows(OpenFolder& folder, const QByteArray& name)
{
    // "." and ".." count as shown without reading the listing, while any other name starting with
    // a dot is hidden. A name not in the listing reads as Other, so it is not shown.
    if (name == "." || name == "..")
        return true;
    if (name.startsWith('.'))
        return false;
    const EntryKind kind = entries(folder).value(name, EntryKind::Other);
    return kind == EntryKind::File || kind == EntryKind::Folder;
}

bool OpenFolders::holdsOtherThanAFile(OpenFolder& folder, const QByteArray& name)
{
    // Once the whole listing is kept, it is the one in step with the operation's renames.
    // Until then, only the few names that are not files are kept, so that a rename that works
    // costs no more than its system call.
    if (*folder.entries)
        return (*folder.entries)->value(name, EntryKind::File) != EntryKind::File;
    readOtherThanFiles(folder);
    return folder.otherThanFiles->contains(name);
}

void OpenFolders::readOtherThanFiles(OpenFolder& folder)
{
    // Once the whole listing is read it answers instead, so the names that are not files are never
    // needed after that.
    if (folder.otherThanFiles || *folder.entries)
        return;
    QSet<QByteArray> names;
    if (folder.isOpen())
        calls.listOtherThanFiles(folder.handle, &names);
    folder.otherThanFiles = std::move(names);
}

bool OpenFolders::holdsOtherCaseOf(OpenFolder& folder, QStringView name)
{
    const NameFolding byDrive = folding(folder);
    const QHash<QByteArray, EntryKind>& all = entries(folder);
    for (auto entry = all.cbegin(); entry != all.cend(); ++entry) {
        const QString entryName = decodedName(entry.key());
        // The name itself does not count: only a different spelling that the drive folds to the
        // same name.
        if (entryName != name && sameFoldedName(entryName, name, byDrive))
            return true;
    }
    return false;
}

void OpenFolders::noteRenamed(OpenFolder& folder, const QByteArray& oldName, const QByteArray& newName)
{
    std::optional<QHash<QByteArray, EntryKind>>& entries = *folder.entries;
    // Before the listing is read there is nothing to update: the first read lists the folder as
    // the renames have already left it.
    if (!entries)
        return;
    const EntryKind kind = entries->take(oldName);
    entries->insert(newName, kind);
}

} // namespace talvero
