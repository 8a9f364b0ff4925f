#pragma once

#include "engine/systemcalls.h"

#include <QString>

#include <optional>
#include <unordered_map>

namespace talvero {

// One folder, opened once for all the files of one operation in it.
struct OpenFolder
{
    FolderHandle handle = noFolder;
    int error = 0; // why it could not be opened
    // The folder now at the path is not the one the files were listed in (the path was
    // moved away and something else put there): nothing in it belongs to the list.
    bool replaced = false;
    FileIdentity identity;
    // Every entry, read the first time a decision needs it and kept in step with the
    // operation's own renames.
    std::optional<FolderEntries> entries;

    bool usable() const { return handle != noFolder && !replaced; }
};

// The folders of one operation, each opened and checked once. Closed when this goes.
class OpenFolders final
{
public:
    explicit OpenFolders(SystemCalls& calls) : calls(calls) { }
    ~OpenFolders();
    OpenFolders(const OpenFolders&) = delete;
    OpenFolders& operator=(const OpenFolders&) = delete;

    // The folder at the path; an expected identity that is known must match the folder's.
    OpenFolder& open(QStringView path, const FileIdentity& expected);

    const FolderEntries& entries(OpenFolder& folder);

    // Whether a plain listing of the folder shows the name: files and folders (and links to
    // them) that are not hidden, and "." and "..".
    bool listingShows(OpenFolder& folder, const QByteArray& name);
    // Whether some entry's name equals this one but for letter case.
    bool holdsOtherCaseOf(OpenFolder& folder, QStringView name);

    void noteRenamed(OpenFolder& folder, const QByteArray& oldName, const QByteArray& newName);

    SystemCalls& systemCalls() { return calls; }

private:
    SystemCalls& calls;
    // Node-based, so that lastFolder stays valid while more folders are opened.
    std::unordered_map<QString, OpenFolder> folders;
    const QString* lastPath = nullptr;
    OpenFolder* lastFolder = nullptr;
};

} // namespace talvero
