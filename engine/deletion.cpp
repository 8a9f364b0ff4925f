/*
 * Deletes one listed file only while it is still that file: the path's folder must open and match
 * the listed folder, the entry's status is read in that folder, and a changed identity or a real
 * folder stops the unlink before it happens.
 */
#include "engine/deletion.h"

#include "names/nameparts.h"

#include <cerrno>

namespace talvero {

DeleteOutcome Deletion::remove(const DeleteRequest& request)
{
    OpenFolder& folder = folders.open(directoryView(request.path));
    if (!folder.isOpen())
        return DeleteOutcome {folder.error == ENOENT ? DeleteResult::Missing : DeleteResult::Refused, folder.error};
    if (!folder.isListed(request.folder))
        return DeleteOutcome {DeleteResult::FolderReplaced};

    SystemCalls& calls = folders.systemCalls();
    const QByteArray name = encodedName(fileNameView(request.path));
    EntryStatus status;
    if (const int error = calls.entryStatus(folder.handle, name, &status))
        return DeleteOutcome {error == ENOENT ? DeleteResult::Missing : DeleteResult::Refused, error};
    // A link to a folder counts as a file here, so unlink removes the link itself.
    const bool isFolder = status.kind == EntryKind::Folder && !status.isLink;
    // Where the listed file's identity is unknown, only the folder check and the folder test guard
    // the unlink.
    if ((request.file.known && status.identity != request.file) || isFolder)
        return DeleteOutcome {DeleteResult::FileReplaced};
    if (const int error = calls.unlink(folder.handle, name))
        return DeleteOutcome {DeleteResult::Refused, error};
    return DeleteOutcome {DeleteResult::Deleted};
}

} // namespace talvero
