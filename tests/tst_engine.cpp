// The rename engine on real files: what it decides for each file, in which order, and that
// no decision ever loses, replaces or copies a file. No widget is involved.

#include "engine/renameengine.h"
#include "engine/renamewalk.h"
#include "names/nameparts.h"
#include "tests/support/files.h"
#include "tests/support/recordingsystemcalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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
    void changesLetterCaseOnly();
    void laterFilesSeeEarlierRenames();
    void refusesANameAnotherRowHolds();
    void refusalNeverLeavesACopy();
    void refusalSaysWhy();

    void oneSystemCallPerRename();
    void fallsBackToALinkWithoutTheNoReplaceFlag();
    void fallsBackToACheckedRenameWithoutLinks_data();
    void fallsBackToACheckedRenameWithoutLinks();

    void refusesEveryFileOfAReplacedFolder();

    void walkAsksForChangedNamesOnly();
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
    QTest::addRow("taken in other letter case") << "source.txt"
                                                << "TAKEN.txt" << RenameResult::Renamed;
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

void TestEngine::changesLetterCaseOnly()
{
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
    // The folder is opened and checked once; then one call for each file.
    QCOMPARE(calls.count(QStringLiteral("renameNoReplace")), 50);
    QCOMPARE(calls.count(QStringLiteral("openFolder")), 1);
    QCOMPARE(calls.total(), 50 + 2);
}

void TestEngine::fallsBackToALinkWithoutTheNoReplaceFlag()
{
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

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
