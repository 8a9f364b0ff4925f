#include "history/heldlock.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <QDir>
#include <qt_windows.h>

#include <string>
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
#elif defined(Q_OS_WIN)
    // A file open with no sharing is the lock: nobody else opens it while its holder keeps it
    // open, and the system closes it when the holder's process ends, however it ends.
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    for (;;) {
        const HANDLE opened = ::CreateFileW(native.c_str(),
                                            GENERIC_READ | GENERIC_WRITE | DELETE,
                                            0,
                                            nullptr,
                                            OPEN_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL,
                                            nullptr);
        if (opened != INVALID_HANDLE_VALUE) {
            windowsHandle = opened;
            return;
        }
        if (::GetLastError() != ERROR_SHARING_VIOLATION)
            break;
        if (wait == Wait::No)
            return; // held by another
        ::Sleep(20);
    }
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
#elif defined(Q_OS_WIN)
    if (windowsHandle)
        ::CloseHandle(windowsHandle);
#endif
}

bool HeldLock::isHeld() const
{
    return handle >= 0 || windowsHandle || (file && file->isLocked());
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
#elif defined(Q_OS_WIN)
    if (windowsHandle) {
        // Removed once closed: nobody else has it open, so nobody takes the lock in between.
        FILE_DISPOSITION_INFO removal {TRUE};
        ::SetFileInformationByHandle(windowsHandle, FileDispositionInfo, &removal, sizeof removal);
        ::CloseHandle(windowsHandle);
        windowsHandle = nullptr;
        return;
    }
#endif
    if (file)
        file->unlock();
}

} // namespace talvero
