#include "engine/openfolders.h"

#include <QFile>

namespace talvero {

OpenFolders::~OpenFolders()
{
    for (const auto& [path, folder] : folders)
        calls.closeFolder(folder.handle);
}

OpenFolder& OpenFolders::open(QStringView path, const FileIdentity& expected)
{
    // The files of one folder usually follow each other.
    if (lastFolder && QStringView(*lastPath) == path)
        return *lastFolder;

    const QString key = path.toString();
    auto found = folders.find(key);
    if (found == folders.end()) {
        OpenFolder folder;
        folder.error = calls.openFolder(encodedName(path), &folder.handle);
        if (folder.error == 0) {
            calls.folderIdentity(folder.handle, &folder.identity);
            folder.replaced = expected.known && folder.identity.known && folder.identity != expected;
        } else {
            folder.handle = noFolder;
        }
        found = folders.emplace(key, folder).first;
    }
    lastPath = &found->first;
    lastFolder = &found->second;
    return *lastFolder;
}

const FolderEntries& OpenFolders::entries(OpenFolder& folder)
{
    if (!folder.entries) {
        FolderEntries entries;
        if (folder.usable())
            calls.listFolder(folder.handle, &entries);
        folder.entries = std::move(entries);
    }
    return *folder.entries;
}

bool OpenFolders::listingShows(OpenFolder& folder, const QByteArray& name)
{
    if (name == "." || name == "..")
        return true;
    if (name.startsWith('.'))
        return false;
    const EntryKind kind = entries(folder).value(name, EntryKind::Other);
    return kind == EntryKind::File || kind == EntryKind::Folder;
}

bool OpenFolders::holdsOtherCaseOf(OpenFolder& folder, QStringView name)
{
    const FolderEntries& all = entries(folder);
    for (auto entry = all.cbegin(); entry != all.cend(); ++entry) {
        const QString entryName = QFile::decodeName(entry.key());
        if (entryName != name && entryName.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void OpenFolders::noteRenamed(OpenFolder& folder, const QByteArray& oldName, const QByteArray& newName)
{
    if (!folder.entries)
        return;
    const EntryKind kind = folder.entries->take(oldName);
    folder.entries->insert(newName, kind);
}

} // namespace talvero
