#pragma once

#include <QString>

namespace testsupport {

// Whether the Windows build runs under Wine rather than on Windows: there a test skips what
// Wine does otherwise than Windows, and says so.
bool runsUnderWine();

// Wine reports a rename that changes only letter case as done, but keeps the old case on the
// Linux drive beneath it.
inline constexpr char wineKeepsLetterCase[]
    = "Wine reports a rename that changes only letter case as done, but keeps the old case on its Linux drive; "
      "Windows changes it";

// Whether renaming the one name to the other changes only its letter case.
bool changesOnlyLetterCase(const QString& oldName, const QString& newName);

} // namespace testsupport
