#include "names/filenameorder.h"
#include "table/bulkrowchanges.h"
#include "table/listlog.h"
#include "table/nameitem.h"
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

// Each row takes its items (with their marks), its path, its selection and the current
// cell to its new place. The table moves them all in one step, by the ranks its name
// cells carry; no cell changes.
void Tabela::reorderRows(const QList<int>& newOrder)
{
    for (int row = 0; row < newOrder.size(); ++row)
        nameItemAt(newOrder.at(row))->sortRank = row;
    sortItems(0, Qt::AscendingOrder);

    QStringList reorderedPaths;
    QList<ListedIdentity> reorderedIdentities;
    reorderedPaths.reserve(filePaths.size());
    reorderedIdentities.reserve(fileIdentities.size());
    for (int from : newOrder) {
        reorderedPaths.append(filePaths.at(from));
        reorderedIdentities.append(fileIdentities.at(from));
    }
    filePaths = std::move(reorderedPaths);
    fileIdentities = std::move(reorderedIdentities);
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
    fileIdentities.swapItemsAt(row, otherRow);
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
        QList<ListedIdentity> keptIdentities;
        for (int row = firstRemoved; row < rowCount(); ++row) {
            if (!removed.at(row - firstRemoved)) {
                keptItems.append(takeItem(row, 0));
                keptPaths.append(filePaths.at(row));
                keptIdentities.append(fileIdentities.at(row));
            }
        }
        setRowCount(firstRemoved);
        filePaths.resize(firstRemoved);
        fileIdentities.resize(firstRemoved);
        setRowCount(firstRemoved + int(keptItems.size()));
        for (qsizetype i = 0; i < keptItems.size(); ++i) {
            filePaths.append(keptPaths.at(i));
            fileIdentities.append(keptIdentities.at(i));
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
    fileIdentities.clear();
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
    talvero::Deletion deletion(talvero::systemCalls());
    QList<int> deletedRows;
    for (int row : selectedRowsDescending()) {
        const QString path = filePaths.at(row);
        const talvero::DeleteOutcome outcome
            = deletion.remove({path, fileIdentities.at(row).folder, fileIdentities.at(row).file});
        if (outcome.deleted()) {
            deletedRows.append(row);
        } else {
            markRow(row, talvero::deletionFailureToolTip(path, outcome));
        }
    }
    removeRowsDescending(deletedRows);
}
