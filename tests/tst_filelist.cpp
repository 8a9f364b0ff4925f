/*
 * Exercises the file list widget Tabela through its public calls and through synthetic mouse, key,
 * drag and context-menu events, each test building its files in a fresh QTemporaryDir. Most tests
 * end by checking listedPaths against the rows, running invariantBreach through VERIFY_INVARIANTS,
 * and comparing a snapshot of the folder taken before the action, so that list operations are
 * shown to leave the files alone. Data-driven tests pair each slot with a slot of the same name
 * plus _data, whose rows QTest hands over through QFETCH. Questions are answered by a
 * testsupport::MessageBoxAnswer that is set up before the call that asks. The deletion tests
 * install recorded system calls to inject failures or to hold the thread that notes file
 * identities.
 */
#include "names/nameparts.h"
#include "table/tabela.h"
#include "tests/support/modal.h"
#include "tests/support/recordingsystemcalls.h"
#include "tests/support/widgets.h"
#include "tests/support/wine.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

#include <atomic>
#include <future>
#include <thread>
#include <tuple>

namespace {

// Icon that markWithWarning puts on a name cell, together with the "Can't rename a file" tooltip,
// so the click and sort tests can follow where a mark ends up.
const QString warningIconPath = QStringLiteral(":/ikononice/warning.png");

// Strips root plus one slash from each path that lies under it and leaves any other path as it is.
// For example, with root "/t/x", "/t/x/a/b.txt" becomes "a/b.txt", while "/t/xy/c" stays whole
// because it does not start with "/t/x/".
QStringList relativePaths(const QString& root, const QStringList& paths)
{
    QStringList relative;
    for (const QString& path : paths)
        relative.append(path.startsWith(root + QLatin1Char('/')) ? path.mid(root.size() + 1) : path);
    return relative;
}

// Empty while every row shows the name of the file stored beside it, no path is listed
// twice and the count matches the rows; otherwise a description of what is wrong.
QString invariantBreach(const Tabela& table)
{
    // The two counts are checked before the loop so that paths.at(row) below can never run past
    // the end of listedPaths.
    const QStringList& paths = table.listedPaths();
    if (table.listedCount() != table.rowCount())
        return QStringLiteral("count %1 but %2 rows").arg(table.listedCount()).arg(table.rowCount());
    if (paths.size() != table.rowCount())
        return QStringLiteral("%1 paths but %2 rows").arg(paths.size()).arg(table.rowCount());
    QSet<QString> seen;
    for (int row = 0; row < table.rowCount(); ++row) {
        // A row without a cell in column 0 is reported here rather than dereferenced.
        const QTableWidgetItem* nameItem = table.item(row, 0);
        if (!nameItem)
            return QStringLiteral("row %1 has no name").arg(row);
        // A row whose cell moved without its path, or the other way round, shows a name that no
        // longer matches the path held at the same index.
        if (nameItem->text() != talvero::fileNameOf(paths.at(row)))
            return QStringLiteral("row %1 shows \"%2\" but holds %3").arg(row).arg(nameItem->text(), paths.at(row));
        // The set remembers every path seen so far, so a path listed twice is caught the second
        // time it appears, whatever its row.
        if (seen.contains(paths.at(row)))
            return QStringLiteral("%1 is listed twice").arg(paths.at(row));
        seen.insert(paths.at(row));
    }
    return QString();
}

// This is a macro rather than a function because QVERIFY2 returns from the test function that uses
// it; the do/while(false) wrapper lets it stand as one statement after an if.
#define VERIFY_INVARIANTS(table)                                                                                       \
    do {                                                                                                               \
        const QString breach = invariantBreach(table);                                                                 \
        QVERIFY2(breach.isEmpty(), qPrintable(breach));                                                                \
    } while (false)

// A missing cell counts as unmarked instead of being dereferenced.
bool showsWarningIcon(const QTableWidgetItem* nameItem)
{
    return nameItem && testsupport::hasWarningIcon(*nameItem);
}

// Imitates a failed-rename mark: the icon from warningIconPath and the tooltip text that the later
// checks compare with.
void markWithWarning(QTableWidgetItem* nameItem)
{
    nameItem->setIcon(QIcon(warningIconPath));
    nameItem->setToolTip(QStringLiteral("Can't rename a file"));
}

// Maps row numbers to the paths listed at those rows, in the order given. Every row must be a
// valid index into listedPaths. Working with paths lets selections be compared by file after a
// sort has moved the rows.
QStringList pathsOfRows(const Tabela& table, const QList<int>& rows)
{
    QStringList paths;
    for (int row : rows)
        paths.append(table.listedPaths().at(row));
    return paths;
}

// Zero-padded names, so numberedNames(3) gives file0000.txt, file0001.txt and file0002.txt. Row i
// is file i, and plain string order matches row order for any count up to 10000.
QStringList numberedNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("file%1.txt").arg(i, 4, 10, QLatin1Char('0')));
    return names;
}

// Rows first, first+2, first+4 and so on, below count. everySecondRow(400, 0) gives 0 to 398, and
// everySecondRow(401, 1) gives 1 to 399: 200 rows each time.
QList<int> everySecondRow(int count, int first)
{
    QList<int> rows;
    for (int row = first; row < count; row += 2)
        rows.append(row);
    return rows;
}

// visualItemRect is in viewport coordinates, which is what the mouse events sent to
// table.viewport() expect; the row must have a cell in column 0.
QPoint rowCentre(const QTableWidget& table, int row)
{
    return table.visualItemRect(table.item(row, 0)).center();
}

// Finds the list's context menu as a QMenu that is a direct child of the table, so menus nested
// inside it are not picked up. The result is null when there is none.
QMenu* contextMenuOf(Tabela& table)
{
    return table.findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
}

// Checks the recorded question: title, text, warning icon, exactly the Yes and No buttons, and
// that no override cursor was active while it was on screen. A wait cursor over the dialog would
// fail this check.
#define VERIFY_DELETE_QUESTION(answer)                                                                                 \
    do {                                                                                                               \
        QVERIFY2((answer).seen, "no question was asked");                                                              \
        QCOMPARE((answer).title, QStringLiteral("Message Talvero"));                                                   \
        QCOMPARE((answer).text, QStringLiteral("Selected files will be deleted. Continue?"));                          \
        QCOMPARE((answer).icon, QMessageBox::Warning);                                                                 \
        QCOMPARE((answer).buttons, QMessageBox::Yes | QMessageBox::No);                                                \
        QVERIFY2(!(answer).cursorOverridden, "the question was shown under an override cursor");                       \
    } while (false)

} // namespace

// QtTest runs each private slot as a test, in the order declared; initTestCase runs once before
// all of them and cleanup after each test function, once for every data row.
class TestFileList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void freshTable();
    void emptyListShowsHint_data();
    void emptyListShowsHint();
    void contextMenuOffersBothDeletions();
    void contextMenuDelete_data();
    void contextMenuDelete();
    void contextMenuDeleteFromDiskAsksFirst_data();
    void contextMenuDeleteFromDiskAsksFirst();
    void deleteFromDiskWithoutSelectionAsksNothing_data();
    void deleteFromDiskWithoutSelectionAsksNothing();

    void clickShowsFullPath_data();
    void clickShowsFullPath();
    void doubleClickArmsEditing_data();
    void doubleClickArmsEditing();

    void addFiles_data();
    void addFiles();
    void dragEnter_data();
    void dragEnter();
    void drop_data();
    void drop();
    void dropSkipsSpecialFiles();
    void markupPathShownLiterally_data();
    void markupPathShownLiterally();
    void namesThatBreakLinesShowSigns_data();
    void namesThatBreakLinesShowSigns();

    void sortByFileName_data();
    void sortByFileName();
    void sortKeepsOrderOfEqualNames();
    void headerClicksAlternateDirection();
    void sortEmptyList();
    void sortCarriesWarningMark();
    void sortCarriesEachRowsLook();
    void sortKeepsSelectedFiles_data();
    void sortKeepsSelectedFiles();

    void moveRows_data();
    void moveRows();

    void removeSelectedRows_data();
    void removeSelectedRows();
    void deleteKeyRemovesSelectedRows();
    void removeAllRows_data();
    void removeAllRows();

    void deleteFromDiskAnsweredNo();
    void deleteFromDiskAnsweredYes_data();
    void deleteFromDiskAnsweredYes();
    void droppedFilesAreDeletedOnlyAsNoted_data();
    void droppedFilesAreDeletedOnlyAsNoted();
    void deleteFromDiskWaitsForTheNotedIdentities();

private:
    QStringList createListed(Tabela& table, const QString& root, const QStringList& relative);
};

