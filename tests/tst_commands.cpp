/*
 * Drives the main window's commands as a user would and checks what each one does to the file
 * table, to the files on disk, to the dialogs it opens and to the addresses handed to the desktop.
 * Each test builds its own frmMainWindow over files in a QTemporaryDir, triggers an action or
 * presses a key, and compares the table, a snapshot of the folder and any recorded cursors or
 * dialog texts. Modal dialogs are answered by callbacks registered with answerNextModal or
 * MessageBoxAnswer before the triggering call, because the call itself blocks until the dialog
 * closes. Every callback closes its dialog on each path, so a failed check cannot leave the test
 * waiting.
 */
#include "language/language.h"
#include "mainwindow/frmmainwindow.h"
#include "mainwindow/openfilesmodel.h"
#include "table/tabela.h"
#include "tests/support/modal.h"
#include "tests/support/widgets.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

namespace {

// The one address every Help path, whether the action or F1 in any widget, must hand to the
// desktop.
const QUrl webSite(QStringLiteral("https://dravonix.example/talvero"));

// The index of a name in the dialog's file list, once the list shows it; invalid when it never does.
QModelIndex shownEntry(QListView* list, const QString& name)
{
    // Filled inside the wait's predicate, so the index of the last match survives after qWaitFor
    // returns.
    QModelIndex found;
    // qWaitFor polls the predicate while processing events until it returns true or its default
    // timeout ends, so entries that appear only after the list updates are still found.
    const bool shown = QTest::qWaitFor([&] {
        const QAbstractItemModel* model = list->model();
        // Only the rows under the list's root index are searched, that is the folder the dialog
        // shows, not nested folders.
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
            const QModelIndex entry = model->index(row, 0, list->rootIndex());
            if (entry.data().toString() == name) {
                found = entry;
                return true;
            }
        }
        return false;
    });
    // On timeout the partial result is discarded, so callers only need to test isValid.
    return shown ? found : QModelIndex();
}

