// The records of renames as a user meets them in the window: a rename is undone after the
// window was closed and opened again, and a rename cut short is offered back when the next
// window shows (finished, taken back, or left for later).

#include "engine/batchrun.h"
#include "history/heldlock.h"
#include "history/recordstore.h"
#include "history/recovery.h"
#include "history/replay.h"
#include "mainwindow/frmmainwindow.h"
#include "table/tabela.h"
#include "tests/support/crashingjournal.h"
#include "tests/support/files.h"
#include "tests/support/modal.h"
#include "tests/support/recordingsystemcalls.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtEndian>

#include <memory>

namespace {

// A window of a run of the program, keeping its records in the folder.
struct Run
{
    // The store is built in the initializer list, ahead of the window, and handed to the window
    // before it is shown; the file table is looked up only afterwards, among the widgets of the
    // shown window.
    explicit Run(const QString& records) : store(std::make_shared<talvero::RecordStore>(records))
    {
        window.keepRecordsIn(store);
        window.show();
        table = testsupport::fileTableOf(window);
    }
    // Finds an action of the window by its object name, such as "actionUndo" or "actionRedo", so
    // that a test can check its text and enabled state or trigger it.
    QAction* action(const char* name) { return testsupport::actionOf(window, QLatin1String(name)); }
    // Lists the files, selects them all and renames them with the prefix "x", as clicks would.
    bool prefixWithX(const QStringList& paths)
    {
        // Goes through the same widgets a user would: list the files, select every row, type the
        // text to insert, then click the rename tool button.
        table->addFiles(paths);
        table->selectAll();
        window.findChild<QLineEdit*>(QStringLiteral("txtInsertText"))->setText(QStringLiteral("x"));
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("tbRename")), Qt::LeftButton);
        // Returns whether the table went idle; each caller wraps this in QVERIFY, so a rename that
        // never settles fails the test.
        return testsupport::waitUntilIdle(*table);
    }

    // Shared so that both the test and the window hold the store; tests read isOpen() on it.
    // Because it is declared before the window, it is constructed first and destroyed last.
    std::shared_ptr<talvero::RecordStore> store;
    frmMainWindow window;
    // Stays null until the constructor finds the table of the shown window.
    Tabela* table = nullptr;
};

// Answers every message box, each by the button with the given text where it has one, and
// keeps what each said.
struct Answers
{
    // Registered for QMessageBox with Times::Every, so every message box shown while this object
    // lives is answered, not just the first.
    explicit Answers(const QString& buttonText)
        : answer(
            QMessageBox::staticMetaObject,
            [this, buttonText](QWidget* modal) {
                // The cast holds because the answer is registered only for QMessageBox's
                // meta-object.
                auto* box = static_cast<QMessageBox*>(modal);
                // Both texts are kept before any button is pressed, because pressing closes the
                // box.
                texts.append(box->text());
                informative.append(box->informativeText());
                // The first button whose text matches exactly is clicked; text is compared as
                // shown, with no mnemonic stripped.
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text() == buttonText) {
                        button->click();
                        return;
                    }
                }
                // With no matching button, for example a box with only OK while "Finish It" was
                // asked for, the box is accepted so that the test does not hang.
                box->accept();
            },
            testsupport::ModalAnswer::Times::Every)
    { }
    // In the order the boxes were shown; tests read the offer at index 0 and the report of the
    // outcome at index 1.
    QStringList texts;
    // Kept in step with texts, one entry for each box.
    QStringList informative;
    testsupport::ModalAnswer answer;
};

