#include "engine/lettercase.h"

#include <QSet>

#include <algorithm>
#include <iterator>

namespace talvero {

namespace {

// The UTF-16 units whose simple upper-case mapping exFAT's up-case table leaves out, as
// mkfs.exfat writes the table (Microsoft's recommended one): the drive keeps them as they are.
// Between the first and the last unit of a range, no unit has a mapping the table keeps.
struct UnitRange
{
    char16_t first;
    char16_t last;
};

constexpr UnitRange keptByUpcaseTable[] = {
    {0x00B5, 0x00B5}, {0x0131, 0x0131}, {0x017F, 0x017F}, {0x01C5, 0x01C5}, {0x01C8, 0x01C8}, {0x01CB, 0x01CB},
    {0x01F2, 0x01F2}, {0x023F, 0x0240}, {0x0250, 0x0252}, {0x025C, 0x025C}, {0x0261, 0x0261}, {0x0265, 0x0266},
    {0x026A, 0x026A}, {0x026C, 0x026C}, {0x0271, 0x0271}, {0x0282, 0x0282}, {0x0287, 0x0287}, {0x029D, 0x0377},
    {0x03D7, 0x03D7}, {0x03F3, 0x03F3}, {0x0515, 0x052F}, {0x10D0, 0x13FD}, {0x1C88, 0x1D79}, {0x1D8E, 0x1D8E},
    {0x1EFB, 0x1EFF}, {0x2C5F, 0x2C5F}, {0x2C73, 0x2C73}, {0x2CEC, 0x2CF3}, {0x2D27, 0xABBF},
};

char16_t upcased(char16_t unit)
{
    if (unit < 0x80)
        return unit >= u'a' && unit <= u'z' ? char16_t(unit - u'a' + u'A') : unit;
    if (QChar::isSurrogate(unit))
        return unit;
    const auto* range = std::upper_bound(std::begin(keptByUpcaseTable),
                                         std::end(keptByUpcaseTable),
                                         unit,
                                         [](char16_t value, const UnitRange& r) { return value < r.first; });
    if (range != std::begin(keptByUpcaseTable) && unit <= std::prev(range)->last)
        return unit;
    const char32_t upper = QChar::toUpper(char32_t(unit));
    return upper <= 0xFFFF ? char16_t(upper) : unit;
}

} // namespace

QString otherCase(QStringView name)
{
    const QString upper = name.toString().toUpper();
    if (upper != name)
        return upper;
    const QString lower = name.toString().toLower();
    return lower != name ? lower : QString();
}

NameFolding nameFoldingOf(QByteArrayView fileSystem)
{
#ifdef Q_OS_WIN
    // Windows compares names in every folder through its up-case table, whatever the drive, but
    // in folders made case-sensitive on purpose for Linux programs. In those rare ones a batch
    // takes names for one all the same, which changes only its order, and the preview may call a
    // name taken that differs only in letter case, which the rename then gives.
    Q_UNUSED(fileSystem);
    return NameFolding::UpcaseTable;
#else
    // The kernel's drivers and the FUSE programs for FAT and exFAT, and network shares of
    // Windows. A device mounted through FUSE ("fuseblk") is most often exFAT through
    // exfat-fuse, or NTFS through ntfs-3g, whose names keep their case unless the drive came
    // from Windows: taking its names for one more than once only changes the order of the
    // batch, never what any file gets.
    static const QSet<QByteArray> unicode {
        "vfat",
        "msdos",
        "cifs",
        "smb3",
        "fuse.fusefat",
    };
    static const QSet<QByteArray> upcaseTable {
        "exfat",
        "fuseblk",
        "fuse.exfat-fuse",
        "fuse.mount.exfat-fuse",
        "fuse.exfat",
    };
    const QByteArray name = fileSystem.toByteArray();
    if (upcaseTable.contains(name))
        return NameFolding::UpcaseTable;
    if (unicode.contains(name))
        return NameFolding::Unicode;
    return NameFolding::None;
#endif
}

bool fileSystemIgnoresCase(QByteArrayView fileSystem)
{
    return nameFoldingOf(fileSystem) != NameFolding::None;
}

QString foldedName(QStringView name, NameFolding folding)
{
    switch (folding) {
    case NameFolding::None:
        break;
    case NameFolding::Unicode:
        return name.toString().toCaseFolded();
    case NameFolding::UpcaseTable: {
        QString folded = name.toString();
        for (QChar& unit : folded)
            unit = QChar(upcased(unit.unicode()));
        return folded;
    }
    }
    return name.toString();
}

bool sameFoldedName(QStringView a, QStringView b, NameFolding folding)
{
    switch (folding) {
    case NameFolding::None:
        break;
    case NameFolding::Unicode:
        return a.compare(b, Qt::CaseInsensitive) == 0;
    case NameFolding::UpcaseTable:
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](QChar x, QChar y) {
                   return upcased(x.unicode()) == upcased(y.unicode());
               });
    }
    return a == b;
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

NameFolding nameFoldingIn(SystemCalls& calls, FolderHandle folder, QStringView sample)
{
    QByteArray fileSystem;
    calls.fileSystemName(folder, &fileSystem);
    const NameFolding byType = nameFoldingOf(fileSystem);
    if (byType != NameFolding::None)
        return byType;
    return namesIgnoreCase(calls, folder, sample) ? NameFolding::Unicode : NameFolding::None;
}

} // namespace talvero
