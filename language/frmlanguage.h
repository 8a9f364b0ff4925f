#pragma once

#include <QDialog>
#include <QSettings>

namespace Ui {
class frmLanguage;
}

// Lets the user choose the interface language for the next start.
class frmLanguage final : public QDialog
{
    Q_OBJECT

public:
    explicit frmLanguage(QWidget* parent = nullptr);
    ~frmLanguage() override;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    void nameLanguagesInTheirOwn();
    // Stores the choice and reports whether it reached the settings store.
    bool storeLanguage(const QString& language);

    Ui::frmLanguage* ui;
    QSettings settings;
    int initialIndex;
};
