// Recipes in the main window: built from the tabs step by step, renamed with in one press as
// one batch, saved, loaded after a restart, exported and imported; and the numbering options
// of the Serialization tab.

#include "history/recordstore.h"
#include "mainwindow/frmmainwindow.h"
#include "mainwindow/paneltabs.h"
#include "names/nameparts.h"
#include "recipe/recipefile.h"
#include "recipe/recipefolder.h"
#include "recipe/recipetexts.h"
#include "table/tabela.h"
#include "tests/support/files.h"
#include "tests/support/mediafiles.h"
#include "tests/support/modal.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <memory>

namespace {

// Files in two folders, a and b, as the scans of the issue's users come.
QStringList twoFolders(int perFolder)
{
    QStringList names;
    for (const char* folder : {"a", "b"}) {
        for (int i = 1; i <= perFolder; ++i)
            names.append(
                QStringLiteral("%1/scan_%2_page.png").arg(QLatin1String(folder)).arg(i, 4, 10, QLatin1Char('0')));
    }
    return names;
}

// A main window with the files listed and every row selected.
struct Session
{
    // Creates the files in the temporary folder first, then shows the window. show() is what sets
    // table, so files can only be listed and selected after it. Every row is selected because each
    // test renames the selection.
    explicit Session(const QStringList& names) : window(std::make_unique<frmMainWindow>())
    {
        testsupport::createFiles(dir.path(), names);
        show();
        table->addFiles(testsupport::absolutePaths(dir.path(), names));
        table->selectAll();
    }

    void show()
    {
        // The table pointer is fetched again on each call. This keeps it pointing into the current
        // window after restart() or after a test swaps the window.
        window->show();
        table = testsupport::fileTableOf(*window);
    }
    // Closes the window and opens a new one, with the same files listed and selected.
    void restart()
    {
        // Reads the listed paths before the old window goes away. Those paths may already carry
        // new names if a rename ran.
        const QStringList paths = table->listedPaths();
        // make_unique builds the new window before the assignment destroys the old one. The old
        // table pointer dangles until show() replaces it on the next line.
        window = std::make_unique<frmMainWindow>();
        show();
        table->addFiles(paths);
        table->selectAll();
    }

    template<typename Widget>
    Widget* find(const char* name) const
    {
        // Searches every descendant of the window by object name. A widget with that name but of
        // another type is not matched.
        return window->findChild<Widget*>(QLatin1String(name));
    }
    // Uses click() rather than setChecked(), so the button's clicked signal fires as it would for
    // a user.
    void click(const char* button) { find<QAbstractButton>(button)->click(); }
    // A click beside the steps: the tabs no longer edit the step added or chosen last.
    void letGoOfStep()
    {
        // The point sits 5 pixels in from the left and 3 above the viewport's bottom edge. It
        // lands beside the steps only while the list is taller than its items.
        auto* list = find<QListWidget>("lstRecipe");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 3));
    }
    void showTab(int tab) { find<QTabWidget>("tabWidget")->setCurrentIndex(tab); }
    void rename() { QTest::mouseClick(find<QToolButton>("tbRename"), Qt::LeftButton); }
    // The rename history is the table's undo stack. Its count is the number of renames made, and
    // one recipe rename counts as one.
    QUndoStack* history() const { return table->renameHistory(); }
    // Lists the temporary folder as the tests compare it: each entry as its current name, an
    // arrow, and the name it started with.
    QStringList contents() const { return testsupport::folderContents(dir.path()); }
    QStringList steps() const
    {
        QStringList lines;
        const auto* list = find<QListWidget>("lstRecipe");
        // The item texts carry the step's number and description, for example "1. Replace '_' with
        // ' '".
        for (int row = 0; row < list->count(); ++row)
            lines.append(list->item(row)->text());
        return lines;
    }

    // The recipe of the issue: underscores to blanks, every word capitalized, and a number of
    // three digits in front, counted in each folder.
    void setUpReplace()
    {
        // Switches to the tab before filling it in. Otherwise a later btnAddStep would take its
        // step from whichever tab is showing.
        showTab(ReplaceTab);
        find<QLineEdit>("txtReplaceSearchText")->setText(QStringLiteral("_"));
        find<QLineEdit>("txtReplaceReplaceText")->setText(QStringLiteral(" "));
    }
    void setUpCase()
    {
        showTab(CaseTab);
        click("rbCaseCapitalizeEveryWord");
    }
    void setUpNumbering()
    {
        showTab(SerializationTab);
        find<QSpinBox>("sbSerializationDigits")->setValue(3);
        // Only clicks when the box is off, because a click on a checked box would turn per-folder
        // counting off.
        auto* perFolder = find<QCheckBox>("chcSerializationPerFolder");
        if (!perFolder->isChecked())
            perFolder->click();
    }
    void buildScansRecipe()
    {
        setUpReplace();
        click("btnAddStep");
        setUpCase();
        click("btnAddStep");
        setUpNumbering();
        click("btnAddStep");
    }

    // Declared before window, so the folder is removed only after the window has been destroyed.
    QTemporaryDir dir;
    std::unique_ptr<frmMainWindow> window;
    // Non-owning pointer into window. It is valid only until window is replaced and show() runs
    // again.
    Tabela* table = nullptr;
};

// A tagged song, a photo with its date taken and a text file, listed and selected.
struct MediaSession : Session
{
    // Passes an empty list to the base, so no plain files are made and the table starts empty. The
    // media files are written into the base's folder and listed afterwards.
    MediaSession() : Session({})
    {
        // The song carries artist Ana, title Sea and track 7. Those values appear in
        // recipeWithFields' expected names, such as "07 Ana - Sea.mp3".
        QVERIFY(testsupport::makeSong(dir.filePath(QStringLiteral("song.mp3")),
                                      {{QStringLiteral("artist"), QStringLiteral("Ana")},
                                       {QStringLiteral("title"), QStringLiteral("Sea")},
                                       {QStringLiteral("track"), QStringLiteral("7")}}));
        QVERIFY(testsupport::makePhoto(
            dir.filePath(QStringLiteral("photo.jpg")),
            {{QStringLiteral("Exif.Photo.DateTimeOriginal"), QStringLiteral("2025:07:14 10:32:11")}}));
        // notes.txt has no tags or photo data, so every field step leaves it as it is.
        testsupport::createFiles(dir.path(), {QStringLiteral("notes.txt")});
        // names is a member with its own initializer, and it is initialized before this body runs.
        // Listing order is song, photo, notes.
        table->addFiles(testsupport::absolutePaths(dir.path(), names));
        table->selectAll();
    }

