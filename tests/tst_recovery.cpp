// The record a batch keeps of itself, and what a later run does with it: a batch cut short at
// any call is finished or taken back with no file lost, doubled or left under a temporary name;
// a record that cannot be read is never acted on; the history outlives its run. No widget is
// involved.

#include "engine/batchrun.h"
#include "history/batchrecord.h"
#include "history/lateremoval.h"
#include "history/recordstore.h"
#include "history/recovery.h"
#include "history/replay.h"
#include "tests/support/crashingjournal.h"
#include "tests/support/files.h"
#include "tests/support/fusedrive.h"
#include "tests/support/recordingsystemcalls.h"
#include "tests/support/wine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using testsupport::CrashingJournal;
using testsupport::SimulatedCrash;

// Files in a folder, a batch of renames of them, and where each file is once the batch is
// finished or taken back, as "name <- original name".
struct Scenario
{
    QStringList files;
    // Unlisted second names of files, as "second name=file": names the batch never made.
    QStringList links;
    QStringList renames;
    QStringList finished;
    qsizetype refusedOnFinishing = 0;

    QList<talvero::RenameRequest> requestsIn(const QString& folder) const
    {
        // The folder by its identity, as a row of the list knows it.
        talvero::EntryStatus listed;
        talvero::nativeSystemCalls().pathStatus(talvero::encodedName(folder), &listed);
        QList<talvero::RenameRequest> requests;
        for (const QString& rename : renames) {
            const QStringList names = rename.split(QLatin1Char('>'));
            requests.append(talvero::RenameRequest {
                folder + QLatin1Char('/') + names.at(0), folder + QLatin1Char('/') + names.at(1), listed.identity});
        }
        return requests;
    }
    void create(const QString& folder) const
    {
        testsupport::createFiles(folder, files);
        for (const QString& link : links) {
            const QStringList names = link.split(QLatin1Char('='));
            QVERIFY(testsupport::createHardLink(folder + QLatin1Char('/') + names.at(1),
                                                folder + QLatin1Char('/') + names.at(0)));
        }
    }
    QStringList takenBack() const
    {
        QStringList contents;
        for (const QString& file : files)
            contents.append(file + QStringLiteral(" <- ") + file);
        for (const QString& link : links) {
            const QStringList names = link.split(QLatin1Char('='));
            contents.append(names.at(0) + QStringLiteral(" <- ") + names.at(1));
        }
        return testsupport::sorted(contents);
    }
};

// Shifts, a swap, a rotation, a plain rename and one refused for a name held outside the batch.
const Scenario plainBatch {
    {"1.txt", "2.txt", "x.txt", "y.txt", "p", "q", "r", "solo.txt", "z.txt", "taken.txt"},
    {},
    {"1.txt>2.txt",
     "2.txt>3.txt",
     "x.txt>y.txt",
     "y.txt>x.txt",
     "p>q",
     "q>r",
     "r>p",
     "solo.txt>alone.txt",
     "z.txt>taken.txt"},
    {"2.txt <- 1.txt",
     "3.txt <- 2.txt",
     "alone.txt <- solo.txt",
     "p <- r",
     "q <- p",
     "r <- q",
     "taken.txt <- taken.txt",
     "x.txt <- y.txt",
     "y.txt <- x.txt",
     "z.txt <- z.txt"},
    1,
};

// Names that begin as the batch's temporary names do: a prefix deleted, a prefix inserted, and
// a swap of two such names.
const Scenario temporaryLookingNames {
    {".talvero-a.txt", "b.txt", ".talvero-0-1", ".talvero-0-2"},
    {},
    {".talvero-a.txt>a.txt", "b.txt>.talvero-b.txt", ".talvero-0-1>.talvero-0-2", ".talvero-0-2>.talvero-0-1"},
    {".talvero-0-1 <- .talvero-0-2",
     ".talvero-0-2 <- .talvero-0-1",
     ".talvero-b.txt <- b.txt",
     "a.txt <- .talvero-a.txt"},
    0,
};

// Files with second names the batch never made: one whose new name is such a name (refused), and
// one of a swap.
const Scenario unlistedHardLinks {
    {"a.txt", "b.txt", "p", "q"},
    {"xa.txt=a.txt", "keep-p=p"},
    {"a.txt>xa.txt", "b.txt>xb.txt", "p>q", "q>p"},
    {"a.txt <- a.txt", "keep-p <- p", "p <- q", "q <- p", "xa.txt <- a.txt", "xb.txt <- b.txt"},
    1,
};

// Every original file is on the disk, under a name of the record or a temporary one.
void verifyNothingLost(const QString& folder, const Scenario& scenario)
{
    QStringList held;
    for (const QByteArray& content : testsupport::snapshot(folder))
        held.append(QString::fromUtf8(content));
    held.removeDuplicates();
    // An empty placeholder holds no file of the user's.
    held.removeAll(QString());
    QCOMPARE(testsupport::sorted(held), testsupport::sorted(scenario.files));
}

enum class Crash {
    BeforeCall, // the system call at the index is never made
    BeforeRecordingMove, // the move at the index is made, but the record never hears of it
};

// How the drive renames without ever replacing a file.
enum class Drive {
    NoReplaceRename,
    HardLinks, // a second name, the old one dropped once the new one is in place
    Placeholders, // an empty file takes the new name first, the file is renamed over it
};

int driveFault(Drive drive, const QString& call)
{
    if (drive != Drive::NoReplaceRename && call == QLatin1String("renameNoReplace"))
        return EINVAL;
    if (drive == Drive::Placeholders && call == QLatin1String("link"))
        return EPERM;
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(talvero::RecoveryAim)
Q_DECLARE_METATYPE(Crash)
Q_DECLARE_METATYPE(Drive)
Q_DECLARE_METATYPE(Scenario)

class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void crashAtEveryInstantIsRecovered_data();
    void crashAtEveryInstantIsRecovered();
    void recoveryCutShortIsSettledWithItsBatch_data();
    void recoveryCutShortIsSettledWithItsBatch();
    void unlistedSecondNameIsNotANewName();
    void batchWithTemporaryNamesWaitsForItsRecord();
    void fileWhoseOldNameWasTakenStaysRecorded();
    void missingFilesKeepTheRecord();
    void driveMountedAgainIsRecoveredByNameAndSize();
    void recordIsClaimedByOneRunAtATime();
    void recoveryLeavesAloneWhatIsNoLongerTheFile();
    void recordReadBackAsWritten();
    void largeBatchIsRecordedWhole();
    void identityNotedAfterThePlanIsReadBack();
    void eachIdentityIsRecordedBeforeItsFileMoves_data();
    void eachIdentityIsRecordedBeforeItsFileMoves();
    void unreadableRecordIsNeverActedOn_data();
    void unreadableRecordIsNeverActedOn();
    void unfinishedRecordsOfEndedRunsOnly();
    void runKilledLeavesItsBatchToTheNext();
    void locksOfEndedRunsGo();
    void historyOutlivesItsRun();
    void renameOfARunKilledBeforeItsHistoryWasKept();
    void historyKeepsToItsLimits();
    void twoRunsKeepEachOthersRecords();
    void removedFilesLeaveTheFolderAtOnce_data();
    void removedFilesLeaveTheFolderAtOnce();
};

