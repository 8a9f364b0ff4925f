/*
 * Checks the main window as it stands after construction: its frame, its two tool bars and the
 * order of their items, each action's text, tooltip, icon, keys and enabled state, the five
 * editing tabs and the starting state of their controls, the spin box ranges, the input rules of
 * the four text fields, the window's placement, the file table's place in the grid, the Serbian
 * catalogues and the icon shared with the dialogs. Each test builds its own frmMainWindow on the
 * stack, so no state passes from one test to the next. Tests that need focus or the clipboard show
 * the window and wait for it to become active first. Each data-driven test pairs an _data slot,
 * which declares columns and adds rows, with a slot of the same name that fetches the columns by
 * name.
 */
#include "about/frmabout.h"
#include "app/identity.h"
#include "language/frmlanguage.h"
#include "language/language.h"
#include "mainwindow/centring.h"
#include "mainwindow/frmmainwindow.h"
#include "table/tabela.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

// QTest runs each private slot in the order declared; a slot named X_data supplies rows for slot
// X, which then runs once per row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void windowFrame();
    void toolBars();
    void actions_data();
    void actions();
    void shortcuts();
    void historyAndPreviewActions();
    void tabs();
    void initialState_data();
    void initialState();
    void focusStartsInInsertText();
    void spinBoxRanges_data();
    void spinBoxRanges();
    void typedForbiddenCharactersAreIgnored_data();
    void typedForbiddenCharactersAreIgnored();
    void pastedTextWithForbiddenCharacterIsRefused_data();
    void pastedTextWithForbiddenCharacterIsRefused();
    void centredPosition_data();
    void centredPosition();
    void windowIsCentredOnPrimaryScreen();
    void fileTableBelowTabs();
    void serbianCatalogueTranslatesWindow_data();
    void serbianCatalogueTranslatesWindow();
    void windowsShareTheProgramIcon();
};

void TestMainWindow::initTestCase()
{
    // Set before any window is built, so every window the tests make uses the test locations of
    // QStandardPaths rather than the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestMainWindow::windowFrame()
{
    // The window is never shown here; every check reads a property set during construction.
    frmMainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("frmMainWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Talvero"));
    // windowIsCentredOnPrimaryScreen centres this same 750 by 505 size, so the two tests must
    // change together.
    QCOMPARE(window.size(), QSize(750, 505));
    QCOMPARE(window.contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!window.windowIcon().isNull());
    // With no menu bar and no status bar, every command has to be on one of the two tool bars.
    QCOMPARE(window.menuWidget(), nullptr);
    QCOMPARE(window.findChild<QStatusBar*>(), nullptr);
}

