#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace talvero {

// A lock on a file of the records folder, held for as long as its holder keeps it and let go of
// by the system when the holder's process ends, however it ends. Taking it writes nothing and
// waits for no disk: the window's thread takes such locks at start-up and after every rename.
class HeldLock final
{
public:
    enum class Wait { No, UntilFree };

    // Takes the lock, making its file where there is none; isHeld tells whether it was taken.
    HeldLock(const QString& path, Wait wait);
    // Lets go of the lock. Where the system holds it, its file stays: a lock taken by many in turn
    // keeps one file, so that nobody ever holds the lock of a file another has just removed.
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    bool isHeld() const;
    // Removes the file and lets go of the lock, for a lock nobody takes by its name again (a
    // run's own) or only while holding another lock.
    void removeAndRelease();

private:
    // Where the system keeps no locks (a network drive without its lock service), Qt's lock file
    // serves: it writes its holder into the file and syncs it,
    // which tells a lock whose holder has ended.
    void takeLockFile(Wait wait);

    QString path;
    int handle = -1;
    // On Windows: the lock file, open with no sharing.
    void* windowsHandle = nullptr;
    std::unique_ptr<QLockFile> file;
};

} // namespace talvero