// Picks the named files in folder as a user would, in the dialog's list, and presses Open.
// Returns what went wrong, or an empty string; the dialog is closed either way.
QString chooseFiles(QFileDialog* dialog, const QString& folder, const QStringList& names)
{
    // The folder is set here rather than trusted from the dialog's start folder, so the names are
    // looked up where the caller expects them.
    dialog->setDirectory(folder);
    auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    // Each failure rejects before returning: the dialog is modal, and leaving it open would block
    // the trigger call that opened it.
    if (!list || !buttons) {
        dialog->reject();
        return QStringLiteral("the dialog has no file list or no buttons");
    }
    // Starts from no selection, so a file the dialog preselected is not opened alongside the
    // requested names.
    list->selectionModel()->clearSelection();
    for (const QString& name : names) {
        const QModelIndex entry = shownEntry(list, name);
        // A disabled entry cannot be chosen by a user, so it counts as not offered even though it
        // is listed.
        if (!entry.isValid() || !(entry.flags() & Qt::ItemIsEnabled)) {
            dialog->reject();
            return QStringLiteral("the dialog does not offer %1").arg(name);
        }
        // Select adds to the selection instead of replacing it, so with names {"a", "b"} both rows
        // end up chosen before Open is pressed.
        list->selectionModel()->select(entry, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QPushButton* open = buttons->button(QDialogButtonBox::Open);
    // A disabled Open button means the dialog would not accept the selection; clicking it anyway
    // would prove nothing.
    if (!open || !open->isEnabled()) {
        dialog->reject();
        return QStringLiteral("the Open button cannot be pressed");
    }
    open->click();
    return QString();
}

} // namespace

// Test cases for the main window's commands; the only state kept across cases is the list of
// addresses that reached the desktop handler.
class TestCommands : public QObject
{
    Q_OBJECT

public slots:
    // Receives the addresses the program asks the desktop to open.
    void receiveUrl(const QUrl& url) { openedUrls.append(url); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listCommandsReachTable_data();
    void listCommandsReachTable();
    void deleteFromDiskAsksFirst_data();
    void deleteFromDiskAsksFirst();
    void deleteFromDiskByKey_data();
    void deleteFromDiskByKey();
    void deleteFromDiskNeedsASelection();
    void openFilesInTheLanguage_data();
    void openFilesInTheLanguage();
    void sizeTexts_data();
    void sizeTexts();

    void openFilesDialogAtFirst();
    void openFilesAddsChosenFiles();
    void openFilesStartsWhereFilesWereChosen();
    void openFilesCancelled();

    void help_data();
    void help();
    void exitEndsEventLoopWithZero();

private:
    // Addresses received by receiveUrl, cleared before every case so help compares only what its
    // own row produced.
    QList<QUrl> openedUrls;
};

void TestCommands::initTestCase()
{
    // Standard paths point at test locations, so whatever the window stores there does not touch
    // the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Routes web addresses to receiveUrl instead of a browser, so Help can be checked without
    // opening anything.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "receiveUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "receiveUrl");
}

void TestCommands::cleanupTestCase()
{
    // Handlers are removed before this object goes away, so the desktop is not left pointing at
    // it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TestCommands::init()
{
    openedUrls.clear();
}

void TestCommands::cleanup()
{
    // Every case must leave the cursor as it found it; a wait cursor left set would stay on screen
    // after a command ends.
    QVERIFY2(!QApplication::overrideCursor(), "an override cursor was left behind");
}

// The waitCursor column says whether the list changes must happen under an override Qt::WaitCursor
// (true) or with no override at all (false).
void TestCommands::listCommandsReachTable_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("waitCursor");

    QTest::addRow("sort ascending") << "actionSort_Ascending" << QList<int>() << QStringList({"a", "b", "c", "d"})
                                    << true;
    QTest::addRow("sort descending") << "actionSort_Descending" << QList<int>() << QStringList({"d", "c", "b", "a"})
                                     << true;
    // With b, d, a, c listed, Up on row 2 moves a above d: b, a, d, c. Down on row 1 moves d below
    // a and gives the same order.
    QTest::addRow("up") << "actionUp" << QList<int>({2}) << QStringList({"b", "a", "d", "c"}) << false;
    QTest::addRow("down") << "actionDown" << QList<int>({1}) << QStringList({"b", "a", "d", "c"}) << false;
    // Removing rows 0 and 3 drops b and c from the b, d, a, c list and leaves d, a in their old
    // order.
    QTest::addRow("remove selected") << "actionDeleteSelectedFiles" << QList<int>({0, 3}) << QStringList({"d", "a"})
                                     << true;
    QTest::addRow("remove all") << "actionDeleteAllFiles" << QList<int>({1}) << QStringList() << true;
}

void TestCommands::listCommandsReachTable()
{
    QFETCH(QString, action);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, expected);
    QFETCH(bool, waitCursor);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Deliberately unsorted, so both sort directions must reorder rows to pass.
    const QStringList names {"b", "d", "a", "c"};
    testsupport::createFiles(dir.path(), names);
    // Taken before the command runs; comparing it afterwards proves that list commands never touch
    // the files themselves.
    const auto before = testsupport::snapshot(dir.path());
    frmMainWindow window;
    Tabela* table = testsupport::fileTableOf(window);
    QVERIFY(table);
    table->addFiles(testsupport::absolutePaths(dir.path(), names));
    testsupport::selectRows(*table, selected);

    QList<int> cursors;
    // Records the override cursor's shape at each model change, or -1 when none is set, so the
    // cursor is checked during the work rather than after it.
    const auto noteCursor = [&cursors] {
        const QCursor* cursor = QApplication::overrideCursor();
        cursors.append(cursor ? int(cursor->shape()) : -1);
    };
    // The table is the context object, so these connections end when the table is destroyed with
    // the window.
    connect(table->model(), &QAbstractItemModel::dataChanged, table, noteCursor);
    connect(table->model(), &QAbstractItemModel::rowsAboutToBeRemoved, table, noteCursor);
    connect(table->model(), &QAbstractItemModel::layoutChanged, table, noteCursor);
    QAction* command = testsupport::actionOf(window, action);
    QVERIFY2(command, qPrintable(action));

    command->trigger();

    QCOMPARE(testsupport::rowTexts(*table), expected);
    // The listed paths must follow the visible row order, not only the row texts.
    QCOMPARE(table->listedPaths(), testsupport::absolutePaths(dir.path(), expected));
    QCOMPARE(table->listedCount(), int(expected.size()));
    QCOMPARE(testsupport::snapshot(dir.path()), before);
    // An empty record would let the cursor loop below pass without checking anything.
    QVERIFY2(!cursors.isEmpty(), "the list did not change");
    for (int shape : std::as_const(cursors))
        QCOMPARE(shape, waitCursor ? int(Qt::WaitCursor) : -1);
}

void TestCommands::deleteFromDiskAsksFirst_data()
{
    // answer is the button the prepared message box will press, stored as an int so it fits a data
    // column.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("answered No") << int(QMessageBox::No) << QStringList({"a", "b", "c"});
    // Yes deletes only the selected row 1, b, both from the table and from the folder.
    QTest::addRow("answered Yes") << int(QMessageBox::Yes) << QStringList({"a", "c"});
}

void TestCommands::deleteFromDiskAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    testsupport::createFiles(dir.path(), {"a", "b", "c"});
    frmMainWindow window;
    Tabela* table = testsupport::fileTableOf(window);
    QVERIFY(table);
    table->addFiles(testsupport::absolutePaths(dir.path(), {"a", "b", "c"}));
    testsupport::selectRows(*table, {1});
    QList<int> cursors;
    connect(table->model(), &QAbstractItemModel::rowsAboutToBeRemoved, table, [&cursors] {
        const QCursor* cursor = QApplication::overrideCursor();
        cursors.append(cursor ? int(cursor->shape()) : -1);
    });

    // Prepared before the trigger, because the question is modal and the trigger does not return
    // until it is answered.
    const testsupport::MessageBoxAnswer question(static_cast<QMessageBox::StandardButton>(answer));
    testsupport::actionOf(window, "actionDelete_From_Disk")->trigger();

    QVERIFY2(question.seen, "no question was asked");
    QCOMPARE(question.title, QStringLiteral("Message Talvero"));
    QCOMPARE(question.text, QStringLiteral("Selected files will be deleted. Continue?"));
    // The question must be asked before any wait cursor is set, or the user would be asked under a
    // busy cursor.
    QVERIFY2(!question.cursorOverridden, "the question was shown under an override cursor");
    QCOMPARE(table->listedPaths(), testsupport::absolutePaths(dir.path(), expected));
    QCOMPARE(testsupport::sorted(testsupport::snapshot(dir.path()).keys()), expected);
    for (int shape : std::as_const(cursors))
        QCOMPARE(shape, int(Qt::WaitCursor));
    // Rows are removed, under the wait cursor, only when Yes was answered; No must leave no
    // removal at all.
    QCOMPARE(cursors.isEmpty(), answer != QMessageBox::Yes);
}

