#pragma once

#include "engine/operations.h"
#include "history/batchrecord.h"
#include "history/recordstore.h"
#include "history/unfinishedbatches.h"
#include "recipe/recipe.h"
#include "recipe/recipefile.h"
#include "recipe/recipefolder.h"

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QListWidgetItem;
class QToolButton;
class QValidator;
class Tabela;

namespace Ui {
class frmMainWindow;
}

class frmMainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMainWindow(QWidget* parent = nullptr);
    ~frmMainWindow() override;

    QString openFilesDirectory() const { return lastOpenDir; }
    // Lists files and folders given as local paths in the system's encoding, as a drop on
    // the list does.
    void listLocalPaths(const QList<QByteArray>& localPaths);
    // Keeps a record of every rename in the store, and the history with it: the history of the
    // run that ended last comes back.
    void keepRecordsIn(std::shared_ptr<talvero::RecordStore> store);
    // Asks, for each rename an earlier run left unfinished, whether to finish it, take it back
    // or leave it for later; once the window shows.
    void offerUnfinishedRenames();

signals:
    void ubaci(QString tekst, bool prefiksB, bool sufiksB, bool pozB, int pozicija);
    void zamena(QString nadji, QString zameni);
    void patternReplace(QString pattern, QString replacement);
    // Insert and Replace with "Fields" checked: the texts take fields from what the files hold.
    void insertFields(QString text, bool prefix, bool suffix, bool atPosition, int position);
    void replaceFields(QString search, QString replacement, bool byPattern);
    void obrisi(bool tekstB, QString tekst, bool oddoB, int Od, int Do, bool DoKrajaB);
    void slova(bool svaVelikaB, bool svamalaB, bool psrVelikoB, bool invertB);
    void serijalizovanje(int pocetnaVrednost,
                         int inkrement,
                         bool prefiksB,
                         bool sufiksB,
                         bool pozB,
                         int pozicija,
                         int cifre,
                         bool poFolderu);
    void recipeRename(talvero::Recipe recipe);

private slots:
    void on_actionOpen_Files_triggered();
    void insertRadioButtons();
    void deleteRadioButtons();
    void serializationButtons();
    void on_chcDeleteUntillEnd_clicked();
    void on_actionSort_Ascending_triggered();
    void on_actionSort_Descending_triggered();
    void on_tabWidget_currentChanged(int index);
    void tbRenameClicked();
    void ugasenoAbout(int i);
    void ugasenoLanguage(int i);
    void on_actionDeleteAllFiles_triggered();
    void on_actionDeleteSelectedFiles_triggered();
    void on_actionDelete_From_Disk_triggered();
    void on_actionUp_triggered();
    void on_actionDown_triggered();
    void on_btnReplaceSwitch_clicked();
    void on_chcReplaceRegularExpression_toggled(bool checked);
    void on_chcInsertFields_toggled(bool checked);
    void on_chcReplaceFields_toggled(bool checked);
    void on_actionSort_By_Date_Taken_triggered();
    void on_actionSort_By_Modified_triggered();
    void showSearchPatternState();
    void on_actionHelp_triggered();
    void on_actionLanguage_triggered();
    void on_actionAbout_triggered();
    void on_actionExit_triggered();
    void on_actionPreview_toggled(bool shown);
    void enableCommands(bool listBusy);
    void enableDeletingFromDisk();
    void showHistory();
    void on_btnAddStep_clicked();
    void on_btnRemoveStep_clicked();
    void on_btnStepUp_clicked();
    void on_btnStepDown_clicked();
    void on_btnClearRecipe_clicked();
    void on_btnSaveRecipe_clicked();
    void on_btnImportRecipe_clicked();
    void on_btnExportRecipe_clicked();
    void on_cmbRecipes_activated(int index);
    void on_lstRecipe_currentRowChanged(int row);
    void on_lstRecipe_itemChanged(QListWidgetItem* item);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void setIcons();
    void setUpHistory();
    void setUpKeyboard();
    void showKeyInToolTip(QAction* action, const QString& toolTip);
    std::optional<talvero::Operation> currentOperation() const;
    void followPanelInPreview();
    void centreOnPrimaryScreen();
    void fitFrameToScreen();
    void setUpInputRule();
    QWidget* nextFieldOnEnter() const;
    // The menu of a "{ }" button: each field, which it puts into the text at the cursor.
    void setUpFieldMenu(QToolButton* button, QLineEdit* text, QCheckBox* fieldsChoice);
    void setUpFields();
    // The rule of the replacement's field, by the choices of regular expression and fields.
    void applyReplacementRule();
    // Which fields of the tabs are enabled, as their choices say; the focus stays where it is.
    void enableInsertFields();
    void enableDeleteFields();
    void enableSerializationFields();

    // The recipe
    void setUpRecipe();
    // The current tab's settings as a step of a recipe.
    talvero::RecipeStep stepFromPanel() const;
    // Shows the step's settings on its tab, and the tab.
    void showStepInPanel(const talvero::RecipeStep& step);
    // The panel changed: a selected step of the tab shown takes the tab's settings.
    void updateSelectedStep();
    // The recipe changed: its list, its commands and the preview follow.
    void recipeChanged();
    void showRecipe();
    void enableRecipeCommands();
    // Beside the tabs where the window is wide enough, else beside the file list.
    void placeRecipeArea(int centralWidth);
    void moveSelectedStep(int by);
    // Puts the recipe read in place of the one in the list; a file that is not a recipe is said
    // so, naming the field at fault, and nothing of it is loaded.
    bool takeRecipe(const talvero::RecipeReading& read, const QString& refusal);
    void listSavedRecipes(const QString& shown = QString());
    void warn(const QString& text, const QString& details = QString());
    void offerUnfinishedRename(const QString& name,
                               const talvero::RecordedBatch& batch,
                               const QStringList& settlementNames,
                               const QList<talvero::RecordedBatch>& settlements);
    // A record that cannot be read was set aside: it is said once.
    void tellOfUnreadableRecord(const talvero::UnreadableRecord& record);

    Ui::frmMainWindow* ui;
    // What the fields of the tabs take as the user types: the characters a name can hold; the
    // replacement of a regular expression also takes the backslash of its group references.
    QValidator* nameTextRule = nullptr;
    QValidator* groupReferenceRule = nullptr;
    // With fields, a text also takes the ":" of a format and the "|" of a chain.
    QValidator* fieldTextRule = nullptr;
    QValidator* fieldGroupReferenceRule = nullptr;
    QString lastOpenDir;
    Tabela* fileTable;
    QToolButton* tbRename;
    bool closeWhenIdle = false;
    // Whether the frame the window manager put around the window was fitted to the screen.
    bool frameFitted = false;
    std::shared_ptr<talvero::RecordStore> records;
    // The recipe in the list: Rename goes by it while one of its steps is on.
    talvero::Recipe recipe;
    talvero::RecipeFolder savedRecipes;
    QString lastRecipeDir;
    // While a step is shown on its tab, the tab's changes are not the user's.
    bool showingStep = false;
};