    // Unlike contents(), gives only the current file names at the top level, sorted, without the
    // names they started with.
    QStringList onDisk() const { return testsupport::sorted(QDir(dir.path()).entryList(QDir::Files)); }
    void check(const char* box, bool checked)
    {
        // Clicks only on a change, so the box ends in the wanted state and its clicked signal
        // fires just as for a user. Calling it with the state the box already has does nothing.
        auto* choice = find<QCheckBox>(box);
        if (choice->isChecked() != checked)
            choice->click();
    }

    const QStringList names {QStringLiteral("song.mp3"), QStringLiteral("photo.jpg"), QStringLiteral("notes.txt")};
};

// What the scans are called once the recipe has renamed them.
QStringList scansRenamed(int perFolder)
{
    // For folder a and i = 7 this gives "a/007Scan 0007 Page.png <- a/scan_0007_page.png".
    // Underscores become blanks, each word is capitalized, and a three-digit number counted within
    // the folder goes in front. The page number keeps its four digits.
    QStringList contents;
    for (const char* folder : {"a", "b"}) {
        for (int i = 1; i <= perFolder; ++i) {
            contents.append(QStringLiteral("%1/%2Scan %3 Page.png <- %1/scan_%3_page.png")
                                .arg(QLatin1String(folder))
                                .arg(i, 3, 10, QLatin1Char('0'))
                                .arg(i, 4, 10, QLatin1Char('0')));
        }
    }
    // Returned sorted, so the result does not depend on the loop visiting a before b.
    return testsupport::sorted(contents);
}

// The step list buildScansRecipe is expected to show, in the order its steps were added.
const QStringList scansSteps {QStringLiteral("1. Replace '_' with ' '"),
                              QStringLiteral("2. Capitalize every word"),
                              QStringLiteral("3. Number from 1 by 1, 3 digits, prefix, per folder")};

// Types the path's name into the dialog, in the path's folder, and presses the dialog's Open or
// Save as a user would.
void chooseFile(QFileDialog* dialog, const QString& path)
{
    // Points the dialog at the file's folder, so only the bare file name has to be typed. That
    // folder must already exist.
    dialog->setDirectory(QFileInfo(path).path());
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    // If the dialog lacks these widgets it is rejected, not left open, so the call that opened it
    // returns and the test goes on.
    if (!name || !buttons) {
        dialog->reject();
        return;
    }
    name->setText(QFileInfo(path).fileName());
    // A save dialog's accept button is Save and an open dialog's is Open. The mode is read from
    // the dialog, so one helper serves export and import.
    QPushButton* accept = buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open);
    // The button stays disabled while the name field is unusable. In that case the dialog is
    // rejected, which the test sees as no file chosen.
    if (accept && accept->isEnabled())
        accept->click();
    else
        dialog->reject();
}

} // namespace

// A Qt Test suite for the main window's recipe. It covers building, editing, moving and switching
// off steps, and renaming with a recipe as one undoable batch. It also covers steps that use file
// fields, saving, loading, exporting and importing recipes, the Serialization options, and how the
// recipe area is laid out at several window sizes. Each test builds its own window, mostly through
// Session, which creates files in a temporary folder.
class TestRecipeWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void recipeIsThePressesItReplaces();
    void noRecipeRenamesAsBefore();
    void recipeRenameIsUndoneAfterARestart();
    void previewShowsTheRecipesNames();
    void selectedStepIsEditedOnItsTab();
    void stepsAreMovedSwitchedOffAndRemoved();
    void unusableStepRenamesNothing();
    void fieldsBoxesBelongToTheirSteps();
    // Each *_data slot fills a table of rows. Qt Test then runs the test of the same name once per
    // row, reading the columns with QFETCH.
    void recipeWithFields_data();
    void recipeWithFields();
    void unusableFieldTextRenamesNothing();
    void savedRecipeOutlivesTheWindow();
    void savingUnderATakenName();
    void exportAndImport();
    void badImportIsRefusedWhole_data();
    void badImportIsRefusedWhole();
    void numberingOptions_data();
    void numberingOptions();
    void recipeFitsTheWindow_data();
    void recipeFitsTheWindow();
};

void TestRecipeWindow::initTestCase()
{
    // Test mode makes QStandardPaths return test locations, so saved recipes are kept away from
    // the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Turns off debug output for every logging category under talvero., which keeps the test log
    // short.
    QLoggingCategory::setFilterRules(QStringLiteral("talvero.*.debug=false"));
}

// Each test starts with no saved recipe.
void TestRecipeWindow::init()
{
    // init runs before every test function and before every data row. Each row of a data-driven
    // test therefore also starts with an empty recipe folder and cleared settings.
    QDir(talvero::RecipeFolder::standardPath()).removeRecursively();
    QSettings().clear();
}

// The three presses it replaces give the same names, in three steps of the history; the recipe
// gives them in one, which one undo takes back.
void TestRecipeWindow::recipeIsThePressesItReplaces()
{
    // Twelve scans in each of a and b, 24 files, so the undo text below reads "Undo Recipe of 24
    // files".
    const QStringList names = twoFolders(12);
    // The first session renames with three presses, one tab at a time. Each press is one entry in
    // the history, hence the count of 3.
    Session presses(names);
    presses.setUpReplace();
    presses.rename();
    presses.setUpCase();
    presses.rename();
    presses.setUpNumbering();
    presses.rename();
    QCOMPARE(presses.contents(), scansRenamed(12));
    QCOMPARE(presses.history()->count(), 3);

    Session recipe(names);
    // Taken before the recipe is built, to show that adding steps alone renames nothing on disk.
    const QStringList before = recipe.contents();
    recipe.buildScansRecipe();
    QCOMPARE(recipe.steps(), scansSteps);
    QCOMPARE(recipe.contents(), before);
    recipe.rename();
    QCOMPARE(recipe.contents(), scansRenamed(12));
    QCOMPARE(recipe.history()->count(), 1);
    QCOMPARE(testsupport::actionOf(*recipe.window, QStringLiteral("actionUndo"))->text(),
             QStringLiteral("Undo Recipe of 24 files"));

    // Undoing the recipe must also put the table's rows back to their first paths, not only the
    // files.
    testsupport::actionOf(*recipe.window, QStringLiteral("actionUndo"))->trigger();
    QCOMPARE(recipe.contents(), before);
    QCOMPARE(recipe.table->listedPaths(), testsupport::absolutePaths(recipe.dir.path(), names));
    testsupport::actionOf(*recipe.window, QStringLiteral("actionRedo"))->trigger();
    QCOMPARE(recipe.contents(), scansRenamed(12));
}