void TestCommands::deleteFromDiskByKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("count");

    // The count column is the number of selected rows written into the informative text: rows {0,
    // 2} give "2".
    QTest::addRow("Return, one file") << int(Qt::Key_Return) << QList<int>({1}) << "1";
    QTest::addRow("Enter, every file") << int(Qt::Key_Enter) << QList<int>({0, 1, 2}) << "3";
    QTest::addRow("Escape, two files") << int(Qt::Key_Escape) << QList<int>({0, 2}) << "2";
}

// A key pressed without looking at the question answers No: deleting from the disk is for good.
void TestCommands::deleteFromDiskByKey()
{
    QFETCH(int, key);
    QFETCH(QList<int>, selected);
    QFETCH(QString, count);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList names {"a", "b", "c"};
    testsupport::createFiles(dir.path(), names);
    frmMainWindow window;
    Tabela* table = testsupport::fileTableOf(window);
    QVERIFY(table);
    table->addFiles(testsupport::absolutePaths(dir.path(), names));
    testsupport::selectRows(*table, selected);

    QString text;
    QString informativeText;
    QString focused;
    // The callback runs while the box is open; it copies the texts out because the box is gone
    // once the trigger returns.
    const auto answer = testsupport::answerNextModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        informativeText = box->informativeText();
        // The key goes where the keyboard is, as a user's would.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
        if (auto* button = qobject_cast<QAbstractButton*>(target))
            focused = button->text();
        // The key reaches the focused widget, as a real key press would, so whichever button holds
        // focus decides the answer.
        QTest::keyClick(target, Qt::Key(key));
        // A question left open would keep the test waiting: close it without an answer.
        if (box->isVisible())
            box->done(QMessageBox::Cancel);
    });
    testsupport::actionOf(window, "actionDelete_From_Disk")->trigger();

    QVERIFY2(answer.seen(), "no question was asked");
    // Whatever the key, all three files must still be on disk and all three rows still listed.
    QCOMPARE(testsupport::sorted(testsupport::snapshot(dir.path()).keys()), names);
    QCOMPARE(table->listedPaths(), testsupport::absolutePaths(dir.path(), names));
    QCOMPARE(text, QStringLiteral("Selected files will be deleted. Continue?"));
    QCOMPARE(informativeText,
             QStringLiteral("Files to delete: %1. Deleted files are removed permanently, not moved to the trash.")
                 .arg(count));
    // Focus may sit on no button at all, giving an empty text; if it is on one, that button must
    // be No.
    QVERIFY2(focused.isEmpty() || focused == QStringLiteral("&No"),
             qPrintable(QStringLiteral("the keyboard was on %1").arg(focused)));
}

