/*
 * Keeps the recipe, a list of rename steps, in step with the panel and with the list widget that
 * shows it. Adding a step copies the current tab's settings; making a step current shows it on its
 * tab while showingStep is set, and while that step stays selected, edits on its own tab are
 * written back into it by updateSelectedStep. Each change of the recipe goes through
 * recipeChanged, which redraws the list, sets which commands are enabled and refreshes the table's
 * preview. Recipes are saved by name in a RecipeFolder listed in the combo box, or read from and
 * written to JSON files, and a reading that fails leaves the current recipe in place.
 */
#include "mainwindow/frmmainwindow.h"
#include "mainwindow/paneltabs.h"
#include "mainwindow/recipelist.h"
#include "names/forbiddencharacters.h"
#include "recipe/recipetexts.h"
#include "table/resourceicon.h"
#include "table/tabela.h"
#include "table/tooltips.h"
#include "ui_frmmainwindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// The number a spin box shows as typed so far, held to the box's range as the box itself will
// hold it once the number is committed.
int numberWithin(const QSpinBox* spinBox)
{
    // Unlike shownNumber, this holds the result to the box's range, so a step never stores a
    // number its box could not show. For example, an empty box with range 1 to 10 gives 0 from
    // toInt, held to 1.
    return qBound(spinBox->minimum(), spinBox->text().toInt(nullptr, 10), spinBox->maximum());
}

talvero::Placement placementOf(const QAbstractButton* prefix, const QAbstractButton* suffix)
{
    // Prefix wins, then suffix; anything else, including neither being checked, is Position.
    if (prefix->isChecked())
        return talvero::Placement::Prefix;
    return suffix->isChecked() ? talvero::Placement::Suffix : talvero::Placement::Position;
}

void setPlacement(talvero::Placement placement,
                  QAbstractButton* prefix,
                  QAbstractButton* suffix,
                  QAbstractButton* position)
{
    // Only the placement's own button is set here.
    switch (placement) {
    case talvero::Placement::Prefix:
        prefix->setChecked(true);
        break;
    case talvero::Placement::Suffix:
        suffix->setChecked(true);
        break;
    case talvero::Placement::Position:
        position->setChecked(true);
        break;
    }
}

int tabOf(talvero::OperationKind kind)
{
    // Serialization, and the kinds with no tab of their own, all reach the Serialization tab after
    // the switch.
    switch (kind) {
    case talvero::OperationKind::Insert:
        return InsertTab;
    case talvero::OperationKind::Replace:
        return ReplaceTab;
    case talvero::OperationKind::Delete:
        return DeleteTab;
    case talvero::OperationKind::Case:
        return CaseTab;
    case talvero::OperationKind::Serialization:
    case talvero::OperationKind::Edit:
    case talvero::OperationKind::Recipe:
        break;
    }
    return SerializationTab;
}

// Kept out of the translated text and put in through %1, so a translation cannot change the
// pattern.
const QString recipeFilter = QStringLiteral("(*.json)");

} // namespace

void frmMainWindow::setUpRecipe()
{
    // The ranges of the fields a recipe's steps hold, written once with the recipe.
    ui->sbSerilizationStartFrom->setMaximum(talvero::recipeLimits::start);
    ui->sbSerilizationIncrement->setMaximum(talvero::recipeLimits::increment);
    ui->sbSerializationDigits->setRange(talvero::autoDigits, talvero::maximumDigits);
    ui->sbSerializationDigits->setValue(talvero::defaultDigits);
    // All four boxes that hold a position share one limit.
    for (QSpinBox* position : {ui->sbInsertPosition, ui->sbDeleteFrom, ui->sbDeleteTo, ui->sbSerializationPosition})
        position->setMaximum(talvero::recipeLimits::position);

    const std::pair<QAbstractButton*, const char*> buttonIcons[] = {
        {ui->btnAddStep, "step-add.png"},
        {ui->btnRemoveStep, "step-remove.png"},
        {ui->btnStepUp, "up_256.png"},
        {ui->btnStepDown, "down.png"},
        {ui->btnClearRecipe, "1311859329_edit-clear.png"},
        {ui->btnSaveRecipe, "recipe-save.png"},
        {ui->btnImportRecipe, "recipe-import.png"},
        {ui->btnExportRecipe, "recipe-export.png"},
    };
    for (const auto& [button, fileName] : buttonIcons)
        button->setIcon(resourceIcon(QString::fromLatin1(fileName)));
    ui->cmbRecipes->setPlaceholderText(tr("Saved Recipes"));
    // As narrow as the list of steps above it may get: its placeholder alone would ask for twice that.
    ui->cmbRecipes->setMinimumWidth(ui->lstRecipe->minimumSizeHint().width());

    // Import and export start in the home folder until a file has been chosen.
    lastRecipeDir = QDir::homePath();
    // The recipeRename of tbRenameClicked reaches the table through this connection, so fileTable
    // must already be set when this runs.
    connect(this, &frmMainWindow::recipeRename, fileTable, &Tabela::renameByRecipe);
    // The central widget's events also go to this window's eventFilter.
    centralWidget()->installEventFilter(this);
    // A click makes a step the current one before it selects it: the commands follow the selection.
    connect(ui->lstRecipe, &QListWidget::itemSelectionChanged, this, &frmMainWindow::enableRecipeCommands);
    // The combo and the list of steps are filled once, before the user acts.
    listSavedRecipes();
    showRecipe();
}

