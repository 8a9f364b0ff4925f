#include "about/frmabout.h"
#include "language/frmlanguage.h"
#include "mainwindow/frmmainwindow.h"
#include "mainwindow/windowlog.h"
#include "ui_frmmainwindow.h"

// Each opening builds a fresh dialog; a finished one is only hidden and stays a child of the window.

void frmMainWindow::on_actionAbout_triggered()
{
    auto* dialog = new frmAbout(this);
    dialog->show();
    connect(dialog, &QDialog::finished, this, &frmMainWindow::ugasenoAbout);
    ui->actionAbout->setEnabled(false);
}

void frmMainWindow::on_actionLanguage_triggered()
{
    auto* dialog = new frmLanguage(this);
    dialog->show();
    connect(dialog, &QDialog::finished, this, &frmMainWindow::ugasenoLanguage);
    ui->actionLanguage->setEnabled(false);
}

void frmMainWindow::ugasenoAbout(int i)
{
    qCDebug(windowLog).nospace() << "ugaseno: " << i;
    ui->actionAbout->setEnabled(true);
}

void frmMainWindow::ugasenoLanguage(int i)
{
    qCDebug(windowLog).nospace() << "ugaseno: " << i;
    ui->actionLanguage->setEnabled(true);
}
