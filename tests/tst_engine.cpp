// The rename engine on real files: what it decides for each file, in which order, and that
// no decision ever loses, replaces or copies a file. No widget is involved.

#include "engine/batchrun.h"
#include "engine/deletion.h"
#include "engine/folderwalk.h"
#include "engine/identitynoting.h"
#include "engine/lettercase.h"
#include "engine/renameengine.h"
#include "engine/renameplan.h"
#include "engine/renamewalk.h"
#include "names/nameparts.h"
#include "tests/support/files.h"
#include "tests/support/fusedrive.h"
#include "tests/support/recordingsystemcalls.h"
#include "tests/support/wine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

using talvero::RenameResult;

Q_DECLARE_METATYPE(talvero::RenameResult)
Q_DECLARE_METATYPE(talvero::Refusal)
Q_DECLARE_METATYPE(testsupport::FuseDrive::Kind)
Q_DECLARE_METATYPE(talvero::NameFolding)

namespace {

#ifdef Q_OS_LINUX
// Sets or clears the file system's "immutable" flag, which makes the system refuse to
// rename a file even for root. Returns false where the file system does not support it.
bool setImmutable(const QString& path, bool immutable)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(descriptor);
    return done;
}
#endif

// A folder of files named like the files they hold, and the requests that rename them.
struct Folder
{
    explicit Folder(const QStringList& files) { testsupport::createFiles(dir.path(), files); }

    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    talvero::RenameRequest request(const QString& from, const QString& to) const
    {
        return talvero::RenameRequest {path(from), path(to), talvero::FileIdentity()};
    }

    QTemporaryDir dir;
};

// What the preview would show for renaming the file (its path and the folder's identity as
// listed) to the new name, and what renaming it then does.
struct PlannedAndDone
{
    talvero::RenameOutcome planned;
    talvero::RenameOutcome done;
};

talvero::FileIdentity folderIdentity(const QString& folder, talvero::SystemCalls& calls)
{
    talvero::FileIdentity identity;
    talvero::FolderHandle handle = talvero::noFolder;
    if (calls.openFolder(QFile::encodeName(folder), &handle) == 0) {
        calls.folderIdentity(handle, &identity);
        calls.closeFolder(handle);
    }
    return identity;
}

// An outcome as a line that a comparison shows: its result and its refusal, by number.
QString outcomeText(const talvero::RenameOutcome& outcome)
{
    return QStringLiteral("result %1, refusal %2, error %3")
        .arg(int(outcome.result))
        .arg(int(outcome.refusal))
        .arg(outcome.systemError);
}

PlannedAndDone planAndRename(const QString& path, const QString& newName, talvero::SystemCalls& disk)
{
    const talvero::ListedFile file {path, folderIdentity(QFileInfo(path).path(), disk)};
    const auto plan = talvero::planRenames(
        {file},
        [&newName](const QString&, int) -> std::optional<QString> { return newName; },
        talvero::ListedEntries {talvero::EntryKey::of(file.folder, path)},
        disk,
        [] { return false; });
    PlannedAndDone outcomes;
    if (!plan || plan->size() != 1)
        return outcomes;
    outcomes.planned = plan->first().outcome;
    talvero::RenameEngine engine(disk);
    outcomes.done = engine.rename(plan->first().request);
    return outcomes;
}

} // namespace

class TestEngine : public QObject
{
    Q_OBJECT

private slots:
    void renamesInPlace();
    void outcomes_data();
    void outcomes();
    void refusesImpossibleNames_data();
    void refusesImpossibleNames();
    void refusesNamesWindowsKeeps_data();
    void refusesNamesWindowsKeeps();
    void changesLetterCaseOnly();
    void laterFilesSeeEarlierRenames();
    void refusesANameAnotherRowHolds();
    void refusalNeverLeavesACopy();
    void refusalSaysWhy();

    void oneSystemCallPerRename();
    void fallsBackToALinkWithoutTheNoReplaceFlag();
    void fallsBackToACheckedRenameWithoutLinks_data();
    void fallsBackToACheckedRenameWithoutLinks();
    void placeholderTakenOverIsNeverRenamedOver_data();
    void placeholderTakenOverIsNeverRenamedOver();

    void refusesEveryFileOfAReplacedFolder();
    void refusesWhatIsNoLongerAFile_data();
    void refusesWhatIsNoLongerAFile();
    void refusesWhatStopsBeingAFileDuringTheOperation_data();
    void refusesWhatStopsBeingAFileDuringTheOperation();

    void planTakesTheNameLimitOfTheDrive_data();
    void planTakesTheNameLimitOfTheDrive();
    void fuseDrivesRenameAsPlanned_data();
    void fuseDrivesRenameAsPlanned();
    void fuseFatKeepsAFileWhoseNameItRefuses();
    void drivesFoldLetterCaseTheirOwnWay_data();
    void drivesFoldLetterCaseTheirOwnWay();
    void planFollowsTheUpcaseTableOfExFat();
    void fuseExFatBatchDoesAsPlanned_data();
    void fuseExFatBatchDoesAsPlanned();
    void renamesOnlyTheFileAskedFor_data();
    void renamesOnlyTheFileAskedFor();
    void notesTheIdentityOfEachRenamedFile();

    void walkAsksForChangedNamesOnly();
    void walkNotesRefusedNamesAndStops();
    void planShowsTheRulesRefusals();
    void planOfALargeBatchForeseesItsRenames();

    void cleanPath_data();
    void cleanPath();
    void folderWalkListsWhatADropLists();
    void folderWalkOfALargeFolder();
    void folderWalkLeavesIdentitiesForLater();
    void folderWalkCountsUndecodableNames();
    void folderWalkLeavesTheSystemsFileSystemsOut();
    void folderWalkLeavesFilesOfTheSystemsFileSystemsOut();
    void folderWalkStopsWhenCancelled();
    void deletionChecksTheFile();
};

void TestEngine::renamesInPlace()
{
    Folder folder({QStringLiteral("old.txt")});
    talvero::RenameEngine engine(talvero::systemCalls());
    QCOMPARE(engine.rename(folder.request(QStringLiteral("old.txt"), QStringLiteral("нова слика.txt"))).result,
             RenameResult::Renamed);
    QCOMPARE(testsupport::folderContents(folder.dir.path()), QStringList {QStringLiteral("нова слика.txt <- old.txt")});
}

// Each case renames "source.txt" (or a file that is not there) in a folder that holds
// a file, a hidden file, a folder with a file, and an empty folder. The name test comes
// first, then the source test, then the system's answer; nothing is ever replaced.
void TestEngine::outcomes_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<RenameResult>("result");

    QTest::addRow("free name") << "source.txt"
                               << "new.txt" << RenameResult::Renamed;
    QTest::addRow("taken by a file") << "source.txt"
                                     << "taken.txt" << RenameResult::NameTaken;
    QTest::addRow("taken by a folder") << "source.txt"
                                       << "folder" << RenameResult::NameTaken;
    QTest::addRow("taken by an empty folder") << "source.txt"
                                              << "empty" << RenameResult::NameTaken;
    QTest::addRow("taken by a hidden file") << "source.txt"
                                            << ".hidden" << RenameResult::Refused;
#ifdef Q_OS_WIN
    // A Windows folder ignores letter case: the name is another file's.
    QTest::addRow("taken in other letter case") << "source.txt"
                                                << "TAKEN.txt" << RenameResult::Refused;
#else
    QTest::addRow("taken in other letter case") << "source.txt"
                                                << "TAKEN.txt" << RenameResult::Renamed;
#endif
    QTest::addRow("source gone") << "gone.txt"
                                 << "new.txt" << RenameResult::SourceMissing;
    QTest::addRow("source gone, name taken") << "gone.txt"
                                             << "taken.txt" << RenameResult::NameTaken;
    QTest::addRow("source gone, hidden name taken") << "gone.txt"
                                                    << ".hidden" << RenameResult::SourceMissing;
    QTest::addRow("dot") << "source.txt"
                         << "." << RenameResult::NameTaken;
    QTest::addRow("dot dot") << "source.txt"
                             << ".." << RenameResult::NameTaken;
    QTest::addRow("name of 256 bytes") << "source.txt" << QString(252, QLatin1Char('n')) + QStringLiteral(".txt")
                                       << RenameResult::Refused;
    QTest::addRow("128 Cyrillic letters") << "source.txt" << QString(128, QChar(0x0436)) << RenameResult::Refused;
}

void TestEngine::outcomes()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(RenameResult, result);

    Folder folder({QStringLiteral("source.txt"),
                   QStringLiteral("taken.txt"),
                   QStringLiteral(".hidden"),
                   QStringLiteral("folder/inside.txt")});
    QVERIFY(QDir(folder.dir.path()).mkdir(QStringLiteral("empty")));
    const auto before = testsupport::snapshot(folder.dir.path());

    talvero::RenameEngine engine(talvero::systemCalls());
    QCOMPARE(engine.rename(folder.request(source, target)).result, result);

    auto expected = before;
    if (result == RenameResult::Renamed)
        expected.insert(target, expected.take(source));
    QCOMPARE(testsupport::snapshot(folder.dir.path()), expected);
    QVERIFY(QFileInfo(folder.path(QStringLiteral("empty"))).isDir());
}

// A name that would lead out of the folder, or that no file can have, never reaches the disk.
void TestEngine::refusesImpossibleNames_data()
{
    QTest::addColumn<QString>("target");

    QTest::addRow("empty") << QString();
    QTest::addRow("into a subfolder") << "sub/x.txt";
    QTest::addRow("into a missing folder") << "nowhere/x.txt";
    QTest::addRow("up a folder") << "../x.txt";
    QTest::addRow("separator only") << "/";
    // An emoji cut in half: the name could not be written back under the same name.
    QTest::addRow("lone high surrogate") << QStringLiteral("x") + QChar(0xD83D) + QStringLiteral(".txt");
    QTest::addRow("lone low surrogate") << QChar(0xDE00) + QStringLiteral(" smile.png");
    QTest::addRow("null character") << QStringLiteral("a") + QChar(0) + QStringLiteral("b.txt");
}

