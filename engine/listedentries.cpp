/*
 * Builds the keys of listed files. The name starts after the folder part only where the folder is
 * known, else it is the whole path; hashOf uses the same start and hash, so it matches of()
 * without making a key.
 */
#include "engine/listedentries.h"

#include "names/nameparts.h"

namespace talvero {

EntryKey::EntryKey(const FileIdentity& folder, const QString& path, qsizetype nameStart)
    : folderIdentity(folder), entryPath(path), nameStart(nameStart), keyHash(hashOfName(folder, name()))
{ }

EntryKey EntryKey::of(const FileIdentity& folder, const QString& path)
{
    return EntryKey(folder, path, nameStartIn(folder, path));
}

size_t EntryKey::hashOf(const FileIdentity& folder, QStringView path)
{
    return hashOfName(folder, path.mid(nameStartIn(folder, path)));
}

qsizetype EntryKey::nameStartIn(const FileIdentity& folder, QStringView path)
{
    return folder.known ? fileNameStart(path) : 0;
}

size_t EntryKey::hashOfName(const FileIdentity& folder, QStringView name)
{
    return qHashMulti(0, folder, name);
}

} // namespace talvero
