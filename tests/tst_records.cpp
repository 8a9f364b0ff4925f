// The records of renames as a user meets them in the window: a rename is undone after the
// window was closed and opened again, and a rename cut short is offered back when the next
// window shows (finished, taken back, or left for later).

#include "engine/batchrun.h"
#include "history/recordstore.h"
#include "history/replay.h"
#include "mainwindow/frmmainwindow.h"
#include "table/tabela.h"
#include "tests/support/crashingjournal.h"
#include "tests/support/files.h"
#include "tests/support/modal.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// A window of a run of the program, keeping its records in the folder.
struct Run
{
    explicit Run(const QString& records) : store(std::make_shared<talvero::RecordStore>(records))
    {
        window.keepRecordsIn(store);
        window.show();
        table = testsupport::fileTableOf(window);
    }
    QAction* action(const char* name) { return testsupport::actionOf(window, QLatin1String(name)); }
    // Lists the files, selects them all and renames them with the prefix "x", as clicks would.
    bool prefixWithX(const QStringList& paths)
    {
        table->addFiles(paths);
        table->selectAll();
        window.findChild<QLineEdit*>(QStringLiteral("txtInsertText"))->setText(QStringLiteral("x"));
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("tbRename")), Qt::LeftButton);
        return testsupport::waitUntilIdle(*table);
    }

    std::shared_ptr<talvero::RecordStore> store;
    frmMainWindow window;
    Tabela* table = nullptr;
};

// Answers every message box, each by the button with the given text where it has one, and
// keeps what each said.
struct Answers
{
    explicit Answers(const QString& buttonText)
        : answer(
            QMessageBox::staticMetaObject,
            [this, buttonText](QWidget* modal) {
                auto* box = static_cast<QMessageBox*>(modal);
                texts.append(box->text());
                informative.append(box->informativeText());
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text() == buttonText) {
                        button->click();
                        return;
                    }
                }
                box->accept();
            },
            testsupport::ModalAnswer::Times::Every)
    { }
    QStringList texts;
    QStringList informative;
    testsupport::ModalAnswer answer;
};

// A swap, a shift and a plain rename, cut short by a crash once the swap's first file is under
// a temporary name and the second under its new name (a move its record never heard of); the
// run that made it is gone.
void leaveUnfinishedBatch(const QString& folder, const QString& records)
{
    testsupport::createFiles(folder, {"a", "b", "1", "2", "solo"});
    const auto pathOf = [&](const char* name) { return folder + QLatin1Char('/') + QLatin1String(name); };
    const QList<talvero::RenameRequest> requests {
        {pathOf("a"), pathOf("b"), {}},
        {pathOf("b"), pathOf("a"), {}},
        {pathOf("1"), pathOf("2"), {}},
        {pathOf("2"), pathOf("3"), {}},
        {pathOf("solo"), pathOf("alone"), {}},
    };
    talvero::RecordStore earlier(records);
    const std::unique_ptr<talvero::BatchRecordFile> record
        = earlier.beginBatch(talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
    testsupport::CrashingJournal crash(*record, 1);
    talvero::RenameEngine engine(talvero::nativeSystemCalls());
    try {
        talvero::BatchRun(engine, talvero::nativeSystemCalls(), &crash)
            .run(
                requests, [] { return false; }, [](qsizetype, const talvero::RenameOutcome&) {});
        QFAIL("the batch was not cut short");
    } catch (const testsupport::SimulatedCrash&) { }
}

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void renameIsUndoneAfterARestart();
    void undoneRenameIsRedoneAfterARestart();
    void unfinishedRenameIsOffered_data();
    void unfinishedRenameIsOffered();
    void unreadableRecordIsToldOnceAndSetAside();
    void unfinishedUndoMovesTheHistoryOnceFinished_data();
    void unfinishedUndoMovesTheHistoryOnceFinished();
};

void TestRecords::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("talvero.*.debug=false"));
}

