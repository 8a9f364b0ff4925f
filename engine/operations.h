#pragma once

#include "engine/renamewalk.h"
#include "metadata/fieldtemplate.h"
#include "names/namerules.h"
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
    // Likewise: its text with fields is not one (an unclosed brace, an unknown field).
    std::optional<metadata::TemplateError> fieldError {};
    // The step of a recipe (from 0) whose regular expression or text with fields is at fault; -1
    // otherwise.
    int errorStep = -1;
    // The rule as a step of a recipe, which judges only the name its last step makes: without
    // the refusal of a name left with nothing before its extension.
    BatchRule stepRuleFor {};
    // For an operation whose names take fields from what the files hold: the texts whose fields
    // are read through fileValues before the rule is made (one, or those of a recipe's steps), and
    // which the rule is given made for each file.
    QList<metadata::FieldTemplate> fieldTexts {};
    std::shared_ptr<metadata::FileValues> fileValues {};

    bool readsFiles() const { return !fieldTexts.isEmpty(); }
    bool renamesNothing() const { return error || fieldError; }
    // The rule for a batch of these files, made on the worker: when the names take fields, each
    // file's are read first (on this thread and a second one, once a file whatever the number of
    // texts), each file counted in done. None when stop said so before every file was read.
    std::optional<NameRule> batchRule(const QList<ListedFile>& files,
                                      const std::function<bool()>& stop,
                                      std::atomic<qsizetype>* done = nullptr) const;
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