// Like the other commands on the selected rows, Delete From Disk does nothing without a
// selection: it is disabled, and asks no question about no files.
void TestCommands::deleteFromDiskNeedsASelection()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList names {"a", "b", "c"};
    testsupport::createFiles(dir.path(), names);
    frmMainWindow window;
    Tabela* table = testsupport::fileTableOf(window);
    QVERIFY(table);
    QAction* deleteFromDisk = testsupport::actionOf(window, "actionDelete_From_Disk");
    // Checked both before and after rows are added: a full list with no selection still leaves the
    // command disabled.
    QVERIFY(!deleteFromDisk->isEnabled());
    table->addFiles(testsupport::absolutePaths(dir.path(), names));
    QVERIFY(!deleteFromDisk->isEnabled());

    const testsupport::MessageBoxAnswer question(QMessageBox::Yes);
    deleteFromDisk->trigger();
    // Gives a question posted through the event queue time to show, so the check below is not
    // passed merely by checking too early.
    QTest::qWait(50);
    QVERIFY2(!question.seen, qPrintable(question.text));
    QCOMPARE(testsupport::sorted(testsupport::snapshot(dir.path()).keys()), names);

    // Each way of gaining or losing a selection, including removing the selected rows, must update
    // the action's enabled state.
    testsupport::selectRows(*table, {2});
    QVERIFY(deleteFromDisk->isEnabled());
    table->clearSelection();
    QVERIFY(!deleteFromDisk->isEnabled());
    table->selectAll();
    QVERIFY(deleteFromDisk->isEnabled());
    table->removeSelectedRows();
    QVERIFY(!deleteFromDisk->isEnabled());
}

void TestCommands::openFilesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QString>("kibibytes");
    QTest::addColumn<QString>("date");
    // latin says whether the texts must be free of Cyrillic letters (true) or must contain some
    // (false).
    QTest::addColumn<bool>("latin");

    QTest::addRow("American English") << "en_US"
                                      << "8 bytes"
                                      << "3.22 KiB"
                                      << "3/5/24" << true;
    QTest::addRow("Serbian in Cyrillic") << "sr_RS"
                                         << "8 бајтова"
                                         << "3,22 КиБ"
                                         << "5.3.24." << false;
    QTest::addRow("Serbian in Latin script") << "sr_RS@latin"
                                             << "8 bajtova"
                                             << "3,22 KiB"
                                             << "5.3.24." << true;
}