void TestRecords::renameIsUndoneAfterARestart()
{
    QTemporaryDir folder;
    QTemporaryDir records;
    const QStringList names {"a.txt", "xa.txt", "Ђурђевдан.txt"};
    testsupport::createFiles(folder.path(), names);
    {
        Run first(records.path());
        QVERIFY(first.prefixWithX(testsupport::absolutePaths(folder.path(), names)));
        QCOMPARE(testsupport::folderContents(folder.path()),
                 QStringList({"xa.txt <- a.txt", "xxa.txt <- xa.txt", "xЂурђевдан.txt <- Ђурђевдан.txt"}));
    }
    Run second(records.path());
    QVERIFY(second.action("actionUndo")->isEnabled());
    QCOMPARE(second.action("actionUndo")->text(), QStringLiteral("Undo Insert of 3 files"));
    second.action("actionUndo")->trigger();
    QVERIFY(testsupport::waitUntilIdle(*second.table));
    QCOMPARE(testsupport::folderContents(folder.path()),
             QStringList({"a.txt <- a.txt", "xa.txt <- xa.txt", "Ђурђевдан.txt <- Ђурђевдан.txt"}));
    QVERIFY(second.action("actionRedo")->isEnabled());
}

void TestRecords::undoneRenameIsRedoneAfterARestart()
{
    QTemporaryDir folder;
    QTemporaryDir records;
    testsupport::createFiles(folder.path(), {"a", "b"});
    {
        Run first(records.path());
        QVERIFY(first.prefixWithX(testsupport::absolutePaths(folder.path(), {"a", "b"})));
        // A name typed into the list is a step of its own.
        first.table->setCurrentCell(0, 0);
        QTest::keyClick(first.table, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(first.table->focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("typed"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"typed <- a", "xb <- b"}));
        first.action("actionUndo")->trigger();
        QVERIFY(testsupport::waitUntilIdle(*first.table));
        QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"xa <- a", "xb <- b"}));
    }
    Run second(records.path());
    QCOMPARE(second.action("actionRedo")->text(), QStringLiteral("Redo Edit of one file"));
    second.action("actionRedo")->trigger();
    QVERIFY(testsupport::waitUntilIdle(*second.table));
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"typed <- a", "xb <- b"}));
    second.action("actionUndo")->trigger();
    QVERIFY(testsupport::waitUntilIdle(*second.table));
    second.action("actionUndo")->trigger();
    QVERIFY(testsupport::waitUntilIdle(*second.table));
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"a <- a", "b <- b"}));
}

void TestRecords::unfinishedRenameIsOffered_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<bool>("askedAgain");
    const QStringList finished {"2 <- 1", "3 <- 2", "a <- b", "alone <- solo", "b <- a"};
    const QStringList takenBack {"1 <- 1", "2 <- 2", "a <- a", "b <- b", "solo <- solo"};
    QTest::addRow("finished") << "Finish It" << finished << false;
    QTest::addRow("taken back") << "Take It Back" << takenBack << false;
    QTest::addRow("left for later") << "Later" << QStringList() << true;
}

void TestRecords::unfinishedRenameIsOffered()
{
    QFETCH(QString, button);
    QFETCH(QStringList, contents);
    QFETCH(bool, askedAgain);

    QTemporaryDir folder;
    QTemporaryDir records;
    leaveUnfinishedBatch(folder.path(), records.path());
    const QStringList cutShort = testsupport::folderContents(folder.path());
    QVERIFY(cutShort.join(QLatin1Char(' ')).contains(QLatin1String(".talvero-")));

    {
        Run next(records.path());
        Answers answers(button);
        next.window.offerUnfinishedRenames();
        QVERIFY(answers.answer.seen());
        QCOMPARE(answers.texts.first(),
                 QStringLiteral("Talvero was stopped while it renamed 5 files; 1 of them have their new names."));
        if (askedAgain) {
            QCOMPARE(answers.texts.size(), 1);
            QCOMPARE(testsupport::folderContents(folder.path()), cutShort);
        } else {
            QCOMPARE(answers.texts.size(), 2);
            QCOMPARE(answers.texts.at(1),
                     button == QLatin1String("Finish It") ? QStringLiteral("5 of 5 files have their new names.")
                                                          : QStringLiteral("5 of 5 files have their old names."));
            QCOMPARE(testsupport::folderContents(folder.path()), contents);
        }
    }
    Run after(records.path());
    Answers later(QStringLiteral("Later"));
    after.window.offerUnfinishedRenames();
    QCOMPARE(later.answer.seen(), askedAgain);
}

