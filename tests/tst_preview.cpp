// The preview shows, for every selected row, what pressing "Rename" would do, exactly: the
// new name, the same name greyed where the name stays, or the old name marked with the
// refusal Rename would give.

#include "app/identity.h"
#include "mainwindow/frmmainwindow.h"
#include "names/nameparts.h"
#include "table/tabela.h"
#include "tests/support/debuglines.h"
#include "tests/support/widgets.h"
#include "tests/support/wine.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QToolButton>

namespace {

// What column 1 shows for a row.
struct Shown
{
    QString text;
    bool greyed = false;
    bool marked = false;
    QString toolTip;
};

// Files as a user has them: real-world and Unicode names, a name only a folder holds, a
// name only a hidden file holds, and a file that goes before Rename is pressed.
const QStringList listedNames {
    QStringLiteral("ub"),
    QStringLiteral("x"),
    QStringLiteral("IMG_0001.JPG"),
    QStringLiteral("Holiday notes.txt"),
    QStringLiteral("Ђурђевдан.txt"),
    QStringLiteral("\U0001F600 smile.png"),
    QStringLiteral("README"),
    QStringLiteral("a  b.txt"),
    QStringLiteral(".profile"),
    QStringLiteral("gone.txt"),
};

struct Session
{
    Session()
    {
        testsupport::createFiles(dir.path(), listedNames);
        testsupport::createFiles(dir.path(), {QStringLiteral(".x"), QStringLiteral("sub/inside.txt")});
        window.show();
        table = testsupport::fileTableOf(window);
        table->addFiles(testsupport::absolutePaths(dir.path(), listedNames));
        QFile::remove(dir.filePath(QStringLiteral("gone.txt")));
        testsupport::actionOf(window, QStringLiteral("actionPreview"))->setChecked(true);
        table->selectAll();
    }

    template<typename Widget>
    Widget* find(const char* name)
    {
        return window.findChild<Widget*>(QLatin1String(name));
    }

    // Waits until every selected row shows its new name.
    bool previewShown()
    {
        return QTest::qWaitFor([this] {
            for (int row : testsupport::selectedRows(*table)) {
                if (!table->item(row, 1))
                    return false;
            }
            return true;
        });
    }

    Shown shown(int row) const
    {
        const QTableWidgetItem* item = table->item(row, 1);
        if (!item)
            return Shown();
        return Shown {item->text(),
                      item->foreground().color() == table->palette().color(QPalette::Disabled, QPalette::Text),
                      testsupport::hasWarningIcon(*item),
                      item->toolTip()};
    }

    QTemporaryDir dir;
    frmMainWindow window;
    Tabela* table = nullptr;
};

// A window listing so many files, named f000.txt, f001.txt and on.
struct NumberedFiles
{
    explicit NumberedFiles(int count)
    {
        const int width = int(QString::number(count - 1).size());
        for (int i = 0; i < count; ++i)
            names.append(QStringLiteral("f%1.txt").arg(i, width, 10, QLatin1Char('0')));
        testsupport::createFiles(dir.path(), names);
        window.show();
        table = testsupport::fileTableOf(window);
        table->addFiles(testsupport::absolutePaths(dir.path(), names));
    }

    QTemporaryDir dir;
    QStringList names;
    frmMainWindow window;
    Tabela* table = nullptr;
};

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void previewIsWhatRenameDoes_data();
    void previewIsWhatRenameDoes();
    void previewColumnIsReadOnly();
    void nameColumnFillsTheList_data();
    void nameColumnFillsTheList();
    void previewFollowsPanelAndSelection();
    void previewShowsWhatASecondPressWouldDo();
    void previewIsRemembered();
    void previewOffShowsOneColumn();
    void switchingKeepsSelectionCurrentRowAndTypedName();
    void movingRowsClearsThePreviewOnce_data();
    void movingRowsClearsThePreviewOnce();
    void longListFollowsEveryChange();
    void previewRefusesWhatIsNoLongerAFile_data();
    void previewRefusesWhatIsNoLongerAFile();
    void longPlanShowsProgressAndCancels();
};

