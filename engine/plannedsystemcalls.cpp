#include "engine/plannedsystemcalls.h"

#include <cerrno>

namespace talvero {

PlannedSystemCalls::~PlannedSystemCalls()
{
    for (const Picture& picture : std::as_const(pictures))
        disk.closeFolder(picture.onDisk);
}

int PlannedSystemCalls::openFolder(const QByteArray& path, FolderHandle* folder)
{
    Picture picture;
    if (const int error = disk.openFolder(path, &picture.onDisk))
        return error;
    disk.folderIdentity(picture.onDisk, &picture.identity);
    if (picture.identity.known && pictureOf.contains(picture.identity)) {
        disk.closeFolder(picture.onDisk);
        *folder = pictureOf.value(picture.identity);
        return 0;
    }
    picture.nameLimit = nameLimitOf(disk, picture.onDisk);
    FolderEntries listed;
    disk.listFolder(picture.onDisk, &listed);
    for (const FolderEntry& entry : std::as_const(listed))
        picture.entries.insert(entry.name, entry.kind);
    *folder = FolderHandle(pictures.size());
    if (picture.identity.known)
        pictureOf.insert(picture.identity, *folder);
    pictures.append(std::move(picture));
    return 0;
}

void PlannedSystemCalls::closeFolder(FolderHandle) { }

int PlannedSystemCalls::folderIdentity(FolderHandle folder, FileIdentity* identity)
{
    *identity = pictures.at(folder).identity;
    return 0;
}

int PlannedSystemCalls::entryStatus(FolderHandle folder, const QByteArray& name, EntryStatus* status)
{
    const Picture& picture = pictures.at(folder);
    const auto entry = picture.entries.constFind(name);
    if (entry == picture.entries.cend())
        return ENOENT;
    // Each name its own file: the plan knows no drive that ignores letter case.
    status->identity = FileIdentity {picture.identity.device, quint64(qHash(name)), 0, true};
    status->kind = *entry;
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
    for (auto entry = picture.entries.cbegin(); entry != picture.entries.cend(); ++entry)
        entries->append(FolderEntry {entry.key(), entry.value()});
    return 0;
}

int PlannedSystemCalls::renameNoReplace(FolderHandle folder, const QByteArray& from, const QByteArray& to)
{
    Picture& picture = pictures[folder];
    if (!picture.entries.contains(from))
        return ENOENT;
    if (picture.entries.contains(to))
        return EEXIST;
    if (!picture.nameLimit.takes(to))
        return ENAMETOOLONG;
    picture.entries.insert(to, picture.entries.take(from));
    return 0;
}

int PlannedSystemCalls::link(FolderHandle, const QByteArray&, const QByteArray&)
{
    return ENOSYS;
}

int PlannedSystemCalls::unlink(FolderHandle, const QByteArray&)
{
    return ENOSYS;
}

int PlannedSystemCalls::createExclusive(FolderHandle folder, const QByteArray& name)
{
    Picture& picture = pictures[folder];
    if (picture.entries.contains(name))
        return EEXIST;
    picture.entries.insert(name, EntryKind::File);
    return 0;
}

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
    return disk.fileSystemName(pictures.at(folder).onDisk, name);
}

int PlannedSystemCalls::longestName(FolderHandle folder, qint64* length)
{
    return disk.longestName(pictures.at(folder).onDisk, length);
}

} // namespace talvero
