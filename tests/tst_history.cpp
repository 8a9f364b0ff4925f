// Undo takes a press of "Rename" (or a typed name) back, redo does it again: every file goes
// back to its name, but for one that is no longer where the step left it, which keeps its
// place and says why.

#include "mainwindow/frmmainwindow.h"
#include "names/nameparts.h"
#include "table/tabela.h"
#include "tests/support/files.h"
#include "tests/support/modal.h"
#include "tests/support/recordingsystemcalls.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <atomic>

using namespace std::chrono_literals;

namespace {

struct Session
{
    explicit Session(const QStringList& names)
    {
        testsupport::createFiles(dir.path(), names);
        window.show();
        table = testsupport::fileTableOf(window);
        table->addFiles(testsupport::absolutePaths(dir.path(), names));
        // Every row is selected up front; the expected undo texts, such as "Insert of 4 files",
        // rely on the rename covering all the listed files.
        table->selectAll();
    }

    // Looks a widget up by its object name; findChild gives null when no child has that name, and
    // callers use the result directly.
    template<typename Widget>
    Widget* find(const char* name)
    {
        return window.findChild<Widget*>(QLatin1String(name));
    }
    QAction* action(const char* name) { return testsupport::actionOf(window, QLatin1String(name)); }
    // Renames through a click on the tool button, the same path a user takes, so the step reaches
    // the history as a user's press would.
    void rename() { QTest::mouseClick(find<QToolButton>("tbRename"), Qt::LeftButton); }
    // Each entry pairs a file's current path in the folder with its content, as "name <- content".
    // The expected lists below show that the content is the name the file was created with, which
    // is how a moved or renamed file is traced back.
    QStringList contents() const { return testsupport::folderContents(dir.path()); }
    QStringList rowNames() const { return testsupport::rowTexts(*table); }

    // Declared before the window, so the folder is created first and removed only after the window
    // and its table are destroyed.
    QTemporaryDir dir;
    frmMainWindow window;
    Tabela* table = nullptr;
};

// Names with upper case, with no extension and with non-Latin letters, so an operation meets names
// it changes and names it may leave as they are.
const QStringList names {
    QStringLiteral("IMG_0001.JPG"), QStringLiteral("b.txt"), QStringLiteral("Ђурђевдан.txt"), QStringLiteral("README")};

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void undoAndRedoEachOperation_data();
    void undoAndRedoEachOperation();
    void fileMovedElsewhereIsLeftAlone();
    void otherEntryUnderTheNameIsLeftAlone_data();
    void otherEntryUnderTheNameIsLeftAlone();
    void typedNameIsUndone();
    void undoFollowsSortedAndRemovedRows();
    void undoFollowsMovedFolder();
    void cancelledUndoLeavesTwoSteps();
    void historyIsBounded();
    void cancelledRedoOfAFullHistoryStaysUndoable();
};

void TestHistory::initTestCase()
{
    // Test mode moves QStandardPaths locations to test-only folders, so settings the window reads
    // or writes do not touch the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Silences debug output of every talvero logging category while the tests run.
    QLoggingCategory::setFilterRules(QStringLiteral("talvero.*.debug=false"));
}

void TestHistory::undoAndRedoEachOperation_data()
{
    // The tab index picks the operation. The description is what follows "Undo " and "Redo " in
    // the action texts. Its counts differ (4 for insert and serialization, fewer for the others)
    // although all four rows are selected.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("description");
    QTest::addRow("insert") << 0 << "Insert of 4 files";
    QTest::addRow("replace") << 1 << "Replace of one file";
    QTest::addRow("delete") << 2 << "Delete of one file";
    QTest::addRow("case") << 3 << "Case of 2 files";
    QTest::addRow("serialization") << 4 << "Serialization of 4 files";
}

