#pragma once

#include "engine/renameengine.h"
#include "engine/renamewalk.h"

#include <QList>

#include <thread>

namespace talvero {

// Reads the folders of a batch's files into its engine on a thread of its own while the new
// names are still worked out, so that what the first move in each folder reads of it is at
// hand by then. Nothing else may use the engine until wait() returns.
class FolderReadAhead final
{
public:
    explicit FolderReadAhead(RenameEngine& engine) : engine(engine) { }
    ~FolderReadAhead() { wait(); }
    FolderReadAhead(const FolderReadAhead&) = delete;
    FolderReadAhead& operator=(const FolderReadAhead&) = delete;

    // Only where the calls serve two threads and the files are many enough to be worth one;
    // a batch whose folders were not read here reads them itself.
    void start(const QList<ListedFile>& files, const SystemCalls& calls);
    bool started() const { return begun; }
    void wait();

private:
    RenameEngine& engine;
    std::thread reading;
    bool begun = false;
};

} // namespace talvero
