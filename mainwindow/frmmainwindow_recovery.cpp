#include "engine/systemcalls.h"
#include "history/recovery.h"
#include "mainwindow/frmmainwindow.h"
#include "table/tabela.h"
#include "work/waitcursor.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

// A batch an earlier run left unfinished (the program was killed, the machine went off) is
// offered back when the window shows: to finish, to take back, or to leave for later.

namespace {

QString count(qsizetype number)
{
    return QLocale().toString(number);
}

} // namespace

void frmMainWindow::keepRecordsIn(std::shared_ptr<talvero::RecordStore> store)
{
    records = store;
    fileTable->keepRecordsIn(std::move(store));
    showHistory();
}

void frmMainWindow::offerUnfinishedRenames()
{
    if (!records)
        return;
    for (const QString& name : records->unfinished()) {
        const QString path = records->pathOf(name);
        const std::optional<talvero::RecordedBatch> batch = talvero::readBatchRecord(path);
        if (!batch && talvero::batchRecordCutBeforePlan(path)) {
            // Killed before its first move: nothing to offer.
            records->remove(name);
            continue;
        }
        if (!batch) {
            // Told once: set aside, the record is not offered again.
            records->setAside(name);
            QMessageBox unreadable(QMessageBox::Warning,
                                   tr("Unfinished Rename"),
                                   tr("The record of an interrupted rename cannot be read, so nothing was changed. "
                                      "It was kept as %1.")
                                       .arg(path + QStringLiteral(".unreadable")),
                                   QMessageBox::Ok,
                                   this);
            unreadable.setTextFormat(Qt::PlainText);
            unreadable.exec();
            continue;
        }
        offerUnfinishedRename(name, *batch);
    }
}

void frmMainWindow::offerUnfinishedRename(const QString& name, const talvero::RecordedBatch& batch)
{
    talvero::Recovery recovery(batch, talvero::systemCalls());
    QMessageBox question(QMessageBox::Question,
                         tr("Unfinished Rename"),
                         tr("Talvero was stopped while it renamed %1 files; %2 of them have their new names.")
                             .arg(count(recovery.fileCount()), count(recovery.atNewNames())),
                         QMessageBox::NoButton,
                         this);
    question.setTextFormat(Qt::PlainText);
    question.setInformativeText(tr("Finish It gives the other files their new names; Take It Back gives every "
                                   "file its old name again. Later leaves them as they are until the next start."));
    QPushButton* finish = question.addButton(tr("Finish It"), QMessageBox::AcceptRole);
    QPushButton* takeBack = question.addButton(tr("Take It Back"), QMessageBox::DestructiveRole);
    QPushButton* later = question.addButton(tr("Later"), QMessageBox::RejectRole);
    question.setDefaultButton(later);
    question.setEscapeButton(later);
    question.exec();
    if (question.clickedButton() != finish && question.clickedButton() != takeBack)
        return;

    const bool finishing = question.clickedButton() == finish;
    talvero::RecoveryReport report;
    {
        const talvero::WaitCursor waiting;
        // The recovery is a batch too, and keeps a record of its own while it runs.
        std::unique_ptr<talvero::BatchRecordFile> record
            = records->beginBatch(talvero::RecordPurpose::Replay, batch.kind);
        report = recovery.carryOut(finishing ? talvero::RecoveryAim::Finish : talvero::RecoveryAim::TakeBack,
                                   record.get());
        if (record)
            records->remove(talvero::RecordStore::nameOf(record->path()));
        records->remove(name);
    }
    // An undo or redo finished now leaves the history where it would have left it.
    if (finishing && report.left() == 0 && batch.purpose == talvero::RecordPurpose::Undo)
        fileTable->noteReplayFinished(batch.replayedStep, talvero::Replay::TakeBack);
    else if (finishing && report.left() == 0 && batch.purpose == talvero::RecordPurpose::Redo)
        fileTable->noteReplayFinished(batch.replayedStep, talvero::Replay::Repeat);

    QString text = finishing ? tr("%1 of %2 files have their new names.") : tr("%1 of %2 files have their old names.");
    text = text.arg(count(report.done), count(recovery.fileCount()));
    QStringList why;
    if (report.notFound > 0)
        why.append(tr("Not found where the rename left them: %1").arg(count(report.notFound)));
    if (report.nameTaken > 0)
        why.append(tr("The name is held by another file or folder: %1").arg(count(report.nameTaken)));
    if (report.failed > 0)
        why.append(tr("The system refused: %1").arg(count(report.failed)));
    QMessageBox done(report.left() > 0 ? QMessageBox::Warning : QMessageBox::Information,
                     tr("Unfinished Rename"),
                     text,
                     QMessageBox::Ok,
                     this);
    done.setTextFormat(Qt::PlainText);
    if (!why.isEmpty())
        done.setInformativeText(tr("Left as they are:") + QLatin1Char('\n') + why.join(QLatin1Char('\n')));
    done.exec();
}