// Undo after each operation restores every name, and every file keeps its content; redo
// renames them again.
void TestHistory::undoAndRedoEachOperation()
{
    QFETCH(int, tab);
    QFETCH(QString, description);

    Session session(names);
    // All four text fields are filled in every data row, so only the tab chosen here differs
    // between rows.
    session.find<QTabWidget>("tabWidget")->setCurrentIndex(tab);
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    session.find<QLineEdit>("txtReplaceSearchText")->setText(QStringLiteral("a"));
    session.find<QLineEdit>("txtReplaceReplaceText")->setText(QStringLiteral("@"));
    session.find<QLineEdit>("txtDeleteText")->setText(QStringLiteral("e"));
    // Snapshot of the folder before the step, compared after undo; the snapshot after the rename
    // is compared after redo.
    const QStringList original = session.contents();

    session.rename();
    const QStringList renamed = session.contents();
    const QStringList renamedRows = session.rowNames();
    // Guards against an operation that changed nothing, which would let the undo checks pass
    // without testing anything.
    QVERIFY(renamed != original);
    QVERIFY(session.action("actionUndo")->isEnabled());
    // A new step leaves nothing to redo, so Redo is disabled until the first undo.
    QVERIFY(!session.action("actionRedo")->isEnabled());
    QCOMPARE(session.action("actionUndo")->text(), QStringLiteral("Undo ") + description);

    session.action("actionUndo")->trigger();
    QCOMPARE(session.contents(), original);
    // Rows must show the old names in their original order, and listedPaths the original absolute
    // paths, not only the files on disk.
    QCOMPARE(session.rowNames(), names);
    QCOMPARE(session.table->listedPaths(), testsupport::absolutePaths(session.dir.path(), names));
    // With the only step undone, Undo is disabled and Redo now carries the step's text.
    QVERIFY(!session.action("actionUndo")->isEnabled());
    QCOMPARE(session.action("actionRedo")->text(), QStringLiteral("Redo ") + description);

    session.action("actionRedo")->trigger();
    // Redo must give the same folder and the same rows as the first rename, not just some renamed
    // state.
    QCOMPARE(session.contents(), renamed);
    QCOMPARE(session.rowNames(), renamedRows);
    QVERIFY(session.action("actionUndo")->isEnabled());
}

// Another program moved one renamed file away: undo leaves that one marked, and puts the
// others back.
void TestHistory::fileMovedElsewhereIsLeftAlone()
{
    Session session(names);
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    session.rename();
    // Plays another program: the renamed xb.txt is moved to a name the step never made.
    QVERIFY(QFile::rename(session.dir.filePath(QStringLiteral("xb.txt")),
                          session.dir.filePath(QStringLiteral("moved.txt"))));

    // Answers the message box with Ok when it appears and keeps its text, so the report can be
    // checked after trigger returns.
    testsupport::MessageBoxAnswer report(QMessageBox::Ok);
    session.action("actionUndo")->trigger();
    // What could not be taken back is said, and stays on the Undo side.
    QVERIFY(report.seen);
    QCOMPARE(report.text, QStringLiteral("3 of 4 files have their old names back."));
    // The step is split: the file that could not be restored stays on the Undo side as a step of
    // one file, and the three restored files form the Redo step.
    QCOMPARE(session.action("actionUndo")->text(), QStringLiteral("Undo Insert of one file"));
    QCOMPARE(session.action("actionRedo")->text(), QStringLiteral("Redo Insert of 3 files"));
    // The moved file keeps its name and still holds "b.txt"; the other three are back, listed in
    // sorted order.
    QCOMPARE(session.contents(),
             (QStringList {QStringLiteral("IMG_0001.JPG <- IMG_0001.JPG"),
                           QStringLiteral("README <- README"),
                           QStringLiteral("moved.txt <- b.txt"),
                           QStringLiteral("Ђурђевдан.txt <- Ђурђевдан.txt")}));
    // Row 1 still shows xb.txt, the name the step gave it, rather than following the file to
    // moved.txt.
    QCOMPARE(session.rowNames(),
             (QStringList {QStringLiteral("IMG_0001.JPG"),
                           QStringLiteral("xb.txt"),
                           QStringLiteral("Ђурђевдан.txt"),
                           QStringLiteral("README")}));
    // The warning icon and tooltip say that the path the row names no longer exists.
    QVERIFY(testsupport::hasWarningIcon(*session.table->item(1, 0)));
    QCOMPARE(testsupport::shownText(session.table->item(1, 0)->toolTip()),
             QStringLiteral("File: ") + session.dir.filePath(QStringLiteral("xb.txt"))
                 + QStringLiteral(" doesn't exists!"));
}

void TestHistory::otherEntryUnderTheNameIsLeftAlone_data()
{
    // redo picks whether the replay is a redo (after one undo) or an undo; folder picks whether
    // the entry put in the way is a folder or a file.
    QTest::addColumn<bool>("redo");
    QTest::addColumn<bool>("folder");

    QTest::addRow("undo, another file under the new name") << false << false;
    QTest::addRow("undo, a folder under the new name") << false << true;
    QTest::addRow("redo, another file under the old name") << true << false;
    QTest::addRow("redo, a folder under the old name") << true << true;
}

