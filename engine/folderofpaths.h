#pragma once

#include "engine/systemcalls.h"
#include "names/nameparts.h"

namespace talvero {

// Opens the folder of each path in turn, and keeps it open while the next paths are in the same
// folder: the files of one folder usually follow each other. Closed when this goes.
class FolderOfPaths final
{
public:
    explicit FolderOfPaths(SystemCalls& calls) : calls(calls) { }
    ~FolderOfPaths() { close(); }
    FolderOfPaths(const FolderOfPaths&) = delete;
    FolderOfPaths& operator=(const FolderOfPaths&) = delete;

    // The open folder the path is in, or noFolder where it cannot be opened. The path must
    // live until the next call.
    FolderHandle of(QStringView path)
    {
        const QStringView folderPath = directoryView(path);
        if (!lastFolder.isNull() && folderPath == lastFolder)
            return folder;
        close();
        lastFolder = folderPath;
        if (calls.openFolder(encodedName(folderPath), &folder) != 0)
            folder = noFolder;
        return folder;
    }

private:
    void close()
    {
        if (folder != noFolder)
            calls.closeFolder(folder);
        folder = noFolder;
    }

    SystemCalls& calls;
    QStringView lastFolder;
    FolderHandle folder = noFolder;
};

} // namespace talvero