void TestRecovery::crashAtEveryInstantIsRecovered_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<Drive>("drive");
    QTest::addColumn<Crash>("crash");
    QTest::addColumn<talvero::RecoveryAim>("aim");
    QTest::addColumn<bool>("folderMoved");
    const std::pair<const char*, Scenario> scenarios[] = {
        {"shifts, a swap, a rotation", plainBatch},
        {"names that look temporary", temporaryLookingNames},
        {"unlisted hard links", unlistedHardLinks},
    };
    const std::pair<const char*, Drive> drives[] = {
        {"no-replace renames", Drive::NoReplaceRename},
        {"renames through hard links", Drive::HardLinks},
        {"renames over placeholders", Drive::Placeholders},
    };
    for (const auto& [scenarioName, scenario] : scenarios) {
        for (const auto& [driveName, drive] : drives) {
            for (const Crash crash : {Crash::BeforeCall, Crash::BeforeRecordingMove}) {
                for (const talvero::RecoveryAim aim : {talvero::RecoveryAim::Finish, talvero::RecoveryAim::TakeBack}) {
                    // The folder renamed after the crash, as a drive mounted under another name.
                    for (const bool moved : {false, true}) {
                        if (moved && scenario.files != plainBatch.files)
                            continue;
                        QTest::addRow("%s, %s, %s, %s%s",
                                      scenarioName,
                                      driveName,
                                      crash == Crash::BeforeCall ? "killed before a call"
                                                                 : "killed before a move is recorded",
                                      aim == talvero::RecoveryAim::Finish ? "finished" : "taken back",
                                      moved ? ", folder renamed" : "")
                            << scenario << drive << crash << aim << moved;
                    }
                }
            }
        }
    }
}

void TestRecovery::crashAtEveryInstantIsRecovered()
{
    QFETCH(Scenario, scenario);
    QFETCH(Drive, drive);
    QFETCH(Crash, crash);
    QFETCH(talvero::RecoveryAim, aim);
    QFETCH(bool, folderMoved);
    if (scenario.files == unlistedHardLinks.files && aim == talvero::RecoveryAim::Finish
        && testsupport::runsUnderWine())
        QSKIP(testsupport::wineRenamesOntoASecondName);

    for (int instant = 0;; ++instant) {
        QTemporaryDir root;
        QTemporaryDir records;
        QVERIFY(root.isValid() && records.isValid());
        const QString folder = root.filePath(QStringLiteral("files"));
        QVERIFY(QDir().mkdir(folder));
        scenario.create(folder);

        testsupport::RecordingSystemCalls calls;
        int callsLeft = crash == Crash::BeforeCall ? instant : -1;
        calls.fault = [&](const QString& call, const QByteArray&) {
            if (callsLeft-- == 0)
                throw SimulatedCrash();
            return driveFault(drive, call);
        };
        const QString recordPath = records.filePath(QStringLiteral("batch.record"));
        bool crashed = false;
        {
            talvero::BatchRecordFile record(
                recordPath, talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
            CrashingJournal journal(record, crash == Crash::BeforeRecordingMove ? instant : -1);
            talvero::RenameEngine engine(calls);
            try {
                talvero::BatchRun(engine, calls, &journal)
                    .run(
                        scenario.requestsIn(folder),
                        [] { return false; },
                        [](qsizetype, const talvero::RenameOutcome&) {});
            } catch (const SimulatedCrash&) {
                crashed = true;
                calls.closeEveryFolder();
            }
        }
        if (!crashed) {
            // Past the batch's last instant: it ended, and says so.
            QVERIFY2(instant >= 4, "the batch ended before it made its moves");
            QCOMPARE(testsupport::folderContents(folder), scenario.finished);
            QVERIFY(talvero::batchRecordEnded(recordPath));
            return;
        }
        const QString at = QStringLiteral("killed at instant %1").arg(instant);
        verifyNothingLost(folder, scenario);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!talvero::batchRecordEnded(recordPath), qPrintable(at));
        const std::optional<talvero::RecordedBatch> batch = talvero::readBatchRecord(recordPath);
        if (!batch) {
            // Killed before the plan was written: nothing has moved yet.
            QCOMPARE(testsupport::folderContents(folder), scenario.takenBack());
            continue;
        }
        QCOMPARE(batch->requests.size(), scenario.renames.size());
        QString folderNow = folder;
        if (folderMoved) {
            folderNow = root.filePath(QStringLiteral("moved"));
            QVERIFY(QDir().rename(folder, folderNow));
        }

        // The recovery renames on the same kind of drive.
        testsupport::RecordingSystemCalls sameDrive;
        sameDrive.fault = [&](const QString& call, const QByteArray&) { return driveFault(drive, call); };
        talvero::Recovery recovery(*batch, sameDrive);
        talvero::BatchRecordFile recoveryRecord(records.filePath(QStringLiteral("recovery.record")),
                                                talvero::RecordPurpose::Recovery,
                                                talvero::OperationKind::Insert,
                                                QStringLiteral("batch.record"));
        const talvero::RecoveryReport report = recovery.carryOut(aim, &recoveryRecord);

        const bool finish = aim == talvero::RecoveryAim::Finish;
        QVERIFY2(testsupport::folderContents(folderNow) == (finish ? scenario.finished : scenario.takenBack()),
                 qPrintable(at + QStringLiteral(": ") + testsupport::folderContents(folderNow).join(", ")));
        // Only the renames refused for a name held outside the batch are left.
        const qsizetype refused = finish ? scenario.refusedOnFinishing : 0;
        QCOMPARE(report.done, scenario.renames.size() - refused);
        QCOMPARE(report.nameTaken, refused);
        QCOMPARE(report.left(), refused);
        QCOMPARE(report.leftHidden, 0);
        QVERIFY(!report.keepsRecord());
        QVERIFY(talvero::batchRecordEnded(recoveryRecord.path()));
    }
}

void TestRecovery::recoveryCutShortIsSettledWithItsBatch_data()
{
    QTest::addColumn<talvero::RecoveryAim>("first");
    QTest::addColumn<talvero::RecoveryAim>("second");
    const auto finish = talvero::RecoveryAim::Finish;
    const auto takeBack = talvero::RecoveryAim::TakeBack;
    QTest::addRow("taken back, then finished") << takeBack << finish;
    QTest::addRow("taken back, then taken back") << takeBack << takeBack;
    QTest::addRow("finished, then taken back") << finish << takeBack;
    QTest::addRow("finished, then finished") << finish << finish;
}