void TestEngine::refusesImpossibleNames()
{
    QFETCH(QString, target);

    QTemporaryDir outer;
    const QString inner = outer.path() + QStringLiteral("/inner");
    testsupport::createFiles(inner, {QStringLiteral("a.txt"), QStringLiteral("sub/keep.txt")});
    const auto before = testsupport::snapshot(outer.path());

    talvero::RenameEngine engine(talvero::systemCalls());
    const talvero::RenameOutcome outcome = engine.rename(
        talvero::RenameRequest {inner + QStringLiteral("/a.txt"), inner + QLatin1Char('/') + target, {}});
    QCOMPARE(outcome.result, RenameResult::Refused);
    QCOMPARE(outcome.refusal, talvero::Refusal::InvalidName);
    QCOMPARE(testsupport::snapshot(outer.path()), before);
}

void TestEngine::refusesNamesWindowsKeeps_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<talvero::Refusal>("onWindows");

    QTest::addRow("device") << "CON" << talvero::Refusal::DeviceName;
    QTest::addRow("device with an extension") << "CON.txt" << talvero::Refusal::DeviceName;
    QTest::addRow("device in small letters") << "nul.tar.gz" << talvero::Refusal::DeviceName;
    QTest::addRow("port") << "COM1.log" << talvero::Refusal::DeviceName;
    QTest::addRow("trailing dot") << "a." << talvero::Refusal::EndsInDotOrBlank;
    QTest::addRow("trailing blank") << "a.txt " << talvero::Refusal::EndsInDotOrBlank;
    QTest::addRow("control character") << QStringLiteral("a\tb.txt") << talvero::Refusal::InvalidName;
    QTest::addRow("colon") << "a:b.txt" << talvero::Refusal::InvalidName;
    QTest::addRow("backslash") << "a\\b.txt" << talvero::Refusal::InvalidName;
}

// Names Windows would read as a device or change are refused there before the disk sees them;
// other systems take them as they are.
void TestEngine::refusesNamesWindowsKeeps()
{
    QFETCH(QString, target);
    QFETCH(talvero::Refusal, onWindows);

    Folder folder({QStringLiteral("a.txt")});
    talvero::RenameEngine engine(talvero::systemCalls());
    const talvero::RenameOutcome outcome = engine.rename(folder.request(QStringLiteral("a.txt"), target));
#ifdef Q_OS_WIN
    QCOMPARE(outcome.result, RenameResult::Refused);
    QCOMPARE(outcome.refusal, onWindows);
    QCOMPARE(QDir(folder.dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("a.txt")});
#else
    Q_UNUSED(onWindows);
    QCOMPARE(outcome.result, RenameResult::Renamed);
    QCOMPARE(QDir(folder.dir.path()).entryList(QDir::Files), QStringList {target});
#endif
}

void TestEngine::changesLetterCaseOnly()
{
    if (testsupport::runsUnderWine())
        QSKIP(testsupport::wineKeepsLetterCase);
    Folder folder({QStringLiteral("photo.JPG")});
    talvero::RenameEngine engine(talvero::systemCalls());
    QCOMPARE(engine.rename(folder.request(QStringLiteral("photo.JPG"), QStringLiteral("photo.jpg"))).result,
             RenameResult::Renamed);
    QCOMPARE(QDir(folder.dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("photo.jpg")});
}

