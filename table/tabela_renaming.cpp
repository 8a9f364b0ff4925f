#include "engine/filerename.h"
#include "names/nameparts.h"
#include "table/tabela.h"
#include "table/tooltips.h"

#include <QDebug>
#include <QFile>
#include <QIcon>
#include <QRegularExpression>

namespace {

const QString lineBreaks = QStringLiteral("<br><br>");

QString warningIconPath()
{
    return QStringLiteral(":/ikononice/warning.png");
}

} // namespace

QString Tabela::failureToolTip(Failure failure, const QString& oldPath, const QString& newPath) const
{
    // Names from the disk go into rich text, so they are escaped and never read as markup.
    const QString oldShown = oldPath.toHtmlEscaped();
    const QString newShown = newPath.toHtmlEscaped();
    switch (failure) {
    case Failure::NameTaken:
        return tr("File already exists") + lineBreaks + tr("New File Name: ") + newShown + lineBreaks
            + tr("Old File Name: ") + oldShown;
    case Failure::SourceMissing:
        return talvero::literalToolTip(tr("File: ") + oldPath + tr(" doesn't exists!"));
    case Failure::RenameRefused:
        return tr("Can't rename a file") + lineBreaks + tr("New File Name: ") + newShown + lineBreaks
            + tr("Old File Name: ") + oldShown;
    }
    return QString();
}

void Tabela::writeFailureDebugLine(Failure failure, const QString& oldPath) const
{
    const QString baseName = talvero::splitPath(oldPath).baseName;
    switch (failure) {
    case Failure::NameTaken:
        qDebug() << QStringLiteral("datoteka sa tim imenom vec postoji!") + baseName;
        break;
    case Failure::SourceMissing:
        qDebug() << QStringLiteral("datoteka ne postoji!") + baseName;
        break;
    case Failure::RenameRefused:
        qDebug().nospace() << "datoetku nije moguce preimenovati! " << oldPath;
        break;
    }
}

void Tabela::markRow(int row, const QString& toolTip)
{
    QTableWidgetItem* nameItem = item(row, 0);
    nameItem->setIcon(QIcon(warningIconPath()));
    nameItem->setToolTip(toolTip);
}

void Tabela::storeRenamedPath(int row, const QString& newPath)
{
    pathIndex.remove(filePaths.at(row));
    pathIndex.insert(newPath);
    filePaths[row] = newPath;
}

std::optional<Tabela::Failure> Tabela::renameOnDisk(const QString& oldPath, const QString& newPath)
{
    const QString directory = talvero::directoryOf(oldPath);
    const QString newName = talvero::fileNameOf(newPath);
    if (directoryNames.isTaken(directory, newName))
        return Failure::NameTaken;
    // Another row may still name a file that has gone from the disk; its name stays taken,
    // so that no two rows ever name the same file. Whether the file itself is still there
    // is asked only when the rename did not happen: usually the rename answers it.
    if (!pathIndex.contains(newPath) && talvero::renameWithoutReplacing(oldPath, newPath)) {
        directoryNames.noteRenamed(directory, talvero::fileNameOf(oldPath), newName);
        return std::nullopt;
    }
    return QFile::exists(oldPath) ? Failure::RenameRefused : Failure::SourceMissing;
}

void Tabela::renameRow(const QString& oldPath, const QString& newPath, int row)
{
    // None of the changes below is a user's edit of the name cell.
    blockSignals(true);
    if (!renamingSelection)
        directoryNames.startOperation();

    if (const auto failure = renameOnDisk(oldPath, newPath)) {
        writeFailureDebugLine(*failure, oldPath);
        markRow(row, failureToolTip(*failure, oldPath, newPath));
    } else {
        // A fresh item shows the new name and path without a mark, in one change of the row.
        auto* renamed = new QTableWidgetItem(talvero::fileNameOf(newPath));
        storeRenamedPath(row, newPath);
        renamed->setToolTip(talvero::literalToolTip(filePaths.at(row)));
        setItem(row, 0, renamed);
    }
    blockSignals(false);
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
    if (editMarker != armedMarker())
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

    static const QRegularExpression forbiddenCharacter(QStringLiteral("[/\\\\:*?\"<>|]"));
    if (typedName.contains(forbiddenCharacter)) {
        auto* restored = new QTableWidgetItem(oldParts.fileName);
        setItem(iRow, 0, restored);
        restored->setText(oldParts.fileName);
        restored->setIcon(QIcon(warningIconPath()));
        restored->setToolTip(tr("File name can't contains special characters like: ")
                             + QStringLiteral("&#47; &#92; &#58; &#42; &#63; &#34; &#60; &#62; &#124;") + lineBreaks
                             + tr("New File Name: ") + newPath.toHtmlEscaped() + lineBreaks + tr("Old File Name: ")
                             + oldPath.toHtmlEscaped());
        return;
    }

    directoryNames.startOperation();
    if (const auto failure = renameOnDisk(oldPath, newPath)) {
        changed->setText(oldParts.fileName);
        markRow(iRow, failureToolTip(*failure, oldPath, newPath));
    } else {
        storeRenamedPath(iRow, newPath);
        changed->setToolTip(talvero::literalToolTip(filePaths.at(iRow)));
        changed->setIcon(QIcon());
    }
    directoryNames.startOperation();
    editMarker.clear();
}
