#include "engine/resultqueue.h"
#include "metadata/dateorder.h"
#include "names/filenameorder.h"
#include "table/bulkrowchanges.h"
#include "table/listlog.h"
#include "table/nameitem.h"
#include "table/tabela.h"
#include "table/tooltips.h"
#include "work/backgroundwork.h"
#include "work/resultsinturns.h"
#include "work/waitcursor.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>
#include <variant>

void Tabela::sortRows(bool descending)
{
    if (isBusy())
        return;
    commitOpenEditor();
    settleListedIdentities();
    const talvero::FileNameSortKeys keys(filePaths);

    const QList<int> order = keys.stableOrder(descending);
    reorderRows(order);

    qCDebug(listLog) << "pocetak soritanja";
    for (const QString& path : std::as_const(filePaths))
        qCDebug(listLog) << path;
}

void Tabela::sortByDateTaken()
{
    sortByDates(talvero::metadata::dateTakenSortFields());
}

void Tabela::sortByModified()
{
    sortByDates({talvero::metadata::Field::Modified});
}

void Tabela::sortByDates(talvero::metadata::FieldSet fields)
{
    if (isBusy())
        return;
    commitOpenEditor();
    settleListedIdentities();
    const auto listed = rowsNow();
    const auto keys = std::make_shared<QList<qint64>>();
    BackgroundWork::Task task;
    task.title = tr("Reading dates");
    task.work = [listed, keys, fields, values = fileValues](const std::atomic_bool& cancel,
                                                            BackgroundWork::Progress& progress) {
        const QStringList paths = (*listed)->paths;
        listed->reset();
        progress.total = paths.size();
        keys->resize(paths.size());
        qint64* const key = keys->data();
        return talvero::metadata::readFiles(
            *values,
            paths,
            fields,
            [&cancel] { return bool(cancel); },
            &progress.done,
            [&](qsizetype index, const talvero::metadata::FieldValues& held) {
                key[index] = talvero::metadata::dateSortKey(held, fields);
            });
    };
    task.show = [](const QDeadlineTimer&) { return true; };
    // Cancelled, the rows stay as they were. No row comes or goes while the work runs.
    if (!work->run(std::move(task)) || keys->size() != rowCount())
        return;
    reorderRows(talvero::metadata::orderByKeys(*keys));
    qCDebug(listLog) << "pocetak soritanja";
    for (const QString& path : std::as_const(filePaths))
        qCDebug(listLog) << path;
}

namespace {

// The model moves rows only by a sort of its own. These give the list the model's own means
// to carry the indexes its views hold (the current cell, the one under the mouse) to the
// rows' new places, as the model's sort does.
struct ModelIndexes : QAbstractItemModel
{
    using QAbstractItemModel::changePersistentIndexList;
    using QAbstractItemModel::persistentIndexList;
};

} // namespace

// Each row takes its items (with their marks), its path, its selection and the current
// cell to its new place, and the model's views hear of it as of a sort. The items change
// places with the model's signals held back, and the selection is taken off first and put
// back at the new places after: the model's sort would follow each selected row on its
// own, which takes several times as long as the sort itself.
void Tabela::reorderRows(const QList<int>& newOrder)
{
    const int rows = int(newOrder.size());
    QList<int> selected;
    {
        const QList<int> selectedBefore = selectedRowNumbers();
        if (!selectedBefore.isEmpty()) {
            // Read in the new order, the rows come out ascending with no sort.
            QList<bool> wasSelected(rows, false);
            for (int row : selectedBefore)
                wasSelected[row] = true;
            selected.reserve(selectedBefore.size());
            for (int row = 0; row < rows; ++row) {
                if (wasSelected.at(newOrder.at(row)))
                    selected.append(row);
            }
        }
    }
    {
        const QSignalBlocker selectionBlocker(selectionModel());
        selectionModel()->clearSelection();
    }

    QAbstractItemModel* const rowsModel = model();
    emit rowsModel->layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    {
        const QSignalBlocker modelBlocker(rowsModel);
        const QSignalBlocker blocker(this);
        moveRowContents(newOrder);
    }
    const QModelIndexList held = (rowsModel->*&ModelIndexes::persistentIndexList)();
    if (!held.isEmpty()) {
        QList<int> placeOf(rows);
        for (int row = 0; row < rows; ++row)
            placeOf[newOrder.at(row)] = row;
        QModelIndexList movedTo;
        movedTo.reserve(held.size());
        for (const QModelIndex& index : held)
            movedTo.append(rowsModel->index(placeOf.at(index.row()), index.column()));
        (rowsModel->*&ModelIndexes::changePersistentIndexList)(held, movedTo);
    }
    emit rowsModel->layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    {
        const QSignalBlocker selectionBlocker(selectionModel());
        selectRows(selected);
    }
    horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    viewport()->update();
    schedulePreview();
}

