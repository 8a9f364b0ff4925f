/*
 * Runs rename batches for the command line against a record store, keeping each batch's record and
 * the saved history in step. The constructor takes over the history when the store opens. runBatch
 * runs new renames and pushes them as a step, and replay runs a saved step back or forward. Both
 * go through run() and then save the history with keepHistory(). Notes about the store's state go
 * to the shared CommandOutput.
 */
#include "cli/storedrun.h"

#include "cli/commandtexts.h"
#include "cli/interruption.h"
#include "engine/batchrun.h"
#include "history/historysteps.h"
#include "history/renamerecord.h"

#include <QDir>

namespace talvero {

StoredRun::StoredRun(const QString& recordsFolder, CommandOutput& output) : output(output), records(recordsFolder)
{
    // A store that cannot open is noted once, and the history stays empty. Renames still run.
    if (!records.isOpen()) {
        output.note(CommandTexts::tr("Talvero cannot keep its records in %1: renames are made, but cannot be undone "
                                     "afterwards, and renames that need hidden temporary names are refused.")
                        .arg(QDir::toNativeSeparators(recordsFolder)));
        return;
    }
    steps = records.takeOverHistory();
}

StoredRun::~StoredRun() = default;

bool StoredRun::hasUnfinishedBatch()
{
    // Only checks and tells; the unfinished batches are left for recover to settle.
    if (records.unfinished().isEmpty())
        return false;
    output.note(CommandTexts::tr("A rename that was cut short waits to be finished or taken back, so nothing was "
                                 "renamed. See it with \"talvero recover --list\", then settle it with "
                                 "\"talvero recover --finish\" or \"talvero recover --take-back\"."));
    return true;
}

StoredRun::Batch StoredRun::run(QList<RenameRequest>& requests,
                                BatchRecordFile* record,
                                ListedEntries* listed,
                                bool makesStep,
                                RenameRecord* renamed,
                                const Shown& shown)
{
    Batch batch;
    // moved holds one flag per request, in request order, and a flag is set when that request
    // renamed its file.
    batch.moved.resize(requests.size());
    RenameRecordBuilder builder;
    // Only a new step needs the list of renamed files. Replays pass makesStep as false and no
    // RenameRecord.
    if (makesStep)
        builder.reserve(requests.size());
    RenameEngine engine(systemCalls(), listed, RenameEngine::Identities::Noted);
    BatchRun run(engine, systemCalls(), record);
    // The stop check polls Interruption. completed is false when the run stopped before the last
    // request.
    batch.completed = run.runNotingInto(
        requests,
        [] { return Interruption::requested(); },
        [&](qsizetype index, const RenameOutcome& outcome) {
            const RenameRequest& request = requests.at(index);
            if (outcome.renamed()) {
                batch.moved[index] = true;
                ++batch.movedCount;
                if (makesStep)
                    builder.add(request, outcome.file);
            }
            shown(request, outcome);
        });
    if (renamed)
        *renamed = builder.take();
    // Notes when the record has to stay because a file is still under a temporary name.
    if (record)
        tellOfRecord(*record);
    return batch;
}

void StoredRun::tellOfRecord(const BatchRecordFile& record)
{
    if (record.isLeftUnfinished()) {
        output.note(CommandTexts::tr("Another program took the old name of a file while it was under a hidden "
                                     "temporary name: it stays there, and \"talvero recover\" settles the rename."));
    }
}

StoredRun::Batch
StoredRun::runBatch(QList<RenameRequest>& requests, OperationKind kind, ListedEntries* listed, const Shown& shown)
{
    const std::unique_ptr<BatchRecordFile> record = records.beginBatch(RecordPurpose::NewStep, kind);
    RenameRecord renamed;
    const Batch batch = run(requests, record.get(), listed, true, &renamed, shown);
    const bool recordStays = record->isLeftUnfinished();
    // A batch that renamed nothing makes no step. Its written record is removed unless it must
    // stay.
    if (renamed.isEmpty()) {
        if (record->isWritten() && !recordStays)
            records.remove(RecordStore::nameOf(record->path()));
        return batch;
    }
    QString stepRecord;
    // A written record that need not stay becomes the step's record. Otherwise a new step record
    // is written from the renamed list.
    if (record->isWritten() && !recordStays) {
        stepRecord = RecordStore::nameOf(record->path());
    } else {
        if (record->isWritten() && !recordStays)
            records.remove(RecordStore::nameOf(record->path()));
        stepRecord = records.writeStep(kind, renamed);
    }
    pushStep(steps, SavedStep {stepRecord, kind, renamed});
    keepHistory();
    return batch;
}

StoredRun::Batch StoredRun::replay(int step, Replay replay, const Shown& shown)
{
    // step must be a valid index into the saved steps.
    const SavedStep replayed = steps.steps.at(step);
    const bool back = replay == Replay::TakeBack;
    QList<RenameRequest> requests = replayRequests(replayed.files, replay);
    const std::unique_ptr<BatchRecordFile> record
        = records.beginBatch(back ? RecordPurpose::Undo : RecordPurpose::Redo, replayed.kind, replayed.record);
    const Batch batch = run(requests, record.get(), nullptr, false, nullptr, shown);
    // An undo or a redo is kept in the history's steps, not in a record of its own, unless it
    // leaves a file under a temporary name.
    if (record->isWritten() && !record->isLeftUnfinished())
        records.remove(RecordStore::nameOf(record->path()));
    // moved tells which of the step's files the replay actually turned, and noteReplay records
    // that on the step before the history is saved.
    noteReplay(steps, step, replay, batch.moved, records);
    keepHistory();
    return batch;
}

void StoredRun::keepHistory()
{
    QStringList names;
    for (const SavedStep& step : std::as_const(steps.steps))
        names.append(step.record);
    records.saveHistory(names, steps.index);
}

} // namespace talvero
