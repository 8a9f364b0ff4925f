#include "engine/renameplan.h"
#include "names/nameparts.h"
#include "table/bulkrowchanges.h"
#include "table/previewlog.h"
#include "table/tabela.h"
#include "table/tooltips.h"
#include "work/backgroundwork.h"
#include "work/progresswindow.h"

#include <QProgressDialog>
#include <QScrollBar>
#include <QThread>

namespace {

// Time for a few more keys typed into the panel before the new names are worked out.
constexpr int previewDelay = 30;
// How often the progress of a plan that takes long is shown.
constexpr int previewProgressInterval = 100;
// Rows of the preview shown at a time, so that 100,000 of them never freeze the window.
constexpr int previewBatch = 4096;
// From so many cells of the column taken out at once, they are deleted on another thread:
// deleting a million of them here would keep the window waiting some 20 ms more.
constexpr size_t cellsDeletedAside = 4096;

// Lets go of cells taken out of the column (or never put in), on another thread if they are many.
template<typename Cells>
void letGoOfCells(LateRelease& releasing, Cells&& cells)
{
    if (cells.size() >= cellsDeletedAside)
        releasing.release(std::make_shared<std::decay_t<Cells>>(std::move(cells)));
}

// Every selected row shows what Rename would give it: a row the operation leaves alone
// keeps its name, greyed.
PreviewState::Cells previewCells(const QList<int>& rows,
                                 const QList<talvero::ListedFile>& files,
                                 const QList<talvero::PlannedOutcome>& outcomes,
                                 const QIcon& warningIcon)
{
    PreviewState::Cells cells(rows.size());
    for (const talvero::PlannedOutcome& planned : outcomes) {
        PreviewState::Cell& cell = cells[planned.position];
        if (planned.outcome.renamed()) {
            cell.item.reset(PreviewItem::renamed(talvero::fileNameOf(planned.request.newPath)));
        } else {
            cell.item.reset(PreviewItem::refused(talvero::fileNameOf(files.at(planned.position).path),
                                                 std::make_shared<const PreviewItem::Refusal>(PreviewItem::Refusal {
                                                     warningIcon, QString(), planned.request, planned.outcome})));
        }
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        PreviewState::Cell& cell = cells[i];
        cell.row = rows.at(i);
        if (!cell.item)
            cell.item.reset(PreviewItem::unchanged(talvero::fileNameOf(files.at(i).path)));
    }
    return cells;
}

// An operation that can rename nothing refuses every selected row, each under its own name.
PreviewState::Cells
refusedCells(const QList<int>& rows, const QStringList& paths, const QString& reason, const QIcon& warningIcon)
{
    const auto why = std::make_shared<const PreviewItem::Refusal>(
        PreviewItem::Refusal {warningIcon, talvero::literalToolTip(reason), {}, {}});
    PreviewState::Cells cells;
    cells.reserve(rows.size());
    for (int row : rows)
        cells.push_back(PreviewState::Cell {
            row, std::unique_ptr<PreviewItem>(PreviewItem::refused(talvero::fileNameOf(paths.at(row)), why))});
    return cells;
}

} // namespace

void Tabela::setUpPreview()
{
    preview.timer.setSingleShot(true);
    connect(&preview.timer, &QTimer::timeout, this, &Tabela::computePreview);
    preview.progressTicker.setInterval(previewProgressInterval);
    connect(&preview.progressTicker, &QTimer::timeout, this, &Tabela::showPreviewProgress);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &Tabela::schedulePreview);
}

void Tabela::stopPreview()
{
    ++preview.generation;
    preview.progressTicker.stop();
    delete preview.progressWindow;
    if (!preview.thread)
        return;
    // Its end is heard of only once the window's events run again, which the list may not
    // live to see.
    preview.thread->wait();
    delete std::exchange(preview.thread, nullptr);
}