// The record of a rename by a recipe is read again by the next window, which offers its undo.
void TestRecipeWindow::recipeRenameIsUndoneAfterARestart()
{
    // Both windows keep their records in this folder. It is declared before the session, so it
    // outlives both windows.
    QTemporaryDir records;
    Session session(twoFolders(3));
    session.window->keepRecordsIn(std::make_shared<talvero::RecordStore>(records.path()));
    const QStringList before = session.contents();
    session.buildScansRecipe();
    session.rename();
    QCOMPARE(session.contents(), scansRenamed(3));

    // The window is replaced directly rather than through restart(), so the new window lists no
    // files. The undo it offers comes only from the record it reads.
    session.window = std::make_unique<frmMainWindow>();
    session.window->keepRecordsIn(std::make_shared<talvero::RecordStore>(records.path()));
    session.show();
    QAction* undo = testsupport::actionOf(*session.window, QStringLiteral("actionUndo"));
    // Two folders of three scans give 6 files.
    QCOMPARE(undo->text(), QStringLiteral("Undo Recipe of 6 files"));
    undo->trigger();
    // QTRY_COMPARE polls until the folder matches or its timeout passes, in case the undo finishes
    // after trigger returns.
    QTRY_COMPARE(session.contents(), before);
}

// With no recipe, or every step off, Rename works from the current tab.
void TestRecipeWindow::noRecipeRenamesAsBefore()
{
    Session session({QStringLiteral("a.txt")});
    // Counts recipe renames, so the test can show that Rename took the tab's path and not the
    // recipe's.
    QSignalSpy recipeRenames(session.window.get(), &frmMainWindow::recipeRename);
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    session.click("btnAddStep");
    QCOMPARE(session.steps(), QStringList {"1. Insert 'x' as prefix"});

    // With the only step unchecked the recipe has no step that is on. Rename then uses the Case
    // tab: a.txt becomes A.txt.
    session.find<QListWidget>("lstRecipe")->item(0)->setCheckState(Qt::Unchecked);
    session.showTab(CaseTab);
    session.rename();
    QCOMPARE(recipeRenames.count(), 0);
    QCOMPARE(session.contents(), QStringList {"A.txt <- a.txt"});

    // After clearing, the Insert tab still holds "x" from before. A.txt then becomes xA.txt, and
    // the listing keeps a.txt as the name it started with.
    session.click("btnClearRecipe");
    QVERIFY(session.steps().isEmpty());
    QVERIFY(!session.find<QAbstractButton>("btnClearRecipe")->isEnabled());
    session.showTab(InsertTab);
    session.rename();
    QCOMPARE(recipeRenames.count(), 0);
    QCOMPARE(session.contents(), QStringList {"xA.txt <- a.txt"});
}

// The preview shows where the files will end up, not where the current tab alone would put them.
void TestRecipeWindow::previewShowsTheRecipesNames()
{
    Session session(twoFolders(3));
    session.buildScansRecipe();
    testsupport::actionOf(*session.window, QStringLiteral("actionPreview"))->setChecked(true);
    QStringList shown;
    // Waits for row 5 of the preview column, the last of the six rows, so every previewed name is
    // there before they are read.
    QTRY_VERIFY(session.table->item(5, 1));
    for (int row = 0; row < session.table->rowCount(); ++row)
        shown.append(session.table->item(row, 1)->text());
    session.rename();
    // After the rename the rows must read exactly as the preview did, and the first is 001Scan
    // 0001 Page.png, not just the Serialization tab's idea of it.
    QCOMPARE(testsupport::rowTexts(*session.table), shown);
    QCOMPARE(shown.first(), QStringLiteral("001Scan 0001 Page.png"));
}

void TestRecipeWindow::selectedStepIsEditedOnItsTab()
{
    Session session({QStringLiteral("a.txt")});
    session.buildScansRecipe();
    auto* list = session.find<QListWidget>("lstRecipe");
    auto* tabs = session.find<QTabWidget>("tabWidget");

    // The last step added is selected: the tab edits it.
    QCOMPARE(list->currentRow(), 2);
    // Zero digits is shown as Auto, and the selected step's description follows at once.
    session.find<QSpinBox>("sbSerializationDigits")->setValue(0);
    QCOMPARE(session.steps().at(2), QStringLiteral("3. Number from 1 by 1, Auto digits, prefix, per folder"));

    // A step chosen shows on its tab, without taking the focus from the list.
    list->setFocus();
    // Choosing step 1 switches to the Replace tab and fills its fields from the step.
    list->setCurrentRow(0);
    QCOMPARE(tabs->currentIndex(), int(ReplaceTab));
    QCOMPARE(session.find<QLineEdit>("txtReplaceSearchText")->text(), QStringLiteral("_"));
    QCOMPARE(session.find<QLineEdit>("txtReplaceReplaceText")->text(), QStringLiteral(" "));
    // Focus is only checked while the window is active, since an inactive window gives no widget
    // focus.
    QVERIFY(list->hasFocus() || !session.window->isActiveWindow());
    session.find<QLineEdit>("txtReplaceReplaceText")->setText(QStringLiteral("-"));
    QCOMPARE(session.steps().at(0), QStringLiteral("1. Replace '_' with '-'"));

    // Another tab's changes leave the step alone.
    session.showTab(InsertTab);
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("y"));
    QCOMPARE(session.steps().at(0), QStringLiteral("1. Replace '_' with '-'"));

    // A click beside the steps lets go of the step: the tab no longer edits it.
    list->setCurrentRow(1);
    QCOMPARE(tabs->currentIndex(), int(CaseTab));
    QVERIFY(session.find<QAbstractButton>("rbCaseCapitalizeEveryWord")->isChecked());
    // Same point as Session::letGoOfStep: beside the steps, so the selection is cleared.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 3));
    QVERIFY(list->selectedItems().isEmpty());
    // With no step selected this changes only the tab. The Case step keeps Capitalize every word,
    // and Remove is disabled.
    session.click("rbCaseToUpper");
    QCOMPARE(session.steps().at(1), QStringLiteral("2. Capitalize every word"));
    QVERIFY(!session.find<QAbstractButton>("btnRemoveStep")->isEnabled());
}

