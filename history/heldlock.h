#pragma once

#include <QString>

#ifndef Q_OS_UNIX
#include <QLockFile>

#include <memory>
#endif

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
    QString path;
#ifdef Q_OS_UNIX
    int handle = -1;
#else
    std::unique_ptr<QLockFile> file;
#endif
};

} // namespace talvero