// A swap, a shift and a plain rename, cut short by a crash once the swap's first file is under
// a temporary name and the second under its new name (a move its record never heard of); the
// run that made it is gone.
void leaveUnfinishedBatch(const QString& folder, const QString& records)
{
    // Five files: a and b for the swap, 1 and 2 for the shift into 3, and solo for the plain
    // rename.
    testsupport::createFiles(folder, {"a", "b", "1", "2", "solo"});
    const auto pathOf = [&](const char* name) { return folder + QLatin1Char('/') + QLatin1String(name); };
    // The swap a↔b and the chain 1→2→3 target names that are already taken, which is why the batch
    // has to go through temporary names; solo→alone goes straight to a free name.
    const QList<talvero::RenameRequest> requests {
        {pathOf("a"), pathOf("b"), {}},
        {pathOf("b"), pathOf("a"), {}},
        {pathOf("1"), pathOf("2"), {}},
        {pathOf("2"), pathOf("3"), {}},
        {pathOf("solo"), pathOf("alone"), {}},
    };
    // A store of its own, standing for an earlier run of the program; it and its record file
    // object are gone when this function returns, but the record stays in the folder.
    talvero::RecordStore earlier(records);
    const std::unique_ptr<talvero::BatchRecordFile> record
        = earlier.beginBatch(talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
    // The count given here decides how far the batch gets before SimulatedCrash is thrown. With 1
    // it stops in the state the function's comment describes.
    testsupport::CrashingJournal crash(*record, 1);
    talvero::RenameEngine engine(talvero::nativeSystemCalls());
    try {
        // The first callback always answers false and the second ignores every outcome, so only
        // the crash can stop the run.
        talvero::BatchRun(engine, talvero::nativeSystemCalls(), &crash)
            .run(
                requests, [] { return false; }, [](qsizetype, const talvero::RenameOutcome&) {});
        // Reached only if run() returns instead of throwing.
        QFAIL("the batch was not cut short");
    } catch (const testsupport::SimulatedCrash&) { }
}

} // namespace

// Each slot is one test; the _data slots feed rows to the test with the same name.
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
    void damagedRecordIsSetAsideUnlessCutBeforeAnyMove_data();
    void damagedRecordIsSetAsideUnlessCutBeforeAnyMove();
    void missingFilesAreOfferedAgain();
    void recordAnotherWindowHoldsIsNotOffered();
    void recoveryCutShortIsOfferedWithItsBatch();
    void recoveryShowsItsProgressAndCanBeCancelled();
    void unusableRecordsFolderRefusesOnlyWhatNeedsIt();
    void everyUnusableRecordsFolderIsKnown_data();
    void everyUnusableRecordsFolderIsKnown();
};

void TestRecords::initTestCase()
{
    // Qt's test mode redirects standard locations to test folders, so the user's real settings and
    // data are not touched.
    QStandardPaths::setTestModeEnabled(true);
    // Silences debug output of every talvero logging category, so that test logs stay short.
    QLoggingCategory::setFilterRules(QStringLiteral("talvero.*.debug=false"));
}