// The recovery of a batch is killed in its turn, at every call it makes: the next recovery of the
// batch, told of the first one's record, finds every file wherever either left it.
void TestRecovery::recoveryCutShortIsSettledWithItsBatch()
{
    QFETCH(talvero::RecoveryAim, first);
    QFETCH(talvero::RecoveryAim, second);

    for (int instant = 0;; ++instant) {
        QTemporaryDir folder;
        QTemporaryDir records;
        plainBatch.create(folder.path());
        const QString recordPath = records.filePath(QStringLiteral("batch.record"));
        {
            // Killed with the swap's first file under a temporary name, and the shift half done.
            talvero::BatchRecordFile record(
                recordPath, talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
            CrashingJournal journal(record, 3);
            talvero::RenameEngine engine(talvero::nativeSystemCalls());
            QVERIFY_THROWS_EXCEPTION(SimulatedCrash,
                                     talvero::BatchRun(engine, talvero::nativeSystemCalls(), &journal)
                                         .run(
                                             plainBatch.requestsIn(folder.path()),
                                             [] { return false; },
                                             [](qsizetype, const talvero::RenameOutcome&) {}));
        }
        const std::optional<talvero::RecordedBatch> batch = talvero::readBatchRecord(recordPath);
        QVERIFY(batch);

        testsupport::RecordingSystemCalls calls;
        int callsLeft = instant;
        calls.fault = [&](const QString&, const QByteArray&) {
            if (callsLeft-- == 0)
                throw SimulatedCrash();
            return 0;
        };
        const QString settlementPath = records.filePath(QStringLiteral("recovery.record"));
        bool crashed = false;
        {
            talvero::BatchRecordFile settlement(settlementPath,
                                                talvero::RecordPurpose::Recovery,
                                                talvero::OperationKind::Insert,
                                                QStringLiteral("batch.record"));
            try {
                talvero::Recovery(*batch, calls).carryOut(first, &settlement);
            } catch (const SimulatedCrash&) {
                crashed = true;
                calls.closeEveryFolder();
            }
        }
        const bool firstFinishes = first == talvero::RecoveryAim::Finish;
        if (!crashed) {
            QVERIFY2(instant > 10, "the recovery ended before it moved a file");
            QCOMPARE(testsupport::folderContents(folder.path()),
                     firstFinishes ? plainBatch.finished : plainBatch.takenBack());
            return;
        }
        const QString at = QStringLiteral("recovery killed at instant %1").arg(instant);
        verifyNothingLost(folder.path(), plainBatch);
        if (QTest::currentTestFailed())
            return;

        QList<talvero::RecordedBatch> settlements;
        if (const std::optional<talvero::RecordedBatch> settling = talvero::readBatchRecord(settlementPath))
            settlements.append(*settling);
        const talvero::RecoveryReport report
            = talvero::Recovery(*batch, talvero::nativeSystemCalls(), settlements).carryOut(second);
        const bool finish = second == talvero::RecoveryAim::Finish;
        QVERIFY2(testsupport::folderContents(folder.path()) == (finish ? plainBatch.finished : plainBatch.takenBack()),
                 qPrintable(at + QStringLiteral(": ") + testsupport::folderContents(folder.path()).join(", ")));
        QCOMPARE(report.leftHidden, 0);
        QVERIFY(!report.keepsRecord());
    }
}

// A file with a second name of the user's own, which is the name the batch was to give it: the
// file is not at its new name, and recovery removes neither name.
void TestRecovery::unlistedSecondNameIsNotANewName()
{
    if (testsupport::runsUnderWine())
        QSKIP(testsupport::wineRenamesOntoASecondName);
    for (const talvero::RecoveryAim aim : {talvero::RecoveryAim::Finish, talvero::RecoveryAim::TakeBack}) {
        QTemporaryDir folder;
        QTemporaryDir records;
        unlistedHardLinks.create(folder.path());
        const QString recordPath = records.filePath(QStringLiteral("batch.record"));
        {
            // Killed before its first move.
            talvero::BatchRecordFile record(
                recordPath, talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
            CrashingJournal journal(record, 0);
            talvero::RenameEngine engine(talvero::nativeSystemCalls());
            testsupport::RecordingSystemCalls calls;
            calls.fault = [](const QString& call, const QByteArray&) {
                if (call == QLatin1String("renameNoReplace") || call == QLatin1String("link"))
                    throw SimulatedCrash();
                return 0;
            };
            talvero::RenameEngine killedEngine(calls);
            QVERIFY_THROWS_EXCEPTION(SimulatedCrash,
                                     talvero::BatchRun(killedEngine, calls, &journal)
                                         .run(
                                             unlistedHardLinks.requestsIn(folder.path()),
                                             [] { return false; },
                                             [](qsizetype, const talvero::RenameOutcome&) {}));
        }
        const std::optional<talvero::RecordedBatch> batch = talvero::readBatchRecord(recordPath);
        QVERIFY(batch);
        talvero::Recovery recovery(*batch, talvero::nativeSystemCalls());
        QCOMPARE(recovery.atNewNames(), 0);
        const talvero::RecoveryReport report = recovery.carryOut(aim);
        const bool finish = aim == talvero::RecoveryAim::Finish;
        QCOMPARE(testsupport::folderContents(folder.path()),
                 finish ? unlistedHardLinks.finished : unlistedHardLinks.takenBack());
        QCOMPARE(report.nameTaken, finish ? 1 : 0);
        QCOMPARE(report.done, finish ? 3 : 4);
    }
}

namespace {

// A record that cannot be written, as in a records folder that is read-only, full or missing.
class UnwritableRecord final : public talvero::BatchJournal
{
public:
    bool planned(const QList<talvero::RenameRequest>&, const QString&, bool) override { return false; }
    void identified(qsizetype, const talvero::FileIdentity&, qint64) override { }
    bool writtenThrough(bool) override { return false; }
    void moved(qsizetype, talvero::BatchStep, int) override { ++moves; }
    void making(qsizetype, talvero::MadeNames::Kind, talvero::NameRole, int) override { }
    void ended(bool) override { }

    int moves = 0;
};

} // namespace

// A file under a temporary name that no record names would be lost to the user: a batch that
// needs one moves nothing unless its plan was written first. A batch without runs unrecorded.
void TestRecovery::batchWithTemporaryNamesWaitsForItsRecord()
{
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {"a.txt", "b.txt", "solo.txt"});
    const auto pathOf = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    const QStringList before = testsupport::folderContents(folder.path());
    UnwritableRecord record;
    talvero::RenameEngine engine(talvero::nativeSystemCalls());
    QList<talvero::RenameOutcome> outcomes(3);
    QVERIFY(talvero::BatchRun(engine, talvero::nativeSystemCalls(), &record)
                .run(
                    {{pathOf("a.txt"), pathOf("b.txt"), {}},
                     {pathOf("b.txt"), pathOf("a.txt"), {}},
                     {pathOf("solo.txt"), pathOf("alone.txt"), {}}},
                    [] { return false; },
                    [&](qsizetype request, const talvero::RenameOutcome& outcome) { outcomes[request] = outcome; }));
    for (const talvero::RenameOutcome& outcome : std::as_const(outcomes))
        QCOMPARE(outcome.refusal, talvero::Refusal::Unrecorded);
    QCOMPARE(testsupport::folderContents(folder.path()), before);

    QVERIFY(talvero::BatchRun(engine, talvero::nativeSystemCalls(), &record)
                .run(
                    {{pathOf("solo.txt"), pathOf("alone.txt"), {}}},
                    [] { return false; },
                    [&](qsizetype request, const talvero::RenameOutcome& outcome) { outcomes[request] = outcome; }));
    QVERIFY(outcomes.at(0).renamed());
    QVERIFY(QFileInfo::exists(pathOf("alone.txt")));
}

// Another program takes the old name of a swap's file while the file is under its temporary name:
// the file stays there, its request says so, and its record stays unfinished for a later run.
void TestRecovery::fileWhoseOldNameWasTakenStaysRecorded()
{
    if (testsupport::namesFoldTogether({QStringLiteral("a.txt"), QStringLiteral("A.txt")}))
        QSKIP("Windows folders ignore letter case: a.txt and A.txt are one name there");
    QTemporaryDir folder;
    QTemporaryDir records;
    testsupport::createFiles(folder.path(), {"a.txt", "A.txt"});
    testsupport::RecordingSystemCalls calls;
    calls.fault = [&](const QString& call, const QByteArray& name) {
        // Just before the second file of the swap moves, the first one's old name is taken.
        if (call == QLatin1String("renameNoReplace") && name == "A.txt")
            testsupport::createFiles(folder.path(), {"a.txt"});
        return 0;
    };
    const QString recordPath = records.filePath(QStringLiteral("batch.record"));
    QList<talvero::RenameOutcome> outcomes(2);
    {
        talvero::BatchRecordFile record(recordPath, talvero::RecordPurpose::NewStep, talvero::OperationKind::Case);
        talvero::RenameEngine engine(calls);
        QVERIFY(
            talvero::BatchRun(engine, calls, &record)
                .run(
                    {{folder.filePath("a.txt"), folder.filePath("A.txt"), {}},
                     {folder.filePath("A.txt"), folder.filePath("a.txt"), {}}},
                    [] { return false; },
                    [&](qsizetype request, const talvero::RenameOutcome& outcome) { outcomes[request] = outcome; }));
        QVERIFY(record.isLeftUnfinished());
    }
    QVERIFY(!talvero::batchRecordEnded(recordPath));
    const QList<talvero::Refusal> refusals {outcomes.at(0).refusal, outcomes.at(1).refusal};
    QVERIFY(refusals.contains(talvero::Refusal::LeftAtTemporary));
    const QStringList hidden = QDir(folder.path()).entryList({".talvero-*"}, QDir::Files | QDir::Hidden);
    QCOMPARE(hidden.size(), 1);

    // A later run finds it, and leaves the record while it stays there.
    const std::optional<talvero::RecordedBatch> batch = talvero::readBatchRecord(recordPath);
    QVERIFY(batch);
    talvero::Recovery recovery(*batch, talvero::nativeSystemCalls());
    const talvero::RecoveryReport report = recovery.carryOut(talvero::RecoveryAim::TakeBack);
    QCOMPARE(report.leftHidden, 1);
    QVERIFY(report.keepsRecord());
    // Once the name is free again, it goes back.
    QVERIFY(QFile::remove(folder.filePath("a.txt")));
    const talvero::RecoveryReport again
        = talvero::Recovery(*batch, talvero::nativeSystemCalls()).carryOut(talvero::RecoveryAim::TakeBack);
    QVERIFY(!again.keepsRecord());
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList({"A.txt <- A.txt", "a.txt <- a.txt"}));
}

