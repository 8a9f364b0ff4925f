/*
 * Turns the settings of the panel's tabs into work on the file table. Rename emits one signal for
 * the kind of change chosen, and the same choice, built again as an operation, feeds the table's
 * preview after every edit. followPanelInPreview ties each field, box and choice to that refresh,
 * which first lets a selected recipe step take the tab's settings. The validators of the text
 * fields follow the regular-expression and Fields boxes, and a text that a new rule refuses is
 * cleared. Enter moves the focus through each tab's fields by a table of steps, and the "{ }"
 * menus put field tokens into the texts.
 */
#include "mainwindow/frmmainwindow.h"
#include "mainwindow/paneltabs.h"
#include "metadata/field.h"
#include "names/patternreplace.h"
#include "table/tabela.h"
#include "table/tooltips.h"
#include "ui_frmmainwindow.h"
#include "work/waitcursor.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QValidator>

#include <functional>

namespace {

// The names under which the two "Fields" boxes are kept in the settings from one run to the next.
const QString insertFieldsSettingKey = QStringLiteral("insertFields");
const QString replaceFieldsSettingKey = QStringLiteral("replaceFields");

// A text its field's rule does not allow any more is cleared.
void clearIfRefused(QLineEdit* field, const QValidator* rule)
{
    // A field with no validator takes any text, so there is nothing to clear.
    if (!rule)
        return;
    // validate takes its text and cursor position by reference, hence the copies; only Invalid
    // clears, so a text the rule calls Intermediate stays.
    QString text = field->text();
    int position = 0;
    if (rule->validate(text, position) == QValidator::Invalid)
        field->clear();
}

// The number a spin box shows, as typed so far: an empty or unfinished box gives 0.
int shownNumber(const QSpinBox* spinBox)
{
    // Parsed from the text and not held to the box's minimum or maximum; a text that is no number
    // gives 0 from toInt.
    return spinBox->text().toInt(nullptr, 10);
}

} // namespace

// Emits recipeRename for a used recipe, else one signal for the current tab; a tab index outside
// the five cases emits nothing. currentOperation makes the same choices for the preview, so the
// two must change together.
void frmMainWindow::tbRenameClicked()
{
    const talvero::WaitCursor waitCursor;
    // A recipe with a step that is on takes the place of the current tab.
    if (recipe.isUsed()) {
        emit recipeRename(recipe);
        return;
    }
    switch (ui->tabWidget->currentIndex()) {
    case InsertTab:
        // With the Fields box checked, the same settings go out as insertFields in place of ubaci.
        if (ui->chcInsertFields->isChecked()) {
            emit insertFields(ui->txtInsertText->text(),
                              ui->rbInsertPrefix->isChecked(),
                              ui->rbInsertSufix->isChecked(),
                              ui->rbInsertPosition->isChecked(),
                              shownNumber(ui->sbInsertPosition));
            break;
        }
        emit ubaci(ui->txtInsertText->text(),
                   ui->rbInsertPrefix->isChecked(),
                   ui->rbInsertSufix->isChecked(),
                   ui->rbInsertPosition->isChecked(),
                   shownNumber(ui->sbInsertPosition));
        break;
    case ReplaceTab:
        // Fields come before the pattern: with both boxes checked, replaceFields goes out with
        // byPattern true; the pattern alone gives patternReplace, and neither gives zamena.
        if (ui->chcReplaceFields->isChecked())
            emit replaceFields(ui->txtReplaceSearchText->text(),
                               ui->txtReplaceReplaceText->text(),
                               ui->chcReplaceRegularExpression->isChecked());
        else if (ui->chcReplaceRegularExpression->isChecked())
            emit patternReplace(ui->txtReplaceSearchText->text(), ui->txtReplaceReplaceText->text());
        else
            emit zamena(ui->txtReplaceSearchText->text(), ui->txtReplaceReplaceText->text());
        break;
    case DeleteTab:
        emit obrisi(ui->rbDeleteText->isChecked(),
                    ui->txtDeleteText->text(),
                    ui->rbDeletePosition->isChecked(),
                    shownNumber(ui->sbDeleteFrom),
                    shownNumber(ui->sbDeleteTo),
                    ui->chcDeleteUntillEnd->isChecked());
        break;
    case CaseTab:
        emit slova(ui->rbCaseToUpper->isChecked(),
                   ui->rbCaseToLower->isChecked(),
                   ui->rbCaseCapitalizeEveryWord->isChecked(),
                   ui->rbCaseInvert->isChecked());
        break;
    case SerializationTab:
        // Each number is read from its spin box's text as typed, so a box still being edited
        // counts with what it shows.
        emit serijalizovanje(shownNumber(ui->sbSerilizationStartFrom),
                             shownNumber(ui->sbSerilizationIncrement),
                             ui->rbSerializationPrefix->isChecked(),
                             ui->rbSerializationSufix->isChecked(),
                             ui->rbSerializationPosition->isChecked(),
                             shownNumber(ui->sbSerializationPosition),
                             shownNumber(ui->sbSerializationDigits),
                             ui->chcSerializationPerFolder->isChecked());
        break;
    }
}

