#include "names/nameparts.h"
#include "table/droppedpaths.h"
#include "table/nameitem.h"
#include "table/tabela.h"
#include "table/tooltips.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>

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
    talvero::FolderWalk walk(talvero::systemCalls());
    walk.addChosenFiles(paths);
    appendFiles(walk.files, false);
    resizeColumnsToContents();
    reportLeftOut(walk.leftOut);
}

void Tabela::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void Tabela::dragMoveEvent(QDragMoveEvent*) { }

void Tabela::dragLeaveEvent(QDragLeaveEvent*) { }

void Tabela::dropEvent(QDropEvent* event)
{
    listLocalPaths(droppedLocalPaths(*event->mimeData()));
}

void Tabela::listLocalPaths(const QList<QByteArray>& localPaths)
{
    talvero::FolderWalk walk(talvero::systemCalls());
    walk.walk(localPaths);
    appendFiles(walk.files, true);
    resizeColumnsToContents();
    reportLeftOut(walk.leftOut);
}
