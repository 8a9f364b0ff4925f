#include "names/patternreplace.h"

#include "names/nameparts.h"

namespace talvero {

QRegularExpression namePattern(const QString& pattern)
{
    return QRegularExpression(
        pattern, QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

std::optional<PatternError> patternError(const QRegularExpression& pattern)
{
    if (pattern.isValid())
        return std::nullopt;
    return PatternError {pattern.pattern(), pattern.errorString(), pattern.patternErrorOffset()};
}

PatternReplacement
patternReplacedName(const QString& fileName, const QRegularExpression& pattern, const QString& replacement)
{
    const NameParts parts = splitPath(fileName);
    // The matches are walked once before replacing: QString::replace does not tell a name
    // that matched nowhere from one whose match the limits broke off, and a broken-off name
    // must stay as it is rather than take the replacements found before the break.
    QRegularExpressionMatchIterator matches = pattern.globalMatch(parts.baseName);
    bool matched = false;
    bool emptyAtTheEnd = false;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        matched = true;
        emptyAtTheEnd = match.capturedLength() == 0 && match.capturedEnd() == parts.baseName.size();
    }
    // The walk ends on a match that is not valid where the matcher gave up, and also after a
    // match of zero length at the very end, past which there is no place left to look.
    if (!matches.isValid() && !emptyAtTheEnd)
        return PatternReplacement {PatternResult::GaveUp, fileName};
    if (!matched)
        return PatternReplacement {PatternResult::NoMatch, fileName};
    return PatternReplacement {PatternResult::Replaced,
                               withBaseName(parts, QString(parts.baseName).replace(pattern, replacement))};
}

} // namespace talvero
