#include "table/tabela.h"

#include "table/listlog.h"
#include "table/renamehistory.h"
#include "table/resourceicon.h"
#include "table/shownnamedelegate.h"
#include "table/tooltips.h"
#include "work/backgroundwork.h"
#include "work/freedmemory.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDebug>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QUndoStack>

#include <algorithm>

Tabela::Tabela(QWidget* parent)
    : QTableWidget(parent)
    , warningIcon(resourceIcon(QStringLiteral("warning.png")))
    , fileValues(std::make_shared<talvero::metadata::FileValues>())
{
    header = new QHeaderView(Qt::Horizontal, this);
    setHorizontalHeader(header);
    header->setSectionsClickable(true);
    // The header shows nothing of the selection, yet asks the selection it is given whether
    // every row is selected for each column it paints once the selection changed: a pass over
    // all the rows, some 25 ms for a million of them at each repaint. It is given a selection
    // of its own, which never holds a row.
    header->setSelectionModel(new QItemSelectionModel(model(), header));

    const QStringList headerLabels {tr("File Name")};
    setColumnCount(int(headerLabels.size()));
    setHorizontalHeaderLabels(headerLabels);

    setAccessibleName(tr("Files to rename"));
    setAcceptDrops(true);
    stretchColumns();
    // One line per name, cut in the middle when it is too long, so that its extension shows.
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    // A name holding a newline shows it as a sign, not cut off there.
    setItemDelegate(new ShownNameDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab and Shift+Tab go on to the next control, as everywhere else in the window: walking
    // the cells with Tab would keep the keyboard in the list and drop the selection to one row.
    // The arrow keys move inside the list.
    setTabKeyNavigation(false);
    setMouseTracking(true);

    deleteAction = new QAction(resourceIcon(QStringLiteral("1299411084_DeleteRed.png")), tr("Delete"), this);
    deleteAction->setShortcut(QKeySequence::Delete);
    // The key works while the list has the focus; elsewhere Delete keeps its usual meaning.
    deleteAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(deleteAction);
    deleteFromDiskAction = new QAction(resourceIcon(QStringLiteral("deletefromhdd.png")), tr("Delete From Disk"), this);
    contextMenu = new QMenu(this);
    contextMenu->addAction(deleteAction);
    contextMenu->addAction(deleteFromDiskAction);

    connect(deleteAction, &QAction::triggered, this, &Tabela::brisanjeTriggered);
    connect(deleteFromDiskAction, &QAction::triggered, this, &Tabela::brisanjeSaDiskaTriggered);
    connect(header, &QHeaderView::sectionClicked, this, &Tabela::sectionClicked);
    connect(this, &QTableWidget::cellChanged, this, &Tabela::tabelaCellChanged);
    connect(this, &QTableWidget::doubleClicked, this, &Tabela::tabelaDoubleClicked);
    connect(this, &QTableWidget::clicked, this, &Tabela::tabelaClicked);

    work = new BackgroundWork(this);
    connect(work, &BackgroundWork::runningChanged, this, [this](bool running) {
        deleteAction->setEnabled(!running);
        enableDeletingFromDisk();
        // While files change, no preview stands; afterwards, one of what a second press would do.
        schedulePreview();
        emit busyChanged(running);
    });

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &Tabela::enableDeletingFromDisk);
    enableDeletingFromDisk();

    history = new QUndoStack(this);
    history->setUndoLimit(talvero::historyLimit);

    setUpPreview();
    // The last child: it goes after the rows and the history, and gives back what they held.
    new FreedMemoryReturn(this);
}

// The columns share the list's whole width, however many there are and whatever the rows hold.
void Tabela::stretchColumns()
{
    for (int column = 0; column < columnCount(); ++column)
        header->setSectionResizeMode(column, QHeaderView::Stretch);
}

Tabela::~Tabela()
{
    identityNoting.reset();
    stopPreview();
}

