#pragma once

#include "engine/renamewalk.h"
#include "metadata/fieldtemplate.h"
#include "names/patternreplace.h"

#include <QString>

#include <atomic>
#include <memory>
#include <optional>

namespace talvero::metadata {
class FileValues;
}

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

// The rule of an operation whose names take fields from what the files hold, for the files
// given: their values are read first (on the caller's thread and a second one), each file counted
// in done. None when stop said so before every file was read.
using RuleForFiles = std::function<std::optional<NameRule>(
    const QList<ListedFile>& files, const std::function<bool()>& stop, std::atomic<qsizetype>* done)>;

struct Operation
{
    OperationKind kind;
    NameRule rule;
    // Set when the operation can rename nothing at all, whatever the files: its regular
    // expression does not compile.
    std::optional<PatternError> error {};
    // Likewise: its text with fields is not one (an unclosed brace, an unknown field).
    std::optional<metadata::TemplateError> fieldError {};
    // Set for an operation whose names take fields: rule is then not used.
    RuleForFiles forFiles {};

    bool readsFiles() const { return bool(forFiles); }
    bool renamesNothing() const { return error || fieldError; }
    // The rule for these files: rule itself, or the one forFiles makes once it has read them.
    std::optional<NameRule> ruleFor(const QList<ListedFile>& files,
                                    const std::function<bool()>& stop,
                                    std::atomic<qsizetype>* done = nullptr) const
    {
        if (forFiles)
            return forFiles(files, stop, done);
        return rule;
    }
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

// The same operations with fields in the text they put into names (see metadata::FieldTemplate),
// read through values, which keeps what was read for the next operation. A file that holds none of
// a field's chain is refused with the reason, and a new name holding a character no file name may
// hold (typed between the fields) as InvalidName. Without a field in it, the text works as in the
// plain operation, save that {{ and }} stand for braces.
std::optional<Operation> insertFieldsOperation(const QString& text,
                                               bool prefix,
                                               bool suffix,
                                               bool atPosition,
                                               int position,
                                               std::shared_ptr<metadata::FileValues> values);
std::optional<Operation>
replaceFieldsOperation(const QString& search, const QString& replacement, std::shared_ptr<metadata::FileValues> values);
std::optional<Operation> patternReplaceFieldsOperation(const QString& pattern,
                                                       const QString& replacement,
                                                       std::shared_ptr<metadata::FileValues> values);

// The files' names by a rule that puts a text made of fields into each name: the shared part of
// the operations above, for other operations built on fields.
std::optional<Operation>
withFields(OperationKind kind,
           const QString& text,
           std::shared_ptr<metadata::FileValues> values,
           std::function<NewName(const QString& fileName, int position, const QString& expanded)> rule);

} // namespace talvero