void TestPreview::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("talvero.*.debug=false"));
#ifdef Q_OS_WIN
    // Windows keeps no settings for a program that names no maker, as the program always does.
    talvero::setApplicationIdentity();
#endif
}

void TestPreview::init()
{
    QSettings().remove(QStringLiteral("preview"));
}

void TestPreview::previewIsWhatRenameDoes_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("refusals"); // the gone file, a name a folder or a hidden file holds

    QTest::addRow("prefix into a folder's name") << 0 << "s" << QString() << "rbInsertPrefix" << 0 << 2;
    QTest::addRow("prefix into a hidden file's name") << 0 << "." << QString() << "rbInsertPrefix" << 0 << 2;
    QTest::addRow("suffix") << 0 << " copy" << QString() << "rbInsertSufix" << 0 << 1;
    QTest::addRow("position") << 0 << "-" << QString() << "rbInsertPosition" << 2 << 1;
    QTest::addRow("replace, leaving most alone") << 1 << "b" << QString() << QString() << 0 << 0;
    QTest::addRow("replace a letter") << 1 << "i"
                                      << "I" << QString() << 0 << 0;
    // "x" loses its only letter, and the emoji half of its two code units.
    QTest::addRow("delete a range") << 2 << QString() << QString() << "rbDeletePosition" << 0 << 3;
    QTest::addRow("upper case") << 3 << QString() << QString() << "rbCaseToUpper" << 0 << 1;
    QTest::addRow("capitalize") << 3 << QString() << QString() << "rbCaseCapitalizeEveryWord" << 0 << 1;
    QTest::addRow("numbers") << 4 << QString() << QString() << "rbSerializationPrefix" << 0 << 1;
}

// For each operation, what the preview shows before Rename is pressed is what the rows show
// after: the new name, the mark and its words.
void TestPreview::previewIsWhatRenameDoes()
{
    QFETCH(int, tab);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, choice);
    QFETCH(int, number);
    QFETCH(int, refusals);

    Session session;
    session.find<QTabWidget>("tabWidget")->setCurrentIndex(tab);
    if (tab == 0) {
        session.find<QLineEdit>("txtInsertText")->setText(first);
        session.find<QAbstractButton>(qPrintable(choice))->click();
        session.find<QSpinBox>("sbInsertPosition")->setValue(number);
    } else if (tab == 1) {
        session.find<QLineEdit>("txtReplaceSearchText")->setText(first);
        session.find<QLineEdit>("txtReplaceReplaceText")->setText(second);
    } else if (tab == 2 || tab == 3 || tab == 4) {
        session.find<QAbstractButton>(qPrintable(choice))->click();
    }
    QVERIFY(session.previewShown());

    QList<Shown> predicted;
    for (int row = 0; row < session.table->rowCount(); ++row)
        predicted.append(session.shown(row));
    const QStringList pathsBefore = session.table->listedPaths();
    QTest::mouseClick(session.find<QToolButton>("tbRename"), Qt::LeftButton);

    int refused = 0;
    for (int row = 0; row < session.table->rowCount(); ++row) {
        const QTableWidgetItem* name = session.table->item(row, 0);
        const Shown& expected = predicted.at(row);
        const QString context = QStringLiteral("row %1 (%2)").arg(row).arg(pathsBefore.at(row));
        QVERIFY2(!expected.text.isEmpty(), qPrintable(context));
        if (expected.marked) {
            ++refused;
            QVERIFY2(testsupport::hasWarningIcon(*name), qPrintable(context));
            QCOMPARE(name->toolTip(), expected.toolTip);
            QCOMPARE(session.table->listedPaths().at(row), pathsBefore.at(row));
        } else if (expected.greyed) {
            QCOMPARE(session.table->listedPaths().at(row), pathsBefore.at(row));
            QVERIFY2(!testsupport::hasWarningIcon(*name), qPrintable(context));
        } else {
            QVERIFY2(!testsupport::hasWarningIcon(*name), qPrintable(context));
            QCOMPARE(talvero::fileNameOf(session.table->listedPaths().at(row)), expected.text);
            QVERIFY2(QFileInfo::exists(session.table->listedPaths().at(row)), qPrintable(context));
        }
        QCOMPARE(name->text(), talvero::fileNameOf(session.table->listedPaths().at(row)));
    }
    QCOMPARE(refused, refusals);
}

