#include "mainwindow/frmmainwindow.h"

#include "mainwindow/centring.h"
#include "mainwindow/compacttabstyle.h"
#include "names/forbiddencharacters.h"
#include "table/resourceicon.h"
#include "table/tabela.h"
#include "ui_frmmainwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>

namespace {

// Whether the list shows what Rename would do, kept from one run to the next.
const QString previewSettingKey = QStringLiteral("preview");
// Whether Replace reads its search text as a regular expression, kept likewise.
const QString replaceRegularExpressionSettingKey = QStringLiteral("replaceRegularExpression");

} // namespace

frmMainWindow::frmMainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::frmMainWindow)
    , lastOpenDir(QDir::homePath())
    , fileTable(nullptr)
    , tbRename(nullptr)
    , savedRecipes(talvero::RecipeFolder::standardPath())
{
    ui->setupUi(this);
    setWindowTitle(tr("Talvero"));
    setIcons();
    auto* tabStyle = new CompactTabStyle;
    tabStyle->setParent(this);
    ui->tabWidget->tabBar()->setStyle(tabStyle);
    centreOnPrimaryScreen();

    connect(ui->rbInsertPrefix, &QRadioButton::clicked, this, &frmMainWindow::insertRadioButtons);
    connect(ui->rbInsertSufix, &QRadioButton::clicked, this, &frmMainWindow::insertRadioButtons);
    connect(ui->rbInsertPosition, &QRadioButton::clicked, this, &frmMainWindow::insertRadioButtons);
    ui->sbInsertPosition->setEnabled(false);
    ui->rbInsertPrefix->setChecked(true);
    ui->txtInsertText->setFocus(Qt::OtherFocusReason);

    connect(ui->rbDeleteText, &QRadioButton::clicked, this, &frmMainWindow::deleteRadioButtons);
    connect(ui->rbDeletePosition, &QRadioButton::clicked, this, &frmMainWindow::deleteRadioButtons);
    ui->sbDeleteFrom->setEnabled(false);
    ui->sbDeleteTo->setEnabled(false);
    ui->chcDeleteUntillEnd->setEnabled(false);
    ui->txtDeleteText->setEnabled(true);
    ui->rbDeleteText->setChecked(true);

    connect(ui->rbSerializationSufix, &QRadioButton::clicked, this, &frmMainWindow::serializationButtons);
    connect(ui->rbSerializationPrefix, &QRadioButton::clicked, this, &frmMainWindow::serializationButtons);
    connect(ui->rbSerializationPosition, &QRadioButton::clicked, this, &frmMainWindow::serializationButtons);
    ui->rbSerializationPrefix->setChecked(true);
    ui->sbSerializationPosition->setEnabled(false);

    ui->rbCaseToUpper->setChecked(true);

    setUpInputRule();
    connect(ui->txtReplaceSearchText, &QLineEdit::textChanged, this, &frmMainWindow::showSearchPatternState);
    ui->chcReplaceRegularExpression->setChecked(QSettings().value(replaceRegularExpressionSettingKey, false).toBool());
    connect(ui->chcReplaceRegularExpression, &QCheckBox::toggled, this, [](bool checked) {
        QSettings().setValue(replaceRegularExpressionSettingKey, checked);
    });

    fileTable = new Tabela(this);
    fileTable->setObjectName(QStringLiteral("fileTable"));
    ui->gridLayout_4->addWidget(fileTable, 1, 0, 1, 1);
    setUpFields();

    connect(fileTable, &Tabela::busyChanged, this, &frmMainWindow::enableCommands);
    connect(fileTable->selectionModel(),
            &QItemSelectionModel::selectionChanged,
            this,
            &frmMainWindow::enableDeletingFromDisk);
    enableDeletingFromDisk();

    connect(this, &frmMainWindow::ubaci, fileTable, &Tabela::table_ubaci);
    connect(this, &frmMainWindow::zamena, fileTable, &Tabela::table_zamena);
    connect(this, &frmMainWindow::patternReplace, fileTable, &Tabela::replaceByPattern);
    connect(this, &frmMainWindow::insertFields, fileTable, &Tabela::insertWithFields);
    connect(this, &frmMainWindow::replaceFields, fileTable, &Tabela::replaceWithFields);
    connect(this, &frmMainWindow::obrisi, fileTable, &Tabela::table_obrisi);
    connect(this, &frmMainWindow::slova, fileTable, &Tabela::table_slova);
    connect(this, &frmMainWindow::serijalizovanje, fileTable, &Tabela::table_serijalizovanje);

    tbRename = new QToolButton(this);
    tbRename->setObjectName(QStringLiteral("tbRename"));
    tbRename->setText(tr("Rename"));
    tbRename->setToolTip(tr("Rename Files"));
    tbRename->setIcon(windowIcon()); // the emblem
    tbRename->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ui->mainToolBar->addWidget(tbRename);
    connect(tbRename, &QToolButton::clicked, this, &frmMainWindow::tbRenameClicked);
    // A double-click on "Rename" is one request: its second press would otherwise run the
    // operation again on the names the first one gave.
    tbRename->installEventFilter(this);

    setUpHistory();
    setUpRecipe();
    setUpKeyboard();
    followPanelInPreview();
    ui->actionPreview->setChecked(QSettings().value(previewSettingKey, false).toBool());
}