void TestRecords::renameIsUndoneAfterARestart()
{
    QTemporaryDir folder;
    QTemporaryDir records;
    // xa.txt exists already, so renaming a.txt to xa.txt waits until the old xa.txt has become
    // xxa.txt. The Cyrillic name checks that non-ASCII names survive the record and the undo.
    const QStringList names {"a.txt", "xa.txt", "Ђурђевдан.txt"};
    testsupport::createFiles(folder.path(), names);
    {
        // The scope closes the first window before the second opens, just as a restart would.
        Run first(records.path());
        // Each entry of folderContents pairs a file's current name with the name it was created
        // with, as the expected lists read.
        QVERIFY(first.prefixWithX(testsupport::absolutePaths(folder.path(), names)));
        QCOMPARE(testsupport::folderContents(folder.path()),
                 QStringList({"xa.txt <- a.txt", "xxa.txt <- xa.txt", "xЂурђевдан.txt <- Ђурђевдан.txt"}));
    }
    Run second(records.path());
    // The undo comes only from the records read by the new window's store.
    QVERIFY(second.action("actionUndo")->isEnabled());
    // The step keeps its kind and file count across the restart: Insert, three files.
    QCOMPARE(second.action("actionUndo")->text(), QStringLiteral("Undo Insert of 3 files"));
    second.action("actionUndo")->trigger();
    QVERIFY(testsupport::waitUntilIdle(*second.table));
    QCOMPARE(testsupport::folderContents(folder.path()),
             QStringList({"a.txt <- a.txt", "xa.txt <- xa.txt", "Ђурђевдан.txt <- Ђурђевдан.txt"}));
    // After the undo, the same step is there to redo.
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
        // F2 opens the editor on the current cell; the line edit that gets focus is that editor.
        QTest::keyClick(first.table, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(first.table->focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("typed"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets the edit commit and its rename happen before the folder is read.
        QCoreApplication::processEvents();
        // Only a was renamed by typing, and b keeps its prefix: the edit is a second step on top
        // of the Insert.
        QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"typed <- a", "xb <- b"}));
        // Undoes just the typed edit, so a gets back xa rather than its first name.
        first.action("actionUndo")->trigger();
        QVERIFY(testsupport::waitUntilIdle(*first.table));
        QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"xa <- a", "xb <- b"}));
    }
    Run second(records.path());
    // The undone edit is the redo after the restart, and is counted as one file.
    QCOMPARE(second.action("actionRedo")->text(), QStringLiteral("Redo Edit of one file"));
    second.action("actionRedo")->trigger();
    QVERIFY(testsupport::waitUntilIdle(*second.table));
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"typed <- a", "xb <- b"}));
    // Two undos walk back both steps, the edit and then the Insert, to the first names.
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
    // Sorted by current name: "a <- b" is the file made as b, swapped into a; 1 and 2 have moved
    // along to 2 and 3.
    const QStringList finished {"2 <- 1", "3 <- 2", "a <- b", "alone <- solo", "b <- a"};
    const QStringList takenBack {"1 <- 1", "2 <- 2", "a <- a", "b <- b", "solo <- solo"};
    QTest::addRow("finished") << "Finish It" << finished << false;
    QTest::addRow("taken back") << "Take It Back" << takenBack << false;
    // The contents column is not read in this row: with askedAgain set, the folder is compared
    // against what the crash left.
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
    // Taken before any window runs, so the "Later" row can prove that nothing moved.
    const QStringList cutShort = testsupport::folderContents(folder.path());
    // A name holding ".talvero-" shows that the crash left a file under a temporary name.
    QVERIFY(cutShort.join(QLatin1Char(' ')).contains(QLatin1String(".talvero-")));

    {
        Run next(records.path());
        Answers answers(button);
        // Called directly so that the test controls when the offer is made.
        next.window.offerUnfinishedRenames();
        QVERIFY(answers.answer.seen());
        // Of the five files, the crash left exactly one under its new name, which the first box
        // reports.
        QCOMPARE(answers.texts.first(),
                 QStringLiteral("Talvero was stopped while it renamed 5 files; 1 of them have their new names."));
        if (askedAgain) {
            // "Later" settles nothing: no second box, and every file stays where the crash left
            // it.
            QCOMPARE(answers.texts.size(), 1);
            QCOMPARE(testsupport::folderContents(folder.path()), cutShort);
        } else {
            QCOMPARE(answers.texts.size(), 2);
            // The second box reports the outcome; when the batch is taken back, all five count as
            // having their old names.
            QCOMPARE(answers.texts.at(1),
                     button == QLatin1String("Finish It") ? QStringLiteral("5 of 5 files have their new names.")
                                                          : QStringLiteral("5 of 5 files have their old names."));
            QCOMPARE(testsupport::folderContents(folder.path()), contents);
            // Finished, the rename is the newest step, as if it had never been cut short;
            // taken back, there is nothing to undo.
            const bool finished = button == QLatin1String("Finish It");
            // Taking back leaves no step, so undo stays disabled; finishing records the batch as a
            // step.
            QCOMPARE(next.action("actionUndo")->isEnabled(), finished);
            if (finished) {
                // The finished batch is undone just like one that ran to its end.
                QCOMPARE(next.action("actionUndo")->text(), QStringLiteral("Undo Insert of 5 files"));
                next.action("actionUndo")->trigger();
                QVERIFY(testsupport::waitUntilIdle(*next.table));
                QCOMPARE(testsupport::folderContents(folder.path()),
                         QStringList({"1 <- 1", "2 <- 2", "a <- a", "b <- b", "solo <- solo"}));
            }
        }
    }
    // A further window asks again only when the choice was "Later"; a finished or taken-back
    // record is gone.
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
    // leaveUnfinishedBatch leaves exactly one record file.
    const QStringList recordFiles = QDir(records.path()).entryList({"*.record"}, QDir::Files);
    QCOMPARE(recordFiles.size(), 1);
    QFile record(QDir(records.path()).filePath(recordFiles.first()));
    // ReadWrite without Truncate keeps the file's length; the write overwrites its first seven
    // bytes from position 0.
    QVERIFY(record.open(QIODevice::ReadWrite));
    record.write("garbage");
    record.close();

    {
        Run next(records.path());
        Answers answers(QStringLiteral("Finish It"));
        next.window.offerUnfinishedRenames();
        // An unreadable record gets a single box telling so; the "Finish It" button is never
        // offered.
        QCOMPARE(answers.texts.size(), 1);
        QVERIFY(answers.texts.first().startsWith(QLatin1String("The record of an interrupted rename cannot be read")));
    }
    // Nothing is moved on the strength of a record that cannot be read.
    QCOMPARE(testsupport::folderContents(folder.path()), cutShort);
    Run after(records.path());
    Answers none(QStringLiteral("Finish It"));
    after.window.offerUnfinishedRenames();
    // The record was set aside, so a later window says nothing about it.
    QVERIFY(!none.answer.seen());
}

