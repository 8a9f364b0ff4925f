#include "names/nameparts.h"
#include "table/bulkrowchanges.h"
#include "table/nameitem.h"
#include "table/tabela.h"
#include "table/tooltips.h"

#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

void Tabela::appendFiles(const QStringList& paths, bool withToolTips)
{
    QStringList newPaths;
    for (const QString& path : paths) {
        const auto key = talvero::EntryKey::of(talvero::FileIdentity(), path);
        if (listedEntries.contains(key))
            continue;
        listedEntries.insert(key);
        newPaths.append(path);
    }
    if (newPaths.isEmpty())
        return;

    // One row-count change for the whole batch; each row's path is stored before its name
    // item is written, so a cell change raised by the write finds the path in place.
    setRowCount(rowCount() + int(newPaths.size()));
    filePaths.reserve(filePaths.size() + newPaths.size());
    for (const QString& path : newPaths) {
        filePaths.append(path);
        auto* nameItem = new NameItem(talvero::fileNameOf(path));
        if (withToolTips)
            nameItem->setToolTip(talvero::literalToolTip(path));
        setItem(fileCount, 0, nameItem);
        ++fileCount;
    }
}

void Tabela::addFiles(const QStringList& paths)
{
    appendFiles(paths, false);
    resizeColumnsToContents();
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
    QStringList droppedFiles;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl& url : urls) {
        const QFileInfo dropped(url.toLocalFile());
        if (url.toLocalFile().isEmpty())
            continue;
        if (dropped.isDir()) {
            // Hidden entries and symbolic links to folders are not followed.
            QDirIterator walk(dropped.absoluteFilePath(), QDirIterator::Subdirectories);
            while (walk.hasNext()) {
                walk.next();
                if (!walk.fileInfo().isDir())
                    droppedFiles.append(walk.filePath());
            }
        } else if (dropped.isFile()) {
            droppedFiles.append(url.toLocalFile());
        }
    }
    appendFiles(droppedFiles, true);
    resizeColumnsToContents();
}
