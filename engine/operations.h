#pragma once

#include "engine/renamewalk.h"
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
};

struct Operation
{
    OperationKind kind;
    NameRule rule;
    // Set when the operation can rename nothing at all, whatever the files: its regular
    // expression does not compile.
    std::optional<PatternError> error {};
};

std::optional<Operation> insertOperation(const QString& text, bool prefix, bool suffix, bool atPosition, int position);
std::optional<Operation> replaceOperation(const QString& search, const QString& replacement);
// Replace with the search text read as a regular expression (see namePattern). A name the
// matcher gave up on is refused as Undecided, and a new name that holds a character no file
// name may hold (see forbiddenCharacters) as InvalidName.
std::optional<Operation> patternReplaceOperation(const QString& pattern, const QString& replacement);
std::optional<Operation>
deleteOperation(bool byText, const QString& text, bool byRange, int from, int count, bool untilEnd);
std::optional<Operation> caseOperation(bool upper, bool lower, bool capitalizeEveryWord, bool invert);
// The k-th file of the walk gets start + k * increment, whatever became of the files before it.
std::optional<Operation>
serializationOperation(int start, int increment, bool prefix, bool suffix, bool atPosition, int position);

} // namespace talvero