talvero::RecipeStep frmMainWindow::stepFromPanel() const
{
    // The same tabs as in tbRenameClicked and currentOperation; numbers go through numberWithin,
    // held to each box's range.
    switch (ui->tabWidget->currentIndex()) {
    case InsertTab:
        return {talvero::InsertStep {ui->txtInsertText->text(),
                                     placementOf(ui->rbInsertPrefix, ui->rbInsertSufix),
                                     numberWithin(ui->sbInsertPosition),
                                     ui->chcInsertFields->isChecked()}};
    case ReplaceTab:
        return {talvero::ReplaceStep {ui->txtReplaceSearchText->text(),
                                      ui->txtReplaceReplaceText->text(),
                                      ui->chcReplaceRegularExpression->isChecked(),
                                      ui->chcReplaceFields->isChecked()}};
    case DeleteTab:
        return {talvero::DeleteStep {ui->rbDeleteText->isChecked(),
                                     ui->txtDeleteText->text(),
                                     numberWithin(ui->sbDeleteFrom),
                                     numberWithin(ui->sbDeleteTo),
                                     ui->chcDeleteUntillEnd->isChecked()}};
    case CaseTab: {
        // Invert is what is left when none of the other three is checked.
        talvero::CaseChange change = talvero::CaseChange::Invert;
        if (ui->rbCaseToUpper->isChecked())
            change = talvero::CaseChange::Upper;
        else if (ui->rbCaseToLower->isChecked())
            change = talvero::CaseChange::Lower;
        else if (ui->rbCaseCapitalizeEveryWord->isChecked())
            change = talvero::CaseChange::CapitalizeEveryWord;
        return {talvero::CaseStep {change}};
    }
    // The Serialization tab, and any other index, give a serialization step.
    default:
        break;
    }
    return {talvero::SerializationStep {numberWithin(ui->sbSerilizationStartFrom),
                                        numberWithin(ui->sbSerilizationIncrement),
                                        placementOf(ui->rbSerializationPrefix, ui->rbSerializationSufix),
                                        numberWithin(ui->sbSerializationPosition),
                                        numberWithin(ui->sbSerializationDigits),
                                        ui->chcSerializationPerFolder->isChecked()}};
}