void TestEngine::laterFilesSeeEarlierRenames()
{
    Folder folder({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
    talvero::RenameEngine engine(talvero::systemCalls());
    // A failure first, so that the engine reads the folder before the renames below.
    QCOMPARE(engine.rename(folder.request(QStringLiteral("c.txt"), QStringLiteral("b.txt"))).result,
             RenameResult::NameTaken);
    QCOMPARE(engine.rename(folder.request(QStringLiteral("a.txt"), QStringLiteral("x.txt"))).result,
             RenameResult::Renamed);
    QCOMPARE(engine.rename(folder.request(QStringLiteral("b.txt"), QStringLiteral("x.txt"))).result,
             RenameResult::NameTaken);
    QCOMPARE(engine.rename(folder.request(QStringLiteral("b.txt"), QStringLiteral("a.txt"))).result,
             RenameResult::Renamed);
    QCOMPARE(engine.rename(folder.request(QStringLiteral("c.txt"), QStringLiteral("b.txt"))).result,
             RenameResult::Renamed);
    QCOMPARE(testsupport::folderContents(folder.dir.path()),
             (QStringList {QStringLiteral("a.txt <- b.txt"),
                           QStringLiteral("b.txt <- c.txt"),
                           QStringLiteral("x.txt <- a.txt")}));
}

// Another row names "gone.txt", whose file went from the disk: the name stays its own.
void TestEngine::refusesANameAnotherRowHolds()
{
    Folder folder({QStringLiteral("a.txt")});
    talvero::ListedEntries listed {
        talvero::EntryKey::of({}, folder.path(QStringLiteral("a.txt"))),
        talvero::EntryKey::of({}, folder.path(QStringLiteral("gone.txt"))),
    };
    talvero::RenameEngine engine(talvero::systemCalls(), &listed);
    const talvero::RenameOutcome outcome
        = engine.rename(folder.request(QStringLiteral("a.txt"), QStringLiteral("gone.txt")));
    QCOMPARE(outcome.result, RenameResult::Refused);
    QCOMPARE(outcome.refusal, talvero::Refusal::ListedElsewhere);
    QCOMPARE(testsupport::folderContents(folder.dir.path()), QStringList {QStringLiteral("a.txt <- a.txt")});

    // A rename that works moves the file's entry along.
    QCOMPARE(engine.rename(folder.request(QStringLiteral("a.txt"), QStringLiteral("b.txt"))).result,
             RenameResult::Renamed);
    QVERIFY(listed.contains(talvero::EntryKey::of({}, folder.path(QStringLiteral("b.txt")))));
    QVERIFY(!listed.contains(talvero::EntryKey::of({}, folder.path(QStringLiteral("a.txt")))));
}

// Where the system refuses a rename, the file must not be copied to the new name instead.
void TestEngine::refusalNeverLeavesACopy()
{
#ifdef Q_OS_LINUX
    Folder folder({QStringLiteral("locked.txt")});
    if (!setImmutable(folder.path(QStringLiteral("locked.txt")), true))
        QSKIP("the file system cannot make a file immutable here");

    talvero::RenameEngine engine(talvero::systemCalls());
    const talvero::RenameOutcome outcome
        = engine.rename(folder.request(QStringLiteral("locked.txt"), QStringLiteral("copy.txt")));
    const auto after = testsupport::folderContents(folder.dir.path());
    QVERIFY(setImmutable(folder.path(QStringLiteral("locked.txt")), false));

    QCOMPARE(outcome.result, RenameResult::Refused);
    QCOMPARE(outcome.refusal, talvero::Refusal::SystemError);
    QCOMPARE(outcome.systemError, EPERM);
    QCOMPARE(after, QStringList {QStringLiteral("locked.txt <- locked.txt")});
#else
    QSKIP("needs a file system that can make a file immutable");
#endif
}

void TestEngine::refusalSaysWhy()
{
    Folder folder({QStringLiteral("a.txt")});
    testsupport::RecordingSystemCalls calls;
    calls.fault
        = [](const QString& call, const QByteArray&) { return call == QLatin1String("renameNoReplace") ? EROFS : 0; };
    talvero::RenameEngine engine(calls);
    const talvero::RenameOutcome outcome
        = engine.rename(folder.request(QStringLiteral("a.txt"), QStringLiteral("b.txt")));
    QCOMPARE(outcome.result, RenameResult::Refused);
    QCOMPARE(outcome.refusal, talvero::Refusal::SystemError);
    QCOMPARE(outcome.systemError, EROFS);
}

void TestEngine::oneSystemCallPerRename()
{
    QStringList names;
    for (int i = 0; i < 50; ++i)
        names.append(QStringLiteral("%1.txt").arg(i));
    Folder folder(names);
    testsupport::RecordingSystemCalls calls;
    {
        talvero::RenameEngine engine(calls);
        for (const QString& name : std::as_const(names))
            QCOMPARE(engine.rename(folder.request(name, QStringLiteral("x") + name)).result, RenameResult::Renamed);
    }
    // The folder is opened, checked and read once; then one call for each file, and no look
    // at any file of its own.
    QCOMPARE(calls.count(QStringLiteral("renameNoReplace")), 50);
    QCOMPARE(calls.count(QStringLiteral("openFolder")), 1);
    QCOMPARE(calls.count(QStringLiteral("listFolder")), 1);
    QCOMPARE(calls.count(QStringLiteral("entryStatus")), 0);
    QCOMPARE(calls.total(), 50 + 3);
}

void TestEngine::fallsBackToALinkWithoutTheNoReplaceFlag()
{
#ifdef Q_OS_WIN
    QSKIP("Windows makes no hard link for a rename: without the no-replace flag it holds the new name with a "
          "placeholder, as fallsBackToACheckedRenameWithoutLinks shows");
#endif
    Folder folder({QStringLiteral("a.txt"), QStringLiteral("taken.txt")});
    testsupport::RecordingSystemCalls calls;
    calls.fault
        = [](const QString& call, const QByteArray&) { return call == QLatin1String("renameNoReplace") ? EINVAL : 0; };
    talvero::RenameEngine engine(calls);
    QCOMPARE(engine.rename(folder.request(QStringLiteral("a.txt"), QStringLiteral("taken.txt"))).result,
             RenameResult::NameTaken);
    QCOMPARE(engine.rename(folder.request(QStringLiteral("a.txt"), QStringLiteral("b.txt"))).result,
             RenameResult::Renamed);
    QCOMPARE(calls.count(QStringLiteral("renameReplacing")), 0);
    QCOMPARE(testsupport::folderContents(folder.dir.path()),
             (QStringList {QStringLiteral("b.txt <- a.txt"), QStringLiteral("taken.txt <- taken.txt")}));
}

// A drive with neither the no-replace flag nor hard links (FAT through FUSE, a phone): the
// rename happens when the new name is free, and a taken name is still never replaced.
void TestEngine::fallsBackToACheckedRenameWithoutLinks_data()
{
    QTest::addColumn<int>("linkError");
    QTest::addRow("links not permitted") << EPERM;
    QTest::addRow("links not supported") << EOPNOTSUPP;
    QTest::addRow("no link call") << ENOSYS;
}

void TestEngine::fallsBackToACheckedRenameWithoutLinks()
{
    QFETCH(int, linkError);
    Folder folder({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral(".hidden")});
    testsupport::RecordingSystemCalls calls;
    calls.fault = [linkError](const QString& call, const QByteArray&) {
        if (call == QLatin1String("renameNoReplace"))
            return EINVAL;
        return call == QLatin1String("link") ? linkError : 0;
    };
    talvero::RenameEngine engine(calls);
    QCOMPARE(engine.rename(folder.request(QStringLiteral("a.txt"), QStringLiteral("b.txt"))).result,
             RenameResult::NameTaken);
    const talvero::RenameOutcome hidden
        = engine.rename(folder.request(QStringLiteral("a.txt"), QStringLiteral(".hidden")));
    QCOMPARE(hidden.result, RenameResult::Refused);
    QCOMPARE(hidden.systemError, EEXIST);
    QCOMPARE(engine.rename(folder.request(QStringLiteral("a.txt"), QStringLiteral("c.txt"))).result,
             RenameResult::Renamed);
    QCOMPARE(calls.count(QStringLiteral("renameReplacing")), 1);
    QCOMPARE(testsupport::folderContents(folder.dir.path()),
             (QStringList {QStringLiteral(".hidden <- .hidden"),
                           QStringLiteral("b.txt <- b.txt"),
                           QStringLiteral("c.txt <- a.txt")}));
}

void TestEngine::placeholderTakenOverIsNeverRenamedOver_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::addRow("written into") << false;
    QTest::addRow("replaced by another empty file") << true;
}

// On a drive without hard links the new name is held by an empty placeholder first. Another
// program writes into it, or puts a file of its own in its place, before the file is renamed over
// it: the rename is refused, and what the other program wrote stays.
void TestEngine::placeholderTakenOverIsNeverRenamedOver()
{
    QFETCH(bool, replaced);
    if (replaced && testsupport::runsUnderWine())
        QSKIP(testsupport::wineReusesFileIds);
    Folder folder({QStringLiteral("a.txt")});
    const QString placeholder = folder.dir.filePath(QStringLiteral("b.txt"));
    testsupport::RecordingSystemCalls calls;
    bool created = false;
    calls.fault = [&](const QString& call, const QByteArray& name) {
        if (call == QLatin1String("renameNoReplace"))
            return EINVAL;
        if (call == QLatin1String("link"))
            return EPERM;
        if (call == QLatin1String("createExclusive"))
            created = true;
        // The engine looks at its placeholder once more before renaming over it.
        if (created && call == QLatin1String("entryStatus") && name == "b.txt") {
            created = false;
            if (replaced)
                QFile::remove(placeholder);
            QFile other(placeholder);
            if (other.open(QIODevice::WriteOnly))
                other.write(replaced ? "" : "another program's");
        }
        return 0;
    };
    talvero::RenameEngine engine(calls);
    const talvero::RenameOutcome outcome
        = engine.rename(folder.request(QStringLiteral("a.txt"), QStringLiteral("b.txt")));
    QCOMPARE(outcome.result, RenameResult::NameTaken);
    QCOMPARE(calls.count(QStringLiteral("renameReplacing")), 0);
    QCOMPARE(testsupport::folderContents(folder.dir.path()),
             (QStringList {QStringLiteral("a.txt <- a.txt"),
                           replaced ? QStringLiteral("b.txt <- ") : QStringLiteral("b.txt <- another program's")}));
}

// The files were listed in "photos"; then "photos" was moved away and a link to another
// folder put in its place. Nothing in the other folder may be renamed.
void TestEngine::refusesEveryFileOfAReplacedFolder()
{
    QTemporaryDir root;
    testsupport::createFiles(root.path(), {QStringLiteral("photos/a.txt"), QStringLiteral("other/a.txt")});
    talvero::FileIdentity listedFolder;
    {
        talvero::FolderHandle handle = talvero::noFolder;
        QCOMPARE(talvero::systemCalls().openFolder(QFile::encodeName(root.path() + QStringLiteral("/photos")), &handle),
                 0);
        QCOMPARE(talvero::systemCalls().folderIdentity(handle, &listedFolder), 0);
        talvero::systemCalls().closeFolder(handle);
    }
    QVERIFY(QDir(root.path()).rename(QStringLiteral("photos"), QStringLiteral("photos.moved")));
    QVERIFY(QFile::link(root.path() + QStringLiteral("/other"), root.path() + QStringLiteral("/photos")));
    const auto before = testsupport::snapshot(root.path());

    talvero::RenameEngine engine(talvero::systemCalls());
    const QString path = root.path() + QStringLiteral("/photos/a.txt");
    QCOMPARE(engine.rename({path, root.path() + QStringLiteral("/photos/b.txt"), listedFolder}).result,
             RenameResult::SourceMissing);
    QCOMPARE(testsupport::snapshot(root.path()), before);
}

void TestEngine::refusesWhatIsNoLongerAFile_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("refused");

    QTest::addRow("a folder") << "folder" << true;
    QTest::addRow("an empty folder") << "empty folder" << true;
#ifdef Q_OS_UNIX
    // Windows makes a shortcut file for QFile::link.
    QTest::addRow("a link to a folder") << "link to a folder" << true;
    QTest::addRow("a link to nothing") << "link to nothing" << true;
    QTest::addRow("a named pipe") << "pipe" << true;
    QTest::addRow("a socket") << "socket" << true;
#endif
    QTest::addRow("another program's file") << "file" << false;
    QTest::addRow("a link to a file") << "link to a file" << false;
}

namespace {

// Puts the replacement at the listed path, where nothing is now.
bool replaceWith(const QString& replacement, const QString& listed, const QString& folder)
{
    if (replacement == QLatin1String("folder")) {
        testsupport::createFiles(listed, {QStringLiteral("inside.txt")});
        return true;
    }
    if (replacement == QLatin1String("empty folder"))
        return QDir().mkdir(listed);
    if (replacement == QLatin1String("link to a folder"))
        return QFile::link(folder + QStringLiteral("/folder"), listed);
    if (replacement == QLatin1String("link to nothing"))
        return QFile::link(folder + QStringLiteral("/nothing"), listed);
#ifdef Q_OS_UNIX
    if (replacement == QLatin1String("pipe"))
        return testsupport::createPipe(listed);
    if (replacement == QLatin1String("socket"))
        return testsupport::createSocket(listed);
#endif
    if (replacement == QLatin1String("file")) {
        testsupport::createFiles(folder, {QFileInfo(listed).fileName()});
        return true;
    }
    return QFile::link(folder + QStringLiteral("/b.txt"), listed);
}

} // namespace

// The listed "a.txt" went, and something else took its name. A row names a file: a folder,
// or anything but a file or a link to one, is refused, in the plan as in the rename, and left
// where it is; a file saved under the name by another program is renamed.
void TestEngine::refusesWhatIsNoLongerAFile()
{
    QFETCH(QString, replacement);
    QFETCH(bool, refused);

    QTemporaryDir base;
    // A short path, for the socket's sake.
    const QString folder = base.filePath(QStringLiteral("f"));
    testsupport::createFiles(folder, {QStringLiteral("b.txt"), QStringLiteral("folder/inside.txt")});
    const QString listed = folder + QStringLiteral("/a.txt");
    QVERIFY(replaceWith(replacement, listed, folder));
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    const PlannedAndDone outcomes = planAndRename(listed, QStringLiteral("xa.txt"), talvero::systemCalls());
    const QStringList after = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const talvero::RenameOutcome& outcome : {outcomes.planned, outcomes.done}) {
        QCOMPARE(outcome.result, refused ? RenameResult::Refused : RenameResult::Renamed);
        QCOMPARE(outcome.refusal, refused ? talvero::Refusal::NotAFile : talvero::Refusal::None);
    }
    if (refused) {
        QCOMPARE(after, before);
        QVERIFY(QFileInfo(listed).isSymLink() || QFileInfo(listed).exists());
    } else {
        QVERIFY(!after.contains(QStringLiteral("a.txt")));
        QVERIFY(after.contains(QStringLiteral("xa.txt")));
        QVERIFY(QFileInfo(folder + QStringLiteral("/xa.txt")).isFile());
    }
}

void TestEngine::refusesWhatStopsBeingAFileDuringTheOperation_data()
{
    refusesWhatIsNoLongerAFile_data();
}

