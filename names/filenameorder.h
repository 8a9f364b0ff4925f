#pragma once

#include <QString>

namespace talvero {

// The key by which the list is sorted: the file name with every character mapped to lower
// case on its own (the same in every locale), compared code unit by code unit.
QString fileNameSortKey(const QString& path);

bool fileNameLess(const QString& path, const QString& otherPath);

} // namespace talvero
