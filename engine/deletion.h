#pragma once

#include "engine/openfolders.h"
#include "engine/systemcalls.h"

#include <QString>

namespace talvero {

// A listed file to delete from the disk, with the folder and the file as they were listed.
struct DeleteRequest
{
    QString path;
    FileIdentity folder;
    FileIdentity file;
};

enum class DeleteResult {
    Deleted,
    Missing, // nothing under the name any more
    FolderReplaced, // the folder at the path is not the one the file was listed in
    FileReplaced, // another file (or a folder) now holds the name
    Refused, // the system refused; its error number says why
};

struct DeleteOutcome
{
    DeleteResult result = DeleteResult::Refused;
    int systemError = 0;

    bool deleted() const { return result == DeleteResult::Deleted; }
};

// Deletes the files of one Delete From Disk, each only if it is still the very file that
// was listed: in the folder it was listed in, and the same file by device and inode. A file
// the user did not list is never deleted, whatever now stands under a listed path.
class Deletion final
{
public:
    explicit Deletion(SystemCalls& calls) : folders(calls) { }

    DeleteOutcome remove(const DeleteRequest& request);

private:
    OpenFolders folders;
};

} // namespace talvero