void TestFileList::initTestCase()
{
    // Test mode points QStandardPaths at locations kept only for tests, so any standard location
    // used during the run stays apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestFileList::cleanup()
{
    // Each test, including the ones that delete under a wait cursor, must restore the cursor it
    // overrode before it ends.
    QVERIFY2(!QApplication::overrideCursor(), "an override cursor was left behind");
}

// Creates the files and adds them in one call. It returns their absolute paths in the order asked,
// which equals listedPaths only when relative names no path twice; callers use the result as the
// list's starting order.
QStringList TestFileList::createListed(Tabela& table, const QString& root, const QStringList& relative)
{
    testsupport::createFiles(root, relative);
    const QStringList paths = testsupport::absolutePaths(root, relative);
    table.addFiles(paths);
    return paths;
}

void TestFileList::freshTable()
{
    Tabela table;
    // A fresh list has one column titled File Name, no rows, no listed paths and editing not
    // armed.
    QCOMPARE(table.columnCount(), 1);
    QVERIFY(table.horizontalHeaderItem(0));
    QCOMPARE(table.horizontalHeaderItem(0)->text(), QStringLiteral("File Name"));
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.listedCount(), 0);
    QVERIFY(table.listedPaths().isEmpty());
    QVERIFY(!table.isEditArmed());
    // Drops are accepted from the start, without any setup.
    QVERIFY(table.acceptDrops());
}

void TestFileList::emptyListShowsHint_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<bool>("removeAll");
    QTest::addColumn<bool>("shown");

    // The last two rows reach an empty list by two routes: removing every selected row, and
    // removeAllRows.
    QTest::addRow("new list") << QStringList() << QList<int>() << false << true;
    QTest::addRow("one file listed") << QStringList {"a.txt"} << QList<int>() << false << false;
    QTest::addRow("one of two rows removed") << QStringList {"a.txt", "b.txt"} << QList<int> {0} << false << false;
    QTest::addRow("every row removed") << QStringList {"a.txt", "b.txt"} << QList<int> {0, 1} << false << true;
    QTest::addRow("all rows removed at once") << QStringList {"a.txt", "b.txt"} << QList<int>() << true << true;
}

// The hint is drawn in the palette's placeholder colour, here one no other part of the list uses.
void TestFileList::emptyListShowsHint()
{
    QFETCH(QStringList, listed);
    QFETCH(QList<int>, removed);
    QFETCH(bool, removeAll);
    QFETCH(bool, shown);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    testsupport::createFiles(dir.path(), listed);
    Tabela table;
    QPalette palette = table.palette();
    // The palette's placeholder colour is set to pure magenta, which nothing else in the view
    // draws, so any magenta pixel must belong to the hint.
    const QColor placeholder(255, 0, 255);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    table.setPalette(palette);
    // A definite size gives the viewport room to paint the hint text.
    table.resize(400, 300);
    table.addFiles(testsupport::absolutePaths(dir.path(), listed));
    if (!removed.isEmpty()) {
        testsupport::selectRows(table, removed);
        table.removeSelectedRows();
    }
    if (removeAll)
        table.removeAllRows();

    QCOMPARE(table.showsEmptyHint(), shown);
    // grab renders the viewport into a pixmap, so the window does not need to be shown for the
    // paint check.
    const QImage viewport = table.viewport()->grab().toImage();
    int placeholderPixels = 0;
    for (int y = 0; y < viewport.height(); ++y) {
        for (int x = 0; x < viewport.width(); ++x) {
            const QColor pixel = viewport.pixelColor(x, y);
            // Loose thresholds also count antialiased edge pixels blended with the background. For
            // example, (255, 0, 255) and (230, 40, 220) are counted, while mid grey (128, 128,
            // 128) is not.
            if (pixel.red() > 200 && pixel.blue() > 200 && pixel.green() < 60)
                ++placeholderPixels;
        }
    }
    // On failure the message gives the number of magenta pixels found.
    QVERIFY2((placeholderPixels > 0) == shown, qPrintable(QString::number(placeholderPixels)));
    // The hint text itself is fixed and does not depend on the list's state.
    QCOMPARE(Tabela::emptyHint(), QStringLiteral("Drop files or folders here, or use Open Files"));
}

void TestFileList::contextMenuOffersBothDeletions()
{
    Tabela table;
    // The menu exists as soon as the list is built, before any right-click.
    QMenu* menu = contextMenuOf(table);
    QVERIFY(menu);
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts.append(action->text());
    // The order is part of what is checked: other tests trigger Delete as action 0 and Delete From
    // Disk as action 1.
    QCOMPARE(texts, QStringList({"Delete", "Delete From Disk"}));
    // Delete carries the standard Delete key, while Delete From Disk has no shortcut, so a key
    // press alone only ever reaches row removal.
    QCOMPARE(menu->actions().at(0)->shortcut(), QKeySequence(QKeySequence::Delete));
    QVERIFY(menu->actions().at(1)->shortcut().isEmpty());

    // The menu opens on an empty list too, with nothing chosen in advance.
    QVERIFY(testsupport::showAndActivate(table));
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const QPoint position = table.viewport()->rect().center();
    // The event carries the viewport position together with its global equivalent, as a real
    // right-click would.
    QContextMenuEvent request(QContextMenuEvent::Mouse, position, table.viewport()->mapToGlobal(position));
    QApplication::sendEvent(table.viewport(), &request);
    // QTRY_VERIFY keeps the event loop running until the popup has actually appeared.
    QTRY_VERIFY(menu->isVisible());
    // Nothing is highlighted in advance, so an Enter press cannot fire an entry on its own.
    QVERIFY(!menu->activeAction());
    // Closing the menu keeps the popup from outliving the table it belongs to.
    menu->close();
}

void TestFileList::contextMenuDelete_data()
{
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("expectedRows");

    QTest::addRow("empty list") << 0 << QList<int>() << QStringList();
    QTest::addRow("nothing selected") << 3 << QList<int>()
                                      << QStringList({"file0000.txt", "file0001.txt", "file0002.txt"});
    // With rows 0 and 2 of three selected, only file0001.txt is left.
    QTest::addRow("first and last of three") << 3 << QList<int>({0, 2}) << QStringList({"file0001.txt"});
}

void TestFileList::contextMenuDelete()
{
    QFETCH(int, fileCount);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, expectedRows);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    createListed(table, dir.path(), numberedNames(fileCount));
    const auto before = testsupport::snapshot(dir.path());
    testsupport::selectRows(table, selected);

    // The action is triggered directly, without opening the menu, so only what it does is tested.
    contextMenuOf(table)->actions().at(0)->trigger();

    QCOMPARE(testsupport::rowTexts(table), expectedRows);
    // The files sit directly in the temporary folder, so their relative paths equal their names.
    QCOMPARE(relativePaths(dir.path(), table.listedPaths()), expectedRows);
    VERIFY_INVARIANTS(table);
    // Delete only takes rows off the list; the folder must be byte for byte as before.
    QCOMPARE(testsupport::snapshot(dir.path()), before);
}

void TestFileList::contextMenuDeleteFromDiskAsksFirst_data()
{
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("answer");

    // The answer is kept as an int and cast back to QMessageBox::StandardButton when the test
    // runs.
    QTest::addRow("one of three selected, answered No") << 3 << QList<int>({1}) << int(QMessageBox::No);
    QTest::addRow("all selected, answered No") << 3 << QList<int>({0, 1, 2}) << int(QMessageBox::No);
}

void TestFileList::contextMenuDeleteFromDiskAsksFirst()
{
    QFETCH(int, fileCount);
    QFETCH(QList<int>, selected);
    QFETCH(int, answer);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    const QStringList paths = createListed(table, dir.path(), numberedNames(fileCount));
    const auto before = testsupport::snapshot(dir.path());
    testsupport::selectRows(table, selected);
    // With at least one row selected, the disk deletion entry is enabled.
    QVERIFY(contextMenuOf(table)->actions().at(1)->isEnabled());

    // The answering helper is created before the trigger, so it is in place when the question
    // comes up.
    const testsupport::MessageBoxAnswer question(static_cast<QMessageBox::StandardButton>(answer));
    contextMenuOf(table)->actions().at(1)->trigger();

    VERIFY_DELETE_QUESTION(question);
    // Answering No leaves the list, its order and the files as they were.
    QCOMPARE(table.listedPaths(), paths);
    VERIFY_INVARIANTS(table);
    QCOMPARE(testsupport::snapshot(dir.path()), before);
}

void TestFileList::deleteFromDiskWithoutSelectionAsksNothing_data()
{
    QTest::addColumn<int>("fileCount");

    // Both rows have nothing selected; one of them also has nothing listed at all.
    QTest::addRow("empty list") << 0;
    QTest::addRow("nothing selected") << 3;
}

// With no row selected there is nothing to delete: the menu entry is disabled, and the
// command asks nothing even when it is called.
void TestFileList::deleteFromDiskWithoutSelectionAsksNothing()
{
    QFETCH(int, fileCount);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    const QStringList paths = createListed(table, dir.path(), numberedNames(fileCount));
    const auto before = testsupport::snapshot(dir.path());
    QAction* deleteFromDisk = contextMenuOf(table)->actions().at(1);
    // With nothing selected, the entry starts out disabled.
    QVERIFY(!deleteFromDisk->isEnabled());

    const testsupport::MessageBoxAnswer question(QMessageBox::Yes);
    // Both the menu entry and the direct call are tried, so the outcome holds whichever route a
    // caller takes.
    deleteFromDisk->trigger();
    table.deleteSelectedFromDisk();
    // The short wait lets any question posted through the event loop appear before question.seen
    // is read.
    QTest::qWait(50);

    // If a question was shown after all, its text becomes the failure message.
    QVERIFY2(!question.seen, qPrintable(question.text));
    QCOMPARE(table.listedPaths(), paths);
    QCOMPARE(testsupport::snapshot(dir.path()), before);

    // A selection enables it; taking the selection away disables it again.
    if (fileCount > 0) {
        // This part needs a row to select, so it runs only when files are listed.
        testsupport::selectRows(table, {0});
        QVERIFY(deleteFromDisk->isEnabled());
        // Clearing the selection must disable the entry again without any other call.
        table.clearSelection();
        QVERIFY(!deleteFromDisk->isEnabled());
    }
}

