#pragma once

#include <QRegularExpression>
#include <QString>

#include <optional>

// Replace with a regular expression: the search text read as a pattern, matched against the
// part of a file name that the plain Replace works on.
namespace talvero {

// How many steps the matcher may take on one name before it gives up on it. Patterns people
// write take a few hundred at most on a name of 255 characters; one that backtracks without
// end (a nested repeat such as "(a+)+$") reaches the limit in about a millisecond, where the
// matcher's own limit would take it a tenth of a second on every name.
inline constexpr int matchStepsPerName = 100000;

// The search text as a pattern: Perl-compatible, ignoring letter case as the plain search
// does, and with \w, \d, \b and the like knowing the letters and digits of every script. The
// matcher gives up on a name after the given number of steps.
QRegularExpression namePattern(const QString& pattern, int matchSteps = matchStepsPerName);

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

// Replaces by one pattern in the names of a batch, within a budget of steps for the whole batch.
// A pattern that backtracks without end gives up on every name only at its limit: some 20
// seconds for 20,000 names. Once the batch has given up on namesGivenUpInFull names, the pattern
// has shown itself to be such a one, and the names after are matched with matchStepsOnceSpent
// steps each, ample for any pattern that does not: a name that needs more is given up on as
// well, and says so. The same names in the same order are decided alike every time.
class PatternReplacer final
{
public:
    static constexpr int namesGivenUpInFull = 64;
    static constexpr int matchStepsOnceSpent = 2000;

    PatternReplacer(const QString& pattern, const QString& replacement);

    std::optional<PatternError> error() const { return patternError(fullSteps); }
    // A new batch: the budget is whole again.
    void startBatch() { namesGivenUp = 0; }
    PatternReplacement replaced(const QString& fileName);
    // The same with a replacement of the file's own, as fields make it.
    PatternReplacement replaced(const QString& fileName, const QString& ownReplacement);

private:
    QRegularExpression fullSteps;
    QRegularExpression fewerSteps;
    QString replacement;
    int namesGivenUp = 0;
};

} // namespace talvero
