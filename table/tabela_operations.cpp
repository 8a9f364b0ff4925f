/*
 * Renames the selected rows' files on a background worker and brings each decision back to its
 * row, to the tallies and to the undo history. Each public entry point builds an Operation and
 * hands it to renameSelectedRows. Its worker turns the selected files into requests, each paired
 * with its row. runRenames then lends the list's set of listed files to the worker, runs the batch
 * there, and passes decisions back in bunches that the show callback applies to rows and counts
 * into RenamesDone. Afterwards the set comes back, recordStep keeps the batch's record or writes
 * the step on its own, and tellOfRecord warns about files left under temporary names or plans that
 * could not be written.
 */
#include "engine/batchrun.h"
#include "engine/operations.h"
#include "engine/renamewalk.h"
#include "engine/resultqueue.h"
#include "names/nameparts.h"
#include "names/namerules.h"
#include "table/bulkrowchanges.h"
#include "table/renamehistory.h"
#include "table/tabela.h"
#include "table/tooltips.h"
#include "work/backgroundwork.h"
#include "work/resultsinturns.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QMessageBox>
#include <QUndoStack>

#include <memory>
#include <optional>

namespace {

// One rename as the worker decided it, for the list to show.
struct DecidedRename
{
    // Position in the batch's request list, not the row: the show callback finds the row through
    // renames.rows, where -1 marks a file the list no longer holds.
    qsizetype index;
    talvero::RenameOutcome outcome;
};

} // namespace

// Sorts one outcome into the reason tallies that reportReplay prints. A rename adds nothing. A
// refusal is split by its kind, so a file found to be another file or not a file counts as not
// found, as a missing source does.
void Tabela::RenamesDone::count(const talvero::RenameOutcome& outcome)
{
    switch (outcome.result) {
    case talvero::RenameResult::Renamed:
        return;
    case talvero::RenameResult::NameTaken:
        ++nameTaken;
        return;
    case talvero::RenameResult::SourceMissing:
        ++notFound;
        return;
    case talvero::RenameResult::Refused:
        break;
    }
    switch (outcome.refusal) {
    case talvero::Refusal::OtherFile:
    case talvero::Refusal::NotAFile:
        ++notFound;
        break;
    case talvero::Refusal::Unrecorded:
        ++unrecorded;
        break;
    case talvero::Refusal::LeftAtTemporary:
        ++leftHidden;
        break;
    // Every other refusal kind goes into the general refused count.
    default:
        ++refused;
        break;
    }
}

