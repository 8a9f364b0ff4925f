#pragma once

#include <QString>

namespace talvero {

// A file name or path as the program shows it to a reader. A name may hold characters that
// break its line (a newline, a carriage return, a line separator), which would cut it off in
// the list and split it in a tooltip: each is shown by a visible sign in its place, a newline
// as "⏎", a carriage return as "␍". Only what is shown changes; the name on the disk and the
// one the program keeps are as they were, and blanks such as a tab are shown as they are.
QString shownName(const QString& name);

} // namespace talvero