void frmMainWindow::showStepInPanel(const talvero::RecipeStep& step)
{
    // While this is set, updateSelectedStep ignores the panel's changes, so filling the tab one
    // field at a time cannot write half a step back into the recipe, and
    // on_tabWidget_currentChanged leaves the focus alone; each change still refreshes the preview.
    showingStep = true;
    // The tab comes first, so the fields filled next are the ones the tab shows.
    ui->tabWidget->setCurrentIndex(tabOf(step.kind()));
    talvero::visitSettings(
        step.settings,
        [this](const talvero::InsertStep& insert) {
            // The box first: it decides what the text takes.
            ui->chcInsertFields->setChecked(insert.fields);
            ui->txtInsertText->setText(insert.text);
            setPlacement(insert.placement, ui->rbInsertPrefix, ui->rbInsertSufix, ui->rbInsertPosition);
            ui->sbInsertPosition->setValue(insert.position);
            // Which fields are enabled is set from the choices without moving the focus.
            enableInsertFields();
        },
        [this](const talvero::ReplaceStep& replace) {
            // The boxes first: they decide what the two fields take.
            ui->chcReplaceRegularExpression->setChecked(replace.regularExpression);
            ui->chcReplaceFields->setChecked(replace.fields);
            ui->txtReplaceSearchText->setText(replace.search);
            ui->txtReplaceReplaceText->setText(replace.replacement);
        },
        [this](const talvero::DeleteStep& deletion) {
            (deletion.byText ? ui->rbDeleteText : ui->rbDeletePosition)->setChecked(true);
            ui->txtDeleteText->setText(deletion.text);
            ui->sbDeleteFrom->setValue(deletion.from);
            ui->sbDeleteTo->setValue(deletion.count);
            // setChecked does not emit clicked, so on_chcDeleteUntillEnd_clicked does not run, and
            // the To box is set by enableDeleteFields on the next line.
            ui->chcDeleteUntillEnd->setChecked(deletion.untilEnd);
            enableDeleteFields();
        },
        [this](const talvero::CaseStep& letterCase) {
            switch (letterCase.change) {
            case talvero::CaseChange::Upper:
                ui->rbCaseToUpper->setChecked(true);
                break;
            case talvero::CaseChange::Lower:
                ui->rbCaseToLower->setChecked(true);
                break;
            case talvero::CaseChange::CapitalizeEveryWord:
                ui->rbCaseCapitalizeEveryWord->setChecked(true);
                break;
            case talvero::CaseChange::Invert:
                ui->rbCaseInvert->setChecked(true);
                break;
            }
        },
        [this](const talvero::SerializationStep& numbering) {
            ui->sbSerilizationStartFrom->setValue(numbering.start);
            ui->sbSerilizationIncrement->setValue(numbering.increment);
            setPlacement(
                numbering.placement, ui->rbSerializationPrefix, ui->rbSerializationSufix, ui->rbSerializationPosition);
            ui->sbSerializationPosition->setValue(numbering.position);
            ui->sbSerializationDigits->setValue(numbering.digits);
            ui->chcSerializationPerFolder->setChecked(numbering.perFolder);
            enableSerializationFields();
        });
    showingStep = false;
}

void frmMainWindow::updateSelectedStep()
{
    const int row = ui->lstRecipe->currentRow();
    // A step takes the tab's settings only when showingStep is off, its row is valid and the
    // current item is also selected; a current row that is not selected leaves the step as it is.
    if (showingStep || row < 0 || row >= recipe.steps.size() || !ui->lstRecipe->currentItem()->isSelected())
        return;
    talvero::RecipeStep& step = recipe.steps[row];
    // Only a tab of the step's own kind writes to it, so switching tabs with a step selected never
    // turns that step into another kind.
    if (tabOf(step.kind()) != ui->tabWidget->currentIndex())
        return;
    // The step keeps its enabled flag; only its settings come from the panel.
    const talvero::RecipeStep changed {stepFromPanel().settings, step.enabled};
    // Settings equal to the step's change nothing and do not redraw the list.
    if (changed == step)
        return;
    step = changed;
    // Only the list is redrawn, since the lambda in followPanelInPreview refreshes the preview
    // right after this call.
    showRecipe();
}

void frmMainWindow::recipeChanged()
{
    // The list first, then the preview, which goes by the recipe while one of its steps is on.
    showRecipe();
    fileTable->setPreviewOperation(currentOperation());
}

// Each step is a line that says what it does, with a box that switches it on and off; a step
// whose regular expression does not compile, or whose text with fields is none, shows the
// warning sign and says why.
void frmMainWindow::showRecipe()
{
    // Blocked, so that setting texts and check states here does not come back as itemChanged to
    // on_lstRecipe_itemChanged.
    const QSignalBlocker blocker(ui->lstRecipe);
    const int steps = int(recipe.steps.size());
    // Items are reused and only the rows past the end are removed or added, so the current row and
    // the selection of the rows that remain stay; takeItem hands the item over, hence the delete.
    while (ui->lstRecipe->count() > steps)
        delete ui->lstRecipe->takeItem(ui->lstRecipe->count() - 1);
    while (ui->lstRecipe->count() < steps)
        ui->lstRecipe->addItem(new QListWidgetItem);
    for (int row = 0; row < steps; ++row) {
        const talvero::RecipeStep& step = recipe.steps.at(row);
        QListWidgetItem* item = ui->lstRecipe->item(row);
        const QString description = talvero::stepDescription(step);
        // Numbered from 1, so the first step reads "1. " followed by its description.
        item->setText(QStringLiteral("%1. %2").arg(row + 1).arg(description));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(step.enabled ? Qt::Checked : Qt::Unchecked);
        const talvero::Operation operation = step.operation();
        if (operation.renamesNothing()) {
            // A copy with errorStep set to the row, so the reason names the step's place in the
            // recipe.
            talvero::Operation inRecipe = operation;
            inRecipe.errorStep = row;
            item->setIcon(resourceIcon(QStringLiteral("warning.png")));
            item->setToolTip(talvero::unusableOperationReason(inRecipe));
        } else {
            // An empty icon removes a warning that an earlier state of the same row left.
            item->setIcon(QIcon());
            item->setToolTip(description);
        }
    }
    ui->lstRecipe->viewport()->update();
    // The number of steps may have changed, so the commands are worked out again.
    enableRecipeCommands();
}