void TestFileList::clickShowsFullPath_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("marked");

    QTest::addRow("first row, marked") << 0 << true;
    QTest::addRow("middle row, marked") << 1 << true;
    QTest::addRow("last row, marked") << 2 << true;
    // The unmarked row checks that a click on a plain row sets the full path too, and does not
    // just swap one tooltip for another.
    QTest::addRow("middle row without marks") << 1 << false;
}

void TestFileList::clickShowsFullPath()
{
    QFETCH(int, row);
    QFETCH(bool, marked);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    // Three files: one in a subfolder and one with no extension, so the tooltip must be the whole
    // path and not just the shown name.
    const QStringList paths = createListed(table, dir.path(), {"a.txt", "sub/b.txt", "c"});
    const auto before = testsupport::snapshot(dir.path());
    // Every row is marked first, so the test can see that a click clears only the clicked row's
    // mark.
    for (int other = 0; other < table.rowCount(); ++other)
        markWithWarning(table.item(other, 0));
    if (!marked) {
        table.item(row, 0)->setIcon(QIcon());
        table.item(row, 0)->setToolTip(QString());
    }
    // Real mouse events need the window shown, active and exposed.
    QVERIFY(testsupport::showAndActivate(table));
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    QSignalSpy clicks(&table, &QTableWidget::clicked);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(table, row));

    QCOMPARE(clicks.count(), 1);
    // The click drops the icon and puts the row's full path in its tooltip, in place of any mark.
    QVERIFY2(table.item(row, 0)->icon().isNull(), "the clicked row still shows an icon");
    QCOMPARE(table.item(row, 0)->toolTip(), paths.at(row));
    for (int other = 0; other < table.rowCount(); ++other) {
        if (other == row)
            continue;
        // Rows that were not clicked keep both their icon and their reason.
        QVERIFY2(showsWarningIcon(table.item(other, 0)), qPrintable(QStringLiteral("row %1 lost its mark").arg(other)));
        QCOMPARE(table.item(other, 0)->toolTip(), QStringLiteral("Can't rename a file"));
    }
    QCOMPARE(table.listedPaths(), paths);
    VERIFY_INVARIANTS(table);
    QCOMPARE(testsupport::snapshot(dir.path()), before);
}

void TestFileList::doubleClickArmsEditing_data()
{
    QTest::addColumn<int>("row");

    QTest::addRow("first row") << 0;
    QTest::addRow("middle row") << 1;
    QTest::addRow("last row") << 2;
}

void TestFileList::doubleClickArmsEditing()
{
    QFETCH(int, row);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    // The three rows cover the first, a middle and the last position.
    const QStringList paths = createListed(table, dir.path(), {"a.txt", "b.txt", "c.txt"});
    const auto before = testsupport::snapshot(dir.path());
    QVERIFY(testsupport::showAndActivate(table));
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Editing must start unarmed, so the arming seen later can only come from the double-click.
    QVERIFY(!table.isEditArmed());

    QSignalSpy doubleClicks(&table, &QTableWidget::doubleClicked);
    // A double-click reaches the view as a press and release followed by the double-click itself.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(table, row));
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(table, row));

    QCOMPARE(doubleClicks.count(), 1);
    // The first signal argument is the QModelIndex that was double-clicked; its row must be the
    // one aimed at.
    QCOMPARE(doubleClicks.at(0).at(0).toModelIndex().row(), row);
    QVERIFY2(table.isEditArmed(), qPrintable(QStringLiteral("a double-click on row %1 left editing unarmed").arg(row)));
    QCOMPARE(table.listedPaths(), paths);
    // Arming by itself changes no row's name, no path and no file.
    QCOMPARE(testsupport::rowTexts(table), QStringList({"a.txt", "b.txt", "c.txt"}));
    QCOMPARE(testsupport::snapshot(dir.path()), before);
}

void TestFileList::addFiles_data()
{
    // files are created on disk; batches are the separate addFiles calls, in order; expected is
    // the order the list ends with.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<QStringList>>("batches");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("order kept") << QStringList({"c.txt", "a.txt", "b.txt"})
                                << QList<QStringList>({{"c.txt", "a.txt", "b.txt"}})
                                << QStringList({"c.txt", "a.txt", "b.txt"});
    // A path repeated inside one batch is listed once, at its first place.
    QTest::addRow("a path given twice in one list")
        << QStringList({"a.txt", "b.txt"}) << QList<QStringList>({{"a.txt", "b.txt", "a.txt"}})
        << QStringList({"a.txt", "b.txt"});
    // A path that comes again in a later batch is not listed again, and keeps its old place.
    QTest::addRow("a path given again later")
        << QStringList({"a.txt", "b.txt", "c.txt"}) << QList<QStringList>({{"a.txt", "b.txt"}, {"c.txt", "a.txt"}})
        << QStringList({"a.txt", "b.txt", "c.txt"});
    // Paths are told apart exactly, so names that differ only in letter case are both listed.
    QTest::addRow("a path differing only in letter case")
        << QStringList({"photo.jpg", "Photo.jpg"}) << QList<QStringList>({{"photo.jpg"}, {"Photo.jpg"}})
        << QStringList({"photo.jpg", "Photo.jpg"});
    QTest::addRow("the same name in two folders")
        << QStringList({"one/x.txt", "two/x.txt"}) << QList<QStringList>({{"one/x.txt", "two/x.txt"}})
        << QStringList({"one/x.txt", "two/x.txt"});
    QTest::addRow("names without a dot or with several")
        << QStringList({"README", "archive.tar.gz", ".profile"})
        << QList<QStringList>({{"README", "archive.tar.gz", ".profile"}})
        << QStringList({"README", "archive.tar.gz", ".profile"});
    // A single empty batch adds nothing and leaves the invariants intact.
    QTest::addRow("an empty list") << QStringList() << QList<QStringList>({{}}) << QStringList();
}

void TestFileList::addFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QList<QStringList>, batches);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    testsupport::createFiles(dir.path(), files);
    const auto before = testsupport::snapshot(dir.path());
    Tabela table;

    for (const QStringList& batch : batches) {
        table.addFiles(testsupport::absolutePaths(dir.path(), batch));
        // The invariants are checked after each batch, so a failure points at the batch that broke
        // them.
        VERIFY_INVARIANTS(table);
    }

    QCOMPARE(table.listedPaths(), testsupport::absolutePaths(dir.path(), expected));
    // Files added this way get no tooltip; files that come in through a drop show their full path
    // instead, as the drop test checks.
    for (int row = 0; row < table.rowCount(); ++row)
        QVERIFY2(table.item(row, 0)->toolTip().isEmpty(), qPrintable(QStringLiteral("row %1 has a tooltip").arg(row)));
    QCOMPARE(testsupport::snapshot(dir.path()), before);
}

void TestFileList::dragEnter_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    // Any local file URL will do here; only the kind of data matters to the drag.
    const QList<QUrl> localFile {QUrl::fromLocalFile(QDir::tempPath())};
    QTest::addRow("a local file") << localFile << QString() << true;
    // A web link is still accepted at this stage; the drop test shows that such links are then
    // skipped.
    QTest::addRow("a web link") << QList<QUrl>({QUrl("https://dravonix.example/talvero")}) << QString() << true;
    QTest::addRow("text and a file") << localFile << QStringLiteral("some text") << true;
    // Plain text is refused even when it looks like a path.
    QTest::addRow("text only") << QList<QUrl>() << QStringLiteral("/tmp/a.txt") << false;
    QTest::addRow("no data") << QList<QUrl>() << QString() << false;
}

void TestFileList::dragEnter()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    Tabela table;
    QMimeData data;
    // URLs and text are set only when the row has them, so the "no data" row sends completely
    // empty mime data.
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isNull())
        data.setText(text);
    // The drag proposes a copy at an arbitrary point near the corner of the viewport.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table.viewport(), &enter);

    QCOMPARE(enter.isAccepted(), accepted);
    // An accepted drag takes the copy action, so the source is never asked to move or remove
    // anything.
    if (accepted)
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
}

