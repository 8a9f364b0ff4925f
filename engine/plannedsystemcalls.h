#pragma once

#include "engine/lettercase.h"
#include "engine/namelimit.h"
#include "engine/systemcalls.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace talvero {

// The system's calls as a rename plan needs them: folders are opened and read on the disk,
// but renames change only a picture of each folder's entries, taken the first time the
// folder is opened. The same decisions as the real renames then predict their outcomes,
// the earlier files' new names seen by the later ones. Refusals only the system can make
// (permissions, a full or read-only drive) are not foreseen.
class PlannedSystemCalls final : public SystemCalls
{
public:
    explicit PlannedSystemCalls(SystemCalls& disk) : disk(disk) { }
    ~PlannedSystemCalls() override;

    int openFolder(const QByteArray& path, FolderHandle* folder) override;
    void closeFolder(FolderHandle folder) override;
    int folderIdentity(FolderHandle folder, FileIdentity* identity) override;
    int entryStatus(FolderHandle folder, const QByteArray& name, EntryStatus* status) override;
    int pathStatus(const QByteArray& path, EntryStatus* status) override;
    int listFolder(FolderHandle folder, FolderEntries* entries) override;
    // From the picture, without a copy of its files' names.
    int listOtherThanFiles(FolderHandle folder, QSet<QByteArray>* names) override;
    int renameNoReplace(FolderHandle folder, const QByteArray& from, const QByteArray& to) override;
    int link(FolderHandle folder, const QByteArray& from, const QByteArray& to) override;
    int unlink(FolderHandle folder, const QByteArray& name) override;
    int createExclusive(FolderHandle folder, const QByteArray& name, FileIdentity* made = nullptr) override;
    int renameReplacing(FolderHandle folder, const QByteArray& from, const QByteArray& to) override;
    int resolvePath(const QByteArray& path, QByteArray* resolved) override;
    int currentFolder(QByteArray* path) override;
    int fileSystemName(FolderHandle folder, QByteArray* name) override;
    int longestName(FolderHandle folder, qint64* length) override;

private:
    // An entry's name with its hash kept beside it. The files of a folder often have names of
    // one length (numbered photos), so a search in a table of 100,000 of them would otherwise
    // compare their texts at every step; and an entry taken out moves others, whose hashes it
    // then needs again.
    struct EntryName
    {
        QByteArray name;
        size_t hash;

        explicit EntryName(const QByteArray& name) : name(name), hash(qHash(name)) { }
        friend bool operator==(const EntryName& a, const EntryName& b) { return a.hash == b.hash && a.name == b.name; }
        friend size_t qHash(const EntryName& key, size_t seed = 0) { return key.hash ^ seed; }
    };

    struct Picture
    {
        FolderHandle onDisk = noFolder;
        FileIdentity identity;
        NameLimit nameLimit;
        QHash<EntryName, EntryKind> entries;
        // On a drive that ignores letter case: every entry's name by its name folded as the
        // drive folds it.
        NameFolding folding = NameFolding::None;
        std::optional<QHash<QString, QByteArray>> byFoldedName;

        QString folded(const QByteArray& name) const { return foldedName(decodedName(name), folding); }
    };

    // The name of the entry the drive finds under the name, which may differ in letter case;
    // empty where there is none.
    static QByteArray entryUnder(const Picture& picture, const EntryName& name);

    SystemCalls& disk;
    // One picture per folder however many paths lead to it; handles index the list.
    QList<Picture> pictures;
    QHash<FileIdentity, int> pictureOf;
};

} // namespace talvero