void TestPreview::nameColumnFillsTheList_data()
{
    QTest::addColumn<QList<bool>>("switches");
    QTest::addColumn<bool>("dropAfter");

    QTest::addRow("after a drop") << QList<bool>() << false;
    QTest::addRow("preview on") << QList<bool>({true}) << false;
    QTest::addRow("preview on and off") << QList<bool>({true, false}) << false;
    QTest::addRow("preview on and off, then a drop") << QList<bool>({true, false}) << true;
    QTest::addRow("preview on, then a drop") << QList<bool>({true}) << true;
}

// The names take the list's whole width beside the preview column, one line each: a long
// name loses its middle, never its extension.
void TestPreview::nameColumnFillsTheList()
{
    QFETCH(QList<bool>, switches);
    QFETCH(bool, dropAfter);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString longName
        = QStringLiteral("IMG_2024_03_05 holiday in the mountains with the whole family copy (2).pdf");
    testsupport::createFiles(dir.path(), {"a.txt", longName});
    frmMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Tabela* table = testsupport::fileTableOf(window);
    QVERIFY(table);
    table->listLocalPaths({QFile::encodeName(dir.path())});
    QTRY_COMPARE(table->rowCount(), 2);
    QTRY_VERIFY(!table->isBusy());
    for (bool shown : switches)
        testsupport::actionOf(window, "actionPreview")->setChecked(shown);
    if (dropAfter) {
        testsupport::createFiles(dir.path(), {"more/b.txt"});
        table->listLocalPaths({QFile::encodeName(dir.filePath(QStringLiteral("more")))});
        QTRY_COMPARE(table->rowCount(), 3);
        QTRY_VERIFY(!table->isBusy());
    }
    QCoreApplication::processEvents();

    const bool preview = !switches.isEmpty() && switches.last();
    QCOMPARE(table->columnCount(), preview ? 2 : 1);
    const int width = table->viewport()->width();
    const int previewWidth = preview ? table->columnWidth(1) : 0;
    QCOMPARE(table->columnWidth(0) + previewWidth, width);
    QVERIFY2(table->columnWidth(0) >= width / 2,
             qPrintable(QStringLiteral("names %1 wide in a list %2 wide").arg(table->columnWidth(0)).arg(width)));
    QVERIFY(!table->wordWrap());
    QCOMPARE(table->textElideMode(), Qt::ElideMiddle);
    for (int row = 0; row < table->rowCount(); ++row)
        QCOMPARE(table->rowHeight(row), table->verticalHeader()->defaultSectionSize());
}

void TestPreview::previewColumnIsReadOnly()
{
    Session session;
    // Showing the preview is the list's own writing: it raises no cell change.
    QSignalSpy cellChanges(session.table, &QTableWidget::cellChanged);
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    QVERIFY(session.previewShown());
    QVERIFY(cellChanges.isEmpty());
    QCOMPARE(session.table->columnCount(), 2);
    QCOMPARE(session.table->horizontalHeaderItem(1)->text(), QStringLiteral("New Name"));
    QVERIFY(!(session.table->item(0, 1)->flags() & Qt::ItemIsEditable));

    // Opening it for editing does nothing; whatever is written into it renames nothing.
    session.table->editItem(session.table->item(0, 1));
    QVERIFY(!session.table->viewport()->findChild<QLineEdit*>());
    const auto before = testsupport::snapshot(session.dir.path());
    session.table->editItem(session.table->item(0, 0)); // arms renaming by a typed name
    session.table->item(0, 1)->setText(QStringLiteral("other.txt"));
    QCOMPARE(testsupport::snapshot(session.dir.path()), before);
    QCOMPARE(session.table->listedPaths(), testsupport::absolutePaths(session.dir.path(), listedNames));
}

