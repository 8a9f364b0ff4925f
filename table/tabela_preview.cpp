#include "engine/renameplan.h"
#include "names/nameparts.h"
#include "table/bulkrowchanges.h"
#include "table/previewlog.h"
#include "table/tabela.h"
#include "table/tooltips.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QThread>

namespace {

// Time for a few more keys typed into the panel before the new names are worked out.
constexpr int previewDelay = 30;
// Rows of the preview shown at a time, so that 100,000 of them never freeze the window.
constexpr int previewBatch = 4096;

} // namespace

void Tabela::setPreviewShown(bool shown)
{
    if (shown == previewShown)
        return;
    previewShown = shown;
    commitOpenEditor();
    // The column's cells go with the rows below; only the plan under way is dropped.
    forgetPreview();
    previewCellsShown = false;
    const QSignalBlocker blocker(this);
    const QList<int> selected = selectedRowNumbers();
    const int current = currentRow();
    const int scrollPosition = verticalScrollBar()->value();

    // The rows are taken out and put back around the change of columns: the table inserts
    // or removes a column row by row, shifting all the cells after each, which takes
    // seconds for a list of 100,000 files.
    QList<QTableWidgetItem*> names;
    names.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        names.append(takeItem(row, 0));
    setRowCount(0);
    if (shown) {
        const QStringList labels {tr("File Name"), tr("New Name")};
        setColumnCount(int(labels.size()));
        setHorizontalHeaderLabels(labels);
        horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    } else {
        setColumnCount(1);
        setHorizontalHeaderLabels({tr("File Name")});
    }
    setRowCount(int(names.size()));
    for (int row = 0; row < int(names.size()); ++row)
        setItem(row, 0, names.at(row));

    // A selected row is selected across every column, as one selection: a whole selected
    // list stays one range, which the selection model carries through a sort at no cost.
    selectRows(selected, QItemSelectionModel::ClearAndSelect);
    if (current >= 0)
        selectionModel()->setCurrentIndex(model()->index(current, 0), QItemSelectionModel::NoUpdate);
    updateGeometries();
    verticalScrollBar()->setValue(scrollPosition);
    schedulePreview();
}

void Tabela::setPreviewOperation(const std::optional<talvero::Operation>& operation)
{
    previewOperation = operation;
    schedulePreview();
}

// The new names are worked out afresh after every change of the panel, the selection or the
// rows; until they are, the column is blank, never stale.
void Tabela::schedulePreview()
{
    if (!previewShown)
        return;
    clearPreview();
    previewTimer.start(previewDelay);
}

void Tabela::forgetPreview()
{
    ++previewGeneration;
    previewPending.clear();
    previewNext = 0;
}

void Tabela::clearPreview()
{
    forgetPreview();
    // A column already blank is not gone through again: many changes in a row (a key held
    // down, the selection and the rows of one command) clear it once.
    if (columnCount() < 2 || !previewCellsShown)
        return;
    previewCellsShown = false;
    qCDebug(previewLog) << "preview column cleared," << rowCount() << "rows";
    const QSignalBlocker blocker(this);
    BulkRowChanges changes(*this);
    for (int row = 0; row < rowCount(); ++row) {
        if (QTableWidgetItem* shown = takeItem(row, 1)) {
            delete shown;
            changes.changed(row);
        }
    }
}

void Tabela::computePreview()
{
    if (!previewShown || !previewOperation || isBusy())
        return;
    // One plan at a time: a new one starts once the one it replaces has stopped.
    if (previewThread) {
        previewAgain = true;
        return;
    }
    const QList<int> rows = selectedRowNumbers();
    QList<talvero::ListedFile> files;
    files.reserve(rows.size());
    for (int row : rows)
        files.append(talvero::ListedFile {filePaths.at(row), folderOf(row)});
    const quint64 generation = previewGeneration;
    const std::atomic<quint64>* current = &previewGeneration;

    previewThread = QThread::create(
        [this, rows, files, rule = previewOperation->rule, listed = listedEntries, generation, current] {
            const auto stopped = [current, generation] { return *current != generation; };
            const auto outcomes = talvero::planRenames(files, rule, listed, talvero::systemCalls(), stopped);
            if (!outcomes)
                return;
            // The texts are made here too, so that the window only puts them in place.
            QMetaObject::invokeMethod(
                this,
                [this, cells = previewCells(rows, files, *outcomes), generation]() mutable {
                    showPreview(generation, std::move(cells));
                },
                Qt::QueuedConnection);
        });
    connect(previewThread, &QThread::finished, this, [this] {
        previewThread->deleteLater();
        previewThread = nullptr;
        if (std::exchange(previewAgain, false))
            computePreview();
    });
    previewThread->start();
}

// Every selected row shows what Rename would give it: a row the operation leaves alone
// keeps its name, greyed.
QList<Tabela::PreviewCell> Tabela::previewCells(const QList<int>& rows,
                                                const QList<talvero::ListedFile>& files,
                                                const QList<talvero::PlannedOutcome>& outcomes)
{
    QList<PreviewCell> cells(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        cells[i] = PreviewCell {rows.at(i), talvero::fileNameOf(files.at(i).path), true, false, QString()};
    for (const talvero::PlannedOutcome& planned : outcomes) {
        PreviewCell& cell = cells[planned.position];
        cell.unchanged = false;
        if (planned.outcome.renamed()) {
            cell.text = talvero::fileNameOf(planned.request.newPath);
            cell.toolTip = talvero::literalToolTip(planned.request.newPath);
        } else {
            cell.refused = true;
            cell.toolTip = talvero::renameFailureToolTip(planned.request, planned.outcome);
        }
    }
    return cells;
}

void Tabela::showPreview(quint64 generation, QList<PreviewCell> cells)
{
    if (generation != previewGeneration)
        return;
    previewPending = std::move(cells);
    previewNext = 0;
    showPreviewBatch();
}

void Tabela::showPreviewBatch()
{
    const QColor greyed = palette().color(QPalette::Disabled, QPalette::Text);
    const QSignalBlocker blocker(this);
    BulkRowChanges changes(*this);
    const qsizetype end = qMin<qsizetype>(previewNext + previewBatch, previewPending.size());
    for (; previewNext < end; ++previewNext) {
        const PreviewCell& cell = previewPending.at(previewNext);
        // Read-only: the new name is what Rename would give; it is not typed here.
        auto* shown = new QTableWidgetItem(cell.text);
        shown->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        if (cell.unchanged)
            shown->setForeground(greyed);
        if (cell.refused)
            shown->setIcon(warningIcon);
        if (!cell.toolTip.isEmpty())
            shown->setToolTip(cell.toolTip);
        setItem(cell.row, 1, shown);
        changes.changed(cell.row);
        previewCellsShown = true;
    }
    if (previewNext < previewPending.size()) {
        QTimer::singleShot(0, this, [this, generation = quint64(previewGeneration)] {
            if (generation == previewGeneration)
                showPreviewBatch();
        });
    }
}
