#include "engine/namelimit.h"

#include <QSet>
#include <QString>

#include <algorithm>

namespace talvero {

namespace {

// The longest long name FAT, exFAT and NTFS keep, in UTF-16 units. Their kernel drivers
// report the bytes such a name takes at most in the system's encoding (255 × 6 for vfat),
// which is not what they count.
constexpr qint64 longestWindowsName = 255;

} // namespace

bool NameLimit::takes(const QByteArray& name) const
{
    if (unit == Unit::Utf16Units)
        return QString::fromUtf8(name).size() <= length;
    return name.size() <= length;
}

bool countsUtf16Units(QByteArrayView fileSystem)
{
    // The kernel's own drivers, and the FUSE programs for the same drives: these mount as
    // "fuse.<program>", or as "fuseblk" when the drive is a device, as exfat-fuse and
    // ntfs-3g mount it (the only FUSE drives commonly mounted that way).
    static const QSet<QByteArray> names {
        "vfat",
        "exfat",
        "ntfs",
        "ntfs3",
        "fuseblk",
        "fusefat",
        "exfat-fuse",
        "mount.exfat-fuse",
        "ntfs-3g",
        "lowntfs-3g",
    };
    QByteArray name = fileSystem.toByteArray();
    for (const char* prefix : {"fuse.", "fuseblk."}) {
        if (name.startsWith(prefix)) {
            name.remove(0, qstrlen(prefix));
            break;
        }
    }
    return names.contains(name);
}

NameLimit nameLimitOf(SystemCalls& calls, FolderHandle folder)
{
    NameLimit limit;
    qint64 reported = 0;
    if (calls.longestName(folder, &reported) == 0 && reported > 0)
        limit.length = reported;
#ifdef Q_OS_WIN
    limit.unit = NameLimit::Unit::Utf16Units;
#else
    QByteArray fileSystem;
    if (calls.fileSystemName(folder, &fileSystem) == 0 && countsUtf16Units(fileSystem)) {
        limit.unit = NameLimit::Unit::Utf16Units;
        limit.length = std::min(limit.length, longestWindowsName);
    }
#endif
    return limit;
}

} // namespace talvero