// The same, but the name was taken while the operation went on, after its engine had opened
// the folder for an earlier file.
void TestEngine::refusesWhatStopsBeingAFileDuringTheOperation()
{
    QFETCH(QString, replacement);
    QFETCH(bool, refused);

    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("f"));
    testsupport::createFiles(folder,
                             {QStringLiteral("a.txt"),
                              QStringLiteral("b.txt"),
                              QStringLiteral("c.txt"),
                              QStringLiteral("folder/inside.txt")});
    const talvero::FileIdentity folderListed = folderIdentity(folder, talvero::systemCalls());
    const auto request = [&](const QString& from, const QString& to) {
        return talvero::RenameRequest {folder + QLatin1Char('/') + from, folder + QLatin1Char('/') + to, folderListed};
    };
    talvero::RenameEngine engine(talvero::systemCalls(), nullptr, talvero::RenameEngine::Identities::Noted);
    QVERIFY(engine.rename(request(QStringLiteral("c.txt"), QStringLiteral("xc.txt"))).renamed());
    const QString listed = folder + QStringLiteral("/a.txt");
    QVERIFY(QFile::remove(listed));
    QVERIFY(replaceWith(replacement, listed, folder));
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    const talvero::RenameOutcome outcome = engine.rename(request(QStringLiteral("a.txt"), QStringLiteral("xa.txt")));
    const QStringList after = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(outcome.result, refused ? RenameResult::Refused : RenameResult::Renamed);
    QCOMPARE(outcome.refusal, refused ? talvero::Refusal::NotAFile : talvero::Refusal::None);
    if (refused) {
        QCOMPARE(after, before);
    } else {
        QVERIFY(!after.contains(QStringLiteral("a.txt")));
        QVERIFY(QFileInfo(folder + QStringLiteral("/xa.txt")).isFile());
    }
}

// The longest name, in what the drive counts: bytes on most, UTF-16 units on the drives made
// for Windows (a Cyrillic letter is two bytes and one unit, an emoji four bytes and two
// units), as the system reports it but for those drives' kernel drivers, which report the
// bytes of 255 letters at most.
void TestEngine::planTakesTheNameLimitOfTheDrive_data()
{
    QTest::addColumn<QByteArray>("fileSystem");
    QTest::addColumn<int>("longestName");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("error"); // of a name the drive does not take

    const QString cyrillic150 = QString(150, QChar(0x0436)) + QStringLiteral(".txt"); // 304 bytes, 154 units
    const QString cyrillic255 = QString(251, QChar(0x0436)) + QStringLiteral(".txt"); // 255 units
    const QString cyrillic256 = QString(252, QChar(0x0436)) + QStringLiteral(".txt");
    QString emoji127;
    for (int i = 0; i < 127; ++i)
        emoji127 += QStringLiteral("\U0001F600");
    const QString emoji128 = emoji127 + QStringLiteral("\U0001F600");
    const QString ascii255 = QString(251, QLatin1Char('n')) + QStringLiteral(".txt");
    const QString ascii256 = QString(252, QLatin1Char('n')) + QStringLiteral(".txt");

#ifdef Q_OS_WIN
    // Windows counts every drive's names in UTF-16 units, and reports the limit in them.
    QTest::addRow("NTFS, 255 Cyrillic letters") << QByteArray("ntfs") << 255 << cyrillic255 << true << ENAMETOOLONG;
    QTest::addRow("NTFS, 256 Cyrillic letters") << QByteArray("ntfs") << 255 << cyrillic256 << false << ENAMETOOLONG;
    QTest::addRow("NTFS, 127 emoji") << QByteArray("ntfs") << 255 << emoji127 << true << ENAMETOOLONG;
    QTest::addRow("NTFS, 128 emoji") << QByteArray("ntfs") << 255 << emoji128 << false << ENAMETOOLONG;
    QTest::addRow("FAT, 256 letters") << QByteArray("vfat") << 255 << ascii256 << false << ENAMETOOLONG;
#else
    QTest::addRow("ext4, 255 bytes") << QByteArray("ext4") << 255 << ascii255 << true << ENAMETOOLONG;
    QTest::addRow("ext4, 256 bytes") << QByteArray("ext4") << 255 << ascii256 << false << ENAMETOOLONG;
    QTest::addRow("ext4, 304 bytes of Cyrillic") << QByteArray("ext4") << 255 << cyrillic150 << false << ENAMETOOLONG;
    QTest::addRow("a drive of 143 bytes, 144 bytes")
        << QByteArray("ecryptfs") << 143 << ascii255.right(144) << false << ENAMETOOLONG;
    QTest::addRow("a drive of 143 bytes, 143 bytes")
        << QByteArray("ecryptfs") << 143 << ascii255.right(143) << true << ENAMETOOLONG;
    QTest::addRow("exFAT, 304 bytes of Cyrillic") << QByteArray("exfat") << 255 << cyrillic150 << true << ENAMETOOLONG;
    QTest::addRow("exFAT, 255 Cyrillic letters") << QByteArray("exfat") << 255 << cyrillic255 << true << ENAMETOOLONG;
    QTest::addRow("exFAT, 256 Cyrillic letters") << QByteArray("exfat") << 255 << cyrillic256 << false << ENAMETOOLONG;
    QTest::addRow("exFAT, 127 emoji") << QByteArray("exfat") << 255 << emoji127 << true << ENAMETOOLONG;
    QTest::addRow("exFAT, 128 emoji") << QByteArray("exfat") << 255 << emoji128 << false << ENAMETOOLONG;
    QTest::addRow("exFAT through FUSE on a device")
        << QByteArray("fuseblk") << 255 << cyrillic150 << true << ENAMETOOLONG;
    QTest::addRow("FAT through FUSE") << QByteArray("fuse.fusefat") << 255 << ascii255 << true << ENAMETOOLONG;
    // fusefat keeps names of printable ASCII alone.
    QTest::addRow("FAT through FUSE, Cyrillic") << QByteArray("fuse.fusefat") << 255 << cyrillic150 << false << EINVAL;
    QTest::addRow("FAT through FUSE, an accent")
        << QByteArray("fuse.fusefat") << 255 << QStringLiteral("\u00E9.txt") << false << EINVAL;
    QTest::addRow("vfat, an accent") << QByteArray("vfat") << 1530 << QStringLiteral("\u00E9.txt") << true
                                     << ENAMETOOLONG;
    QTest::addRow("FAT through FUSE, 256 letters")
        << QByteArray("fuse.fusefat") << 255 << ascii256 << false << ENAMETOOLONG;
    QTest::addRow("NTFS through FUSE") << QByteArray("fuse.ntfs-3g") << 255 << cyrillic150 << true << ENAMETOOLONG;
    QTest::addRow("vfat, reported in bytes") << QByteArray("vfat") << 1530 << cyrillic255 << true << ENAMETOOLONG;
    QTest::addRow("vfat, 256 letters") << QByteArray("vfat") << 1530 << cyrillic256 << false << ENAMETOOLONG;
    QTest::addRow("another FUSE drive") << QByteArray("fuse.sshfs") << 255 << cyrillic150 << false << ENAMETOOLONG;
#endif
}

void TestEngine::planTakesTheNameLimitOfTheDrive()
{
    QFETCH(QByteArray, fileSystem);
    QFETCH(int, longestName);
    QFETCH(QString, newName);
    QFETCH(bool, taken);
    QFETCH(int, error);

    Folder folder({QStringLiteral("a.txt")});
    testsupport::RecordingSystemCalls calls;
    QVERIFY(calls.pretendFileSystem(folder.dir.path(), fileSystem, longestName));
    const talvero::ListedFile file {folder.path(QStringLiteral("a.txt")), folderIdentity(folder.dir.path(), calls)};
    const auto plan = talvero::planRenames(
        {file},
        [&newName](const QString&, int) -> std::optional<QString> { return newName; },
        {},
        calls,
        [] { return false; });
    QVERIFY(plan && plan->size() == 1);
    const talvero::RenameOutcome outcome = plan->first().outcome;
    if (taken) {
        QCOMPARE(outcome.result, RenameResult::Renamed);
    } else {
        QCOMPARE(outcome.result, RenameResult::Refused);
        QCOMPARE(outcome.systemError, error);
    }
    QCOMPARE(calls.count(QStringLiteral("renameNoReplace")), 0);
}

void TestEngine::fuseDrivesRenameAsPlanned_data()
{
    QTest::addColumn<testsupport::FuseDrive::Kind>("drive");
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("renamed");

    const auto fat = testsupport::FuseDrive::Kind::Fat;
    const auto exFat = testsupport::FuseDrive::Kind::ExFat;
    QTest::addRow("FAT, letter case only") << fat << "photo.JPG"
                                           << "photo.jpg" << true;
    QTest::addRow("FAT, letter case of a long name") << fat << QString(250, QLatin1Char('n')) + QStringLiteral(".JPG")
                                                     << QString(250, QLatin1Char('N')) + QStringLiteral(".JPG") << true;
    QTest::addRow("FAT, 256 letters") << fat << "a.txt" << QString(252, QLatin1Char('n')) + QStringLiteral(".txt")
                                      << false;
    QTest::addRow("FAT, another file's name in other case") << fat << "a.txt"
                                                            << "OTHER.txt" << false;
    QTest::addRow("exFAT, another file's name in other case") << exFat << "a.txt"
                                                              << "Other.TXT" << false;
    QTest::addRow("exFAT, letter case only") << exFat << "photo.JPG"
                                             << "photo.jpg" << true;
    QTest::addRow("exFAT, Cyrillic letter case only")
        << exFat << QStringLiteral("Ђурђевдан.txt") << QStringLiteral("ЂУРЂЕВДАН.txt") << true;
    QTest::addRow("exFAT, 304 bytes of Cyrillic")
        << exFat << "a.txt" << QString(150, QChar(0x0436)) + QStringLiteral(".txt") << true;
    QTest::addRow("exFAT, 256 Cyrillic letters")
        << exFat << "a.txt" << QString(252, QChar(0x0436)) + QStringLiteral(".txt") << false;
    // exFAT's up-case table does not map the long s onto "S": two names there.
    QTest::addRow("exFAT, long s made capital") << exFat << QStringLiteral("\u017Fa.txt") << "SA.txt" << true;
    QTest::addRow("exFAT, dotless i made capital") << exFat << QStringLiteral("\u0131x.txt") << "IX.txt" << true;
    // FAT through fusefat holds printable ASCII alone.
    QTest::addRow("FAT, a letter outside its characters") << fat << "a.txt" << QStringLiteral("\u00E9.txt") << false;
    QTest::addRow("FAT, a letter made outside its characters")
        << fat << "ea.txt" << QStringLiteral("\u00E9a.txt") << false;
}

