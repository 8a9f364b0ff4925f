#include "language/frmlanguage.h"

#include "language/language.h"
#include "ui_frmlanguage.h"

#include <QDir>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>

namespace {

// The stored value of every combo entry, by index: system default, American English,
// Serbian in Cyrillic, Serbian in Latin.
const QStringList& storedLanguages()
{
    static const QStringList languages {
        QStringLiteral(""), QStringLiteral("en_US"), QStringLiteral("sr_RS"), QStringLiteral("sr_RS@latin")};
    return languages;
}

// The source text of each language's entry, by index, as the form has it.
const char* const entryTexts[] = {QT_TRANSLATE_NOOP("frmLanguage", "System Default"),
                                  QT_TRANSLATE_NOOP("frmLanguage", "American English"),
                                  QT_TRANSLATE_NOOP("frmLanguage", "Serbian"),
                                  QT_TRANSLATE_NOOP("frmLanguage", "Serbian Latin")};

} // namespace

frmLanguage::frmLanguage(QWidget* parent) : QDialog(parent), ui(new Ui::frmLanguage), initialIndex(0)
{
    ui->setupUi(this);
    setWindowTitle(tr("Language Talvero"));
    setFixedSize(485, 148);
    nameLanguagesInTheirOwn();

    // An absent key reads as a null string, which equals the empty one; a value the dialog
    // does not know leaves the first entry selected.
    const int index = storedLanguages().indexOf(settings.value(talvero::languageSettingKey).toString());
    if (index >= 0)
        ui->cmbLanguage->setCurrentIndex(index);
    initialIndex = ui->cmbLanguage->currentIndex();
}

// Each language's entry also names it as that language does, in its own script, as desktops
// do: whoever started the program in a language they cannot read still finds their own. An
// entry already in its own language stays as it is.
void frmLanguage::nameLanguagesInTheirOwn()
{
    for (int index = 1; index < ui->cmbLanguage->count() && index < storedLanguages().size(); ++index) {
        const QString shown = ui->cmbLanguage->itemText(index);
        const QString own = talvero::textInLanguage(storedLanguages().at(index), "frmLanguage", entryTexts[index]);
        if (own != shown)
            ui->cmbLanguage->setItemText(index, tr("%1 (%2)").arg(shown, own));
    }
    // The entries show whole: the row of the label and the combo box grows to fit them, within
    // the dialog.
    const int widest = width() - 2 * ui->layoutWidget->x();
    ui->layoutWidget->resize(std::clamp(ui->layoutWidget->sizeHint().width(), ui->layoutWidget->width(), widest),
                             ui->layoutWidget->height());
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