bool Tabela::hasSelectedRows() const
{
    return selectionModel()->hasSelection();
}

// Deleting from the disk asks about the selected files: with none selected there is nothing to ask.
void Tabela::enableDeletingFromDisk()
{
    deleteFromDiskAction->setEnabled(!work->isRunning() && hasSelectedRows());
}

bool Tabela::isBusy() const
{
    return work->isRunning() || pendingDrops > 0;
}

void Tabela::cancelWork()
{
    work->cancel();
}

void Tabela::addContextActions(const QList<QAction*>& actions)
{
    contextMenu->addSeparator();
    contextMenu->addActions(actions);
}

void Tabela::contextMenuEvent(QContextMenuEvent* event)
{
    contextMenu->popup(event->globalPos());
}

QString Tabela::emptyHint()
{
    return tr("Drop files or folders here, or use Open Files");
}

void Tabela::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    if (!showsEmptyHint())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int margin = fontMetrics().height();
    painter.drawText(
        viewport()->rect().adjusted(margin, margin, -margin, -margin), Qt::AlignCenter | Qt::TextWordWrap, emptyHint());
}

void Tabela::brisanjeTriggered()
{
    removeSelectedRows();
}

void Tabela::brisanjeSaDiskaTriggered()
{
    deleteSelectedFromDisk();
}

void Tabela::tabelaClicked(QModelIndex index)
{
    QTableWidgetItem* nameItem = item(index.row(), 0);
    if (!nameItem || index.row() >= filePaths.size())
        return;
    nameItem->setIcon(QIcon(QString()));
    showPathToolTip(index.row());
}

void Tabela::tabelaDoubleClicked(QModelIndex index)
{
    // Any name the user opens for editing is to rename its file when the edit is committed.
    if (index.isValid())
        editMarker = armedMarker();
    qCDebug(listLog) << "dvostruki klik, red" << index.row();
}

bool Tabela::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (isBusy() || index.column() != 0)
        return false;
    // Asked on every click, whether or not it opens an editor: only an editor waits for the
    // identities a drop is still noting.
    const bool editorOpened = QTableWidget::edit(index, trigger, event);
    if (editorOpened) {
        editMarker = armedMarker();
        settleListedIdentities();
    }
    return editorOpened;
}

QList<int> Tabela::selectedRowNumbers() const
{
    // Read from the selection's ranges rather than asking row by row, which costs time
    // in proportion to the number of ranges for every row of a scattered selection.
    QList<int> rows;
    const QItemSelection selection = selectionModel()->selection();
    qsizetype count = 0;
    for (const QItemSelectionRange& range : selection)
        count += range.left() > 0 ? 0 : range.height();
    rows.reserve(count);
    for (const QItemSelectionRange& range : selection) {
        if (range.left() > 0)
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    // The ranges of a selection made by clicks or by the list come in order and apart: a
    // whole list selected needs no sort then.
    if (!std::is_sorted(rows.cbegin(), rows.cend()))
        std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QList<int> Tabela::selectedRowsAscending()
{
    QList<int> rows = selectedRowNumbers();
    clearSelection();
    return rows;
}

QList<int> Tabela::selectedRowsDescending()
{
    QList<int> rows = selectedRowsAscending();
    std::reverse(rows.begin(), rows.end());
    return rows;
}

void Tabela::selectRows(const QList<int>& ascendingRows, QItemSelectionModel::SelectionFlags how)
{
    QItemSelection selection;
    for (qsizetype first = 0; first < ascendingRows.size();) {
        qsizetype last = first;
        while (last + 1 < ascendingRows.size() && ascendingRows.at(last + 1) == ascendingRows.at(last) + 1)
            ++last;
        selection.select(model()->index(ascendingRows.at(first), 0),
                         model()->index(ascendingRows.at(last), columnCount() - 1));
        first = last + 1;
    }
    selectionModel()->select(selection, how);
}
