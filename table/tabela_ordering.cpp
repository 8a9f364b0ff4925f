#include "names/filenameorder.h"
#include "table/listlog.h"
#include "table/tabela.h"
#include "table/tooltips.h"
#include "table/waitcursor.h"

#include <QDebug>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>

void Tabela::sortRows(bool descending)
{
    commitOpenEditor();
    QList<QString> keys;
    keys.reserve(filePaths.size());
    for (const QString& path : std::as_const(filePaths))
        keys.append(talvero::fileNameSortKey(path));

    QList<int> order(filePaths.size());
    std::iota(order.begin(), order.end(), 0);
    if (descending)
        std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys.at(b) < keys.at(a); });
    else
        std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys.at(a) < keys.at(b); });
    reorderRows(order);

    qCDebug(listLog) << "pocetak soritanja";
    for (const QString& path : std::as_const(filePaths))
        qCDebug(listLog) << path;
}

void Tabela::reorderRows(const QList<int>& newOrder)
{
    // Each row takes its name item (with its marks) and its path to its new place, and a
    // selected row stays selected.
    const int currentBefore = currentRow();
    QList<bool> wasSelected(rowCount(), false);
    for (int row : selectedRowNumbers())
        wasSelected[row] = true;

    QList<QTableWidgetItem*> items;
    items.reserve(rowCount());
    {
        const QSignalBlocker blocker(this);
        for (int row = 0; row < rowCount(); ++row)
            items.append(takeItem(row, 0));

        QStringList reorderedPaths;
        reorderedPaths.reserve(filePaths.size());
        for (int row = 0; row < newOrder.size(); ++row) {
            const int from = newOrder.at(row);
            reorderedPaths.append(filePaths.at(from));
            setItem(row, 0, items.at(from));
        }
        filePaths = std::move(reorderedPaths);
    }

    QList<int> selectedAfter;
    int currentAfter = -1;
    for (int row = 0; row < newOrder.size(); ++row) {
        if (wasSelected.at(newOrder.at(row)))
            selectedAfter.append(row);
        if (newOrder.at(row) == currentBefore)
            currentAfter = row;
    }
    clearSelection();
    selectRows(selectedAfter);
    if (currentAfter >= 0)
        selectionModel()->setCurrentIndex(model()->index(currentAfter, 0), QItemSelectionModel::NoUpdate);
}

void Tabela::sortAscending()
{
    sortRows(false);
}

void Tabela::sortDescending()
{
    sortRows(true);
}

void Tabela::sectionClicked(int col)
{
    if (col != 0)
        return;
    if (sortDirection.isEmpty()) {
        sortAscending();
        sortDirection = QStringLiteral("asc");
    } else if (sortDirection == QLatin1String("asc")) {
        sortDescending();
        sortDirection = QStringLiteral("desc");
    } else if (sortDirection == QLatin1String("desc")) {
        sortAscending();
        sortDirection = QStringLiteral("asc");
    }
}

void Tabela::exchangeRows(int row, int otherRow)
{
    const QSignalBlocker blocker(this);
    QTableWidgetItem* moving = takeItem(row, 0);
    QTableWidgetItem* displaced = takeItem(otherRow, 0);
    filePaths.swapItemsAt(row, otherRow);
    setItem(otherRow, 0, moving);
    setItem(row, 0, displaced);
}

void Tabela::moveRowsUp()
{
    commitOpenEditor();
    QList<int> movedTo;
    for (int row : selectedRowsAscending()) {
        if (row == 0)
            continue;
        exchangeRows(row, row - 1);
        movedTo.append(row - 1);
    }
    if (movedTo.isEmpty())
        return;
    selectRows(movedTo);
    selectionModel()->setCurrentIndex(model()->index(movedTo.last(), 0), QItemSelectionModel::NoUpdate);
}

void Tabela::moveRowsDown()
{
    commitOpenEditor();
    QList<int> movedTo;
    for (int row : selectedRowsDescending()) {
        if (row >= rowCount() - 1)
            continue;
        exchangeRows(row, row + 1);
        movedTo.append(row + 1);
    }
    if (movedTo.isEmpty())
        return;
    const int lastMoved = movedTo.last();
    std::sort(movedTo.begin(), movedTo.end());
    selectRows(movedTo);
    selectionModel()->setCurrentIndex(model()->index(lastMoved, 0), QItemSelectionModel::NoUpdate);
}

void Tabela::removeRowsDescending(const QList<int>& rows)
{
    if (rows.isEmpty())
        return;

    // The rows from the first removed one down are rebuilt in one go. Removing them one
    // by one would shift the whole rest of the list for each of them, and would leave
    // the moved items with stale places that the table then searches for item by item.
    const int firstRemoved = rows.constLast();
    QList<bool> removed(rowCount() - firstRemoved, false);
    for (int row : rows) {
        removed[row - firstRemoved] = true;
        listedEntries.remove(entryKeyOf(row));
    }

    const int scrollPosition = verticalScrollBar()->value();
    {
        const QSignalBlocker blocker(this);
        QList<QTableWidgetItem*> keptItems;
        QStringList keptPaths;
        for (int row = firstRemoved; row < rowCount(); ++row) {
            if (!removed.at(row - firstRemoved)) {
                keptItems.append(takeItem(row, 0));
                keptPaths.append(filePaths.at(row));
            }
        }
        setRowCount(firstRemoved);
        filePaths.resize(firstRemoved);
        setRowCount(firstRemoved + int(keptItems.size()));
        for (qsizetype i = 0; i < keptItems.size(); ++i) {
            filePaths.append(keptPaths.at(i));
            setItem(firstRemoved + int(i), 0, keptItems.at(i));
        }
    }
    fileCount -= int(rows.size());
    updateGeometries();
    verticalScrollBar()->setValue(scrollPosition);
}

void Tabela::removeSelectedRows()
{
    commitOpenEditor();
    removeRowsDescending(selectedRowsDescending());
}

void Tabela::removeAllRows()
{
    commitOpenEditor();
    filePaths.clear();
    listedEntries.clear();
    setRowCount(0);
    fileCount = 0;
}

void Tabela::deleteSelectedFromDisk()
{
    commitOpenEditor();
    const auto answer = QMessageBox::warning(this,
                                             tr("Message Talvero"),
                                             tr("Selected files will be deleted. Continue?"),
                                             QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;

    const talvero::WaitCursor waitCursor;
    QList<int> deletedRows;
    for (int row : selectedRowsDescending()) {
        const QString path = filePaths.at(row);
        if (QFile::remove(path))
            deletedRows.append(row);
        else
            markRow(row, talvero::literalToolTip(path));
    }
    removeRowsDescending(deletedRows);
}
