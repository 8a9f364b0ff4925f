// Long work keeps the window alive: renames, deletions and folder walks run off the GUI
// thread, show their progress, and stop on Cancel with the list and the disk in step.
// The system calls are slowed down here, so that the work lasts long enough to be seen.

#include "language/language.h"
#include "mainwindow/frmmainwindow.h"
#include "names/nameparts.h"
#include "table/tabela.h"
#include "tests/support/modal.h"
#include "tests/support/recordingsystemcalls.h"
#include "tests/support/widgets.h"
#include "work/backgroundwork.h"
#include "work/resultsinturns.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMimeData>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <thread>

using namespace std::chrono_literals;

namespace {

QStringList numberedNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("file %1.txt").arg(i, 4, 10, QLatin1Char('0')));
    return names;
}

// The main window with files listed and selected, and "Rename" set to insert a prefix.
struct Session
{
    explicit Session(int count)
    {
        names = numberedNames(count);
        testsupport::createFiles(dir.path(), names);
        window.show();
        table = testsupport::fileTableOf(window);
        table->addFiles(testsupport::absolutePaths(dir.path(), names));
        table->selectAll();
        window.findChild<QLineEdit*>(QStringLiteral("txtInsertText"))->setText(QStringLiteral("x"));
    }

    QToolButton* renameButton() { return window.findChild<QToolButton*>(QStringLiteral("tbRename")); }

    // The rows and the disk agree: every row names a file that is there, and holds what its
    // name held before the work; every file is on exactly one row.
    void verifyInStep() const
    {
        QStringList onDisk;
        for (const QString& line : testsupport::folderContents(dir.path()))
            onDisk.append(line);
        QStringList fromRows;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString path = table->listedPaths().at(row);
            QCOMPARE(table->item(row, 0)->text(), talvero::fileNameOf(path));
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
            fromRows.append(talvero::fileNameOf(path) + QStringLiteral(" <- ")
                            + QString::fromUtf8(testsupport::readFile(path)));
        }
        QCOMPARE(testsupport::sorted(fromRows), onDisk);
    }

    QTemporaryDir dir;
    QStringList names;
    frmMainWindow window;
    Tabela* table = nullptr;
};

// Presses Cancel on the progress window once it shows; notes what it said before.
struct CancelOnProgress
{
    CancelOnProgress()
        : answer(QProgressDialog::staticMetaObject, [this](QWidget* window) {
            auto* progress = static_cast<QProgressDialog*>(window);
            label = progress->labelText();
            modality = progress->windowModality();
            cursor = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
            progress->findChild<QPushButton*>()->click();
        })
    { }

    testsupport::ShownWindowAnswer answer;
    QString label;
    Qt::WindowModality modality = Qt::ApplicationModal;
    Qt::CursorShape cursor = Qt::ArrowCursor;
};

// The system's calls, with the work held after its first renames until released: the test can
// then act on the progress window while the work is sure to be still running.
struct HeldWork
{
    HeldWork()
    {
        calls.fault = [this](const QString& call, const QByteArray&) {
            if (call == QLatin1String("renameNoReplace") && ++renames > 20) {
                while (!released)
                    std::this_thread::sleep_for(1ms);
            }
            return 0;
        };
    }

    testsupport::RecordingSystemCalls calls;
    const testsupport::InstalledSystemCalls installed {calls};
    std::atomic_int renames {0};
    std::atomic_bool released {false};
};

} // namespace

class TestLongWork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cancelledRenameKeepsListAndDiskInStep();
    void closingTheProgressWindowCancels();
    void keysMeantForTheMainWindowDoNotCancel_data();
    void keysMeantForTheMainWindowDoNotCancel();
    void cancelAnswersTheProgressWindowsOwnInput_data();
    void cancelAnswersTheProgressWindowsOwnInput();
    void cancelledDeletionKeepsListAndDiskInStep();
    void progressWindowShowsItsTitleTextAndTheHeader_data();
    void progressWindowShowsItsTitleTextAndTheHeader();
    void cancelledDropAddsNothing();
    void systemFileSystemsAreNotWalked();
    void commandsWaitWhileWorkRuns();
    void closingTheWindowCancelsFirst();
    void shortWorkShowsNoProgressWindow();
    void workEndedBeforeTheWorkerSaysSoStaysEnded();
    void resultsThatCameLateAreShownBeforeTheEnd_data();
    void resultsThatCameLateAreShownBeforeTheEnd();

