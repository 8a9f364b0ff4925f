#pragma once

#include <QStringList>

#include <thread>
#include <vector>

namespace talvero {

// Takes files off the disk by name at once, but leaves the freeing of a large one's contents
// to a thread of its own. The system frees a file's blocks and cached pages when its last
// handle closes: for the record of a million renames that keeps the caller waiting for tens
// of milliseconds, which on the window's thread is a window that does not answer. The name is
// gone when remove returns, so whoever lists the folder next no longer finds it.
class LateRemoval final
{
public:
    LateRemoval() = default;
    // Waits until every file handed over is freed.
    ~LateRemoval();
    LateRemoval(const LateRemoval&) = delete;
    LateRemoval& operator=(const LateRemoval&) = delete;

    void remove(const QStringList& paths);

private:
    void wait();

    std::thread freeing;
};

} // namespace talvero