void TestFileList::drop_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    // "link>target", both relative to the test folder
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("expected");
    // Files dropped one by one keep their order; a folder's walk has none of its own.
    QTest::addColumn<bool>("ordered");

    // Each row gives files to create, empty folders to create, links to make, paths to drop, the
    // expected listed paths, and whether their order is fixed.
    QTest::addRow("files in the order dropped")
        << QStringList({"c.txt", "a.txt", "b"}) << QStringList() << QStringList()
        << QStringList({"c.txt", "a.txt", "b"}) << QStringList({"c.txt", "a.txt", "b"}) << true;
    QTest::addRow("a file dropped twice") << QStringList({"a.txt"}) << QStringList() << QStringList()
                                          << QStringList({"a.txt", "a.txt"}) << QStringList({"a.txt"}) << true;
    // Files at every depth inside d are listed; top.txt lies outside d and the empty folder
    // d/s1/empty adds nothing.
    QTest::addRow("folder nested at every depth")
        << QStringList({"top.txt", "d/a.txt", "d/s1/b.txt", "d/s1/s2/c.txt", "d/s1/s2/s3/d.txt", "d/t/e"})
        << QStringList({"d/s1/empty"}) << QStringList() << QStringList({"d"})
        << QStringList({"d/a.txt", "d/s1/b.txt", "d/s1/s2/c.txt", "d/s1/s2/s3/d.txt", "d/t/e"}) << false;
    // The web link is skipped and x.txt, dropped after it, is still listed.
    QTest::addRow("web link skipped") << QStringList({"x.txt"}) << QStringList() << QStringList()
                                      << QStringList({"https://dravonix.example/x.txt", "x.txt"})
                                      << QStringList({"x.txt"}) << true;
    // gone.txt and gone/ never exist, so only x.txt is listed.
    QTest::addRow("missing path skipped")
        << QStringList({"x.txt"}) << QStringList() << QStringList() << QStringList({"gone.txt", "x.txt", "gone/"})
        << QStringList({"x.txt"}) << true;
    // A hidden name is skipped, and so is everything inside a hidden folder such as d/.cache.
    QTest::addRow("hidden files and folders not listed")
        << QStringList({"d/shown.txt", "d/.hidden.txt", "d/.cache/inside.txt", "d/sub/.h", "d/sub/v"}) << QStringList()
        << QStringList() << QStringList({"d"}) << QStringList({"d/shown.txt", "d/sub/v"}) << false;
    QTest::addRow("empty folder") << QStringList() << QStringList({"d"}) << QStringList() << QStringList({"d"})
                                  << QStringList() << false;
    QTest::addRow("folder holding only hidden files") << QStringList({"d/.a", "d/.b/c.txt"}) << QStringList()
                                                      << QStringList() << QStringList({"d"}) << QStringList() << false;
    // d/link points at the folder outside; its o.txt is not reached through the link.
    QTest::addRow("link to a folder not followed")
        << QStringList({"outside/o.txt", "d/y.txt"}) << QStringList() << QStringList({"d/link>outside"})
        << QStringList({"d"}) << QStringList({"d/y.txt"}) << false;
    // In both orders a file dropped together with its own folder is listed only once.
    QTest::addRow("file dropped before its folder")
        << QStringList({"d/a.txt", "d/b.txt"}) << QStringList() << QStringList() << QStringList({"d/a.txt", "d"})
        << QStringList({"d/a.txt", "d/b.txt"}) << false;
    QTest::addRow("file dropped after its folder")
        << QStringList({"d/a.txt", "d/b.txt"}) << QStringList() << QStringList() << QStringList({"d", "d/b.txt"})
        << QStringList({"d/a.txt", "d/b.txt"}) << false;
    // A trailing slash on the folder makes no difference to what is found.
    QTest::addRow("folder given with a final slash")
        << QStringList({"d/a.txt", "d/s/b.txt"}) << QStringList() << QStringList() << QStringList({"d/"})
        << QStringList({"d/a.txt", "d/s/b.txt"}) << false;
}

void TestFileList::drop()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, links);
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, expected);
    QFETCH(bool, ordered);

#ifdef Q_OS_WIN
    // Only the rows that make links are skipped on Windows.
    if (!links.isEmpty())
        QSKIP(testsupport::windowsHasNoPlainLinks);
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    testsupport::createFiles(dir.path(), files);
    for (const QString& folder : folders)
        QVERIFY(QDir(dir.path()).mkpath(folder));
    for (const QString& link : links) {
        // "d/link>outside" splits into the link "d/link" and the target "outside";
        // QFile::link(target, link) then makes dir/d/link point at dir/outside.
        const QStringList ends = link.split(QLatin1Char('>'));
        QVERIFY(QFile::link(dir.path() + QLatin1Char('/') + ends.at(1), dir.path() + QLatin1Char('/') + ends.at(0)));
    }
    // The snapshot is taken after the links exist, so the final comparison covers only what the
    // drops did.
    const auto before = testsupport::snapshot(dir.path());
    Tabela table;

    // dropUrls reports whether the drag was accepted; a refused drag ends the test here.
    QVERIFY2(testsupport::dropUrls(table, testsupport::urlsFor(dir.path(), dropped)), "the drag was refused");

    VERIFY_INVARIANTS(table);
    const QStringList listed = relativePaths(dir.path(), table.listedPaths());
    // A folder's walk has no fixed order, so those rows compare sorted lists.
    if (ordered)
        QCOMPARE(listed, expected);
    else
        QCOMPARE(testsupport::sorted(listed), testsupport::sorted(expected));
    // Every dropped row shows its full path as its tooltip.
    for (int row = 0; row < table.rowCount(); ++row)
        QCOMPARE(table.item(row, 0)->toolTip(), table.listedPaths().at(row));

    // The same drop again finds everything listed already.
    const QStringList firstDrop = table.listedPaths();
    // Dropping the same paths again must add nothing and change no order.
    QVERIFY(testsupport::dropUrls(table, testsupport::urlsFor(dir.path(), dropped)));
    QCOMPARE(table.listedPaths(), firstDrop);
    VERIFY_INVARIANTS(table);
    QCOMPARE(testsupport::snapshot(dir.path()), before);
}

// Only files that can be renamed like files reach the list: named pipes, sockets and
// dangling links are skipped, dropped directly or found in a dropped folder.
void TestFileList::dropSkipsSpecialFiles()
{
#ifdef Q_OS_WIN
    // Named pipes and sockets are no entries of a Windows folder either: nothing special is left.
    QSKIP(testsupport::windowsHasNoPlainLinks);
#endif
    QTemporaryDir dir;
    // Everything is made in a subfolder, so the drop of the whole folder below takes in exactly
    // these entries.
    const QString folder = dir.path() + QStringLiteral("/dropped");
    testsupport::createFiles(folder, {QStringLiteral("plain.txt")});
    // One link points at an existing plain file and another at gone.txt, which is never created.
    QVERIFY(QFile::link(folder + QStringLiteral("/plain.txt"), folder + QStringLiteral("/link.txt")));
    QVERIFY(QFile::link(folder + QStringLiteral("/gone.txt"), folder + QStringLiteral("/dangling.txt")));
    QStringList special;
    // Named pipes and sockets, where the system has them.
#ifdef Q_OS_UNIX
    QVERIFY(testsupport::createPipe(folder + QStringLiteral("/pipe")));
    QVERIFY(testsupport::createSocket(folder + QStringLiteral("/socket")));
    special << QStringLiteral("pipe") << QStringLiteral("socket");
#endif
    // Whatever the system, the dangling link is in the list of special entries.
    special << QStringLiteral("dangling.txt");

    Tabela table;
    // Dropping the special entries one by one lists nothing at all.
    QVERIFY(testsupport::dropUrls(table, testsupport::urlsFor(folder, special)));
    QCOMPARE(table.rowCount(), 0);

    // Dropping the folder lists the plain file and the link to it; a link to a regular file counts
    // as a file.
    QVERIFY(testsupport::dropUrls(table, {QUrl::fromLocalFile(folder)}));
    QStringList listed = table.listedPaths();
    // The walk's order is not fixed, so the paths are sorted before the comparison.
    listed.sort();
    QCOMPARE(listed, QStringList({folder + QStringLiteral("/link.txt"), folder + QStringLiteral("/plain.txt")}));
    QCOMPARE(table.listedCount(), 2);
}

void TestFileList::markupPathShownLiterally_data()
{
    QTest::addColumn<QString>("relativePath");

    // Each name mixes tags, entities or ampersands that a rich-text tooltip would otherwise treat
    // as markup.
    QTest::addRow("tags in folder and name") << QStringLiteral("<b>x</b>.txt");
    QTest::addRow("a tag in the name") << QStringLiteral("<i>slanted.txt");
    QTest::addRow("ampersand") << QStringLiteral("a&b.txt");
    QTest::addRow("escaped less-than") << QStringLiteral("a&lt;b.txt");
    QTest::addRow("tag with two spaces") << QStringLiteral("<u>two  spaces</u>.txt");
}