void TestMainWindow::toolBars()
{
    frmMainWindow window;
    auto* top = window.findChild<QToolBar*>(QStringLiteral("mainToolBar"));
    auto* bottom = window.findChild<QToolBar*>(QStringLiteral("toolBar"));
    // Both bars are found by object name; the bottom bar's window title stays the untranslated
    // "toolBar", which serbianCatalogueTranslatesWindow also checks.
    QVERIFY(top && bottom);

    QCOMPARE(window.toolBarArea(top), Qt::TopToolBarArea);
    QCOMPARE(window.toolBarArea(bottom), Qt::BottomToolBarArea);
    QCOMPARE(top->iconSize(), QSize(32, 32));
    QCOMPARE(bottom->iconSize(), QSize(16, 16));
    QCOMPARE(bottom->windowTitle(), QStringLiteral("toolBar"));
    for (QToolBar* bar : {top, bottom}) {
        QVERIFY(!bar->isMovable());
        QVERIFY(!bar->isFloatable());
        QCOMPARE(bar->contextMenuPolicy(), Qt::NoContextMenu);
    }

    // Turns a bar into a list of its items' object names, with "|" for each separator, so both the
    // order and the grouping can be compared in one step.
    const auto layoutOf = [](const QToolBar* bar) {
        QStringList names;
        for (const QAction* action : bar->actions())
            names.append(action->isSeparator() ? QStringLiteral("|") : action->objectName());
        return names;
    };
    // The final empty string stands for the widget action that holds tbRename: it has no object
    // name, unlike every named action before it.
    const QStringList expectedTop {QStringLiteral("actionOpen_Files"),
                                   QStringLiteral("|"),
                                   QStringLiteral("actionSort_Ascending"),
                                   QStringLiteral("actionSort_Descending"),
                                   QStringLiteral("actionSort_By_Date_Taken"),
                                   QStringLiteral("actionSort_By_Modified"),
                                   QStringLiteral("|"),
                                   QStringLiteral("actionUp"),
                                   QStringLiteral("actionDown"),
                                   QStringLiteral("|"),
                                   QStringLiteral("actionDeleteAllFiles"),
                                   QStringLiteral("actionDeleteSelectedFiles"),
                                   QStringLiteral("actionDelete_From_Disk"),
                                   QStringLiteral("|"),
                                   QStringLiteral("actionUndo"),
                                   QStringLiteral("actionRedo"),
                                   QStringLiteral("actionPreview"),
                                   QStringLiteral("|"),
                                   QString()};
    QCOMPARE(layoutOf(top), expectedTop);
    QCOMPARE(layoutOf(bottom),
             QStringList({QStringLiteral("actionHelp"),
                          QStringLiteral("actionLanguage"),
                          QStringLiteral("actionAbout"),
                          QStringLiteral("|"),
                          QStringLiteral("actionExit")}));

    // The last item of the top bar is the "Rename" button, text beside its icon;
    // the actions show their icons only.
    auto* rename = qobject_cast<QToolButton*>(top->widgetForAction(top->actions().constLast()));
    QVERIFY(rename);
    QCOMPARE(rename->objectName(), QStringLiteral("tbRename"));
    QCOMPARE(rename->text(), QStringLiteral("Rename"));
    QCOMPARE(rename->toolTip(), QStringLiteral("Rename Files"));
    QCOMPARE(rename->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(!rename->icon().isNull());
    QCOMPARE(top->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(bottom->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

void TestMainWindow::actions_data()
{
    // Each row gives an action's object name with its English text and tooltip; only actions that
    // have a key show it in parentheses in the tooltip.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("open") << "actionOpen_Files"
                          << "Open Files"
                          << "Open Files (Ctrl+O)";
    QTest::newRow("ascending") << "actionSort_Ascending"
                               << "Sort Ascending"
                               << "Sort Ascending";
    QTest::newRow("descending") << "actionSort_Descending"
                                << "Sort Descending"
                                << "Sort Descending";
    QTest::newRow("by date taken") << "actionSort_By_Date_Taken"
                                   << "By Date Taken"
                                   << "Sort by the date each photo was taken (a video's by when it was recorded, any "
                                      "other file's by when it was last modified), earliest first";
    QTest::newRow("by date modified") << "actionSort_By_Modified"
                                      << "By Date Modified"
                                      << "Sort by the date each file was last modified, earliest first";
    QTest::newRow("up") << "actionUp"
                        << "Up"
                        << "Up (Ctrl+Up)";
    QTest::newRow("down") << "actionDown"
                          << "Down"
                          << "Down (Ctrl+Down)";
    QTest::newRow("delete from disk") << "actionDelete_From_Disk"
                                      << "Delete From Disk"
                                      << "Delete file from hard disk";
    QTest::newRow("delete selected") << "actionDeleteSelectedFiles"
                                     << "Delete"
                                     << "Delete selected files";
    QTest::newRow("delete all") << "actionDeleteAllFiles"
                                << "Delete Files"
                                << "Delete all files from list";
    QTest::newRow("about") << "actionAbout"
                           << "About"
                           << "About";
    QTest::newRow("help") << "actionHelp"
                          << "Help"
                          << "Help (F1)";
    QTest::newRow("language") << "actionLanguage"
                              << "Language"
                              << "Language";
    QTest::newRow("exit") << "actionExit"
                          << "Exit"
                          << "Exit (Ctrl+Q)";
}

void TestMainWindow::actions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    frmMainWindow window;
    // actionOf looks the action up by object name; when it finds nothing, the row fails with the
    // name as its message.
    auto* action = testsupport::actionOf(window, name);
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->text(), text);
    QCOMPARE(action->toolTip(), toolTip);
    QVERIFY(!action->icon().isNull());
    // Deleting from the disk waits for a selection; the empty list has none.
    QCOMPARE(action->isEnabled(), name != QLatin1String("actionDelete_From_Disk"));
}

// F1 for Help, F5 for the preview, the system's keys for opening files, undo and redo,
// Ctrl+Up and Ctrl+Down to move rows, and Ctrl+Q to quit where the system has no key of its
// own; no other action has a key of its own.
void TestMainWindow::shortcuts()
{
    // Only direct children of the window are gathered; 17 is the thirteen named actions of the top
    // bar plus the four of the bottom bar.
    frmMainWindow window;
    const QList<QAction*> all = window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(all.size(), 17);
    // On a platform that binds no standard Quit key this list is empty, and Ctrl+Q is expected
    // instead.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    const QMap<QString, QList<QKeySequence>> keys {
        {QStringLiteral("actionHelp"), {QKeySequence(Qt::Key_F1)}},
        {QStringLiteral("actionPreview"), {QKeySequence(Qt::Key_F5)}},
        {QStringLiteral("actionOpen_Files"), QKeySequence::keyBindings(QKeySequence::Open)},
        {QStringLiteral("actionUndo"), QKeySequence::keyBindings(QKeySequence::Undo)},
        {QStringLiteral("actionRedo"), QKeySequence::keyBindings(QKeySequence::Redo)},
        {QStringLiteral("actionUp"), {QKeySequence(Qt::CTRL | Qt::Key_Up)}},
        {QStringLiteral("actionDown"), {QKeySequence(Qt::CTRL | Qt::Key_Down)}},
        {QStringLiteral("actionExit"), quitKeys.isEmpty() ? QList {QKeySequence(Qt::CTRL | Qt::Key_Q)} : quitKeys},
    };
    // keys.value() returns an empty list for any name not in the map, so every action outside it
    // must have no shortcut at all.
    for (const QAction* action : all)
        QCOMPARE(action->shortcuts(), keys.value(action->objectName()));
}

// Undo and redo say what they would do, and stand ready only when there is something to do;
// the preview is a switch.
void TestMainWindow::historyAndPreviewActions()
{
    frmMainWindow window;
    // Both start disabled, since a freshly built window has nothing to undo or redo.
    for (const char* name : {"actionUndo", "actionRedo"}) {
        QAction* action = testsupport::actionOf(window, QLatin1String(name));
        QVERIFY(action);
        QVERIFY(!action->isEnabled());
        QVERIFY(!action->icon().isNull());
    }
    QCOMPARE(testsupport::actionOf(window, QStringLiteral("actionUndo"))->text(), QStringLiteral("Undo"));
    QCOMPARE(testsupport::actionOf(window, QStringLiteral("actionRedo"))->text(), QStringLiteral("Redo"));
    QAction* preview = testsupport::actionOf(window, QStringLiteral("actionPreview"));
    // Being checkable, the preview action switches on and off rather than running once.
    QVERIFY(preview->isCheckable());
    QCOMPARE(preview->text(), QStringLiteral("Preview"));
    QVERIFY(!preview->icon().isNull());
}

void TestMainWindow::tabs()
{
    frmMainWindow window;
    auto* tabWidget = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QVERIFY(tabWidget);
    // The Insert page is shown first.
    QCOMPARE(tabWidget->currentIndex(), 0);
    // Minimum and maximum width are both 370, so the panel's width is fixed; the tab bar's
    // preferred width must fit within it so that the English titles need no scroll arrows.
    QCOMPARE(tabWidget->minimumWidth(), 370);
    QCOMPARE(tabWidget->maximumSize(), QSize(370, 170));

    const QStringList pages {QStringLiteral("tabInsert"),
                             QStringLiteral("tabReplace"),
                             QStringLiteral("tabDelete"),
                             QStringLiteral("tabCase"),
                             QStringLiteral("tabSerialization")};
    const QStringList titles {QStringLiteral("Insert"),
                              QStringLiteral("Replace"),
                              QStringLiteral("Delete"),
                              QStringLiteral("Case"),
                              QStringLiteral("Serialization")};
    QCOMPARE(tabWidget->count(), pages.size());
    QVERIFY(tabWidget->tabBar()->sizeHint().width() <= tabWidget->maximumWidth());
    for (int index = 0; index < tabWidget->count(); ++index) {
        QCOMPARE(tabWidget->widget(index)->objectName(), pages.at(index));
        QCOMPARE(tabWidget->tabText(index), titles.at(index));
    }

    // Each tab's radio buttons form one group of their own.
    auto* insertPrefix = window.findChild<QRadioButton*>(QStringLiteral("rbInsertPrefix"));
    auto* deleteText = window.findChild<QRadioButton*>(QStringLiteral("rbDeleteText"));
    auto* insertPosition = window.findChild<QRadioButton*>(QStringLiteral("rbInsertPosition"));
    // click() acts as a user would, so auto-exclusivity runs: rbInsertPrefix in the same tab loses
    // its check, while rbDeleteText, checked from the start in another tab, keeps it.
    insertPosition->click();
    QVERIFY(insertPosition->isChecked());
    QVERIFY(!insertPrefix->isChecked());
    QVERIFY(deleteText->isChecked());

    auto* swap = window.findChild<QPushButton*>(QStringLiteral("btnReplaceSwitch"));
    QVERIFY(swap);
    // The swap button shows an icon and no text, in a square fixed at 32 by 32.
    QVERIFY(swap->text().isEmpty());
    QVERIFY(!swap->icon().isNull());
    QCOMPARE(swap->minimumSize(), QSize(32, 32));
    QCOMPARE(swap->maximumSize(), QSize(32, 32));
}

void TestMainWindow::initialState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("checked"); // -1: not a check box or radio button

    // Row helper: the row's tag and the widget's object name are the same text.
    const auto row = [](const char* name, bool enabled, int checked) {
        QTest::newRow(name) << QString::fromLatin1(name) << enabled << checked;
    };
    row("txtInsertText", true, -1);
    row("rbInsertPrefix", true, 1);
    row("rbInsertSufix", true, 0);
    row("rbInsertPosition", true, 0);
    // Every disabled control in these rows shares its tab with a position radio button (or, for
    // chcDeleteUntillEnd, a position option) that starts unchecked.
    row("sbInsertPosition", false, -1);
    row("txtReplaceSearchText", true, -1);
    row("txtReplaceReplaceText", true, -1);
    row("btnReplaceSwitch", true, -1);
    row("rbDeleteText", true, 1);
    row("txtDeleteText", true, -1);
    row("rbDeletePosition", true, 0);
    row("sbDeleteFrom", false, -1);
    row("sbDeleteTo", false, -1);
    row("chcDeleteUntillEnd", false, 0);
    row("rbCaseToUpper", true, 1);
    row("rbCaseToLower", true, 0);
    row("rbCaseCapitalizeEveryWord", true, 0);
    row("rbCaseInvert", true, 0);
    row("sbSerilizationStartFrom", true, -1);
    row("sbSerilizationIncrement", true, -1);
    row("rbSerializationPrefix", true, 1);
    row("rbSerializationSufix", true, 0);
    row("rbSerializationPosition", true, 0);
    row("sbSerializationPosition", false, -1);
}

