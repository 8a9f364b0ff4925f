#include "engine/operations.h"

#include "names/forbiddencharacters.h"
#include "names/nameparts.h"
#include "names/namerules.h"

#include <QHash>

namespace talvero {

namespace {

// Whether a new name keeps nothing before the extension of a name that had something there:
// the operations change only what comes before it, and "abc.txt" left as ".txt" would become a
// hidden file named after its extension. A bare "." is no extension; the rename finds that
// name taken, as it finds "..".
bool leavesOnlyTheExtension(const QString& fileName, const QString& newName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 && newName.size() > 1 && QStringView(fileName).mid(dot) == newName;
}

// Every operation of the panel refuses a name it leaves with nothing before its extension, as
// a name it leaves empty is refused; as a step of a recipe, it leaves that to the recipe.
Operation operationOf(OperationKind kind, BatchRule ruleFor, std::optional<PatternError> error = std::nullopt)
{
    return Operation {kind, refusingBareExtensions(ruleFor), std::move(error), -1, ruleFor};
}

// Each file's place among the files of its folder, in the order given. A folder is known by
// its identity where the list knows it, so that two spellings of one folder count as one.
QList<int> placesInFolders(const QList<ListedFile>& files)
{
    QHash<FileIdentity, int> byIdentity;
    QHash<QStringView, int> byPath;
    QList<int> places;
    places.reserve(files.size());
    for (const ListedFile& file : files)
        places.append(file.folder.known ? byIdentity[file.folder]++ : byPath[directoryView(file.path)]++);
    return places;
}

// The largest number a batch gives, for the width of Auto: its first or its last, as the
// numbers only grow or only shrink.
int largestNumber(int start, int increment, int count)
{
    return count == 0 ? start : std::max(start, runningNumber(start, increment, count - 1));
}

} // namespace

BatchRule refusingBareExtensions(BatchRule ruleFor)
{
    return [ruleFor = std::move(ruleFor)](const QList<ListedFile>& files) -> NameRule {
        return [rule = ruleFor(files)](const QString& fileName, int position) {
            NewName answer = rule(fileName, position);
            if (answer.refusal == Refusal::None && answer.name && leavesOnlyTheExtension(fileName, *answer.name))
                answer.refusal = Refusal::InvalidName;
            return answer;
        };
    };
}

std::optional<Operation> insertOperation(const QString& text, bool prefix, bool suffix, bool atPosition, int position)
{
    const auto placement = placementFrom(prefix, suffix, atPosition);
    if (!placement)
        return std::nullopt;
    return operationOf(OperationKind::Insert,
                       forEveryBatch([=](const QString& fileName, int) -> std::optional<QString> {
                           return insertedName(fileName, text, *placement, position);
                       }));
}

std::optional<Operation> replaceOperation(const QString& search, const QString& replacement)
{
    return operationOf(OperationKind::Replace, forEveryBatch([=](const QString& fileName, int) -> NewName {
                           return replacedName(fileName, search, replacement);
                       }));
}

std::optional<Operation> patternReplaceOperation(const QString& pattern, const QString& replacement)
{
    PatternReplacer replacer(pattern, replacement);
    if (const auto error = replacer.error())
        return operationOf(OperationKind::Replace, forEveryBatch([](const QString&, int) { return NewName(); }), error);
    // Each copy of the rule keeps a budget of its own, which its first file starts afresh: the
    // preview and the rename each work out a batch with a copy of their own.
    return operationOf(OperationKind::Replace, forEveryBatch([replacer](const QString& fileName, int position) mutable {
                           if (position == 0)
                               replacer.startBatch();
                           const PatternReplacement replaced = replacer.replaced(fileName);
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
                       }));
}

std::optional<Operation>
deleteOperation(bool byText, const QString& text, bool byRange, int from, int count, bool untilEnd)
{
    if (byText)
        return operationOf(OperationKind::Delete, forEveryBatch([=](const QString& fileName, int) -> NewName {
                               return nameWithoutText(fileName, text);
                           }));
    if (byRange)
        return operationOf(OperationKind::Delete, forEveryBatch([=](const QString& fileName, int) -> NewName {
                               return nameWithoutRange(fileName, from, count, untilEnd);
                           }));
    return std::nullopt;
}

std::optional<Operation> caseOperation(bool upper, bool lower, bool capitalizeEveryWord, bool invert)
{
    const auto change = caseChangeFrom(upper, lower, capitalizeEveryWord, invert);
    if (!change)
        return std::nullopt;
    return operationOf(OperationKind::Case, forEveryBatch([=](const QString& fileName, int) -> std::optional<QString> {
                           return caseChangedName(fileName, *change);
                       }));
}

std::optional<Operation> serializationOperation(
    int start, int increment, bool prefix, bool suffix, bool atPosition, int position, int digits, bool perFolder)
{
    const auto placement = placementFrom(prefix, suffix, atPosition);
    if (!placement)
        return std::nullopt;
    if (!perFolder && digits != autoDigits)
        return operationOf(OperationKind::Serialization,
                           forEveryBatch([=](const QString& fileName, int walked) -> std::optional<QString> {
                               return numberedName(
                                   fileName, runningNumber(start, increment, walked), *placement, position, digits);
                           }));
    return operationOf(OperationKind::Serialization, [=](const QList<ListedFile>& files) -> NameRule {
        QList<int> places;
        int mostNumbered = int(files.size());
        if (perFolder) {
            places = placesInFolders(files);
            mostNumbered = places.isEmpty() ? 0 : *std::max_element(places.cbegin(), places.cend()) + 1;
        }
        const int width = digits == autoDigits ? digitCount(largestNumber(start, increment, mostNumbered)) : digits;
        return [=, places = std::move(places)](const QString& fileName, int walked) -> std::optional<QString> {
            const int counted = perFolder ? places.at(walked) : walked;
            return numberedName(fileName, runningNumber(start, increment, counted), *placement, position, width);
        };
    });
}

} // namespace talvero
