#pragma once

#include <QDialog>

namespace Ui {
class frmAbout;
}

// Shows the product name, its version, the maker, the terms of use and the credits.
class frmAbout final : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

private slots:
    void on_btnOK_clicked();

private:
    Ui::frmAbout* ui;
};
