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

// The new name of a file (no folder), given its name and its place among the files of the
// operation (0 for the first, counting every file); std::nullopt leaves the file alone.
using NameRule = std::function<std::optional<QString>(const QString& fileName, int position)>;

struct PlannedRename
{
    int position; // in the files given
    RenameRequest request;
};

} // namespace talvero

Q_DECLARE_TYPEINFO(talvero::PlannedRename, Q_RELOCATABLE_TYPE);

namespace talvero {

// The renames an operation asks for, in the order of the files: one for every file whose
// path the rule changes.
QList<PlannedRename> renamesOf(const QList<ListedFile>& files, const NameRule& rule);

} // namespace talvero
