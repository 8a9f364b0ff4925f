#include "language/frmlanguage.h"

#include "language/language.h"
#include "ui_frmlanguage.h"

#include <QDir>
#include <QMessageBox>
#include <QStringList>

namespace {

// The stored value of every combo entry, by index: system default, American English,
// Serbian in Cyrillic, Serbian in Latin.
const QStringList& storedLanguages()
{
    static const QStringList languages {
        QStringLiteral(""), QStringLiteral("en_US"), QStringLiteral("sr_RS"), QStringLiteral("sr_RS@latin")};
    return languages;
}

} // namespace

frmLanguage::frmLanguage(QWidget* parent) : QDialog(parent), ui(new Ui::frmLanguage), initialIndex(0)
{
    ui->setupUi(this);
    setWindowTitle(tr("Language Talvero"));
    setFixedSize(485, 148);

    // An absent key reads as a null string, which equals the empty one; a value the dialog
    // does not know leaves the first entry selected.
    const int index = storedLanguages().indexOf(settings.value(talvero::languageSettingKey).toString());
    if (index >= 0)
        ui->cmbLanguage->setCurrentIndex(index);
    initialIndex = ui->cmbLanguage->currentIndex();
}

frmLanguage::~frmLanguage()
{
    delete ui;
}

void frmLanguage::on_btnOk_clicked()
{
    const int index = ui->cmbLanguage->currentIndex();
    if (index != initialIndex && index >= 0 && index < storedLanguages().size()) {
        if (storeLanguage(storedLanguages().at(index))) {
            QMessageBox::information(this,
                                     tr("Message Talvero"),
                                     tr("The language for this application has been changed. The change will take "
                                        "effect the next time the application is started"),
                                     QMessageBox::Ok);
        } else {
            QMessageBox::warning(this,
                                 tr("Message Talvero"),
                                 tr("The language could not be saved, because the settings cannot be written to %1. "
                                    "The application keeps the language it had.")
                                     .arg(QDir::toNativeSeparators(settings.fileName())),
                                 QMessageBox::Ok);
        }
    }
    close();
}

bool frmLanguage::storeLanguage(const QString& language)
{
    const QVariant previous = settings.value(talvero::languageSettingKey);
    settings.setValue(talvero::languageSettingKey, language);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    // Every settings object of the program reads the same values; none may see a choice
    // that was never saved.
    if (previous.isValid())
        settings.setValue(talvero::languageSettingKey, previous);
    else
        settings.remove(talvero::languageSettingKey);
    return false;
}

void frmLanguage::on_btnCancel_clicked()
{
    close();
}