// On FAT and exFAT drives mounted through FUSE, which have neither the no-replace rename nor
// hard links, ignore letter case and count UTF-16 units: what the plan (the preview) promises
// is what the rename then does.
void TestEngine::fuseDrivesRenameAsPlanned()
{
    QFETCH(testsupport::FuseDrive::Kind, drive);
    QFETCH(QString, oldName);
    QFETCH(QString, newName);
    QFETCH(bool, renamed);

    testsupport::FuseDrive mounted(drive);
    if (!mounted.isMounted())
        QSKIP(qPrintable(mounted.skipReason()));
    testsupport::createFiles(mounted.path(), {oldName, QStringLiteral("other.txt")});

    const PlannedAndDone outcomes
        = planAndRename(mounted.path() + QLatin1Char('/') + oldName, newName, talvero::systemCalls());
    QCOMPARE(outcomes.planned.result, renamed ? RenameResult::Renamed : RenameResult::Refused);
    QCOMPARE(outcomes.done.result, outcomes.planned.result);

    const QString nameNow = renamed ? newName : oldName;
    QCOMPARE(
        testsupport::folderContents(mounted.path()),
        testsupport::sorted({nameNow + QStringLiteral(" <- ") + oldName, QStringLiteral("other.txt <- other.txt")}));
    // The very name asked for, letter case and all.
    QVERIFY(QDir(mounted.path()).entryList(QDir::Files | QDir::Hidden).contains(nameNow));
}

// FAT through fusefat holds no name outside its character set, and drops the file when a rename
// to such a name is refused: the name is tried on a placeholder first, and the file stays.
void TestEngine::fuseFatKeepsAFileWhoseNameItRefuses()
{
    testsupport::FuseDrive mounted(testsupport::FuseDrive::Kind::Fat);
    if (!mounted.isMounted())
        QSKIP(qPrintable(mounted.skipReason()));
    testsupport::createFiles(mounted.path(), {QStringLiteral("a.txt")});

    talvero::RenameEngine engine(talvero::systemCalls());
    const talvero::RenameOutcome outcome = engine.rename(talvero::RenameRequest {
        mounted.path() + QStringLiteral("/a.txt"), mounted.path() + QStringLiteral("/фото.txt"), {}});
    QCOMPARE(outcome.result, RenameResult::Refused);
    QCOMPARE(testsupport::folderContents(mounted.path()), QStringList {QStringLiteral("a.txt <- a.txt")});
}

void TestEngine::drivesFoldLetterCaseTheirOwnWay_data()
{
    QTest::addColumn<talvero::NameFolding>("folding");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("same");

    const auto none = talvero::NameFolding::None;
    const auto unicode = talvero::NameFolding::Unicode;
    const auto table = talvero::NameFolding::UpcaseTable;
    QTest::addRow("case kept") << none << "a.txt"
                               << "A.txt" << false;
    QTest::addRow("Unicode, Latin") << unicode << "a.txt"
                                    << "A.TXT" << true;
    QTest::addRow("Unicode, long s") << unicode << QStringLiteral("\u017Fa") << "SA" << true;
    QTest::addRow("table, Latin") << table << "photo.jpg"
                                  << "PHOTO.JPG" << true;
    QTest::addRow("table, accented") << table << QStringLiteral("\u00E9t\u00E9") << QStringLiteral("\u00C9T\u00C9")
                                     << true;
    QTest::addRow("table, Cyrillic") << table << QStringLiteral("\u0436") << QStringLiteral("\u0416") << true;
    QTest::addRow("table, final sigma") << table << QStringLiteral("\u03C2") << QStringLiteral("\u03A3") << true;
    QTest::addRow("table, long s") << table << QStringLiteral("\u017Fa") << "SA" << false;
    QTest::addRow("table, dotless i") << table << QStringLiteral("\u0131") << "I" << false;
    QTest::addRow("table, micro sign") << table << QStringLiteral("\u00B5") << QStringLiteral("\u039C") << false;
    QTest::addRow("table, title case and small")
        << table << QStringLiteral("\u01C5a") << QStringLiteral("\u01C6a") << false;
    QTest::addRow("table, small and capital dz")
        << table << QStringLiteral("\u01C6a") << QStringLiteral("\u01C4A") << true;
    QTest::addRow("table, Georgian of Unicode 11")
        << table << QStringLiteral("\u10D0") << QStringLiteral("\u1C90") << false;
    QTest::addRow("table, sharp s") << table << QStringLiteral("\u00DF") << QStringLiteral("\u1E9E") << false;
    QTest::addRow("table, lengths differ") << table << "a"
                                           << "aa" << false;
}

// Each drive takes two names for one by its own rules: exFAT by its up-case table, which is
// not Unicode's case folding.
void TestEngine::drivesFoldLetterCaseTheirOwnWay()
{
    QFETCH(talvero::NameFolding, folding);
    QFETCH(QString, one);
    QFETCH(QString, other);
    QFETCH(bool, same);

    QCOMPARE(talvero::sameFoldedName(one, other, folding), same);
    QCOMPARE(talvero::foldedName(one, folding) == talvero::foldedName(other, folding), same);
}

// The plan of a batch whose new names are given by position, in a folder of the drive.
std::optional<QList<talvero::PlannedOutcome>>
planNewNames(const QString& folder, const QStringList& names, const QStringList& newNames, talvero::SystemCalls& disk)
{
    const talvero::FileIdentity folderIdentity = ::folderIdentity(folder, disk);
    QList<talvero::ListedFile> files;
    talvero::ListedEntries listed;
    for (const QString& name : names) {
        files.append(talvero::ListedFile {folder + QLatin1Char('/') + name, folderIdentity});
        listed.insert(talvero::EntryKey::of(folderIdentity, files.constLast().path));
    }
    return talvero::planRenames(
        files,
        [newNames](const QString&, int position) -> std::optional<QString> { return newNames.at(position); },
        listed,
        disk,
        [] { return false; });
}

// On exFAT, "ſb.txt" and "SB.txt" are two names, and so are "ǅc.txt" and "ǆc.txt": the plan
// gives both names although files with those names in other case are there.
void TestEngine::planFollowsTheUpcaseTableOfExFat()
{
    QTemporaryDir dir;
    testsupport::createFiles(dir.path(),
                             {"x.txt", "y.txt", QStringLiteral("\u017Fb.txt"), QStringLiteral("\u01C5c.txt")});
    testsupport::RecordingSystemCalls calls;
    QVERIFY(calls.pretendFileSystem(dir.path(), "exfat"));
    const auto plan = planNewNames(dir.path(), {"x.txt", "y.txt"}, {"SB.txt", QStringLiteral("\u01C6c.txt")}, calls);
    QVERIFY(plan && plan->size() == 2);
    for (const talvero::PlannedOutcome& planned : *plan)
        QCOMPARE(planned.outcome.result, RenameResult::Renamed);

#ifdef Q_OS_WIN
    QSKIP("Windows folds the names of every drive with its own up-case table");
#endif
    // Where the drive folds as Unicode does, those names are taken.
    QVERIFY(calls.pretendFileSystem(dir.path(), "vfat"));
    const auto folded = planNewNames(dir.path(), {"x.txt", "y.txt"}, {"SB.txt", QStringLiteral("\u01C6c.txt")}, calls);
    QVERIFY(folded && folded->size() == 2);
    for (const talvero::PlannedOutcome& planned : *folded)
        QCOMPARE(planned.outcome.refusal, talvero::Refusal::CaseClash);
}

void TestEngine::fuseExFatBatchDoesAsPlanned_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("unlisted");
    QTest::addColumn<QStringList>("newNames");
    QTest::addColumn<QStringList>("namesAfter");

    const QString dzTitle = QStringLiteral("\u01C5a.txt");
    const QString dzSmall = QStringLiteral("\u01C6a.txt");
    const QString dzCapital = QStringLiteral("\u01C4A.txt");
    const QString longS = QStringLiteral("\u017Fa.txt");
    // The upper row's new name is the lower row's own name on the drive, which that row keeps:
    // the upper one finds it taken.
    QTest::addRow("title case and small, upper case")
        << QStringList {dzTitle, dzSmall} << QStringList() << QStringList {dzCapital, dzCapital}
        << QStringList {dzTitle, dzCapital};
    QTest::addRow("long s, upper case") << QStringList {longS, "b.txt"} << QStringList()
                                        << QStringList {"SA.txt", "B.txt"} << QStringList {"SA.txt", "B.txt"};
    QTest::addRow("long s beside capital s, upper case")
        << QStringList {longS, "Sa.txt"} << QStringList() << QStringList {"SA.txt", "SA.txt"}
        << QStringList {longS, "SA.txt"};
    // Names that Unicode's case folding takes for those of the files there, and the drive does not.
    QTest::addRow("names the drive tells apart")
        << QStringList {"x.txt", "y.txt"} << QStringList {QStringLiteral("\u017Fb.txt"), QStringLiteral("\u01C5c.txt")}
        << QStringList {"SB.txt", QStringLiteral("\u01C6c.txt")}
        << QStringList {"SB.txt", QStringLiteral("\u01C6c.txt")};
    QTest::addRow("a name the drive takes for another's")
        << QStringList {"x.txt"} << QStringList {dzSmall} << QStringList {dzCapital} << QStringList {"x.txt"};
}