// The operation the panel stands for now, as "Rename" would run it.
std::optional<talvero::Operation> frmMainWindow::currentOperation() const
{
    // A used recipe comes first, as in tbRenameClicked; the operations with fields also get the
    // values the table holds for its files, so the preview can fill the fields in.
    if (recipe.isUsed())
        return talvero::recipeOperation(recipe, fileTable->heldValues());
    switch (ui->tabWidget->currentIndex()) {
    case InsertTab:
        if (ui->chcInsertFields->isChecked())
            return talvero::insertFieldsOperation(ui->txtInsertText->text(),
                                                  ui->rbInsertPrefix->isChecked(),
                                                  ui->rbInsertSufix->isChecked(),
                                                  ui->rbInsertPosition->isChecked(),
                                                  shownNumber(ui->sbInsertPosition),
                                                  fileTable->heldValues());
        return talvero::insertOperation(ui->txtInsertText->text(),
                                        ui->rbInsertPrefix->isChecked(),
                                        ui->rbInsertSufix->isChecked(),
                                        ui->rbInsertPosition->isChecked(),
                                        shownNumber(ui->sbInsertPosition));
    case ReplaceTab:
        // The order of these tests picks one of the four replace operations: both boxes give the
        // pattern with fields, then fields alone, then the pattern alone.
        if (ui->chcReplaceFields->isChecked() && ui->chcReplaceRegularExpression->isChecked())
            return talvero::patternReplaceFieldsOperation(
                ui->txtReplaceSearchText->text(), ui->txtReplaceReplaceText->text(), fileTable->heldValues());
        if (ui->chcReplaceFields->isChecked())
            return talvero::replaceFieldsOperation(
                ui->txtReplaceSearchText->text(), ui->txtReplaceReplaceText->text(), fileTable->heldValues());
        if (ui->chcReplaceRegularExpression->isChecked())
            return talvero::patternReplaceOperation(ui->txtReplaceSearchText->text(),
                                                    ui->txtReplaceReplaceText->text());
        return talvero::replaceOperation(ui->txtReplaceSearchText->text(), ui->txtReplaceReplaceText->text());
    case DeleteTab:
        return talvero::deleteOperation(ui->rbDeleteText->isChecked(),
                                        ui->txtDeleteText->text(),
                                        ui->rbDeletePosition->isChecked(),
                                        shownNumber(ui->sbDeleteFrom),
                                        shownNumber(ui->sbDeleteTo),
                                        ui->chcDeleteUntillEnd->isChecked());
    case CaseTab:
        return talvero::caseOperation(ui->rbCaseToUpper->isChecked(),
                                      ui->rbCaseToLower->isChecked(),
                                      ui->rbCaseCapitalizeEveryWord->isChecked(),
                                      ui->rbCaseInvert->isChecked());
    case SerializationTab:
        return talvero::serializationOperation(shownNumber(ui->sbSerilizationStartFrom),
                                               shownNumber(ui->sbSerilizationIncrement),
                                               ui->rbSerializationPrefix->isChecked(),
                                               ui->rbSerializationSufix->isChecked(),
                                               ui->rbSerializationPosition->isChecked(),
                                               shownNumber(ui->sbSerializationPosition),
                                               shownNumber(ui->sbSerializationDigits),
                                               ui->chcSerializationPerFolder->isChecked());
    }
    // No tab matched, and the preview gets no operation.
    return std::nullopt;
}

