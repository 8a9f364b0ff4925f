/*
 * Builds the about dialog from its designer form, sets its icon frame and fixed size, and closes
 * it on OK; the dialog owns the form object and deletes it when destroyed.
 */
#include "about/frmabout.h"

#include "config/version.h"
#include "ui_frmabout.h"

frmAbout::frmAbout(QWidget* parent) : QDialog(parent), ui(new Ui::frmAbout)
{
    ui->setupUi(this);
    setWindowTitle(tr("About Talvero"));

    ui->fSlika->setStyleSheet(QStringLiteral("background-image: url(:/ikononice/TLV.png)"));
    ui->fSlika->setFixedWidth(128);
    ui->fSlika->setFixedHeight(128);

    setFixedSize(450, 474);
    ui->textEdit->setReadOnly(true);
    // Keeps the label's designed text and appends the built-in version after one space.
    ui->lblVersion->setText(ui->lblVersion->text() + QStringLiteral(" " TALVERO_VERSION));
}

frmAbout::~frmAbout()
{
    delete ui;
}

void frmAbout::on_btnOK_clicked()
{
    close();
}