// A cell takes the item of its row's new place, unless the two items look alike: most name
// items show only their row's file, and stay where they are. The items that move are all
// taken out, then put in their new places. The paths and identities change places where
// they are, with no second list of them: a reordering is made of cycles, along each of which
// every row takes the place of the one before it, and only the cycle's first row waits
// outside its list.
void Tabela::moveRowContents(const QList<int>& newOrder)
{
    const int rows = int(newOrder.size());
    const int columns = columnCount();
    // An item that looks like others stands for its kind, any other for itself alone.
    const auto lookOf = [](QTableWidgetItem* cell) -> std::variant<QTableWidgetItem*, int> {
        const int kind
            = cell && cell->type() == NameItem::itemType ? static_cast<NameItem*>(cell)->lookAlikeKind() : -1;
        if (kind >= 0)
            return kind;
        return cell;
    };
    for (int column = 0; column < columns; ++column) {
        QList<QTableWidgetItem*> items(rows);
        QList<std::variant<QTableWidgetItem*, int>> looks(rows);
        for (int row = 0; row < rows; ++row) {
            items[row] = item(row, column);
            looks[row] = lookOf(items.at(row));
        }
        QList<int> changing;
        QHash<int, QList<QTableWidgetItem*>> freedOfKind;
        for (int row = 0; row < rows; ++row) {
            if (looks.at(newOrder.at(row)) == looks.at(row))
                continue;
            changing.append(row);
            if (const int* kind = std::get_if<int>(&looks.at(row)))
                freedOfKind[*kind].append(items.at(row));
            if (items.at(row))
                takeItem(row, column);
        }
        for (int row : std::as_const(changing)) {
            const auto& look = looks.at(newOrder.at(row));
            if (const int* kind = std::get_if<int>(&look))
                setItem(row, column, freedOfKind[*kind].takeLast());
            else if (QTableWidgetItem* own = std::get<QTableWidgetItem*>(look))
                setItem(row, column, own);
        }
    }
    QString* const paths = filePaths.data();
    ListedIdentity* const identities = fileIdentities.data();
    QList<bool> placed(rows, false);
    for (int first = 0; first < rows; ++first) {
        if (placed.at(first) || newOrder.at(first) == first)
            continue;
        QString waitingPath = std::move(paths[first]);
        const ListedIdentity waitingIdentity = identities[first];
        int to = first;
        for (int from = newOrder.at(to); from != first; to = from, from = newOrder.at(to)) {
            placed[to] = true;
            paths[to].swap(paths[from]);
            identities[to] = identities[from];
        }
        placed[to] = true;
        paths[to].swap(waitingPath);
        identities[to] = waitingIdentity;
    }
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
    if (col != 0 || isBusy())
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
    if (isBusy())
        return;
    commitOpenEditor();
    settleListedIdentities();
    QList<int> movedTo;
    for (int row : selectedRowsAscending()) {
        if (row == 0)
            continue;
        exchangeRows(row, row - 1);
        movedTo.append(row - 1);
    }
    if (movedTo.isEmpty())
        return;
    // Once for the whole move: clearing the column for every row moved would take the
    // square of their number.
    schedulePreview();
    selectRows(movedTo);
    selectionModel()->setCurrentIndex(model()->index(movedTo.last(), 0), QItemSelectionModel::NoUpdate);
}

