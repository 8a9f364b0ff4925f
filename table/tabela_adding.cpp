#include "names/nameparts.h"
#include "table/backgroundwork.h"
#include "table/droppedpaths.h"
#include "table/nameitem.h"
#include "table/tabela.h"
#include "table/tooltips.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>

#include <memory>

void Tabela::appendFiles(const QList<talvero::FoundFile>& files, bool withToolTips)
{
    // Another spelling of a listed file's path (through a link, with "." or "..") is the
    // same file; two hard links are two names, so two files.
    QList<const talvero::FoundFile*> newFiles;
    for (const talvero::FoundFile& file : files) {
        const auto key = talvero::EntryKey::of(file.folder, file.path);
        if (listedEntries.contains(key))
            continue;
        listedEntries.insert(key);
        newFiles.append(&file);
    }
    if (newFiles.isEmpty())
        return;

    // One row-count change for the whole batch; each row's path is stored before its name
    // item is written, so a cell change raised by the write finds the path in place.
    setRowCount(rowCount() + int(newFiles.size()));
    filePaths.reserve(filePaths.size() + newFiles.size());
    fileIdentities.reserve(fileIdentities.size() + newFiles.size());
    for (const talvero::FoundFile* file : std::as_const(newFiles)) {
        filePaths.append(file->path);
        fileIdentities.append(ListedIdentity {file->folder, file->file});
        auto* nameItem = new NameItem(talvero::fileNameOf(file->path));
        if (withToolTips)
            nameItem->setToolTip(talvero::literalToolTip(file->path));
        setItem(fileCount, 0, nameItem);
        ++fileCount;
    }
}

void Tabela::reportLeftOut(const talvero::LeftOut& leftOut)
{
    if (leftOut.any())
        QMessageBox::information(this, tr("Message Talvero"), talvero::leftOutMessage(leftOut));
}

void Tabela::addFiles(const QStringList& paths)
{
    listFound(tr("Adding files"), false, [paths](talvero::FolderWalk& walk) {
        walk.addChosenFiles(paths);
        return true;
    });
}

void Tabela::listFound(const QString& title, bool withToolTips, const std::function<bool(talvero::FolderWalk&)>& find)
{
    if (isBusy())
        return;
    commitOpenEditor();
    struct Found
    {
        QList<talvero::FoundFile> files;
        talvero::LeftOut leftOut;
        std::atomic_bool complete = false;
    };
    const auto found = std::make_shared<Found>();
    const int rowsBefore = rowCount();

    BackgroundWork::Task task;
    task.title = title;
    task.work = [find, found](const std::atomic_bool& cancel, BackgroundWork::Progress& progress) {
        talvero::FolderWalk walk(talvero::systemCalls());
        walk.setCancelFlag(&cancel);
        walk.setProgress([&progress](qsizetype count) { progress.done = count; });
        if (!find(walk) || cancel)
            return false;
        found->files = std::move(walk.files);
        found->leftOut = walk.leftOut;
        found->complete = true;
        return true;
    };
    // The rows come once the walk is done, a batch at a time; a cancelled walk adds none.
    task.show = [this, found, withToolTips, next = qsizetype(0)](const QDeadlineTimer& deadline) mutable {
        if (!found->complete || work->isCancelling())
            return true;
        while (next < found->files.size()) {
            if (deadline.hasExpired())
                return false;
            const qsizetype count = qMin<qsizetype>(4096, found->files.size() - next);
            appendFiles(found->files.mid(next, count), withToolTips);
            next += count;
        }
        return true;
    };
    task.finish = [this, found, rowsBefore](bool completed) {
        if (!completed) {
            QList<int> added;
            for (int row = rowCount() - 1; row >= rowsBefore; --row)
                added.append(row);
            removeRowsDescending(added);
            return;
        }
        resizeColumnsToContents();
        reportLeftOut(found->leftOut);
    };
    work->run(std::move(task));
}

void Tabela::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() && !isBusy())
        event->acceptProposedAction();
}

void Tabela::dragMoveEvent(QDragMoveEvent*) { }

void Tabela::dragLeaveEvent(QDragLeaveEvent*) { }

void Tabela::dropEvent(QDropEvent* event)
{
    // The drop ends at once; its folders are walked right after, so that the program the
    // files came from is not kept waiting for the walk.
    ++pendingDrops;
    QTimer::singleShot(0, this, [this, paths = droppedLocalPaths(*event->mimeData())] {
        --pendingDrops;
        listLocalPaths(paths);
    });
}

void Tabela::listLocalPaths(const QList<QByteArray>& localPaths)
{
    listFound(tr("Listing files"), true, [localPaths](talvero::FolderWalk& walk) { return walk.walk(localPaths); });
}