void TestRecords::unfinishedUndoMovesTheHistoryOnceFinished_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<bool>("undone");
    QTest::addRow("finished") << "Finish It" << QStringList({"a <- a", "b <- b"}) << true;
    // Taken back, the files keep the names the prefix gave them.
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
        // The history saved by the first window's rename holds one step, the Insert.
        const talvero::SavedHistory history = killed.takeOverHistory();
        QCOMPARE(history.steps.size(), 1);
        const talvero::SavedStep& step = history.steps.first();
        // An Undo record tied to the step's own record, so that recovery can know which step it
        // was undoing.
        const std::unique_ptr<talvero::BatchRecordFile> record
            = killed.beginBatch(talvero::RecordPurpose::Undo, step.kind, step.record);
        // With a count of 0 the undo stops after its first move, leaving b back under its old name
        // while a is still xa.
        testsupport::CrashingJournal crash(*record, 0);
        talvero::RenameEngine engine(talvero::nativeSystemCalls());
        // replayRequests with TakeBack turns the step's files into the requests that bring back
        // their old names.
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
        // One box offers the undo and one reports how it ended.
        QCOMPARE(answers.texts.size(), 2);
        // An undo is asked about in its own words: its files get their old names back.
        QCOMPARE(answers.texts.at(0),
                 QStringLiteral("Talvero was stopped while it took back a rename of 2 files; 1 of them have their old "
                                "names back."));
        // Finishing the undo gives both files their old names; taking it back brings the new names
        // back.
        QCOMPARE(answers.texts.at(1),
                 undone ? QStringLiteral("2 of 2 files have their old names.")
                        : QStringLiteral("2 of 2 files have their new names."));
        QCOMPARE(testsupport::folderContents(folder.path()), contents);
        // A finished undo moves the history back one step: there is nothing left to undo, and the
        // step can be redone. Taken back, the reverse holds.
        QCOMPARE(next.action("actionUndo")->isEnabled(), !undone);
        QCOMPARE(next.action("actionRedo")->isEnabled(), undone);
    }
    // The history's place is kept for the window after.
    Run after(records.path());
    // A new window reads the same place in the history from the records.
    QCOMPARE(after.action("actionRedo")->isEnabled(), undone);
    // Whichever way it went, replaying the one available action flips the files to the other
    // state.
    QAction* replay = after.action(undone ? "actionRedo" : "actionUndo");
    replay->trigger();
    QVERIFY(testsupport::waitUntilIdle(*after.table));
    QCOMPARE(testsupport::folderContents(folder.path()),
             undone ? QStringList({"xa <- a", "xb <- b"}) : QStringList({"a <- a", "b <- b"}));
}

void TestRecords::damagedRecordIsSetAsideUnlessCutBeforeAnyMove_data()
{
    // For example, with a plan ending at byte 320, -2 cuts the record down to 310 bytes.
    QTest::addColumn<int>("keep"); // bytes of the record kept; -1 all, -2 the plan but its last 10 bytes
    QTest::addColumn<QByteArray>("overwrite"); // written over the start of the record
    QTest::addColumn<bool>("moved"); // whether the batch had moved files when it was cut short
    QTest::addColumn<bool>("setAside");
    // An empty record: nothing can be read, but files were moved, so it is set aside.
    QTest::addRow("empty") << 0 << QByteArray() << true << true;
    QTest::addRow("header only") << 20 << QByteArray() << true << true;
    // Overwrites the first 16 bytes of the header and keeps the rest of the record.
    QTest::addRow("a garbled size") << -1 << QByteArray("TLVRREC1\x03\0\0\0\0\0\0\x01", 16) << true << true;
    // The plan is cut short, yet the crash left a temporary name on the disk, so the record is set
    // aside.
    QTest::addRow("cut in its plan, a temporary name on the disk") << -2 << QByteArray() << true << true;
    // Only the plan was written and no file moved, so the record goes without a word.
    QTest::addRow("cut in its plan, nothing moved") << -2 << QByteArray() << false << false;
}

