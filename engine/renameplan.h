#pragma once

#include "engine/listedentries.h"
#include "engine/renameengine.h"
#include "engine/renamewalk.h"

#include <QList>

#include <functional>
#include <optional>

namespace talvero {

struct PlannedOutcome
{
    int position; // in the files given
    RenameRequest request;
    RenameOutcome outcome;
};

// What renaming the files by the rule would do, decided as the rename itself decides, on a
// picture of their folders instead of the disk: the files whose name the rule changes, each
// with its outcome, and those the rule itself refused. std::nullopt when stopped before the
// end.
std::optional<QList<PlannedOutcome>> planRenames(const QList<ListedFile>& files,
                                                 const NameRule& rule,
                                                 ListedEntries listed,
                                                 SystemCalls& disk,
                                                 const std::function<bool()>& stop);

} // namespace talvero