void TestRecipeWindow::stepsAreMovedSwitchedOffAndRemoved()
{
    Session session({QStringLiteral("my_file.txt")});
    session.buildScansRecipe();
    auto* list = session.find<QListWidget>("lstRecipe");

    // A step clicked with the mouse can be moved and removed.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(session.find<QAbstractButton>("btnRemoveStep")->isEnabled());
    QVERIFY(!session.find<QAbstractButton>("btnStepUp")->isEnabled());
    QVERIFY(session.find<QAbstractButton>("btnStepDown")->isEnabled());
    list->setCurrentRow(2);
    QVERIFY(!session.find<QAbstractButton>("btnStepDown")->isEnabled());
    // Two moves up take the numbering step from the bottom to the top. The selection follows it to
    // row 0, where Up is disabled.
    session.click("btnStepUp");
    session.click("btnStepUp");
    QCOMPARE(session.steps(),
             (QStringList {"1. Number from 1 by 1, 3 digits, prefix, per folder",
                           "2. Replace '_' with ' '",
                           "3. Capitalize every word"}));
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(!session.find<QAbstractButton>("btnStepUp")->isEnabled());
    session.click("btnStepDown");
    QCOMPARE(session.steps().at(1), QStringLiteral("2. Number from 1 by 1, 3 digits, prefix, per folder"));

    // Switched off, the step stays and does nothing; removed, it is gone.
    list->item(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(session.steps().size(), 3);
    list->setCurrentRow(0);
    // Removes the Replace step, now at row 0. That leaves numbering, which is off, and Capitalize
    // every word.
    session.click("btnRemoveStep");
    QCOMPARE(session.steps(),
             (QStringList {"1. Number from 1 by 1, 3 digits, prefix, per folder", "2. Capitalize every word"}));
    session.rename();
    // my_file.txt gets only the capital. The underscore stays because the Replace step is gone,
    // and no number appears because numbering is off.
    QCOMPARE(session.contents(), QStringList {"My_file.txt <- my_file.txt"});
    QCOMPARE(session.history()->count(), 1);
}

// A step whose regular expression does not compile keeps the whole recipe from renaming, and
// the message and the step say which.
void TestRecipeWindow::unusableStepRenamesNothing()
{
    Session session({QStringLiteral("a_b.txt")});
    session.setUpCase();
    session.click("btnAddStep");
    session.showTab(ReplaceTab);
    auto* pattern = session.find<QCheckBox>("chcReplaceRegularExpression");
    if (!pattern->isChecked())
        pattern->click();
    // "(b" opens a group it never closes, so the pattern cannot be compiled as a regular
    // expression.
    session.find<QLineEdit>("txtReplaceSearchText")->setText(QStringLiteral("(b"));
    session.click("btnAddStep");
    // The bad step is the second one added, so its icon and tooltip say Step 2.
    const QListWidgetItem* bad = session.find<QListWidget>("lstRecipe")->item(1);
    QVERIFY(!bad->icon().isNull());
    QVERIFY2(bad->toolTip().startsWith(QStringLiteral("Step 2 of the recipe: ")), qPrintable(bad->toolTip()));

    const QStringList before = session.contents();
    // Answers the next message box with Ok and records that it was seen and its text.
    testsupport::MessageBoxAnswer answer(QMessageBox::Ok);
    session.rename();
    QVERIFY(answer.seen);
    QVERIFY2(answer.text.startsWith(QStringLiteral("Step 2 of the recipe: the regular expression \"(b\" is not valid")),
             qPrintable(answer.text));
    QCOMPARE(session.contents(), before);
    QCOMPARE(session.history()->count(), 0);
    // Switches the Replace tab's regular-expression box back off after the test.
    pattern->click();
}

// A step keeps its tab's Fields box: added with it, shown with it when chosen, changed with it,
// and saved and loaded with it.
void TestRecipeWindow::fieldsBoxesBelongToTheirSteps()
{
    Session session({QStringLiteral("a.txt")});
    auto* list = session.find<QListWidget>("lstRecipe");
    auto* insertFields = session.find<QCheckBox>("chcInsertFields");
    auto* replaceFields = session.find<QCheckBox>("chcReplaceFields");
    session.showTab(InsertTab);
    insertFields->click();
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("{track} "));
    session.click("btnAddStep");
    // Without this, the next changes on the Insert tab would edit the step just added, which stays
    // selected.
    session.letGoOfStep();
    insertFields->click();
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    session.click("btnAddStep");
    session.letGoOfStep();
    session.showTab(ReplaceTab);
    session.find<QCheckBox>("chcReplaceRegularExpression")->click();
    replaceFields->click();
    session.find<QLineEdit>("txtReplaceSearchText")->setText(QStringLiteral("^.*$"));
    // The doubled backslash in C++ source is one backslash, so the step's text is {taken:yyyy} \0.
    session.find<QLineEdit>("txtReplaceReplaceText")->setText(QStringLiteral("{taken:yyyy} \\0"));
    session.click("btnAddStep");
    const QStringList built {QStringLiteral("1. Insert fields '{track} ' as prefix"),
                             QStringLiteral("2. Insert 'x' as prefix"),
                             QStringLiteral(R"(3. Replace pattern '^.*$' with fields '{taken:yyyy} \0')")};
    QCOMPARE(session.steps(), built);

    // Chosen, each step sets the box as it holds it.
    list->setCurrentRow(0);
    QVERIFY(insertFields->isChecked());
    list->setCurrentRow(1);
    QVERIFY(!insertFields->isChecked());
    QCOMPARE(session.find<QLineEdit>("txtInsertText")->text(), QStringLiteral("x"));
    // Turns off the Replace tab's box while the Insert step is chosen. Choosing the Replace step
    // next must check it again from what the step holds.
    replaceFields->click();
    list->setCurrentRow(2);
    QVERIFY(replaceFields->isChecked());
    QCOMPARE(session.find<QLineEdit>("txtReplaceReplaceText")->text(), QStringLiteral("{taken:yyyy} \\0"));

    // The box changes the chosen step.
    list->setCurrentRow(0);
    // Each click on the box toggles the chosen step's Fields setting. The description drops and
    // regains the word fields.
    insertFields->click();
    QCOMPARE(session.steps().at(0), QStringLiteral("1. Insert '{track} ' as prefix"));
    insertFields->click();
    QCOMPARE(session.steps().at(0), built.at(0));

    // Saved, and loaded by the next window.
    {
        // Answers the name dialog that Save opens with "Fields". answer.seen() shows the dialog
        // really came.
        const auto answer = testsupport::answerNextModal<QInputDialog>([](QInputDialog* dialog) {
            dialog->setTextValue(QStringLiteral("Fields"));
            dialog->accept();
        });
        session.click("btnSaveRecipe");
        QVERIFY(answer.seen());
    }
    session.restart();
    auto* saved = session.find<QComboBox>("cmbRecipes");
    const int index = saved->findText(QStringLiteral("Fields"));
    QVERIFY(index >= 0);
    saved->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which QComboBox only sends on a user's choice. The
    // signal is sent by hand to load the recipe.
    emit saved->activated(index);
    QCOMPARE(session.steps(), built);
    auto* newList = session.find<QListWidget>("lstRecipe");
    newList->setCurrentRow(1);
    QVERIFY(!session.find<QCheckBox>("chcInsertFields")->isChecked());
    newList->setCurrentRow(0);
    QVERIFY(session.find<QCheckBox>("chcInsertFields")->isChecked());
}