// The Open Files dialog writes sizes, dates and file types in the program's language and its
// script, whatever the system's locale.
void TestCommands::openFilesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, bytes);
    QFETCH(QString, kibibytes);
    QFETCH(QString, date);
    QFETCH(bool, latin);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Noon keeps the date on 5 March in any time zone the files' times may be shown in.
    const QDateTime changed(QDate(2024, 3, 5), QTime(12, 0));
#ifdef Q_OS_WIN
    // The system's own language keeps the formats the user set in Windows, whose American short
    // date writes the year whole.
    if (language == QLocale::system().name())
        date = QLocale::system().toString(changed.date(), QLocale::ShortFormat);
#endif
    // photo.jpg gets 8 bytes and notes.txt 3300 bytes, the sizes whose texts the data rows give.
    for (const auto& [name, size] : {std::pair {QStringLiteral("photo.jpg"), 8}, {QStringLiteral("notes.txt"), 3300}}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(size, 'x')) == size);
        QVERIFY(file.flush());
        // Setting the time after the write and flush keeps the write from changing it again.
        QVERIFY(file.setFileTime(changed, QFileDevice::FileModificationTime));
    }
    // Both are held for the whole case and built before the window, so the window and its dialog
    // are created under the chosen language.
    const talvero::InstalledCatalogues catalogues(language);
    const talvero::DefaultLocale locale(language);
    frmMainWindow window;

    QHash<QString, QStringList> shown;
    QStringList cutColumns;
    const auto answer = testsupport::answerNextModal<QFileDialog>([&](QFileDialog* dialog) {
        // A fixed, wide size gives the columns room; a cut column then points at the dialog's
        // sizing of its columns, not at a small window.
        dialog->resize(900, 500);
        dialog->setDirectory(dir.path());
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (details) {
            // The detail view, as a user switches to it: every column shows its heading and its
            // texts whole.
            details->show();
            const auto noteCutColumns = [&] {
                const QHeaderView* columns = details->header();
                // What each column's texts need, as the view itself measures them.
                const QAbstractItemView* view = details;
                // Columns 1 to 3 are size, type and date; the name column is not measured.
                for (int column = 1; column < 4; ++column) {
                    // A column is cut when it is narrower than the larger of its texts' width and
                    // its heading's width.
                    const int needed = std::max(view->sizeHintForColumn(column), columns->sectionSizeHint(column));
                    if (columns->sectionSize(column) < needed)
                        cutColumns.append(QStringLiteral("%1: %2 px of %3")
                                              .arg(details->model()->headerData(column, Qt::Horizontal).toString())
                                              .arg(columns->sectionSize(column))
                                              .arg(needed));
                }
            };
            // What the wait found is checked below, once the dialog is closed.
            (void)QTest::qWaitFor([&] {
                const QAbstractItemModel* model = details->model();
                // Rebuilt on each poll, so the last poll's rows are what gets checked.
                shown.clear();
                for (int row = 0; row < model->rowCount(details->rootIndex()); ++row) {
                    QStringList columns;
                    for (int column = 0; column < 4; ++column)
                        columns.append(model->index(row, column, details->rootIndex()).data().toString());
                    shown.insert(columns.first(), columns);
                }
                // The wait continues until both files are listed and photo.jpg has a type text, so
                // the type column is measured only once it is filled.
                return shown.size() == 2 && !shown.value(QStringLiteral("photo.jpg")).at(2).isEmpty();
            });
            // Lets the view finish laying out the rows just found before the column widths are
            // read.
            QCoreApplication::processEvents();
            noteCutColumns();
        }
        // The dialog is rejected on every path, including when no detail view exists.
        dialog->reject();
    });
    testsupport::actionOf(window, "actionOpen_Files")->trigger();

    QVERIFY2(answer.seen(), "no file dialog was shown");
    QVERIFY2(cutColumns.isEmpty(), qPrintable(cutColumns.join(QStringLiteral("; "))));
    QCOMPARE(shown.size(), 2);
    const QStringList photo = shown.value(QStringLiteral("photo.jpg"));
    const QStringList notes = shown.value(QStringLiteral("notes.txt"));
    QCOMPARE(photo.at(1), bytes);
    QCOMPARE(notes.at(1), kibibytes);
    // Only the start is compared, because the date column also carries the time of day.
    QVERIFY2(photo.at(3).startsWith(date), qPrintable(photo.at(3)));
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    for (const QStringList& columns : {photo, notes}) {
        QVERIFY2(!columns.at(2).isEmpty(), "no file type is shown");
        // Cyrillic must appear in each row's texts when latin is false and must be absent when it
        // is true.
        QVERIFY2(columns.join(QLatin1Char(' ')).contains(cyrillic) != latin,
                 qPrintable(columns.join(QLatin1Char('|'))));
    }
}

