#include "engine/renameplan.h"

#include "engine/batchrun.h"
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
    QList<RefusedRename> refused;
    const QList<PlannedRename> renames = renamesOf(files, rule, &refused, stop);
    if (stop())
        return std::nullopt;
    QList<RenameRequest> requests;
    requests.reserve(renames.size());
    QList<PlannedOutcome> outcomes;
    outcomes.reserve(renames.size());
    for (const PlannedRename& rename : renames) {
        requests.append(rename.request);
        outcomes.append(PlannedOutcome {rename.position, rename.request, RenameOutcome {}});
    }
    qsizetype moves = 0;
    const bool ended
        = BatchRun(engine, disk)
              .run(
                  requests,
                  [&] { return ++moves % 256 == 0 && stop(); },
                  [&](qsizetype request, const RenameOutcome& outcome) { outcomes[request].outcome = outcome; });
    if (!ended)
        return std::nullopt;
    for (const RefusedRename& refusal : std::as_const(refused))
        outcomes.append(
            PlannedOutcome {refusal.position, refusal.request, RenameOutcome {RenameResult::Refused, refusal.refusal}});
    return outcomes;
}

} // namespace talvero
