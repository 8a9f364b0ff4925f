#pragma once

#include <QString>

namespace talvero {

// Renames a file in place in one step of the operating system. It never replaces an
// existing entry and never falls back to copying the data: when the system refuses,
// the file stays exactly where it was and false is returned. A new name that is not
// valid Unicode is refused before the disk is touched, because it could not be written
// back under the same name.
bool renameWithoutReplacing(const QString& oldPath, const QString& newPath);

} // namespace talvero