// Every change of the panel shows its effect in the preview.
void frmMainWindow::followPanelInPreview()
{
    // The step is updated before the operation is built, so the preview of a used recipe already
    // holds the edit just made; updateSelectedStep does not touch the preview itself.
    const auto changed = [this] {
        updateSelectedStep();
        fileTable->setPreviewOperation(currentOperation());
    };
    // Every line edit and spin box of the whole window is followed, not only those on the tabs;
    // buttons are taken only from inside the tab widget.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, changed);
    // textChanged rather than valueChanged, as shownNumber and numberWithin read the text.
    for (QSpinBox* box : findChildren<QSpinBox*>())
        connect(box, &QSpinBox::textChanged, this, changed);
    // A change of radio choice fires toggled on the button turned off as well as on the one turned
    // on, so the preview is refreshed twice.
    for (QAbstractButton* choice : ui->tabWidget->findChildren<QAbstractButton*>())
        connect(choice, &QAbstractButton::toggled, this, changed);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, changed);
    // Run once now, so the preview matches the panel before the first edit.
    changed();
}

void frmMainWindow::enableInsertFields()
{
    ui->sbInsertPosition->setEnabled(ui->rbInsertPosition->isChecked());
}

void frmMainWindow::insertRadioButtons()
{
    enableInsertFields();
    // For a prefix or a suffix only the text is needed, so the focus goes there; at a position,
    // the number is what is left to set.
    if (ui->rbInsertPrefix->isChecked() || ui->rbInsertSufix->isChecked())
        ui->txtInsertText->setFocus(Qt::OtherFocusReason);
    else if (ui->rbInsertPosition->isChecked())
        ui->sbInsertPosition->setFocus(Qt::OtherFocusReason);
}

void frmMainWindow::enableDeleteFields()
{
    // With neither radio button checked, the fields keep the state they had.
    if (ui->rbDeleteText->isChecked()) {
        ui->sbDeleteFrom->setEnabled(false);
        ui->sbDeleteTo->setEnabled(false);
        ui->chcDeleteUntillEnd->setEnabled(false);
        ui->txtDeleteText->setEnabled(true);
    } else if (ui->rbDeletePosition->isChecked()) {
        ui->sbDeleteFrom->setEnabled(true);
        ui->chcDeleteUntillEnd->setEnabled(true);
        // The count is used only without Untill End, which on_chcDeleteUntillEnd_clicked keeps in
        // the same way.
        ui->sbDeleteTo->setEnabled(!ui->chcDeleteUntillEnd->isChecked());
        ui->txtDeleteText->setEnabled(false);
    }
}

void frmMainWindow::deleteRadioButtons()
{
    enableDeleteFields();
    // By position, the focus stays where it is.
    if (ui->rbDeleteText->isChecked())
        ui->txtDeleteText->setFocus(Qt::OtherFocusReason);
}

void frmMainWindow::enableSerializationFields()
{
    ui->sbSerializationPosition->setEnabled(ui->rbSerializationPosition->isChecked());
}

void frmMainWindow::serializationButtons()
{
    enableSerializationFields();
    if (ui->rbSerializationPosition->isChecked())
        ui->sbSerializationPosition->setFocus(Qt::OtherFocusReason);
}

// clicked comes only from the user, so a check set from code, as in showStepInPanel, needs
// enableDeleteFields to get the same effect.
void frmMainWindow::on_chcDeleteUntillEnd_clicked()
{
    // With "Untill End" the number of characters is not used.
    ui->sbDeleteTo->setEnabled(!ui->chcDeleteUntillEnd->isChecked());
}