void TestRecipeWindow::recipeWithFields_data()
{
    // Empty text in pattern or insertText means that step is not added. upperCase and numbered add
    // their steps only when true.
    QTest::addColumn<QString>("pattern"); // a Replace step by this pattern first, with fields
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("insertText"); // then an Insert step as prefix
    QTest::addColumn<bool>("insertFields");
    QTest::addColumn<bool>("upperCase"); // then a Case step
    QTest::addColumn<bool>("numbered"); // then a Serialization step, suffix, 3 digits
    QTest::addColumn<QStringList>("onDisk");
    // Text expected in the tooltip of each row with a warning. Empty means no row is expected to
    // carry one.
    QTest::addColumn<QString>("refusal"); // why the rows that keep their names keep them

    // "{track:2} " pads track 7 to "07 ". Upper case then gives SONG. The photo and notes have no
    // track and keep their names.
    QTest::addRow("track, then upper case")
        << QString() << QString() << QStringLiteral("{track:2} ") << true << true << false
        << QStringList {"07 SONG.mp3", "notes.txt", "photo.jpg"} << QStringLiteral("This file holds no track number");
    // With fields off the braces are plain text and are upper-cased too. All three files are
    // renamed and none is refused.
    QTest::addRow("braces as text, with fields off")
        << QString() << QString() << QStringLiteral("{track} ") << false << true << false
        << QStringList {"{TRACK} NOTES.txt", "{TRACK} PHOTO.jpg", "{TRACK} SONG.mp3"} << QString();
    // "^.*$" replaces the whole name but not the extension. The photo's base becomes "2025-07-14
    // ", then a three-digit suffix is added. 002 matches the photo's place, second of the three
    // names listed.
    QTest::addRow("date taken, numbered")
        << QStringLiteral("^.*$") << QStringLiteral("{taken:yyyy-MM-dd} ") << QString() << false << false << true
        << QStringList {"2025-07-14 002.jpg", "notes.txt", "song.mp3"}
        << QStringLiteral("This file holds no date taken");
    // The name is replaced by the title "Sea", then "07 Ana - " goes in front. The photo and notes
    // have no title and keep their names.
    QTest::addRow("title, then track and artist")
        << QStringLiteral("^.*$") << QStringLiteral("{title}") << QStringLiteral("{track:2} {artist} - ") << true
        << false << false << QStringList {"07 Ana - Sea.mp3", "notes.txt", "photo.jpg"}
        << QStringLiteral("This file holds no title");
}

