/*
 * Helpers that drive the program's file table, tooltips and drag and drop from tests. ListedFolder
 * makes files in a temporary folder and passes their paths to its table through addFiles(), and
 * can later add or delete files on disk without telling the table. The free functions read a
 * QTableWidget's rows, selection and icons, measure tooltip text against an 80-character line, and
 * send drag events to a view, waiting for a Tabela to finish the work a drop starts.
 */
#include "tests/support/widgets.h"

#include "table/resourceicon.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

namespace testsupport {

// listed keeps the names in the order given, which is also the order of the paths handed to
// addFiles().
ListedFolder::ListedFolder(const QStringList& names) : listed(names)
{
    createFiles(dir.path(), names);
    QStringList paths;
    for (const QString& name : names)
        paths.append(path(name));
    table.addFiles(paths);
}

QString ListedFolder::path(const QString& name) const
{
    // Names are joined with a slash and not cleaned, so a name ending in '/' gives a path ending
    // in '/'.
    return dir.path() + QLatin1Char('/') + name;
}

void ListedFolder::createUnlisted(const QStringList& names)
{
    // Names are recorded as unlisted first; a name ending in '/' becomes a folder, parents
    // included, and any other a file.
    unlisted += names;
    for (const QString& name : names) {
        if (name.endsWith(QLatin1Char('/')))
            QDir().mkpath(path(name));
        else
            createFiles(dir.path(), {name});
    }
}

void ListedFolder::removeBehindTheListsBack(const QStringList& names)
{
    // The names are noted as gone and deleted from disk only; the table is not told, and a file
    // already missing makes QFile::remove() return false, which is ignored.
    gone += names;
    for (const QString& name : names)
        QFile::remove(path(name));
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
    // Icons are compared as 16 x 16 ARGB32 pixels, so two icons match when they render the same
    // image at that size, whatever their source.
    const QSize size(16, 16);
    const QIcon icon = item.icon();
    // An item with no icon is never a warning.
    if (icon.isNull())
        return false;
    const auto imageOf
        = [&size](const QIcon& shown) { return shown.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32); };
    const QImage shown = imageOf(icon);
    // The program's own icon shows the image drawn for the size; one made straight from the
    // file shows the file's image scaled down.
    for (const QIcon& warning :
         {resourceIcon(QStringLiteral("warning.png")), QIcon(QStringLiteral(":/ikononice/warning.png"))}) {
        // A candidate that failed to load is skipped.
        if (!warning.isNull() && shown == imageOf(warning))
            return true;
    }
    return false;
}

QString shownText(const QString& toolTip)
{
    // Plain text is returned as it stands; only text Qt takes for rich text goes through a
    // QTextDocument to drop its markup.
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    // A path's zero-width spaces and word joiners only steer where its lines wrap: a reader
    // sees nothing of them.
    return document.toPlainText().remove(QChar(0x200B)).remove(QChar(0x2060));
}

qreal widestToolTipLine()
{
    // The widest line a tooltip may have, 80 average characters of the tooltip font: with an
    // average width of 7 pixels, 560.
    return 80 * QFontMetricsF(QToolTip::font()).averageCharWidth();
}

qreal toolTipTextWidth(const QString& toolTip)
{
    // Plain text is not wrapped here, so its width is that of its longest line, split at each
    // '\n'.
    if (!Qt::mightBeRichText(toolTip)) {
        qreal widest = 0;
        for (const QString& line : toolTip.split(QLatin1Char('\n')))
            widest = std::max(widest, QFontMetricsF(QToolTip::font()).horizontalAdvance(line));
        return widest;
    }
    QTextDocument document;
    document.setDefaultFont(QToolTip::font());
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    // No margin, word wrapping and the tooltip font make the laid-out lines match the text alone;
    // setTextWidth() then wraps them at widestToolTipLine().
    document.setDocumentMargin(0);
    document.setHtml(toolTip);
    document.setTextWidth(widestToolTipLine());
    qreal widest = 0;
    // Takes the widest natural line over every block, so a rich tooltip exceeds
    // widestToolTipLine() only where a single word is wider than it.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int index = 0; index < layout->lineCount(); ++index)
            widest = std::max(widest, layout->lineAt(index).naturalTextWidth());
    }
    return widest;
}

void selectRows(QTableWidget& table, const QList<int>& rows)
{
    // The old selection is cleared first, so afterwards exactly the given rows are selected;
    // selecting column 0 with the Rows flag takes the whole row.
    table.clearSelection();
    for (int row : rows) {
        table.selectionModel()->select(table.model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

QList<int> selectedRows(const QTableWidget& table)
{
    QList<int> rows;
    for (const QModelIndex& index : table.selectionModel()->selectedRows())
        rows.append(index.row());
    // Sorted so the result does not depend on the order in which rows were selected.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool dragAndDrop(QAbstractItemView& view, const QMimeData& data)
{
    // Imitates a real drag at the viewport's centre, enter then move then drop; if the view
    // refuses the enter, nothing more is sent and the result is false.
    const QPoint position = view.viewport()->rect().center();
    QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QDropEvent drop(QPointF(position), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
    // The result reflects the table finishing its work, not whether the drop event was accepted.
    return waitUntilIdle(view);
}

bool waitUntilIdle(QAbstractItemView& view)
{
    // A view that is not a Tabela has nothing to wait for and counts as idle at once.
    auto* table = qobject_cast<Tabela*>(&view);
    if (!table)
        return true;
    // The list walks what was dropped once the drop has ended, on the next turn of the event loop.
    const QDeadlineTimer deadline(30000);
    // Events are processed in slices of up to 10 ms for at most 30 seconds; false means the table
    // was still busy when time ran out.
    while (table->isBusy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return !table->isBusy();
}

bool dropUrls(QAbstractItemView& view, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    return dragAndDrop(view, data);
}

bool dropLocalPaths(QAbstractItemView& view, const QList<QByteArray>& paths)
{
    QByteArray list;
    for (const QByteArray& path : paths) {
        // A Windows path starts with its drive: "file:///C:/...".
        list += (path.startsWith('/') ? "file://" : "file:///") + path.toPercentEncoding("/:") + "\r\n";
    }
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), list);
    return dragAndDrop(view, data);
}

bool showAndActivate(QWidget& widget)
{
    widget.resize(400, 300);
    widget.show();
    QApplication::setActiveWindow(&widget);
    // False when the window did not become active within QTest's default wait.
    return QTest::qWaitForWindowActive(&widget);
}

QAction* actionOf(const QWidget& window, const QString& name)
{
    // Searches all descendants by object name; null when none has that name.
    return window.findChild<QAction*>(name);
}

Tabela* fileTableOf(const QWidget& window)
{
    // Null when the window holds no Tabela with that object name.
    return window.findChild<Tabela*>(QStringLiteral("fileTable"));
}

} // namespace testsupport
