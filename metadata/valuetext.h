#pragma once

#include <QString>

namespace talvero::metadata {

// A text a file holds, made fit to stand in a file name: a folder separator or a character no
// file name may hold becomes "_", control characters and halves of broken characters go, and
// blanks at either end are trimmed.
QString cleanValueText(QStringView text);

// At most the given number of characters of the text, cut only between two characters as a
// reader sees them: never inside a character, nor between a letter and its accent.
QString leftCharacters(const QString& text, int characters);

} // namespace talvero::metadata