// The renamed file was moved away, and another file or a folder made under the name the step
// left it with: undo (or redo) renames nothing, and the row says why.
void TestHistory::otherEntryUnderTheNameIsLeftAlone()
{
    QFETCH(bool, redo);
    QFETCH(bool, folder);

    Session session({QStringLiteral("a.txt")});
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    session.rename();
    QCOMPARE(session.contents(), QStringList {QStringLiteral("xa.txt <- a.txt")});
    // For a redo the step is undone first, so a.txt is back and the redo would rename it to
    // xa.txt.
    if (redo)
        session.action("actionUndo")->trigger();
    // from is where the file sits before the replay, and to is the name the replay would give it:
    // for an undo that is xa.txt to a.txt, for a redo the reverse.
    const QString from = session.dir.filePath(redo ? QStringLiteral("a.txt") : QStringLiteral("xa.txt"));
    const QString to = session.dir.filePath(redo ? QStringLiteral("xa.txt") : QStringLiteral("a.txt"));
    // The file is moved out and a new entry takes its place under from, so a check of the path
    // alone would find something to rename.
    QVERIFY(QFile::rename(from, session.dir.filePath(QStringLiteral("moved-away.txt"))));
    if (folder) {
        QVERIFY(QDir().mkdir(from));
    } else {
        QFile file(from);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("NEW");
    }

    // Kept to show that the step was neither split nor moved when nothing could be renamed.
    const QString before = session.action(redo ? "actionRedo" : "actionUndo")->text();
    testsupport::MessageBoxAnswer report(QMessageBox::Ok);
    session.action(redo ? "actionRedo" : "actionUndo")->trigger();
    // Nothing moved: the step stays where it was, and the user is told why.
    QVERIFY(report.seen);
    QCOMPARE(report.text,
             redo ? QStringLiteral("0 of 1 files have their new names again.")
                  : QStringLiteral("0 of 1 files have their old names back."));
    QCOMPARE(session.action(redo ? "actionRedo" : "actionUndo")->text(), before);
    // The opposite action stays disabled: no part of the step moved across.
    QVERIFY(!session.action(redo ? "actionUndo" : "actionRedo")->isEnabled());
    QStringList expected {QStringLiteral("moved-away.txt <- a.txt")};
    // A file made here holds "NEW" and keeps the name from; the empty folder adds no entry to
    // contents.
    if (!folder)
        expected.append(talvero::fileNameOf(from) + QStringLiteral(" <- NEW"));
    QCOMPARE(session.contents(), testsupport::sorted(expected));
    QCOMPARE(QFileInfo(from).isDir(), folder);
    // Nothing was created under the target name either.
    QVERIFY(!QFileInfo::exists(to));
    QCOMPARE(session.rowNames(), QStringList {talvero::fileNameOf(from)});
    QVERIFY(testsupport::hasWarningIcon(*session.table->item(0, 0)));
    // The tooltip gives both paths and the fileReplaced reason, which explains why the row was
    // left alone.
    QCOMPARE(testsupport::shownText(session.table->item(0, 0)->toolTip()),
             testsupport::refusedText(from, to, testsupport::reasons::fileReplaced));
}

void TestHistory::typedNameIsUndone()
{
    Session session(names);
    // The window is shown and activated before an item editor is opened; the test stops if
    // activation fails.
    QVERIFY(testsupport::showAndActivate(session.window));
    session.table->editItem(session.table->item(1, 0));
    // The open editor is looked up as a line edit inside the table's viewport.
    auto* editor = session.table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("typed.txt"));
    // Return commits the typed name, which renames b.txt on disk.
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY_VERIFY polls while processing events, so a rename that finishes after the key press is
    // still seen.
    QTRY_VERIFY(QFileInfo::exists(session.dir.filePath(QStringLiteral("typed.txt"))));
    // A typed name is recorded as its own kind of step, an edit of one file.
    QCOMPARE(session.action("actionUndo")->text(), QStringLiteral("Undo Edit of one file"));

    session.action("actionUndo")->trigger();
    QCOMPARE(session.table->item(1, 0)->text(), QStringLiteral("b.txt"));
    // Exactly one file is named b.txt again, and it holds its original content.
    QCOMPARE(session.contents().filter(QStringLiteral("b.txt <- b.txt")).size(), 1);
}

