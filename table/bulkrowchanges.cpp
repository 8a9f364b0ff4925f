/*
 * Blocks the signals of the list's model while rows change, keeps the lowest and highest row
 * passed to changed, and when it goes emits one dataChanged over those rows and every column.
 */
#include "table/bulkrowchanges.h"

#include <QAbstractItemModel>
#include <QTableWidget>

#include <algorithm>

BulkRowChanges::BulkRowChanges(QTableWidget& table) : table(table), blocker(table.model()) { }

BulkRowChanges::~BulkRowChanges()
{
    // Signals are unblocked first; still blocked means an outer blocker holds them, so nothing is
    // emitted.
    blocker.unblock();
    QAbstractItemModel* model = table.model();
    if (last < 0 || model->signalsBlocked())
        return;
    // last below zero means changed was never called; rows may have gone since, so the span is
    // clipped to the rows left.
    last = std::min(last, table.rowCount() - 1);
    // The list's own change: it raises no cell-change notification.
    const QSignalBlocker tableBlocker(&table);
    if (first <= last)
        emit model->dataChanged(model->index(first, 0), model->index(last, table.columnCount() - 1));
}

void BulkRowChanges::changed(int row)
{
    first = std::min(first, row);
    last = std::max(last, row);
}
