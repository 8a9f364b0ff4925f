#pragma once

#include "history/batchrecord.h"
#include "history/heldlock.h"
#include "history/recordstore.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace talvero {

// A batch an earlier run left unfinished, held by this run while it is offered or settled: its
// record, and the records of recoveries of it that were cut short in their turn, which are
// offered with it as one.
struct UnfinishedBatch
{
    QString record;
    RecordedBatch batch;
    QStringList settlementRecords;
    QList<RecordedBatch> settlements;
    std::vector<std::unique_ptr<HeldLock>> locks;
};

// A record that could not be read, set aside: where it is now, and what its plan's start tells.
struct UnreadableRecord
{
    QString setAsidePath;
    PlanStart start;
};

struct UnfinishedBatches
{
    std::vector<UnfinishedBatch> batches;
    QList<UnreadableRecord> setAside;
};

// The batches cut short by runs that have ended, each claimed (a record another run holds is left
// to it) and read. A record that cannot be read is set aside, to be reported once, unless it was
// cut while its plan was written and no folder of its plan holds one of its temporary names: it
// then describes no move, and goes without a word.
UnfinishedBatches claimUnfinishedBatches(RecordStore& store, SystemCalls& disk);

// The history's place once an undo or redo of its step, cut short and left unfinished, was
// finished: as the undo or redo itself would have moved it.
void noteReplayFinished(SavedHistory& history, const QString& stepRecord, RecordPurpose purpose);

} // namespace talvero
