/*
 * Settles a batch left unfinished, finishing it or taking it back, by running the recovery's
 * carryOut as background work under a batch record of its own. That record is removed once it is
 * written and not left unfinished. A finish that was not stopped then records a new step, or notes
 * an undo or redo as replayed, the latter only when nothing is left.
 */
#include "table/renamehistory.h"
#include "table/tabela.h"
#include "work/backgroundwork.h"

#include <QUndoStack>

talvero::RecoveryReport Tabela::settleUnfinished(talvero::Recovery& recovery,
                                                 talvero::RecoveryAim aim,
                                                 const talvero::RecordedBatch& batch,
                                                 const QString& record)
{
    const bool finishing = aim == talvero::RecoveryAim::Finish;
    // The recovery is a batch too, and keeps a record of its own while it runs, which names the
    // record it settles.
    const std::shared_ptr<talvero::BatchRecordFile> own
        = beginBatch(talvero::RecordPurpose::Recovery, batch.kind, record);
    talvero::RecoveryReport report;
    BackgroundWork::Task task;
    task.title = finishing ? tr("Finishing the rename") : tr("Taking the rename back");
    task.work = [&recovery, &report, aim, own](const std::atomic_bool& cancel, BackgroundWork::Progress& progress) {
        report = recovery.carryOut(
            aim,
            own.get(),
            [&cancel] { return bool(cancel); },
            [&progress](qsizetype handled, qsizetype total) {
                // Total is set on every callback, so the window follows a total that changes.
                progress.total = total;
                progress.done = handled;
            });
        return !report.stopped;
    };
    // The progress window may show whatever the deadline.
    task.show = [](const QDeadlineTimer&) { return true; };
    // A failed run counts as stopped, so nothing is recorded below.
    if (!work->run(std::move(task)))
        report.stopped = true;
    if (own && own->isWritten() && !own->isLeftUnfinished())
        records->remove(talvero::RecordStore::nameOf(own->path()));

    if (finishing && !report.stopped) {
        if (batch.purpose == talvero::RecordPurpose::NewStep)
            recordStep(batch.kind, report.atNewNames);
        else if (report.left() == 0 && batch.purpose == talvero::RecordPurpose::Undo)
            noteReplayFinished(batch.replayedStep, talvero::Replay::TakeBack);
        else if (report.left() == 0 && batch.purpose == talvero::RecordPurpose::Redo)
            noteReplayFinished(batch.replayedStep, talvero::Replay::Repeat);
    }
    return report;
}