void TestPreview::previewFollowsPanelAndSelection()
{
    Session session;
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("a"));
    QVERIFY(session.previewShown());
    QCOMPARE(session.shown(2).text, QStringLiteral("aIMG_0001.JPG"));

    // Typing changes it; until the new names are worked out, the column is blank, never stale.
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("b"));
    QVERIFY(!session.table->item(2, 1) || session.shown(2).text == QStringLiteral("bIMG_0001.JPG"));
    QTRY_COMPARE(session.shown(2).text, QStringLiteral("bIMG_0001.JPG"));

    // A row that is not selected shows nothing; the walk counts only selected rows.
    testsupport::selectRows(*session.table, {2, 3});
    session.find<QTabWidget>("tabWidget")->setCurrentIndex(4);
    QTRY_COMPARE(session.shown(3).text, QStringLiteral("02Holiday notes.txt"));
    QCOMPARE(session.shown(2).text, QStringLiteral("01IMG_0001.JPG"));
    QVERIFY(!session.table->item(0, 1));
    QVERIFY(!session.table->item(4, 1));
}

void TestPreview::previewShowsWhatASecondPressWouldDo()
{
    Session session;
    testsupport::selectRows(*session.table, {2});
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    QTRY_COMPARE(session.shown(2).text, QStringLiteral("xIMG_0001.JPG"));
    QTest::mouseClick(session.find<QToolButton>("tbRename"), Qt::LeftButton);
    QCOMPARE(session.table->item(2, 0)->text(), QStringLiteral("xIMG_0001.JPG"));
    QTRY_COMPARE(session.shown(2).text, QStringLiteral("xxIMG_0001.JPG"));
}

void TestPreview::previewIsRemembered()
{
    {
        frmMainWindow window;
        QVERIFY(!testsupport::actionOf(window, QStringLiteral("actionPreview"))->isChecked());
        QCOMPARE(testsupport::fileTableOf(window)->columnCount(), 1);
        testsupport::actionOf(window, QStringLiteral("actionPreview"))->trigger();
    }
    QCOMPARE(QSettings().value(QStringLiteral("preview")).toBool(), true);
    frmMainWindow window;
    QVERIFY(testsupport::actionOf(window, QStringLiteral("actionPreview"))->isChecked());
    QCOMPARE(testsupport::fileTableOf(window)->columnCount(), 2);
}

void TestPreview::previewOffShowsOneColumn()
{
    Session session;
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    QVERIFY(session.previewShown());
    testsupport::actionOf(session.window, QStringLiteral("actionPreview"))->setChecked(false);
    QCOMPARE(session.table->columnCount(), 1);
    QCOMPARE(session.table->horizontalHeaderItem(0)->text(), QStringLiteral("File Name"));
    // The rows stay as they were, selected.
    QCOMPARE(testsupport::selectedRows(*session.table).size(), listedNames.size());
}

