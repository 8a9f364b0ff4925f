/*
 * Hands a record store to the window and its file table, and offers back each rename batch that an
 * earlier run left unfinished. keepRecordsIn has to come before offerUnfinishedRenames, which does
 * nothing without a store. Records that cannot be read are reported first, and then each batch is
 * asked about in turn. For each batch, a Recovery counts how far it got, the user picks what to
 * do, and the file table settles the batch. Records are removed only when the report does not keep
 * them, and a closing message counts the files settled and the reasons for the rest.
 */
#include "engine/systemcalls.h"
#include "history/recovery.h"
#include "history/unfinishedbatches.h"
#include "mainwindow/frmmainwindow.h"
#include "table/tabela.h"

#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

// A batch an earlier run left unfinished (the program was killed, the machine went off) is
// offered back when the window shows: to finish, to take back, or to leave for later.

namespace {

// Writes a count in the default locale's digits and grouping, so every number in these messages
// matches the interface language.
QString count(qsizetype number)
{
    return QLocale().toString(number);
}

} // namespace

void frmMainWindow::keepRecordsIn(std::shared_ptr<talvero::RecordStore> store)
{
    // The window takes its copy before the store is moved into the table; in the other order the
    // window would keep an empty pointer and could not remove settled records.
    records = store;
    fileTable->keepRecordsIn(std::move(store));
    showHistory();
}

void frmMainWindow::offerUnfinishedRenames()
{
    // With no store given yet, nothing is claimed and nothing is offered.
    if (!records)
        return;
    // Each record is held while this window has it: another window skips it.
    talvero::UnfinishedBatches unfinished = talvero::claimUnfinishedBatches(*records, talvero::systemCalls());
    for (const talvero::UnreadableRecord& record : std::as_const(unfinished.setAside))
        tellOfUnreadableRecord(record);
    for (const talvero::UnfinishedBatch& batch : unfinished.batches)
        offerUnfinishedRename(batch.record, batch.batch, batch.settlementRecords, batch.settlements);
}

void frmMainWindow::tellOfUnreadableRecord(const talvero::UnreadableRecord& record)
{
    // Told once: set aside, the record is not offered again.
    QString text = tr("The record of an interrupted rename cannot be read, so nothing was changed. It was kept as %1.")
                       .arg(QDir::toNativeSeparators(record.setAsidePath));
    // The folder list and the hidden-name hint are added only when the record's start named any
    // folders; otherwise only the kept path is given.
    if (!record.start.folders.isEmpty()) {
        QStringList folders;
        for (const QString& folder : record.start.folders)
            folders.append(QDir::toNativeSeparators(folder));
        text += QLatin1Char('\n')
            + tr("Its files are in these folders; a hidden file there whose name begins with %1 is one that the "
                 "rename had moved aside, to be given its name back by hand:")
                  .arg(record.start.temporaryPrefix)
            + QLatin1Char('\n') + folders.join(QLatin1Char('\n'));
    }
    QMessageBox unreadable(QMessageBox::Warning, tr("Unfinished Rename"), text, QMessageBox::Ok, this);
    // Plain text, so that paths and prefixes are shown exactly as they are and never read as
    // markup.
    unreadable.setTextFormat(Qt::PlainText);
    unreadable.exec();
}