// Where the window is wide enough, the recipe takes the room to the right of the tabs, which
// is otherwise blank, no higher than they are, and the file list keeps the whole width below.
// In a narrower window it goes beside the file list, taking less than half the width: it never
// makes the window's smallest size larger. Beside the tabs it claims no width of its own, so
// that the window may shrink at once to its smallest size; it moves beside the list long
// before it gets too narrow to use.
void frmMainWindow::placeRecipeArea(int centralWidth)
{
    const QMargins margins = ui->verticalLayout_9->contentsMargins();
    const int gap = ui->gridLayout_4->horizontalSpacing();
    // The width the layout's contents get.
    const int width = centralWidth - margins.left() - margins.right();
    // What is left to the right of the tabs at their smallest, after the gap between the tabs and
    // the recipe.
    const int room = width - ui->tabWidget->minimumWidth() - gap;
    // The recipe's smallest width without the left margin it has beside the tabs, so the threshold
    // does not depend on where the recipe is now.
    const int smallest = ui->recipeArea->minimumSizeHint().width() - ui->gridLayout_recipe->contentsMargins().left();
    // The recipe goes beside the tabs only with half as much room again: a central width of 1000,
    // margins of 9 each, tabs of 600 and a gap of 6 give a room of 376, and with a smallest width
    // of 200 the threshold is 300, so it goes beside the tabs; a central width of 800 gives a room
    // of 176, so it goes beside the list.
    const bool besideTabs = room >= smallest * 3 / 2;
    // Beside the tabs, the gap between them is the recipe's own margin, which an ignored
    // width lets go to nothing.
    ui->panelRow->setSpacing(besideTabs ? 0 : gap);
    ui->gridLayout_recipe->setContentsMargins(besideTabs ? gap : 0, 0, 0, 0);
    ui->recipeArea->setSizePolicy(besideTabs ? QSizePolicy::Ignored : QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Beside the tabs it is no higher than they may be; beside the list its width is at most 45
    // per cent, but never under its smallest: at a width of 782 and a smallest width of 200 that
    // is max(200, 351) = 351.
    if (besideTabs)
        ui->recipeArea->setMaximumSize(QWIDGETSIZE_MAX, ui->tabWidget->maximumHeight());
    else
        ui->recipeArea->setMaximumSize(qMax(smallest, width * 45 / 100), QWIDGETSIZE_MAX);
    // The current place is read from the layouts: the recipe is in panelRow only while it is
    // beside the tabs.
    const bool wasBesideTabs = ui->panelRow->indexOf(ui->recipeArea) >= 0;
    // The size rules above are set on every call, and the layouts change only when the side
    // changes.
    if (besideTabs == wasBesideTabs)
        return;
    // The tabs' row spans the column beside the list only while the recipe is there, where the
    // column would otherwise take its spacing off the list's width.
    ui->gridLayout_4->removeItem(ui->panelRow);
    if (besideTabs) {
        ui->gridLayout_4->removeWidget(ui->recipeArea);
        // With a stretch of 1, the recipe takes the room beside the tabs.
        ui->panelRow->addWidget(ui->recipeArea, 1);
        ui->gridLayout_4->addLayout(ui->panelRow, 0, 0, 1, 1);
    } else {
        ui->panelRow->removeWidget(ui->recipeArea);
        ui->gridLayout_4->addWidget(ui->recipeArea, 1, 1, 1, 1);
        ui->gridLayout_4->addLayout(ui->panelRow, 0, 0, 1, 2);
    }
}

void frmMainWindow::enableRecipeCommands()
{
    const int row = ui->lstRecipe->currentRow();
    // Current and also selected, as in updateSelectedStep; a current row alone does not count.
    const bool selected = row >= 0 && ui->lstRecipe->currentItem()->isSelected();
    const bool empty = recipe.steps.isEmpty();
    // Adding stops once the recipe holds recipeLimits::steps steps.
    ui->btnAddStep->setEnabled(recipe.steps.size() < talvero::recipeLimits::steps);
    ui->btnRemoveStep->setEnabled(selected);
    ui->btnStepUp->setEnabled(selected && row > 0);
    ui->btnStepDown->setEnabled(selected && row < recipe.steps.size() - 1);
    ui->btnClearRecipe->setEnabled(!empty);
    ui->btnSaveRecipe->setEnabled(!empty);
    ui->btnExportRecipe->setEnabled(!empty);
}

void frmMainWindow::on_btnAddStep_clicked()
{
    // The limit is checked here too, not only through the button's enabled state.
    if (recipe.steps.size() >= talvero::recipeLimits::steps)
        return;
    recipe.steps.append(stepFromPanel());
    // recipeChanged comes first, so the list has the new row before it is made current; making it
    // current shows the step on its tab through on_lstRecipe_currentRowChanged.
    recipeChanged();
    // The new step is the one the tab edits from now on.
    ui->lstRecipe->setCurrentRow(int(recipe.steps.size()) - 1);
}

void frmMainWindow::on_btnRemoveStep_clicked()
{
    const int row = ui->lstRecipe->currentRow();
    if (row < 0 || row >= recipe.steps.size())
        return;
    recipe.steps.removeAt(row);
    {
        // What stays selected is a step the user has not chosen: no step is.
        const QSignalBlocker blocker(ui->lstRecipe);
        // Blocked, so on_lstRecipe_currentRowChanged does not run and the panel keeps what it
        // showed.
        ui->lstRecipe->setCurrentRow(-1);
    }
    recipeChanged();
}

void frmMainWindow::moveSelectedStep(int by)
{
    const int row = ui->lstRecipe->currentRow();
    // For example, the first row moved by -1 gives -1, and the last row moved by 1 gives the
    // number of steps; both are out of range, and nothing moves.
    const int to = row + by;
    if (row < 0 || to < 0 || to >= recipe.steps.size())
        return;
    recipe.steps.move(row, to);
    {
        // The current row follows the moved step; blocked, since the step's settings are already
        // on the panel.
        const QSignalBlocker blocker(ui->lstRecipe);
        ui->lstRecipe->setCurrentRow(to);
    }
    recipeChanged();
}

void frmMainWindow::on_btnStepUp_clicked()
{
    moveSelectedStep(-1);
}

void frmMainWindow::on_btnStepDown_clicked()
{
    moveSelectedStep(1);
}

void frmMainWindow::on_btnClearRecipe_clicked()
{
    recipe = talvero::Recipe();
    // No saved recipe is shown as chosen any more, so Save and Export no longer offer its name.
    ui->cmbRecipes->setCurrentIndex(-1);
    recipeChanged();
}

void frmMainWindow::on_lstRecipe_currentRowChanged(int row)
{
    // A row of -1, as after a removal, leaves the panel as it was; the commands follow in either
    // case.
    if (row >= 0 && row < recipe.steps.size())
        showStepInPanel(recipe.steps.at(row));
    enableRecipeCommands();
}

void frmMainWindow::on_lstRecipe_itemChanged(QListWidgetItem* item)
{
    const int row = ui->lstRecipe->row(item);
    if (row < 0 || row >= recipe.steps.size())
        return;
    // Other changes of an item come from showRecipe with signals blocked; only a check state that
    // differs from the step's flag counts. For example, unticking the second step sets
    // steps[1].enabled to false and refreshes the preview.
    const bool enabled = item->checkState() == Qt::Checked;
    if (recipe.steps.at(row).enabled == enabled)
        return;
    recipe.steps[row].enabled = enabled;
    recipeChanged();
}

void frmMainWindow::listSavedRecipes(const QString& shown)
{
    // Blocked, so clearing and refilling do not emit the combo's index signals.
    const QSignalBlocker blocker(ui->cmbRecipes);
    ui->cmbRecipes->clear();
    ui->cmbRecipes->addItems(savedRecipes.names());
    // findText gives -1 for a name that is not in the list, which leaves no entry chosen.
    ui->cmbRecipes->setCurrentIndex(ui->cmbRecipes->findText(shown));
}

void frmMainWindow::warn(const QString& text, const QString& details)
{
    QMessageBox box(QMessageBox::Warning, tr("Message Talvero"), text, QMessageBox::Ok, this);
    // Plain text, so names and paths show as they are and not as markup.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(details);
    box.exec();
}

bool frmMainWindow::takeRecipe(const talvero::RecipeReading& read, const QString& refusal)
{
    // Nothing is loaded on failure and the current recipe stays; the problem, when the reading has
    // one, goes into the details.
    if (!read.recipe) {
        warn(refusal, read.problem ? talvero::problemText(*read.problem) : QString());
        return false;
    }
    recipe = *read.recipe;
    {
        const QSignalBlocker blocker(ui->lstRecipe);
        // No step is current in the new recipe; blocked, so the panel keeps its settings.
        ui->lstRecipe->setCurrentRow(-1);
    }
    recipeChanged();
    return true;
}

void frmMainWindow::on_cmbRecipes_activated(int index)
{
    const QString name = ui->cmbRecipes->itemText(index);
    // On failure the combo is filled again from the folder, and no name is asked to be shown.
    if (!takeRecipe(savedRecipes.load(name), tr("The saved recipe \"%1\" can't be loaded.").arg(name)))
        listSavedRecipes();
}

void frmMainWindow::on_btnSaveRecipe_clicked()
{
    // The prompt starts with the name of the recipe chosen in the combo, if any.
    QString name = ui->cmbRecipes->currentText();
    // The name is asked for again until it is valid and, when it is taken, replacing it is agreed;
    // Cancel at the prompt ends without saving.
    for (;;) {
        QInputDialog dialog(this);
        dialog.setWindowTitle(tr("Save Recipe"));
        dialog.setLabelText(tr("Name of the recipe:"));
        dialog.setTextValue(name);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Spaces at the ends are dropped before the check, and a refused name comes back in the
        // next prompt to be corrected.
        name = dialog.textValue().trimmed();
        if (!talvero::RecipeFolder::isValidName(name)) {
            warn(tr("A recipe's name can't be empty or begin with a dot, and can't hold any of these characters: %1")
                     .arg(talvero::forbiddenCharacters));
            continue;
        }
        if (savedRecipes.contains(name)) {
            QMessageBox question(QMessageBox::Question,
                                 tr("Message Talvero"),
                                 tr("A recipe named \"%1\" is saved already. Replace it?").arg(name),
                                 QMessageBox::Yes | QMessageBox::No,
                                 this);
            // No is both the default and the Escape answer, so replacing needs an explicit Yes; No
            // goes back to the name prompt.
            question.setDefaultButton(QMessageBox::No);
            question.setEscapeButton(QMessageBox::No);
            if (question.exec() != QMessageBox::Yes)
                continue;
        }
        break;
    }
    QString error;
    // save fills error with the reason when it fails, and the warning shows it as details.
    if (!savedRecipes.save(name, recipe, &error)) {
        warn(tr("The recipe could not be saved."), error);
        return;
    }
    // The combo is rebuilt with the saved name chosen.
    listSavedRecipes(name);
}

void frmMainWindow::on_btnImportRecipe_clicked()
{
    QFileDialog dialog(this, tr("Import Recipe"), lastRecipeDir, tr("Recipes %1").arg(recipeFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // One existing file; its folder is remembered even when the file is then refused.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    lastRecipeDir = QFileInfo(path).path();
    // A recipe taken from a file is none of the saved ones, so on success the combo shows no name.
    if (takeRecipe(talvero::readRecipeFile(path),
                   tr("The file \"%1\" can't be imported as a recipe.").arg(QDir::toNativeSeparators(path))))
        ui->cmbRecipes->setCurrentIndex(-1);
}

void frmMainWindow::on_btnExportRecipe_clicked()
{
    QFileDialog dialog(this, tr("Export Recipe"), lastRecipeDir, tr("Recipes %1").arg(recipeFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name given without a suffix gets ".json".
    dialog.setDefaultSuffix(QStringLiteral("json"));
    const QString name = ui->cmbRecipes->currentText();
    // The chosen saved recipe's name is offered as the file name.
    if (!name.isEmpty())
        dialog.selectFile(name + QStringLiteral(".json"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    lastRecipeDir = QFileInfo(path).path();
    QString error;
    // writeRecipeFile fills error when it fails, and the warning shows it with the path.
    if (!talvero::writeRecipeFile(path, recipe, &error))
        warn(tr("The recipe could not be written to \"%1\".").arg(QDir::toNativeSeparators(path)), error);
}