// A record that cannot be read is set aside and said once, with the folders where its files are;
// only a plan cut short while it was written, with none of its temporary names on the disk, goes
// without a word.
void TestRecords::damagedRecordIsSetAsideUnlessCutBeforeAnyMove()
{
    QFETCH(int, keep);
    QFETCH(QByteArray, overwrite);
    QFETCH(bool, moved);
    QFETCH(bool, setAside);

    QTemporaryDir folder;
    QTemporaryDir records;
    // moved picks the crashed batch, with files under temporary names; otherwise only a plan is
    // written, for a swap of a and b, and nothing is moved.
    if (moved) {
        leaveUnfinishedBatch(folder.path(), records.path());
    } else {
        testsupport::createFiles(folder.path(), {"a", "b"});
        talvero::RecordStore earlier(records.path());
        const std::unique_ptr<talvero::BatchRecordFile> record
            = earlier.beginBatch(talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
        // planned() must succeed here, or no record would be left to damage.
        QVERIFY(record->planned(
            {{folder.filePath("a"), folder.filePath("b"), {}}, {folder.filePath("b"), folder.filePath("a"), {}}},
            QStringLiteral(".talvero-00000000000000ff-"),
            true));
    }
    const QStringList recordFiles = QDir(records.path()).entryList({"*.record"}, QDir::Files);
    QCOMPARE(recordFiles.size(), 1);
    const QString recordPath = QDir(records.path()).filePath(recordFiles.first());
    QFile record(recordPath);
    QVERIFY(record.open(QIODevice::ReadWrite));
    // Read before any overwrite, so planEnd comes from the undamaged header.
    const QByteArray header = record.read(20);
    // The header is 20 bytes and holds a little-endian 64-bit integer at offset 12; the plan ends
    // that many bytes after the header.
    const qint64 planEnd = 20 + qFromLittleEndian<qint64>(header.constData() + 12);
    // read() left the position at byte 20; seeking back makes the overwrite start at the first
    // byte.
    record.seek(0);
    if (!overwrite.isEmpty())
        record.write(overwrite);
    // keep ≥ 0 cuts to that length (0 empties the file), -2 cuts 10 bytes into the plan's end, and
    // -1 leaves the length alone.
    if (keep >= 0)
        record.resize(keep);
    else if (keep == -2)
        record.resize(planEnd - 10);
    record.close();
    // Taken after the damage, for the check that recovery moves no file.
    const QStringList before = testsupport::folderContents(folder.path());

    {
        Run next(records.path());
        Answers answers(QStringLiteral("Finish It"));
        next.window.offerUnfinishedRenames();
        // Exactly one box for a record that is set aside, and none for a plan cut before any move.
        QCOMPARE(answers.texts.size(), setAside ? 1 : 0);
        if (setAside) {
            QVERIFY(
                answers.texts.first().startsWith(QLatin1String("The record of an interrupted rename cannot be read")));
            QVERIFY(
                answers.texts.first().contains(QDir::toNativeSeparators(recordPath + QStringLiteral(".unreadable"))));
            // Where the plan names its folders, the message does too.
            if (keep == -1 || keep == -2)
                QVERIFY(answers.texts.first().contains(QDir::toNativeSeparators(folder.path())));
        }
    }
    // In every row the files stay as they were before the window.
    QCOMPARE(testsupport::folderContents(folder.path()), before);
    // The renamed record exists only where it was set aside.
    QCOMPARE(QFileInfo::exists(recordPath + QStringLiteral(".unreadable")), setAside);
    // In each case the record is gone from its own name, so no later window finds it.
    QVERIFY(!QFileInfo::exists(recordPath));
    // Said once.
    Run after(records.path());
    Answers none(QStringLiteral("Finish It"));
    after.window.offerUnfinishedRenames();
    QVERIFY(!none.answer.seen());
}

// Files not found where the rename left them (on a drive not attached, say) keep the record: the
// next window offers them again.
void TestRecords::missingFilesAreOfferedAgain()
{
    QTemporaryDir folder;
    QTemporaryDir records;
    leaveUnfinishedBatch(folder.path(), records.path());
    QTemporaryDir elsewhere;
    // Moving solo out of the folder stands for a file on a drive that is not attached.
    QVERIFY(QFile::rename(folder.filePath("solo"), elsewhere.filePath("solo")));
    {
        Run next(records.path());
        Answers answers(QStringLiteral("Finish It"));
        next.window.offerUnfinishedRenames();
        QCOMPARE(answers.texts.size(), 2);
        QVERIFY(answers.texts.at(0).endsWith(
            QLatin1String("1 of them are not where the rename left them (on a drive that is not attached, say).")));
        // Four files get their new names; solo, not found, is left out.
        QCOMPARE(answers.texts.at(1), QStringLiteral("4 of 5 files have their new names."));
        QVERIFY(answers.informative.at(1).contains(QLatin1String("Not found where the rename left them: 1")));
        // The record is kept so that the missing file is offered again.
        QVERIFY(answers.informative.at(1).contains(QLatin1String("offers the rest again at its next start")));
    }
    // Brings solo back where the rename left it, before the next window.
    QVERIFY(QFile::rename(elsewhere.filePath("solo"), folder.filePath("solo")));
    Run after(records.path());
    Answers answers(QStringLiteral("Finish It"));
    after.window.offerUnfinishedRenames();
    QCOMPARE(answers.texts.size(), 2);
    // The count now includes the four files finished in the window before.
    QCOMPARE(answers.texts.at(0),
             QStringLiteral("Talvero was stopped while it renamed 5 files; 4 of them have their new names."));
    // With solo back, the last file is finished and all five have their new names.
    QCOMPARE(answers.texts.at(1), QStringLiteral("5 of 5 files have their new names."));
    QCOMPARE(testsupport::folderContents(folder.path()),
             QStringList({"2 <- 1", "3 <- 2", "a <- b", "alone <- solo", "b <- a"}));
}

// Two windows started together: the one that offers a record holds it, and the other skips it.
void TestRecords::recordAnotherWindowHoldsIsNotOffered()
{
    QTemporaryDir folder;
    QTemporaryDir records;
    leaveUnfinishedBatch(folder.path(), records.path());
    const QStringList recordFiles = QDir(records.path()).entryList({"*.record"}, QDir::Files);
    QCOMPARE(recordFiles.size(), 1);
    // A second store on the same folder stands for another window started at the same time.
    talvero::RecordStore other(records.path());
    {
        // A non-null HeldLock means this store holds the record until the pointer is destroyed.
        const std::unique_ptr<talvero::HeldLock> offering = other.claim(recordFiles.first());
        QVERIFY(offering);
        Run next(records.path());
        Answers answers(QStringLiteral("Finish It"));
        next.window.offerUnfinishedRenames();
        // The window made while the record is held offers nothing.
        QVERIFY(!answers.answer.seen());
    }
    // The lock was released at the end of the block above, so this window offers the record again.
    Run later(records.path());
    Answers answers(QStringLiteral("Later"));
    later.window.offerUnfinishedRenames();
    QVERIFY(answers.answer.seen());
}

// The recovery of a batch was killed in its turn: the next window offers the batch once, counting
// where both left its files, and settles it whole.
void TestRecords::recoveryCutShortIsOfferedWithItsBatch()
{
    QTemporaryDir folder;
    QTemporaryDir records;
    leaveUnfinishedBatch(folder.path(), records.path());
    {
        // A window that took the batch back, killed after its recovery's first move.
        talvero::RecordStore killed(records.path());
        // unfinished() lists the names of the records that were left unfinished; here there is
        // one.
        const QStringList unfinished = killed.unfinished();
        QCOMPARE(unfinished.size(), 1);
        // Read from the record's full path; an empty optional would mean it could not be read.
        const std::optional<talvero::RecordedBatch> batch = talvero::readBatchRecord(killed.pathOf(unfinished.first()));
        QVERIFY(batch);
        talvero::Recovery recovery(*batch, talvero::nativeSystemCalls());
        const std::unique_ptr<talvero::BatchRecordFile> record
            = killed.beginBatch(talvero::RecordPurpose::Recovery, batch->kind, unfinished.first());
        testsupport::CrashingJournal crash(*record, 1);
        // Taking back is cut short after its first move, leaving the files partly under both runs'
        // moves.
        QVERIFY_THROWS_EXCEPTION(testsupport::SimulatedCrash,
                                 recovery.carryOut(talvero::RecoveryAim::TakeBack, &crash));
    }
    {
        Run next(records.path());
        Answers answers(QStringLiteral("Finish It"));
        next.window.offerUnfinishedRenames();
        // Two records, one offer: the batch and its cut-short recovery are asked about as one.
        QCOMPARE(answers.texts.size(), 2);
        // Worded as the batch, not as the recovery that took it back.
        QVERIFY(answers.texts.at(0).startsWith(QLatin1String("Talvero was stopped while it renamed 5 files;")));
        QCOMPARE(answers.texts.at(1), QStringLiteral("5 of 5 files have their new names."));
        QCOMPARE(testsupport::folderContents(folder.path()),
                 QStringList({"2 <- 1", "3 <- 2", "a <- b", "alone <- solo", "b <- a"}));
    }
    Run after(records.path());
    Answers none(QStringLiteral("Later"));
    after.window.offerUnfinishedRenames();
    // Both records are settled, so nothing is offered again.
    QVERIFY(!none.answer.seen());
}

// Finishing a large batch shows the progress of long work; Cancel stops it between two files
// and keeps the record for the next start.
void TestRecords::recoveryShowsItsProgressAndCanBeCancelled()
{
    QTemporaryDir folder;
    QTemporaryDir records;
    QStringList names;
    QList<talvero::RenameRequest> requests;
    // 400 files from "000.txt" to "399.txt": for i = 7, the width of 3 and the fill '0' give
    // "007.txt", to be renamed "x007.txt".
    for (int i = 0; i < 400; ++i) {
        names.append(QStringLiteral("%1.txt").arg(i, 3, 10, QLatin1Char('0')));
        requests.append({folder.filePath(names.last()), folder.filePath(QStringLiteral("x") + names.last()), {}});
    }
    testsupport::createFiles(folder.path(), names);
    {
        talvero::RecordStore earlier(records.path());
        const std::unique_ptr<talvero::BatchRecordFile> record
            = earlier.beginBatch(talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
        // Stops after ten moves, leaving most of the 400 still to finish.
        testsupport::CrashingJournal crash(*record, 10);
        talvero::RenameEngine engine(talvero::nativeSystemCalls());
        QVERIFY_THROWS_EXCEPTION(
            testsupport::SimulatedCrash,
            talvero::BatchRun(engine, talvero::nativeSystemCalls(), &crash)
                .run(
                    requests, [] { return false; }, [](qsizetype, const talvero::RenameOutcome&) {}));
    }
    testsupport::RecordingSystemCalls slow;
    // The delay on each call makes finishing 400 files take long enough for the progress dialog to
    // show, which cancel.seen() checks.
    slow.delay = std::chrono::milliseconds(2);
    {
        // Installed only for this scope, so the window made inside it uses the slow calls and the
        // window after uses the native ones.
        const testsupport::InstalledSystemCalls installed(slow);
        Run next(records.path());
        QString progressText;
        // Reads the label and then presses the dialog's push button, which cancels the work
        // between two files.
        const testsupport::ShownWindowAnswer cancel(QProgressDialog::staticMetaObject, [&](QWidget* window) {
            auto* progress = static_cast<QProgressDialog*>(window);
            progressText = progress->labelText();
            progress->findChild<QPushButton*>()->click();
        });
        Answers answers(QStringLiteral("Finish It"));
        next.window.offerUnfinishedRenames();
        QVERIFY(cancel.seen());
        QVERIFY2(progressText.startsWith(QLatin1String("Finishing the rename")), qPrintable(progressText));
        // The report follows the cancel, telling the user that the rest will be offered again.
        QCOMPARE(answers.texts.size(), 2);
        QVERIFY(answers.informative.at(1).contains(QLatin1String("Stopped before the end.")));
        QVERIFY(answers.informative.at(1).contains(QLatin1String("offers the rest again at its next start")));
    }
    Run after(records.path());
    Answers answers(QStringLiteral("Finish It"));
    after.window.offerUnfinishedRenames();
    QCOMPARE(answers.texts.size(), 2);
    // The record kept by the cancel lets the next start finish all 400 files.
    QCOMPARE(answers.texts.at(1), QStringLiteral("400 of 400 files have their new names."));
}

// A records folder that cannot be used: a rename that needs temporary names is refused with its
// reason, before any file moves; any other rename is made, and the user is told once that it
// cannot be undone after a restart.
void TestRecords::unusableRecordsFolderRefusesOnlyWhatNeedsIt()
{
    QTemporaryDir folder;
    QTemporaryDir scratch;
    testsupport::createFiles(scratch.path(), {"not-a-folder"});
    // A path under a regular file, so the records folder can never be created.
    const QString records = scratch.filePath("not-a-folder/records");
    testsupport::createFiles(folder.path(), {"a", "b"});
    Run run(records);
    // The store failed to open, yet the window is still made and shown.
    QVERIFY(!run.store->isOpen());
    run.table->addFiles(testsupport::absolutePaths(folder.path(), {"a", "b"}));
    run.table->selectAll();

    // Renames that need no temporary name.
    {
        Answers answers(QStringLiteral("OK"));
        // Appends numbers, as a01 and b02 show; both targets are free names, so no temporary name
        // is needed and the rename goes through.
        run.table->table_serijalizovanje(1, 1, false, true, false, 0);
        QVERIFY(testsupport::waitUntilIdle(*run.table));
        QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"a01 <- a", "b02 <- b"}));
        // The one warning that renames cannot be undone after a restart.
        QCOMPARE(answers.texts.size(), 1);
        QVERIFY(answers.texts.first().startsWith(QLatin1String("Talvero could not write down its renames in")));
    }
    {
        Answers answers(QStringLiteral("OK"));
        // Changes letter case; whether it needs a temporary name depends on the platform's
        // folders.
        run.table->table_slova(true, false, false, false);
        QVERIFY(testsupport::waitUntilIdle(*run.table));
#ifdef Q_OS_WIN
        // Where the drive ignores letter case, a change of case alone goes through a hidden
        // temporary name, which needs the records.
        QCOMPARE(answers.texts.size(), 1);
        QVERIFY(answers.texts.first().startsWith(
            QLatin1String("Nothing was renamed: this rename needs hidden temporary names")));
        QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"a01 <- a", "b02 <- b"}));