void TestPreview::switchingKeepsSelectionCurrentRowAndTypedName()
{
    Session session;
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("x"));
    QAction* preview = testsupport::actionOf(session.window, QStringLiteral("actionPreview"));
    testsupport::selectRows(*session.table, {1, 3});
    session.table->selectionModel()->setCurrentIndex(session.table->model()->index(3, 0),
                                                     QItemSelectionModel::NoUpdate);

    for (const bool shown : {false, true}) {
        preview->setChecked(shown);
        QCOMPARE(session.table->columnCount(), shown ? 2 : 1);
        QCOMPARE(session.table->rowCount(), listedNames.size());
        for (int row = 0; row < listedNames.size(); ++row)
            QCOMPARE(session.table->item(row, 0)->text(), listedNames.at(row));
        QCOMPARE(testsupport::selectedRows(*session.table), QList<int>({1, 3}));
        QCOMPARE(session.table->currentRow(), 3);
        // A selected row is selected across every column.
        QVERIFY(session.table->selectionModel()->isSelected(session.table->model()->index(3, shown ? 1 : 0)));
    }
    QVERIFY(session.previewShown());
    QCOMPARE(session.shown(3).text, QStringLiteral("xHoliday notes.txt"));

    // A name being typed when the preview is switched is taken, as when the list changes.
    session.table->setCurrentIndex(session.table->model()->index(2, 0));
    QTest::keyClick(session.table, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(session.table->focusWidget());
    QVERIFY(editor);
    editor->setText(QStringLiteral("typed.jpg"));
    preview->setChecked(false);
    QCOMPARE(session.table->item(2, 0)->text(), QStringLiteral("typed.jpg"));
    QVERIFY(QFile::exists(session.dir.filePath(QStringLiteral("typed.jpg"))));
    QVERIFY(!QFile::exists(session.dir.filePath(QStringLiteral("IMG_0001.JPG"))));
}

void TestPreview::movingRowsClearsThePreviewOnce_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("step");
    QTest::addRow("down") << "actionDown" << 1;
    QTest::addRow("up") << "actionUp" << -1;
}

// Moving rows is a change of the list like any other: the column is cleared once and worked
// out again after the move, however many rows moved, and not once for every row moved.
void TestPreview::movingRowsClearsThePreviewOnce()
{
    QFETCH(QString, action);
    QFETCH(int, step);

    NumberedFiles files(200);
    const QStringList& names = files.names;
    frmMainWindow& window = files.window;
    Tabela* table = files.table;
    window.findChild<QLineEdit*>(QStringLiteral("txtInsertText"))->setText(QStringLiteral("x"));
    testsupport::actionOf(window, QStringLiteral("actionPreview"))->setChecked(true);
    // Every second row but the first and the last, so that each moves on its own.
    QList<int> selected;
    for (int row = 1; row < names.size() - 1; row += 2)
        selected.append(row);
    testsupport::selectRows(*table, selected);
    QTRY_VERIFY(table->item(selected.last(), 1));

    QLoggingCategory::setFilterRules(QStringLiteral("talvero.*.debug=false\ntalvero.preview.debug=true"));
    const auto quiet = qScopeGuard([] { QLoggingCategory::setFilterRules(QStringLiteral("talvero.*.debug=false")); });
    QStringList clearings;
    {
        testsupport::DebugLines debug;
        testsupport::actionOf(window, action)->trigger();
        for (const QString& line : std::as_const(debug.lines)) {
            if (line.startsWith(QLatin1String("preview column cleared")))
                clearings.append(line);
        }
    }
    QVERIFY2(clearings.size() == 1, qPrintable(clearings.join(QLatin1Char('\n'))));

    // Worked out again for the rows where the selected files now are.
    QList<int> moved;
    for (int row : std::as_const(selected))
        moved.append(row + step);
    QCOMPARE(testsupport::selectedRows(*table), moved);
    for (int row = 0; row < names.size(); ++row) {
        if (!moved.contains(row))
            continue;
        QTRY_VERIFY(table->item(row, 1));
        QCOMPARE(table->item(row, 1)->text(), QStringLiteral("x") + table->item(row, 0)->text());
        QCOMPARE(table->item(row, 0)->text(), names.at(row - step));
    }
    for (int row = 0; row < names.size(); ++row) {
        if (!moved.contains(row))
            QVERIFY2(!table->item(row, 1), qPrintable(QString::number(row)));
    }
}