void TestMainWindow::initialState()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(int, checked);

    frmMainWindow window;
    // findChild searches the whole tree under the window, so the widget is found whichever tab
    // holds it.
    auto* widget = window.findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->isEnabled(), enabled);
    // A checked value of 0 or 1 requires the widget to be a button and compares its check state;
    // -1 skips that check.
    if (checked >= 0) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        QVERIFY(button);
        QCOMPARE(button->isChecked(), checked == 1);
    }
    // Any line edit among the rows must start with no text.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        QVERIFY(edit->text().isEmpty());
}

void TestMainWindow::focusStartsInInsertText()
{
    frmMainWindow window;
    // A widget only gets focus inside an active window, so the window is shown and the test waits
    // for activation before asking which widget has focus.
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.findChild<QWidget*>(QStringLiteral("txtInsertText")));
}

void TestMainWindow::spinBoxRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");

    // Columns are minimum, maximum and starting value; most boxes start at their minimum, but the
    // starting number starts at 1, one above its minimum of 0.
    QTest::newRow("insert position") << "sbInsertPosition" << 0 << 99 << 0;
    QTest::newRow("delete from") << "sbDeleteFrom" << 0 << 99 << 0;
    QTest::newRow("delete count") << "sbDeleteTo" << 1 << 99 << 1;
    // Numbering starts up to 999,999 and goes up by up to 9,999.
    QTest::newRow("start from") << "sbSerilizationStartFrom" << 0 << 999999 << 1;
    QTest::newRow("increment") << "sbSerilizationIncrement" << 1 << 9999 << 1;
    QTest::newRow("number position") << "sbSerializationPosition" << 0 << 99 << 0;
}