void TestCommands::sizeTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    // Each size with its text in English, Serbian Cyrillic and Serbian Latin. Serbian plurals
    // follow the last digits: 1 and 21 take бајт, 2, 4, 22 and 1023 take бајта, and 5, 11, 12 and
    // 111 take бајтова; English keeps bytes for all but 1.
    const QList<std::tuple<qint64, const char*, const char*, const char*>> sizes {
        {0, "0 bytes", "0 бајтова", "0 bajtova"},
        {1, "1 byte", "1 бајт", "1 bajt"},
        {2, "2 bytes", "2 бајта", "2 bajta"},
        {4, "4 bytes", "4 бајта", "4 bajta"},
        {5, "5 bytes", "5 бајтова", "5 bajtova"},
        {11, "11 bytes", "11 бајтова", "11 bajtova"},
        {12, "12 bytes", "12 бајтова", "12 bajtova"},
        {20, "20 bytes", "20 бајтова", "20 bajtova"},
        {21, "21 bytes", "21 бајт", "21 bajt"},
        {22, "22 bytes", "22 бајта", "22 bajta"},
        {111, "111 bytes", "111 бајтова", "111 bajtova"},
        {1000, "1,000 bytes", "1.000 бајтова", "1.000 bajtova"},
        {1023, "1,023 bytes", "1.023 бајта", "1.023 bajta"},
        {1024, "1.00 KiB", "1,00 КиБ", "1,00 KiB"},
        {1250, "1.22 KiB", "1,22 КиБ", "1,22 KiB"},
        {5000000, "4.77 MiB", "4,77 МиБ", "4,77 MiB"},
        {qint64(3) << 30, "3.00 GiB", "3,00 ГиБ", "3,00 GiB"},
        {qint64(5) << 40, "5.00 TiB", "5,00 ТиБ", "5,00 TiB"},
    };
    // Three rows per size, named by the byte count and the script so a failure shows which one
    // broke.
    for (const auto& [bytes, english, cyrillic, latin] : sizes) {
        QTest::addRow("%lld, English", bytes) << "en_US" << bytes << english;
        QTest::addRow("%lld, Cyrillic", bytes) << "sr_RS" << bytes << cyrillic;
        QTest::addRow("%lld, Latin", bytes) << "sr_RS@latin" << bytes << latin;
    }
}

// Sizes in the language's numbers, plurals and script.
void TestCommands::sizeTexts()
{
    QFETCH(QString, language);
    QFETCH(qint64, bytes);
    QFETCH(QString, text);

    const talvero::InstalledCatalogues catalogues(language);
    const talvero::DefaultLocale locale(language);
    // sizeText is static, so the text is checked without a window or dialog, under the language
    // set just above.
    QCOMPARE(OpenFilesModel::sizeText(bytes), text);
}

