// The two places where the list meets the file system when it renames: the rename call
// itself, and the test whether a name is already taken in a folder.

#include "engine/directorynames.h"
#include "engine/filerename.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets or clears the file system's "immutable" flag, which makes the system refuse to
// rename a file even for root. Returns false where the file system does not support it.
bool setImmutable(const QString& path, bool immutable)
{
    // The flag ioctls act on an open descriptor rather than a path, and read-only access is enough
    // to read and set them. A failed open is reported like an unsupported file system, so the
    // caller skips.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    int flags = 0;
    // The current flags are read first so that only the immutable bit changes and every other
    // attribute bit is written back as it was.
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(descriptor);
    // The descriptor is closed whether or not either ioctl succeeded. A false result may also come
    // from lacking the privilege to set the flag.
    return done;
}

} // namespace

// Each private slot runs as one test, and a slot ending in _data fills the rows for the slot of
// the same name. The first five cover talvero::renameWithoutReplacing and the last four cover
// talvero::DirectoryNames.
class tst_FileSystem : public QObject
{
    Q_OBJECT

private slots:
    void renamesInPlace();
    void neverReplacesAnEntry_data();
    void neverReplacesAnEntry();
    void changesLetterCaseOnly();
    void refusesWhatTheSystemRefuses_data();
    void refusesWhatTheSystemRefuses();
    void refusalNeverLeavesACopy();

    void nameTakenLikeAListing_data();
    void nameTakenLikeAListing();
    void nameTakenFollowsTheOperationsOwnRenames();
    void nameTakenSeesTheFolderAnewForEachOperation();
};

// The target is a non-ASCII name with a space. The expected map shows the new name still holding
// the original contents "old.txt", so the file was moved rather than recreated.
void tst_FileSystem::renamesInPlace()
{
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {QStringLiteral("old.txt")});
    QVERIFY(talvero::renameWithoutReplacing(folder.filePath(QStringLiteral("old.txt")),
                                            folder.filePath(QStringLiteral("нова слика.txt"))));
    QCOMPARE(testsupport::snapshot(folder.path()),
             (QMap<QString, QByteArray> {{QStringLiteral("нова слика.txt"), QByteArray("old.txt")}}));
}

// Each row names an entry that already exists in the folder the test builds: a plain file, a
// hidden file, a folder with something inside, and an empty folder.
void tst_FileSystem::neverReplacesAnEntry_data()
{
    QTest::addColumn<QString>("target");
    QTest::addRow("file") << "taken.txt";
    QTest::addRow("hidden file") << ".hidden";
    QTest::addRow("folder") << "folder";
    QTest::addRow("empty folder") << "empty";
}

void tst_FileSystem::neverReplacesAnEntry()
{
    QFETCH(QString, target);

    QTemporaryDir folder;
    testsupport::createFiles(folder.path(),
                             {QStringLiteral("source.txt"),
                              QStringLiteral("taken.txt"),
                              QStringLiteral(".hidden"),
                              QStringLiteral("folder/inside.txt")});
    // The empty folder is made by hand, and after the refused rename it is also checked directly
    // to be still a folder.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("empty")));
    const auto before = testsupport::snapshot(folder.path());

    // A refusal must leave both sides alone, so the whole snapshot must equal the one taken
    // before.
    QVERIFY(!talvero::renameWithoutReplacing(folder.filePath(QStringLiteral("source.txt")), folder.filePath(target)));
    QCOMPARE(testsupport::snapshot(folder.path()), before);
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("empty"))).isDir());
}

// On a case-sensitive file system the two spellings are different names. The listing must show
// only the new spelling, with the old one neither kept nor duplicated.
void tst_FileSystem::changesLetterCaseOnly()
{
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {QStringLiteral("photo.JPG")});
    QVERIFY(talvero::renameWithoutReplacing(folder.filePath(QStringLiteral("photo.JPG")),
                                            folder.filePath(QStringLiteral("photo.jpg"))));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {QStringLiteral("photo.jpg")});
}

