/*
 * Works out what renaming the files by a rule would do by running the same RenameEngine and
 * BatchRun a real rename uses, but on PlannedSystemCalls, a picture of the folders, and on the
 * planner's own copy of the listed names. renamesOf gives the new names. The engine's outcomes are
 * stored by request index, and the files the rule refused are appended after them. For a large
 * batch, on calls that serve two threads, a second thread reads the folders ahead and is joined
 * before the first move or on any return.
 */
#include "engine/renameplan.h"

#include "engine/batchrun.h"
#include "names/nameparts.h"

#include <QScopeGuard>

#include <thread>

namespace talvero {

std::optional<QList<PlannedOutcome>> RenamePlanner::plan(const QList<ListedFile>& files,
                                                         const NameRule& rule,
                                                         ListedEntries listedBefore,
                                                         const std::function<bool()>& stop)
{
    listed = std::move(listedBefore);
    // The engine decides on the picture, not the disk, and writes each planned rename into listed,
    // so each later decision sees the earlier ones.
    RenameEngine engine(planned, &listed);
    // Where the system's own calls may be made from two threads, a second one reads the
    // folders while this one works out the new names and their order; neither touches what
    // the other does until the first move.
    std::thread ahead;
    if (worthASecondThread(disk, files.size())) {
        ahead = std::thread([&] {
            QStringView lastFolder;
            for (const ListedFile& file : files) {
                // The files of one folder usually follow each other.
                const QStringView folderPath = directoryView(file.path);
                if (!lastFolder.isNull() && folderPath == lastFolder)
                    continue;
                lastFolder = folderPath;
                // Skipping repeats of the same folder only saves calls; files of one folder that
                // are spread out just read it again.
                engine.readAhead(folderPath, file.folder);
            }
        });
    }
    const auto readAheadDone = [&ahead] {
        if (ahead.joinable())
            ahead.join();
    };
    // The guard joins the reading thread on every return, a stop included, so the thread never
    // outlives the engine it captured.
    const auto joinedOnReturn = qScopeGuard(readAheadDone);

    QList<RefusedRename> refused;
    renames = renamesOf(files, rule, &refused, stop);
    if (stop())
        return std::nullopt;
    requests.reserve(renames.size());
    QList<PlannedOutcome> outcomes;
    outcomes.reserve(renames.size() + refused.size());
    for (const PlannedRename& rename : std::as_const(renames)) {
        requests.append(rename.request);
        outcomes.append(PlannedOutcome {rename.position, rename.request, RenameOutcome {}});
    }
    qsizetype moves = 0;
    BatchRun batch(engine, disk);
    // Joining before the first move keeps the reading thread off the picture once moves start
    // changing it.
    batch.setBeforeFirstMove(readAheadDone);
    batch.keepListedAlongside();
    const bool ended = batch.run(
        requests,
        [&] { return ++moves % 256 == 0 && stop(); },
        [&](qsizetype request, const RenameOutcome& outcome) { outcomes[request].outcome = outcome; });
    if (!ended)
        return std::nullopt;
    for (const RefusedRename& refusal : std::as_const(refused))
        outcomes.append(PlannedOutcome {refusal.position, refusal.request, refusal.outcome()});
    return outcomes;
}

std::optional<QList<PlannedOutcome>> planRenames(const QList<ListedFile>& files,
                                                 const NameRule& rule,
                                                 ListedEntries listed,
                                                 SystemCalls& disk,
                                                 const std::function<bool()>& stop)
{
    // The planner is a temporary here, so the picture and names it worked on are freed before this
    // returns.
    return RenamePlanner(disk).plan(files, rule, std::move(listed), stop);
}

} // namespace talvero