void TestMainWindow::spinBoxRanges()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);

    frmMainWindow window;
    auto* spinBox = window.findChild<QSpinBox*>(name);
    QVERIFY2(spinBox, qPrintable(name));
    QCOMPARE(spinBox->minimum(), minimum);
    QCOMPARE(spinBox->maximum(), maximum);
    QCOMPARE(spinBox->value(), value);
    // No prefix, suffix or special-value text, so the box shows the bare number.
    QVERIFY(spinBox->prefix().isEmpty() && spinBox->suffix().isEmpty() && spinBox->specialValueText().isEmpty());

    // Setting a value past either end clamps it: for sbDeleteTo, 99 + 51 = 150 becomes 99, and -5
    // becomes its minimum of 1.
    spinBox->setValue(maximum + 51);
    QCOMPARE(spinBox->value(), maximum);
    spinBox->setValue(-5);
    QCOMPARE(spinBox->value(), minimum);
}

namespace {

// Shared by both text-field tests: one row per line edit that takes name text, tagged with its
// object name.
void addTextFieldRows()
{
    QTest::addColumn<QString>("field");
    for (const char* field : {"txtInsertText", "txtReplaceSearchText", "txtReplaceReplaceText", "txtDeleteText"})
        QTest::newRow(field) << QString::fromLatin1(field);
}

// Shows the window, waits until it is active, brings up the tab that holds the field and gives the
// field focus, so that typed keys and pastes reach it; returns null when activation fails, and
// both callers fail on that.
QLineEdit* showFieldWithFocus(frmMainWindow& window, const QString& name)
{
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return nullptr;
    auto* field = window.findChild<QLineEdit*>(name);
    auto* tabWidget = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    // The field's parent widget is taken to be its tab page, which must be the current page for
    // the field to take focus.
    tabWidget->setCurrentWidget(field->parentWidget());
    field->setFocus();
    return field;
}

} // namespace

