#pragma once

#include "engine/systemcalls.h"

#include <QList>
#include <QStringList>

#include <atomic>
#include <functional>
#include <thread>

namespace talvero {

// Notes the identity of files already listed, on a thread of its own: a dropped folder is
// listed from its folders' listings alone and shown at once, while each file's device, inode
// and birth time (which only asking the disk about the file gives) follow on the second core.
// Whatever needs them waits for the noting to end.
class IdentityNoting final
{
public:
    // Starts noting the files at once, on its thread where the calls serve many threads.
    // Whenever given, ended is called once every file is noted, on the thread that noted them.
    IdentityNoting(SystemCalls& calls, QStringList paths, std::function<void()> ended = {});
    // Stops at the next file and waits for the thread.
    ~IdentityNoting();
    IdentityNoting(const IdentityNoting&) = delete;
    IdentityNoting& operator=(const IdentityNoting&) = delete;

    const QStringList& paths() const { return files; }
    bool isDone() const { return done.load(std::memory_order_acquire); }
    // Waits for the noting to end; then each file's identity, in the order of the paths. A path
    // that no longer leads to a file gets notThere: no file the disk holds matches it, so
    // nothing is ever done to whatever took that path since.
    const QList<FileIdentity>& wait();

    static constexpr FileIdentity notThere {0, 0, 0, true};

private:
    void note();

    SystemCalls& calls;
    const QStringList files;
    const std::function<void()> ended;
    QList<FileIdentity> identities;
    std::atomic_bool stop {false};
    std::atomic_bool done {false};
    std::thread noting;
};

} // namespace talvero
