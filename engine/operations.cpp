#include "engine/operations.h"

#include "metadata/filevalues.h"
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
    Operation operation {kind, refusingBareExtensions(ruleFor), std::move(error)};
    operation.stepRuleFor = std::move(ruleFor);
    return operation;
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

// The new name a pattern's replacement gives: its name where it matched, none where it did not,
// and a refusal where the matcher gave up.
NewName patternNewName(const PatternReplacement& replaced)
{
    switch (replaced.result) {
    case PatternResult::Replaced:
        return NewName(replaced.fileName);
    case PatternResult::GaveUp:
        return NewName::refused(Refusal::Undecided);
    case PatternResult::NoMatch:
        break;
    }
    return NewName();
}

} // namespace

BatchRule refusingBareExtensions(BatchRule ruleFor)
{
    return [ruleFor = std::move(ruleFor)](const QList<ListedFile>& files, const ExpandedTexts& expanded) -> NameRule {
        return [rule = ruleFor(files, expanded)](const QString& fileName, int position) {
            NewName answer = rule(fileName, position);
            if (answer.refusal == Refusal::None && answer.name && leavesOnlyTheExtension(fileName, *answer.name))
                answer.refusal = Refusal::InvalidName;
            return answer;
        };
    };
}

std::optional<NameRule> Operation::batchRule(const QList<ListedFile>& files,
                                             const std::function<bool()>& stop,
                                             std::atomic<qsizetype>* done) const
{
    if (!readsFiles())
        return ruleFor(files, ExpandedTexts());
    QStringList paths;
    paths.reserve(files.size());
    for (const ListedFile& file : files)
        paths.append(file.path);
    // Each file is read once, for the fields of every text; the lists are filled in place from
    // both threads, so each is made whole (and its own) before they start.
    metadata::FieldSet wanted;
    ExpandedTexts expanded;
    QList<metadata::Expansion*> into;
    for (const metadata::FieldTemplate& text : fieldTexts) {
        wanted = wanted.united(text.fields());
        expanded.append(QList<metadata::Expansion>(files.size()));
    }
    for (QList<metadata::Expansion>& texts : expanded)
        into.append(texts.data());
    const bool read = metadata::readFiles(
        *fileValues, paths, wanted, stop, done, [&](qsizetype index, const metadata::FieldValues& held) {
            for (qsizetype text = 0; text < fieldTexts.size(); ++text)
                into.at(text)[index] = fieldTexts.at(text).expand(held);
        });
    if (!read)
        return std::nullopt;
    return ruleFor(files, expanded);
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
                           // The replacement may hold the backslash of a group reference that
                           // matched no group, which no name may hold on every system. A name
                           // that stays as it is stays so, whatever it holds.
                           if (replaced.result == PatternResult::Replaced && replaced.fileName != fileName
                               && containsForbiddenCharacter(replaced.fileName))
                               return NewName::refused(Refusal::InvalidName, replaced.fileName);
                           return patternNewName(replaced);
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
    return operationOf(
        OperationKind::Serialization, [=](const QList<ListedFile>& files, const ExpandedTexts&) -> NameRule {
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

std::optional<Operation>
withFields(OperationKind kind,
           const QString& text,
           std::shared_ptr<metadata::FileValues> values,
           std::function<NewName(const QString& fileName, int position, const QString& expanded)> rule)
{
    auto parsed = metadata::FieldTemplate::parse(text);
    if (const auto* error = std::get_if<metadata::TemplateError>(&parsed)) {
        Operation refusing = operationOf(kind, forEveryBatch([](const QString&, int) { return NewName(); }));
        refusing.fieldError = *error;
        return refusing;
    }
    const metadata::FieldTemplate fieldText = std::get<metadata::FieldTemplate>(std::move(parsed));
    // A name made with fields may hold what the user typed between them: the characters the
    // text takes there (":" and "|" of formats and chains) are refused in the name.
    const auto checked = [rule](const QString& fileName, int position, const QString& expanded) {
        NewName answer = rule(fileName, position, expanded);
        if (answer.refusal == Refusal::None && answer.name && *answer.name != fileName
            && containsForbiddenCharacter(*answer.name))
            return NewName::refused(Refusal::InvalidName, *answer.name);
        return answer;
    };
    if (!fieldText.hasFields()) {
        const QString literal = fieldText.expand(metadata::FieldValues()).text;
        return operationOf(kind, forEveryBatch([=](const QString& fileName, int position) {
                               return checked(fileName, position, literal);
                           }));
    }
    // The rule is given only the texts made for each file, never every file's values.
    Operation operation = operationOf(kind, [=](const QList<ListedFile>&, const ExpandedTexts& expanded) -> NameRule {
        return [checked, expansions = expanded.value(0)](const QString& fileName, int position) {
            const metadata::Expansion& expansion = expansions.at(position);
            if (!expansion.isComplete())
                return NewName::missingField(*expansion.missingField, expansion.missing);
            return checked(fileName, position, expansion.text);
        };
    });
    operation.fieldTexts = {fieldText};
    operation.fileValues = std::move(values);
    return operation;
}

std::optional<Operation> insertFieldsOperation(const QString& text,
                                               bool prefix,
                                               bool suffix,
                                               bool atPosition,
                                               int position,
                                               std::shared_ptr<metadata::FileValues> values)
{
    const auto placement = placementFrom(prefix, suffix, atPosition);
    if (!placement)
        return std::nullopt;
    return withFields(
        OperationKind::Insert, text, std::move(values), [=](const QString& fileName, int, const QString& expanded) {
            return NewName(insertedName(fileName, expanded, *placement, position));
        });
}

std::optional<Operation>
replaceFieldsOperation(const QString& search, const QString& replacement, std::shared_ptr<metadata::FileValues> values)
{
    return withFields(OperationKind::Replace,
                      replacement,
                      std::move(values),
                      [=](const QString& fileName, int, const QString& expanded) {
                          return NewName(replacedName(fileName, search, expanded));
                      });
}

std::optional<Operation> patternReplaceFieldsOperation(const QString& pattern,
                                                       const QString& replacement,
                                                       std::shared_ptr<metadata::FileValues> values)
{
    PatternReplacer replacer(pattern, QString());
    if (const auto error = replacer.error())
        return operationOf(OperationKind::Replace, forEveryBatch([](const QString&, int) { return NewName(); }), error);
    // As the plain pattern's rule: a budget for the matcher's limits, started afresh by the first
    // file of a batch; each rule made for a batch keeps a copy of its own.
    return withFields(OperationKind::Replace,
                      replacement,
                      std::move(values),
                      [replacer](const QString& fileName, int position, const QString& expanded) mutable {
                          if (position == 0)
                              replacer.startBatch();
                          return patternNewName(replacer.replaced(fileName, expanded));
                      });
}

} // namespace talvero
