#include "history/heldlock.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace talvero {

#ifdef Q_OS_UNIX

HeldLock::HeldLock(const QString& path, Wait wait) : path(path)
{
    handle = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (handle < 0)
        return;
    const int operation = wait == Wait::UntilFree ? LOCK_EX : LOCK_EX | LOCK_NB;
    int result = 0;
    do {
        result = ::flock(handle, operation);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(handle);
        handle = -1;
    }
}

HeldLock::~HeldLock()
{
    if (handle >= 0)
        ::close(handle);
}

bool HeldLock::isHeld() const
{
    return handle >= 0;
}

void HeldLock::removeAndRelease()
{
    if (handle < 0)
        return;
    // Removed while still held, so that nobody takes the lock of the file in between.
    QFile::remove(path);
    ::close(handle);
    handle = -1;
}

#else

// Elsewhere Qt's lock file serves: it writes its holder into the file, which tells a lock whose
// holder has ended.
HeldLock::HeldLock(const QString& path, Wait wait) : path(path), file(std::make_unique<QLockFile>(path))
{
    if (wait == Wait::UntilFree) {
        file->lock();
    } else {
        // Only a holder that has ended leaves its lock free.
        file->setStaleLockTime(0);
        file->tryLock(0);
    }
}

HeldLock::~HeldLock() = default;

bool HeldLock::isHeld() const
{
    return file->isLocked();
}

void HeldLock::removeAndRelease()
{
    file->unlock();
}

#endif

} // namespace talvero
