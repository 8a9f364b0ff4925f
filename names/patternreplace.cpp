#include "names/patternreplace.h"

#include "names/nameparts.h"

#include <algorithm>

namespace talvero {

namespace {

// The limit goes before the pattern, where PCRE2 reads such settings. One the pattern sets
// itself comes after it and takes its place, within the matcher's own limit.
const QLatin1String stepLimitStart("(*LIMIT_MATCH=");

QString stepLimit(int matchSteps)
{
    return stepLimitStart + QString::number(matchSteps) + QLatin1Char(')');
}

} // namespace

QRegularExpression namePattern(const QString& pattern, int matchSteps)
{
    return QRegularExpression(stepLimit(matchSteps) + pattern,
                              QRegularExpression::CaseInsensitiveOption
                                  | QRegularExpression::UseUnicodePropertiesOption);
}

std::optional<PatternError> patternError(const QRegularExpression& pattern)
{
    if (pattern.isValid())
        return std::nullopt;
    // The pattern as typed, and the place in it: the limit in front is the program's own.
    QString typed = pattern.pattern();
    qsizetype offset = pattern.patternErrorOffset();
    if (typed.startsWith(stepLimitStart)) {
        const qsizetype limitLength = typed.indexOf(QLatin1Char(')')) + 1;
        typed.remove(0, limitLength);
        offset = std::max<qsizetype>(0, offset - limitLength);
    }
    return PatternError {typed, pattern.errorString(), offset};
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

PatternReplacer::PatternReplacer(const QString& pattern, const QString& replacement)
    : fullSteps(namePattern(pattern)), fewerSteps(namePattern(pattern, matchStepsOnceSpent)), replacement(replacement)
{ }

PatternReplacement PatternReplacer::replaced(const QString& fileName)
{
    return replaced(fileName, replacement);
}

PatternReplacement PatternReplacer::replaced(const QString& fileName, const QString& ownReplacement)
{
    const bool budgetSpent = namesGivenUp >= namesGivenUpInFull;
    PatternReplacement answer = patternReplacedName(fileName, budgetSpent ? fewerSteps : fullSteps, ownReplacement);
    if (answer.result == PatternResult::GaveUp && !budgetSpent)
        ++namesGivenUp;
    return answer;
}

} // namespace talvero
