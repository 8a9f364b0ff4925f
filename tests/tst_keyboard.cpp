/*
 * Drives the main window by key presses alone and checks where focus goes, what the table's rows
 * and selection become, and which dialogs open. Each test builds a fresh Session: it writes files
 * into a temporary folder, lists them in the window's table, shows the window and records whether
 * it became active. Session::press sends keys to whichever widget holds focus, so a test first
 * puts focus somewhere, presses, then inspects the table or the window. toolBarCommands gives the
 * Tab-order test its expected buttons in bar order, and nameOf turns focused widgets into names
 * for failure messages. cleanup runs after every test and fails it if a modal window is still
 * open.
 */
#include "mainwindow/frmmainwindow.h"
#include "table/tabela.h"
#include "tests/support/modal.h"
#include "tests/support/widgets.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// The main window, shown and active, with files listed in a folder of its own.
struct Session
{
    // Files are created on disk first, then listed, and the window is shown and activated last.
    // The default four names give rows 0 to 3 (a.txt to d.txt), which the tests below rely on.
    // Tests check `active` before pressing keys, because key presses go to the focus widget, which
    // an inactive window may not have.
    explicit Session(const QStringList& names = {"a.txt", "b.txt", "c.txt", "d.txt"})
    {
        testsupport::createFiles(dir.path(), names);
        table = testsupport::fileTableOf(window);
        table->addFiles(testsupport::absolutePaths(dir.path(), names));
        window.show();
        QApplication::setActiveWindow(&window);
        active = QTest::qWaitForWindowActive(&window);
    }

    // findChild returns nullptr when no descendant has this object name and type; the tests
    // dereference the result directly, so the named widgets must exist.
    template<typename T>
    T* find(const char* name) const
    {
        return window.findChild<T*>(QString::fromLatin1(name));
    }

    // A key pressed where the keyboard is, as a user's would be.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // QVERIFY on a missing focus widget ends only this helper, not the calling test; the
        // failure is still recorded, so later checks in the test fail visibly instead of crashing.
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key, modifiers);
    }
    // Takes a whole sequence so that standard keys such as Open or Undo are sent as the chords the
    // platform gives them, whatever those are.
    static void press(const QKeySequence& keys)
    {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keySequence(target, keys);
    }

    // Declared before window, so the window is destroyed first and the folder is removed after it.
    QTemporaryDir dir;
    frmMainWindow window;
    // Points into the window; it is valid for as long as the Session lives.
    Tabela* table = nullptr;
    bool active = false;
};

// Every command of the two tool bars, each with the button that shows it, in the order of the bars.
QList<std::pair<QAction*, QWidget*>> toolBarCommands(const QWidget& window)
{
    QList<std::pair<QAction*, QWidget*>> commands;
    // Main bar first, then the other, so the list follows the order in which Tab visits the two
    // bars.
    for (const char* name : {"mainToolBar", "toolBar"}) {
        const auto* bar = window.findChild<QToolBar*>(QLatin1String(name));
        for (QAction* action : bar->actions()) {
            // Separators and hidden actions have no button a user could reach, so they are left
            // out.
            if (!action->isSeparator() && action->isVisible())
                commands.append({action, bar->widgetForAction(action)});
        }
    }
    return commands;
}

// A null widget gives "(nothing)". A tool button that shows an action is named by that action; any
// other widget goes by its object name, or by its class name when that is empty.
QString nameOf(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(nothing)");
    if (const auto* button = qobject_cast<const QToolButton*>(widget); button && button->defaultAction())
        return button->defaultAction()->objectName();
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

} // namespace

// The main window by keyboard alone: the list lets the keyboard go on, every command of the tool
// bars can be reached, the usual ones have their usual keys, and the tooltips show the keys.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void tabLeavesTheListAndKeepsTheSelection_data();
    void tabLeavesTheListAndKeepsTheSelection();
    void arrowsMoveInsideTheList();
    void rowsMoveByKey_data();
    void rowsMoveByKey();
    void openFilesByKey();
    void undoAndRedoByKey();
    void quitByKey();
    void toolTipsShowTheKeys_data();
    void toolTipsShowTheKeys();
    void tabReachesEveryCommand();
    void spaceRunsTheFocusedCommand();
    void spaceOpensTheLanguageDialog();
};

