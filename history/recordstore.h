#pragma once

#include "engine/operations.h"
#include "history/batchrecord.h"
#include "history/heldlock.h"
#include "history/lateremoval.h"
#include "history/renamerecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace talvero {

// A step of a history kept from an earlier run.
struct SavedStep
{
    QString record; // the record's name in the store
    OperationKind kind;
    RenameRecord files;
};

struct SavedHistory
{
    QList<SavedStep> steps; // the oldest first
    int index = 0; // how many of them are done
};

// The folder where the program keeps the records of its batches: the record of every batch
// while it runs (so that one cut short can be finished or taken back at the next start), and
// the records of the renames the history holds, so that a rename can be undone after a
// restart. Each run of the program holds a lock of its own, names its records after itself
// and keeps its history in a file of its own, so that two windows open at once never write
// into each other's records; a new run takes over the history of the last run that ended.
// The folder never holds more than the history's limit of steps, nor more than sizeLimit.
class RecordStore final
{
public:
    static constexpr qint64 sizeLimit = qint64(1) << 30;

    explicit RecordStore(const QString& folder);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // False when the folder cannot be used: the program then keeps no records.
    bool isOpen() const { return open; }
    QString folder() const { return folderPath; }

    // The record for a batch about to run, one that cannot be written when the store is not
    // open. An undo or a redo names the record of the step it replays, a recovery the record of
    // the batch it settles.
    std::unique_ptr<BatchRecordFile>
    beginBatch(RecordPurpose purpose, OperationKind kind, const QString& replayedStep = QString());
    // Writes a step made otherwise than by a batch; returns the record's name, or nothing.
    QString writeStep(OperationKind kind, const RenameRecord& files);
    void remove(const QString& record);
    // The name in the store of a record given by its path.
    static QString nameOf(const QString& recordPath);

    // Records of batches cut short, by runs no longer running, the oldest first.
    QStringList unfinished();
    // The record's own lock, held while a run offers the record or recovers its batch: null when
    // another run holds it, or the record is gone. Two windows never act on one record.
    std::unique_ptr<HeldLock> claim(const QString& record);
    QString pathOf(const QString& record) const;
    // A record that cannot be read is kept, under a name no run takes for a record again.
    void setAside(const QString& record);

    // The history of the last run that ended, which this run holds from now on.
    SavedHistory takeOverHistory();
    // Keeps the history's steps, by their records, with the given number done; the oldest
    // steps give way to the limits. Records no history holds any more are removed.
    void saveHistory(const QStringList& steps, int index);

private:
    struct OtherHistory
    {
        QString file;
        QString run;
        QStringList steps;
        bool live;
    };

    QString newRecordPath();
    // The store's files of a kind, by name, in the order runs started.
    QStringList filesEndingIn(const QString& suffix) const;
    QString runOf(const QString& fileName) const;
    // A record's number within its run: its run's records in the order they were begun.
    static qsizetype recordNumber(const QString& fileName);
    bool isLive(const QString& run) const;
    static bool removeIfFree(const QString& lockPath);
    QList<OtherHistory> otherHistories() const;
    void writeHistory(const QStringList& steps, int index);
    void removeUnheld(const QStringList& held);
    void removeLocksOfEndedRuns();

    QString folderPath;
    QString run;
    LateRemoval removal;
    std::unique_ptr<HeldLock> runLock;
    bool open = false;
    int nextRecord = 0;
};

} // namespace talvero