// A recipe whose steps take fields renames as the preview showed, in one batch that one undo
// takes back; the files without a field keep their names, and their rows say why.
void TestRecipeWindow::recipeWithFields()
{
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, insertText);
    QFETCH(bool, insertFields);
    QFETCH(bool, upperCase);
    QFETCH(bool, numbered);
    QFETCH(QStringList, onDisk);
    QFETCH(QString, refusal);

    SKIP_UNLESS_FILES_ARE_READ();
    MediaSession session;
    const QStringList before = session.onDisk();
    // Steps are added in a fixed order: Replace, Insert, Case, Serialization. Each is added only
    // if its column asks for it.
    if (!pattern.isEmpty()) {
        session.showTab(ReplaceTab);
        session.check("chcReplaceRegularExpression", true);
        session.check("chcReplaceFields", true);
        session.find<QLineEdit>("txtReplaceSearchText")->setText(pattern);
        session.find<QLineEdit>("txtReplaceReplaceText")->setText(replacement);
        session.click("btnAddStep");
    }
    if (!insertText.isEmpty()) {
        session.showTab(InsertTab);
        session.check("chcInsertFields", insertFields);
        session.click("rbInsertPrefix");
        session.find<QLineEdit>("txtInsertText")->setText(insertText);
        session.click("btnAddStep");
    }
    if (upperCase) {
        session.showTab(CaseTab);
        session.click("rbCaseToUpper");
        session.click("btnAddStep");
    }
    if (numbered) {
        session.showTab(SerializationTab);
        session.click("rbSerializationSufix");
        session.find<QSpinBox>("sbSerializationDigits")->setValue(3);
        session.click("btnAddStep");
    }
    // A tab changed after the recipe is built does not count.
    session.letGoOfStep();
    session.showTab(InsertTab);
    session.check("chcInsertFields", false);
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("tab "));

    testsupport::actionOf(*session.window, QStringLiteral("actionPreview"))->setChecked(true);
    const int rows = session.table->rowCount();
    // Waits until both the first and the last row have a preview cell, so every row has been
    // previewed before the loop reads them.
    QTRY_VERIFY(session.table->item(rows - 1, 1) && session.table->item(0, 1));
    QStringList shown;
    for (int row = 0; row < rows; ++row) {
        const QTableWidgetItem* cell = session.table->item(row, 1);
        shown.append(cell->text());
        // Only rows marked with a warning need the reason. An empty refusal is contained in any
        // tooltip.
        if (testsupport::hasWarningIcon(*cell))
            QVERIFY2(testsupport::shownText(cell->toolTip()).contains(refusal), qPrintable(cell->toolTip()));
    }
    // The previewed names, sorted, must be the names found on disk after the rename, while the
    // disk is still unchanged.
    QCOMPARE(testsupport::sorted(shown), onDisk);
    QCOMPARE(session.onDisk(), before);

    session.rename();
    // waitUntilIdle is checked, because renames that read fields may still be running after
    // rename() returns.
    QVERIFY(testsupport::waitUntilIdle(*session.table));
    QCOMPARE(session.onDisk(), onDisk);
    QCOMPARE(testsupport::rowTexts(*session.table), shown);
    QCOMPARE(session.history()->count(), 1);
    for (int row = 0; row < rows; ++row) {
        const QTableWidgetItem* cell = session.table->item(row, 0);
        // A warning marks a row whose name stayed as it was, such as notes.txt in the track row.
        // Rows that were renamed carry none.
        QCOMPARE(testsupport::hasWarningIcon(*cell), !refusal.isEmpty() && before.contains(cell->text()));
    }
    // All the renamed files come back with one undo, matching the history count of 1.
    session.table->undoRename();
    QVERIFY(testsupport::waitUntilIdle(*session.table));
    QCOMPARE(session.onDisk(), before);
}

void TestRecipeWindow::unusableFieldTextRenamesNothing()
{
    SKIP_UNLESS_FILES_ARE_READ();
    MediaSession session;
    session.showTab(InsertTab);
    session.check("chcInsertFields", true);
    // "{taken " opens a field that is never closed. With fields on, the step is marked at once,
    // before any rename.
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("{taken "));
    session.click("btnAddStep");
    const QListWidgetItem* bad = session.find<QListWidget>("lstRecipe")->item(0);
    QVERIFY(!bad->icon().isNull());
    QVERIFY2(bad->toolTip().startsWith(QStringLiteral("Step 1 of the recipe: the text \"{taken \" opens a field")),
             qPrintable(bad->toolTip()));

    const QStringList before = session.onDisk();
    testsupport::MessageBoxAnswer answer(QMessageBox::Ok);
    session.rename();
    QVERIFY(answer.seen);
    QVERIFY2(answer.text.startsWith(QStringLiteral("Step 1 of the recipe: the text")), qPrintable(answer.text));
    QCOMPARE(session.onDisk(), before);
    QCOMPARE(session.history()->count(), 0);
}

// Saved under a name, the recipe is offered in a new window and loaded with one choice.
void TestRecipeWindow::savedRecipeOutlivesTheWindow()
{
    Session session(twoFolders(3));
    session.buildScansRecipe();
    {
        const auto answer = testsupport::answerNextModal<QInputDialog>([](QInputDialog* dialog) {
            // Blanks around the name are dropped. The file is Invoices.json, and the list shows
            // Invoices.
            dialog->setTextValue(QStringLiteral("  Invoices "));
            dialog->accept();
        });
        session.click("btnSaveRecipe");
        QVERIFY(answer.seen());
    }
    QVERIFY(QFile::exists(talvero::RecipeFolder::standardPath() + QStringLiteral("/Invoices.json")));
    QCOMPARE(session.find<QComboBox>("cmbRecipes")->currentText(), QStringLiteral("Invoices"));

    session.restart();
    // A new window starts with an empty recipe even though one is saved.
    QVERIFY(session.steps().isEmpty());
    auto* saved = session.find<QComboBox>("cmbRecipes");
    QCOMPARE(saved->count(), 1);
    // The saved recipe is offered but not chosen. -1 means nothing is loaded until the user picks
    // it.
    QCOMPARE(saved->currentIndex(), -1);
    saved->setCurrentIndex(0);
    emit saved->activated(0);
    QCOMPARE(session.steps(), scansSteps);
    session.rename();
    QCOMPARE(session.contents(), scansRenamed(3));
    QCOMPARE(session.history()->count(), 1);
}