private:
    testsupport::RecordingSystemCalls slowCalls;
};

void TestLongWork::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("talvero.*.debug=false"));
    slowCalls.delay = 3ms;
}

void TestLongWork::cancelledRenameKeepsListAndDiskInStep()
{
    Session session(400);
    const testsupport::InstalledSystemCalls slow(slowCalls);
    const CancelOnProgress cancel;
    QTest::mouseClick(session.renameButton(), Qt::LeftButton);

    QVERIFY(cancel.answer.seen());
    QVERIFY2(cancel.label.startsWith(QStringLiteral("Renaming files: "))
                 && cancel.label.endsWith(QStringLiteral(" of 400")),
             qPrintable(cancel.label));
    QCOMPARE(cancel.modality, Qt::NonModal);
    QCOMPARE(cancel.cursor, Qt::WaitCursor);
    QVERIFY(!session.table->isBusy());
    QVERIFY(!QApplication::overrideCursor());

    // The rows are handled from the top: a first part renamed, the rest untouched and unmarked.
    int renamed = 0;
    while (renamed < session.table->rowCount() && session.table->item(renamed, 0)->text().startsWith(QLatin1Char('x')))
        ++renamed;
    QVERIFY2(renamed > 0 && renamed < 400, qPrintable(QString::number(renamed)));
    for (int row = 0; row < session.table->rowCount(); ++row) {
        const QString expected = (row < renamed ? QStringLiteral("x") : QString()) + session.names.at(row);
        QCOMPARE(session.table->item(row, 0)->text(), expected);
        QVERIFY(!testsupport::hasWarningIcon(*session.table->item(row, 0)));
    }
    session.verifyInStep();
    QCOMPARE(testsupport::selectedRows(*session.table).size(), 400);
}

void TestLongWork::closingTheProgressWindowCancels()
{
    Session session(400);
    const testsupport::InstalledSystemCalls slow(slowCalls);
    const testsupport::ShownWindowAnswer closer(QProgressDialog::staticMetaObject,
                                                [](QWidget* window) { window->close(); });
    QTest::mouseClick(session.renameButton(), Qt::LeftButton);
    QVERIFY(closer.seen());
    const qsizetype renamed
        = testsupport::folderContents(session.dir.path()).filter(QRegularExpression(QStringLiteral("^x"))).size();
    QVERIFY2(renamed > 0 && renamed < 400, qPrintable(QString::number(renamed)));
    session.verifyInStep();
}

void TestLongWork::keysMeantForTheMainWindowDoNotCancel_data()
{
    QTest::addColumn<Qt::Key>("key");

    QTest::addRow("Enter") << Qt::Key_Enter;
    QTest::addRow("Return") << Qt::Key_Return;
    QTest::addRow("Space") << Qt::Key_Space;
}

