// A batch of renames carried out as one, on real files: files that take the names other files
// of the batch give up (shifts, swaps, rotations), what stays refused, and that no file is ever
// lost, doubled or left under a temporary name. No widget is involved.

#include "engine/batchorder.h"
#include "engine/batchrun.h"
#include "engine/lettercase.h"
#include "engine/plannedsystemcalls.h"
#include "tests/support/files.h"
#include "tests/support/recordingsystemcalls.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using talvero::RenameResult;

namespace {

struct Batch
{
    QStringList files; // on the disk
    QStringList renames; // "old>new", in row order
};

// The names as requests in the folder, in row order.
QList<talvero::RenameRequest> requestsIn(const QString& folder, const QStringList& renames)
{
    QList<talvero::RenameRequest> requests;
    for (const QString& rename : renames) {
        const QStringList names = rename.split(QLatin1Char('>'));
        requests.append(talvero::RenameRequest {
            folder + QLatin1Char('/') + names.at(0), folder + QLatin1Char('/') + names.at(1), talvero::FileIdentity()});
    }
    return requests;
}

QString resultName(RenameResult result)
{
    switch (result) {
    case RenameResult::Renamed:
        return QStringLiteral("renamed");
    case RenameResult::NameTaken:
        return QStringLiteral("taken");
    case RenameResult::SourceMissing:
        return QStringLiteral("missing");
    case RenameResult::Refused:
        return QStringLiteral("refused");
    }
    return QString();
}

// Runs the batch and returns each request's result, in row order.
QStringList runBatch(talvero::SystemCalls& calls, const QList<talvero::RenameRequest>& requests)
{
    QStringList results(requests.size());
    talvero::RenameEngine engine(calls);
    const bool ended = talvero::BatchRun(engine, calls)
                           .run(
                               requests,
                               [] { return false; },
                               [&](qsizetype request, const talvero::RenameOutcome& outcome) {
                                   QVERIFY2(results.at(request).isEmpty(), "a request was decided twice");
                                   results[request] = resultName(outcome.result);
                               });
    if (!ended)
        return {};
    return results;
}

// No temporary name is left behind, and every original file is still there exactly once.
void verifyNothingLostOrLeft(const QString& folder, const QStringList& originals)
{
    const QMap<QString, QByteArray> contents = testsupport::snapshot(folder);
    for (auto entry = contents.cbegin(); entry != contents.cend(); ++entry)
        QVERIFY2(!entry.key().startsWith(QLatin1Char('.')), qPrintable(entry.key() + " was left behind"));
    QStringList held;
    for (const QByteArray& content : contents)
        held.append(QString::fromUtf8(content));
    QCOMPARE(testsupport::sorted(held), testsupport::sorted(originals));
}

// What a batch of thousands of files did: each request's result and reason, the folder's
// contents, and the names the listed files hold afterwards.
struct LargeBatchRun
{
    bool ended = false;
    QStringList results;
    QStringList contents;
    QStringList listedNames;
};

// Every file of the folder "f0000" to "f4999" is listed and renamed to "g…", but for a few
// requests that the listed names or the batch itself decide otherwise. The batch is stopped
// after so many moves, where that is not -1.
LargeBatchRun runLargeBatch(bool listedAlongside, int stopAfter)
{
    constexpr int count = 5000;
    const auto numbered
        = [](QChar letter, int number) { return letter + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')); };
    QTemporaryDir dir;
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(numbered(QLatin1Char('f'), i));
    testsupport::createFiles(dir.path(), names + QStringList {"held", "unlisted"});
    talvero::EntryStatus folder;
    if (talvero::nativeSystemCalls().pathStatus(talvero::encodedName(dir.path()), &folder) != 0)
        return {};
    talvero::ListedEntries listed;
    for (const QString& name : names + QStringList {"held", "gone"})
        listed.insert(talvero::EntryKey::of(folder.identity, dir.filePath(name)));

    QStringList renames;
    for (int i = 0; i < count; ++i)
        renames.append(names.at(i) + QLatin1Char('>') + numbered(QLatin1Char('g'), i));
    renames[0] = QStringLiteral("f0000>gone"); // another row names a file gone from the disk
    renames[1] = QStringLiteral("f0001>held"); // another row's file has it
    renames[2] = QStringLiteral("f0002>unlisted"); // a file no row names has it
    renames[3] = QStringLiteral("f0003>twice"); // two requests are to get one name
    renames[4] = QStringLiteral("f0004>twice");
    renames[5] = QStringLiteral("f0005>f0006"); // a shift
    renames[7] = QStringLiteral("f0007>f0008"); // a swap
    renames[8] = QStringLiteral("f0008>f0007");
    renames[9] = QStringLiteral("f0009>.talvero-0"); // a name of the kind a cycle takes
    renames.append(QStringLiteral("absent>g-absent")); // no such file
    QList<talvero::RenameRequest> requests = requestsIn(dir.path(), renames);
    for (talvero::RenameRequest& request : requests)
        request.folder = folder.identity;

    LargeBatchRun run;
    run.results = QStringList(requests.size());
    talvero::RenameEngine engine(talvero::systemCalls(), &listed);
    talvero::BatchRun batch(engine, talvero::systemCalls());
    if (listedAlongside)
        batch.keepListedAlongside();
    int moves = 0;
    run.ended = batch.run(
        requests,
        [&] { return stopAfter >= 0 && ++moves > stopAfter; },
        [&](qsizetype request, const talvero::RenameOutcome& outcome) {
            run.results[request]
                = resultName(outcome.result) + QLatin1Char(' ') + QString::number(int(outcome.refusal));
        });
    run.contents = testsupport::folderContents(dir.path());
    for (const talvero::EntryKey& key : std::as_const(listed))
        run.listedNames.append(key.name().toString());
    run.listedNames.sort();
    return run;
}

} // namespace

class TestBatch : public QObject
{
    Q_OBJECT

private slots:
    void takesNamesTheBatchGivesUp_data();
    void takesNamesTheBatchGivesUp();
    void ordersChainsFromTheirEnd();
    void breaksEachCycleWithOneTemporaryName();
    void caseOnlyRenameGoesAsideWhereCaseIsIgnored();
    void caseOnlyRenameGoesAsideOnADriveThatIgnoresCase();
    void failedCycleIsPutBack();
    void takenTemporaryNameIsPassedOver();
    void previewEqualsOutcome_data();
    void previewEqualsOutcome();
    void stopsBetweenCyclesOnly();
    void asksForEachIdentityOnce();
    void checksAGivenIdentityBeforeMoving();
    void largeBatchKeepsTheListedNamesInStep_data();
    void largeBatchKeepsTheListedNamesInStep();
};

void TestBatch::takesNamesTheBatchGivesUp_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("renames");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("contents");