void frmMainWindow::on_tabWidget_currentChanged(int index)
{
    // A step shown on its tab leaves the focus in the recipe's list.
    if (showingStep)
        return;
    QWidget* firstField = nullptr;
    switch (index) {
    case InsertTab:
        firstField = ui->txtInsertText;
        break;
    case ReplaceTab:
        firstField = ui->txtReplaceSearchText;
        break;
    case DeleteTab:
        firstField = ui->txtDeleteText;
        break;
    case SerializationTab:
        firstField = ui->sbSerilizationStartFrom;
        break;
    // The Case tab has no field to start at, so the focus stays where it was.
    default:
        break;
    }
    if (firstField)
        firstField->setFocus(Qt::OtherFocusReason);
}

void frmMainWindow::on_btnReplaceSwitch_clicked()
{
    // Kept before the search field is overwritten; each setText also fires textChanged, so the
    // preview follows both halves of the swap.
    const QString searchText = ui->txtReplaceSearchText->text();
    ui->txtReplaceSearchText->setText(ui->txtReplaceReplaceText->text());
    ui->txtReplaceReplaceText->setText(searchText);
    ui->txtReplaceSearchText->setFocus(Qt::OtherFocusReason);
}

// A pattern takes every character; its replacement takes the backslash of the group
// references besides what a name can hold. Back to plain text, each field has its old rule
// again, and a text the rule does not allow is cleared.
void frmMainWindow::on_chcReplaceRegularExpression_toggled(bool checked)
{
    // A pattern may need any character, so the search field has no rule while the box is checked.
    ui->txtReplaceSearchText->setValidator(checked ? nullptr : nameTextRule);
    if (!checked)
        clearIfRefused(ui->txtReplaceSearchText, nameTextRule);
    // The replacement's rule depends on both boxes, so it is worked out here as well as when
    // Fields toggles.
    applyReplacementRule();
    // Unchecking takes the frame and the tooltip away, since showSearchPatternState only looks for
    // an error while the pattern box is checked.
    showSearchPatternState();
}

void frmMainWindow::applyReplacementRule()
{
    const bool pattern = ui->chcReplaceRegularExpression->isChecked();
    // Fields with a pattern give fieldGroupReferenceRule, fields alone fieldTextRule, a pattern
    // alone groupReferenceRule, and neither nameTextRule. For example, unchecking Fields while the
    // pattern stays on moves from fieldGroupReferenceRule to groupReferenceRule, and a replacement
    // that groupReferenceRule finds Invalid is cleared.
    QValidator* rule = nameTextRule;
    if (ui->chcReplaceFields->isChecked())
        rule = pattern ? fieldGroupReferenceRule : fieldTextRule;
    else if (pattern)
        rule = groupReferenceRule;
    ui->txtReplaceReplaceText->setValidator(rule);
    clearIfRefused(ui->txtReplaceReplaceText, rule);
}

// Fields take the ":" of a format and the "|" of a chain; without them, the text has its old
// rule again, and a text the rule does not allow is cleared.
void frmMainWindow::on_chcInsertFields_toggled(bool checked)
{
    ui->txtInsertText->setValidator(checked ? fieldTextRule : nameTextRule);
    // Read back from the field, so the check uses the rule just set.
    clearIfRefused(ui->txtInsertText, ui->txtInsertText->validator());
}

void frmMainWindow::on_chcReplaceFields_toggled(bool)
{
    applyReplacementRule();
}