// The progress window leaves the keyboard where it was: a key the user meant for the main window
// (still typing, or confirming something) as the progress window shows goes where the keyboard's
// keys go, to the focus window's focus widget, and the work goes on to the end.
void TestLongWork::keysMeantForTheMainWindowDoNotCancel()
{
    QFETCH(Qt::Key, key);

    Session session(300);
    // Asked for, not left to the platform: a window shown while another goes may not be made active.
    session.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session.window));
    session.table->setFocus();
    QCOMPARE(QApplication::focusWidget(), session.table);
    HeldWork held;
    QString focusInProgressWindow;
    const testsupport::ShownWindowAnswer press(QProgressDialog::staticMetaObject, [&](QWidget* progress) {
        // Whatever the showing of a window sets off happens before the key comes.
        QCoreApplication::processEvents();
        if (QWidget* focus = QApplication::focusWidget(); focus && progress->isAncestorOf(focus))
            focusInProgressWindow = QString::fromLatin1(focus->metaObject()->className());
        QWindow* keyboardWindow = QGuiApplication::focusWindow();
        QTest::keyClick(keyboardWindow ? keyboardWindow : session.window.windowHandle(), key);
        held.released = true;
    });
    QTest::mouseClick(session.renameButton(), Qt::LeftButton);

    QVERIFY(press.seen());
    QVERIFY2(focusInProgressWindow.isEmpty(), qPrintable(focusInProgressWindow));
    QVERIFY(!session.table->isBusy());
    for (int row = 0; row < session.table->rowCount(); ++row)
        QCOMPARE(session.table->item(row, 0)->text(), QStringLiteral("x") + session.names.at(row));
    session.verifyInStep();
}

void TestLongWork::cancelAnswersTheProgressWindowsOwnInput_data()
{
    QTest::addColumn<bool>("click");

    QTest::addRow("a click on Cancel") << true;
    QTest::addRow("Escape on the progress window") << false;
}

// Cancel takes no keyboard focus, yet the progress window still answers a click on Cancel, and
// Escape pressed on it once the user has made it the active window.
void TestLongWork::cancelAnswersTheProgressWindowsOwnInput()
{
    QFETCH(bool, click);

    Session session(400);
    HeldWork held;
    bool activated = false;
    const testsupport::ShownWindowAnswer cancel(QProgressDialog::staticMetaObject, [&](QWidget* progress) {
        if (click) {
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        } else {
            progress->activateWindow();
            activated = QTest::qWaitForWindowActive(progress);
            QTest::keyClick(progress->windowHandle(), Qt::Key_Escape);
        }
        held.released = true;
    });
    QTest::mouseClick(session.renameButton(), Qt::LeftButton);

    QVERIFY(cancel.seen());
    QVERIFY(click || activated);
    QVERIFY(!session.table->isBusy());
    const qsizetype renamed
        = testsupport::folderContents(session.dir.path()).filter(QRegularExpression(QStringLiteral("^x"))).size();
    QVERIFY2(renamed > 0 && renamed < 400, qPrintable(QString::number(renamed)));
    session.verifyInStep();
}

void TestLongWork::progressWindowShowsItsTitleTextAndTheHeader_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");

    QTest::addRow("American English") << "en_US"
                                      << "Renaming files";
    QTest::addRow("Serbian in Cyrillic") << "sr_RS"
                                         << "Преименовање датотека";
    QTest::addRow("Serbian in Latin script") << "sr_RS@latin"
                                             << "Preimenovanje datoteka";
}