void TestMainWindow::typedForbiddenCharactersAreIgnored_data()
{
    addTextFieldRows();
}

void TestMainWindow::typedForbiddenCharactersAreIgnored()
{
    QFETCH(QString, field);

    frmMainWindow window;
    QLineEdit* edit = showFieldWithFocus(window, field);
    QVERIFY(edit);
    // Each character arrives as a separate key press; the nine forbidden characters are dropped
    // one by one, while letters, the blank, the dot, the hyphen and the underscore stay.
    QTest::keyClicks(edit, QStringLiteral("a/b\\c:d*e?f\"g<h>i|j k.-_"));
    QCOMPARE(edit->text(), QStringLiteral("abcdefghij k.-_"));
}

void TestMainWindow::pastedTextWithForbiddenCharacterIsRefused_data()
{
    addTextFieldRows();
}

void TestMainWindow::pastedTextWithForbiddenCharacterIsRefused()
{
    QFETCH(QString, field);

    frmMainWindow window;
    QLineEdit* edit = showFieldWithFocus(window, field);
    QVERIFY(edit);
    // "keep" is typed first, so a refused paste can be seen to leave the text unchanged.
    QTest::keyClicks(edit, QStringLiteral("keep"));

    // Each paste holds exactly one forbidden character among allowed letters, and the whole paste
    // is refused, not just that character.
    for (const QChar forbidden : QStringLiteral("/\\:*?\"<>|")) {
        QGuiApplication::clipboard()->setText(QStringLiteral("new") + forbidden + QStringLiteral("name"));
        edit->paste();
        QVERIFY2(edit->text() == QLatin1String("keep"), qPrintable(edit->text()));
    }

    // Text beyond Latin-1, with a leading blank, is accepted whole and lands after "keep", where
    // typing left the cursor.
    QGuiApplication::clipboard()->setText(QStringLiteral(" нова ß name"));
    edit->paste();
    QCOMPARE(edit->text(), QStringLiteral("keep нова ß name"));
}