void TestFileList::markupPathShownLiterally()
{
    QFETCH(QString, relativePath);

#ifdef Q_OS_WIN
    // Only the names holding a tag are skipped on Windows.
    if (relativePath.contains(QLatin1Char('<')))
        QSKIP(testsupport::windowsRefusesTheName);
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The odd name goes first, so its row is row 0; plain.txt keeps the list at two rows.
    testsupport::createFiles(dir.path(), {relativePath, "plain.txt"});
    const QString path = dir.path() + QLatin1Char('/') + relativePath;
    Tabela table;

    QVERIFY(testsupport::dropUrls(table, testsupport::urlsFor(dir.path(), {relativePath, "plain.txt"})));
    QCOMPARE(table.listedPaths().first(), path);
    // shownText turns the tooltip into the text a reader would see, which must be the path
    // character for character, tags and entities included.
    QCOMPARE(testsupport::shownText(table.item(0, 0)->toolTip()), path);

    // The tooltip is cleared first, so the click below has to set it again on its own.
    table.item(0, 0)->setToolTip(QString());
    QVERIFY(testsupport::showAndActivate(table));
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(table, 0));
    QCOMPARE(testsupport::shownText(table.item(0, 0)->toolTip()), path);

    // A file that cannot be deleted is marked with its path, and why.
    QVERIFY(QFile::remove(path));
    testsupport::selectRows(table, {0});
    const testsupport::MessageBoxAnswer question(QMessageBox::Yes);
    table.deleteSelectedFromDisk();
    VERIFY_DELETE_QUESTION(question);
    // The refused row stays, and plain.txt, which was not selected, stays as well.
    QCOMPARE(table.rowCount(), 2);
    QVERIFY(showsWarningIcon(table.item(0, 0)));
    // The marked tooltip has the path on its first line and the reason on its last.
    const QStringList shown = testsupport::shownText(table.item(0, 0)->toolTip()).split(QLatin1Char('\n'));
    QCOMPARE(shown.first(), path);
    QCOMPARE(shown.last(), QStringLiteral("The file is not there any more"));
}

void TestFileList::namesThatBreakLinesShowSigns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    // The second column is the name as painted, with a visible sign in place of each line break.
    QTest::addRow("newline") << QStringLiteral("new\nline.txt") << QStringLiteral("new\u23CEline.txt");
    QTest::addRow("newline at the end") << QStringLiteral("a.txt\n") << QStringLiteral("a.txt\u23CE");
    // A tab breaks no line, and shows as it is.
    QTest::addRow("tab and carriage return") << QStringLiteral("a\tb\rc.txt") << QStringLiteral("a\tb\u240Dc.txt");
    // A Unicode line separator gets the same sign as a newline.
    QTest::addRow("line separator") << QStringLiteral("a\u2028b.txt") << QStringLiteral("a\u23CEb.txt");
}

// A name that holds a newline (or another character that would break its line) shows a sign
// in its place, in its row as in its tooltips; the file keeps its name, and so does the list.
void TestFileList::namesThatBreakLinesShowSigns()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
#ifdef Q_OS_WIN
    // Names holding any character below 0x20 cannot be created on Windows, so those rows are
    // skipped there.
    for (const QChar character : name) {
        if (character.unicode() < 0x20)
            QSKIP(testsupport::windowsRefusesTheName);
    }
#endif

    // From here on, table lists name first and other.txt second.
    testsupport::ListedFolder folder({name, QStringLiteral("other.txt")});
    Tabela& table = folder.table;
    const QString path = folder.path(name);
    QCOMPARE(table.listedPaths().first(), path);
    // The cell keeps the raw name; only what is painted and shown in tooltips changes.
    QCOMPARE(table.item(0, 0)->text(), name);
    // The delegate's displayText is what the view paints for a cell. A delegate that is not a
    // QStyledItemDelegate gives an empty string, which fails the comparisons below.
    const auto painted = [&table](int row) {
        const QModelIndex index = table.model()->index(row, 0);
        const auto* delegate = qobject_cast<const QStyledItemDelegate*>(table.itemDelegateForIndex(index));
        return delegate ? delegate->displayText(index.data(), QLocale()) : QString();
    };
    QCOMPARE(painted(0), shown);
    QCOMPARE(painted(1), QStringLiteral("other.txt"));

    QVERIFY(testsupport::showAndActivate(table));
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(table, 0));
    // After a click the tooltip shows the full path with the same signs.
    QCOMPARE(testsupport::shownText(table.item(0, 0)->toolTip()), folder.path(shown));

    // A refused rename names both paths with the signs too.
    testsupport::createFiles(folder.dir.path(), {QStringLiteral("x") + name});
    testsupport::selectRows(table, {0});
    table.table_ubaci(QStringLiteral("x"), true, false, false, 0);
    QVERIFY(showsWarningIcon(table.item(0, 0)));
    const QString failure = testsupport::shownText(table.item(0, 0)->toolTip());
    QVERIFY2(failure.contains(folder.path(QStringLiteral("x") + shown)), qPrintable(failure));
    QVERIFY2(failure.contains(folder.path(shown)), qPrintable(failure));
    // The raw name must not appear anywhere in the failure text; only the signed form may.
    QVERIFY2(!failure.contains(name), qPrintable(failure));
    QCOMPARE(table.listedPaths().first(), path);
    // The refused rename leaves both the listed path and the file in place.
    QVERIFY(QFileInfo::exists(path));
}

void TestFileList::sortByFileName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");

    // Letter case is ignored and ties keep their given order, so A.txt stays ahead of a.txt both
    // ascending and descending.
    QTest::addRow("letter case ignored, ties kept")
        << QStringList({"b.txt", "A.txt", "a.txt"}) << QStringList({"A.txt", "a.txt", "b.txt"})
        << QStringList({"b.txt", "A.txt", "a.txt"});
    // The underscore sorts before any letter, and B.txt lands after a.txt because case is ignored.
    QTest::addRow("capital letters after the underscore")
        << QStringList({"B.txt", "_a.txt", "a.txt"}) << QStringList({"_a.txt", "a.txt", "B.txt"})
        << QStringList({"B.txt", "a.txt", "_a.txt"});
    // Digits are compared one character at a time, so "10" comes before "2" because '1' comes
    // before '2'.
    QTest::addRow("digits one by one") << QStringList({"9.txt", "10.txt", "2.txt"})
                                       << QStringList({"10.txt", "2.txt", "9.txt"})
                                       << QStringList({"9.txt", "2.txt", "10.txt"});
    // A name that is a prefix of another comes first, and '.' comes before 'b', which gives a,
    // a.txt, ab.
    QTest::addRow("a shorter name first")
        << QStringList({"ab", "a.txt", "a"}) << QStringList({"a", "a.txt", "ab"}) << QStringList({"ab", "a.txt", "a"});
    // Accented capitals sort after every plain letter, even after z.
    QTest::addRow("accented letters after plain ones")
        << QStringList({"Ärger.txt", "zebra.txt", "Bär.txt"}) << QStringList({"Bär.txt", "zebra.txt", "Ärger.txt"})
        << QStringList({"Ärger.txt", "zebra.txt", "Bär.txt"});
    // Each name starts with a four-byte UTF-8 sequence, which becomes a surrogate pair in QString;
    // the expected ascending order reverses the given one.
    QTest::addRow("letters outside the basic plane lowered")
        << QStringList({QString::fromUtf8("\xF0\x90\x90\x81.txt"), QString::fromUtf8("\xF0\x90\x90\xA8.txt")})
        << QStringList({QString::fromUtf8("\xF0\x90\x90\xA8.txt"), QString::fromUtf8("\xF0\x90\x90\x81.txt")})
        << QStringList({QString::fromUtf8("\xF0\x90\x90\x81.txt"), QString::fromUtf8("\xF0\x90\x90\xA8.txt")});
}

void TestFileList::sortByFileName()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    createListed(table, dir.path(), names);
    const auto before = testsupport::snapshot(dir.path());

    table.sortAscending();
    QCOMPARE(testsupport::rowTexts(table), ascending);
    QCOMPARE(table.listedPaths(), testsupport::absolutePaths(dir.path(), ascending));
    VERIFY_INVARIANTS(table);

    // The list is rebuilt in its given order before the descending sort, so that sort does not
    // start from the ascending result.
    table.removeAllRows();
    table.addFiles(testsupport::absolutePaths(dir.path(), names));
    table.sortDescending();
    QCOMPARE(testsupport::rowTexts(table), descending);
    QCOMPARE(table.listedPaths(), testsupport::absolutePaths(dir.path(), descending));
    VERIFY_INVARIANTS(table);
    QCOMPARE(testsupport::snapshot(dir.path()), before);
}

void TestFileList::sortKeepsOrderOfEqualNames()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    // Three of the five names are "same" in some letter case, in folders three, one and two, in
    // that listed order.
    createListed(table, dir.path(), {"three/same.txt", "one/z.txt", "one/same.txt", "two/a.txt", "two/Same.txt"});

    // The tied names keep their listed order three, one, two between a.txt and z.txt.
    table.sortAscending();
    QCOMPARE(relativePaths(dir.path(), table.listedPaths()),
             QStringList({"two/a.txt", "three/same.txt", "one/same.txt", "two/Same.txt", "one/z.txt"}));
    VERIFY_INVARIANTS(table);

    // Descending keeps the tied names in the same order again, so it is not a plain reversal of
    // ascending.
    table.sortDescending();
    QCOMPARE(relativePaths(dir.path(), table.listedPaths()),
             QStringList({"one/z.txt", "three/same.txt", "one/same.txt", "two/Same.txt", "two/a.txt"}));
    VERIFY_INVARIANTS(table);

    // Each row still leads to its own file.
    for (int row = 0; row < table.rowCount(); ++row) {
        const QString path = table.listedPaths().at(row);
        // The check expects each file to hold its own relative path as its contents, so a row left
        // pointing at the wrong file fails here.
        QCOMPARE(testsupport::readFile(path), relativePaths(dir.path(), {path}).first().toUtf8());
    }
}