// The progress window is wide enough for its title beside the buttons of a title bar, and for
// its text; it stands over the rows, below the list's column header, which keeps showing; a
// screen reader names its progress bar by the work.
void TestLongWork::progressWindowShowsItsTitleTextAndTheHeader()
{
    QFETCH(QString, language);
    QFETCH(QString, title);

    const talvero::InstalledCatalogues catalogues(language);
    const talvero::DefaultLocale locale(language);
    Session session(300);
    QVERIFY(QTest::qWaitForWindowExposed(&session.window));
    HeldWork held;
    QString shownTitle;
    int titleRoom = 0;
    QString label;
    int labelWidth = 0;
    int labelRoom = 0;
    QRect progressFrame;
    QRect header;
    QString barName;
    const testsupport::ShownWindowAnswer look(QProgressDialog::staticMetaObject, [&](QWidget* window) {
        auto* progress = static_cast<QProgressDialog*>(window);
        (void)QTest::qWaitForWindowExposed(progress);
        QCoreApplication::processEvents();
        shownTitle = progress->windowTitle();
        QFont titleFont = progress->font();
        titleFont.setBold(true);
        // A title bar's icon and its three buttons, with room to spare.
        titleRoom = progress->width() - QFontMetrics(titleFont).horizontalAdvance(shownTitle) - 100;
        const auto* text = progress->findChild<QLabel*>();
        label = text->text();
        labelWidth = text->sizeHint().width();
        labelRoom = text->width();
        progressFrame = progress->frameGeometry();
        const QHeaderView* columns = session.table->horizontalHeader();
        header = QRect(columns->mapToGlobal(QPoint(0, 0)), columns->size());
        if (QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(progress->findChild<QProgressBar*>()))
            barName = bar->text(QAccessible::Name);
        held.released = true;
    });
    QTest::mouseClick(session.renameButton(), Qt::LeftButton);

    QVERIFY(look.seen());
    QCOMPARE(shownTitle, title);
    QVERIFY2(titleRoom >= 0, qPrintable(QStringLiteral("%1 px short of room for the title").arg(-titleRoom)));
    QVERIFY2(label.startsWith(title) && labelWidth <= labelRoom,
             qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3").arg(label).arg(labelWidth).arg(labelRoom)));
    QVERIFY2(!progressFrame.intersects(header),
             qPrintable(QStringLiteral("the progress window at %1,%2 %3x%4 covers the header at %5,%6 %7x%8")
                            .arg(progressFrame.x())
                            .arg(progressFrame.y())
                            .arg(progressFrame.width())
                            .arg(progressFrame.height())
                            .arg(header.x())
                            .arg(header.y())
                            .arg(header.width())
                            .arg(header.height())));
    QCOMPARE(barName, title);
}

void TestLongWork::cancelledDeletionKeepsListAndDiskInStep()
{
    Session session(400);
    const testsupport::InstalledSystemCalls slow(slowCalls);
    const testsupport::MessageBoxAnswer question(QMessageBox::Yes);
    const CancelOnProgress cancel;
    testsupport::actionOf(session.window, QStringLiteral("actionDelete_From_Disk"))->trigger();

    QVERIFY(question.seen);
    QVERIFY(cancel.answer.seen());
    QVERIFY2(cancel.label.startsWith(QStringLiteral("Deleting files: ")), qPrintable(cancel.label));
    // From the last row up: the last rows are gone, the first ones kept, none marked.
    const int kept = session.table->rowCount();
    QVERIFY2(kept > 0 && kept < 400, qPrintable(QString::number(kept)));
    QCOMPARE(session.table->listedPaths(), testsupport::absolutePaths(session.dir.path(), session.names.mid(0, kept)));
    for (int row = 0; row < kept; ++row)
        QVERIFY(!testsupport::hasWarningIcon(*session.table->item(row, 0)));
    session.verifyInStep();
}

void TestLongWork::cancelledDropAddsNothing()
{
    QTemporaryDir dir;
    // The files are listed from their folders' listings: the disk is asked a few things of
    // each folder, so that it is many folders that make the walk long.
    QStringList names;
    for (int folder = 0; folder < 120; ++folder) {
        for (const QString& name : numberedNames(5))
            names.append(QStringLiteral("folder %1/").arg(folder) + name);
    }
    testsupport::createFiles(dir.path(), names);
    frmMainWindow window;
    window.show();
    Tabela* table = testsupport::fileTableOf(window);
    table->addFiles({dir.filePath(QStringLiteral("folder 0/file 0000.txt"))});

    const testsupport::InstalledSystemCalls slow(slowCalls);
    const CancelOnProgress cancel;
    QVERIFY(testsupport::dropUrls(*table, {QUrl::fromLocalFile(dir.path())}));
    QVERIFY(cancel.answer.seen());
    QVERIFY2(cancel.label.startsWith(QStringLiteral("Listing files: ")), qPrintable(cancel.label));
    QCOMPARE(table->listedPaths(), QStringList {dir.filePath(QStringLiteral("folder 0/file 0000.txt"))});
}

// Dropping a folder that holds the system's own file systems (a mounted proc, say) does
// not walk them: they are found by their type, whatever their path.
void TestLongWork::systemFileSystemsAreNotWalked()
{
    QTemporaryDir dir;
    testsupport::createFiles(dir.path(), {QStringLiteral("a.txt"), QStringLiteral("mounted/1/status")});
    testsupport::RecordingSystemCalls calls;
    QVERIFY(calls.pretendFileSystem(dir.filePath(QStringLiteral("mounted")), "proc"));
    const testsupport::InstalledSystemCalls installed(calls);

    Tabela table;
    QString said;
    const testsupport::ModalAnswer answer([&said](QWidget* modal) {
        said = static_cast<QMessageBox*>(modal)->text();
        static_cast<QMessageBox*>(modal)->accept();
    });
    QVERIFY(testsupport::dropUrls(table, {QUrl::fromLocalFile(dir.path())}));
    QCOMPARE(table.listedPaths(), QStringList {dir.filePath(QStringLiteral("a.txt"))});
    QVERIFY2(said.contains(QStringLiteral("(such as /proc), not entered: 1")), qPrintable(said));
}

// While work runs, nothing that changes the rows or the disk may start; afterwards all of it may.
void TestLongWork::commandsWaitWhileWorkRuns()
{
    Session session(300);
    const QStringList commands {QStringLiteral("actionOpen_Files"),
                                QStringLiteral("actionSort_Ascending"),
                                QStringLiteral("actionSort_Descending"),
                                QStringLiteral("actionUp"),
                                QStringLiteral("actionDown"),
                                QStringLiteral("actionDeleteSelectedFiles"),
                                QStringLiteral("actionDeleteAllFiles"),
                                QStringLiteral("actionDelete_From_Disk")};
    const testsupport::InstalledSystemCalls slow(slowCalls);
    QStringList enabledWhileBusy;
    bool tried = false;
    QTimer during;
    during.setInterval(50);
    connect(&during, &QTimer::timeout, this, [&] {
        if (!session.table->isBusy() || tried)
            return;
        tried = true;
        for (const QString& name : commands) {
            if (testsupport::actionOf(session.window, name)->isEnabled())
                enabledWhileBusy.append(name);
        }
        if (session.renameButton()->isEnabled())
            enabledWhileBusy.append(QStringLiteral("tbRename"));
        const auto menu = session.table->findChildren<QAction*>();
        for (QAction* action : menu) {
            if (action->isEnabled() && !action->text().isEmpty())
                enabledWhileBusy.append(action->text());
        }
        // Called directly, the list's own commands do nothing.
        const QStringList before = session.table->listedPaths();
        session.table->table_zamena(QStringLiteral("file"), QStringLiteral("other"));
        session.table->sortDescending();
        emit session.table->horizontalHeader()->sectionClicked(0);
        session.table->removeAllRows();
        if (session.table->listedPaths() != before)
            enabledWhileBusy.append(QStringLiteral("a direct call"));
        session.table->editItem(session.table->item(0, 0));
        if (session.table->viewport()->findChild<QLineEdit*>())
            enabledWhileBusy.append(QStringLiteral("editing"));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(session.dir.path())});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(session.table->viewport(), &enter);
        if (enter.isAccepted())
            enabledWhileBusy.append(QStringLiteral("a drop"));
        session.table->cancelWork();
    });
    during.start();
    QTest::mouseClick(session.renameButton(), Qt::LeftButton);

    QVERIFY(tried);
    QVERIFY2(enabledWhileBusy.isEmpty(), qPrintable(enabledWhileBusy.join(QStringLiteral(", "))));
    for (const QString& name : commands)
        QVERIFY2(testsupport::actionOf(session.window, name)->isEnabled(), qPrintable(name));
    QVERIFY(session.renameButton()->isEnabled());
    session.verifyInStep();
}