frmMainWindow::~frmMainWindow()
{
    // The history empties itself when the list goes, after the form.
    disconnect(fileTable->renameHistory(), nullptr, this, nullptr);
    delete ui;
}

// While the list works, every command that would change the rows or the disk waits.
void frmMainWindow::enableCommands(bool listBusy)
{
    for (QAction* command : {ui->actionOpen_Files,
                             ui->actionSort_Ascending,
                             ui->actionSort_Descending,
                             ui->actionSort_By_Date_Taken,
                             ui->actionSort_By_Modified,
                             ui->actionUp,
                             ui->actionDown,
                             ui->actionDeleteSelectedFiles,
                             ui->actionDeleteAllFiles,
                             ui->actionPreview})
        command->setEnabled(!listBusy);
    tbRename->setEnabled(!listBusy);
    enableDeletingFromDisk();
    showHistory();
    if (!listBusy && closeWhenIdle)
        QTimer::singleShot(0, this, &QWidget::close);
}

// Deleting from the disk asks about the selected files: with none selected there is nothing to ask.
void frmMainWindow::enableDeletingFromDisk()
{
    ui->actionDelete_From_Disk->setEnabled(!fileTable->isBusy() && fileTable->hasSelectedRows());
}

// Closing the window while the list works stops the work after the file being handled,
// and closes once what was done is shown.
void frmMainWindow::closeEvent(QCloseEvent* event)
{
    if (fileTable->isBusy()) {
        closeWhenIdle = true;
        fileTable->cancelWork();
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

bool frmMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tbRename && event->type() == QEvent::MouseButtonDblClick)
        return true;
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        placeRecipeArea(static_cast<QResizeEvent*>(event)->size().width());
    return QMainWindow::eventFilter(watched, event);
}

void frmMainWindow::setIcons()
{
    setWindowIcon(resourceIcon(QStringLiteral("TLV.png")));
    ui->btnReplaceSwitch->setIcon(resourceIcon(QStringLiteral("switch.png")));
    const std::pair<QAction*, const char*> actionIcons[] = {
        {ui->actionOpen_Files, "1364501368_Folder.png"},
        {ui->actionSort_Ascending, "1312124021_sort-ascend.png"},
        {ui->actionSort_Descending, "1312124024_sort-descend.png"},
        {ui->actionSort_By_Date_Taken, "sort-date-taken.png"},
        {ui->actionSort_By_Modified, "sort-date-modified.png"},
        {ui->actionUp, "up_256.png"},
        {ui->actionDown, "down.png"},
        {ui->actionDelete_From_Disk, "deletefromhdd.png"},
        {ui->actionDeleteSelectedFiles, "1299411084_DeleteRed.png"},
        {ui->actionDeleteAllFiles, "1311859329_edit-clear.png"},
        {ui->actionAbout, "Information.png"},
        {ui->actionHelp, "system-help.png"},
        {ui->actionLanguage, "applications-education-language.png"},
        {ui->actionExit, "1354116676_exit.png"},
        {ui->actionUndo, "undo.png"},
        {ui->actionRedo, "redo.png"},
        {ui->actionPreview, "preview.png"},
    };
    for (const auto& [action, fileName] : actionIcons)
        action->setIcon(resourceIcon(QString::fromLatin1(fileName)));
}

void frmMainWindow::setUpHistory()
{
    ui->actionUndo->setShortcuts(QKeySequence::Undo);
    ui->actionRedo->setShortcuts(QKeySequence::Redo);
    connect(ui->actionUndo, &QAction::triggered, fileTable, &Tabela::undoRename);
    connect(ui->actionRedo, &QAction::triggered, fileTable, &Tabela::redoRename);
    const QUndoStack* history = fileTable->renameHistory();
    connect(history, &QUndoStack::indexChanged, this, &frmMainWindow::showHistory);
    connect(history, &QUndoStack::cleanChanged, this, &frmMainWindow::showHistory);
    fileTable->addContextActions({ui->actionUndo, ui->actionRedo});
    showHistory();
}