void TestKeyboard::initTestCase()
{
    // Test mode makes QStandardPaths return test locations, so anything the window stores stays
    // apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestKeyboard::cleanup()
{
    // A dialog left open would stay modal and take the key presses of the next test.
    QVERIFY2(!QApplication::activeModalWidget(), "a modal window was left open");
}

void TestKeyboard::tabLeavesTheListAndKeepsTheSelection_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::addRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    // Qt reports Shift+Tab as Key_Backtab with Shift held, so the row sends that pair rather than
    // Tab with Shift.
    QTest::addRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
}

// Ctrl+A selects every row; Tab and Shift+Tab then go on to the next control with all of them
// still selected, so that Rename works on all of them.
void TestKeyboard::tabLeavesTheListAndKeepsTheSelection()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    Session session;
    QVERIFY(session.active);
    session.table->setFocus(Qt::OtherFocusReason);
    QVERIFY(session.table->hasFocus());
    Session::press(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(testsupport::selectedRows(*session.table), QList<int>({0, 1, 2, 3}));

    Session::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Focus must leave both the table and any child of it, such as a cell editor, for the key to
    // count as leaving the list.
    QVERIFY2(!session.table->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != session.table,
             qPrintable(QStringLiteral("the keyboard stayed on %1").arg(nameOf(QApplication::focusWidget()))));
    QCOMPARE(testsupport::selectedRows(*session.table), QList<int>({0, 1, 2, 3}));

    // Back in the list, the selection is the same and Rename renames every file.
    session.table->setFocus(Qt::TabFocusReason);
    QCOMPARE(testsupport::selectedRows(*session.table), QList<int>({0, 1, 2, 3}));
    // With "x" as the text to insert, Rename turns each of the four names into "x" plus the old
    // name, e.g. a.txt becomes xa.txt, proving all four rows were still selected.
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    session.find<QToolButton>("tbRename")->click();
    QCOMPARE(testsupport::rowTexts(*session.table), QStringList({"xa.txt", "xb.txt", "xc.txt", "xd.txt"}));
}

void TestKeyboard::arrowsMoveInsideTheList()
{
    Session session;
    QVERIFY(session.active);
    session.table->setFocus(Qt::TabFocusReason);
    session.table->setCurrentCell(0, 0);

    // From row 0, two presses reach row 2, and the selection follows the current row only, so it
    // holds row 2 alone.
    Session::press(Qt::Key_Down);
    Session::press(Qt::Key_Down);

    QVERIFY(session.table->hasFocus());
    QCOMPARE(session.table->currentRow(), 2);
    QCOMPARE(testsupport::selectedRows(*session.table), QList<int>({2}));
}

void TestKeyboard::rowsMoveByKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("expected");

    // Rows 2 and 3 (c, d) move up one place past b, giving a, c, d, b; in the next row, row 0 (a)
    // moves down past b, giving b, a, c, d.
    QTest::addRow("Ctrl+Up") << int(Qt::Key_Up) << QList<int>({2, 3})
                             << QStringList({"a.txt", "c.txt", "d.txt", "b.txt"});
    QTest::addRow("Ctrl+Down") << int(Qt::Key_Down) << QList<int>({0})
                               << QStringList({"b.txt", "a.txt", "c.txt", "d.txt"});
}