// On an exFAT drive, a batch does what its plan (the preview) said, each refusal for the
// reason the plan gave, the drive's up-case table deciding which names are one.
void TestEngine::fuseExFatBatchDoesAsPlanned()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, unlisted);
    QFETCH(QStringList, newNames);
    QFETCH(QStringList, namesAfter);

    testsupport::FuseDrive mounted(testsupport::FuseDrive::Kind::ExFat);
    if (!mounted.isMounted())
        QSKIP(qPrintable(mounted.skipReason()));
    testsupport::createFiles(mounted.path(), names + unlisted);
    talvero::SystemCalls& disk = talvero::systemCalls();
    const auto plan = planNewNames(mounted.path(), names, newNames, disk);
    QVERIFY(plan);
    QList<talvero::RenameRequest> requests;
    QStringList planned;
    for (const talvero::PlannedOutcome& outcome : *plan) {
        requests.append(outcome.request);
        planned.append(outcomeText(outcome.outcome));
    }

    QStringList done(requests.size());
    talvero::RenameEngine engine(disk);
    QVERIFY(talvero::BatchRun(engine, disk)
                .run(
                    requests,
                    [] { return false; },
                    [&](qsizetype request, const talvero::RenameOutcome& outcome) {
                        done[request] = outcomeText(outcome);
                    }));
    QCOMPARE(done, planned);
    QStringList expected;
    for (int i = 0; i < names.size(); ++i)
        expected.append(namesAfter.at(i) + QStringLiteral(" <- ") + names.at(i));
    for (const QString& name : unlisted)
        expected.append(name + QStringLiteral(" <- ") + name);
    QCOMPARE(testsupport::folderContents(mounted.path()), testsupport::sorted(expected));
}

void TestEngine::walkAsksForChangedNamesOnly()
{
    const QList<talvero::ListedFile> files {
        {QStringLiteral("/d/a.txt"), {}},
        {QStringLiteral("/d/B.txt"), {}},
        {QStringLiteral("/e/c.txt"), {}},
    };
    QList<int> positions;
    const auto renames = talvero::renamesOf(files, [&](const QString& name, int position) -> std::optional<QString> {
        positions.append(position);
        if (name == QLatin1String("c.txt"))
            return std::nullopt;
        return name.toLower();
    });
    // Every file is counted, whether it is renamed, unchanged or left alone.
    QCOMPARE(positions, (QList<int> {0, 1, 2}));
    QCOMPARE(renames.size(), 1);
    QCOMPARE(renames.first().position, 1);
    QCOMPARE(renames.first().request.oldPath, QStringLiteral("/d/B.txt"));
    QCOMPARE(renames.first().request.newPath, QStringLiteral("/d/b.txt"));
}

void TestEngine::walkNotesRefusedNamesAndStops()
{
    const QList<talvero::ListedFile> files {
        {QStringLiteral("/d/a.txt"), {}},
        {QStringLiteral("/d/b.txt"), {}},
        {QStringLiteral("/d/c.txt"), {}},
        {QStringLiteral("/d/d.txt"), {}},
    };
    QList<int> positions;
    QList<talvero::RefusedRename> refused;
    const auto renames = talvero::renamesOf(
        files,
        [&](const QString& name, int position) {
            positions.append(position);
            if (name == QLatin1String("b.txt"))
                return talvero::NewName::refused(talvero::Refusal::Undecided);
            if (name == QLatin1String("c.txt"))
                return talvero::NewName::refused(talvero::Refusal::InvalidName, QStringLiteral("c?.txt"));
            return talvero::NewName(name.toUpper());
        },
        &refused,
        [&positions] { return positions.size() == 3; });
    // A rule that takes long on a name is not asked about the files after a stop.
    QCOMPARE(positions, (QList<int> {0, 1, 2}));
    QCOMPARE(refused.size(), 2);
    QCOMPARE(refused.at(0).position, 1);
    QCOMPARE(refused.at(0).refusal, talvero::Refusal::Undecided);
    QCOMPARE(refused.at(0).request.newPath, QStringLiteral("/d/b.txt"));
    QCOMPARE(refused.at(1).position, 2);
    QCOMPARE(refused.at(1).refusal, talvero::Refusal::InvalidName);
    QCOMPARE(refused.at(1).request.newPath, QStringLiteral("/d/c?.txt"));
    QCOMPARE(renames.size(), 1);
    QCOMPARE(renames.at(0).request.newPath, QStringLiteral("/d/A.TXT"));
}