void Tabela::setPreviewShown(bool shown)
{
    if (shown == preview.shown)
        return;
    preview.shown = shown;
    commitOpenEditor();
    // The column's cells go with the rows below; only the plan under way is dropped.
    forgetPreview();
    preview.cellsShown = false;
    const QSignalBlocker blocker(this);
    const QList<int> selected = selectedRowNumbers();
    const int current = currentRow();
    const int scrollPosition = verticalScrollBar()->value();

    // The rows are taken out and put back around the change of columns: the table inserts
    // or removes a column row by row, shifting all the cells after each, which takes
    // seconds for a list of 100,000 files. The view hears of the cells once, with the rows.
    QList<QTableWidgetItem*> names;
    names.reserve(rowCount());
    {
        const QSignalBlocker modelBlocker(model());
        for (int row = 0; row < rowCount(); ++row)
            names.append(takeItem(row, 0));
    }
    setRowCount(0);
    if (shown) {
        const QStringList labels {tr("File Name"), tr("New Name")};
        setColumnCount(int(labels.size()));
        setHorizontalHeaderLabels(labels);
    } else {
        setColumnCount(1);
        setHorizontalHeaderLabels({tr("File Name")});
    }
    stretchColumns();
    setRowCount(int(names.size()));
    {
        BulkRowChanges changes(*this);
        for (int row = 0; row < int(names.size()); ++row) {
            setItem(row, 0, names.at(row));
            changes.changed(row);
        }
    }

    // A selected row is selected across every column, as one selection: a whole selected
    // list stays one range, which the selection model carries through a sort at no cost.
    selectRows(selected, QItemSelectionModel::ClearAndSelect);
    if (current >= 0)
        selectionModel()->setCurrentIndex(model()->index(current, 0), QItemSelectionModel::NoUpdate);
    updateGeometries();
    verticalScrollBar()->setValue(scrollPosition);
    schedulePreview();
    // Switched on, the column waits for no more keys: the new names are worked out at once.
    if (shown)
        preview.timer.start(0);
}

void Tabela::setPreviewOperation(const std::optional<talvero::Operation>& operation)
{
    preview.operation = operation;
    schedulePreview();
}

// The new names are worked out afresh after every change of the panel, the selection or the
// rows; until they are, the column is blank, never stale.
void Tabela::schedulePreview()
{
    if (!preview.shown)
        return;
    clearPreview();
    preview.timer.start(previewDelay);
}

void Tabela::forgetPreview()
{
    ++preview.generation;
    letGoOfCells(releasedCells, std::move(preview.pending));
    preview.pending = PreviewState::Cells();
    preview.next = 0;
}

void Tabela::clearPreview()
{
    forgetPreview();
    // A column already blank is not gone through again: many changes in a row (a key held
    // down, the selection and the rows of one command) clear it once.
    if (columnCount() < 2 || !preview.cellsShown)
        return;
    preview.cellsShown = false;
    qCDebug(previewLog) << "preview column cleared," << rowCount() << "rows";
    const QSignalBlocker blocker(this);
    std::vector<std::unique_ptr<QTableWidgetItem>> taken;
    {
        BulkRowChanges changes(*this);
        for (int row = 0; row < rowCount(); ++row) {
            if (QTableWidgetItem* shown = takeItem(row, 1)) {
                taken.emplace_back(shown);
                changes.changed(row);
            }
        }
    }
    letGoOfCells(releasedCells, std::move(taken));
}

