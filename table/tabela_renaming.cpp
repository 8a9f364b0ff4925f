#include "names/forbiddencharacters.h"
#include "names/nameparts.h"
#include "table/bulkrowchanges.h"
#include "table/listlog.h"
#include "table/nameitem.h"
#include "table/tabela.h"
#include "table/tooltips.h"

void Tabela::markRow(int row, const QString& toolTip)
{
    QTableWidgetItem* nameItem = item(row, 0);
    nameItem->setIcon(warningIcon);
    nameItem->setToolTip(toolTip);
}

void Tabela::markRow(int row, const talvero::RenameRequest& request, const talvero::RenameOutcome& outcome)
{
    QTableWidgetItem* nameItem = item(row, 0);
    nameItem->setIcon(warningIcon);
    if (auto* name = dynamic_cast<NameItem*>(nameItem))
        name->setFailedRenameToolTip(request, outcome);
    else
        nameItem->setToolTip(talvero::renameFailureToolTip(request, outcome));
}

void Tabela::showPathToolTip(int row)
{
    QTableWidgetItem* nameItem = item(row, 0);
    if (auto* name = dynamic_cast<NameItem*>(nameItem))
        name->setPathToolTip();
    else
        nameItem->setToolTip(talvero::pathToolTip(filePaths.at(row)));
}

talvero::FileIdentity Tabela::folderOf(int row) const
{
    return fileIdentities.at(row).folder;
}

talvero::EntryKey Tabela::entryKeyOf(int row) const
{
    return talvero::EntryKey::of(folderOf(row), filePaths.at(row));
}

talvero::RenameRequest Tabela::renameRequest(int row, const QString& newPath) const
{
    return talvero::RenameRequest {filePaths.at(row), newPath, folderOf(row)};
}

void Tabela::renameRow(const QString& oldPath, const QString& newPath, int row)
{
    const talvero::RenameRequest request {oldPath, newPath, renameRequest(row, newPath).folder};
    talvero::RenameEngine engine(talvero::systemCalls(), &listedEntries);
    renameRow(request, engine.rename(request), row);
}

void Tabela::renameRow(const talvero::RenameRequest& request, const talvero::RenameOutcome& outcome, int row)
{
    // None of the changes below is a user's edit of the name cell.
    const QSignalBlocker blocker(this);
    BulkRowChanges changes(*this);
    changes.changed(row);
    QTableWidgetItem* nameItem = item(row, 0);

    if (outcome.renamed()) {
        filePaths[row] = request.newPath;
        if (auto* name = dynamic_cast<NameItem*>(nameItem))
            name->showFileName();
        else
            nameItem->setText(talvero::fileNameOf(request.newPath));
        showPathToolTip(row);
        if (!nameItem->data(Qt::DecorationRole).isNull())
            nameItem->setIcon(QIcon());
        return;
    }

    const QString baseName = talvero::splitPath(request.oldPath).baseName;
    switch (outcome.result) {
    case talvero::RenameResult::NameTaken:
        qCDebug(listLog) << QStringLiteral("datoteka sa tim imenom vec postoji!") + baseName;
        break;
    case talvero::RenameResult::SourceMissing:
        qCDebug(listLog) << QStringLiteral("datoteka ne postoji!") + baseName;
        break;
    case talvero::RenameResult::Refused:
        qCDebug(listLog).nospace() << "datoetku nije moguce preimenovati! " << request.oldPath;
        break;
    case talvero::RenameResult::Renamed:
        break;
    }
    markRow(row, request, outcome);
}

// A name being edited when the list is about to change is committed first, so that what
// the user typed renames the file it was typed for, before rows move or go.
void Tabela::commitOpenEditor()
{
    for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (editor->isVisible()) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
}

void Tabela::commitData(QWidget* editor)
{
    // An editor that was closed already (losing the focus commits and closes it) has nothing
    // more to commit; the view ignores it, and it must not leave the marker armed.
    if (!editor || editor->isHidden())
        return;
    // Whatever changed cells in the meantime, the name the user commits renames the file.
    editMarker = armedMarker();
    QTableWidget::commitData(editor);
}

// Runs for every change of a cell while the table's signals flow. Only a change that
// comes with the marker armed is a user's edit; the changes this slot makes re-enter it,
// and each of them leaves the row's name and stored path naming the same file, so the
// first re-entry only clears the marker and the later ones return at once.
void Tabela::tabelaCellChanged(int iRow, int iColumn)
{
    // Only a name is typed: the preview's column is the list's own.
    if (editMarker != armedMarker() || iColumn != 0)
        return;
    QTableWidgetItem* changed = item(iRow, iColumn);
    if (!changed || iRow >= filePaths.size()) {
        editMarker.clear();
        return;
    }

    const QString oldPath = filePaths.at(iRow);
    const talvero::NameParts oldParts = talvero::splitPath(oldPath);
    const QString typedName = changed->text();
    const QString newPath = talvero::joinDirectory(oldParts.directory, typedName);

    // An unchanged name comes first: names on disk may hold characters that a new name may
    // not, and the refusal below writes the old name back, which must not be refused again.
    if (typedName == oldParts.fileName) {
        editMarker.clear();
        return;
    }

    if (talvero::containsForbiddenCharacter(typedName)) {
        auto* restored = new NameItem(oldParts.fileName);
        setItem(iRow, 0, restored);
        restored->setText(oldParts.fileName);
        restored->setIcon(warningIcon);
        restored->setToolTip(talvero::forbiddenNameToolTip(oldPath, newPath));
        return;
    }

    talvero::RenameRequest request = renameRequest(iRow, newPath);
    talvero::RenameEngine engine(talvero::systemCalls(), &listedEntries, talvero::RenameEngine::Identities::Noted);
    const talvero::RenameOutcome outcome = engine.rename(request);
    if (outcome.renamed()) {
        // The cell already shows the typed name.
        filePaths[iRow] = newPath;
        showPathToolTip(iRow);
        changed->setIcon(QIcon());
        request.file = outcome.file;
        recordStep(talvero::OperationKind::Edit, talvero::RenameRecord::of({request}));
    } else {
        changed->setText(oldParts.fileName);
        markRow(iRow, request, outcome);
    }
    editMarker.clear();
    schedulePreview();
}
