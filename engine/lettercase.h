#pragma once

#include "engine/systemcalls.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Whether a folder's names differ only in letter case there, as on FAT and exFAT drives, and how
// the drive tells two names apart that do.
namespace talvero {

// How a drive compares names that differ in letter case.
enum class NameFolding {
    None, // names differ wherever their letters do
    // Unicode's case folding, as Qt's case-insensitive comparison folds: FAT, SMB shares, ext4
    // and f2fs folders with case folding, and any drive the program knows only by what it answers.
    Unicode,
    // exFAT (and NTFS): each UTF-16 unit through the drive's up-case table, an old Unicode's
    // simple upper-case mappings. It maps no title-case letter, nor "ſ", "ı" or "µ" onto the
    // plain letter, nor any letter later Unicodes gave a case (Georgian, Cherokee, most of
    // Latin Extended-D): "ǅa" and "ǆa" are two names there, "ſa" and "SA" too.
    UpcaseTable,
};

// How a file system of this type, by the name the system mounts it under, compares names;
// None for one that keeps letter case.
NameFolding nameFoldingOf(QByteArrayView fileSystem);

// Whether a file system of this type, by the name the system mounts it under, ignores letter case.
bool fileSystemIgnoresCase(QByteArrayView fileSystem);

// The name as the drive compares it: two names the drive takes for one fold alike.
QString foldedName(QStringView name, NameFolding folding);
bool sameFoldedName(QStringView a, QStringView b, NameFolding folding);

// Whether names in the open folder differ only in letter case there, told by the disk itself:
// the sample (a name in the folder with a letter) in the other case names the same entry.
bool namesIgnoreCase(SystemCalls& calls, FolderHandle folder, QStringView sample);

// How the open folder's drive compares names: by its type where that is known, else by asking
// the disk about the sample (see namesIgnoreCase).
NameFolding nameFoldingIn(SystemCalls& calls, FolderHandle folder, QStringView sample);

// The name's letters in the other case, or nothing where it has no letter that has one.
QString otherCase(QStringView name);

} // namespace talvero