void Tabela::computePreview()
{
    if (!preview.shown || !preview.operation || isBusy())
        return;
    // One plan at a time: a new one starts once the one it replaces has stopped.
    if (preview.thread) {
        preview.again = true;
        return;
    }
    const QList<int> rows = selectedRowNumbers();
    if (preview.operation->renamesNothing()) {
        showPreview(preview.generation,
                    refusedCells(rows, filePaths, talvero::unusableOperationReason(*preview.operation), warningIcon));
        return;
    }
    const quint64 generation = preview.generation;
    const std::atomic<quint64>* current = &preview.generation;
    preview.namesDone = std::make_shared<std::atomic<qsizetype>>(0);
    preview.namesTotal = rows.size();
    preview.planTime.start();
    preview.progressTicker.start();
    // The rows' paths and folders are gathered on the plan's thread too: the window only
    // shares its lists with it, which costs nothing however long they are.
    preview.thread = QThread::create([this,
                                      rows,
                                      rowsNow = rowsNow(),
                                      operation = *preview.operation,
                                      done = preview.namesDone,
                                      listed = listedEntries,
                                      icon = warningIcon,
                                      generation,
                                      current] {
        const auto stopped = [current, generation] { return *current != generation; };
        const QList<talvero::ListedFile> files = takeFilesOf(*rowsNow, rows);
        // What the files hold is read here too, counted as the plan's progress, and kept for the
        // rename that follows.
        const std::optional<talvero::NameRule> rule = operation.batchRule(files, stopped, done.get());
        if (!rule)
            return;
        // Counted as the rule is asked, which is where a plan can take long.
        const talvero::NameRule countingRule = [rule = *rule, done](const QString& fileName, int position) {
            done->store(position + 1, std::memory_order_relaxed);
            return rule(fileName, position);
        };
        // Declared first, so that what it worked on is freed last, once the cells are on their way.
        talvero::RenamePlanner planner(talvero::systemCalls());
        const auto outcomes = planner.plan(files, countingRule, listed, stopped);
        if (!outcomes)
            return;
        // The cells are made here too, so that the window only puts them in place.
        auto cells = std::make_shared<PreviewState::Cells>(previewCells(rows, files, *outcomes, icon));
        QMetaObject::invokeMethod(
            this, [this, cells, generation] { showPreview(generation, std::move(*cells)); }, Qt::QueuedConnection);
    });
    connect(preview.thread, &QThread::finished, this, [this] {
        preview.thread->deleteLater();
        preview.thread = nullptr;
        if (std::exchange(preview.again, false))
            computePreview();
        showPreviewProgress();
    });
    preview.thread->start();
}

void Tabela::showPreviewProgress()
{
    if (!preview.thread) {
        preview.progressTicker.stop();
        delete preview.progressWindow;
        return;
    }
    if (!preview.progressWindow) {
        if (preview.planTime.elapsed() < BackgroundWork::progressWindowDelay)
            return;
        preview.progressWindow = openProgressWindow(this, tr("Working out new names"));
        connect(preview.progressWindow, &QProgressDialog::canceled, this, &Tabela::cancelPreview);
    }
    showProgress(*preview.progressWindow,
                 tr("Working out new names"),
                 preview.namesDone->load(std::memory_order_relaxed),
                 preview.namesTotal);
}

void Tabela::cancelPreview()
{
    forgetPreview();
    preview.again = false;
    preview.progressTicker.stop();
    // Not deleted from inside its own signal.
    if (preview.progressWindow)
        preview.progressWindow->deleteLater();
    preview.progressWindow = nullptr;
}

void Tabela::showPreview(quint64 generation, PreviewState::Cells cells)
{
    if (generation != preview.generation)
        return;
    preview.pending = std::move(cells);
    preview.next = 0;
    showPreviewBatch();
}

void Tabela::showPreviewBatch()
{
    const QSignalBlocker blocker(this);
    BulkRowChanges changes(*this);
    const qsizetype end = qMin<qsizetype>(preview.next + previewBatch, qsizetype(preview.pending.size()));
    for (; preview.next < end; ++preview.next) {
        PreviewState::Cell& cell = preview.pending[preview.next];
        setItem(cell.row, 1, cell.item.release());
        changes.changed(cell.row);
        preview.cellsShown = true;
    }
    if (preview.next < qsizetype(preview.pending.size())) {
        QTimer::singleShot(0, this, [this, generation = quint64(preview.generation)] {
            if (generation == preview.generation)
                showPreviewBatch();
        });
    } else {
        preview.pending = PreviewState::Cells();
        preview.next = 0;
    }
}