void frmMainWindow::offerUnfinishedRename(const QString& name,
                                          const talvero::RecordedBatch& batch,
                                          const QStringList& settlementNames,
                                          const QList<talvero::RecordedBatch>& settlements)
{
    talvero::Recovery recovery(batch, talvero::systemCalls(), settlements);
    // The files of an undo get their old names back as the undo moves them.
    const bool undoing = batch.purpose == talvero::RecordPurpose::Undo;
    QString text = undoing
        ? tr("Talvero was stopped while it took back a rename of %1 files; %2 of them have their old names back.")
        : tr("Talvero was stopped while it renamed %1 files; %2 of them have their new names.");
    // For example, a rename of 10 files stopped after 4 reads "renamed 10 files; 4 of them have
    // their new names".
    text = text.arg(count(recovery.fileCount()), count(recovery.atNewNames()));
    if (recovery.notFound() > 0) {
        text += QLatin1Char(' ')
            + tr("%1 of them are not where the rename left them (on a drive that is not attached, say).")
                  .arg(count(recovery.notFound()));
    }
    QMessageBox question(QMessageBox::Question, tr("Unfinished Rename"), text, QMessageBox::NoButton, this);
    question.setTextFormat(Qt::PlainText);
    question.setInformativeText(
        undoing ? tr("Finish It gives the other files their old names back too; Take It Back gives every file the name "
                     "the rename had given it. Later leaves them as they are until the next start.")
                : tr("Finish It gives the other files their new names; Take It Back gives every file its old name "
                     "again. Later leaves them as they are until the next start."));
    QPushButton* finish = question.addButton(tr("Finish It"), QMessageBox::AcceptRole);
    QPushButton* takeBack = question.addButton(tr("Take It Back"), QMessageBox::DestructiveRole);
    QPushButton* later = question.addButton(tr("Later"), QMessageBox::RejectRole);
    // Later is both the default and the escape button, so Enter, Esc or closing the box leaves
    // every file as it is.
    question.setDefaultButton(later);
    question.setEscapeButton(later);
    question.exec();
    // Any answer but the two actions returns with the record still stored, so the batch is offered
    // again at the next start.
    if (question.clickedButton() != finish && question.clickedButton() != takeBack)
        return;

    const bool finishing = question.clickedButton() == finish;
    const talvero::RecoveryReport report = fileTable->settleUnfinished(
        recovery, finishing ? talvero::RecoveryAim::Finish : talvero::RecoveryAim::TakeBack, batch, name);
    // Settled: the record goes, before the records of the recoveries that settled it, so that a
    // crash in between leaves nothing to offer again.
    const bool kept = report.keepsRecord();
    // When the report keeps the record, the records of the earlier settlements stay as well, and
    // the batch with its settlements is offered again later.
    if (!kept) {
        records->remove(name);
        for (const QString& settlement : settlementNames)
            records->remove(settlement);
    }

    // The files end with their new names either when a rename is finished or when an undo is taken
    // back: undoing false with finishing true, or undoing true with finishing false, both give
    // "new names".
    QString done = (finishing != undoing) ? tr("%1 of %2 files have their new names.")
                                          : tr("%1 of %2 files have their old names.");
    done = done.arg(count(report.done), count(recovery.fileCount()));
    QStringList why;
    if (report.notFound > 0)
        why.append(tr("Not found where the rename left them: %1").arg(count(report.notFound)));
    if (report.nameTaken > 0)
        why.append(tr("The name is held by another file or folder: %1").arg(count(report.nameTaken)));
    if (report.failed > 0)
        why.append(tr("The system refused: %1").arg(count(report.failed)));
    if (report.leftHidden > 0)
        why.append(tr("Left under a hidden temporary name: %1").arg(count(report.leftHidden)));
    QStringList informative;
    if (!why.isEmpty())
        informative.append(tr("Left as they are:") + QLatin1Char('\n') + why.join(QLatin1Char('\n')));
    if (report.stopped)
        informative.append(tr("Stopped before the end."));
    if (kept)
        informative.append(tr("Talvero keeps the record, and offers the rest again at its next start."));
    // Information is used only when no file was left and the record went; anything else is shown
    // as a Warning.
    QMessageBox message(report.left() > 0 || kept ? QMessageBox::Warning : QMessageBox::Information,
                        tr("Unfinished Rename"),
                        done,
                        QMessageBox::Ok,
                        this);
    message.setTextFormat(Qt::PlainText);
    if (!informative.isEmpty())
        message.setInformativeText(informative.join(QLatin1String("\n\n")));
    message.exec();
}
