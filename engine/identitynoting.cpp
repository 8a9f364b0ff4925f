/*
 * Notes each path's file identity, on a thread of its own or, where the calls take one thread at a
 * time, at once in the constructor. note() opens each path's folder through FolderOfPaths and asks
 * the disk about its name there; only an entry that is a file gets its identity, so any other path
 * keeps notThere. wait() joins the thread before identities are read.
 */
#include "engine/identitynoting.h"

#include "engine/folderofpaths.h"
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
    FolderOfPaths folders(calls);
    // stop is checked before each path, so the destructor ends the loop at the next one; paths not
    // reached keep notThere.
    for (qsizetype i = 0; i < files.size() && !stop.load(std::memory_order_relaxed); ++i) {
        const FolderHandle folder = folders.of(files.at(i));
        EntryStatus status;
        if (folder != noFolder && calls.entryStatus(folder, encodedName(fileNameView(files.at(i))), &status) == 0
            && status.kind == EntryKind::File)
            identities[i] = status.identity;
    }
    done.store(true, std::memory_order_release);
    if (ended)
        ended();
}

} // namespace talvero
