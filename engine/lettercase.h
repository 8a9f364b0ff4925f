#pragma once

#include "engine/systemcalls.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Whether a folder's names differ only in letter case there, as on FAT and exFAT drives.
namespace talvero {

// Whether a file system of this type, by the name the system mounts it under, ignores letter case.
bool fileSystemIgnoresCase(QByteArrayView fileSystem);

// Whether names in the open folder differ only in letter case there, told by the disk itself:
// the sample (a name in the folder with a letter) in the other case names the same entry.
bool namesIgnoreCase(SystemCalls& calls, FolderHandle folder, QStringView sample);

// The name's letters in the other case, or nothing where it has no letter that has one.
QString otherCase(QStringView name);

} // namespace talvero