    const QString renamed = QStringLiteral("renamed");
    const QString taken = QStringLiteral("taken");

    QTest::addRow("prefix onto names the batch frees")
        << QStringList {"a.txt", "xa.txt", "xxa.txt"}
        << QStringList {"a.txt>xa.txt", "xa.txt>xxa.txt", "xxa.txt>xxxa.txt"} << QStringList {renamed, renamed, renamed}
        << QStringList {"xa.txt <- a.txt", "xxa.txt <- xa.txt", "xxxa.txt <- xxa.txt"};
    QTest::addRow("series one step up") << QStringList {"01.jpg", "02.jpg"}
                                        << QStringList {"01.jpg>02.jpg", "02.jpg>03.jpg"}
                                        << QStringList {renamed, renamed}
                                        << QStringList {"02.jpg <- 01.jpg", "03.jpg <- 02.jpg"};
    QTest::addRow("series one step down")
        << QStringList {"01", "02", "03"} << QStringList {"03>02", "02>01", "01>00"}
        << QStringList {renamed, renamed, renamed} << QStringList {"00 <- 01", "01 <- 02", "02 <- 03"};
    QTest::addRow("swap") << QStringList {"a.txt", "b.txt"} << QStringList {"a.txt>b.txt", "b.txt>a.txt"}
                          << QStringList {renamed, renamed} << QStringList {"a.txt <- b.txt", "b.txt <- a.txt"};
    QTest::addRow("swap of letter case") << QStringList {"a.txt", "A.txt"} << QStringList {"a.txt>A.txt", "A.txt>a.txt"}
                                         << QStringList {renamed, renamed}
                                         << QStringList {"A.txt <- a.txt", "a.txt <- A.txt"};
    QTest::addRow("rotation with a tail")
        << QStringList {"1", "2", "3", "t"} << QStringList {"t>1", "1>2", "2>3", "3>1"}
        << QStringList {taken, renamed, renamed, renamed} << QStringList {"1 <- 3", "2 <- 1", "3 <- 2", "t <- t"};
    QTest::addRow("two rows for one name: the upper one gets it")
        << QStringList {"a", "b"} << QStringList {"a>c", "b>c"} << QStringList {renamed, taken}
        << QStringList {"b <- b", "c <- a"};
    QTest::addRow("the lower row gets the name the upper could not take")
        << QStringList {"b"} << QStringList {"a>c", "b>c"} << QStringList {QStringLiteral("missing"), renamed}
        << QStringList {"c <- b"};
    QTest::addRow("a chain blocked by a file outside the batch")
        << QStringList {"a", "b", "c"} << QStringList {"a>b", "b>c"} << QStringList {taken, taken}
        << QStringList {"a <- a", "b <- b", "c <- c"};
    QTest::addRow("a file waiting for a lower row that loses its name")
        << QStringList {"a", "b", "c"} << QStringList {"a>x", "c>b", "b>x"} << QStringList {renamed, taken, taken}
        << QStringList {"b <- b", "c <- c", "x <- a"};
    QTest::addRow("a swap of which one file is gone")
        << QStringList {"a"} << QStringList {"a>b", "b>a"} << QStringList {renamed, QStringLiteral("missing")}
        << QStringList {"b <- a"};
}

