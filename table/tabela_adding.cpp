#include "engine/resultqueue.h"
#include "names/nameparts.h"
#include "table/bulkrowchanges.h"
#include "table/droppedpaths.h"
#include "table/nameitem.h"
#include "table/tabela.h"
#include "table/tooltips.h"
#include "work/backgroundwork.h"
#include "work/resultsinturns.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>

#include <memory>

void Tabela::appendFiles(const talvero::FoundFile* first, const talvero::FoundFile* last, bool withToolTips)
{
    const int count = int(last - first);
    if (count == 0)
        return;

    // One row-count change for the whole batch; each row's path is stored before its name
    // item is written, so a cell change raised by the write finds the path in place.
    setRowCount(rowCount() + count);
    // The view hears of the new rows' names once, rather than once a row.
    BulkRowChanges changes(*this);
    changes.changed(fileCount);
    changes.changed(fileCount + count - 1);
    for (const talvero::FoundFile* file = first; file != last; ++file) {
        filePaths.append(file->path);
        fileIdentities.append(ListedIdentity {file->folder, file->file});
        auto* nameItem = new NameItem();
        if (withToolTips)
            nameItem->setPathToolTip();
        setItem(fileCount, 0, nameItem);
        ++fileCount;
    }
    schedulePreview();
}

void Tabela::reportLeftOut(const talvero::LeftOut& leftOut)
{
    if (leftOut.any())
        QMessageBox::information(this, tr("Message Talvero"), talvero::leftOutMessage(leftOut));
}

void Tabela::addFiles(const QStringList& paths)
{
    listFound(tr("Adding files"), Found::Chosen, [paths](talvero::FolderWalk& walk) {
        walk.addChosenFiles(paths);
        return true;
    });
}

void Tabela::listFound(const QString& title, Found how, const std::function<bool(talvero::FolderWalk&)>& find)
{
    if (isBusy())
        return;
    commitOpenEditor();
    settleListedIdentities();
    const bool withToolTips = how == Found::Walked;
    const auto found = std::make_shared<talvero::ResultQueue<talvero::FoundFile>>();
    const auto leftOut = std::make_shared<talvero::LeftOut>();
    const int rowsBefore = rowCount();
    // The worker keeps the set of listed files while it finds more, and hands on only the files
    // not listed yet: another spelling of a listed file's path (through a link, with "." or
    // "..") is the same file; two hard links are two names, so two files. The list's own set
    // stays as it was until the work ends, and is what a cancelled walk leaves.
    const auto listed = std::make_shared<talvero::ListedEntries>(listedEntries);

    BackgroundWork::Task task;
    task.title = title;
    task.work
        = [find, how, found, leftOut, listed](const std::atomic_bool& cancel, BackgroundWork::Progress& progress) {
              const auto handOn = [found, listed](QList<talvero::FoundFile>&& files) {
                  QList<talvero::FoundFile> notListed;
                  notListed.reserve(files.size());
                  for (talvero::FoundFile& file : files) {
                      const qsizetype listedBefore = listed->size();
                      listed->insert(talvero::EntryKey::of(file.folder, file.path));
                      if (listed->size() != listedBefore)
                          notListed.append(std::move(file));
                  }
                  found->pushAll(std::move(notListed));
              };
              talvero::FolderWalk walk(talvero::systemCalls());
              walk.setCancelFlag(&cancel);
              walk.setProgress([&progress](qsizetype count) { progress.done = count; });
              walk.setDelivery(handOn);
              if (how == Found::Walked)
                  walk.setFileIdentitiesLater();
              const bool completed = find(walk) && !cancel;
              handOn(std::move(walk.files));
              *leftOut = walk.leftOut;
              return completed;
          };
    // The rows come as the files are found, a batch at a time; a cancelled walk takes them
    // all back, so that it adds none.
    task.show = [this, withToolTips, results = ResultsInTurns<talvero::FoundFile>(found)](
                    const QDeadlineTimer& deadline) mutable {
        if (work->isCancelling()) {
            results.dropWaiting();
            return true;
        }
        return results.showUntil(deadline, 8192, [&](const talvero::FoundFile* first, const talvero::FoundFile* last) {
            appendFiles(first, last, withToolTips);
        });
    };
    task.finish = [this, how, leftOut, listed, rowsBefore](bool completed) {
        if (completed) {
            listedEntries = std::move(*listed);
            if (how == Found::Walked)
                noteIdentitiesFrom(rowsBefore);
            reportLeftOut(*leftOut);
            return;
        }
        QList<int> added;
        for (int row = rowCount() - 1; row >= rowsBefore; --row)
            added.append(row);
        removeRowsDescending(added);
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
    // Nothing to walk: a start without files to list shows its window at once.
    if (localPaths.isEmpty())
        return;
    listFound(
        tr("Listing files"), Found::Walked, [localPaths](talvero::FolderWalk& walk) { return walk.walk(localPaths); });
}