void TestFileList::headerClicksAlternateDirection()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    createListed(table, dir.path(), {"b.txt", "c.txt", "a.txt"});
    QVERIFY(testsupport::showAndActivate(table));
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QHeaderView* header = table.horizontalHeader();
    // The middle of section 0, in header viewport coordinates, where the clicks below land.
    const QPoint onHeader(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2);
    const auto clickHeader = [&] { QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, onHeader); };
    const QStringList up {"a.txt", "b.txt", "c.txt"};
    const QStringList down {"c.txt", "b.txt", "a.txt"};

    // Starting descending shows that the first header click sorts ascending whatever the list's
    // current order.
    table.sortDescending();
    QCOMPARE(testsupport::rowTexts(table), down);

    clickHeader();
    QCOMPARE(testsupport::rowTexts(table), up);
    clickHeader();
    QCOMPARE(testsupport::rowTexts(table), down);
    clickHeader();
    QCOMPARE(testsupport::rowTexts(table), up);

    // The toolbar's commands do not change what the next click does.
    table.sortDescending();
    // Three clicks ended on ascending, so this click gives descending even though sortDescending
    // just ran; the next pair shows the same thing the other way round.
    clickHeader();
    QCOMPARE(testsupport::rowTexts(table), down);
    table.sortAscending();
    clickHeader();
    QCOMPARE(testsupport::rowTexts(table), up);
    VERIFY_INVARIANTS(table);
}

void TestFileList::sortEmptyList()
{
    Tabela table;
    // ignoreMessage also fails the test if the message is not emitted, so an empty list must still
    // log it once for each sort call.
    QTest::ignoreMessage(QtDebugMsg, "pocetak soritanja");
    table.sortAscending();
    QTest::ignoreMessage(QtDebugMsg, "pocetak soritanja");
    table.sortDescending();
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.listedCount(), 0);
    QVERIFY(table.listedPaths().isEmpty());
}

void TestFileList::sortCarriesWarningMark()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    const QStringList paths = createListed(table, dir.path(), {"c.txt", "a.txt", "b.txt", "d.txt"});
    // Row 0 holds c.txt, so the mark has to follow c.txt through both sorts.
    markWithWarning(table.item(0, 0));

    table.sortAscending();
    QCOMPARE(testsupport::rowTexts(table), QStringList({"a.txt", "b.txt", "c.txt", "d.txt"}));
    for (int row = 0; row < table.rowCount(); ++row) {
        // The mark is looked up by path: only c.txt's row may show the icon and the reason.
        const bool marked = table.listedPaths().at(row) == paths.at(0);
        QCOMPARE(showsWarningIcon(table.item(row, 0)), marked);
        QCOMPARE(table.item(row, 0)->toolTip(), marked ? QStringLiteral("Can't rename a file") : QString());
    }

    table.sortDescending();
    // Descending gives d, c, b, a, so c.txt, with its mark, is at row 1.
    QCOMPARE(table.listedPaths().at(1), paths.at(0));
    QVERIFY(showsWarningIcon(table.item(1, 0)));
    VERIFY_INVARIANTS(table);
}

// Rows that look alike may keep their cells where they are; every other look (the full path
// as a tooltip or none, a mark, a colour) goes with its file.
void TestFileList::sortCarriesEachRowsLook()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    // Rows 0 to 2 are added with no tooltip, rows 3 to 6 come from the dropped folder's listing
    // with their paths as tooltips, and rows 7 to 9 are added again: ten rows in all.
    createListed(table, dir.path(), {"k.txt", "c.txt", "h.txt"});
    testsupport::createFiles(dir.path(), {"dropped/j.txt", "dropped/a.txt", "dropped/e.txt", "dropped/b.txt"});
    table.listLocalPaths({QFile::encodeName(dir.filePath(QStringLiteral("dropped")))});
    createListed(table, dir.path(), {"f.txt", "d.txt", "g.txt"});
    QCOMPARE(table.rowCount(), 10);

    // Row 1 is c.txt and row 8 is d.txt; rows 3 and 5 are whichever dropped files the listing put
    // there.
    markWithWarning(table.item(1, 0));
    table.item(3, 0)->setForeground(Qt::red);
    table.item(5, 0)->setIcon(QIcon(QString())); // as a click on the row leaves it
    // Row 8's foreground is set and then reset, so whatever ForegroundRole holds after that must
    // travel with d.txt.
    table.item(8, 0)->setForeground(Qt::blue);
    table.item(8, 0)->setForeground(QBrush());

    struct Look
    {
        QString text;
        QString toolTip;
        bool warning;
        QVariant foreground;
        // Looks compare field by field through std::tie, with the foreground compared as the raw
        // QVariant.
        bool operator==(const Look& other) const
        {
            return std::tie(text, toolTip, warning, foreground)
                == std::tie(other.text, other.toolTip, other.warning, other.foreground);
        }
    };
    // Keyed by path, so the comparison does not depend on which row a file ends up in.
    const auto looks = [&table] {
        QHash<QString, Look> byPath;
        for (int row = 0; row < table.rowCount(); ++row) {
            const QTableWidgetItem* name = table.item(row, 0);
            byPath.insert(table.listedPaths().at(row),
                          Look {name->text(), name->toolTip(), showsWarningIcon(name), name->data(Qt::ForegroundRole)});
        }
        return byPath;
    };
    const QHash<QString, Look> before = looks();
    // Both kinds of tooltip are present, so the checks below cover rows that have one and rows
    // that have none.
    QVERIFY(!before.value(dir.filePath(QStringLiteral("dropped/a.txt"))).toolTip.isEmpty());
    QVERIFY(before.value(dir.filePath(QStringLiteral("d.txt"))).toolTip.isEmpty());

    table.sortAscending();
    // Names run from a.txt to k.txt, so dropped/a.txt leads ascending and k.txt leads descending.
    QCOMPARE(table.listedPaths().first(), dir.filePath(QStringLiteral("dropped/a.txt")));
    QVERIFY(looks() == before);
    table.sortDescending();
    QCOMPARE(table.listedPaths().first(), dir.filePath(QStringLiteral("k.txt")));
    QVERIFY(looks() == before);
    VERIFY_INVARIANTS(table);
}

void TestFileList::sortKeepsSelectedFiles_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QList<int>>("selected");

    QTest::addRow("ascending, one file") << false << QList<int>({0});
    QTest::addRow("ascending, scattered files") << false << QList<int>({0, 2, 3});
    QTest::addRow("descending, scattered files") << true << QList<int>({1, 4});
    QTest::addRow("descending, nothing selected") << true << QList<int>();
}

void TestFileList::sortKeepsSelectedFiles()
{
    QFETCH(bool, descending);
    QFETCH(QList<int>, selected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    createListed(table, dir.path(), {"d.txt", "b.txt", "e.txt", "a.txt", "c.txt"});
    testsupport::selectRows(table, selected);
    // Paths are taken before the sort, because the row numbers will change.
    const QStringList selectedPaths = pathsOfRows(table, selected);
    // The current cell goes with its file too, and the selection stays as it is.
    table.selectionModel()->setCurrentIndex(table.model()->index(2, 0), QItemSelectionModel::NoUpdate);
    const QString currentPath = table.listedPaths().at(2);

    if (descending)
        table.sortDescending();
    else
        table.sortAscending();

    // Sorted path lists compare the selected files whatever rows they land on.
    QCOMPARE(testsupport::sorted(pathsOfRows(table, testsupport::selectedRows(table))),
             testsupport::sorted(selectedPaths));
    // The current cell must still be on e.txt after the sort.
    QCOMPARE(table.listedPaths().at(table.currentRow()), currentPath);
    VERIFY_INVARIANTS(table);
}

void TestFileList::moveRows_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<int>>("selectedAfter");
    // -1 where no row moved
    QTest::addColumn<int>("currentAfter");

    // names("abc") gives a.txt, b.txt, c.txt.
    const auto names = [](const char* letters) {
        QStringList list;
        for (const char* letter = letters; *letter; ++letter)
            list.append(QStringLiteral("%1.txt").arg(QLatin1Char(*letter)));
        return list;
    };

    // A selected first row cannot go up: nothing moves and the selection ends empty, so the
    // current row is not checked.
    QTest::addRow("up: first row alone") << false << QList<int>({0}) << names("abcde") << QList<int>() << -1;
    // b moves up past a, which stays selected at the top and gets pushed down; only b, now at row
    // 0, stays selected and current.
    QTest::addRow("up: rows 0 and 1") << false << QList<int>({0, 1}) << names("bacde") << QList<int>({0}) << 0;
    QTest::addRow("up: last row") << false << QList<int>({4}) << names("abced") << QList<int>({3}) << 3;
    // b moves above a and d moves above c, giving badce; b and d end at rows 0 and 2, and the
    // lower one, 2, is current.
    QTest::addRow("up: rows 1 and 3") << false << QList<int>({1, 3}) << names("badce") << QList<int>({0, 2}) << 2;
    QTest::addRow("up: rows 0, 2 and 4") << false << QList<int>({0, 2, 4}) << names("acbed") << QList<int>({1, 3}) << 3;
    QTest::addRow("up: rows 1 and 2 together")
        << false << QList<int>({1, 2}) << names("bcade") << QList<int>({0, 1}) << 1;
    // Every row below a moves up one place in turn, which pushes a to the end: bcdea, with rows 0
    // to 3 selected and row 3 current.
    QTest::addRow("up: every row") << false << QList<int>({0, 1, 2, 3, 4}) << names("bcdea") << QList<int>({0, 1, 2, 3})
                                   << 3;
    QTest::addRow("up: nothing selected") << false << QList<int>() << names("abcde") << QList<int>() << -1;
    QTest::addRow("down: rows 3 and 4") << true << QList<int>({3, 4}) << names("abced") << QList<int>({4}) << 4;
    QTest::addRow("down: last row alone") << true << QList<int>({4}) << names("abcde") << QList<int>() << -1;
    QTest::addRow("down: first row") << true << QList<int>({0}) << names("bacde") << QList<int>({1}) << 1;
    // a moves below b and c moves below d, giving badce; rows 1 and 3 are selected, and the upper
    // one, 1, is current.
    QTest::addRow("down: rows 0 and 2") << true << QList<int>({0, 2}) << names("badce") << QList<int>({1, 3}) << 1;
    QTest::addRow("down: rows 1 and 2 together")
        << true << QList<int>({1, 2}) << names("adbce") << QList<int>({2, 3}) << 2;
    // Every row above e moves down one place, which pushes e to the top: eabcd, with rows 1 to 4
    // selected and row 1 current.
    QTest::addRow("down: every row") << true << QList<int>({0, 1, 2, 3, 4}) << names("eabcd")
                                     << QList<int>({1, 2, 3, 4}) << 1;
    QTest::addRow("down: nothing selected") << true << QList<int>() << names("abcde") << QList<int>() << -1;
}