void TestBatch::takesNamesTheBatchGivesUp()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, renames);
    QFETCH(QStringList, results);
    QFETCH(QStringList, contents);
    if (testsupport::namesFoldTogether(files))
        QSKIP("Windows folders ignore letter case: two of these names are one name there");

    QTemporaryDir dir;
    testsupport::createFiles(dir.path(), files);
    QCOMPARE(runBatch(talvero::systemCalls(), requestsIn(dir.path(), renames)), results);
    QCOMPARE(testsupport::folderContents(dir.path()), contents);
    verifyNothingLostOrLeft(dir.path(), files);
}

void TestBatch::ordersChainsFromTheirEnd()
{
    const QList<talvero::RenameRequest> requests
        = requestsIn(QStringLiteral("/f"), {QStringLiteral("a>b"), QStringLiteral("b>c"), QStringLiteral("c>d")});
    const QList<talvero::BatchMove> moves
        = talvero::orderBatch(requests, [](QStringView) { return talvero::NameFolding::None; });
    QCOMPARE(moves.size(), 3);
    QCOMPARE(moves.at(0).request, 2);
    QCOMPARE(moves.at(1).request, 1);
    QCOMPARE(moves.at(2).request, 0);
    for (const talvero::BatchMove& move : moves) {
        QCOMPARE(move.kind, talvero::BatchMove::Direct);
        QVERIFY(!move.insideCycle);
    }
}

void TestBatch::breaksEachCycleWithOneTemporaryName()
{
    // Two cycles and a file that waits for the first one.
    const QList<talvero::RenameRequest> requests = requestsIn(QStringLiteral("/f"),
                                                              {QStringLiteral("w>a"),
                                                               QStringLiteral("a>b"),
                                                               QStringLiteral("b>a"),
                                                               QStringLiteral("p>q"),
                                                               QStringLiteral("q>r"),
                                                               QStringLiteral("r>p")});
    const QList<talvero::BatchMove> moves
        = talvero::orderBatch(requests, [](QStringView) { return talvero::NameFolding::None; });
    int temporaries = 0;
    QSet<qsizetype> directs;
    for (const talvero::BatchMove& move : moves) {
        if (move.kind == talvero::BatchMove::ToTemporary)
            ++temporaries;
        if (move.kind != talvero::BatchMove::ToTemporary)
            directs.insert(move.request);
    }
    QCOMPARE(temporaries, 2);
    QCOMPARE(directs.size(), requests.size());
    // The file that waits goes once the name it wants is free: after the first cycle closed.
    QCOMPARE(moves.last().request, 0);
    QVERIFY(!moves.last().insideCycle);
}

void TestBatch::caseOnlyRenameGoesAsideWhereCaseIsIgnored()
{
    const QList<talvero::RenameRequest> requests
        = requestsIn(QStringLiteral("/f"), {QStringLiteral("photo.jpg>Photo.jpg")});
    const QList<talvero::BatchMove> sensitive
        = talvero::orderBatch(requests, [](QStringView) { return talvero::NameFolding::None; });
    QCOMPARE(sensitive.size(), 1);
    QCOMPARE(sensitive.at(0).kind, talvero::BatchMove::Direct);

    const QList<talvero::BatchMove> ignoring
        = talvero::orderBatch(requests, [](QStringView) { return talvero::NameFolding::Unicode; });
    QCOMPARE(ignoring.size(), 2);
    QCOMPARE(ignoring.at(0).kind, talvero::BatchMove::ToTemporary);
    QCOMPARE(ignoring.at(1).kind, talvero::BatchMove::FromTemporary);

    // Where case is ignored, a name that differs from another file's only in case is that
    // file's name: the file that holds it moves first.
    const QList<talvero::RenameRequest> shift
        = requestsIn(QStringLiteral("/f"), {QStringLiteral("a>B"), QStringLiteral("b>c")});
    const QList<talvero::BatchMove> order
        = talvero::orderBatch(shift, [](QStringView) { return talvero::NameFolding::Unicode; });
    QCOMPARE(order.size(), 2);
    QCOMPARE(order.at(0).request, 1);
    QCOMPARE(order.at(1).request, 0);
}