void TestMainWindow::centredPosition_data()
{
    // Each row gives a screen's geometry, a window size and the top-left point that centres the
    // window: the screen's origin plus half the spare room on each axis.
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");

    // (1920 - 750) / 2 = 585 and (1080 - 505) / 2 = 287.5, which the expected point takes as 287.
    QTest::newRow("full hd") << QRect(0, 0, 1920, 1080) << QSize(750, 505) << QPoint(585, 287);
    // The screen's own origin is added: 1920 + (1280 - 750) / 2 = 2185, and (1024 - 505) / 2 =
    // 259.5 is taken as 259.
    QTest::newRow("screen to the right") << QRect(1920, 0, 1280, 1024) << QSize(750, 505) << QPoint(2185, 259);
    QTest::newRow("even window size") << QRect(0, 0, 1000, 800) << QSize(100, 100) << QPoint(450, 350);
    // Negative spare room puts the point left of and above the screen: (640 - 750) / 2 = -55, and
    // (480 - 505) / 2 = -12.5 is expected as -13, so halves go down rather than toward zero.
    QTest::newRow("window larger than screen") << QRect(0, 0, 640, 480) << QSize(750, 505) << QPoint(-55, -13);
}

void TestMainWindow::centredPosition()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    // centredPosition depends only on its two arguments, so it is tested here without any window.
    QCOMPARE(talvero::centredPosition(screen, window), expected);
}

void TestMainWindow::windowIsCentredOnPrimaryScreen()
{
    frmMainWindow window;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The constructor places the window itself; the expected point uses the same fixed size that
    // windowFrame checks.
    QCOMPARE(window.pos(), talvero::centredPosition(screen, QSize(750, 505)));
}

void TestMainWindow::fileTableBelowTabs()
{
    frmMainWindow window;
    auto* table = testsupport::fileTableOf(window);
    QVERIFY(table);
    // The table must be a direct child of the central widget.
    QCOMPARE(table->parentWidget(), window.centralWidget());
    auto* grid = window.findChild<QGridLayout*>(QStringLiteral("gridLayout_4"));
    QVERIFY(grid);
    int row = -1;
    int column = -1;
    // The four outputs start at values that cannot match the expected row 1, column 0, span 1 by
    // 1, so the check fails if getItemPosition leaves them unwritten.
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(table), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({1, 0, 1, 1}));
}

