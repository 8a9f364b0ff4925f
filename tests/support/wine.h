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

// Wine gives a file the Linux drive's inode number as its id, and a file made after another is
// deleted may be given the same number.
inline constexpr char wineReusesFileIds[]
    = "Wine takes a file's id from the Linux inode, which a file made next may reuse; Windows' file ids carry a "
      "sequence number and do not repeat";

// Wine takes a rename onto another name of the same file (a hard link) for a change of letter
// case: it reports it done, and both names stay.
inline constexpr char wineRenamesOntoASecondName[]
    = "Wine reports a rename onto another name of the same file (a hard link) as done and keeps both names; "
      "Windows refuses it, as the name is taken";

// Windows makes a shortcut file where Linux makes a link; a real link needs a right that
// Windows gives only to administrators and developer machines.
inline constexpr char windowsHasNoPlainLinks[]
    = "Windows makes a shortcut file, not a link, and its links need rights a test does not have";

// Names Windows does not take: a fixture that needs one cannot be made there.
inline constexpr char windowsRefusesTheName[]
    = "Windows does not take this name (a trailing dot or blank, a control character, or one of < > : \" | ? *)";

// Whether renaming the one name to the other changes only its letter case.
bool changesOnlyLetterCase(const QString& oldName, const QString& newName);

} // namespace testsupport
