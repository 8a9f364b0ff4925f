#include "engine/namelimit.h"

#include <QSet>
#include <QString>

#include <algorithm>
#include <cerrno>

namespace talvero {

namespace {

// The longest long name FAT, exFAT and NTFS keep, in UTF-16 units. Their kernel drivers
// report the bytes such a name takes at most in the system's encoding (255 × 6 for vfat),
// which is not what they count.
constexpr qint64 longestWindowsName = 255;

bool fusefatTakes(char character)
{
    static const QByteArray forbidden("\"*/:<>?\\|");
    return character >= 0x20 && character < 0x7F && !forbidden.contains(character);
}

} // namespace

int NameLimit::refusal(const QByteArray& name) const
{
    if (characters == Characters::PrintableAscii && !std::all_of(name.cbegin(), name.cend(), fusefatTakes))
        return EINVAL;
    const qint64 counted = unit == Unit::Utf16Units ? QString::fromUtf8(name).size() : name.size();
    return counted <= length ? 0 : ENAMETOOLONG;
}

NameLimit::Characters charactersOf(QByteArrayView fileSystem)
{
    return fileSystem == "fuse.fusefat" ? NameLimit::Characters::PrintableAscii : NameLimit::Characters::Any;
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
    limit.characters = charactersOf(fileSystem);
#endif
    return limit;
}

} // namespace talvero