// A drive known by its type to ignore letter case is asked nothing more: a change of case only
// goes through a temporary name there.
void TestBatch::caseOnlyRenameGoesAsideOnADriveThatIgnoresCase()
{
    QTemporaryDir dir;
    testsupport::createFiles(dir.path(), {QStringLiteral("photo.jpg")});
    testsupport::RecordingSystemCalls calls;
    QVERIFY(calls.pretendFileSystem(dir.path(), "vfat"));
    QCOMPARE(runBatch(calls, requestsIn(dir.path(), {"photo.jpg>Photo.jpg"})), QStringList {"renamed"});
    QCOMPARE(calls.count(QStringLiteral("renameNoReplace")), 2);
    QCOMPARE(testsupport::folderContents(dir.path()), QStringList {"Photo.jpg <- photo.jpg"});

    QVERIFY(talvero::fileSystemIgnoresCase("fuse.fusefat"));
    QVERIFY(talvero::fileSystemIgnoresCase("fuseblk"));
#ifdef Q_OS_WIN
    // Windows ignores letter case on every drive.
    QVERIFY(talvero::fileSystemIgnoresCase("ntfs"));
#else
    QVERIFY(!talvero::fileSystemIgnoresCase("ext4"));
    QVERIFY(!talvero::fileSystemIgnoresCase("tmpfs"));
#endif
}

// A rotation whose second move the system refuses: the file moved before it and the file
// waiting under a temporary name go back, and every row says it kept its name.
void TestBatch::failedCycleIsPutBack()
{
    QTemporaryDir dir;
    const QStringList files {"1", "2", "3"};
    testsupport::createFiles(dir.path(), files);
    testsupport::RecordingSystemCalls calls;
    calls.fault = [](const QString& call, const QByteArray& name) {
        return call == QLatin1String("renameNoReplace") && name == "2" ? EACCES : 0;
    };
    const QStringList results = runBatch(calls, requestsIn(dir.path(), {"1>2", "2>3", "3>1"}));
    QCOMPARE(results, (QStringList {"taken", "refused", "taken"}));
    QCOMPARE(testsupport::folderContents(dir.path()), (QStringList {"1 <- 1", "2 <- 2", "3 <- 3"}));
    verifyNothingLostOrLeft(dir.path(), files);
}

void TestBatch::takenTemporaryNameIsPassedOver()
{
    QTemporaryDir dir;
    const QStringList files {"a", "b"};
    testsupport::createFiles(dir.path(), files);
    testsupport::RecordingSystemCalls calls;
    int refused = 0;
    // The first temporary names are taken, as by another program's hidden files.
    calls.fault = [&refused](const QString& call, const QByteArray&) {
        return call == QLatin1String("renameNoReplace") && refused < 3 ? (++refused, EEXIST) : 0;
    };
    QCOMPARE(runBatch(calls, requestsIn(dir.path(), {"a>b", "b>a"})), (QStringList {"renamed", "renamed"}));
    QCOMPARE(testsupport::folderContents(dir.path()), (QStringList {"a <- b", "b <- a"}));
    verifyNothingLostOrLeft(dir.path(), files);
}

void TestBatch::previewEqualsOutcome_data()
{
    takesNamesTheBatchGivesUp_data();
}

// The preview runs the same batch on a picture of the folder: its outcomes are the batch's.
void TestBatch::previewEqualsOutcome()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, renames);
    QFETCH(QStringList, results);
    if (testsupport::namesFoldTogether(files))
        QSKIP("Windows folders ignore letter case: two of these names are one name there");

    QTemporaryDir dir;
    testsupport::createFiles(dir.path(), files);
    const QMap<QString, QByteArray> before = testsupport::snapshot(dir.path());
    talvero::PlannedSystemCalls planned(talvero::systemCalls());
    talvero::RenameEngine engine(planned);
    QStringList predicted(renames.size());
    talvero::BatchRun(engine, talvero::systemCalls())
        .run(
            requestsIn(dir.path(), renames),
            [] { return false; },
            [&](qsizetype request, const talvero::RenameOutcome& outcome) {
                predicted[request] = resultName(outcome.result);
            });
    QCOMPARE(predicted, results);
    QCOMPARE(testsupport::snapshot(dir.path()), before);
}

