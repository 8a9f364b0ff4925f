#include "engine/listedentries.h"

#include "names/nameparts.h"

namespace talvero {

EntryKey::EntryKey(const FileIdentity& folder, const QString& name)
    : folderIdentity(folder), entryName(name), keyHash(qHashMulti(0, folder, name))
{ }

EntryKey EntryKey::of(const FileIdentity& folder, const QString& path)
{
    return EntryKey(folder, folder.known ? fileNameView(path).toString() : path);
}

} // namespace talvero
