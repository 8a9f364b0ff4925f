/*
 * Predicts the outcome of a batch of renames without touching the disk. Opening a folder reads it
 * once through the real calls: its identity, name limit, entries and how its drive compares names.
 * Those go into a picture, with an index from folded name to stored name when the drive ignores
 * letter case. Renames and creations change only that picture, and status queries and listings
 * answer from it, so later renames see earlier ones. Path lookups, the file system's name and the
 * longest name still go to the disk.
 */
#include "engine/plannedsystemcalls.h"

#include "engine/lettercase.h"

#include <QFile>

#include <cerrno>

namespace talvero {

namespace {

// How the folder's drive compares names, by its type or, where that does not say, by a name
// of the folder asked for in the other case.
NameFolding foldingOf(SystemCalls& disk, FolderHandle folder, const FolderEntries& entries)
{
    QByteArray fileSystem;
    disk.fileSystemName(folder, &fileSystem);
    const NameFolding byType = nameFoldingOf(fileSystem);
    if (byType != NameFolding::None)
        return byType;
    // Only the first entry whose name has a spelling in the other case is tried. The drive ignores
    // case if it finds that entry under the other spelling. A folder with no such name counts as
    // not folding.
    for (const FolderEntry& entry : entries) {
        const QString name = decodedName(entry.name);
        if (!otherCase(name).isEmpty())
            return namesIgnoreCase(disk, folder, name) ? NameFolding::Unicode : NameFolding::None;
    }
    return NameFolding::None;
}

} // namespace

// closeFolder does nothing here, so each real handle opened for a picture stays open until the
// planner is destroyed.
PlannedSystemCalls::~PlannedSystemCalls()
{
    for (const Picture& picture : std::as_const(pictures))
        disk.closeFolder(picture.onDisk);
}

int PlannedSystemCalls::openFolder(const QByteArray& path, FolderHandle* folder)
{
    Picture picture;
    // A disk error is returned as it is, and no picture is kept.
    if (const int error = disk.openFolder(path, &picture.onDisk))
        return error;
    disk.folderIdentity(picture.onDisk, &picture.identity);
    // A second path to a folder with a known identity gets the first picture's handle, so renames
    // through either path see each other. Its extra disk handle is closed at once. Folders of
    // unknown identity get a new picture on every open.
    if (picture.identity.known && pictureOf.contains(picture.identity)) {
        disk.closeFolder(picture.onDisk);
        *folder = pictureOf.value(picture.identity);
        return 0;
    }
    // The name limit, listing and folding are read once, before any planned change.
    picture.nameLimit = nameLimitOf(disk, picture.onDisk);
    FolderEntries listed;
    disk.listFolder(picture.onDisk, &listed);
    picture.entries.reserve(listed.size());
    for (const FolderEntry& entry : std::as_const(listed))
        picture.entries.insert(EntryName(entry.name), entry.kind);
    picture.folding = foldingOf(disk, picture.onDisk, listed);
    if (picture.folding != NameFolding::None) {
        picture.byFoldedName.emplace();
        for (const FolderEntry& entry : std::as_const(listed))
            picture.byFoldedName->insert(picture.folded(entry.name), entry.name);
    }
    *folder = FolderHandle(pictures.size());
    // The handle is the index the picture takes when it is appended below, so it must be set
    // before the append.
    if (picture.identity.known)
        pictureOf.insert(picture.identity, *folder);
    pictures.append(std::move(picture));
    return 0;
}

// Pictures outlive their handles, so a folder opened again keeps its planned changes.
void PlannedSystemCalls::closeFolder(FolderHandle) { }

int PlannedSystemCalls::folderIdentity(FolderHandle folder, FileIdentity* identity)
{
    *identity = pictures.at(folder).identity;
    return 0;
}

// The exact name is tried first, then the folded index. For example, on a folding drive holding
// "photo.JPG", a search for "photo.jpg" misses the entries but returns "photo.JPG" through the
// index. A miss there gives an empty QByteArray.
QByteArray PlannedSystemCalls::entryUnder(const Picture& picture, const EntryName& name)
{
    if (picture.entries.contains(name))
        return name.name;
    if (picture.byFoldedName)
        return picture.byFoldedName->value(picture.folded(name.name));
    return QByteArray();
}

int PlannedSystemCalls::entryStatus(FolderHandle folder, const QByteArray& name, EntryStatus* status)
{
    const Picture& picture = pictures.at(folder);
    // Kind and identity come from the stored spelling, not the one asked for.
    const EntryName found(entryUnder(picture, EntryName(name)));
    if (found.name.isEmpty())
        return ENOENT;
    // Each entry its own file, whichever spelling of its name finds it.
    status->identity = FileIdentity {picture.identity.device, quint64(found.hash), 0, true};
    status->kind = picture.entries.value(found);
    // The picture keeps no links, so no entry is reported as one.
    status->isLink = false;
    return 0;
}

int PlannedSystemCalls::pathStatus(const QByteArray& path, EntryStatus* status)
{
    return disk.pathStatus(path, status);
}

int PlannedSystemCalls::listFolder(FolderHandle folder, FolderEntries* entries)
{
    entries->clear();
    const Picture& picture = pictures.at(folder);
    entries->reserve(picture.entries.size());
    // Entries come in the hash's order, not the disk's.
    for (auto entry = picture.entries.cbegin(); entry != picture.entries.cend(); ++entry)
        entries->append(FolderEntry {entry.key().name, entry.value()});
    return 0;
}

int PlannedSystemCalls::listOtherThanFiles(FolderHandle folder, QSet<QByteArray>* names)
{
    const Picture& picture = pictures.at(folder);
    // Names are added to the caller's set, which is not cleared first.
    for (auto entry = picture.entries.cbegin(); entry != picture.entries.cend(); ++entry) {
        if (entry.value() != EntryKind::File)
            names->insert(entry.key().name);
    }
    return 0;
}

int PlannedSystemCalls::renameNoReplace(FolderHandle folder, const QByteArray& from, const QByteArray& to)
{
    Picture& picture = pictures[folder];
    const auto source = picture.entries.find(EntryName(from));
    if (source == picture.entries.end())
        return ENOENT;
    const EntryName target(to);
    // For example, renaming "a.JPG" to "a.jpg" on a folding drive finds "a.JPG", which equals
    // from, so the rename goes ahead.
    const QByteArray holder = entryUnder(picture, target);
    // A change of letter case only is the file's own name on a drive that ignores case.
    if (!holder.isEmpty() && holder != from)
        return EEXIST;
    // A refused name leaves the picture unchanged.
    if (const int refused = picture.nameLimit.refusal(to))
        return refused;
    // The kind is copied before erase, which invalidates the iterator.
    const EntryKind kind = *source;
    picture.entries.erase(source);
    picture.entries.insert(target, kind);
    if (picture.byFoldedName) {
        // For a change of case only, both names fold alike. The remove and insert then leave one
        // index entry, now pointing at the new spelling.
        picture.byFoldedName->remove(picture.folded(from));
        picture.byFoldedName->insert(picture.folded(to), to);
    }
    return 0;
}

// Planned renames never make or drop second names, so both calls answer ENOSYS.
int PlannedSystemCalls::link(FolderHandle, const QByteArray&, const QByteArray&)
{
    return ENOSYS;
}

int PlannedSystemCalls::unlink(FolderHandle, const QByteArray&)
{
    return ENOSYS;
}

int PlannedSystemCalls::createExclusive(FolderHandle folder, const QByteArray& name, FileIdentity* made)
{
    Picture& picture = pictures[folder];
    const EntryName created(name);
    // On a folding drive, a name that differs only in case from an entry already counts as
    // existing.
    if (!entryUnder(picture, created).isEmpty())
        return EEXIST;
    picture.entries.insert(created, EntryKind::File);
    if (picture.byFoldedName)
        picture.byFoldedName->insert(picture.folded(name), name);
    if (made)
        *made = FileIdentity {picture.identity.device, quint64(created.hash), 0, true};
    return 0;
}

// Nothing is ever replaced in the picture: a name already held gives EEXIST, just as in
// renameNoReplace.
int PlannedSystemCalls::renameReplacing(FolderHandle folder, const QByteArray& from, const QByteArray& to)
{
    return renameNoReplace(folder, from, to);
}

int PlannedSystemCalls::resolvePath(const QByteArray& path, QByteArray* resolved)
{
    return disk.resolvePath(path, resolved);
}

int PlannedSystemCalls::currentFolder(QByteArray* path)
{
    return disk.currentFolder(path);
}

int PlannedSystemCalls::fileSystemName(FolderHandle folder, QByteArray* name)
{
    // The picture's handle is turned into the real disk handle it holds.
    return disk.fileSystemName(pictures.at(folder).onDisk, name);
}

int PlannedSystemCalls::longestName(FolderHandle folder, qint64* length)
{
    return disk.longestName(pictures.at(folder).onDisk, length);
}

} // namespace talvero