void TestBatch::stopsBetweenCyclesOnly()
{
    QTemporaryDir dir;
    const QStringList files {"a", "b", "c", "d"};
    testsupport::createFiles(dir.path(), files);
    talvero::RenameEngine engine(talvero::systemCalls());
    int asked = 0;
    QStringList decided;
    // Asked before the first cycle and before the second: stopping there leaves the first done.
    const bool ended
        = talvero::BatchRun(engine, talvero::systemCalls())
              .run(
                  requestsIn(dir.path(), {"a>b", "b>a", "c>d", "d>c"}),
                  [&asked] { return ++asked > 1; },
                  [&](qsizetype request, const talvero::RenameOutcome&) { decided.append(QString::number(request)); });
    QVERIFY(!ended);
    QCOMPARE(asked, 2);
    QCOMPARE(testsupport::sorted(decided), (QStringList {"0", "1"}));
    QCOMPARE(testsupport::folderContents(dir.path()), (QStringList {"a <- b", "b <- a", "c <- c", "d <- d"}));
    verifyNothingLostOrLeft(dir.path(), files);
}

namespace {

// The plan a batch tells its record, with the identities it tells after it, kept in memory.
class PlanKeeper final : public talvero::BatchJournal
{
public:
    bool planned(const QList<talvero::RenameRequest>& requests, const QString&, bool) override
    {
        plan = requests;
        return true;
    }
    void identified(qsizetype request, const talvero::FileIdentity& file, qint64 size) override
    {
        plan[request].file = file;
        plan[request].size = size;
    }
    bool writtenThrough(bool) override { return true; }
    void moved(qsizetype, talvero::BatchStep, int) override { }
    void making(qsizetype, talvero::MadeNames::Kind, talvero::NameRole, int) override { }
    void ended(bool) override { }

    QList<talvero::RenameRequest> plan;
};

} // namespace

// A recorded batch notes each file's identity for its plan, and moves the very file it noted:
// one question to the disk for each file, not one for the plan and another for the move.
void TestBatch::asksForEachIdentityOnce()
{
    const QStringList files {"a", "b", "c", "d"};
    const QStringList renames {"a>x_a", "b>x_b", "c>x_c", "d>x_d"};
    // The same batch without a record: each file's identity is asked for as it moves.
    QTemporaryDir unrecordedDir;
    testsupport::createFiles(unrecordedDir.path(), files);
    testsupport::RecordingSystemCalls unrecordedCalls;
    talvero::RenameEngine unrecordedEngine(unrecordedCalls, nullptr, talvero::RenameEngine::Identities::Noted);
    QVERIFY(talvero::BatchRun(unrecordedEngine, unrecordedCalls)
                .run(
                    requestsIn(unrecordedDir.path(), renames),
                    [] { return false; },
                    [](qsizetype, const talvero::RenameOutcome&) {}));

    QTemporaryDir dir;
    testsupport::createFiles(dir.path(), files);
    testsupport::RecordingSystemCalls calls;
    talvero::RenameEngine engine(calls, nullptr, talvero::RenameEngine::Identities::Noted);
    PlanKeeper keeper;
    QList<talvero::RenameOutcome> outcomes(files.size());
    QVERIFY(talvero::BatchRun(engine, calls, &keeper)
                .run(
                    requestsIn(dir.path(), renames),
                    [] { return false; },
                    [&](qsizetype request, const talvero::RenameOutcome& outcome) { outcomes[request] = outcome; }));
    QCOMPARE(calls.count(QStringLiteral("entryStatus")), unrecordedCalls.count(QStringLiteral("entryStatus")));
    // Asked about, each file tells whether it is still a file: no listing of the folder is read
    // for that.
    QCOMPARE(calls.count(QStringLiteral("listFolder")), 0);
    QCOMPARE(unrecordedCalls.count(QStringLiteral("listFolder")), 0);
    QCOMPARE(keeper.plan.size(), files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        QVERIFY(outcomes.at(i).renamed());
        QVERIFY(keeper.plan.at(i).file.known);
        QCOMPARE(outcomes.at(i).file, keeper.plan.at(i).file);
    }
    QCOMPARE(testsupport::folderContents(dir.path()), (QStringList {"x_a <- a", "x_b <- b", "x_c <- c", "x_d <- d"}));
}

