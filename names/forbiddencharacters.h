#pragma once

#include <QString>

namespace talvero {

// The characters no file name may hold on the systems the program runs on. Texts typed
// into the panel and names typed into the list are held to them.
inline const QString forbiddenCharacters = QStringLiteral("/\\:*?\"<>|");

bool containsForbiddenCharacter(const QString& text);

// A regular expression that matches a text of one or more allowed characters; the characters
// of allowedAnyway count as allowed too.
QString allowedTextPattern(const QString& allowedAnyway = QString());

// What the replacement of a Replace by a regular expression may hold beyond the allowed
// characters: the backslash of the group references (\1).
inline const QString groupReferenceCharacters = QStringLiteral("\\");

// What a text with fields may hold beyond the allowed characters: the ":" that starts a field's
// format and the "|" between the fields of a chain ({taken|modified:yyyy-MM-dd}).
inline const QString fieldTextCharacters = QStringLiteral(":|");

// The characters as rich-text character references, separated by blanks ("&#47; &#92; …").
QString forbiddenCharactersAsReferences();

} // namespace talvero
