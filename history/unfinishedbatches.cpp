/*
 * Walks the store's unfinished records, claims each one and sorts it. A readable batch record is
 * kept together with its lock. An unreadable one is removed when its plan start shows no temporary
 * name on disk, and is otherwise set aside under its ".unreadable" name. Readable recoveries whose
 * replayed step is itself among the read records are then folded into that batch, with their
 * records, contents and locks, so a batch and its cut-short recoveries leave as one entry.
 */
#include "history/unfinishedbatches.h"

#include "history/recovery.h"

#include <algorithm>

namespace talvero {

UnfinishedBatches claimUnfinishedBatches(RecordStore& store, SystemCalls& disk)
{
    UnfinishedBatches found;
    std::vector<UnfinishedBatch> read;
    for (const QString& name : store.unfinished()) {
        // A null lock means another run holds the record; it is skipped, neither read nor set
        // aside.
        std::unique_ptr<HeldLock> lock = store.claim(name);
        if (!lock)
            continue;
        const QString path = store.pathOf(name);
        std::optional<RecordedBatch> batch = readBatchRecord(path);
        if (batch) {
            UnfinishedBatch unfinished {name, std::move(*batch), {}, {}, {}};
            unfinished.locks.push_back(std::move(lock));
            read.push_back(std::move(unfinished));
            continue;
        }
        const PlanStart start = readPlanStart(path);
        // Removal needs all three conditions; an empty temporary prefix keeps the record and sets
        // it aside instead.
        if (start.cutWhileWritten && !start.temporaryPrefix.isEmpty() && !holdsTemporaryNames(start, disk)) {
            store.remove(name);
            continue;
        }
        store.setAside(name);
        // The path is that of the suffixed name, taken after setAside.
        found.setAside.append(UnreadableRecord {store.pathOf(name + QStringLiteral(".unreadable")), start});
    }
    const auto isRead = [&](const QString& name) {
        return std::any_of(
            read.cbegin(), read.cend(), [&](const UnfinishedBatch& batch) { return batch.record == name; });
    };
    // A recovery cut short goes with the batch it was settling: decided for every record before
    // any is moved into the result.
    std::vector<bool> settlesARead(read.size());
    // A recovery is marked only when the step it replays was read in this same pass; a recovery of
    // a step not read here stays a batch of its own.
    for (size_t i = 0; i < read.size(); ++i)
        settlesARead[i] = read[i].batch.purpose == RecordPurpose::Recovery && isRead(read[i].batch.replayedStep);
    for (size_t i = 0; i < read.size(); ++i) {
        if (settlesARead[i])
            continue;
        UnfinishedBatch& batch = read[i];
        for (size_t j = 0; j < read.size(); ++j) {
            UnfinishedBatch& other = read[j];
            // Example: read holds A and R, a recovery replaying A. R is marked, so A gains R's
            // record, batch and lock, and R is never pushed on its own.
            if (settlesARead[j] && other.batch.replayedStep == batch.record) {
                batch.settlementRecords.append(other.record);
                batch.settlements.append(other.batch);
                for (std::unique_ptr<HeldLock>& lock : other.locks)
                    batch.locks.push_back(std::move(lock));
            }
        }
        // The moved-from entry is never read again, because the inner loop only looks into marked
        // entries and those are never moved; this is why the marks were fixed beforehand.
        found.batches.push_back(std::move(batch));
    }
    return found;
}

void noteReplayFinished(SavedHistory& history, const QString& stepRecord, RecordPurpose purpose)
{
    for (int step = 0; step < history.steps.size(); ++step) {
        // Only the first step with a matching record counts; an empty stepRecord matches none and
        // leaves the index as it is.
        if (stepRecord.isEmpty() || history.steps.at(step).record != stepRecord)
            continue;
        // An undo of step s moves the index from s + 1 to s, and a redo moves it from s to s + 1.
        // With index 3, finishing an undo of step 2 gives 2. Any other index or purpose leaves it
        // unchanged.
        if (purpose == RecordPurpose::Undo && history.index == step + 1)
            --history.index;
        else if (purpose == RecordPurpose::Redo && history.index == step)
            ++history.index;
        return;
    }
}

} // namespace talvero