// The undo and redo actions say what they would take back or do again.
void frmMainWindow::showHistory()
{
    const QUndoStack* history = fileTable->renameHistory();
    const bool listBusy = fileTable->isBusy();
    ui->actionUndo->setEnabled(history->canUndo() && !listBusy);
    ui->actionRedo->setEnabled(history->canRedo() && !listBusy);
    ui->actionUndo->setText(history->canUndo() ? tr("Undo %1").arg(history->undoText()) : tr("Undo"));
    ui->actionRedo->setText(history->canRedo() ? tr("Redo %1").arg(history->redoText()) : tr("Redo"));
    showKeyInToolTip(ui->actionUndo, ui->actionUndo->text());
    showKeyInToolTip(ui->actionRedo, ui->actionRedo->text());
}

// The usual keys for the usual commands, and every command of the tool bars within reach of
// Tab: from the list to Rename, then along the top bar and the bottom one.
void frmMainWindow::setUpKeyboard()
{
    ui->actionOpen_Files->setShortcuts(QKeySequence::Open);
    ui->actionUp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    ui->actionDown->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    // Windows has no key of its own for quitting; Ctrl+Q is the one users know there too.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    ui->actionExit->setShortcuts(quitKeys.isEmpty() ? QList<QKeySequence> {QKeySequence(Qt::CTRL | Qt::Key_Q)}
                                                    : quitKeys);
    for (QAction* action :
         {ui->actionOpen_Files, ui->actionUp, ui->actionDown, ui->actionPreview, ui->actionHelp, ui->actionExit})
        showKeyInToolTip(action, action->toolTip());

    QWidget* previous = tbRename;
    setTabOrder(fileTable, tbRename);
    for (const QToolBar* bar : {ui->mainToolBar, ui->toolBar}) {
        for (QAction* action : bar->actions()) {
            QWidget* button = bar->widgetForAction(action);
            if (action->isSeparator() || !button || button == tbRename)
                continue;
            // Tab only: a click leaves the keyboard where it was.
            button->setFocusPolicy(Qt::TabFocus);
            setTabOrder(previous, button);
            previous = button;
        }
    }
}

// The tooltip names the command's key, the first one where it has several.
void frmMainWindow::showKeyInToolTip(QAction* action, const QString& toolTip)
{
    const QKeySequence key = action->shortcut();
    //: A command's tooltip, then its key: "Open Files (Ctrl+O)".
    action->setToolTip(key.isEmpty() ? toolTip : tr("%1 (%2)").arg(toolTip, key.toString(QKeySequence::NativeText)));
}

void frmMainWindow::on_actionPreview_toggled(bool shown)
{
    fileTable->setPreviewShown(shown);
    QSettings().setValue(previewSettingKey, shown);
}

void frmMainWindow::centreOnPrimaryScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    resize(talvero::fittedSize(size(), screen->availableGeometry()));
    move(talvero::centredPosition(screen->availableGeometry(), size()));
}

// The window manager's frame is known only once the window shows, when the window manager has
// put it around the window (which may come a moment later): then the whole frame, title bar
// included, has to fit the screen's area for windows, and is centred there if it did not.
void frmMainWindow::fitFrameToScreen()
{
    if (frameFitted)
        return;
    const QWindow* window = windowHandle();
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen || window->frameMargins().isNull())
        return;
    frameFitted = true;
    const QRect available = screen->availableGeometry();
    if (available.contains(frameGeometry()))
        return;
    const QMargins frame = window->frameMargins();
    resize(talvero::fittedSize(size(), available, frame));
    move(talvero::centredPosition(available, size().grownBy(frame)));
}

void frmMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    fitFrameToScreen();
}

void frmMainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    fitFrameToScreen();
}

void frmMainWindow::setUpInputRule()
{
    static const QRegularExpression allowedText(talvero::allowedTextPattern());
    static const QRegularExpression allowedReplacement(talvero::allowedTextPattern(talvero::groupReferenceCharacters));
    static const QRegularExpression allowedFieldText(talvero::allowedTextPattern(talvero::fieldTextCharacters));
    static const QRegularExpression allowedFieldReplacement(
        talvero::allowedTextPattern(talvero::fieldTextCharacters + talvero::groupReferenceCharacters));
    nameTextRule = new QRegularExpressionValidator(allowedText, this);
    groupReferenceRule = new QRegularExpressionValidator(allowedReplacement, this);
    fieldTextRule = new QRegularExpressionValidator(allowedFieldText, this);
    fieldGroupReferenceRule = new QRegularExpressionValidator(allowedFieldReplacement, this);
    ui->txtDeleteText->setValidator(nameTextRule);
    ui->txtInsertText->setValidator(nameTextRule);
    ui->txtReplaceReplaceText->setValidator(nameTextRule);
    ui->txtReplaceSearchText->setValidator(nameTextRule);
}
