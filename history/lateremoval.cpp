#include "history/lateremoval.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace talvero {

#ifdef Q_OS_UNIX
namespace {

// Smaller files are freed at once: a thread for them would cost more than it saves.
constexpr off_t freedAside = off_t(1) << 20;

} // namespace
#endif

LateRemoval::~LateRemoval()
{
    wait();
}

void LateRemoval::remove(const QStringList& paths)
{
#ifdef Q_OS_UNIX
    std::vector<int> held;
    for (const QString& path : paths) {
        const QByteArray encoded = QFile::encodeName(path);
        // Held open across the removal, the file's contents outlive its name until the handle
        // closes.
        const int handle = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        struct stat status;
        const bool large = handle >= 0 && ::fstat(handle, &status) == 0 && status.st_size >= freedAside;
        const bool removed = ::unlink(encoded.constData()) == 0;
        if (removed && large)
            held.push_back(handle);
        else if (handle >= 0)
            ::close(handle);
    }
    if (held.empty())
        return;
    wait();
    freeing = std::thread([held = std::move(held)] {
        for (int handle : held)
            ::close(handle);
    });
#else
    for (const QString& path : paths)
        QFile::remove(path);
#endif
}

void LateRemoval::wait()
{
    if (freeing.joinable())
        freeing.join();
}

} // namespace talvero