void frmMainWindow::setUpFields()
{
    QSettings settings;
    // The boxes are restored before the saving lambdas are connected, so restoring writes nothing
    // back; each one is unchecked when nothing was stored.
    ui->chcInsertFields->setChecked(settings.value(insertFieldsSettingKey, false).toBool());
    ui->chcReplaceFields->setChecked(settings.value(replaceFieldsSettingKey, false).toBool());
    connect(ui->chcInsertFields, &QCheckBox::toggled, this, [](bool checked) {
        // A QSettings made for each toggle writes the change when it is destroyed at the end of
        // the lambda.
        QSettings().setValue(insertFieldsSettingKey, checked);
    });
    connect(ui->chcReplaceFields, &QCheckBox::toggled, this, [](bool checked) {
        QSettings().setValue(replaceFieldsSettingKey, checked);
    });
    // Both menus are built the same way; each checks its own Fields box when one of its entries is
    // used.
    setUpFieldMenu(ui->btnInsertField, ui->txtInsertText, ui->chcInsertFields);
    setUpFieldMenu(ui->btnReplaceField, ui->txtReplaceReplaceText, ui->chcReplaceFields);
}

void frmMainWindow::setUpFieldMenu(QToolButton* button, QLineEdit* text, QCheckBox* fieldsChoice)
{
    using talvero::metadata::Field;
    auto* menu = new QMenu(button);
    // Groups of fields, each set off from the next by a separator in the menu.
    const QList<QList<Field>> groups {
        {Field::Taken, Field::Recorded, Field::Modified},
        {Field::Make, Field::Model, Field::Lens, Field::Width, Field::Height, Field::Iso},
        {Field::Artist,
         Field::AlbumArtist,
         Field::Album,
         Field::Title,
         Field::Track,
         Field::Disc,
         Field::Year,
         Field::Genre},
        {Field::Duration},
        {Field::Folder, Field::Size, Field::Extension},
    };
    for (const QList<Field>& group : groups) {
        // There is no separator before the first group, since the menu is still empty then.
        if (!menu->isEmpty())
            menu->addSeparator();
        for (Field field : group) {
            const QString written = QLatin1Char('{') + talvero::metadata::tokenOf(field) + QLatin1Char('}');
            // QMenu shows the part after the tab apart, in its column for shortcut texts, so each
            // entry reads as the field's title with its token in braces beside it.
            QAction* choice = menu->addAction(talvero::metadata::fieldTitle(field) + QLatin1Char('\t') + written);
            choice->setObjectName(QStringLiteral("field_") + talvero::metadata::tokenOf(field));
            // Choosing a field means using fields.
            connect(choice, &QAction::triggered, this, [text, fieldsChoice, written] {
                // The box is checked before the insert, so its toggled slot has already put the
                // rule of fields on the text when QLineEdit::insert validates the result with the
                // token in it.
                fieldsChoice->setChecked(true);
                // insert replaces any selected text and puts the token at the cursor.
                text->insert(written);
                text->setFocus(Qt::OtherFocusReason);
            });
        }
    }
    button->setMenu(menu);
}

// A regular expression that does not compile shows on the field: a red frame, and the reason
// in its tooltip.
void frmMainWindow::showSearchPatternState()
{
    std::optional<talvero::PatternError> error;
    // Without the pattern box the search is plain text and never shows an error.
    if (ui->chcReplaceRegularExpression->isChecked())
        error = talvero::patternError(talvero::namePattern(ui->txtReplaceSearchText->text()));
    if (error) {
        ui->txtReplaceSearchText->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #d32f2f; }"));
        ui->txtReplaceSearchText->setToolTip(talvero::literalToolTip(talvero::invalidPatternReason(*error)));
    } else {
        // An empty style sheet and an empty tooltip give the field its plain look back.
        ui->txtReplaceSearchText->setStyleSheet(QString());
        ui->txtReplaceSearchText->setToolTip(QString());
    }
}