Tabela::RenamesDone Tabela::runRenames(
    const QString& title,
    const std::function<RowRenames(const std::atomic_bool& cancel, BackgroundWork::Progress& progress)>& requests,
    const std::shared_ptr<talvero::BatchRecordFile>& record,
    bool makesStep)
{
    // The batch runs on the requests themselves, and the list reads each one's row beside it.
    // The listed files go to the worker for the time of the work, where nothing else reads
    // them, and follow every move it makes, the list's own files among them.
    struct Made
    {
        RowRenames renames;
        talvero::ListedEntries listed;
    };
    // Shared by the worker and the show callback. Until run returns, listedEntries is left
    // moved-from and the worker's copy is the only live set.
    auto made = std::make_shared<Made>();
    made->listed = std::move(listedEntries);
    const auto decided = std::make_shared<talvero::ResultQueue<DecidedRename>>();
    BackgroundWork::Task task;
    task.title = title;
    task.work = [requests, made, decided, record](const std::atomic_bool& cancel, BackgroundWork::Progress& progress) {
        // The requests are built on the worker. The builder may use progress.done for its own
        // reading, which is why progress is set again below for the renames.
        made->renames = requests(cancel, progress);
        // The list reads a request only once it is decided, after the batch noted its identity.
        QList<talvero::RenameRequest>& batch = made->renames.requests;
        progress.done = 0;
        progress.total = batch.size();
        // The engine checks and updates made->listed as it moves files, so the set follows each
        // file to its new name.
        talvero::RenameEngine engine(talvero::systemCalls(), &made->listed, talvero::RenameEngine::Identities::Noted);
        // Handed over a bunch at a time, or every few milliseconds on a slow drive: the list
        // shows them that often anyway.
        QList<DecidedRename> bunch;
        QElapsedTimer sinceHandOver;
        sinceHandOver.start();
        const auto handOver = [&] {
            progress.done += bunch.size();
            decided->pushAll(std::exchange(bunch, QList<DecidedRename>()));
            sinceHandOver.restart();
        };
        talvero::BatchRun run(engine, talvero::systemCalls(), record.get());
        run.keepListedAlongside();
        const bool completed = run.runNotingInto(
            batch,
            [&cancel] { return bool(cancel); },
            [&](qsizetype index, const talvero::RenameOutcome& outcome) {
                bunch.append(DecidedRename {index, outcome});
                // A fast disk fills 256 decisions before 5 ms pass. A slow one hands over whatever
                // has gathered every 5 ms, down to a single decision.
                if (bunch.size() == 256 || sinceHandOver.hasExpired(5))
                    handOver();
            });
        // Flushes the last, partly filled bunch after the batch ends or is cancelled.
        handOver();
        return completed;
    };
    RenamesDone done;
    talvero::RenameRecordBuilder renamed;
    QList<talvero::RenameRequest> unlistedRenamed;
    // done, renamed and unlistedRenamed are captured by reference and read once work->run has
    // returned.
    task.show
        = [this, made, makesStep, &done, &renamed, &unlistedRenamed, results = ResultsInTurns<DecidedRename>(decided)](
              const QDeadlineTimer& deadline) mutable {
              const QList<talvero::RenameRequest>& batch = made->renames.requests;
              // The flags are sized whenever they differ from the batch's size. Before the worker
              // has built the requests, that size is still zero.
              if (done.decided.size() != batch.size()) {
                  done.decided.resize(batch.size());
                  done.moved.resize(batch.size());
                  if (makesStep)
                      renamed.reserve(batch.size());
              }
              // Gathers the rows this call changes, so the views hear of them together.
              BulkRowChanges changes(*this);
              return results.showUntil(deadline, 64, [&](const DecidedRename* first, const DecidedRename* last) {
                  for (const DecidedRename* decision = first; decision != last; ++decision) {
                      const qsizetype index = decision->index;
                      const int row = made->renames.rows.at(index);
                      const talvero::RenameOutcome& outcome = decision->outcome;
                      ++done.handled;
                      done.decided[index] = true;
                      done.moved[index] = outcome.renamed();
                      done.count(outcome);
                      // Only files that moved enter the new history step; refused ones leave no
                      // trace in it.
                      if (makesStep && outcome.renamed())
                          renamed.add(batch.at(index), outcome.file);
                      // Undo and redo also move files the list no longer holds: those stay unlisted.
                      if (row < 0) {
                          if (outcome.renamed())
                              unlistedRenamed.append(batch.at(index));
                          continue;
                      }
                      // The row is told the outcome whether or not the file moved, so a refusal
                      // shows on the row as well.
                      renameRow(batch.at(index), outcome, row);
                      changes.changed(row);
                  }
              });
          };
    // Runs the task through to its end here; completed is false for a cancelled run.
    done.completed = work->run(std::move(task));

    listedEntries = std::move(made->listed);
    // The engine entered each moved file's new name in the set. A file without a row must not stay
    // listed under that name, or a later add of that path would be dropped as already listed.
    for (const talvero::RenameRequest& request : std::as_const(unlistedRenamed))
        listedEntries.remove(talvero::EntryKey::of(request.folder, request.newPath));
    done.renamed = renamed.take();
    released.release(std::move(made));
    return done;
}

// Copies the paths and folders of the given rows out of the snapshot, then drops the snapshot, so
// the worker holds it no longer than it needs to.
QList<talvero::ListedFile> Tabela::takeFilesOf(std::optional<RowsNow>& listed, const QList<int>& rows)
{
    QList<talvero::ListedFile> files;
    files.reserve(rows.size());
    for (int row : rows)
        files.append(talvero::ListedFile {listed->paths.at(row), listed->identities.at(row).folder});
    listed.reset();
    return files;
}

