#include "history/replay.h"
#include "names/nameparts.h"
#include "table/renamehistory.h"
#include "table/tabela.h"

#include <QHash>
#include <QLocale>
#include <QMessageBox>
#include <QUndoStack>

namespace {

// The rows by the file they stand for, wherever sorting, moving or removing put them. A step
// is mostly replayed on rows in the order it renamed them, forward or back: each file is
// looked for first beside the row of the file before it, and the rows are put in a table by
// their files only once a file is found elsewhere.
template<typename Rows>
class RowFinder
{
public:
    explicit RowFinder(const Rows& rows) : rows(rows) { }

    // The row of the file, or -1 where no row holds it.
    int operator()(const talvero::EntryKey& file)
    {
        if (!tableMade) {
            for (const int guess : {lastFound + 1, lastFound - 1}) {
                if (holds(guess, file))
                    return lastFound = guess;
            }
            // The first file is found by going through the rows once.
            if (!firstLookedFor) {
                firstLookedFor = true;
                for (int row = 0; row < rows.paths.size(); ++row) {
                    if (holds(row, file))
                        return lastFound = row;
                }
            }
            tableMade = true;
            byFile.reserve(rows.paths.size());
            for (int row = 0; row < rows.paths.size(); ++row)
                byFile.insert(keyOf(row), row);
        }
        return byFile.value(file, -1);
    }

private:
    talvero::EntryKey keyOf(int row) const
    {
        return talvero::EntryKey::of(rows.identities.at(row).folder, rows.paths.at(row));
    }
    bool holds(int row, const talvero::EntryKey& file) const
    {
        return row >= 0 && row < rows.paths.size() && keyOf(row) == file;
    }

    const Rows& rows;
    int lastFound = -2; // no row beside it
    bool firstLookedFor = false;
    bool tableMade = false;
    QHash<talvero::EntryKey, int> byFile;
};

} // namespace

Tabela::RenamesDone Tabela::replayStep(const RenameStep& step, talvero::Replay replay)
{
    // The worker makes the requests, one by one, so that the window answers while a step of
    // 100,000 files is gone through. It finds each file's row in the rows as they are now.
    const auto rows = rowsNow();
    const bool back = replay == talvero::Replay::TakeBack;
    const std::shared_ptr<talvero::BatchRecordFile> record
        = beginBatch(back ? talvero::RecordPurpose::Undo : talvero::RecordPurpose::Redo, step.kind, step.record);
    const RenamesDone done = runRenames(
        back ? tr("Undoing renames") : tr("Redoing renames"),
        [files = step.files, replay, back, rows](const std::atomic_bool&, BackgroundWork::Progress&) {
            RowRenames renames;
            renames.requests.reserve(files.size());
            renames.rows.reserve(files.size());
            {
                RowFinder rowOf(**rows);
                const QStringList& paths = (*rows)->paths;
                for (qsizetype i = 0; i < files.size(); ++i) {
                    const talvero::RenameRequest request
                        = talvero::replayRequest(files, back ? files.size() - 1 - i : i, replay);
                    const int row = rowOf(talvero::EntryKey::of(request.folder, request.oldPath));
                    // A listed file is where its row says: its folder may have moved since the step.
                    renames.requests.append(row < 0 ? request : talvero::listedAt(request, paths.at(row)));
                    renames.rows.append(row);
                }
            }
            rows->reset();
            return renames;
        },
        record,
        false);
    // An undo or redo is kept in the history's steps, not in a record of its own, unless it
    // leaves a file under a temporary name.
    if (record && !record->isLeftUnfinished())
        records->remove(talvero::RecordStore::nameOf(record->path()));
    tellOfRecord(record.get(), done);
    return done;
}

void Tabela::undoRename()
{
    if (isBusy() || !history->canUndo())
        return;
    commitOpenEditor();
    settleListedIdentities();
    replayHistoryStep(history->index() - 1, talvero::Replay::TakeBack);
}

void Tabela::redoRename()
{
    if (isBusy() || !history->canRedo())
        return;
    commitOpenEditor();
    settleListedIdentities();
    replayHistoryStep(history->index(), talvero::Replay::Repeat);
}

void Tabela::replayHistoryStep(int step, talvero::Replay replay)
{
    const auto* command = static_cast<const RenameStep*>(history->command(step));
    const qsizetype fileCount = command->files.size();
    const RenamesDone done = replayStep(*command, replay);
    // The step moves only as far as its files did: what could not be moved stays on its side of
    // the history, so that the Undo and Redo texts count what each step holds now.
    const qsizetype moved = done.movedCount();
    if (moved == fileCount) {
        if (replay == talvero::Replay::TakeBack)
            history->undo();
        else
            history->redo();
    } else if (moved > 0) {
        splitCancelledStep(*history, step, replay, done.moved, records.get());
    }
    saveHistory();
    if (done.completed && moved < fileCount)
        reportReplay(replay, fileCount, done);
}

void Tabela::reportReplay(talvero::Replay replay, qsizetype fileCount, const RenamesDone& done)
{
    const QLocale locale;
    const QString moved = locale.toString(done.movedCount());
    const QString all = locale.toString(fileCount);
    QString text = replay == talvero::Replay::TakeBack
        ? tr("%1 of %2 files have their old names back.").arg(moved, all)
        : tr("%1 of %2 files have their new names again.").arg(moved, all);
    QStringList why;
    if (done.notFound > 0)
        why.append(tr("Not found where the rename left them: %1").arg(locale.toString(done.notFound)));
    if (done.nameTaken > 0)
        why.append(tr("The name is held by another file or folder: %1").arg(locale.toString(done.nameTaken)));
    if (done.refused > 0)
        why.append(tr("The system refused: %1").arg(locale.toString(done.refused)));
    if (done.unrecorded > 0)
        why.append(tr("Not recorded first: %1").arg(locale.toString(done.unrecorded)));
    if (done.leftHidden > 0)
        why.append(tr("Left under a hidden temporary name: %1").arg(locale.toString(done.leftHidden)));
    QMessageBox box(QMessageBox::Warning,
                    replay == talvero::Replay::TakeBack ? tr("Undo") : tr("Redo"),
                    text,
                    QMessageBox::Ok,
                    this);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(tr("Left as they are:") + QLatin1Char('\n') + why.join(QLatin1Char('\n')));
    box.exec();
}

void Tabela::keepRecordsIn(std::shared_ptr<talvero::RecordStore> store)
{
    records = std::move(store);
    if (!records)
        return;
    const talvero::SavedHistory saved = records->takeOverHistory();
    history->clear();
    for (const talvero::SavedStep& saved : saved.steps) {
        auto* step = new RenameStep(saved.kind, saved.files);
        step->record = saved.record;
        history->push(step);
    }
    history->setIndex(saved.index);
}

void Tabela::noteReplayFinished(const QString& stepRecord, talvero::Replay replay)
{
    for (int step = 0; step < history->count(); ++step) {
        if (stepRecord.isEmpty() || static_cast<const RenameStep*>(history->command(step))->record != stepRecord)
            continue;
        if (replay == talvero::Replay::TakeBack && history->index() == step + 1)
            history->undo();
        else if (replay == talvero::Replay::Repeat && history->index() == step)
            history->redo();
        saveHistory();
        return;
    }
}

void Tabela::saveHistory()
{
    if (!records)
        return;
    QStringList steps;
    for (int i = 0; i < history->count(); ++i)
        steps.append(static_cast<const RenameStep*>(history->command(i))->record);
    records->saveHistory(steps, history->index());
}