// Undo follows files whose rows were sorted and removed meanwhile: the rows still listed
// show the old names; the removed row's file gets its name back too, and stays unlisted.
void TestHistory::undoFollowsSortedAndRemovedRows()
{
    Session session(names);
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    const QStringList original = session.contents();
    session.rename();
    // Sorting reorders the rows, so they no longer follow the step's order of files.
    session.action("actionSort_Descending")->trigger();
    testsupport::selectRows(*session.table, {0});
    // The renamed name of the first row after sorting, with the inserted "x" in front.
    const QString removed = session.table->item(0, 0)->text();
    // Removes the row from the table only; the file stays on disk, since the undo below still
    // renames it back.
    session.action("actionDeleteSelectedFiles")->trigger();

    session.action("actionUndo")->trigger();
    // All four files, the unlisted one included, have their old names back.
    QCOMPARE(session.contents(), original);
    QCOMPARE(session.table->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        // The three rows show old names at paths that exist, with no warnings, in whatever order
        // the sort left them.
        QVERIFY(names.contains(session.table->item(row, 0)->text()));
        QVERIFY(QFileInfo::exists(session.table->listedPaths().at(row)));
        QVERIFY(!testsupport::hasWarningIcon(*session.table->item(row, 0)));
    }
    // mid(1) drops the inserted "x" and gives the file's old name; that name must not appear among
    // the rows.
    QVERIFY(!session.rowNames().contains(removed.mid(1)));

    // The file undo moved is still not listed: Open Files adds it at its old name.
    session.table->addFiles({session.dir.filePath(removed.mid(1))});
    QCOMPARE(session.table->rowCount(), 4);
    QCOMPARE(session.table->item(3, 0)->text(), removed.mid(1));
}

// The folder was moved after the rename and its files listed again from there: undo
// renames them where the rows say they are.
void TestHistory::undoFollowsMovedFolder()
{
    // Files in a subfolder, so the folder can be moved while the files keep their names.
    Session session({QStringLiteral("photos/a.jpg"), QStringLiteral("photos/b.jpg")});
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    session.rename();
    // All rows go before the folder is moved; then the renamed files are listed again from the new
    // folder.
    session.action("actionDeleteAllFiles")->trigger();
    QVERIFY(QDir(session.dir.path()).rename(QStringLiteral("photos"), QStringLiteral("pictures")));
    const QStringList moved = testsupport::absolutePaths(
        session.dir.path(), {QStringLiteral("pictures/xa.jpg"), QStringLiteral("pictures/xb.jpg")});
    session.table->addFiles(moved);

    session.action("actionUndo")->trigger();
    // The files were renamed inside pictures, and each still holds its original photos path.
    QCOMPARE(session.contents(),
             (QStringList {QStringLiteral("pictures/a.jpg <- photos/a.jpg"),
                           QStringLiteral("pictures/b.jpg <- photos/b.jpg")}));
    // The rows follow the files to their old names in the new folder, without a warning.
    QCOMPARE(session.table->listedPaths(),
             testsupport::absolutePaths(session.dir.path(),
                                        {QStringLiteral("pictures/a.jpg"), QStringLiteral("pictures/b.jpg")}));
    QVERIFY(!testsupport::hasWarningIcon(*session.table->item(0, 0)));
}

// Cancelled halfway, an undo leaves two steps: the part it put back (to redo) and the part
// it did not (to undo).
void TestHistory::cancelledUndoLeavesTwoSteps()
{
    QStringList many;
    // f000 to f299: the zero-padded width of 3 keeps the names in order.
    for (int i = 0; i < 300; ++i)
        many.append(QStringLiteral("f%1.txt").arg(i, 3, 10, QLatin1Char('0')));
    Session session(many);
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    session.rename();
    // One press of Rename makes one step, however many files it renamed.
    QCOMPARE(session.table->renameHistory()->count(), 1);

    // Each system call is delayed by 4 ms, at least 1.2 s over 300 renames, so the undo lasts long
    // enough for its progress dialog to appear and be cancelled.
    testsupport::RecordingSystemCalls slow;
    slow.delay = 4ms;
    const testsupport::InstalledSystemCalls installed(slow);
    // When a progress dialog is shown, the first push button found in it is clicked.
    const testsupport::ShownWindowAnswer cancel(QProgressDialog::staticMetaObject,
                                                [](QWidget* window) { window->findChild<QPushButton*>()->click(); });
    session.action("actionUndo")->trigger();
    QVERIFY(cancel.seen());

    // Files back at their old names start with "f" and renamed ones with "x"; back counts the
    // first kind.
    const qsizetype back = session.contents().filter(QRegularExpression(QStringLiteral("^f"))).size();
    // The cancel must land partway through; the message gives the count when it does not.
    QVERIFY2(back > 0 && back < 300, qPrintable(QString::number(back)));
    // The undo was split: the restored part goes to Redo and the rest stays to undo. With back =
    // 120, for example, Undo names 180 files and Redo names 120.
    QCOMPARE(session.table->renameHistory()->count(), 2);
    QCOMPARE(session.action("actionUndo")->text(), QStringLiteral("Undo Insert of %1 files").arg(300 - back));
    QCOMPARE(session.action("actionRedo")->text(), QStringLiteral("Redo Insert of %1 files").arg(back));
    // The last files went back first.
    for (int row = 0; row < 300; ++row)
        QCOMPARE(session.table->item(row, 0)->text().startsWith(QLatin1Char('x')), row < 300 - back);
}