// Every operation walks the selected rows from the top down, computes each file's new
// name and renames the rows whose name really changes. The selection is left as it is,
// so pressing "Rename" again works on the renamed files.
void Tabela::renameSelectedRows(const talvero::Operation& operation)
{
    if (isBusy())
        return;
    commitOpenEditor();
    settleListedIdentities();
    // An operation that can rename nothing is explained in a box and never run, so no record is
    // begun for it.
    if (operation.renamesNothing()) {
        QMessageBox box(QMessageBox::Warning,
                        tr("Message Talvero"),
                        talvero::unusableOperationReason(operation),
                        QMessageBox::Ok,
                        this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    const QList<int> rows = selectedRowNumbers();
    // The worker reads the selected rows' files, so that the window answers while a million of
    // them are gone through.
    const auto listed = rowsNow();

    // Begun before the worker starts, so the batch can write its plan down first; null when there
    // is no record store.
    const std::shared_ptr<talvero::BatchRecordFile> record
        = beginBatch(talvero::RecordPurpose::NewStep, operation.kind);
    // Filled on the worker with the files the rule itself refuses, and read only after runRenames
    // returns.
    const auto refused = std::make_shared<QList<talvero::RefusedRename>>();
    const RenamesDone done = runRenames(
        tr("Renaming files"),
        [rows, listed, operation, refused](const std::atomic_bool& cancel, BackgroundWork::Progress& progress) {
            const QList<talvero::ListedFile> files = takeFilesOf(*listed, rows);
            const auto stop = [&cancel] { return bool(cancel); };
            // An operation with fields reads what the files hold first, counted as the work's progress.
            RowRenames renames;
            if (operation.readsFiles())
                progress.total = files.size();
            // No rule, or a cancel, returns empty requests: the batch then runs on nothing, and
            // recordStep pushes no step.
            const std::optional<talvero::NameRule> rule = operation.batchRule(files, stop, &progress.done);
            if (!rule || cancel)
                return renames;
            QList<talvero::PlannedRename> planned = talvero::renamesOf(files, *rule, refused.get(), stop);
            if (cancel)
                return renames;
            renames.requests.reserve(planned.size());
            renames.rows.reserve(planned.size());
            for (talvero::PlannedRename& rename : planned) {
                renames.requests.append(std::move(rename.request));
                // rename.position indexes the selected files. With rows {3, 7, 9} selected, a
                // planned rename at position 2 goes to row 9.
                renames.rows.append(rows.at(rename.position));
            }
            return renames;
        },
        record,
        true);
    // A file the operation itself refused keeps its name, and its row tells why.
    for (const talvero::RefusedRename& refusal : std::as_const(*refused))
        renameRow(refusal.request, refusal.outcome(), rows.at(refusal.position));
    recordStep(operation.kind, done.renamed, record);
    tellOfRecord(record.get(), done);
}

void Tabela::tellOfRecord(const talvero::BatchRecordFile* record, const RenamesDone& done)
{
    if (!record)
        return;
    const QString folder = QDir::toNativeSeparators(records->folder());
    QString text;
    // Only one message is shown, the first that applies: files left under temporary names, then a
    // plan that could not be recorded, then a record that could not be written. The last one is
    // shown just once, since toldUnrecorded is never cleared here.
    if (done.leftHidden > 0) {
        text = tr("Another program took a file's old name while Talvero had moved the file to a hidden temporary name "
                  "in its folder. Files left so: %1. Each stays under that name, its row says so, and the next start "
                  "of Talvero offers to finish or take back this rename.")
                   .arg(QLocale().toString(done.leftHidden));
    } else if (done.unrecorded > 0) {
        text = tr("Nothing was renamed: this rename needs hidden temporary names, and Talvero could not first write "
                  "down its plan in %1 (%2). Make the folder writable, or free space on its drive, and try again.")
                   .arg(folder, record->failure());
    } else if (!record->isWritten() && done.handled > 0 && !toldUnrecorded) {
        toldUnrecorded = true;
        text = tr("Talvero could not write down its renames in %1 (%2). They are made all the same, but cannot be "
                  "undone once Talvero is closed, nor finished or taken back if Talvero is stopped in the middle; "
                  "renames that need hidden temporary names are refused until the folder can be written.")
                   .arg(folder, record->failure());
    }
    if (text.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, tr("Message Talvero"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::shared_ptr<talvero::BatchRecordFile>
Tabela::beginBatch(talvero::RecordPurpose purpose, talvero::OperationKind kind, const QString& replayedStep)
{
    // Without a record store, batches run with no record file at all.
    return records ? std::shared_ptr<talvero::BatchRecordFile>(records->beginBatch(purpose, kind, replayedStep))
                   : nullptr;
}

void Tabela::recordStep(talvero::OperationKind kind,
                        const talvero::RenameRecord& renamed,
                        const std::shared_ptr<talvero::BatchRecordFile>& record)
{
    // A record left unfinished names a file under a temporary name: it stays for a later run.
    const bool recordStays = record && record->isLeftUnfinished();
    // Nothing moved: the batch's record is dropped unless it must stay for a later run, and no
    // step is pushed, so Undo keeps its current target.
    if (renamed.isEmpty()) {
        if (record && !recordStays)
            records->remove(talvero::RecordStore::nameOf(record->path()));
        return;
    }
    auto* step = new RenameStep(kind, renamed);
    // A written record serves as the step's record. A record left unfinished does not, because it
    // waits for the next start.
    if (record && record->isWritten() && !recordStays) {
        step->record = talvero::RecordStore::nameOf(record->path());
    } else if (records) {
        // A batch whose record could not be written keeps its step all the same.
        if (record && !recordStays)
            records->remove(talvero::RecordStore::nameOf(record->path()));
        // The step is written on its own once the batch's record is removed. With no store at all,
        // saveHistory returns at once, so the step lives only in memory.
        step->record = records->writeStep(kind, step->files);
    }
    history->push(step);
    // saveHistory writes each step's record name and the history index, so the store follows the
    // push.
    saveHistory();
}

void Tabela::runOperation(const std::optional<talvero::Operation>& operation)
{
    // When the builder returns no operation, nothing runs and nothing is shown.
    if (operation)
        renameSelectedRows(*operation);
}

void Tabela::table_ubaci(QString tekst, bool prefiksB, bool sufiksB, bool pozB, int pozicija)
{
    // Each of these entry points only builds an operation and passes it on; the checks and the
    // renaming happen in renameSelectedRows.
    runOperation(talvero::insertOperation(tekst, prefiksB, sufiksB, pozB, pozicija));
}

void Tabela::table_serijalizovanje(
    int pocetnaVrednost, int inkrement, bool prefiksB, bool sufiksB, bool pozB, int pozicija, int cifre, bool poFolderu)
{
    runOperation(talvero::serializationOperation(
        pocetnaVrednost, inkrement, prefiksB, sufiksB, pozB, pozicija, cifre, poFolderu));
}

void Tabela::table_zamena(QString nadji, QString zameni)
{
    runOperation(talvero::replaceOperation(nadji, zameni));
}

void Tabela::replaceByPattern(QString pattern, QString replacement)
{
    runOperation(talvero::patternReplaceOperation(pattern, replacement));
}

void Tabela::insertWithFields(QString text, bool prefix, bool suffix, bool atPosition, int position)
{
    runOperation(talvero::insertFieldsOperation(text, prefix, suffix, atPosition, position, fileValues));
}

void Tabela::replaceWithFields(QString search, QString replacement, bool byPattern)
{
    runOperation(byPattern ? talvero::patternReplaceFieldsOperation(search, replacement, fileValues)
                           : talvero::replaceFieldsOperation(search, replacement, fileValues));
}

void Tabela::renameByRecipe(talvero::Recipe recipe)
{
    runOperation(talvero::recipeOperation(recipe, fileValues));
}

void Tabela::table_obrisi(bool tekstB, QString tekst, bool oddoB, int Od, int Do, bool DoKrajaB)
{
    runOperation(talvero::deleteOperation(tekstB, tekst, oddoB, Od, Do, DoKrajaB));
}

void Tabela::table_slova(bool svaVelikaB, bool svamalaB, bool psrVelikoB, bool invertB)
{
    runOperation(talvero::caseOperation(svaVelikaB, svamalaB, psrVelikoB, invertB));
}

QString Tabela::capitalizeEveryWord(QString text) const
{
    // Only forwards to the talvero helper; it reads no table state.
    return talvero::capitalizeEveryWord(text);
}

QString Tabela::invertCase(QString text) const
{
    return talvero::invertCase(text);
}