void TestFileList::moveRows()
{
    QFETCH(bool, down);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, selectedAfter);
    QFETCH(int, currentAfter);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    createListed(table, dir.path(), {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"});
    const auto before = testsupport::snapshot(dir.path());
    testsupport::selectRows(table, selected);
    // Moving rows must not emit cellChanged for any cell.
    QSignalSpy cellChanges(&table, &QTableWidget::cellChanged);

    if (down)
        table.moveRowsDown();
    else
        table.moveRowsUp();

    QCOMPARE(testsupport::rowTexts(table), expected);
    QCOMPARE(table.listedPaths(), testsupport::absolutePaths(dir.path(), expected));
    VERIFY_INVARIANTS(table);
    QCOMPARE(testsupport::selectedRows(table), selectedAfter);
    if (currentAfter >= 0)
        QCOMPARE(table.currentRow(), currentAfter);
    QVERIFY2(cellChanges.isEmpty(), qPrintable(QStringLiteral("%1 cell changes raised").arg(cellChanges.count())));
    QCOMPARE(testsupport::snapshot(dir.path()), before);
}

void TestFileList::removeSelectedRows_data()
{
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<QList<int>>("selected");

    QTest::addRow("rows 1 and 3 of five") << 5 << QList<int>({1, 3});
    QTest::addRow("first and last") << 5 << QList<int>({0, 4});
    QTest::addRow("three together") << 5 << QList<int>({1, 2, 3});
    QTest::addRow("every row") << 5 << QList<int>({0, 1, 2, 3, 4});
    QTest::addRow("nothing selected") << 5 << QList<int>();
    // Long lists check removal spread across many rows: 200 of 400 from row 0, and 200 of 401 from
    // row 1.
    QTest::addRow("every second of 400 from the first") << 400 << everySecondRow(400, 0);
    QTest::addRow("every second of 401 from the second") << 401 << everySecondRow(401, 1);
}

void TestFileList::removeSelectedRows()
{
    QFETCH(int, fileCount);
    QFETCH(QList<int>, selected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    const QStringList paths = createListed(table, dir.path(), numberedNames(fileCount));
    const auto before = testsupport::snapshot(dir.path());
    testsupport::selectRows(table, selected);
    QStringList expected;
    QStringList removed;
    // Unselected paths keep their order in expected; selected ones go to removed.
    for (int row = 0; row < fileCount; ++row)
        (selected.contains(row) ? removed : expected).append(paths.at(row));

    table.removeSelectedRows();

    QCOMPARE(table.listedPaths(), expected);
    QCOMPARE(table.listedCount(), int(expected.size()));
    VERIFY_INVARIANTS(table);
    // No selection is left behind on the remaining rows.
    QVERIFY(testsupport::selectedRows(table).isEmpty());
    QCOMPARE(testsupport::snapshot(dir.path()), before);

    // A removed file can be listed again.
    table.addFiles(removed);
    // Re-added paths go to the end, after the rows that stayed.
    QCOMPARE(table.listedPaths(), expected + removed);
    VERIFY_INVARIANTS(table);
}

void TestFileList::deleteKeyRemovesSelectedRows()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    const QStringList paths = createListed(table, dir.path(), numberedNames(5));
    const auto before = testsupport::snapshot(dir.path());
    QVERIFY(testsupport::showAndActivate(table));
    // The key event needs an active window with focus on the table.
    QVERIFY(QTest::qWaitForWindowActive(&table));
    table.setFocus();
    testsupport::selectRows(table, {1, 3});

    // The Delete key takes the selected rows off the list only; the files stay on disk.
    QTest::keyClick(&table, Qt::Key_Delete);

    QCOMPARE(table.listedPaths(), QStringList({paths.at(0), paths.at(2), paths.at(4)}));
    VERIFY_INVARIANTS(table);
    QCOMPARE(testsupport::snapshot(dir.path()), before);
}

void TestFileList::removeAllRows_data()
{
    QTest::addColumn<int>("fileCount");

    QTest::addRow("empty list") << 0;
    QTest::addRow("five files") << 5;
}

void TestFileList::removeAllRows()
{
    QFETCH(int, fileCount);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    const QStringList paths = createListed(table, dir.path(), numberedNames(fileCount));
    const auto before = testsupport::snapshot(dir.path());

    table.removeAllRows();

    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.listedCount(), 0);
    QVERIFY(table.listedPaths().isEmpty());
    QCOMPARE(testsupport::snapshot(dir.path()), before);

    // After removeAllRows, every old path counts as new and is listed again in the same order.
    table.addFiles(paths);
    QCOMPARE(table.listedPaths(), paths);
    VERIFY_INVARIANTS(table);
}

void TestFileList::deleteFromDiskAnsweredNo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    const QStringList paths = createListed(table, dir.path(), numberedNames(4));
    const auto before = testsupport::snapshot(dir.path());
    testsupport::selectRows(table, {1, 2});

    const testsupport::MessageBoxAnswer question(QMessageBox::No);
    table.deleteSelectedFromDisk();

    VERIFY_DELETE_QUESTION(question);
    QCOMPARE(table.listedPaths(), paths);
    // Answering No also keeps rows 1 and 2 selected.
    QCOMPARE(testsupport::selectedRows(table), QList<int>({1, 2}));
    VERIFY_INVARIANTS(table);
    QCOMPARE(testsupport::snapshot(dir.path()), before);
}

void TestFileList::deleteFromDiskAnsweredYes_data()
{
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<QList<int>>("selected");
    // Selected rows whose file went behind the list's back, and whose file became a folder.
    QTest::addColumn<QList<int>>("gone");
    QTest::addColumn<QList<int>>("becameFolder");

    // Rows 1 and 3 of five are selected and both files can be deleted.
    QTest::addRow("all deleted") << 5 << QList<int>({1, 3}) << QList<int>() << QList<int>();
    // Of rows 1 to 3, row 2's file is gone and row 3's is now a folder, so only row 1's file is
    // deleted.
    QTest::addRow("one gone, one now a folder") << 5 << QList<int>({1, 2, 3}) << QList<int>({2}) << QList<int>({3});
    QTest::addRow("none deletable") << 3 << QList<int>({0, 2}) << QList<int>({0}) << QList<int>({2});
    // 150 odd rows are selected; rows 11 and 251 are refused, so 148 files are deleted and 152
    // rows remain.
    QTest::addRow("every second of 300, two refused")
        << 300 << everySecondRow(300, 1) << QList<int>({11}) << QList<int>({251});
}