void TestEngine::planShowsTheRulesRefusals()
{
    Folder folder({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    const QList<talvero::ListedFile> files {
        {folder.path(QStringLiteral("a.txt")), {}},
        {folder.path(QStringLiteral("b.txt")), {}},
    };
    const talvero::NameRule rule = [](const QString& name, int) {
        return name == QLatin1String("a.txt") ? talvero::NewName::refused(talvero::Refusal::Undecided)
                                              : talvero::NewName(QStringLiteral("c.txt"));
    };
    const auto plan = talvero::planRenames(files, rule, {}, talvero::systemCalls(), [] { return false; });
    QVERIFY(plan && plan->size() == 2);
    QHash<int, talvero::PlannedOutcome> byPosition;
    for (const talvero::PlannedOutcome& planned : *plan)
        byPosition.insert(planned.position, planned);
    QCOMPARE(byPosition.value(0).outcome.result, RenameResult::Refused);
    QCOMPARE(byPosition.value(0).outcome.refusal, talvero::Refusal::Undecided);
    QCOMPARE(byPosition.value(0).request.newPath, files.at(0).path);
    QCOMPARE(byPosition.value(1).outcome.result, RenameResult::Renamed);
    QCOMPARE(byPosition.value(1).request.newPath, folder.path(QStringLiteral("c.txt")));

    // A plan stopped while the names are worked out is no plan.
    int asked = 0;
    const talvero::NameRule counted = [&asked](const QString&, int) {
        ++asked;
        return talvero::NewName(QStringLiteral("x.txt"));
    };
    QVERIFY(!talvero::planRenames(files, counted, {}, talvero::systemCalls(), [&asked] { return asked == 1; }));
    QCOMPARE(asked, 1);
}

// A large batch is planned with its folders read on a second thread, while the new names are
// worked out and ordered: the plan still foresees what the renames then do, each file's move
// seen by the files after it.
void TestEngine::planOfALargeBatchForeseesItsRenames()
{
    constexpr int count = 5000;
    const auto numbered = [](QChar letter, int number) {
        return letter + QStringLiteral("%1.txt").arg(number, 4, 10, QLatin1Char('0'));
    };
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(numbered(QLatin1Char('f'), i));
    Folder folder(names);
    QVERIFY(QDir(folder.dir.path()).mkdir(QStringLiteral("sub")));
    talvero::SystemCalls& disk = talvero::systemCalls();
    const talvero::FileIdentity identity = folderIdentity(folder.dir.path(), disk);
    QList<talvero::ListedFile> files;
    talvero::ListedEntries listed;
    for (const QString& name : std::as_const(names)) {
        files.append(talvero::ListedFile {folder.path(name), identity});
        listed.insert(talvero::EntryKey::of(identity, folder.path(name)));
    }
    // A row still names a file gone from the disk: its name stays taken.
    listed.insert(talvero::EntryKey::of(identity, folder.path(QStringLiteral("gone.txt"))));

    const talvero::NameRule rule = [&](const QString& name, int position) -> std::optional<QString> {
        switch (position) {
        case 7:
            return QStringLiteral("gone.txt");
        case 9:
            return QStringLiteral("sub");
        case 11:
            return numbered(QLatin1Char('f'), 12); // free once the next file has moved
        case 13:
            return numbered(QLatin1Char('f'), 14); // held by a file the rule leaves alone
        case 14:
            return std::nullopt;
        default:
            return QLatin1Char('g') + name.mid(1);
        }
    };
    const auto plan = talvero::planRenames(files, rule, listed, disk, [] { return false; });
    QVERIFY(plan);
    QCOMPARE(plan->size(), count - 1);

    QList<talvero::RenameRequest> requests;
    for (const talvero::PlannedOutcome& planned : *plan)
        requests.append(planned.request);
    talvero::RenameEngine engine(disk, &listed);
    QList<talvero::RenameOutcome> done(requests.size());
    QVERIFY(talvero::BatchRun(engine, disk)
                .run(
                    requests,
                    [] { return false; },
                    [&done](qsizetype request, const talvero::RenameOutcome& outcome) { done[request] = outcome; }));

    QHash<int, RenameResult> plannedAt;
    for (qsizetype i = 0; i < plan->size(); ++i) {
        const talvero::RenameOutcome& planned = plan->at(i).outcome;
        QVERIFY2(planned.result == done.at(i).result && planned.refusal == done.at(i).refusal,
                 qPrintable(requests.at(i).oldPath + QStringLiteral(": planned otherwise than done")));
        plannedAt.insert(plan->at(i).position, planned.result);
    }
    QCOMPARE(plannedAt.value(7), RenameResult::Refused);
    QCOMPARE(plannedAt.value(9), RenameResult::NameTaken);
    QCOMPARE(plannedAt.value(11), RenameResult::Renamed);
    QCOMPARE(plannedAt.value(13), RenameResult::NameTaken);
    QCOMPARE(plannedAt.value(count - 1), RenameResult::Renamed);
    QVERIFY(QFile::exists(folder.path(numbered(QLatin1Char('g'), count - 1))));
}

void TestEngine::cleanPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cleaned");

    // ROOT stands for the temporary folder, whose "real" holds a file and "link" leads to it.
    QTest::addRow("clean already") << "ROOT/real/a.txt"
                                   << "ROOT/real/a.txt";
    QTest::addRow("a dot") << "ROOT/real/./a.txt"
                           << "ROOT/real/a.txt";
    QTest::addRow("two separators") << "ROOT/real//a.txt"
                                    << "ROOT/real/a.txt";
    QTest::addRow("a trailing separator") << "ROOT/real/"
                                          << "ROOT/real";
    QTest::addRow("up and down") << "ROOT/real/../real/a.txt"
                                 << "ROOT/real/a.txt";
#ifdef Q_OS_WIN
    // Windows takes ".." by the text of the path, whatever is there.
    QTest::addRow("up from nothing") << "ROOT/missing/../a.txt"
                                     << "ROOT/a.txt";
    QTest::addRow("the drive's root") << "DRIVE/"
                                      << "DRIVE/";
    QTest::addRow("up to the drive's root") << "DRIVE/users/.."
                                            << "DRIVE/";
#else
    // Through the link, ".." leads to the link target's parent, which here is ROOT too;
    // text cleaning would say the same only by chance, so take a link one level deeper.
    QTest::addRow("up through a link") << "ROOT/deep/link/../a.txt"
                                       << "ROOT/a.txt";
    QTest::addRow("up from nothing") << "ROOT/missing/../a.txt"
                                     << "ROOT/missing/../a.txt";
    QTest::addRow("the root") << "/"
                              << "/";
#endif
}

void TestEngine::cleanPath()
{
    QFETCH(QString, path);
    QFETCH(QString, cleaned);

    QTemporaryDir root;
    const QString canonical = QDir(root.path()).canonicalPath();
    testsupport::createFiles(canonical, {QStringLiteral("real/a.txt"), QStringLiteral("deep/keep")});
    // ROOT/deep/link leads to ROOT/real: its ".." is ROOT, not ROOT/deep.
    QVERIFY(QFile::link(canonical + QStringLiteral("/real"), canonical + QStringLiteral("/deep/link")));
    const QString drive = canonical.left(2);
    const QByteArray given = QFile::encodeName(
        QString(path).replace(QStringLiteral("ROOT"), canonical).replace(QStringLiteral("DRIVE"), drive));
    QCOMPARE(QFile::decodeName(talvero::cleanPath(given, talvero::systemCalls())),
             QString(cleaned).replace(QStringLiteral("ROOT"), canonical).replace(QStringLiteral("DRIVE"), drive));
}

namespace {

// A folder holding what a drop lists and what it leaves out: files at any depth, a hidden file
// and a hidden folder, links to a folder, to a file and to nothing, and a pipe.
bool createDropFolder(const QString& root)
{
    testsupport::createFiles(root,
                             {QStringLiteral("a.txt"),
                              QStringLiteral(".hidden.txt"),
                              QStringLiteral("sub/b.txt"),
                              QStringLiteral("sub/deeper/c.txt"),
                              QStringLiteral(".hidden folder/d.txt"),
                              QStringLiteral("elsewhere/e.txt")});
#ifdef Q_OS_UNIX
    const QDir folder(root);
    return QFile::link(folder.filePath(QStringLiteral("elsewhere")), folder.filePath(QStringLiteral("folder link")))
        && QFile::link(folder.filePath(QStringLiteral("a.txt")), folder.filePath(QStringLiteral("file link")))
        && QFile::link(folder.filePath(QStringLiteral("gone")), folder.filePath(QStringLiteral("dangling")))
        && testsupport::createPipe(folder.filePath(QStringLiteral("pipe")));
#else
    // Windows makes shortcut files, not links: it has no links to leave out here.
    return true;
#endif
}

// The files a drop of that folder lists, sorted.
QStringList dropListed()
{
    return {QStringLiteral("a.txt"),
            QStringLiteral("elsewhere/e.txt"),
#ifdef Q_OS_UNIX
            QStringLiteral("file link"),
#endif
            QStringLiteral("sub/b.txt"),
            QStringLiteral("sub/deeper/c.txt")};
}

} // namespace

// Every file below a dropped folder, at any depth, but hidden entries, what is inside hidden
// folders, links to folders, and entries that are neither files nor folders; each file with
// its folder's and its own identity.
void TestEngine::folderWalkListsWhatADropLists()
{
    QTemporaryDir root;
    QVERIFY(createDropFolder(root.path()));

    talvero::FolderWalk walk(talvero::systemCalls());
    QVERIFY(walk.walk({QFile::encodeName(root.path())}));
    QStringList found;
    for (const talvero::FoundFile& file : std::as_const(walk.files)) {
        found.append(QDir(root.path()).relativeFilePath(file.path));
        QVERIFY(file.folder.known && file.file.known);
    }
    QCOMPARE(testsupport::sorted(found), dropListed());
    QVERIFY(!walk.leftOut.any());
}

// A folder of thousands of entries has what each entry is asked on two threads: the same files
// are listed, in the order the folder lists them, each with its own identity.
void TestEngine::folderWalkOfALargeFolder()
{
    QTemporaryDir root;
    QStringList names {QStringLiteral("фото 1.jpg"), QStringLiteral(".hidden.txt"), QStringLiteral("sub/x.txt")};
    for (int i = 0; i < 5000; ++i)
        names.append(QStringLiteral("f%1.txt").arg(i, 4, 10, QLatin1Char('0')));
    testsupport::createFiles(root.path(), names);
#ifdef Q_OS_UNIX
    QVERIFY(QFile::link(root.filePath(QStringLiteral("sub")), root.filePath(QStringLiteral("folder link"))));
    QVERIFY(testsupport::createPipe(root.filePath(QStringLiteral("pipe"))));
#endif

    talvero::FolderWalk walk(talvero::systemCalls());
    QVERIFY(walk.walk({QFile::encodeName(root.path())}));
    QStringList found;
    for (const talvero::FoundFile& file : std::as_const(walk.files)) {
        found.append(QDir(root.path()).relativeFilePath(file.path));
        talvero::EntryStatus now;
        QCOMPARE(talvero::systemCalls().pathStatus(talvero::encodedName(file.path), &now), 0);
        QVERIFY2(file.file.known && file.file == now.identity, qPrintable(file.path));
    }
    names.removeOne(QStringLiteral(".hidden.txt"));
    QCOMPARE(testsupport::sorted(found), testsupport::sorted(names));
    QVERIFY(!walk.leftOut.any());
}

// Left for later, the identities of the files the folders' listings show as plain files are not
// asked of the disk during the walk: only folders, links and the like are. Noted afterwards, each
// is the file's own, and a path that no longer leads to a file is noted as not there.
void TestEngine::folderWalkLeavesIdentitiesForLater()
{
    QTemporaryDir root;
    QVERIFY(createDropFolder(root.path()));
    talvero::FolderWalk askingEach(talvero::systemCalls());
    QVERIFY(askingEach.walk({QFile::encodeName(root.path())}));
    QHash<QString, talvero::FileIdentity> asked;
    for (const talvero::FoundFile& file : std::as_const(askingEach.files))
        asked.insert(file.path, file.file);

    testsupport::RecordingSystemCalls calls;
    talvero::FolderWalk walk(calls);
    walk.setFileIdentitiesLater();
    QVERIFY(walk.walk({QFile::encodeName(root.path())}));
    QStringList found;
    QStringList paths;
    for (const talvero::FoundFile& file : std::as_const(walk.files)) {
        const QString name = QDir(root.path()).relativeFilePath(file.path);
        found.append(name);
        paths.append(file.path);
        QVERIFY(file.folder.known);
        QVERIFY2(file.file.known == (name == QLatin1String("file link")), qPrintable(name));
    }
    QCOMPARE(testsupport::sorted(found), dropListed());
#ifdef Q_OS_UNIX
    // The two folders below, the folder with a link to it, the three links and the pipe.
    QCOMPARE(calls.count(QStringLiteral("entryStatus")), 7);
#endif

    QVERIFY(QFile::remove(root.filePath(QStringLiteral("sub/b.txt"))));
    QVERIFY(QFile::remove(root.filePath(QStringLiteral("sub/deeper/c.txt"))));
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("sub/deeper/c.txt")));
    talvero::IdentityNoting noting(talvero::systemCalls(), paths);
    const QList<talvero::FileIdentity>& noted = noting.wait();
    QCOMPARE(noted.size(), paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (found.at(i).startsWith(QLatin1String("sub/"))) {
            QVERIFY2(noted.at(i) == talvero::IdentityNoting::notThere, qPrintable(found.at(i)));
            continue;
        }
        QVERIFY2(noted.at(i) == asked.value(paths.at(i)) && noted.at(i).known, qPrintable(found.at(i)));
    }
}

void TestEngine::folderWalkCountsUndecodableNames()
{
#ifdef Q_OS_UNIX
    QTemporaryDir root;
    const QByteArray base = QFile::encodeName(root.path());
    QVERIFY(testsupport::createRawFile(base + "/plain.txt", "plain"));
    QVERIFY(testsupport::createRawFile(base + "/caf\xE9.txt", "undecodable"));
    QVERIFY(testsupport::createRawFolder(base + "/dossier \xE9t\xE9"));
    QVERIFY(testsupport::createRawFile(base + "/dossier \xE9t\xE9/inside.txt", "inside"));
    QVERIFY(testsupport::createRawFile(base + "/.cach\xE9", "hidden, so not counted"));

    talvero::FolderWalk walk(talvero::systemCalls());
    QVERIFY(walk.walk({base, base + "/caf\xE9.txt"}));
    QCOMPARE(walk.files.size(), 1);
    QCOMPARE(walk.files.first().path, root.filePath(QStringLiteral("plain.txt")));
    // The file, the folder (not entered), and the file chosen by name.
    QCOMPARE(walk.leftOut.undecodableNames, 3);
    testsupport::removeRawContents(base);
#else
    QSKIP("names that are not valid text need a system that allows them");
#endif
}