#else
        // Told once a window.
        QCOMPARE(answers.texts.size(), 0);
        QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"A01 <- a", "B02 <- b"}));
#endif
    }
    // A swap needs one.
    if (testsupport::namesFoldTogether({QStringLiteral("c"), QStringLiteral("C")}))
        QSKIP("Windows folders ignore letter case: c and C are one name there");
    testsupport::createFiles(folder.path(), {"c", "C"});
    // Clears the earlier rows, so only c and C are renamed.
    run.table->removeAllRows();
    run.table->addFiles(testsupport::absolutePaths(folder.path(), {"c", "C"}));
    run.table->selectAll();
    Answers answers(QStringLiteral("OK"));
    // c→C and C→c is a swap: each file's target is taken by the other, so it needs temporary names
    // and is refused.
    run.table->table_slova(false, false, false, true);
    QVERIFY(testsupport::waitUntilIdle(*run.table));
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.first().startsWith(
        QLatin1String("Nothing was renamed: this rename needs hidden temporary names")));
    // The refusal comes before any move: both files keep their names.
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"A01 <- a", "B02 <- b", "C <- C", "c <- c"}));
    // The refused row shows a warning icon, and its tooltip gives the reason.
    QVERIFY(testsupport::hasWarningIcon(*run.table->item(0, 0)));
    QVERIFY(run.table->item(0, 0)->toolTip().contains(QLatin1String("could not write down its plan first")));
}