// Files that are not found (a drive not attached, a folder moved out of reach) may still be
// found later: the record stays.
void TestRecovery::missingFilesKeepTheRecord()
{
    QTemporaryDir root;
    QTemporaryDir records;
    const QString folder = root.filePath(QStringLiteral("files"));
    QVERIFY(QDir().mkdir(folder));
    plainBatch.create(folder);
    const QString recordPath = records.filePath(QStringLiteral("batch.record"));
    {
        talvero::BatchRecordFile record(recordPath, talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
        CrashingJournal journal(record, 2);
        talvero::RenameEngine engine(talvero::nativeSystemCalls());
        QVERIFY_THROWS_EXCEPTION(SimulatedCrash,
                                 talvero::BatchRun(engine, talvero::nativeSystemCalls(), &journal)
                                     .run(
                                         plainBatch.requestsIn(folder),
                                         [] { return false; },
                                         [](qsizetype, const talvero::RenameOutcome&) {}));
    }
    const std::optional<talvero::RecordedBatch> batch = talvero::readBatchRecord(recordPath);
    QVERIFY(batch);
    // Out of reach: not below any folder of its old path.
    QTemporaryDir elsewhere;
    const QString away = elsewhere.filePath(QStringLiteral("away"));
    QVERIFY(QDir().rename(folder, away));
    talvero::Recovery lost(*batch, talvero::nativeSystemCalls());
    QCOMPARE(lost.notFound(), plainBatch.renames.size());
    const talvero::RecoveryReport report = lost.carryOut(talvero::RecoveryAim::Finish);
    QCOMPARE(report.notFound, plainBatch.renames.size());
    QVERIFY(report.keepsRecord());
    // Back where it can be found.
    QVERIFY(QDir().rename(away, root.filePath(QStringLiteral("back"))));
    const talvero::RecoveryReport found
        = talvero::Recovery(*batch, talvero::nativeSystemCalls()).carryOut(talvero::RecoveryAim::Finish);
    QVERIFY(!found.keepsRecord());
    QCOMPARE(testsupport::folderContents(root.filePath(QStringLiteral("back"))), plainBatch.finished);
}

// A FAT drive taken out and put back numbers its files anew: the batch's files are found by their
// names and sizes, its temporary names among them.
void TestRecovery::driveMountedAgainIsRecoveredByNameAndSize()
{
    testsupport::FuseDrive drive(testsupport::FuseDrive::Kind::Fat);
    if (!drive.isMounted())
        QSKIP(qPrintable(drive.skipReason()));
    QTemporaryDir records;
    const QString folder = drive.path() + QStringLiteral("/photos");
    QVERIFY(QDir().mkdir(folder));
    // Names of different lengths: each file's size is its own.
    testsupport::createFiles(folder, {"a.jpg", "bb.jpg", "solo.jpg"});
    const Scenario swap {{"a.jpg", "bb.jpg", "solo.jpg"},
                         {},
                         {"a.jpg>bb.jpg", "bb.jpg>a.jpg", "solo.jpg>alone.jpg"},
                         {"a.jpg <- bb.jpg", "alone.jpg <- solo.jpg", "bb.jpg <- a.jpg"},
                         0};
    const QString recordPath = records.filePath(QStringLiteral("batch.record"));
    {
        // Killed once the swap's first file is under its temporary name.
        talvero::BatchRecordFile record(recordPath, talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
        CrashingJournal journal(record, 0);
        talvero::RenameEngine engine(talvero::nativeSystemCalls());
        QVERIFY_THROWS_EXCEPTION(
            SimulatedCrash,
            talvero::BatchRun(engine, talvero::nativeSystemCalls(), &journal)
                .run(
                    swap.requestsIn(folder), [] { return false; }, [](qsizetype, const talvero::RenameOutcome&) {}));
    }
    QVERIFY(drive.remount());
    const std::optional<talvero::RecordedBatch> batch = talvero::readBatchRecord(recordPath);
    QVERIFY(batch);
    const talvero::RecoveryReport report
        = talvero::Recovery(*batch, talvero::nativeSystemCalls()).carryOut(talvero::RecoveryAim::Finish);
    QCOMPARE(testsupport::folderContents(folder), swap.finished);
    QCOMPARE(report.done, 3);
    QVERIFY(!report.keepsRecord());
}

// Two windows started together never act on one record: the one that claims it first offers it.
void TestRecovery::recordIsClaimedByOneRunAtATime()
{
    QTemporaryDir records;
    QString record;
    {
        talvero::RecordStore killed(records.path());
        const std::unique_ptr<talvero::BatchRecordFile> batch
            = killed.beginBatch(talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
        QVERIFY(batch->planned({{"/a/1", "/a/2", {}, {1, 2, 0, true}}}, QStringLiteral(".t-"), false));
        record = talvero::RecordStore::nameOf(batch->path());
    }
    talvero::RecordStore one(records.path());
    talvero::RecordStore two(records.path());
    QCOMPARE(one.unfinished(), QStringList {record});
    QCOMPARE(two.unfinished(), QStringList {record});
    {
        const std::unique_ptr<talvero::HeldLock> first = one.claim(record);
        QVERIFY(first);
        QVERIFY(!two.claim(record));
        // Sweeping the folder's free locks leaves a held claim alone.
        two.takeOverHistory();
        QVERIFY(!two.claim(record));
    }
    QVERIFY(two.claim(record));
    // A record settled meanwhile is not claimed.
    one.remove(record);
    QVERIFY(!two.claim(record));
}

void TestRecovery::recoveryLeavesAloneWhatIsNoLongerTheFile()
{
    QTemporaryDir folder;
    QTemporaryDir records;
    testsupport::createFiles(folder.path(), {"a.txt", "b.txt"});
    const QString recordPath = records.filePath(QStringLiteral("batch.record"));
    {
        talvero::BatchRecordFile record(recordPath, talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
        // The first file is renamed, and the batch killed before it records that.
        CrashingJournal journal(record, 0);
        talvero::RenameEngine engine(talvero::nativeSystemCalls());
        QVERIFY_THROWS_EXCEPTION(SimulatedCrash,
                                 talvero::BatchRun(engine, talvero::nativeSystemCalls(), &journal)
                                     .run(
                                         {{folder.filePath("a.txt"), folder.filePath("xa.txt"), {}},
                                          {folder.filePath("b.txt"), folder.filePath("xb.txt"), {}}},
                                         [] { return false; },
                                         [](qsizetype, const talvero::RenameOutcome&) {}));
    }
    // Meanwhile the renamed file went elsewhere and another file took its name; the file not
    // yet renamed was replaced by another one.
    QVERIFY(QFile::rename(folder.filePath("xa.txt"), folder.filePath("moved.txt")));
    QVERIFY(QFile::rename(folder.filePath("b.txt"), folder.filePath("kept.txt")));
    testsupport::createFiles(folder.path(), {"xa.txt", "b.txt"});
    const QStringList before = testsupport::folderContents(folder.path());

    const std::optional<talvero::RecordedBatch> batch = talvero::readBatchRecord(recordPath);
    QVERIFY(batch);
    talvero::Recovery recovery(*batch, talvero::nativeSystemCalls());
    QCOMPARE(recovery.atNewNames(), 0);
    const talvero::RecoveryReport report = recovery.carryOut(talvero::RecoveryAim::TakeBack);
    QCOMPARE(report.notFound, 2);
    QCOMPARE(report.done, 0);
    QCOMPARE(testsupport::folderContents(folder.path()), before);
}

void TestRecovery::recordReadBackAsWritten()
{
    QTemporaryDir records;
    const QString path = records.filePath(QStringLiteral("r.record"));
    const QList<talvero::RenameRequest> requests {
        {"/a/1", "/a/2", {1, 2, 3, true}, {1, 10, 11, true}},
        {"/a/2", "/a/3", {1, 2, 3, true}, {1, 12, 13, true}},
        {QString::fromUtf8("/б/дан"), QStringLiteral("/б/\xd800x"), {4, 5, 0, true}, {4, 14, 0, true}},
    };
    {
        talvero::BatchRecordFile record(path, talvero::RecordPurpose::Replay, talvero::OperationKind::Case);
        record.planned(requests, QStringLiteral(".talvero-1-"), true);
        QVERIFY(record.isWritten());
        record.moved(1, talvero::BatchStep::AtNewName);
        record.moved(0, talvero::BatchStep::AtTemporary, 7);
        record.moved(2, talvero::BatchStep::AtNewName);
        record.moved(0, talvero::BatchStep::AtNewName);
        record.moved(2, talvero::BatchStep::BackAtOldName);
        QVERIFY(!talvero::batchRecordEnded(path));
        record.ended(true);
    }
    QVERIFY(talvero::batchRecordEnded(path));
    const std::optional<talvero::RecordedBatch> batch = talvero::readBatchRecord(path);
    QVERIFY(batch);
    QCOMPARE(batch->purpose, talvero::RecordPurpose::Replay);
    QCOMPARE(batch->kind, talvero::OperationKind::Case);
    QCOMPARE(batch->temporaryPrefix, QStringLiteral(".talvero-1-"));
    QVERIFY(batch->ended && batch->stopped);
    QCOMPARE(batch->requests.size(), requests.size());
    for (qsizetype i = 0; i < requests.size(); ++i) {
        QCOMPARE(batch->requests.at(i).oldPath, requests.at(i).oldPath);
        QCOMPARE(batch->requests.at(i).newPath, requests.at(i).newPath);
        QVERIFY(batch->requests.at(i).folder == requests.at(i).folder);
        QVERIFY(batch->requests.at(i).file == requests.at(i).file);
    }
    QCOMPARE(batch->moves.size(), 5);
    QCOMPARE(batch->moves.at(1).temporaryNumber, 7);
    // The files at their new names, in the order they got them: the third went back.
    const talvero::RenameRecord renamed = batch->renamed();
    QCOMPARE(renamed.size(), 2);
    QCOMPARE(renamed.at(0).newName, QStringLiteral("3"));
    QCOMPARE(renamed.at(1).newName, QStringLiteral("2"));
}

// Thousands of files: their identities are noted by two threads at once, and the plan is
// written and checksummed a piece at a time.
void TestRecovery::largeBatchIsRecordedWhole()
{
    QTemporaryDir folder;
    QTemporaryDir records;
    const int count = 5000;
    QList<talvero::RenameRequest> requests;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("photo %1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        QVERIFY(testsupport::createRawFile(talvero::encodedName(folder.filePath(name)), name.toUtf8()));
        requests.append(
            talvero::RenameRequest {folder.filePath(name), folder.filePath(QStringLiteral("x") + name), {}});
    }
    const QString path = records.filePath(QStringLiteral("large.record"));
    {
        talvero::BatchRecordFile record(path, talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
        talvero::RenameEngine engine(talvero::systemCalls(), nullptr, talvero::RenameEngine::Identities::Noted);
        int renamed = 0;
        QVERIFY(talvero::BatchRun(engine, talvero::systemCalls(), &record)
                    .run(
                        requests,
                        [] { return false; },
                        [&](qsizetype, const talvero::RenameOutcome& outcome) { renamed += outcome.renamed(); }));
        QCOMPARE(renamed, count);
    }
    const std::optional<talvero::RecordedBatch> batch = talvero::readBatchRecord(path);
    QVERIFY(batch);
    QVERIFY(batch->ended && !batch->stopped);
    QCOMPARE(batch->requests.size(), count);
    for (const talvero::RenameRequest& request : std::as_const(batch->requests)) {
        talvero::EntryStatus now;
        QCOMPARE(talvero::systemCalls().pathStatus(talvero::encodedName(request.newPath), &now), 0);
        QVERIFY2(request.file.known && request.file == now.identity, qPrintable(request.newPath));
    }
    QCOMPARE(batch->renamed().size(), count);
}

// An identity the batch noted after its plan reads back into its request; one torn by a crash
// reads as never written, and so does the move told after it.
void TestRecovery::identityNotedAfterThePlanIsReadBack()
{
    QTemporaryDir records;
    const QString path = records.filePath(QStringLiteral("r.record"));
    const talvero::FileIdentity given {1, 10, 11, true};
    const talvero::FileIdentity noted {1, 12, 13, true};
    qint64 beforeIdentity = 0;
    {
        talvero::BatchRecordFile record(path, talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
        QVERIFY(record.planned({{"/a/1", "/a/2", {}, given}, {"/a/3", "/a/4", {}, {}}}, QStringLiteral(".t-"), false));
        beforeIdentity = QFileInfo(path).size();
        record.identified(1, noted, 77);
        QVERIFY(record.writtenThrough(false));
        record.moved(1, talvero::BatchStep::AtNewName);
        QVERIFY(record.writtenThrough(false));
        // Cut short: never ended.
    }
    const std::optional<talvero::RecordedBatch> whole = talvero::readBatchRecord(path);
    QVERIFY(whole);
    QVERIFY(whole->requests.at(0).file == given);
    QVERIFY(whole->requests.at(1).file == noted);
    QCOMPARE(whole->requests.at(1).size, qint64(77));
    QCOMPARE(whole->moves.size(), 1);
    QVERIFY(!talvero::batchRecordEnded(path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(beforeIdentity + 47));
    file.close();
    const std::optional<talvero::RecordedBatch> torn = talvero::readBatchRecord(path);
    QVERIFY(torn);
    QVERIFY(torn->requests.at(0).file == given);
    QVERIFY(!torn->requests.at(1).file.known);
    QVERIFY(torn->moves.isEmpty());
    QVERIFY(!talvero::batchRecordEnded(path));
}

void TestRecovery::eachIdentityIsRecordedBeforeItsFileMoves_data()
{
    QTest::addColumn<bool>("swap");
    QTest::addColumn<bool>("twoThreads");
    QTest::newRow("new names no file holds") << false << false;
    QTest::newRow("new names no file holds, noted on two threads") << false << true;
    QTest::newRow("a swap among them") << true << false;
    QTest::newRow("a swap among them, noted on two threads") << true << true;
}

// A file the record has no identity for is one the batch never moved: each identity reaches the
// record before its file moves. A batch that needs no temporary name starts moving once the first
// few files are recorded; one that does records every file first.
void TestRecovery::eachIdentityIsRecordedBeforeItsFileMoves()
{
    QFETCH(bool, swap);
    QFETCH(bool, twoThreads);

    QTemporaryDir folder;
    QTemporaryDir records;
    const int count = 2500;
    QStringList names;
    QList<talvero::RenameRequest> requests;
    for (int i = 0; i < count; ++i) {
        names.append(QStringLiteral("f%1").arg(i, 4, 10, QLatin1Char('0')));
        requests.append(
            {folder.filePath(names.constLast()), folder.filePath(QLatin1Char('g') + names.constLast()), {}});
    }
    if (swap) {
        // The last two take each other's names.
        requests[count - 2].newPath = requests[count - 1].oldPath;
        requests[count - 1].newPath = requests[count - 2].oldPath;
    }
    testsupport::createFiles(folder.path(), names);

    const QString path = records.filePath(QStringLiteral("batch.record"));
    testsupport::RecordingSystemCalls calls;
    calls.manyThreads = twoThreads;
    int moves = 0;
    qsizetype recordedAtFirstMove = -1;
    QStringList movedUnrecorded;
    calls.fault = [&](const QString& call, const QByteArray& name) {
        if (call != QLatin1String("renameNoReplace"))
            return 0;
        // A move from a temporary name is of a file that moved already.
        const int request = names.indexOf(QString::fromUtf8(name));
        if (request < 0)
            return 0;
        // Every move is looked at near the shares' edges, one in fifty elsewhere.
        if (++moves > 1 && request % 1024 > 2 && request % 1024 < 1021 && moves % 50 != 0)
            return 0;
        const std::optional<talvero::RecordedBatch> batch = talvero::readBatchRecord(path);
        if (!batch || !batch->requests.at(request).file.known)
            movedUnrecorded.append(QString::fromUtf8(name));
        if (batch && moves == 1) {
            recordedAtFirstMove = std::count_if(batch->requests.cbegin(),
                                                batch->requests.cend(),
                                                [](const talvero::RenameRequest& r) { return r.file.known; });
        }
        return 0;
    };
    {
        talvero::BatchRecordFile record(path, talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
        talvero::RenameEngine engine(calls);
        int renamed = 0;
        QVERIFY(talvero::BatchRun(engine, calls, &record)
                    .run(
                        requests,
                        [] { return false; },
                        [&](qsizetype, const talvero::RenameOutcome& outcome) { renamed += outcome.renamed(); }));
        QCOMPARE(renamed, count);
    }
    QCOMPARE(movedUnrecorded, QStringList());
    QCOMPARE(recordedAtFirstMove, swap ? qsizetype(count) : qsizetype(1024));

    const std::optional<talvero::RecordedBatch> batch = talvero::readBatchRecord(path);
    QVERIFY(batch && batch->ended);
    for (const talvero::RenameRequest& request : std::as_const(batch->requests)) {
        talvero::EntryStatus now;
        QCOMPARE(talvero::systemCalls().pathStatus(talvero::encodedName(request.newPath), &now), 0);
        QVERIFY2(request.file == now.identity, qPrintable(request.newPath));
    }
}

void TestRecovery::unreadableRecordIsNeverActedOn_data()
{
    QTest::addColumn<int>("cutAt"); // bytes kept of the record; -1 keeps it whole
    QTest::addColumn<QByteArray>("replace"); // written over the start of the record
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("moves");
    QTest::addColumn<bool>("cutBeforePlan");
    QTest::addColumn<bool>("prefixRead");
    QTest::addRow("whole") << -1 << QByteArray() << true << 256 << false << false;
    QTest::addRow("a move torn by the crash") << -8 << QByteArray() << true << 255 << false << false;
    QTest::addRow("plan cut short") << 40 << QByteArray() << false << 0 << true << true;
    QTest::addRow("plan cut before its prefix") << 30 << QByteArray() << false << 0 << true << false;
    QTest::addRow("header cut short") << 5 << QByteArray() << false << 0 << true << false;
    QTest::addRow("header only") << 20 << QByteArray() << false << 0 << true << false;
    QTest::addRow("empty") << 0 << QByteArray() << false << 0 << true << false;
    QTest::addRow("another version") << -1 << QByteArray("TLVRREC1\x09\0\0\0", 12) << false << 0 << false << false;
    QTest::addRow("garbage") << -1 << QByteArray("not a record at all") << false << 0 << false << false;
    QTest::addRow("garbage in the plan") << -1 << QByteArray("TLVRREC1\x03\0\0\0\x10\0\0\0\0\0\0\0xxxx", 24) << false
                                         << 0 << false << false;
    // The plan's size told as far larger than it is: the plan reads whole before the file ends.
    QTest::addRow("a garbled size") << -1 << QByteArray("TLVRREC1\x03\0\0\0\0\0\0\x01", 16) << false << 0 << false
                                    << true;
}

void TestRecovery::unreadableRecordIsNeverActedOn()
{
    QFETCH(int, cutAt);
    QFETCH(QByteArray, replace);
    QFETCH(bool, readable);
    QFETCH(int, moves);
    QFETCH(bool, cutBeforePlan);
    QFETCH(bool, prefixRead);

    QTemporaryDir records;
    const QString path = records.filePath(QStringLiteral("r.record"));
    {
        talvero::BatchRecordFile record(path, talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
        record.planned({{"/a/1", "/a/2", {}, {1, 2, 0, true}}, {"/a/3", "/a/4", {}, {1, 3, 0, true}}},
                       QStringLiteral(".t-"),
                       false);
        // The moves are written in bunches: enough for one.
        for (int i = 0; i < 150; ++i) {
            record.moved(0, talvero::BatchStep::AtNewName);
            record.moved(1, talvero::BatchStep::AtNewName);
        }
        // Cut short: never ended.
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    if (!replace.isEmpty())
        file.write(replace);
    if (cutAt >= 0)
        file.resize(cutAt);
    else if (cutAt < -1)
        file.resize(file.size() + cutAt);
    file.close();

    const std::optional<talvero::RecordedBatch> batch = talvero::readBatchRecord(path);
    QCOMPARE(bool(batch), readable);
    if (batch)
        QCOMPARE(batch->moves.size(), moves);
    const talvero::PlanStart start = talvero::readPlanStart(path);
    QCOMPARE(start.cutWhileWritten, cutBeforePlan);
    QCOMPARE(start.temporaryPrefix == QStringLiteral(".t-"), prefixRead);
    QVERIFY(!talvero::batchRecordEnded(path));
}

void TestRecovery::unfinishedRecordsOfEndedRunsOnly()
{
    QTemporaryDir records;
    QString unfinished;
    {
        talvero::RecordStore earlier(records.path());
        QVERIFY(earlier.isOpen());
        std::unique_ptr<talvero::BatchRecordFile> cutShort
            = earlier.beginBatch(talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
        cutShort->planned({{"/a/1", "/a/2", {}, {1, 2, 0, true}}}, QStringLiteral(".t-"), false);
        unfinished = talvero::RecordStore::nameOf(cutShort->path());
        std::unique_ptr<talvero::BatchRecordFile> whole
            = earlier.beginBatch(talvero::RecordPurpose::Replay, talvero::OperationKind::Insert);
        whole->planned({{"/a/1", "/a/2", {}, {1, 2, 0, true}}}, QStringLiteral(".t-"), false);
        whole->ended(false);

        // While the run that wrote it runs, its batch is its own.
        talvero::RecordStore meanwhile(records.path());
        QCOMPARE(meanwhile.unfinished(), QStringList());
    }
    talvero::RecordStore next(records.path());
    QCOMPARE(next.unfinished(), QStringList {unfinished});
    next.setAside(unfinished);
    QCOMPARE(next.unfinished(), QStringList());
    QVERIFY(QFileInfo::exists(records.filePath(unfinished + ".unreadable")));
}

// A run killed while its batch runs never lets go of its lock itself, nor removes it: the
// system lets go of it, and the next run finds the batch its own to recover.
void TestRecovery::runKilledLeavesItsBatchToTheNext()
{
#ifdef Q_OS_UNIX
    QTemporaryDir records;
    int toldName[2];
    int held[2];
    QVERIFY(::pipe(toldName) == 0 && ::pipe(held) == 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        talvero::RecordStore running(records.path());
        std::unique_ptr<talvero::BatchRecordFile> batch
            = running.beginBatch(talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
        batch->planned({{"/a/1", "/a/2", {}, {1, 2, 0, true}}}, QStringLiteral(".t-"), false);
        const QByteArray name = talvero::RecordStore::nameOf(batch->path()).toUtf8();
        [[maybe_unused]] const ssize_t written = ::write(toldName[1], name.constData(), size_t(name.size()));
        // Runs until killed.
        char never = 0;
        [[maybe_unused]] const ssize_t read = ::read(held[0], &never, 1);
        ::_exit(0);
    }
    char buffer[256] = {};
    const ssize_t length = ::read(toldName[0], buffer, sizeof buffer - 1);
    const QString record = QString::fromUtf8(buffer, length > 0 ? length : 0);
    const QString runLock = records.filePath(record.left(record.indexOf(QLatin1Char('_'))) + ".lock");

    const bool lockMade = QFileInfo::exists(runLock);
    const QStringList whileRunning = talvero::RecordStore(records.path()).unfinished();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    for (const int end : {toldName[0], toldName[1], held[0], held[1]})
        ::close(end);
    QVERIFY(record.endsWith(".record"));
    QVERIFY(lockMade);
    QCOMPARE(whileRunning, QStringList());

    // The killed run's lock is still there, and free.
    QVERIFY(QFileInfo::exists(runLock));
    talvero::RecordStore next(records.path());
    QCOMPARE(next.unfinished(), QStringList {record});
    QVERIFY(!QFileInfo::exists(runLock));
#else
    QSKIP("a run is killed here by a signal");
#endif
}

// Runs killed without a record of their own, as at the end of a session, leave only their
// locks: the next run to start removes them, and never the lock of a run still running.
void TestRecovery::locksOfEndedRunsGo()
{
    QTemporaryDir records;
    talvero::RecordStore running(records.path());
    const QStringList runningLocks = QDir(records.path()).entryList({"*.lock"}, QDir::Files);
    testsupport::createFiles(records.path(), {"20200101T000000000-0badc0de.lock", "20200101T000000001-0badc0df.lock"});

    talvero::RecordStore next(records.path());
    next.takeOverHistory();
    QStringList left = QDir(records.path()).entryList({"*.lock"}, QDir::Files);
    for (const QString& lock : runningLocks)
        QVERIFY(left.removeOne(lock));
    // The new run's own lock, beside the store's.
    QCOMPARE(left.size(), 1);
    QVERIFY(!left.constFirst().startsWith("20200101"));
}

void TestRecovery::historyOutlivesItsRun()
{
    QTemporaryDir records;
    const auto stepOf = [](const QString& oldName, const QString& newName, quint64 inode) {
        return talvero::RenameRecord::of({{"/f/" + oldName, "/f/" + newName, {1, 2, 0, true}, {1, inode, 0, true}}});
    };
    {
        talvero::RecordStore first(records.path());
        QCOMPARE(first.takeOverHistory().steps.size(), 0);
        QStringList steps;
        steps.append(first.writeStep(talvero::OperationKind::Insert, stepOf("a", "xa", 10)));
        steps.append(first.writeStep(talvero::OperationKind::Case, stepOf("b", "B", 11)));
        // A step written and then dropped from the history does not stay.
        const QString dropped = first.writeStep(talvero::OperationKind::Edit, stepOf("c", "d", 12));
        first.saveHistory(steps, 1);
        QVERIFY(!QFileInfo::exists(first.pathOf(dropped)));
    }
    talvero::RecordStore second(records.path());
    const talvero::SavedHistory history = second.takeOverHistory();
    QCOMPARE(history.steps.size(), 2);
    QCOMPARE(history.index, 1);
    QCOMPARE(history.steps.at(0).kind, talvero::OperationKind::Insert);
    QCOMPARE(history.steps.at(1).kind, talvero::OperationKind::Case);
    QVERIFY(history.steps.at(1).files.at(0) == stepOf("b", "B", 11).at(0));
    // Taken over once: a third run finds the history with the second, still running.
    talvero::RecordStore third(records.path());
    QCOMPARE(third.takeOverHistory().steps.size(), 0);
}

// The run was killed between the end of a rename and the history that keeps it: the rename is
// the newest step all the same, and what there was to redo gave way to it.
void TestRecovery::renameOfARunKilledBeforeItsHistoryWasKept()
{
    QTemporaryDir records;
    const auto filesOf = [](const QString& oldName, const QString& newName, quint64 inode) {
        return QList<talvero::RenameRequest> {{"/f/" + oldName, "/f/" + newName, {1, 2, 0, true}, {1, inode, 0, true}}};
    };
    QString killedAfter;
    {
        talvero::RecordStore killed(records.path());
        const QString undone
            = killed.writeStep(talvero::OperationKind::Insert, talvero::RenameRecord::of(filesOf("a", "xa", 10)));
        const QString done
            = killed.writeStep(talvero::OperationKind::Case, talvero::RenameRecord::of(filesOf("b", "B", 11)));
        killed.saveHistory({done, undone}, 1);
        const std::unique_ptr<talvero::BatchRecordFile> record
            = killed.beginBatch(talvero::RecordPurpose::NewStep, talvero::OperationKind::Serialization);
        record->planned(filesOf("c", "1 c", 12), QStringLiteral(".t-"), false);
        record->moved(0, talvero::BatchStep::AtNewName);
        record->ended(false);
        killedAfter = talvero::RecordStore::nameOf(record->path());
    }
    talvero::RecordStore next(records.path());
    const talvero::SavedHistory history = next.takeOverHistory();
    QCOMPARE(history.steps.size(), 2);
    QCOMPARE(history.index, 2);
    QCOMPARE(history.steps.at(0).kind, talvero::OperationKind::Case);
    QCOMPARE(history.steps.at(1).record, killedAfter);
    QCOMPARE(history.steps.at(1).files.at(0).newName, QStringLiteral("1 c"));
}

void TestRecovery::historyKeepsToItsLimits()
{
    QTemporaryDir records;
    talvero::RecordStore store(records.path());
    QStringList steps;
    for (int i = 0; i < talvero::historyLimit + 10; ++i) {
        steps.append(store.writeStep(talvero::OperationKind::Insert,
                                     talvero::RenameRecord::of({{QStringLiteral("/f/%1").arg(i),
                                                                 QStringLiteral("/f/x%1").arg(i),
                                                                 {1, 2, 0, true},
                                                                 {1, quint64(100 + i), 0, true}}})));
    }
    store.saveHistory(steps, int(steps.size()));
    const QStringList kept = QDir(records.path()).entryList({"*.record"}, QDir::Files, QDir::Name);
    QCOMPARE(kept.size(), talvero::historyLimit);
    // The oldest gave way.
    QCOMPARE(kept.first(), steps.at(10));
    QCOMPARE(kept.last(), steps.last());
}

void TestRecovery::removedFilesLeaveTheFolderAtOnce_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addRow("small") << qint64(100);
    QTest::addRow("large, freed on another thread") << (qint64(3) << 20);
}

// A removed file's name is gone as soon as the removal returns, whoever lists the folder next;
// a link is removed itself, never the file it leads to; a missing name is passed over.
void TestRecovery::removedFilesLeaveTheFolderAtOnce()
{
    QFETCH(qint64, size);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("target.record"));
    const QString link = folder.filePath(QStringLiteral("link.record"));
    const QString removed = folder.filePath(QStringLiteral("removed.record"));
    for (const QString& path : {target, removed}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));
    }
    QVERIFY(QFile::link(target, link));
    {
        talvero::LateRemoval removal;
        removal.remove({removed, link, folder.filePath(QStringLiteral("missing.record"))});
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System), QStringList {"target.record"});
    }
    QCOMPARE(QFileInfo(target).size(), size);
}

void TestRecovery::twoRunsKeepEachOthersRecords()
{
    QTemporaryDir records;
    talvero::RecordStore one(records.path());
    talvero::RecordStore two(records.path());
    const talvero::RenameRecord files = talvero::RenameRecord::of({{"/f/a", "/f/b", {1, 2, 0, true}, {1, 3, 0, true}}});
    const QString ofOne = one.writeStep(talvero::OperationKind::Insert, files);
    one.saveHistory({ofOne}, 1);
    // A batch the other run has under way.
    std::unique_ptr<talvero::BatchRecordFile> running
        = one.beginBatch(talvero::RecordPurpose::Replay, talvero::OperationKind::Insert);
    running->planned({{"/f/b", "/f/a", {}, {1, 3, 0, true}}}, QStringLiteral(".t-"), false);

    const QString ofTwo = two.writeStep(talvero::OperationKind::Insert, files);
    two.saveHistory({ofTwo}, 1);
    QVERIFY(QFileInfo::exists(one.pathOf(ofOne)));
    QVERIFY(QFileInfo::exists(running->path()));
    QVERIFY(QFileInfo::exists(two.pathOf(ofTwo)));
    QCOMPARE(two.unfinished(), QStringList());
}

QTEST_GUILESS_MAIN(TestRecovery)
#include "tst_recovery.moc"
