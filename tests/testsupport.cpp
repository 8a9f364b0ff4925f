/*
 * Builds and reads back test fixtures: files whose content is their own relative path, snapshots
 * mapping each path to its bytes, row and selection helpers for the table, a named pipe and a
 * socket, and a timer that answers a modal message box. ListedFolder writes its files through
 * createFiles before handing their paths to its Tabela, so the list sees them from the start.
 * snapshot and folderContents read the disk back through readFile. MessageBoxAnswer must exist
 * before the code that opens the box, as only the event loop running inside that box fires its
 * poll.
 */
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace testsupport {

void createFiles(const QString& root, const QStringList& relativePaths)
{
    for (const QString& relativePath : relativePaths) {
        const QString path = root + QLatin1Char('/') + relativePath;
        // The parent folder is made first, so a name like "sub/a.txt" needs no separate folder
        // step.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(path));
        // The content is the relative path in UTF-8: "sub/a.txt" holds the bytes "sub/a.txt".
        file.write(relativePath.toUtf8());
    }
}

ListedFolder::ListedFolder(const QStringList& names) : listed(names)
{
    // The files exist on disk before addFiles sees their paths.
    createFiles(dir.path(), names);
    QStringList paths;
    for (const QString& name : names)
        paths.append(path(name));
    table.addFiles(paths);
}

QString ListedFolder::path(const QString& name) const
{
    return dir.path() + QLatin1Char('/') + name;
}

void ListedFolder::createUnlisted(const QStringList& names)
{
    unlisted += names;
    for (const QString& name : names) {
        // A trailing slash makes a folder; any other name becomes a file holding its own name.
        if (name.endsWith(QLatin1Char('/')))
            QDir().mkpath(path(name));
        else
            createFiles(dir.path(), {name});
    }
}

void ListedFolder::removeBehindTheListsBack(const QStringList& names)
{
    // The names are noted in gone, so a test can compare against what it removed.
    gone += names;
    for (const QString& name : names)
        QFile::remove(path(name));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    const QDir rootDir(root);
    // Hidden and System take in dot-names such as temporary names; only files are entries, not
    // folders.
    QDirIterator walk(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        // QMap keeps its keys sorted, so folderContents comes out sorted by relative path.
        files.insert(rootDir.relativeFilePath(path), readFile(path));
    }
    return files;
}

QStringList folderContents(const QString& root)
{
    QStringList lines;
    const QMap<QString, QByteArray> files = snapshot(root);
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        lines.append(file.key() + QStringLiteral(" <- ") + QString::fromUtf8(file.value()));
    return lines;
}

QStringList rowTexts(const QTableWidget& table)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts.append(table.item(row, 0) ? table.item(row, 0)->text() : QString());
    return texts;
}

bool hasWarningIcon(const QTableWidgetItem& item)
{
    const QSize size(16, 16);
    const QIcon icon = item.icon();
    if (icon.isNull())
        return false;
    // Both icons are drawn at 16x16 in ARGB32, so the comparison is pixel by pixel, whatever each
    // source's format.
    const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage warning = QIcon(QStringLiteral(":/ikononice/warning.png"))
                               .pixmap(size)
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
    // If the resource cannot be loaded, the result is false rather than a match of two null
    // images.
    return !warning.isNull() && shown == warning;
}

QString shownText(const QString& toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

void selectRows(QTableWidget& table, const QList<int>& rows)
{
    // The selection is cleared first, so only the given rows remain; Rows widens each index to its
    // whole row.
    table.clearSelection();
    for (int row : rows) {
        table.selectionModel()->select(table.model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

bool createPipe(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool createSocket(const QString& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    // sun_path needs room for the closing null, so a path exactly sizeof(sun_path) bytes long is
    // refused.
    if (size_t(encoded.size()) >= sizeof(address.sun_path))
        return false;
    qstrcpy(address.sun_path, encoded.constData());
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind leaves the socket entry on disk; closing the descriptor does not remove it.
    const bool bound = listening >= 0 && ::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (listening >= 0)
        ::close(listening);
    return bound;
}

MessageBoxAnswer::MessageBoxAnswer(QMessageBox::StandardButton button)
{
    poll.setInterval(10);
    // Every 10 ms this checks the active modal widget; the first message box stops the poll, is
    // recorded, and is then answered.
    QObject::connect(&poll, &QTimer::timeout, &poll, [this, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        seen = true;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        // This is read while the box is still open, before the click closes it.
        cursorOverridden = QApplication::overrideCursor() != nullptr;
        box->button(button)->click();
    });
    poll.start();
}

} // namespace testsupport