void TestCommands::openFilesDialogAtFirst()
{
    frmMainWindow window;
    // With nothing chosen yet, Open Files starts in the home folder.
    QCOMPARE(window.openFilesDirectory(), QDir::homePath());

    QString caption;
    QString startFolder;
    QStringList filters;
    QString selectedFilter;
    // Starts as AnyFile, so the comparison below fails if the dialog is never reached.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    const auto answer = testsupport::answerNextModal<QFileDialog>([&](QFileDialog* dialog) {
        caption = dialog->windowTitle();
        startFolder = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        mode = dialog->fileMode();
        dialog->reject();
    });
    testsupport::actionOf(window, "actionOpen_Files")->trigger();

    QVERIFY2(answer.seen(), "no file dialog was shown");
    QCOMPARE(caption, QStringLiteral("Open Files Talvero"));
    QCOMPARE(startFolder, QDir(QDir::homePath()).absolutePath());
    QCOMPARE(filters, QStringList({"All Files (*)"}));
    QCOMPARE(selectedFilter, QStringLiteral("All Files (*)"));
    QCOMPARE(mode, QFileDialog::ExistingFiles);
}

void TestCommands::openFilesAddsChosenFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList names {"README", "photo.jpg", "archive.tar.gz"};
    testsupport::createFiles(dir.path(), names);
    // Created in the same folder but not chosen: adding it would show that more than the selected
    // files were added.
    testsupport::createFiles(dir.path(), {"left out.txt"});
    const auto before = testsupport::snapshot(dir.path());
    frmMainWindow window;
    Tabela* table = testsupport::fileTableOf(window);
    QVERIFY(table);

    QString problem;
    const auto answer = testsupport::answerNextModal<QFileDialog>(
        [&](QFileDialog* dialog) { problem = chooseFiles(dialog, dir.path(), names); });
    testsupport::actionOf(window, "actionOpen_Files")->trigger();

    QVERIFY2(answer.seen(), "no file dialog was shown");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(testsupport::sorted(table->listedPaths()),
             testsupport::sorted(testsupport::absolutePaths(dir.path(), names)));
    QCOMPARE(table->listedCount(), 3);
    for (int row = 0; row < table->rowCount(); ++row)
        QVERIFY2(table->item(row, 0)->toolTip().isEmpty(), "a row added through Open Files has a tooltip");
    // The folder the files were chosen in is remembered for the next dialog.
    QCOMPARE(window.openFilesDirectory(), dir.path());
    // Opening files only lists them; the folder's contents must be unchanged.
    QCOMPARE(testsupport::snapshot(dir.path()), before);
}

