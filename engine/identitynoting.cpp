#include "engine/identitynoting.h"

#include "names/nameparts.h"

namespace talvero {

IdentityNoting::IdentityNoting(SystemCalls& calls, QStringList paths, std::function<void()> ended)
    : calls(calls), files(std::move(paths)), ended(std::move(ended)), identities(files.size(), notThere)
{
    // A stand-in for the system takes its calls one at a time, in order: it is asked here.
    if (calls.servesManyThreads())
        noting = std::thread([this] { note(); });
    else
        note();
}

IdentityNoting::~IdentityNoting()
{
    stop = true;
    if (noting.joinable())
        noting.join();
}

const QList<FileIdentity>& IdentityNoting::wait()
{
    if (noting.joinable())
        noting.join();
    return identities;
}

void IdentityNoting::note()
{
    QStringView lastFolder;
    FolderHandle folder = noFolder;
    for (qsizetype i = 0; i < files.size() && !stop.load(std::memory_order_relaxed); ++i) {
        // The files of one folder follow each other as the walk found them.
        const QStringView folderPath = directoryView(files.at(i));
        if (lastFolder.isNull() || folderPath != lastFolder) {
            if (folder != noFolder)
                calls.closeFolder(folder);
            folder = noFolder;
            lastFolder = folderPath;
            if (calls.openFolder(encodedName(folderPath), &folder) != 0)
                folder = noFolder;
        }
        EntryStatus status;
        if (folder != noFolder && calls.entryStatus(folder, encodedName(fileNameView(files.at(i))), &status) == 0
            && status.kind == EntryKind::File)
            identities[i] = status.identity;
    }
    if (folder != noFolder)
        calls.closeFolder(folder);
    done.store(true, std::memory_order_release);
    if (ended)
        ended();
}

} // namespace talvero