void TestRecipeWindow::savingUnderATakenName()
{
    Session session({QStringLiteral("a.txt")});
    session.setUpCase();
    session.click("btnAddStep");
    const auto saveAs = [&](const QString& name, QMessageBox::StandardButton replace) {
        // Answers the question about replacing a taken name with the given button. It is asked
        // only when the name is taken, so seen tells whether it was.
        testsupport::MessageBoxAnswer question(replace);
        // Asked again after a No, the name is given up.
        int asked = 0;
        // Answers every name dialog. The first gets the name, and any later one is cancelled,
        // which ends the save.
        testsupport::ModalAnswer answer(
            QInputDialog::staticMetaObject,
            [&](QWidget* modal) {
                auto* dialog = static_cast<QInputDialog*>(modal);
                if (asked++ == 0) {
                    dialog->setTextValue(name);
                    dialog->accept();
                } else {
                    dialog->reject();
                }
            },
            testsupport::ModalAnswer::Times::Every);
        session.click("btnSaveRecipe");
        return question.seen;
    };
    // Capitals is free the first time, so no replace question is asked.
    QVERIFY(!saveAs(QStringLiteral("Capitals"), QMessageBox::Yes));
    session.click("btnClearRecipe");
    session.showTab(InsertTab);
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    session.click("btnAddStep");

    // After No the saved Capitals still holds the Case step. The name dialog comes back and is
    // cancelled.
    QVERIFY(saveAs(QStringLiteral("Capitals"), QMessageBox::No));
    const talvero::RecipeFolder folder(talvero::RecipeFolder::standardPath());
    QCOMPARE(talvero::stepDescription(folder.load(QStringLiteral("Capitals")).recipe->steps.first()),
             QStringLiteral("Capitalize every word"));
    // After Yes the saved file holds the new recipe, whose first step is the Insert step.
    QVERIFY(saveAs(QStringLiteral("Capitals"), QMessageBox::Yes));
    QCOMPARE(talvero::stepDescription(folder.load(QStringLiteral("Capitals")).recipe->steps.first()),
             QStringLiteral("Insert 'x' as prefix"));

    // A name that can't be a file's is refused with a message, and asked for again.
    {
        testsupport::MessageBoxAnswer refusal(QMessageBox::Ok);
        int asked = 0;
        testsupport::ModalAnswer answer(
            QInputDialog::staticMetaObject,
            [&](QWidget* modal) {
                auto* dialog = static_cast<QInputDialog*>(modal);
                if (asked++ == 0) {
                    dialog->setTextValue(QStringLiteral("a/b"));
                    dialog->accept();
                } else {
                    dialog->reject();
                }
            },
            testsupport::ModalAnswer::Times::Every);
        session.click("btnSaveRecipe");
        // Two name dialogs: the first with "a/b", refused with a message, and the second
        // cancelled.
        QCOMPARE(asked, 2);
        QVERIFY(refusal.seen);
        QVERIFY2(refusal.text.startsWith(QStringLiteral("A recipe's name can't be empty")), qPrintable(refusal.text));
    }
    // Only Capitals is saved: neither the refused name nor the cancelled dialogs left a file.
    QCOMPARE(folder.names(), QStringList {"Capitals"});
}

void TestRecipeWindow::exportAndImport()
{
    Session session({QStringLiteral("a.txt")});
    session.buildScansRecipe();
    const QString path = session.dir.filePath(QStringLiteral("shared/scans"));
    // The folder must exist before the dialog is pointed at it.
    QDir().mkpath(session.dir.filePath(QStringLiteral("shared")));
    {
        const auto answer
            = testsupport::answerNextModal<QFileDialog>([&](QFileDialog* dialog) { chooseFile(dialog, path); });
        session.click("btnExportRecipe");
        QVERIFY(answer.seen());
    }
    // The suffix of recipes is added to a name without one.
    QVERIFY(QFile::exists(path + QStringLiteral(".json")));

    // Clearing first shows that the steps seen after the import come from the file.
    session.click("btnClearRecipe");
    QVERIFY(session.steps().isEmpty());
    {
        const auto answer = testsupport::answerNextModal<QFileDialog>(
            [&](QFileDialog* dialog) { chooseFile(dialog, path + QStringLiteral(".json")); });
        session.click("btnImportRecipe");
        QVERIFY(answer.seen());
    }
    QCOMPARE(session.steps(), scansSteps);
}

void TestRecipeWindow::badImportIsRefusedWhole_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");

    // Each row writes this content to bad.json and expects this text as the message's detail.
    QTest::addRow("not a recipe") << QByteArray("{\"name\": \"x\"}")
                                  << "The file is not a recipe: its \"format\" is not \"Talvero recipe\".";
    QTest::addRow("newer") << QByteArray(R"({"format": "Talvero recipe", "version": 2, "steps": []})")
                           << "The recipe is of a newer version than this Talvero reads: its \"version\" is 2, and "
                              "this Talvero reads version 1.";
    // The first step is valid and the second is not. The whole file is still refused, and the
    // recipe already in the window stays.
    QTest::addRow("second step out of range") << QByteArray(R"({"format": "Talvero recipe", "version": 1, "steps": [
               {"operation": "case", "enabled": true, "change": "upper"},
               {"operation": "insert", "enabled": true, "text": "x", "placement": "position", "position": 100}]})")
                                              << "\"position\" of step 2 is 100; it must be from 0 to 99.";
    QTest::addRow("unknown operation")
        << QByteArray(R"({"format": "Talvero recipe", "version": 1, "steps": [{"operation": "shuffle"}]})")
        << "\"operation\" of step 1 is \"shuffle\", which this Talvero does not know; it must be one of \"insert\", "
           "\"replace\", \"delete\", \"case\", \"serialization\".";
    // 50 × 1024 × 1024 = 52,428,800 blanks, far above the 1024 KB limit the message names.
    QTest::addRow("50 MB") << QByteArray(50 * 1024 * 1024, ' ')
                           << "The file is larger than a recipe can be (1024 KB at most).";
}

