#include "engine/folderreadahead.h"

#include "names/nameparts.h"

namespace talvero {

void FolderReadAhead::start(const QList<ListedFile>& files, const SystemCalls& calls)
{
    if (begun || !worthASecondThread(calls, files.size()))
        return;
    begun = true;
    // The list is shared, not copied: its owner may go on with its own copy meanwhile.
    reading = std::thread([this, files] {
        QStringView lastFolder;
        for (const ListedFile& file : files) {
            // The files of one folder usually follow each other.
            const QStringView folderPath = directoryView(file.path);
            if (!lastFolder.isNull() && folderPath == lastFolder)
                continue;
            lastFolder = folderPath;
            engine.readAhead(folderPath, file.folder);
        }
    });
}

void FolderReadAhead::wait()
{
    if (reading.joinable())
        reading.join();
}

} // namespace talvero
