/*
 * Turns a rule's answer for each listed file into a rename request or into a refusal to be shown,
 * and builds the refusals for fields a file could not give.
 */
#include "engine/renamewalk.h"

#include "names/nameparts.h"

namespace talvero {

NewName NewName::missingField(metadata::Field field, const metadata::FieldValue& value)
{
    NewName answer;
    // Only NoAccess carries the system's error; any shortfall other than Unreadable or NoAccess
    // counts as the field not held.
    switch (value.shortfall) {
    case metadata::Shortfall::Unreadable:
        answer.refusal = Refusal::FieldUnreadable;
        break;
    case metadata::Shortfall::NoAccess:
        answer.refusal = Refusal::FieldNoAccess;
        answer.systemError = value.systemError;
        break;
    default:
        answer.refusal = Refusal::FieldNotHeld;
        break;
    }
    answer.field = int(field);
    return answer;
}

BatchRule forEveryBatch(NameRule rule)
{
    // The rule is moved into the returned function, which ignores the files and expanded texts and
    // hands back a copy each time.
    return [rule = std::move(rule)](const QList<ListedFile>&, const ExpandedTexts&) { return rule; };
}

QList<PlannedRename> renamesOf(const QList<ListedFile>& files,
                               const NameRule& rule,
                               QList<RefusedRename>* refused,
                               const std::function<bool()>& stop)
{
    QList<PlannedRename> renames;
    renames.reserve(files.size()); // most operations rename every file they are given
    for (int position = 0; position < int(files.size()); ++position) {
        if (stop && stop())
            break;
        const ListedFile& file = files.at(position);
        // The rule sees only the name after the folder part, and the folder part is put back in
        // front of its answer.
        const qsizetype nameStart = fileNameStart(file.path);
        const NewName answer = rule(file.path.mid(nameStart), position);
        const std::optional<QString>& newName = answer.name;
        if (answer.refusal != Refusal::None) {
            if (refused) {
                // A refusal that worked out no name keeps the old path, so the request still shows
                // which file it was.
                const QString newPath = newName ? file.path.left(nameStart) + *newName : file.path;
                refused->append(RefusedRename {position,
                                               RenameRequest {file.path, newPath, file.folder},
                                               answer.refusal,
                                               answer.field,
                                               answer.systemError});
            }
            continue;
        }
        if (!newName)
            continue;
        QString newPath;
        newPath.reserve(nameStart + newName->size());
        newPath.append(QStringView(file.path).left(nameStart)).append(*newName);
        // A rule that gives back the same name, "a.txt" for "a.txt" say, yields neither a rename
        // nor an outcome.
        if (newPath != file.path)
            renames.append(PlannedRename {position, RenameRequest {file.path, std::move(newPath), file.folder}});
    }
    return renames;
}

} // namespace talvero
