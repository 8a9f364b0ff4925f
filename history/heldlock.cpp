#include "history/heldlock.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace talvero {

HeldLock::HeldLock(const QString& path, Wait wait) : path(path)
{
#ifdef Q_OS_UNIX
    // Made here only where missing, so that a lock file left to Qt's (below) is never one made
    // here, which Qt would take for the lock of a holder it cannot name.
    const QByteArray encoded = QFile::encodeName(path);
    constexpr int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW;
    bool made = false;
    handle = ::open(encoded.constData(), flags);
    if (handle < 0 && errno == ENOENT) {
        handle = ::open(encoded.constData(), flags | O_CREAT | O_EXCL, 0600);
        made = handle >= 0;
        if (handle < 0 && errno == EEXIST)
            handle = ::open(encoded.constData(), flags);
    }
    if (handle < 0)
        return;
    const int operation = wait == Wait::UntilFree ? LOCK_EX : LOCK_EX | LOCK_NB;
    int result = 0;
    do {
        result = ::flock(handle, operation);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        return;
    const bool takenByAnother = errno == EWOULDBLOCK;
    ::close(handle);
    handle = -1;
    if (takenByAnother)
        return;
    if (made)
        ::unlink(encoded.constData());
#endif
    takeLockFile(wait);
}

void HeldLock::takeLockFile(Wait wait)
{
    file = std::make_unique<QLockFile>(path);
    if (wait == Wait::UntilFree) {
        file->lock();
    } else {
        // Only a holder that has ended leaves its lock free.
        file->setStaleLockTime(0);
        file->tryLock(0);
    }
}

HeldLock::~HeldLock()
{
#ifdef Q_OS_UNIX
    if (handle >= 0)
        ::close(handle);
#endif
}

bool HeldLock::isHeld() const
{
    return handle >= 0 || (file && file->isLocked());
}

void HeldLock::removeAndRelease()
{
#ifdef Q_OS_UNIX
    if (handle >= 0) {
        // Removed while still held, so that nobody takes the lock of the file in between.
        QFile::remove(path);
        ::close(handle);
        handle = -1;
        return;
    }
#endif
    if (file)
        file->unlock();
}

} // namespace talvero