// Ctrl+Up and Ctrl+Down move the selected rows, from the list and from the panel alike.
void TestKeyboard::rowsMoveByKey()
{
    QFETCH(int, key);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, expected);

    // A fresh Session on each pass, so the second pass starts from the original order and not the
    // moved one.
    for (const bool fromTheList : {true, false}) {
        Session session;
        QVERIFY(session.active);
        testsupport::selectRows(*session.table, selected);
        if (fromTheList)
            session.table->setFocus(Qt::OtherFocusReason);
        else
            session.find<QLineEdit>("txtInsertText")->setFocus(Qt::OtherFocusReason);

        Session::press(Qt::Key(key), Qt::ControlModifier);

        QCOMPARE(testsupport::rowTexts(*session.table), expected);
        // The listed paths must follow the same order as the shown texts, so display and data
        // agree after the move.
        QCOMPARE(session.table->listedPaths(), testsupport::absolutePaths(session.dir.path(), expected));
    }
}

void TestKeyboard::openFilesByKey()
{
    Session session;
    QVERIFY(session.active);
    // The answer is set up before the press because the dialog appears during it; rejecting closes
    // it without adding files and keeps cleanup's modal check from failing.
    const auto answer = testsupport::answerNextModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });

    Session::press(QKeySequence(QKeySequence::Open));

    QVERIFY2(answer.seen(), "no file dialog was shown");
}

void TestKeyboard::undoAndRedoByKey()
{
    Session session;
    QVERIFY(session.active);
    session.table->selectAll();
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    session.find<QToolButton>("tbRename")->click();
    QCOMPARE(testsupport::rowTexts(*session.table), QStringList({"xa.txt", "xb.txt", "xc.txt", "xd.txt"}));
    session.table->setFocus(Qt::OtherFocusReason);

    Session::press(QKeySequence(QKeySequence::Undo));
    // QTRY_COMPARE retries until the rows match or its wait runs out, so undo need not finish
    // within the key press itself.
    QTRY_COMPARE(testsupport::rowTexts(*session.table), QStringList({"a.txt", "b.txt", "c.txt", "d.txt"}));

    Session::press(QKeySequence(QKeySequence::Redo));
    QTRY_COMPARE(testsupport::rowTexts(*session.table), QStringList({"xa.txt", "xb.txt", "xc.txt", "xd.txt"}));
}

void TestKeyboard::quitByKey()
{
    Session session;
    QVERIFY(session.active);

    // Should the key fail to end the loop, the guard ends it with a code the program never uses.
    QTimer guard;
    guard.setSingleShot(true);
    // 99 tells a loop ended by this guard apart from one ended by the key, which the check below
    // expects to give 0.
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(60000);
    // The press is queued so that it arrives after exec below has started the event loop; a quit
    // sent before the loop runs would end nothing.
    QTimer::singleShot(0, [] { Session::press(Qt::Key_Q, Qt::ControlModifier); });

    const int exitCode = QCoreApplication::exec();

    // The guard is still running only if the loop ended before its 60-second timeout.
    QVERIFY2(guard.isActive(), "the key did not end the event loop");
    QCOMPARE(exitCode, 0);
}

void TestKeyboard::toolTipsShowTheKeys_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("toolTip");

    const auto keys
        = [](QKeySequence::StandardKey key) { return QKeySequence(key).toString(QKeySequence::NativeText); };
    QTest::addRow("open") << "actionOpen_Files" << QStringLiteral("Open Files (%1)").arg(keys(QKeySequence::Open));
    QTest::addRow("up") << "actionUp"
                        << "Up (Ctrl+Up)";
    QTest::addRow("down") << "actionDown"
                          << "Down (Ctrl+Down)";
    QTest::addRow("undo") << "actionUndo" << QStringLiteral("Undo (%1)").arg(keys(QKeySequence::Undo));
    QTest::addRow("redo") << "actionRedo" << QStringLiteral("Redo (%1)").arg(keys(QKeySequence::Redo));
    QTest::addRow("preview") << "actionPreview"
                             << "Show the new names before renaming (F5)";
    QTest::addRow("help") << "actionHelp"
                          << "Help (F1)";
    // Ctrl+Q also where the system has no key for quitting.
    QTest::addRow("exit") << "actionExit"
                          << "Exit (Ctrl+Q)";
}