// An identity the batch is given (an undo's, a redo's) was noted long ago: the file under the
// name is asked for before it moves, and another file there is left alone.
void TestBatch::checksAGivenIdentityBeforeMoving()
{
    QTemporaryDir dir;
    testsupport::createFiles(dir.path(), {"a", "b"});
    talvero::EntryStatus other;
    QCOMPARE(talvero::nativeSystemCalls().pathStatus(talvero::encodedName(dir.filePath(QStringLiteral("b"))), &other),
             0);
    QList<talvero::RenameRequest> requests = requestsIn(dir.path(), {"a>x_a"});
    requests[0].file = other.identity;
    talvero::RenameEngine engine(talvero::systemCalls(), nullptr, talvero::RenameEngine::Identities::Noted);
    PlanKeeper keeper;
    talvero::RenameOutcome outcome;
    QVERIFY(talvero::BatchRun(engine, talvero::systemCalls(), &keeper)
                .run(
                    requests,
                    [] { return false; },
                    [&](qsizetype, const talvero::RenameOutcome& decided) { outcome = decided; }));
    QCOMPARE(outcome.result, RenameResult::Refused);
    QCOMPARE(outcome.refusal, talvero::Refusal::OtherFile);
    QCOMPARE(testsupport::folderContents(dir.path()), (QStringList {"a <- a", "b <- b"}));
}

// Thousands of files, so that a second thread keeps the listed names in step with the moves:
// every outcome, every file on the disk and every listed name afterwards must be what the
// engine's own check of each move gives.
void TestBatch::largeBatchKeepsTheListedNamesInStep_data()
{
    QTest::addColumn<int>("stopAfter");
    QTest::addRow("the whole batch") << -1;
    QTest::addRow("stopped halfway") << 2500;
}

void TestBatch::largeBatchKeepsTheListedNamesInStep()
{
    QFETCH(int, stopAfter);
    const LargeBatchRun alongside = runLargeBatch(true, stopAfter);
    const LargeBatchRun checkedEach = runLargeBatch(false, stopAfter);
    QCOMPARE(alongside.ended, stopAfter < 0);
    QCOMPARE(checkedEach.ended, alongside.ended);
    QCOMPARE(alongside.results.size(), 5001);
    QCOMPARE(alongside.results, checkedEach.results);
    QCOMPARE(alongside.contents, checkedEach.contents);
    QCOMPARE(alongside.listedNames, checkedEach.listedNames);
    if (stopAfter >= 0) {
        // Every move made before the stop is in the listed names, and none after it.
        const qsizetype decided = alongside.results.size() - alongside.results.count(QString());
        QVERIFY2(decided > 0 && decided < 5001, qPrintable(QString::number(decided)));
        QVERIFY(!alongside.listedNames.filter(QRegularExpression(QStringLiteral("^g\\d{4}$"))).isEmpty());
        QVERIFY(!alongside.listedNames.filter(QRegularExpression(QStringLiteral("^f\\d{4}$"))).isEmpty());
        return;
    }

    const QString renamed = QStringLiteral("renamed 0");
    const QString taken = QStringLiteral("taken 0");
    QCOMPARE(alongside.results.mid(0, 10),
             (QStringList {QStringLiteral("refused %1").arg(int(talvero::Refusal::ListedElsewhere)),
                           taken,
                           taken,
                           renamed,
                           taken,
                           renamed,
                           renamed,
                           renamed,
                           renamed,
                           renamed}));
    QCOMPARE(alongside.results.constLast(), QStringLiteral("missing 0"));
    QCOMPARE(alongside.results.count(renamed), 4996);
    for (const char* name : {"g4999", "twice", "f0006", "f0007", "f0008", "gone", "held", ".talvero-0", "f0000"})
        QVERIFY2(alongside.listedNames.contains(QLatin1String(name)), name);
    for (const char* name : {"f4999", "f0005", "f0009", "g-absent", "unlisted"})
        QVERIFY2(!alongside.listedNames.contains(QLatin1String(name)), name);
    QVERIFY(alongside.contents.contains(QStringLiteral("f0006 <- f0005")));
    QVERIFY(alongside.contents.contains(QStringLiteral("f0007 <- f0008")));
}

QTEST_GUILESS_MAIN(TestBatch)
#include "tst_batch.moc"
