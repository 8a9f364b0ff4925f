#pragma once

#include "engine/renameengine.h"
#include "metadata/fieldtemplate.h"
#include "metadata/metadatareader.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace talvero {

// A file as an operation finds it on the list.
struct ListedFile
{
    QString path;
    FileIdentity folder;
};

} // namespace talvero

Q_DECLARE_TYPEINFO(talvero::ListedFile, Q_RELOCATABLE_TYPE);

namespace talvero {

// What a rule makes of a file's name: the new name (no folder), or none, which leaves the file
// alone. A rule may also refuse a file itself, which then keeps its name and shows why: a
// name it could not work out within its limits (a regular expression that gave up on it) is
// Undecided, a new name it will not give is InvalidName.
struct NewName
{
    NewName(std::optional<QString> name = std::nullopt) : name(std::move(name)) { }
    static NewName refused(Refusal why)
    {
        NewName answer;
        answer.refusal = why;
        return answer;
    }
    static NewName refused(Refusal why, const QString& name)
    {
        NewName answer(name);
        answer.refusal = why;
        return answer;
    }
    // The new name takes a field the file gives no value for.
    static NewName missingField(metadata::Field field, const metadata::FieldValue& value);

    std::optional<QString> name; // the name refused, if the rule worked one out
    Refusal refusal = Refusal::None;
    int field = -1; // which field a refusal for a field is about
    int systemError = 0;
};

// The new name of a file, given its name and its place among the files of the operation (0
// for the first, counting every file).
using NameRule = std::function<NewName(const QString& fileName, int position)>;

// For an operation whose names take fields from what the files hold: each of its texts with
// fields (see Operation::fieldTexts), in their order, made for each file from what it holds, by
// the file's place. Empty for an operation without fields.
using ExpandedTexts = QList<QList<metadata::Expansion>>;

// The rule for the files of one operation, made once they are known (and their fields read) and
// before the first name is worked out: a rule may look at all of them first (how many share a
// folder, the largest number it will give), and find what it needs of each file by its place
// among them.
using BatchRule = std::function<NameRule(const QList<ListedFile>& files, const ExpandedTexts& expanded)>;

// A rule that needs nothing beyond each file's name and place.
BatchRule forEveryBatch(NameRule rule);

struct PlannedRename
{
    int position; // in the files given
    RenameRequest request;
};

// A file the rule itself refused: the request names the new name it refused, or the old name
// when it worked out none.
struct RefusedRename
{
    int position; // in the files given
    RenameRequest request;
    Refusal refusal;
    int field = -1;
    int systemError = 0;

    RenameOutcome outcome() const
    {
        RenameOutcome outcome {RenameResult::Refused, refusal};
        outcome.field = field;
        outcome.systemError = systemError;
        return outcome;
    }
};

} // namespace talvero

Q_DECLARE_TYPEINFO(talvero::PlannedRename, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(talvero::RefusedRename, Q_RELOCATABLE_TYPE);

namespace talvero {

// The renames an operation asks for, in the order of the files: one for every file whose
// path the rule changes. The files the rule refused go to refused. A rule may take long on
// one name: stop is asked before each file, and once it says so the files after are left out.
QList<PlannedRename> renamesOf(const QList<ListedFile>& files,
                               const NameRule& rule,
                               QList<RefusedRename>* refused = nullptr,
                               const std::function<bool()>& stop = nullptr);

} // namespace talvero
