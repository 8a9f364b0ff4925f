#include "engine/operations.h"

#include "names/forbiddencharacters.h"
#include "names/namerules.h"

namespace talvero {

std::optional<Operation> insertOperation(const QString& text, bool prefix, bool suffix, bool atPosition, int position)
{
    const auto placement = placementFrom(prefix, suffix, atPosition);
    if (!placement)
        return std::nullopt;
    return Operation {OperationKind::Insert, [=](const QString& fileName, int) -> std::optional<QString> {
                          return insertedName(fileName, text, *placement, position);
                      }};
}

std::optional<Operation> replaceOperation(const QString& search, const QString& replacement)
{
    return Operation {OperationKind::Replace,
                      [=](const QString& fileName, int) { return replacedName(fileName, search, replacement); }};
}

std::optional<Operation> patternReplaceOperation(const QString& pattern, const QString& replacement)
{
    const QRegularExpression compiled = namePattern(pattern);
    if (const auto error = patternError(compiled))
        return Operation {OperationKind::Replace, [](const QString&, int) { return NewName(); }, error};
    return Operation {OperationKind::Replace, [=](const QString& fileName, int) {
                          const PatternReplacement replaced = patternReplacedName(fileName, compiled, replacement);
                          switch (replaced.result) {
                          case PatternResult::Replaced:
                              // The replacement may hold the backslash of a group reference that
                              // matched no group, which no name may hold on every system. A name
                              // that stays as it is stays so, whatever it holds.
                              if (replaced.fileName != fileName && containsForbiddenCharacter(replaced.fileName))
                                  return NewName::refused(Refusal::InvalidName, replaced.fileName);
                              return NewName(replaced.fileName);
                          case PatternResult::GaveUp:
                              return NewName::refused(Refusal::Undecided);
                          case PatternResult::NoMatch:
                              break;
                          }
                          return NewName();
                      }};
}

std::optional<Operation>
deleteOperation(bool byText, const QString& text, bool byRange, int from, int count, bool untilEnd)
{
    if (byText)
        return Operation {OperationKind::Delete,
                          [=](const QString& fileName, int) { return nameWithoutText(fileName, text); }};
    if (byRange)
        return Operation {OperationKind::Delete, [=](const QString& fileName, int) {
                              return nameWithoutRange(fileName, from, count, untilEnd);
                          }};
    return std::nullopt;
}

std::optional<Operation> caseOperation(bool upper, bool lower, bool capitalizeEveryWord, bool invert)
{
    const auto change = caseChangeFrom(upper, lower, capitalizeEveryWord, invert);
    if (!change)
        return std::nullopt;
    return Operation {OperationKind::Case, [=](const QString& fileName, int) -> std::optional<QString> {
                          return caseChangedName(fileName, *change);
                      }};
}

std::optional<Operation>
serializationOperation(int start, int increment, bool prefix, bool suffix, bool atPosition, int position)
{
    const auto placement = placementFrom(prefix, suffix, atPosition);
    if (!placement)
        return std::nullopt;
    return Operation {OperationKind::Serialization, [=](const QString& fileName, int walked) -> std::optional<QString> {
                          return numberedName(fileName, runningNumber(start, increment, walked), *placement, position);
                      }};
}

} // namespace talvero
