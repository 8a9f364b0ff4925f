#include "engine/listedentries.h"

#include "names/nameparts.h"

namespace talvero {

EntryKey::EntryKey(const FileIdentity& folder, const QString& path, qsizetype nameStart)
    : folderIdentity(folder), entryPath(path), nameStart(nameStart), keyHash(qHashMulti(0, folder, name()))
{ }

EntryKey EntryKey::of(const FileIdentity& folder, const QString& path)
{
    return EntryKey(folder, path, folder.known ? fileNameStart(path) : 0);
}

} // namespace talvero