// Closing the main window while work runs stops the work after the file being handled, shows
// what was done, and then closes.
void TestLongWork::closingTheWindowCancelsFirst()
{
    Session session(400);
    const testsupport::InstalledSystemCalls slow(slowCalls);
    const testsupport::ShownWindowAnswer closer(QProgressDialog::staticMetaObject,
                                                [&session](QWidget*) { session.window.close(); });
    QTest::mouseClick(session.renameButton(), Qt::LeftButton);
    QVERIFY(closer.seen());
    QTRY_VERIFY(!session.window.isVisible());
    QVERIFY(!session.table->isBusy());
    int renamed = 0;
    while (renamed < 400 && session.table->item(renamed, 0)->text().startsWith(QLatin1Char('x')))
        ++renamed;
    QVERIFY2(renamed > 0 && renamed < 400, qPrintable(QString::number(renamed)));
    session.verifyInStep();
}

void TestLongWork::shortWorkShowsNoProgressWindow()
{
    Session session(20);
    const testsupport::ShownWindowAnswer progress(QProgressDialog::staticMetaObject, [](QWidget*) {});
    QTest::mouseClick(session.renameButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!progress.seen());
    QCOMPARE(session.table->item(19, 0)->text(), QStringLiteral("xfile 0019.txt"));
    QVERIFY(session.window.findChildren<QProgressDialog*>().isEmpty());
}