// The system's own file systems (proc, sysfs, …) are found by the file system's type, and
// not entered.
void TestEngine::folderWalkLeavesTheSystemsFileSystemsOut()
{
    QTemporaryDir root;
    testsupport::createFiles(root.path(), {QStringLiteral("a.txt"), QStringLiteral("proc/self/status")});
    testsupport::RecordingSystemCalls calls;
    QVERIFY(calls.pretendFileSystem(root.filePath(QStringLiteral("proc")), "proc"));

    talvero::FolderWalk walk(calls);
    QVERIFY(walk.walk({QFile::encodeName(root.path())}));
    QCOMPARE(walk.files.size(), 1);
    QCOMPARE(walk.leftOut.systemFolders, 1);

#ifdef Q_OS_LINUX
    // The real thing, where it is mounted: nothing of it is listed.
    if (QFileInfo(QStringLiteral("/proc/self")).isDir()) {
        talvero::FolderWalk real(talvero::systemCalls());
        QVERIFY(real.walk({QByteArray("/proc/self")}));
        QCOMPARE(real.files.size(), 0);
        QCOMPARE(real.leftOut.systemFolders, 1);
    }
#endif
}

// A file chosen by name in a folder of the system's own file systems is left out, and counted
// as a file left out; the files chosen around it are found.
void TestEngine::folderWalkLeavesFilesOfTheSystemsFileSystemsOut()
{
    QTemporaryDir root;
    testsupport::createFiles(root.path(), {QStringLiteral("a.txt"), QStringLiteral("proc/self/status")});
    testsupport::RecordingSystemCalls calls;
    QVERIFY(calls.pretendFileSystem(root.filePath(QStringLiteral("proc/self")), "proc"));

    talvero::FolderWalk walk(calls);
    QVERIFY(walk.walk({QFile::encodeName(root.filePath(QStringLiteral("proc/self/status"))),
                       QFile::encodeName(root.filePath(QStringLiteral("a.txt")))}));
    QCOMPARE(walk.files.size(), 1);
    QCOMPARE(walk.files.first().path, root.filePath(QStringLiteral("a.txt")));
    QCOMPARE(walk.leftOut.systemFiles, 1);
    QCOMPARE(walk.leftOut.systemFolders, 0);
    QCOMPARE(walk.leftOut.unreadableFolders, 0);
    QVERIFY(QFileInfo::exists(root.filePath(QStringLiteral("proc/self/status"))));
}

void TestEngine::folderWalkStopsWhenCancelled()
{
    QTemporaryDir root;
    QStringList names;
    for (int i = 0; i < 600; ++i)
        names.append(QStringLiteral("f%1.txt").arg(i));
    testsupport::createFiles(root.path(), names);
    std::atomic_bool cancel = false;
    talvero::FolderWalk walk(talvero::systemCalls());
    walk.setCancelFlag(&cancel);
    walk.setProgress([&cancel](qsizetype) { cancel = true; });
    QVERIFY(!walk.walk({QFile::encodeName(root.path())}));
    QVERIFY(walk.files.size() < names.size());
}

void TestEngine::deletionChecksTheFile()
{
    Folder folder({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
    talvero::FolderWalk walk(talvero::systemCalls());
    walk.addChosenFiles({folder.path(QStringLiteral("a.txt")),
                         folder.path(QStringLiteral("b.txt")),
                         folder.path(QStringLiteral("c.txt"))});
    QCOMPARE(walk.files.size(), 3);
    // b.txt is made anew under its name; c.txt becomes a folder.
#ifdef Q_OS_WIN
    // Kept aside, so that the new file cannot be given its id again: Wine takes ids from inodes.
    QVERIFY(QFile::rename(folder.path(QStringLiteral("b.txt")), folder.path(QStringLiteral("b.old"))));
#else
    QVERIFY(QFile::remove(folder.path(QStringLiteral("b.txt"))));
#endif
    testsupport::createFiles(folder.dir.path(), {QStringLiteral("b.txt")});
    QVERIFY(QFile::remove(folder.path(QStringLiteral("c.txt"))));
    QVERIFY(QDir().mkdir(folder.path(QStringLiteral("c.txt"))));

    talvero::Deletion deletion(talvero::systemCalls());
    const auto request = [](const talvero::FoundFile& file) {
        return talvero::DeleteRequest {file.path, file.folder, file.file};
    };
    QCOMPARE(deletion.remove(request(walk.files.at(0))).result, talvero::DeleteResult::Deleted);
    QCOMPARE(deletion.remove(request(walk.files.at(0))).result, talvero::DeleteResult::Missing);
    QCOMPARE(deletion.remove(request(walk.files.at(1))).result, talvero::DeleteResult::FileReplaced);
    QCOMPARE(deletion.remove(request(walk.files.at(2))).result, talvero::DeleteResult::FileReplaced);
    QStringList left {QStringLiteral("b.txt"), QStringLiteral("c.txt")};
#ifdef Q_OS_WIN
    left.prepend(QStringLiteral("b.old"));
#endif
    QCOMPARE(testsupport::sorted(QDir(folder.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries)), left);
}

void TestEngine::renamesOnlyTheFileAskedFor_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("target");
    QTest::addColumn<RenameResult>("result");
    QTest::addColumn<talvero::Refusal>("refusal");

    QTest::addRow("the very file") << "none"
                                   << "b.txt" << RenameResult::Renamed << talvero::Refusal::None;
    QTest::addRow("another file under its name") << "file"
                                                 << "b.txt" << RenameResult::Refused << talvero::Refusal::OtherFile;
    QTest::addRow("a folder under its name") << "folder"
                                             << "b.txt" << RenameResult::Refused << talvero::Refusal::NotAFile;
    QTest::addRow("a link to it under its name") << "link"
                                                 << "b.txt" << RenameResult::Refused << talvero::Refusal::OtherFile;
#ifdef Q_OS_UNIX
    // On Windows QFile::link makes a shortcut file.
    QTest::addRow("a link to a folder under its name")
        << "folder link"
        << "b.txt" << RenameResult::Refused << talvero::Refusal::NotAFile;
#endif
    QTest::addRow("gone") << "gone"
                          << "b.txt" << RenameResult::SourceMissing << talvero::Refusal::None;
    QTest::addRow("another file, the new name taken")
        << "file"
        << "taken.txt" << RenameResult::NameTaken << talvero::Refusal::None;
}

// Asked for the very file a rename moved (as undo and redo ask), the engine renames that file
// only: whatever else holds its name now, a file, a folder or a link, is left as it is.
void TestEngine::renamesOnlyTheFileAskedFor()
{
    QFETCH(QString, change);
    QFETCH(QString, target);
    QFETCH(RenameResult, result);
    QFETCH(talvero::Refusal, refusal);

    Folder folder({QStringLiteral("a.txt"), QStringLiteral("taken.txt"), QStringLiteral("folder/inside.txt")});
    talvero::FolderWalk walk(talvero::systemCalls());
    walk.addChosenFiles({folder.path(QStringLiteral("a.txt"))});
    QCOMPARE(walk.files.size(), 1);
    const talvero::FileIdentity file = walk.files.constFirst().file;
    QVERIFY(file.known);

    // The file itself is moved aside, never deleted, so that nothing new can get its inode.
    const QString aside = folder.path(QStringLiteral("aside.txt"));
    const QString source = folder.path(QStringLiteral("a.txt"));
    if (change != QLatin1String("none"))
        QVERIFY(QFile::rename(source, aside));
    if (change == QLatin1String("file"))
        testsupport::createFiles(folder.dir.path(), {QStringLiteral("a.txt")});
    else if (change == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(source));
    else if (change == QLatin1String("link"))
        QVERIFY(QFile::link(aside, source));
    else if (change == QLatin1String("folder link"))
        QVERIFY(QFile::link(folder.path(QStringLiteral("folder")), source));
    const QStringList before
        = QDir(folder.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
    const auto contentBefore = testsupport::snapshot(folder.dir.path());

    talvero::RenameRequest request = folder.request(QStringLiteral("a.txt"), target);
    request.file = file;
    talvero::RenameEngine engine(talvero::systemCalls());
    const talvero::RenameOutcome outcome = engine.rename(request);
    QCOMPARE(outcome.result, result);
    QCOMPARE(outcome.refusal, refusal);

    if (result == RenameResult::Renamed) {
        QVERIFY(outcome.file == file);
        QCOMPARE(testsupport::readFile(folder.path(target)), QByteArray("a.txt"));
        QVERIFY(!QFileInfo::exists(source));
        return;
    }
    QCOMPARE(QDir(folder.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System), before);
    QCOMPARE(testsupport::snapshot(folder.dir.path()), contentBefore);
}

// Asked to, the engine tells which file each rename moved, found before the rename: one more
// call for each file.
void TestEngine::notesTheIdentityOfEachRenamedFile()
{
    Folder folder({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    talvero::FolderWalk walk(talvero::systemCalls());
    walk.addChosenFiles({folder.path(QStringLiteral("a.txt")), folder.path(QStringLiteral("b.txt"))});
    QCOMPARE(walk.files.size(), 2);

    testsupport::RecordingSystemCalls calls;
    talvero::RenameEngine noting(calls, nullptr, talvero::RenameEngine::Identities::Noted);
    const talvero::RenameOutcome first
        = noting.rename(folder.request(QStringLiteral("a.txt"), QStringLiteral("c.txt")));
    const talvero::RenameOutcome second
        = noting.rename(folder.request(QStringLiteral("b.txt"), QStringLiteral("d.txt")));
    QVERIFY(first.renamed() && second.renamed());
    QVERIFY(first.file == walk.files.at(0).file);
    QVERIFY(second.file == walk.files.at(1).file);
    QCOMPARE(calls.count(QStringLiteral("entryStatus")), 2);

    talvero::RenameEngine plain(calls);
    const talvero::RenameOutcome third = plain.rename(folder.request(QStringLiteral("c.txt"), QStringLiteral("e.txt")));
    QVERIFY(third.renamed());
    QVERIFY(!third.file.known);
}

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
