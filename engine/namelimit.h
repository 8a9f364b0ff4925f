#pragma once

#include "engine/systemcalls.h"

#include <QByteArray>
#include <QByteArrayView>

namespace talvero {

// The longest name a drive takes, in what it counts, and the characters it takes. Most drives
// count the bytes of a name; the file systems made for Windows (FAT, exFAT, NTFS) keep names in
// UTF-16 and count its units, whether the kernel mounts them or a FUSE program does: 255
// Cyrillic letters fit there, though they take 510 bytes.
struct NameLimit
{
    enum class Unit {
        Bytes,
        Utf16Units,
    };
    enum class Characters {
        Any, // any the system's calls pass on; the drive refuses the others itself
        // FAT through fusefat keeps its long names in printable ASCII alone, but for the
        // characters FAT forbids ("*:<>?\|): an "é" is refused.
        PrintableAscii,
    };

    qint64 length = 255;
    Unit unit = Unit::Bytes;
    Characters characters = Characters::Any;

    // Whether the drive takes the name, given as the system's calls take it.
    bool takes(const QByteArray& name) const { return refusal(name) == 0; }
    // 0 where the drive takes the name, else the error number its refusal gives: ENAMETOOLONG
    // for a name too long, EINVAL for a character it does not take.
    int refusal(const QByteArray& name) const;
};

// The limit of the drive the folder is on, as the system reports it; the commonest one where
// it does not say.
NameLimit nameLimitOf(SystemCalls& calls, FolderHandle folder);

// Whether a file system of this type counts the UTF-16 units of a name rather than its bytes.
bool countsUtf16Units(QByteArrayView fileSystem);

// The characters a file system of this type takes in a name.
NameLimit::Characters charactersOf(QByteArrayView fileSystem);

} // namespace talvero