void TestCommands::openFilesStartsWhereFilesWereChosen()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    testsupport::createFiles(first.path(), {"a.txt"});
    testsupport::createFiles(second.path(), {"b.txt", "c.txt"});
    frmMainWindow window;
    Tabela* table = testsupport::fileTableOf(window);
    QVERIFY(table);
    QAction* openFiles = testsupport::actionOf(window, "actionOpen_Files");

    QString problem;
    {
        const auto answer = testsupport::answerNextModal<QFileDialog>(
            [&](QFileDialog* dialog) { problem = chooseFiles(dialog, first.path(), {"a.txt"}); });
        openFiles->trigger();
        QVERIFY(answer.seen());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    QCOMPARE(window.openFilesDirectory(), first.path());

    // Files already listed add no row, yet the next dialog still starts in their folder.
    table->addFiles(testsupport::absolutePaths(second.path(), {"b.txt", "c.txt"}));
    const QStringList listed = table->listedPaths();
    QString startFolder;
    {
        const auto answer = testsupport::answerNextModal<QFileDialog>([&](QFileDialog* dialog) {
            startFolder = dialog->directory().absolutePath();
            // Chosen in reverse order, so the check below also shows the listed order is not
            // changed by the choice.
            problem = chooseFiles(dialog, second.path(), {"c.txt", "b.txt"});
        });
        openFiles->trigger();
        QVERIFY(answer.seen());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // The second dialog starts where the first choice was made, even though rows from the second
    // folder were added directly in between.
    QCOMPARE(startFolder, first.path());
    QCOMPARE(table->listedPaths(), listed);
    // Choosing only files already listed adds no rows, yet still moves the remembered folder to
    // the second folder.
    QCOMPARE(window.openFilesDirectory(), second.path());

    {
        const auto answer = testsupport::answerNextModal<QFileDialog>([&](QFileDialog* dialog) {
            startFolder = dialog->directory().absolutePath();
            dialog->reject();
        });
        openFiles->trigger();
        QVERIFY(answer.seen());
    }
    // A rejected dialog only reads the remembered folder: the third dialog starts in the second
    // folder.
    QCOMPARE(startFolder, second.path());
}

void TestCommands::openFilesCancelled()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    testsupport::createFiles(dir.path(), {"a.txt", "b.txt"});
    frmMainWindow window;
    Tabela* table = testsupport::fileTableOf(window);
    QVERIFY(table);
    table->addFiles(testsupport::absolutePaths(dir.path(), {"a.txt"}));

    // Cancelled after picking a file in another folder: nothing is added and nothing remembered.
    const auto answer = testsupport::answerNextModal<QFileDialog>([&](QFileDialog* dialog) {
        dialog->setDirectory(dir.path());
        dialog->selectFile(dir.path() + QStringLiteral("/b.txt"));
        dialog->reject();
    });
    testsupport::actionOf(window, "actionOpen_Files")->trigger();

    QVERIFY(answer.seen());
    // Only the row added directly remains; the selected b.txt was not added.
    QCOMPARE(table->listedPaths(), testsupport::absolutePaths(dir.path(), {"a.txt"}));
    // A cancelled dialog leaves the folder at home, although the dialog was moved to dir and a
    // file was selected.
    QCOMPARE(window.openFilesDirectory(), QDir::homePath());
}

void TestCommands::help_data()
{
    // Empty: the action itself is triggered; otherwise F1 is pressed in that widget.
    QTest::addColumn<QString>("focusWidget");

    // Each row must send exactly the one help address, whichever way help is asked for.
    QTest::addRow("Help action") << QString();
    QTest::addRow("F1 in the window") << QStringLiteral("frmMainWindow");
    QTest::addRow("F1 in the file list") << QStringLiteral("fileTable");
    QTest::addRow("F1 in the insert text") << QStringLiteral("txtInsertText");
    QTest::addRow("F1 in a spin box") << QStringLiteral("sbSerilizationStartFrom");
}

void TestCommands::help()
{
    QFETCH(QString, focusWidget);

    frmMainWindow window;
    if (focusWidget.isEmpty()) {
        testsupport::actionOf(window, "actionHelp")->trigger();
    } else {
        // F1 goes to the focused widget, so the window must be shown and active before focus can
        // be given.
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The window itself is matched by its object name, since findChild searches only its
        // children.
        QWidget* target = focusWidget == window.objectName() ? &window : window.findChild<QWidget*>(focusWidget);
        QVERIFY2(target, qPrintable(focusWidget));
        target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(target, Qt::Key_F1);
    }

    // Exactly one address, so a Help that sent the address twice also fails.
    QCOMPARE(openedUrls, QList<QUrl>({webSite}));
}

void TestCommands::exitEndsEventLoopWithZero()
{
    frmMainWindow window;
    window.show();
    QAction* exitAction = testsupport::actionOf(window, "actionExit");
    QVERIFY(exitAction);

    // Should Exit fail to end the loop, the guard ends it with a code the program never uses.
    QTimer guard;
    // A single shot stops being active once it fires, which is how the check below detects that it
    // ended the loop.
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(60000);
    // Queued to run once exec has started, because an exit asked for before the loop runs does not
    // end a loop started later.
    QTimer::singleShot(0, exitAction, &QAction::trigger);

    // Blocks until Exit, or the guard, ends the loop, and returns the code passed to exit.
    const int exitCode = QCoreApplication::exec();

    // Still active means the loop ended before the guard fired, so the code came from Exit.
    QVERIFY2(guard.isActive(), "Exit did not end the event loop");
    QCOMPARE(exitCode, 0);
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