void TestHistory::historyIsBounded()
{
    Session session({QStringLiteral("a.txt")});
    // Sixty renames with the serialization tab, against a history that keeps fifty steps.
    session.find<QTabWidget>("tabWidget")->setCurrentIndex(4);
    for (int i = 0; i < 60; ++i)
        session.rename();
    // Ten steps more than the limit were made, yet the stack holds 50.
    QCOMPARE(session.table->renameHistory()->count(), 50);
}

// Fifty steps, all undone, and the first one redone but cancelled halfway: the files it did
// rename again can still be taken back, though the split makes one step more than the history
// keeps.
void TestHistory::cancelledRedoOfAFullHistoryStaysUndoable()
{
    QStringList ten;
    // f0 to f9 with no padding: ten names.
    for (int i = 0; i < 10; ++i)
        ten.append(QStringLiteral("f%1.txt").arg(i));
    Session session(ten);
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    // Each of the fifty steps adds one more "x"; the fifty undos then bring every file back,
    // leaving the index at 0 and 50 steps to redo.
    for (int i = 0; i < 50; ++i)
        session.rename();
    for (int i = 0; i < 50; ++i)
        session.action("actionUndo")->trigger();
    QCOMPARE(session.rowNames(), ten);
    QCOMPARE(session.table->renameHistory()->index(), 0);

    {
        testsupport::RecordingSystemCalls calls;
        std::atomic_int renames {0};
        // Counts renameNoReplace calls; on the fifth the table's work is cancelled, so the redo of
        // step 0 stops partway.
        calls.fault = [&](const QString& call, const QByteArray&) {
            if (call == QLatin1String("renameNoReplace") && ++renames == 5)
                session.table->cancelWork();
            return 0;
        };
        // Declared inside the block, so its lifetime ends with the redo.
        const testsupport::InstalledSystemCalls installed(calls);
        session.action("actionRedo")->trigger();
    }
    QStringList halfway;
    // The redo runs from the first file, so f0 to f4 gain an "x" and f5 to f9 keep their names;
    // the fifth rename still completed before the cancel took hold.
    for (int i = 0; i < 10; ++i)
        halfway.append((i < 5 ? QStringLiteral("x") : QString()) + ten.at(i));
    QCOMPARE(session.rowNames(), halfway);
    // The split makes 51 steps, one over the limit, yet the count stays 50: one step outside the
    // two parts was dropped.
    QCOMPARE(session.table->renameHistory()->count(), 50);
    // Both parts name five files: the redone f0 to f4 on Undo, and the rest of step 0 on Redo.
    QCOMPARE(session.action("actionUndo")->text(), QStringLiteral("Undo Insert of 5 files"));
    QCOMPARE(session.action("actionRedo")->text(), QStringLiteral("Redo Insert of 5 files"));

    session.action("actionUndo")->trigger();
    QCOMPARE(session.rowNames(), ten);
    QCOMPARE(session.contents().filter(QRegularExpression(QStringLiteral("^x"))), QStringList());
    // Undo is disabled once the five are taken back, because no step older than the split was ever
    // done.
    QVERIFY(!session.action("actionUndo")->isEnabled());
    // Redo again offers five files, the part just undone.
    QCOMPARE(session.action("actionRedo")->text(), QStringLiteral("Redo Insert of 5 files"));
    QCOMPARE(session.table->renameHistory()->count(), 50);
}

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
