#pragma once

#include <QSignalBlocker>

#include <climits>

class QTableWidget;

// Changes to the items of many rows, made as one change of the list's model: the view
// hears of them once, when this goes, instead of once for every item and role. Nothing
// else hears of them at all (no cell-change notification), as with the list's own writes.
class BulkRowChanges final
{
public:
    explicit BulkRowChanges(QTableWidget& table);
    ~BulkRowChanges();
    BulkRowChanges(const BulkRowChanges&) = delete;
    BulkRowChanges& operator=(const BulkRowChanges&) = delete;

    void changed(int row);

private:
    QTableWidget& table;
    QSignalBlocker blocker;
    int first = INT_MAX;
    int last = -1;
};