// The worker tells the GUI thread when it is done, and the ticker looks every few
// milliseconds too: whichever comes second finds the work already ended, and leaves it so.
// A program told to quit mid-work (the session ends) ends it at once, and only the worker's
// word is still to come.
void TestLongWork::workEndedBeforeTheWorkerSaysSoStaysEnded()
{
    QWidget window;
    BackgroundWork work(&window);
    int finished = 0;
    BackgroundWork::Task task;
    task.work = [](const std::atomic_bool&, BackgroundWork::Progress&) {
        std::this_thread::sleep_for(30ms);
        return true;
    };
    task.show = [](const QDeadlineTimer&) { return true; };
    task.finish = [&finished](bool) { ++finished; };
    QTimer::singleShot(5ms, [] { QCoreApplication::exit(0); });
    work.run(std::move(task));
    QVERIFY(!work.isRunning());
    QCOMPARE(finished, 1);

    QTest::qWait(50);
    QCOMPARE(finished, 1);
    QVERIFY(!work.isRunning());
}

void TestLongWork::resultsThatCameLateAreShownBeforeTheEnd_data()
{
    QTest::addColumn<int>("stretch");
    QTest::newRow("one at a time") << 1;
    QTest::newRow("a stretch ending on the last") << 3;
    QTest::newRow("a stretch longer than what waits") << 100;
}

// A turn may run out of time on the last result it took while the worker has brought back
// more. Were that turn taken as having shown everything, the work would end and those
// results would never reach the list: files found but not listed, rows renamed on disk but
// not on the list.
void TestLongWork::resultsThatCameLateAreShownBeforeTheEnd()
{
    QFETCH(int, stretch);
    const auto queue = std::make_shared<talvero::ResultQueue<int>>();
    ResultsInTurns<int> results(queue);
    QList<int> shown;
    const auto show = [&shown](const int* first, const int* last) {
        for (const int* item = first; item != last; ++item)
            shown.append(*item);
    };

    queue->pushAll({1, 2, 3});
    const QDeadlineTimer deadline(20ms);
    const bool allShown = results.showUntil(deadline, stretch, [&](const int* first, const int* last) {
        show(first, last);
        if (shown.last() == 3) {
            queue->push(4);
            while (!deadline.hasExpired())
                std::this_thread::sleep_for(1ms);
        }
    });
    QVERIFY(!allShown);
    QCOMPARE(shown, QList<int>({1, 2, 3}));

    QVERIFY(results.showUntil(QDeadlineTimer(QDeadlineTimer::Forever), stretch, show));
    QCOMPARE(shown, QList<int>({1, 2, 3, 4}));

    // A turn that starts late still shows a stretch, so the list keeps up with any worker;
    // once nothing waits, any turn says all is shown.
    queue->pushAll({5, 6, 7, 8});
    const QDeadlineTimer passed(0);
    while (!results.showUntil(passed, stretch, show))
        QVERIFY(shown.size() < 8);
    QCOMPARE(shown, QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    QVERIFY(results.showUntil(passed, stretch, show));
}

QTEST_MAIN(TestLongWork)
#include "tst_longwork.moc"
