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
    while (matches.hasNext()) {
        matches.next();
        matched = true;
    }
    // The walk ends on a match that is not valid only when the matcher gave up.
    if (!matches.isValid())
        return PatternReplacement {PatternResult::GaveUp, fileName};
    if (!matched)
        return PatternReplacement {PatternResult::NoMatch, fileName};
    return PatternReplacement {PatternResult::Replaced,
                               withBaseName(parts, QString(parts.baseName).replace(pattern, replacement))};
}

} // namespace talvero