// A command's tooltip names its key, also once Undo and Redo say what they would do.
void TestKeyboard::toolTipsShowTheKeys()
{
    QFETCH(QString, action);
    QFETCH(QString, toolTip);

    Session session;
    QAction* command = testsupport::actionOf(session.window, action);
    QVERIFY(command);
    // Each command must have both the text and a real shortcut; a tooltip naming a key that is not
    // bound fails here.
    QCOMPARE(command->toolTip(), toolTip);
    QVERIFY(!command->shortcut().isEmpty());

    // After a rename of all four files the Undo tooltip names the step and its count, as "Undo
    // Insert of 4 files", and still ends with the key.
    if (action == QLatin1String("actionUndo")) {
        session.table->selectAll();
        session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
        session.find<QToolButton>("tbRename")->click();
        QCOMPARE(command->toolTip(),
                 QStringLiteral("Undo Insert of 4 files (%1)")
                     .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText)));
    }
}

// Tab goes from the panel to the list, to Rename, then through every command of the top tool
// bar and of the bottom one, and round to the panel again.
void TestKeyboard::tabReachesEveryCommand()
{
    Session session;
    QVERIFY(session.active);
    testsupport::selectRows(*session.table, {1});
    auto* start = session.find<QLineEdit>("txtInsertText");
    start->setFocus(Qt::OtherFocusReason);

    QList<QWidget*> visited;
    // Capped at 100 presses, so a Tab order that never comes back to the panel ends the loop
    // instead of hanging.
    for (int presses = 0; presses < 100; ++presses) {
        Session::press(Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        if (focused == start)
            break;
        visited.append(focused);
    }
    QStringList names;
    for (const QWidget* widget : std::as_const(visited))
        names.append(nameOf(widget));
    const QString message = names.join(QStringLiteral(", "));
    // The message lists every widget visited, in order, to show where the round went wrong.
    QVERIFY2(QApplication::focusWidget() == start, qPrintable(QStringLiteral("Tab went round ") + message));

    QList<QWidget*> expected {session.table, session.find<QToolButton>("tbRename")};
    for (const auto& [action, button] : toolBarCommands(session.window)) {
        // Disabled commands cannot take focus and are skipped, as is a bar button that is Rename
        // itself, since Rename is already second in the list.
        if (action->isEnabled() && button != expected.at(1))
            expected.append(button);
    }
    // Only the stretch from the table onward is compared, so whatever Tab visits between the panel
    // and the list does not matter.
    const qsizetype list = visited.indexOf(session.table);
    QVERIFY2(list >= 0, qPrintable(message));
    QCOMPARE(visited.mid(list, expected.size()), expected);
}

// Space on a command that has the keyboard runs it.
void TestKeyboard::spaceRunsTheFocusedCommand()
{
    Session session;
    QVERIFY(session.active);
    auto* bar = session.find<QToolBar>("mainToolBar");
    QWidget* sortDescending = bar->widgetForAction(testsupport::actionOf(session.window, "actionSort_Descending"));
    QVERIFY(sortDescending);
    sortDescending->setFocus(Qt::TabFocusReason);
    QVERIFY(sortDescending->hasFocus());

    // Space clicks the focused tool button, and descending sort reverses the four names.
    Session::press(Qt::Key_Space);

    QCOMPARE(testsupport::rowTexts(*session.table), QStringList({"d.txt", "c.txt", "b.txt", "a.txt"}));
}

void TestKeyboard::spaceOpensTheLanguageDialog()
{
    Session session;
    QVERIFY(session.active);
    auto* bar = session.find<QToolBar>("toolBar");
    QWidget* language = bar->widgetForAction(testsupport::actionOf(session.window, "actionLanguage"));
    QVERIFY(language);
    language->setFocus(Qt::TabFocusReason);

    Session::press(Qt::Key_Space);

    // The dialog is found as a child of the window by its object name; QTRY_VERIFY then waits
    // until it is shown.
    QDialog* dialog = session.window.findChild<QDialog*>(QStringLiteral("frmLanguage"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    // Closed here so that cleanup does not find it still open.
    dialog->close();
}

// QTEST_MAIN builds a full application, which the widgets of the main window need.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