void tst_FileSystem::refusesWhatTheSystemRefuses_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");

    // 252 letters plus ".txt" make 256 bytes, one more than the 255 bytes a single name may take
    // on common Linux file systems.
    QTest::addRow("name of 256 bytes") << "a.txt" << QString(252, QLatin1Char('n')) + QStringLiteral(".txt");
    // U+0436 takes two bytes in UTF-8, so 128 letters are 256 bytes even though the name has only
    // 128 characters.
    QTest::addRow("128 Cyrillic letters") << "a.txt" << QString(128, QChar(0x0436));
    // An emoji cut in half: the name could not be written back under the same name.
    QTest::addRow("lone high surrogate") << "a.txt" << QStringLiteral("x") + QChar(0xD83D) + QStringLiteral(".txt");
    QTest::addRow("lone low surrogate") << "a.txt" << QChar(0xDE00) + QStringLiteral(" smile.png");
    // A system path ends at its first null byte, so this name must be refused rather than cut
    // short to "a".
    QTest::addRow("null character") << "a.txt" << QStringLiteral("a") + QChar(0) + QStringLiteral("b.txt");
    QTest::addRow("source gone") << "missing.txt"
                                 << "b.txt";
    QTest::addRow("into a missing folder") << "a.txt"
                                           << "nowhere/b.txt";
    // With an empty name the target is the folder's path followed by a slash, that is, the folder
    // itself.
    QTest::addRow("empty name") << "a.txt" << QString();
}

void tst_FileSystem::refusesWhatTheSystemRefuses()
{
    QFETCH(QString, source);
    QFETCH(QString, target);

    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {QStringLiteral("a.txt")});
    const auto before = testsupport::snapshot(folder.path());
    // The paths are joined by hand so each target reaches the rename exactly as its row gives it,
    // including the trailing slash of the empty name.
    QVERIFY(!talvero::renameWithoutReplacing(folder.path() + QLatin1Char('/') + source,
                                             folder.path() + QLatin1Char('/') + target));
    QCOMPARE(testsupport::snapshot(folder.path()), before);
}

// Where the system refuses a rename, the file must not be copied to the new name instead.
void tst_FileSystem::refusalNeverLeavesACopy()
{
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {QStringLiteral("locked.txt")});
    const QString locked = folder.filePath(QStringLiteral("locked.txt"));
    if (!setImmutable(locked, true))
        QSKIP("the file system cannot make a file immutable here");

    // The snapshot is taken while the file is still immutable, before the flag is cleared.
    const bool renamed = talvero::renameWithoutReplacing(locked, folder.filePath(QStringLiteral("copy.txt")));
    const auto after = testsupport::snapshot(folder.path());
    // The flag is cleared before the checks, because a failing QVERIFY returns at once and would
    // leave a file the temporary folder cannot delete.
    QVERIFY(setImmutable(locked, false));

    QVERIFY(!renamed);
    // Only the original file is left, with its original contents; no "copy.txt" may appear.
    QCOMPARE(after, (QMap<QString, QByteArray> {{QStringLiteral("locked.txt"), QByteArray("locked.txt")}}));
}

// A name counts as taken when a default QDir listing would show it. That excludes hidden entries,
// broken links, pipes and sockets, and matches letter case exactly. "." and ".." are taken as
// well, and a name too long to exist is free.
void tst_FileSystem::nameTakenLikeAListing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");

    QTest::addRow("file") << "a.txt" << true;
    QTest::addRow("folder") << "folder" << true;
    QTest::addRow("hidden file") << ".hidden" << false;
    QTest::addRow("hidden folder") << ".hidden folder" << false;
    QTest::addRow("free name") << "b.txt" << false;
    QTest::addRow("other letter case") << "A.TXT" << false;
    QTest::addRow("dot") << "." << true;
    QTest::addRow("dot dot") << ".." << true;
    QTest::addRow("link to a file") << "link" << true;
    QTest::addRow("dangling link") << "dangling" << false;
    QTest::addRow("named pipe") << "pipe" << false;
    QTest::addRow("socket") << "socket" << false;
    QTest::addRow("name over 255 bytes") << QString(300, QLatin1Char('n')) << false;
}

