#pragma once

#include "engine/listedentries.h"
#include "engine/plannedsystemcalls.h"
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
//
// What a plan worked on (the picture of each folder, the list's names as the renames left
// them) is freed with the planner: for 100,000 files that takes a while, which its caller
// may spend once the outcomes are on their way. A planner makes one plan.
class RenamePlanner final
{
public:
    explicit RenamePlanner(SystemCalls& disk) : disk(disk), planned(disk) { }

    std::optional<QList<PlannedOutcome>> plan(const QList<ListedFile>& files,
                                              const NameRule& rule,
                                              ListedEntries listedBefore,
                                              const std::function<bool()>& stop);

private:
    SystemCalls& disk;
    PlannedSystemCalls planned;
    ListedEntries listed;
    QList<PlannedRename> renames;
    QList<RenameRequest> requests;
};

std::optional<QList<PlannedOutcome>> planRenames(const QList<ListedFile>& files,
                                                 const NameRule& rule,
                                                 ListedEntries listed,
                                                 SystemCalls& disk,
                                                 const std::function<bool()>& stop);

} // namespace talvero
