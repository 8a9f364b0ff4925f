#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace talvero {

// Answers "is this name already taken in that folder?" the way a plain listing of the
// folder would: files and subfolders count, as do "." and "..", hidden entries do not,
// and names are compared exactly (case-sensitively) even on file systems that ignore case.
//
// A folder is listed only when something is found under the name, and at most once for
// all rows of one operation, so that renaming a large folder does not list it once per
// file. Within an operation the listing is kept in step with the renames the operation
// makes; startOperation() drops it so that the next operation sees the folder as it is then.
class DirectoryNames final
{
public:
    void startOperation();
    bool isTaken(const QString& directory, const QString& fileName);
    void noteRenamed(const QString& directory, const QString& oldName, const QString& newName);

private:
    QHash<QString, QSet<QString>> listings;
};

} // namespace talvero