void tst_FileSystem::nameTakenLikeAListing()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);

    QTemporaryDir scratch;
    // Socket paths are short; keep the folder's path short too.
    const QString folder = scratch.path();
    testsupport::createFiles(folder, {QStringLiteral("a.txt"), QStringLiteral(".hidden"), QStringLiteral("folder/x")});
    QVERIFY(QDir(folder).mkdir(QStringLiteral(".hidden folder")));
    QVERIFY(QFile::link(folder + QStringLiteral("/a.txt"), folder + QStringLiteral("/link")));
    QVERIFY(QFile::link(folder + QStringLiteral("/gone"), folder + QStringLiteral("/dangling")));
    QVERIFY(testsupport::createPipe(folder + QStringLiteral("/pipe")));
    QVERIFY(testsupport::createSocket(folder + QStringLiteral("/socket")));

    // The rule is the one of a plain listing of the folder.
    QCOMPARE(QDir(folder).entryList().contains(name) || name == QLatin1String(".") || name == QLatin1String(".."),
             taken);

    // Every use of DirectoryNames in this file calls startOperation before isTaken.
    talvero::DirectoryNames names;
    names.startOperation();
    QCOMPARE(names.isTaken(folder, name), taken);
}

// A rename made during an operation is reported with noteRenamed, and the listing kept since the
// first isTaken must follow it instead of being read again.
void tst_FileSystem::nameTakenFollowsTheOperationsOwnRenames()
{
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    talvero::DirectoryNames names;
    names.startOperation();
    QVERIFY(names.isTaken(folder.path(), QStringLiteral("a.txt"))); // the folder is listed now

    // The rename is done outside DirectoryNames, so only noteRenamed tells it that "a.txt" is now
    // "c.txt".
    QVERIFY(QFile::rename(folder.filePath(QStringLiteral("a.txt")), folder.filePath(QStringLiteral("c.txt"))));
    names.noteRenamed(folder.path(), QStringLiteral("a.txt"), QStringLiteral("c.txt"));
    QVERIFY(names.isTaken(folder.path(), QStringLiteral("c.txt")));
    QVERIFY(!names.isTaken(folder.path(), QStringLiteral("a.txt")));

    QVERIFY(QFile::rename(folder.filePath(QStringLiteral("b.txt")), folder.filePath(QStringLiteral(".b"))));
    names.noteRenamed(folder.path(), QStringLiteral("b.txt"), QStringLiteral(".b"));
    QVERIFY(!names.isTaken(folder.path(), QStringLiteral("b.txt")));
    // Renaming to a hidden name frees the old name without taking the new one, just as a fresh
    // listing would show it.
    QVERIFY(!names.isTaken(folder.path(), QStringLiteral(".b")));
}

// A new startOperation drops what was listed before, so changes made between operations are seen.
void tst_FileSystem::nameTakenSeesTheFolderAnewForEachOperation()
{
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {QStringLiteral("a.txt")});
    talvero::DirectoryNames names;
    names.startOperation();
    QVERIFY(names.isTaken(folder.path(), QStringLiteral("a.txt")));

    // Changes made between two operations, behind the list's back.
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("a.txt"))));
    testsupport::createFiles(folder.path(), {QStringLiteral("new.txt")});
    // Without this call the listing from the first operation would still show "a.txt" and miss
    // "new.txt".
    names.startOperation();
    QVERIFY(!names.isTaken(folder.path(), QStringLiteral("a.txt")));
    QVERIFY(names.isTaken(folder.path(), QStringLiteral("new.txt")));
}

QTEST_GUILESS_MAIN(tst_FileSystem)
#include "tst_filesystem.moc"