// However the records folder is unusable, the store knows it, so that a batch that needs
// temporary names is never run unrecorded.
void TestRecords::everyUnusableRecordsFolderIsKnown_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a file in its path") << "file in path";
    QTest::newRow("a file in its place") << "file";
    QTest::newRow("a dangling link") << "dangling link";
    QTest::newRow("a link to a file") << "link to file";
    QTest::newRow("a read-only folder") << "read-only";
}

void TestRecords::everyUnusableRecordsFolderIsKnown()
{
    QFETCH(QString, kind);
    QTemporaryDir scratch;
    testsupport::createFiles(scratch.path(), {"file"});
    // The default: a folder named "records" inside scratch, replaced by a link in the two link
    // rows.
    QString records = scratch.filePath(QStringLiteral("records"));
    if (kind == QLatin1String("file in path")) {
        // A path under the regular file "file", as in the test above.
        records = scratch.filePath(QStringLiteral("file/records"));
    } else if (kind == QLatin1String("file")) {
        // The records path is the regular file itself.
        records = scratch.filePath(QStringLiteral("file"));
    } else if (kind == QLatin1String("dangling link")) {
        // A symbolic link to a path that does not exist.
        QVERIFY(QFile::link(scratch.filePath(QStringLiteral("nowhere")), records));
    } else if (kind == QLatin1String("link to file")) {
        // A symbolic link that resolves to the regular file.
        QVERIFY(QFile::link(scratch.filePath(QStringLiteral("file")), records));
    } else {
        QVERIFY(QDir().mkpath(records));
        // Read and search permissions only, with no write permission for the owner.
        QVERIFY(QFile::setPermissions(records, QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(records + QStringLiteral("/probe"));
        // If the probe can still be written, the user ignores permissions, so the row is skipped
        // once write permission is given back.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(records, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user writes into read-only folders (root): a read-only folder cannot be made here");
        }
    }
    talvero::RecordStore store(records);
    // Each kind must leave the store unopened.
    QVERIFY(!store.isOpen());
    // Gives write permission back so that QTemporaryDir can remove the folder.
    QFile::setPermissions(records, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// QTEST_MAIN builds the application and runs every slot; the moc include is needed because
// TestRecords declares Q_OBJECT in this .cpp.
QTEST_MAIN(TestRecords)
#include "tst_records.moc"