void TestMainWindow::serbianCatalogueTranslatesWindow_data()
{
    QTest::addColumn<QString>("language");
    // Each row names a catalogue and the texts the window must then show: the five tab titles, the
    // window title, the Rename button and the upper-case radio button.
    QTest::addColumn<QStringList>("tabTitles");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("rename");
    QTest::addColumn<QString>("upperCase");

    QTest::newRow("Cyrillic") << "sr_RS" << QStringList {"Убаци", "Замени", "Обриши", "Слова", "Серијализација"}
                              << "Талверо"
                              << "Преименуј"
                              << "СВА ВЕЛИКА";
    QTest::newRow("Latin") << "sr_RS@latin" << QStringList {"Ubaci", "Zameni", "Obriši", "Slova", "Serijalizacija"}
                           << "Talvero"
                           << "Preimenuj"
                           << "SVA VELIKA";
}

void TestMainWindow::serbianCatalogueTranslatesWindow()
{
    QFETCH(QString, language);
    QFETCH(QStringList, tabTitles);
    QFETCH(QString, title);
    QFETCH(QString, rename);
    QFETCH(QString, upperCase);

    QTranslator translator;
    // loadCatalogue fills the translator from the named catalogue and reports whether it
    // succeeded.
    QVERIFY(talvero::loadCatalogue(translator, language));
    // The translator is installed only while the window is constructed and removed straight after;
    // the checks that follow read texts set during construction, so they still show the
    // translation.
    QCoreApplication::installTranslator(&translator);
    frmMainWindow window;
    QCoreApplication::removeTranslator(&translator);

    auto* tabWidget = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    for (int index = 0; index < tabWidget->count(); ++index)
        QCOMPARE(tabWidget->tabText(index), tabTitles.at(index));
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.findChild<QToolButton*>(QStringLiteral("tbRename"))->text(), rename);
    QCOMPARE(window.findChild<QRadioButton*>(QStringLiteral("rbCaseToUpper"))->text(), upperCase);
    // The bottom bar's title is expected to stay untranslated.
    QCOMPARE(window.findChild<QToolBar*>(QStringLiteral("toolBar"))->windowTitle(), QStringLiteral("toolBar"));
    // The file table's first column header must differ from its English text, which shows that the
    // table's headers are translated too.
    QVERIFY(window.findChild<Tabela*>()->horizontalHeaderItem(0)->text() != QLatin1String("File Name"));

    // All five titles fit in the panel's fixed width, with no scroll arrows.
    QVERIFY2(tabWidget->tabBar()->sizeHint().width() <= tabWidget->maximumWidth(),
             qPrintable(QString::number(tabWidget->tabBar()->sizeHint().width())));
}

void TestMainWindow::windowsShareTheProgramIcon()
{
    // setDesktopIdentity sets the application's desktop file name, which is checked right after.
    talvero::setDesktopIdentity();
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("example.dravonix.talvero"));

    // The emblem from the resources is the reference image; it and each window icon are converted
    // to one pixel format, because QImage equality also compares formats.
    const QImage emblem
        = QImage(QStringLiteral(":/ikononice/TLV.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!emblem.isNull());
    frmMainWindow window;
    // Both dialogs are children of the window and are deleted with it; each of their icons must
    // match the same emblem as the main window's.
    auto* about = new frmAbout(&window);
    auto* language = new frmLanguage(&window);
    for (const QWidget* shown :
         {static_cast<QWidget*>(&window), static_cast<QWidget*>(about), static_cast<QWidget*>(language)}) {
        // Each icon is drawn at the emblem's own size, so the comparison runs pixel by pixel at
        // that size.
        const QImage icon = shown->windowIcon().pixmap(emblem.size()).toImage().convertToFormat(emblem.format());
        QVERIFY2(icon == emblem, qPrintable(shown->objectName()));
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