void TestFileList::deleteFromDiskAnsweredYes()
{
    QFETCH(int, fileCount);
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, gone);
    QFETCH(QList<int>, becameFolder);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Tabela table;
    const QStringList names = numberedNames(fileCount);
    const QStringList paths = createListed(table, dir.path(), names);
    for (int row : gone)
        QVERIFY(QFile::remove(paths.at(row)));
    // The file is replaced by a folder at the very same path.
    for (int row : becameFolder) {
        QVERIFY(QFile::remove(paths.at(row)));
        QVERIFY(QDir().mkdir(paths.at(row)));
    }
    testsupport::selectRows(table, selected);

    // Snapshot keys are names relative to the folder. Selected files that can be deleted are
    // dropped from the expectation; everything else stays, refused rows included.
    QMap<QString, QByteArray> expectedOnDisk = testsupport::snapshot(dir.path());
    QStringList expectedPaths;
    QStringList refused;
    for (int row = 0; row < fileCount; ++row) {
        const bool refusedRow = gone.contains(row) || becameFolder.contains(row);
        if (selected.contains(row) && !refusedRow)
            expectedOnDisk.remove(names.at(row));
        else
            expectedPaths.append(paths.at(row));
        if (refusedRow)
            refused.append(paths.at(row));
    }

    QList<int> cursorsWhileRemoving;
    // The override cursor shape is recorded each time rows are about to leave the model, and -1
    // when there is none.
    connect(table.model(), &QAbstractItemModel::rowsAboutToBeRemoved, &table, [&cursorsWhileRemoving] {
        const QCursor* cursor = QApplication::overrideCursor();
        cursorsWhileRemoving.append(cursor ? int(cursor->shape()) : -1);
    });
    const testsupport::MessageBoxAnswer question(QMessageBox::Yes);
    table.deleteSelectedFromDisk();

    VERIFY_DELETE_QUESTION(question);
    QCOMPARE(testsupport::snapshot(dir.path()), expectedOnDisk);
    QCOMPARE(table.listedPaths(), expectedPaths);
    VERIFY_INVARIANTS(table);
    QVERIFY(testsupport::selectedRows(table).isEmpty());
    for (int row = 0; row < table.rowCount(); ++row) {
        const QString path = table.listedPaths().at(row);
        const bool marked = refused.contains(path);
        QVERIFY2(showsWarningIcon(table.item(row, 0)) == marked,
                 qPrintable(QStringLiteral("row of %1: warning icon %2").arg(path, marked ? "missing" : "unexpected")));
        // The mark shows the path, then why the file was not deleted.
        QString expectedToolTip;
        // A gone file and a replaced file are told apart by their reason, shown after the path
        // markup and two line breaks.
        if (marked && gone.contains(int(paths.indexOf(path))))
            expectedToolTip = testsupport::pathMarkup(path) + QStringLiteral("<br><br>The file is not there any more");
        else if (marked)
            expectedToolTip = testsupport::pathMarkup(path)
                + QStringLiteral("<br><br>Another file or folder has taken the listed file's place");
        QCOMPARE(table.item(row, 0)->toolTip(), expectedToolTip);
    }
    // A folder that took a listed file's place is left where it is.
    for (int row : becameFolder)
        QVERIFY(QFileInfo(paths.at(row)).isDir());

    // Rows must have been seen leaving whenever at least one selected file could be deleted.
    if (refused.size() < selected.size())
        QVERIFY2(!cursorsWhileRemoving.isEmpty(), "no rows were seen leaving");
    // Every removal happens under the wait cursor, and none is left once the call returns.
    for (int shape : std::as_const(cursorsWhileRemoving))
        QCOMPARE(shape, int(Qt::WaitCursor));
    QVERIFY(!QApplication::overrideCursor());
}

// Q_DECLARE_METATYPE lets the enum serve as a QTest column type.
enum class AfterDrop { NotedThenReplaced, GoneWhileNoted, DeletedAtOnce };
Q_DECLARE_METATYPE(AfterDrop)

void TestFileList::droppedFilesAreDeletedOnlyAsNoted_data()
{
    QTest::addColumn<AfterDrop>("after");
    QTest::addRow("a file replaced once its row was noted") << AfterDrop::NotedThenReplaced;
    QTest::addRow("a file gone while the rows were noted") << AfterDrop::GoneWhileNoted;
    QTest::addRow("Delete From Disk at once") << AfterDrop::DeletedAtOnce;
}

// A drop lists files from their folders' listings and notes each file's identity after the rows
// are shown. Delete From Disk waits for it, and then deletes only the very files noted: never
// one that took a listed file's name, nor one that came where a listed file was gone.
void TestFileList::droppedFilesAreDeletedOnlyAsNoted()
{
    QFETCH(AfterDrop, after);
    // This row is skipped where testsupport::runsUnderWine reports true, for the reason named by
    // wineReusesFileIds.
    if (after == AfterDrop::NotedThenReplaced && testsupport::runsUnderWine())
        QSKIP(testsupport::wineReusesFileIds);
    QTemporaryDir dir;
    // 5000 files give the noting real work to do; names.at(4321) is the one file each scenario
    // interferes with.
    const QStringList names = numberedNames(5000);
    testsupport::createFiles(dir.path(), names);
    const QString taken = dir.filePath(names.at(4321));

    // Asked about one by one in order, the taken file seems gone; the others are as they are.
    testsupport::RecordingSystemCalls goneWhileNoted;
    // Reports ENOENT for entryStatus on that one name and 0, no fault, for every other call,
    // comparing the encoded name with the bytes asked about.
    goneWhileNoted.fault = [name = QFile::encodeName(names.at(4321))](const QString& call, const QByteArray& asked) {
        return call == QLatin1String("entryStatus") && asked == name ? ENOENT : 0;
    };
    // Held in an optional so the faults are installed only for GoneWhileNoted and removed by reset
    // right after the drop.
    std::optional<testsupport::InstalledSystemCalls> installed;
    if (after == AfterDrop::GoneWhileNoted)
        installed.emplace(goneWhileNoted);

    Tabela table;
    // Every file of the folder becomes a row once the drop returns.
    QVERIFY(testsupport::dropLocalPaths(table, {QFile::encodeName(dir.path())}));
    QCOMPARE(table.rowCount(), names.size());
    installed.reset();
    if (after == AfterDrop::NotedThenReplaced) {
        // The test waits until noting has finished, then swaps the file for a new one with the
        // same name but a different identity.
        QTRY_VERIFY(!table.notesListedIdentities());
        QVERIFY(QFile::remove(taken));
        testsupport::createFiles(dir.path(), {names.at(4321)});
    }

    table.selectAll();
    const testsupport::MessageBoxAnswer question(QMessageBox::Yes);
    table.deleteSelectedFromDisk();
    QVERIFY(question.seen);
    // Once the deletion returns, noting is no longer in progress.
    QVERIFY(!table.notesListedIdentities());

    const QStringList left = QDir(dir.path()).entryList(QDir::Files);
    // Without interference, every listed file is deleted and no rows are left.
    if (after == AfterDrop::DeletedAtOnce) {
        QCOMPARE(left, QStringList());
        QCOMPARE(table.rowCount(), 0);
        return;
    }
    // In the other two cases only the interfered file survives, as the only row, marked as taken
    // by another file.
    QCOMPARE(left, QStringList {names.at(4321)});
    QCOMPARE(table.listedPaths(), QStringList {taken});
    QCOMPARE(table.item(0, 0)->toolTip(),
             testsupport::pathMarkup(taken)
                 + QStringLiteral("<br><br>Another file or folder has taken the listed file's place"));
}

// The identities are noted on a thread of their own; here it is held at its first file until
// Delete From Disk has had every chance to start without them.
void TestFileList::deleteFromDiskWaitsForTheNotedIdentities()
{
    QTemporaryDir dir;
    const QStringList names = numberedNames(500);
    testsupport::createFiles(dir.path(), names);

    // The shared future lets the noting thread wait on a release that another thread gives.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    // held lets only the first matching call wait; exchange sets the flag and returns its old
    // value in one atomic step.
    std::atomic_bool held {false};
    std::atomic_bool notingLetGo {false};
    std::atomic_int deletedBeforeNoted {0};
    // Calls from the GUI thread are never held; only the noting thread is.
    const auto guiThread = std::this_thread::get_id();
    testsupport::RecordingSystemCalls calls;
    calls.manyThreads = true;
    // Holds the noting thread at the status call for the first file, for up to 20 seconds, and
    // counts every unlink made before that hold ends.
    calls.fault = [&, first = QFile::encodeName(names.first())](const QString& call, const QByteArray& name) {
        if (call == QLatin1String("entryStatus") && name == first && std::this_thread::get_id() != guiThread
            && !held.exchange(true)) {
            released.wait_for(std::chrono::seconds(20));
            notingLetGo = true;
        }
        if (call == QLatin1String("unlink") && !notingLetGo)
            ++deletedBeforeNoted;
        return 0;
    };
    // The recorded calls stay installed until the end of the test.
    const testsupport::InstalledSystemCalls installed(calls);

    Tabela table;
    QVERIFY(testsupport::dropLocalPaths(table, {QFile::encodeName(dir.path())}));
    QCOMPARE(table.rowCount(), names.size());
    // Waits until the noting thread is actually held before asking for the deletion.
    QTRY_VERIFY(held);
    // After one second, while the GUI thread is inside deleteSelectedFromDisk, this thread lets
    // the noting go on.
    std::thread letGo([&release] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        release.set_value();
    });
    table.selectAll();
    const testsupport::MessageBoxAnswer question(QMessageBox::Yes);
    table.deleteSelectedFromDisk();
    letGo.join();

    QVERIFY(question.seen);
    // No file may be unlinked while the noting is still held.
    QCOMPARE(deletedBeforeNoted.load(), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(table.rowCount(), 0);
}

// Creates the application object and runs every test slot of TestFileList.
QTEST_MAIN(TestFileList)
#include "tst_filelist.moc"
