#pragma once

#include <QRegularExpression>
#include <QString>

#include <optional>

// Replace with a regular expression: the search text read as a pattern, matched against the
// part of a file name that the plain Replace works on.
namespace talvero {

// The search text as a pattern: Perl-compatible, ignoring letter case as the plain search
// does, and with \w, \d, \b and the like knowing the letters and digits of every script.
QRegularExpression namePattern(const QString& pattern);

// Why a pattern does not compile: the toolkit's words and where in the pattern it stopped
// (UTF-16 code units from its start).
struct PatternError
{
    QString pattern;
    QString message;
    qsizetype offset = 0;
};

std::optional<PatternError> patternError(const QRegularExpression& pattern);

enum class PatternResult {
    Replaced,
    NoMatch,
    // The matcher's limits ended a match before it was decided (a pattern that backtracks
    // without end): the name counts as not matched.
    GaveUp,
};

struct PatternReplacement
{
    PatternResult result = PatternResult::NoMatch;
    QString fileName; // the new name when replaced, otherwise the name as given
};

// Replaces every match in the base name, left to right, exactly as QString::replace does:
// a match of zero length inserts where it matched, and \1 to \99 in the replacement stand for
// the captured groups. The pattern must be valid.
PatternReplacement
patternReplacedName(const QString& fileName, const QRegularExpression& pattern, const QString& replacement);

} // namespace talvero
