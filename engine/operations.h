#pragma once

#include "engine/renamewalk.h"
#include "names/namerules.h"
#include "names/patternreplace.h"

#include <QString>

#include <optional>

// The five operations of the panel as name rules, built from what the panel passes on. An
// operation that its choices leave undecided (no placement checked) is std::nullopt. Each
// refuses, as InvalidName, a new name with nothing left before its extension ("abc.txt" made
// ".txt"), as a name left empty is refused.
namespace talvero {

enum class OperationKind {
    Insert,
    Replace,
    Delete,
    Case,
    Serialization,
    Edit, // a name typed into the list
    Recipe, // several operations, one after the other, in one rename
};
// The last kind there is: a record naming a later one is not one of this program's.
constexpr OperationKind lastOperationKind = OperationKind::Recipe;

struct Operation
{
    OperationKind kind;
    BatchRule ruleFor;
    // Set when the operation can rename nothing at all, whatever the files: its regular
    // expression does not compile.
    std::optional<PatternError> error {};
    // The step of a recipe (from 0) whose regular expression does not compile; -1 otherwise.
    int errorStep = -1;
    // The rule as a step of a recipe, which judges only the name its last step makes: without
    // the refusal of a name left with nothing before its extension.
    BatchRule stepRuleFor {};
};

// The rule, refusing as InvalidName a new name with nothing left before its extension.
BatchRule refusingBareExtensions(BatchRule ruleFor);

std::optional<Operation> insertOperation(const QString& text, bool prefix, bool suffix, bool atPosition, int position);
std::optional<Operation> replaceOperation(const QString& search, const QString& replacement);
// Replace with the search text read as a regular expression (see namePattern). A name the
// matcher gave up on is refused as Undecided, and a new name that holds a character no file
// name may hold (see forbiddenCharacters) as InvalidName.
std::optional<Operation> patternReplaceOperation(const QString& pattern, const QString& replacement);
std::optional<Operation>
deleteOperation(bool byText, const QString& text, bool byRange, int from, int count, bool untilEnd);
std::optional<Operation> caseOperation(bool upper, bool lower, bool capitalizeEveryWord, bool invert);
// The k-th file of the walk gets start + k * increment, whatever became of the files before it;
// counted in each folder apart, the k-th file of its folder, in the order of the walk. The
// number has at least the given digits, or with autoDigits those of the largest number given.
std::optional<Operation> serializationOperation(int start,
                                                int increment,
                                                bool prefix,
                                                bool suffix,
                                                bool atPosition,
                                                int position,
                                                int digits = defaultDigits,
                                                bool perFolder = false);

} // namespace talvero