// A long list's column is cleared and filled a batch at a time: a change that comes while its
// cells are being put in place, or once they all are, leaves none of the old names behind, and
// the column goes and comes back whole.
void TestPreview::longListFollowsEveryChange()
{
    NumberedFiles files(10000);
    const QStringList& names = files.names;
    frmMainWindow& window = files.window;
    Tabela* table = files.table;
    auto* text = window.findChild<QLineEdit*>(QStringLiteral("txtInsertText"));
    text->setText(QStringLiteral("a"));
    QAction* preview = testsupport::actionOf(window, QStringLiteral("actionPreview"));
    preview->setChecked(true);
    table->selectAll();
    const auto everyRowShows = [table](const QString& prefix) {
        return QTest::qWaitFor(
            [table, &prefix] {
                for (int row = 0; row < table->rowCount(); ++row) {
                    const QTableWidgetItem* shown = table->item(row, 1);
                    if (!shown || shown->text() != prefix + table->item(row, 0)->text())
                        return false;
                }
                return true;
            },
            30000);
    };
    QVERIFY(everyRowShows(QStringLiteral("a")));

    text->setText(QStringLiteral("b"));
    QVERIFY(QTest::qWaitFor([table] { return table->item(0, 1) != nullptr; }, 30000));
    text->setText(QStringLiteral("c"));
    QVERIFY(everyRowShows(QStringLiteral("c")));

    preview->setChecked(false);
    QCOMPARE(table->columnCount(), 1);
    QCOMPARE(table->item(names.size() - 1, 0)->text(), names.constLast());
    preview->setChecked(true);
    QVERIFY(everyRowShows(QStringLiteral("c")));
    QCOMPARE(testsupport::selectedRows(*table).size(), names.size());
}

void TestPreview::previewRefusesWhatIsNoLongerAFile_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("refused");

    QTest::addRow("a folder") << "folder" << true;
    QTest::addRow("a link to a folder") << "link to a folder" << true;
    QTest::addRow("a link to nothing") << "link to nothing" << true;
    QTest::addRow("a named pipe") << "pipe" << true;
    QTest::addRow("another program's file") << "file" << false;
    QTest::addRow("a link to a file") << "link to a file" << false;
}

