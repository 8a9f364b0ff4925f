#pragma once

#include <QString>

namespace talvero {

// A file name or path as the program shows it to a reader. A name may hold characters that
// show as nothing or break its line (a newline, a tab, a line separator): each is shown by a
// visible sign in its place, a newline as "⏎", the others by their pictures ("␉" for a tab).
// Only what is shown changes; the name on the disk and the one the program keeps are as they were.
QString shownName(const QString& name);

} // namespace talvero