// Enter walks through the fields of the current tab; it never starts an operation.
QWidget* frmMainWindow::nextFieldOnEnter() const
{
    // One move of the focus: from the focused widget, when applies holds, to the next widget.
    struct Step
    {
        QWidget* from;
        std::function<bool()> applies;
        QWidget* to;
    };
    const auto always = [] { return true; };
    // Each of these returns a check that reads the button's state at the moment the table is
    // searched.
    const auto checked = [](const QAbstractButton* button) { return [button] { return button->isChecked(); }; };
    const auto unchecked = [](const QAbstractButton* button) { return [button] { return !button->isChecked(); }; };

    QList<Step> steps;
    switch (ui->tabWidget->currentIndex()) {
    case InsertTab:
        // For example, with the focus on the position radio button, Enter goes to the position box
        // when that button is checked, and back to the text otherwise.
        steps = {
            {ui->txtInsertText, always, ui->rbInsertPrefix},
            {ui->rbInsertPrefix, always, ui->rbInsertSufix},
            {ui->rbInsertSufix, always, ui->rbInsertPosition},
            {ui->rbInsertPosition, checked(ui->rbInsertPosition), ui->sbInsertPosition},
            {ui->rbInsertPosition, unchecked(ui->rbInsertPosition), ui->txtInsertText},
            {ui->sbInsertPosition, always, ui->txtInsertText},
        };
        break;
    case ReplaceTab:
        steps = {
            {ui->txtReplaceSearchText, always, ui->txtReplaceReplaceText},
            {ui->txtReplaceReplaceText, always, ui->txtReplaceSearchText},
        };
        break;
    case DeleteTab:
        // The moves from From depend on whether To is enabled, which follows Untill End: with
        // Untill End checked, Enter in From goes straight to the Untill End box.
        steps = {
            {ui->txtDeleteText, always, ui->rbDeletePosition},
            {ui->rbDeletePosition, checked(ui->rbDeletePosition), ui->sbDeleteFrom},
            {ui->sbDeleteFrom, [this] { return ui->sbDeleteTo->isEnabled(); }, ui->sbDeleteTo},
            {ui->sbDeleteFrom, [this] { return !ui->sbDeleteTo->isEnabled(); }, ui->chcDeleteUntillEnd},
            {ui->sbDeleteTo, always, ui->chcDeleteUntillEnd},
            {ui->chcDeleteUntillEnd, always, ui->rbDeleteText},
            {ui->rbDeleteText, checked(ui->rbDeleteText), ui->txtDeleteText},
            {ui->rbDeleteText, unchecked(ui->rbDeleteText), ui->rbDeletePosition},
            {ui->rbDeletePosition, unchecked(ui->rbDeletePosition), ui->rbDeleteText},
        };
        break;
    case CaseTab:
        steps = {
            {ui->rbCaseToUpper, always, ui->rbCaseToLower},
            {ui->rbCaseToLower, always, ui->rbCaseCapitalizeEveryWord},
            {ui->rbCaseCapitalizeEveryWord, always, ui->rbCaseInvert},
            {ui->rbCaseInvert, always, ui->rbCaseToUpper},
        };
        break;
    case SerializationTab:
        steps = {
            {ui->sbSerilizationStartFrom, always, ui->sbSerilizationIncrement},
            {ui->sbSerilizationIncrement, always, ui->rbSerializationPrefix},
            {ui->rbSerializationPrefix, always, ui->rbSerializationSufix},
            {ui->rbSerializationSufix, always, ui->rbSerializationPosition},
            {ui->rbSerializationPosition, checked(ui->rbSerializationPosition), ui->sbSerializationPosition},
            {ui->rbSerializationPosition, unchecked(ui->rbSerializationPosition), ui->sbSerilizationStartFrom},
            {ui->sbSerializationPosition, always, ui->sbSerilizationStartFrom},
        };
        break;
    }
    // The first step whose widget has the focus and whose condition holds decides; steps that
    // start from the same widget have conditions that exclude each other.
    for (const Step& step : std::as_const(steps)) {
        if (step.from->hasFocus() && step.applies())
            return step.to;
    }
    // The focus is on no widget listed for the current tab.
    return nullptr;
}

void frmMainWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys other than Return and the keypad's Enter keep the window's usual handling.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Enter is taken here even when there is no next field, and it is not passed to the base
    // class.
    if (QWidget* next = nextFieldOnEnter())
        next->setFocus(Qt::OtherFocusReason);
}