void Tabela::moveRowsDown()
{
    if (isBusy())
        return;
    commitOpenEditor();
    settleListedIdentities();
    QList<int> movedTo;
    for (int row : selectedRowsDescending()) {
        if (row >= rowCount() - 1)
            continue;
        exchangeRows(row, row + 1);
        movedTo.append(row + 1);
    }
    if (movedTo.isEmpty())
        return;
    schedulePreview();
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
    schedulePreview();
}

void Tabela::removeSelectedRows()
{
    if (isBusy())
        return;
    commitOpenEditor();
    settleListedIdentities();
    removeRowsDescending(selectedRowsDescending());
}

void Tabela::removeAllRows()
{
    if (isBusy())
        return;
    commitOpenEditor();
    identityNoting.reset();
    notingRows.clear();
    filePaths.clear();
    fileIdentities.clear();
    listedEntries.clear();
    setRowCount(0);
    fileCount = 0;
    schedulePreview();
}

void Tabela::deleteSelectedFromDisk()
{
    if (isBusy() || !hasSelectedRows())
        return;
    commitOpenEditor();
    settleListedIdentities();
    QMessageBox question(QMessageBox::Warning,
                         tr("Message Talvero"),
                         tr("Selected files will be deleted. Continue?"),
                         QMessageBox::Yes | QMessageBox::No,
                         this);
    question.setInformativeText(
        tr("Files to delete: %1. Deleted files are removed permanently, not moved to the trash.")
            .arg(QLocale().toString(selectedRowNumbers().size())));
    // The files are gone for good: a stray Enter or Escape must not be the one that deletes them.
    question.setDefaultButton(QMessageBox::No);
    question.setEscapeButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes)
        return;

    struct Decided
    {
        int row;
        talvero::DeleteOutcome outcome;
    };
    // From the last row up: removing the rows already deleted never moves a row still to come.
    const QList<int> rows = selectedRowsDescending();
    const auto listed = rowsNow();

    const auto decided = std::make_shared<talvero::ResultQueue<Decided>>();
    BackgroundWork::Task task;
    task.title = tr("Deleting files");
    task.work = [rows, listed, decided](const std::atomic_bool& cancel, BackgroundWork::Progress& progress) {
        progress.total = rows.size();
        // Made here, so that the window answers while the requests for 1,000,000 files are made.
        QList<talvero::DeleteRequest> requests;
        requests.reserve(rows.size());
        for (int row : rows) {
            const ListedIdentity& identity = (*listed)->identities.at(row);
            requests.append({(*listed)->paths.at(row), identity.folder, identity.file});
        }
        listed->reset();
        talvero::Deletion deletion(talvero::systemCalls());
        for (qsizetype i = 0; i < requests.size(); ++i) {
            if (cancel)
                return false;
            decided->push(Decided {rows.at(i), deletion.remove(requests.at(i))});
            ++progress.done;
        }
        return true;
    };
    task.show = [this, results = ResultsInTurns<Decided>(decided)](const QDeadlineTimer& deadline) mutable {
        QList<int> deletedRows;
        const bool allShown = results.showUntil(deadline, 512, [&](const Decided* first, const Decided* last) {
            for (const Decided* deleted = first; deleted != last; ++deleted) {
                if (deleted->outcome.deleted())
                    deletedRows.append(deleted->row);
                else
                    markRow(deleted->row,
                            talvero::deletionFailureToolTip(filePaths.at(deleted->row), deleted->outcome));
            }
        });
        removeRowsDescending(deletedRows);
        return allShown;
    };
    work->run(std::move(task));
}
