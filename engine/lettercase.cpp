#include "engine/lettercase.h"

#include <QSet>

namespace talvero {

QString otherCase(QStringView name)
{
    const QString upper = name.toString().toUpper();
    if (upper != name)
        return upper;
    const QString lower = name.toString().toLower();
    return lower != name ? lower : QString();
}

bool fileSystemIgnoresCase(QByteArrayView fileSystem)
{
    // The kernel's drivers and the FUSE programs for FAT and exFAT, and network shares of
    // Windows. A device mounted through FUSE ("fuseblk") is most often one of these, or NTFS
    // through ntfs-3g: taking its names for one more than once only changes the order of the
    // batch, never what any file gets.
    static const QSet<QByteArray> ignoring {
        "vfat",
        "msdos",
        "exfat",
        "cifs",
        "smb3",
        "fuseblk",
        "fuse.fusefat",
        "fuse.exfat-fuse",
        "fuse.mount.exfat-fuse",
        "fuse.exfat",
    };
    return ignoring.contains(fileSystem.toByteArray());
}

bool namesIgnoreCase(SystemCalls& calls, FolderHandle folder, QStringView sample)
{
    const QString other = otherCase(sample);
    if (other.isEmpty())
        return false;
    EntryStatus asListed;
    EntryStatus asOther;
    return calls.entryStatus(folder, encodedName(sample), &asListed) == 0
        && calls.entryStatus(folder, encodedName(other), &asOther) == 0 && asListed.identity == asOther.identity;
}

} // namespace talvero
