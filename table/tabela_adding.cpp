#include "names/nameparts.h"
#include "table/bulkrowchanges.h"
#include "table/nameitem.h"
#include "table/tabela.h"
#include "table/tooltips.h"

#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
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
    QList<QByteArray> localPaths;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl& url : urls) {
        const QString localPath = url.toLocalFile();
        if (!localPath.isEmpty())
            localPaths.append(QFile::encodeName(localPath));
    }
    listLocalPaths(localPaths);
}

void Tabela::listLocalPaths(const QList<QByteArray>& localPaths)
{
    QStringList foundFiles;
    for (const QByteArray& localPath : localPaths) {
        QString path = QFile::decodeName(localPath);
        if (path.isEmpty())
            continue;
        const QFileInfo given(path);
        if (given.isRelative())
            path = given.absoluteFilePath();
        if (given.isDir()) {
            // Hidden entries and symbolic links to folders are not followed.
            QDirIterator walk(given.absoluteFilePath(), QDirIterator::Subdirectories);
            while (walk.hasNext()) {
                walk.next();
                if (!walk.fileInfo().isDir())
                    foundFiles.append(walk.filePath());
            }
        } else if (given.isFile()) {
            foundFiles.append(path);
        }
    }
    appendFiles(foundFiles, true);
    resizeColumnsToContents();
}
