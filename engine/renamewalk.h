#pragma once

#include "engine/renameengine.h"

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
// alone. A rule that could not work the name out within its limits (a regular expression that
// gave up on it) leaves the file alone too, and says so.
struct NewName
{
    NewName(std::optional<QString> name = std::nullopt) : name(std::move(name)) { }
    static NewName undecided()
    {
        NewName none;
        none.decided = false;
        return none;
    }

    std::optional<QString> name;
    bool decided = true;
};

// The new name of a file, given its name and its place among the files of the operation (0
// for the first, counting every file).
using NameRule = std::function<NewName(const QString& fileName, int position)>;

struct PlannedRename
{
    int position; // in the files given
    RenameRequest request;
};

} // namespace talvero

Q_DECLARE_TYPEINFO(talvero::PlannedRename, Q_RELOCATABLE_TYPE);

namespace talvero {

// The renames an operation asks for, in the order of the files: one for every file whose
// path the rule changes. The places of the files the rule could not decide go to undecided.
// A rule may take long on one name: stop is asked before each file, and once it says so the
// files after are left out.
QList<PlannedRename> renamesOf(const QList<ListedFile>& files,
                               const NameRule& rule,
                               QList<int>* undecided = nullptr,
                               const std::function<bool()>& stop = nullptr);

} // namespace talvero