// A row names a file. Whatever took its name since is renamed only if it is a file (or a
// link to one), and the preview says so beforehand, with the reason the row shows after.
void TestPreview::previewRefusesWhatIsNoLongerAFile()
{
    QFETCH(QString, replacement);
    QFETCH(bool, refused);
#ifdef Q_OS_WIN
    if (replacement.startsWith(QLatin1String("link")))
        QSKIP(testsupport::windowsHasNoPlainLinks);
#endif

    QTemporaryDir dir;
    testsupport::createFiles(dir.path(), {QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    frmMainWindow window;
    window.show();
    Tabela* table = testsupport::fileTableOf(window);
    table->addFiles(testsupport::absolutePaths(dir.path(), {QStringLiteral("a.txt"), QStringLiteral("b.txt")}));

    const QString listed = dir.filePath(QStringLiteral("a.txt"));
    QVERIFY(QFile::remove(listed));
    if (replacement == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a.txt")));
    } else if (replacement == QLatin1String("link to a folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), listed));
    } else if (replacement == QLatin1String("link to nothing")) {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nothing")), listed));
    } else if (replacement == QLatin1String("pipe")) {
#ifdef Q_OS_UNIX
        QVERIFY(testsupport::createPipe(listed));
#else
        QSKIP("named pipes are made on Unix only");
#endif
    } else if (replacement == QLatin1String("file")) {
        testsupport::createFiles(dir.path(), {QStringLiteral("a.txt")});
    } else {
        testsupport::createFiles(dir.path(), {QStringLiteral("target.txt")});
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("target.txt")), listed));
    }

    window.findChild<QLineEdit*>(QStringLiteral("txtInsertText"))->setText(QStringLiteral("x"));
    testsupport::actionOf(window, QStringLiteral("actionPreview"))->setChecked(true);
    table->selectAll();
    QTRY_VERIFY(table->item(0, 1) && table->item(1, 1));
    QCOMPARE(testsupport::hasWarningIcon(*table->item(0, 1)), refused);
    const QString predictedText = table->item(0, 1)->text();
    const QString predictedToolTip = table->item(0, 1)->toolTip();
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("xb.txt"));

    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("tbRename")), Qt::LeftButton);
    QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("xb.txt"))), true);
    if (refused) {
        QCOMPARE(predictedText, QStringLiteral("a.txt"));
        QCOMPARE(predictedToolTip,
                 testsupport::refusedToolTip(
                     listed, dir.filePath(QStringLiteral("xa.txt")), testsupport::reasons::fileReplaced));
        QVERIFY(testsupport::hasWarningIcon(*table->item(0, 0)));
        QCOMPARE(table->item(0, 0)->toolTip(), predictedToolTip);
        QCOMPARE(table->listedPaths().at(0), listed);
        // The entry is where it was, and nothing took the new name.
        QVERIFY(QFileInfo(listed).isSymLink() || QFileInfo(listed).exists());
        QVERIFY(!QFileInfo(dir.filePath(QStringLiteral("xa.txt"))).exists());
        QVERIFY(!QFileInfo(dir.filePath(QStringLiteral("xa.txt"))).isSymLink());
    } else {
        QCOMPARE(predictedText, QStringLiteral("xa.txt"));
        QVERIFY(!testsupport::hasWarningIcon(*table->item(0, 0)));
        QCOMPARE(table->listedPaths().at(0), dir.filePath(QStringLiteral("xa.txt")));
        QVERIFY(!QFileInfo(listed).exists() && !QFileInfo(listed).isSymLink());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("xa.txt"))).isFile());
    }
}

// New names that take long to work out (a regular expression that gives up on name after name)
// show the progress window of long work while the column waits; its Cancel drops them, and the
// column stays blank until the next change.
void TestPreview::longPlanShowsProgressAndCancels()
{
    Session session;
    QVERIFY(session.previewShown());
    const int rows = int(testsupport::selectedRows(*session.table).size());
    auto released = std::make_shared<std::atomic_bool>(false);
    // The first name is worked out only once the test lets it, or after a while.
    const talvero::NameRule slowRule = [released](const QString& name, int) -> talvero::NewName {
        QDeadlineTimer patience(5000);
        while (!*released && !patience.hasExpired())
            QThread::msleep(5);
        return talvero::NewName(QStringLiteral("slow ") + name);
    };
    session.table->setPreviewOperation(
        talvero::Operation {talvero::OperationKind::Replace, talvero::forEveryBatch(slowRule)});

    QProgressDialog* progress = nullptr;
    QTRY_VERIFY((progress = session.table->findChild<QProgressDialog*>()) && progress->isVisible());
    QCOMPARE(progress->labelText(), QStringLiteral("Working out new names: 1 of %1").arg(rows));
    QVERIFY(!session.table->item(0, 1));
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    released->store(true);
    QTRY_VERIFY(!session.table->findChild<QProgressDialog*>());
    // Nothing comes of the dropped plan.
    QTest::qWait(300);
    for (int row = 0; row < session.table->rowCount(); ++row)
        QVERIFY2(!session.table->item(row, 1), qPrintable(QString::number(row)));

    // The next change works the names out again, and a quick plan shows no progress.
    session.table->setPreviewOperation(talvero::Operation {
        talvero::OperationKind::Replace,
        talvero::forEveryBatch([](const QString& name, int) { return talvero::NewName(name + "x"); })});
    QVERIFY(session.previewShown());
    QCOMPARE(session.shown(0).text, listedNames.first() + QStringLiteral("x"));
    QVERIFY(!session.table->findChild<QProgressDialog*>());
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
