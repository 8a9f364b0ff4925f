#pragma once

#include "engine/systemcalls.h"

#include <QSet>
#include <QString>

namespace talvero {

// What makes a listed file the same file as another: the folder it is in, known by device
// and inode, and its exact name in that folder, however the path to it was spelled. Where
// the folder could not be read, the path as given stands in for both.
class EntryKey
{
public:
    EntryKey() = default;

    static EntryKey of(const FileIdentity& folder, const QString& path);
    // The hash of the key of(folder, path) would make, without making it.
    static size_t hashOf(const FileIdentity& folder, QStringView path);

    const FileIdentity& folder() const { return folderIdentity; }
    // The exact name in the folder; the whole path while the folder is unknown.
    QStringView name() const { return QStringView(entryPath).mid(nameStart); }

    // The hash is kept with the key: a set of many keys compares the hashes of the keys it
    // passes on its way, which is far cheaper than comparing their names.
    size_t hash() const { return keyHash; }

    friend bool operator==(const EntryKey& a, const EntryKey& b)
    {
        return a.keyHash == b.keyHash && a.folderIdentity == b.folderIdentity && a.name() == b.name();
    }

private:
    EntryKey(const FileIdentity& folder, const QString& path, qsizetype nameStart);
    static qsizetype nameStartIn(const FileIdentity& folder, QStringView path);
    static size_t hashOfName(const FileIdentity& folder, QStringView name);

    FileIdentity folderIdentity;
    // The path the key was made from, shared with the list's own copy rather than a copy of
    // the name: a list of 100,000 files holds as many keys.
    QString entryPath;
    qsizetype nameStart = 0;
    size_t keyHash = 0;
};

inline size_t qHash(const EntryKey& key, size_t seed = 0)
{
    return key.hash() ^ seed;
}

using ListedEntries = QSet<EntryKey>;

} // namespace talvero
