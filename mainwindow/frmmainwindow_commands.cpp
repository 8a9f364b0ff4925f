#include "mainwindow/frmmainwindow.h"
#include "mainwindow/openfilesmodel.h"
#include "table/tabela.h"
#include "work/waitcursor.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>
#include <QUrl>

namespace {

const char* const webSite = "https://dravonix.example/talvero";

// The detail view's columns of size, type and date take the width of what they show, their
// headings included, and the name column the rest: Qt sizes them for English texts once.
void fitColumnsToContents(QFileDialog& dialog)
{
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details)
        return;
    QHeaderView* columns = details->header();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
}

} // namespace

void frmMainWindow::on_actionOpen_Files_triggered()
{
    QString filter = tr("All Files (*.*)");
    // The dialog is the toolkit's own on every system (it shows the program's model), and there
    // "*.*" would hide every name without a dot, such as "README".
    filter.replace(QLatin1String("(*.*)"), QLatin1String("(*)"));
    QFileDialog dialog(this, tr("Open Files Talvero"), lastOpenDir, filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setProxyModel(new OpenFilesModel(&dialog));
    fitColumnsToContents(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return;
    fileTable->addFiles(chosen);
    lastOpenDir = QFileInfo(chosen.first()).path();
}

void frmMainWindow::listLocalPaths(const QList<QByteArray>& localPaths)
{
    fileTable->listLocalPaths(localPaths);
}

void frmMainWindow::on_actionSort_Ascending_triggered()
{
    const talvero::WaitCursor waitCursor;
    fileTable->sortAscending();
}

void frmMainWindow::on_actionSort_Descending_triggered()
{
    const talvero::WaitCursor waitCursor;
    fileTable->sortDescending();
}

void frmMainWindow::on_actionSort_By_Date_Taken_triggered()
{
    fileTable->sortByDateTaken();
}

void frmMainWindow::on_actionSort_By_Modified_triggered()
{
    fileTable->sortByModified();
}

void frmMainWindow::on_actionUp_triggered()
{
    fileTable->moveRowsUp();
}

void frmMainWindow::on_actionDown_triggered()
{
    fileTable->moveRowsDown();
}

void frmMainWindow::on_actionDeleteAllFiles_triggered()
{
    const talvero::WaitCursor waitCursor;
    fileTable->removeAllRows();
}

void frmMainWindow::on_actionDeleteSelectedFiles_triggered()
{
    const talvero::WaitCursor waitCursor;
    fileTable->removeSelectedRows();
}

void frmMainWindow::on_actionDelete_From_Disk_triggered()
{
    // The table asks first and shows the wait cursor only while it deletes.
    fileTable->deleteSelectedFromDisk();
}

void frmMainWindow::on_actionHelp_triggered()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(webSite)));
}

void frmMainWindow::on_actionExit_triggered()
{
    QCoreApplication::quit();
}