void TestRecipeWindow::badImportIsRefusedWhole()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);

    // A one-step recipe is built first, so the test can show it is untouched after a refused
    // import.
    Session session({QStringLiteral("a.txt")});
    session.setUpCase();
    session.click("btnAddStep");
    const QString path = session.dir.filePath(QStringLiteral("bad.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    testsupport::MessageBoxAnswer refusal(QMessageBox::Ok);
    const auto answer
        = testsupport::answerNextModal<QFileDialog>([&](QFileDialog* dialog) { chooseFile(dialog, path); });
    session.click("btnImportRecipe");
    QVERIFY(refusal.seen);
    // The path in the message uses the platform's separators.
    QCOMPARE(refusal.text,
             QStringLiteral("The file \"%1\" can't be imported as a recipe.").arg(QDir::toNativeSeparators(path)));
    QCOMPARE(refusal.informativeText, problem);
    // The recipe in the list is as it was.
    QCOMPARE(session.steps(), QStringList {"1. Capitalize every word"});
}

void TestRecipeWindow::numberingOptions_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("perFolder");
    QTest::addColumn<QStringList>("contents");

    // Numbers run across folders: a gets 01 and 02, and b goes on with 03.
    QTest::addRow("as before") << 1 << 1 << 2 << false
                               << QStringList {"a/01x.txt <- a/x.txt", "a/02y.txt <- a/y.txt", "b/03z.txt <- b/z.txt"};
    // Counting restarts in each folder, so b's first file is 01 again.
    QTest::addRow("per folder") << 1 << 1 << 2 << true
                                << QStringList {"a/01x.txt <- a/x.txt", "a/02y.txt <- a/y.txt", "b/01z.txt <- b/z.txt"};
    // 999,999, 1,009,998 and 1,019,997 are the three numbers. Auto pads all of them to seven
    // digits, the width of the largest, so the first reads 0999999.
    QTest::addRow("Auto, from 999,999 by 9,999")
        << 999999 << 9999 << 0 << false
        << QStringList {"a/0999999x.txt <- a/x.txt", "a/1009998y.txt <- a/y.txt", "b/1019997z.txt <- b/z.txt"};
    // With one digit 8 and 9 fit, but 10 is written in full rather than cut.
    QTest::addRow("one digit") << 8 << 1 << 1 << false
                               << QStringList {"a/8x.txt <- a/x.txt", "a/9y.txt <- a/y.txt", "b/10z.txt <- b/z.txt"};
    // Per folder with step 5: a gets 5 and 10, b restarts at 5, each padded to ten digits.
    QTest::addRow("ten digits per folder")
        << 5 << 5 << 10 << true
        << QStringList {"a/0000000005x.txt <- a/x.txt", "a/0000000010y.txt <- a/y.txt", "b/0000000005z.txt <- b/z.txt"};
}

void TestRecipeWindow::numberingOptions()
{
    QFETCH(int, start);
    QFETCH(int, increment);
    QFETCH(int, digits);
    QFETCH(bool, perFolder);
    QFETCH(QStringList, contents);

    Session session({QStringLiteral("a/x.txt"), QStringLiteral("a/y.txt"), QStringLiteral("b/z.txt")});
    session.showTab(SerializationTab);
    auto* digitBox = session.find<QSpinBox>("sbSerializationDigits");
    // The defaults are checked first: 2 digits, a range of 0 to 10, 0 shown as Auto, and
    // per-folder counting off.
    QCOMPARE(digitBox->value(), 2);
    QCOMPARE(digitBox->minimum(), 0);
    QCOMPARE(digitBox->maximum(), 10);
    digitBox->setValue(0);
    QCOMPARE(digitBox->text(), QStringLiteral("Auto"));
    QVERIFY(!session.find<QCheckBox>("chcSerializationPerFolder")->isChecked());

    session.find<QSpinBox>("sbSerilizationStartFrom")->setValue(start);
    session.find<QSpinBox>("sbSerilizationIncrement")->setValue(increment);
    digitBox->setValue(digits);
    // setChecked sets the box without a click. Rename reads the box as it stands.
    session.find<QCheckBox>("chcSerializationPerFolder")->setChecked(perFolder);
    // No step is added, so the rename comes from the Serialization tab alone.
    session.rename();
    QCOMPARE(session.contents(), contents);
}

void TestRecipeWindow::recipeFitsTheWindow_data()
{
    // besideTabs says whether the recipe area's top is above the file table's top. Only wide
    // enough windows are expected to place it there.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("besideTabs");
    // A 1×1 request is expanded to the window's smallest size.
    QTest::addRow("smallest") << QSize(1, 1) << false;
    QTest::addRow("narrow") << QSize(600, 480) << false;
    QTest::addRow("as designed") << QSize(750, 505) << true;
    QTest::addRow("large") << QSize(1400, 900) << true;
}

// The recipe fits the window at every size, and the window is no larger at its smallest than it
// was without recipes.
void TestRecipeWindow::recipeFitsTheWindow()
{
    QFETCH(QSize, size);
    QFETCH(bool, besideTabs);

    frmMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A size below the minimum is raised to it. Each side is expanded on its own, so 600×480 stays
    // as asked.
    window.resize(size);
#ifdef Q_OS_WIN
    // Windows lays the window out in its own style: its smallest size is its own, and no larger.
    QTRY_COMPARE(window.size(), size.expandedTo(window.minimumSizeHint()));
    QVERIFY(window.minimumSizeHint().width() <= 392 && window.minimumSizeHint().height() <= 340);
#else
    // The window's smallest size is 392×340. A smaller request is grown to it on each side.
    QTRY_COMPARE(window.size(), size.expandedTo(QSize(392, 340)));
#endif
    // Gives layout work queued by the resize a short time to run before positions are read.
    QTest::qWait(20);
    const auto* area = window.findChild<QWidget*>(QStringLiteral("recipeArea"));
    const auto* tabs = window.findChild<QWidget*>(QStringLiteral("tabWidget"));
    const auto* table = testsupport::fileTableOf(window);
    // All rectangles are mapped into the central widget's coordinates so they can be compared with
    // each other.
    const QRect central = window.centralWidget()->rect();
    const QRect recipe(area->mapTo(window.centralWidget(), QPoint()), area->size());
    const QRect panel(tabs->mapTo(window.centralWidget(), QPoint()), tabs->size());
    const QRect list(table->mapTo(window.centralWidget(), QPoint()), table->size());
    QVERIFY2(
        central.contains(recipe),
        qPrintable(
            QStringLiteral("%1,%2 %3x%4").arg(recipe.x()).arg(recipe.y()).arg(recipe.width()).arg(recipe.height())));
    // The recipe must not cover the tabs or the file table.
    QVERIFY(!recipe.intersects(panel) && !recipe.intersects(list));
    // The recipe area is never squeezed below the width its own minimum size hint asks for.
    QVERIFY(area->width() >= area->minimumSizeHint().width());
    QCOMPARE(recipe.top() < list.top(), besideTabs);
    // Beside the tabs the list keeps the whole width.
    if (besideTabs)
        QCOMPARE(list.width(), panel.width() + recipe.width() + (recipe.left() - panel.right() - 1));
}

// Builds a main() that runs every private slot of the suite as a test.
QTEST_MAIN(TestRecipeWindow)

#include "tst_recipewindow.moc"
