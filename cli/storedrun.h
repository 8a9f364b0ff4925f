#pragma once

#include "cli/commandoutput.h"
#include "engine/listedentries.h"
#include "engine/operations.h"
#include "history/recordstore.h"
#include "history/replay.h"

#include <QList>

#include <functional>

namespace talvero {

// A run of the program without a window, as a window's run: it holds its lock in the records
// folder for as long as it lives, keeps the record of each batch while it runs, and takes over
// the history of the run that ended last, so that a rename made here is a step of the same
// history as the window's, to be undone here or there.
class StoredRun final
{
public:
    StoredRun(const QString& recordsFolder, CommandOutput& output);
    ~StoredRun();
    StoredRun(const StoredRun&) = delete;
    StoredRun& operator=(const StoredRun&) = delete;

    // Whether a batch cut short waits to be settled; if so, the user is told how.
    bool hasUnfinishedBatch();

    RecordStore& store() { return records; }
    SavedHistory& history() { return steps; }

    struct Batch
    {
        bool completed = false; // not stopped before the end
        QList<bool> moved; // by request
        qsizetype movedCount = 0;
    };
    using Shown = std::function<void(const RenameRequest& request, const RenameOutcome& outcome)>;

    // A new rename, as one batch with its record: what it moved becomes the history's newest step.
    // Stops between two files once interrupted.
    Batch runBatch(QList<RenameRequest>& requests, OperationKind kind, ListedEntries* listed, const Shown& shown);
    // Takes back (or repeats) the step of the history at the index, as the window's Undo (or Redo)
    // does: the step moves only as far as its files did.
    Batch replay(int step, Replay replay, const Shown& shown);

private:
    Batch run(QList<RenameRequest>& requests,
              BatchRecordFile* record,
              ListedEntries* listed,
              bool makesStep,
              RenameRecord* renamed,
              const Shown& shown);
    void keepHistory();
    void tellOfRecord(const BatchRecordFile& record);

    CommandOutput& output;
    RecordStore records;
    SavedHistory steps;
};

} // namespace talvero