void TestRecords::unreadableRecordIsToldOnceAndSetAside()
{
    QTemporaryDir folder;
    QTemporaryDir records;
    leaveUnfinishedBatch(folder.path(), records.path());
    const QStringList cutShort = testsupport::folderContents(folder.path());
    const QStringList recordFiles = QDir(records.path()).entryList({"*.record"}, QDir::Files);
    QCOMPARE(recordFiles.size(), 1);
    QFile record(QDir(records.path()).filePath(recordFiles.first()));
    QVERIFY(record.open(QIODevice::ReadWrite));
    record.write("garbage");
    record.close();

    {
        Run next(records.path());
        Answers answers(QStringLiteral("Finish It"));
        next.window.offerUnfinishedRenames();
        QCOMPARE(answers.texts.size(), 1);
        QVERIFY(answers.texts.first().startsWith(QLatin1String("The record of an interrupted rename cannot be read")));
    }
    QCOMPARE(testsupport::folderContents(folder.path()), cutShort);
    Run after(records.path());
    Answers none(QStringLiteral("Finish It"));
    after.window.offerUnfinishedRenames();
    QVERIFY(!none.answer.seen());
}

void TestRecords::unfinishedUndoMovesTheHistoryOnceFinished_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<bool>("undone");
    QTest::addRow("finished") << "Finish It" << QStringList({"a <- a", "b <- b"}) << true;
    QTest::addRow("taken back") << "Take It Back" << QStringList({"xa <- a", "xb <- b"}) << false;
}

// An undo cut short is an undo all the same once it is finished: the next window offers to redo
// the step; taken back, the step is still there to undo.
void TestRecords::unfinishedUndoMovesTheHistoryOnceFinished()
{
    QFETCH(QString, button);
    QFETCH(QStringList, contents);
    QFETCH(bool, undone);

    QTemporaryDir folder;
    QTemporaryDir records;
    testsupport::createFiles(folder.path(), {"a", "b"});
    {
        Run first(records.path());
        QVERIFY(first.prefixWithX(testsupport::absolutePaths(folder.path(), {"a", "b"})));
    }
    {
        // A run that takes the history over, starts to undo its step and is killed once it has
        // moved one file.
        talvero::RecordStore killed(records.path());
        const talvero::SavedHistory history = killed.takeOverHistory();
        QCOMPARE(history.steps.size(), 1);
        const talvero::SavedStep& step = history.steps.first();
        const std::unique_ptr<talvero::BatchRecordFile> record
            = killed.beginBatch(talvero::RecordPurpose::Undo, step.kind, step.record);
        testsupport::CrashingJournal crash(*record, 0);
        talvero::RenameEngine engine(talvero::nativeSystemCalls());
        QVERIFY_THROWS_EXCEPTION(testsupport::SimulatedCrash,
                                 talvero::BatchRun(engine, talvero::nativeSystemCalls(), &crash)
                                     .run(
                                         talvero::replayRequests(step.files, talvero::Replay::TakeBack),
                                         [] { return false; },
                                         [](qsizetype, const talvero::RenameOutcome&) {}));
    }
    // An undo takes the last file back first.
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"b <- b", "xa <- a"}));

    {
        Run next(records.path());
        Answers answers(button);
        next.window.offerUnfinishedRenames();
        QCOMPARE(answers.texts.size(), 2);
        QCOMPARE(testsupport::folderContents(folder.path()), contents);
        QCOMPARE(next.action("actionUndo")->isEnabled(), !undone);
        QCOMPARE(next.action("actionRedo")->isEnabled(), undone);
    }
    // The history's place is kept for the window after.
    Run after(records.path());
    QCOMPARE(after.action("actionRedo")->isEnabled(), undone);
    QAction* replay = after.action(undone ? "actionRedo" : "actionUndo");
    replay->trigger();
    QVERIFY(testsupport::waitUntilIdle(*after.table));
    QCOMPARE(testsupport::folderContents(folder.path()),
             undone ? QStringList({"xa <- a", "xb <- b"}) : QStringList({"a <- a", "b <- b"}));
}

QTEST_MAIN(TestRecords)
#include "tst_records.moc"
