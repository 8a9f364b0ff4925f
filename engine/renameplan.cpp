#include "engine/renameplan.h"

#include "engine/plannedsystemcalls.h"

namespace talvero {

std::optional<QList<PlannedOutcome>> planRenames(const QList<ListedFile>& files,
                                                 const NameRule& rule,
                                                 ListedEntries listed,
                                                 SystemCalls& disk,
                                                 const std::function<bool()>& stop)
{
    PlannedSystemCalls planned(disk);
    RenameEngine engine(planned, &listed);
    QList<PlannedOutcome> outcomes;
    const QList<PlannedRename> renames = renamesOf(files, rule);
    outcomes.reserve(renames.size());
    for (qsizetype i = 0; i < renames.size(); ++i) {
        if (i % 256 == 0 && stop())
            return std::nullopt;
        const PlannedRename& rename = renames.at(i);
        outcomes.append(PlannedOutcome {rename.position, rename.request, engine.rename(rename.request)});
    }
    return outcomes;
}

} // namespace talvero
