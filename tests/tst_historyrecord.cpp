// What a finished rename was, kept compact for the history, and the renames that take it back
// or make it again. No widget and no disk is involved.

#include "history/renamerecord.h"
#include "history/replay.h"
#include "names/nameparts.h"

#include <QTest>

using talvero::FileIdentity;
using talvero::RenamedFile;
using talvero::RenameRecord;
using talvero::RenameRequest;
using talvero::Replay;

// Lets Replay values be stored in a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(talvero::Replay)

namespace {

// A file identity marked known, built from a device, an inode and an optional birth value that
// defaults to 0.
FileIdentity identity(quint64 device, quint64 inode, quint64 born = 0)
{
    return FileIdentity {device, inode, born, true};
}

// Two folder identities on one device: photos with a large birth value, music with none.
const FileIdentity photos = identity(2049, 100, 1700000000123456789u);
const FileIdentity music = identity(2049, 200);

// Turns a RenamedFile back into the request that made it: both paths are the folder joined with a
// name, and the folder and file identities pass through unchanged.
RenameRequest renamed(const QString& folder, const FileIdentity& folderIdentity, const RenamedFile& file)
{
    return RenameRequest {talvero::joinDirectory(folder, file.oldName),
                          talvero::joinDirectory(folder, file.newName),
                          folderIdentity,
                          file.file};
}

// A rename of the files, each in the folder given with it.
RenameRecord recordOf(const QList<RenamedFile>& files)
{
    // Builds the request list the rename itself would have made and records it through
    // RenameRecord::of, which is how every test here makes a record.
    QList<RenameRequest> requests;
    for (const RenamedFile& file : files)
        requests.append(renamed(file.folderPath, file.folder, file));
    return RenameRecord::of(requests);
}

QList<RenamedFile> filesOf(const RenameRecord& record)
{
    // Unpacks a record with at() in index order, so that whole lists can be compared.
    QList<RenamedFile> files;
    for (qsizetype i = 0; i < record.size(); ++i)
        files.append(record.at(i));
    return files;
}

// Three files in two folders, the first folder's files apart.
const QList<RenamedFile> threeFiles {
    {QStringLiteral("/home/ana/photos"),
     photos,
     identity(2049, 7, 1700000000000000001u),
     QStringLiteral("a.jpg"),
     QStringLiteral("xa.jpg")},
    {QStringLiteral("/home/ana/music"), music, identity(2049, 8), QStringLiteral("b.ogg"), QStringLiteral("xb.ogg")},
    {QStringLiteral("/home/ana/photos"), photos, identity(2049, 9), QStringLiteral("c.jpg"), QStringLiteral("xc.jpg")},
};

QString shown(const RenamedFile& file)
{
    // Puts every field of the file on one line, so a failing QCOMPARE shows which one differs. The
    // folder identity is left out; callers append it where they need it.
    return QStringLiteral("%1 [%2:%3:%4 %5] %6 -> %7")
        .arg(file.folderPath)
        .arg(file.file.device)
        .arg(file.file.inode)
        .arg(file.file.born)
        .arg(file.file.known)
        .arg(file.oldName, file.newName);
}

} // namespace

class TestHistoryRecord : public QObject
{
    Q_OBJECT

private slots:
    void keepsNamesExactly_data();
    void keepsNamesExactly();
    void keepsFoldersAndIdentities();
    void partsKeepTheirFiles_data();
    void partsKeepTheirFiles();
    void staysCompact();

    void replayRequests_data();
    void replayRequests();
    void followsAMovedFolder();
    void splitAfterCancel_data();
    void splitAfterCancel();
    void stepToDrop_data();
    void stepToDrop();
};

void TestHistoryRecord::keepsNamesExactly_data()
{
    // Each row is an old and a new name that share a prefix, a suffix, a middle part, both ends or
    // nothing; the later rows hold text that a name read from disk may contain.
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("newName");

    QTest::addRow("prefix") << "IMG_0001.JPG"
                            << "xIMG_0001.JPG";
    QTest::addRow("suffix") << "README"
                            << "READMEx";
    QTest::addRow("inside") << "a.b.txt"
                            << "a.NEW.b.txt";
    QTest::addRow("nothing shared") << "one.txt"
                                    << "2";
    QTest::addRow("letter case") << "Ђурђевдан.txt"
                                 << "ЂУРЂЕВДАН.txt";
    // "aaaa" is both a prefix and a suffix of "aaaaaa", so the shared head and tail overlap: 4 + 4
    // letters against a length of 6.
    QTest::addRow("repeated letters") << "aaaa"
                                      << "aaaaaa";
    // "abc" is both the head and the tail of "abcabc", so the new name is shorter than the parts
    // the two names share, taken together.
    QTest::addRow("shorter") << "abcabc"
                             << "abc";
    // Two emoji that share the first half of their surrogate pair, and the second.
    QTest::addRow("emoji sharing a high surrogate") << QStringLiteral("a\U0001F600b") << QStringLiteral("a\U0001F601b");
    QTest::addRow("emoji sharing a low surrogate") << QStringLiteral("a\U0001F600") << QStringLiteral("a\U0001E600");
    // A name read from the disk that is not valid text.
    QTest::addRow("lone surrogate") << QStringLiteral("x") + QChar(0xD800) + QStringLiteral(".txt")
                                    << QStringLiteral("y") + QChar(0xD800) + QStringLiteral(".txt");
    // A lone low surrogate placed in front of an otherwise unchanged name.
    QTest::addRow("lone surrogate added") << "plain.txt" << QChar(0xDC00) + QStringLiteral("plain.txt");
    // U+FFFD followed by the noncharacter U+FFFE, against the noncharacter U+FFFF.
    QTest::addRow("replacement and non-characters")
        << QStringLiteral("\uFFFD\uFFFE.txt") << QStringLiteral("\uFFFF.txt");
    // Names of 300 and 254 UTF-16 units, both longer than 255.
    QTest::addRow("long names") << QString(300, QChar(0x0436))
                                << QString(250, QLatin1Char('n')) + QStringLiteral(".txt");
}

// Every name comes back exactly as it was given, whatever it shares with the other one.
void TestHistoryRecord::keepsNamesExactly()
{
    QFETCH(QString, oldName);
    QFETCH(QString, newName);

    // The file's birth value, 5, differs from its folder's, so a mix-up of the two identities
    // shows.
    const RenamedFile file {QStringLiteral("/home/ana/photos"), photos, identity(2049, 42, 5), oldName, newName};
    // Between two other files, so that a name read past its end shows.
    const RenameRecord record = recordOf({threeFiles.at(0), file, threeFiles.at(1)});
    QCOMPARE(record.size(), 3);
    // shown is compared first so that a mismatch prints the fields; == then checks the whole
    // value.
    QCOMPARE(shown(record.at(1)), shown(file));
    QVERIFY(record.at(1) == file);
    // The neighbours must come back intact too.
    QVERIFY(record.at(0) == threeFiles.at(0));
    QVERIFY(record.at(2) == threeFiles.at(1));
}

// Each file keeps its own folder (two folders of one path are two folders) and its identity,
// also one the compact form does not hold.
void TestHistoryRecord::keepsFoldersAndIdentities()
{
    // Same device as photos but another inode: a different folder now at the same path.
    const FileIdentity replacedPhotos = identity(2049, 300);
    // Beside the three usual files: a replaced folder, a file on another device, a file with an
    // unknown identity, and a relative folder path with an unknown folder identity.
    const QList<RenamedFile> files {
        threeFiles.at(0),
        threeFiles.at(1),
        {QStringLiteral("/home/ana/photos"),
         replacedPhotos,
         identity(2049, 10),
         QStringLiteral("d"),
         QStringLiteral("e")},
        {QStringLiteral("/home/ana/photos"),
         photos,
         identity(77, 11, 3),
         QStringLiteral("on another drive"),
         QStringLiteral("x")},
        {QStringLiteral("/home/ana/photos"), photos, FileIdentity(), QStringLiteral("unknown"), QStringLiteral("y")},
        {QStringLiteral("relative"), FileIdentity(), identity(2049, 12), QStringLiteral("f"), QStringLiteral("g")},
        threeFiles.at(2),
    };
    const RenameRecord record = recordOf(files);
    QCOMPARE(record.size(), files.size());
    for (qsizetype i = 0; i < files.size(); ++i)
        QCOMPARE(shown(record.at(i)) + QString::number(record.at(i).folder.inode),
                 shown(files.at(i)) + QString::number(files.at(i).folder.inode));
    // A full comparison as well, for the fields that shown does not print.
    QVERIFY(filesOf(record) == files);
}

void TestHistoryRecord::partsKeepTheirFiles_data()
{
    // from and count as QList::mid takes them, where a count of -1 means up to the end.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("count");

    QTest::addRow("all") << 0 << -1;
    QTest::addRow("the first") << 0 << 1;
    QTest::addRow("from the second on") << 1 << -1;
    QTest::addRow("the middle ones") << 2 << 3;
    QTest::addRow("the last") << 6 << 1;
    // There are seven files, so index 7 is one past the last and the part is empty.
    QTest::addRow("past the end") << 7 << -1;
    // 5 + 10 passes the end, so the expected part is clipped to the two files at 5 and 6.
    QTest::addRow("more than there are") << 5 << 10;
}

void TestHistoryRecord::partsKeepTheirFiles()
{
    QFETCH(int, from);
    QFETCH(int, count);

    // Seven files: the three usual ones, then four in /d, with another device, an unknown
    // identity, non-Latin names and a change of letter case.
    QList<RenamedFile> files = threeFiles;
    files.append({QStringLiteral("/d"), music, identity(9, 1), QStringLiteral("other drive"), QStringLiteral("z")});
    files.append({QStringLiteral("/d"), music, FileIdentity(), QStringLiteral("unknown"), QStringLiteral("u")});
    files.append({QStringLiteral("/d"), music, identity(2049, 2), QStringLiteral("ж"), QStringLiteral("жж")});
    files.append({QStringLiteral("/d"), music, identity(2049, 3), QStringLiteral("last"), QStringLiteral("LAST")});
    // The part of the record must hold the same files as the same mid of the list.
    const RenameRecord part = recordOf(files).mid(from, count);
    QVERIFY(filesOf(part) == files.mid(from, count));
    // A part of a part.
    QVERIFY(filesOf(part.mid(1)) == files.mid(from, count).mid(1));
}

// A history of fifty renames of every listed file: each file of a step takes a few dozen bytes.
void TestHistoryRecord::staysCompact()
{
    // 10000 requests in one folder, with names that differ only in a six-digit counter, each with
    // its own inode and birth value.
    QList<RenameRequest> requests;
    for (int i = 0; i < 10000; ++i) {
        const QString name = QStringLiteral("IMG_%1 holiday.jpg").arg(i, 6, 10, QLatin1Char('0'));
        requests.append({QStringLiteral("/home/ana/photos/") + name,
                         QStringLiteral("/home/ana/photos/x") + name,
                         photos,
                         identity(2049, 1000 + i, 1700000000000000000u + i)});
    }
    const RenameRecord record = RenameRecord::of(requests);
    // Bytes per file, by integer division of memoryUsed by the number of files.
    const qsizetype perFile = record.memoryUsed() / record.size();
    QVERIFY2(perFile <= 64, qPrintable(QString::number(perFile)));
    // The last file still yields its full new name, so nothing was lost in the compact form.
    QCOMPARE(record.at(9999).newName, QStringLiteral("xIMG_009999 holiday.jpg"));
}

void TestHistoryRecord::replayRequests_data()
{
    // renames lists the requests in the order replayRequests must give them, as "old path -> new
    // path".
    QTest::addColumn<Replay>("replay");
    QTest::addColumn<QStringList>("renames");

    // A take-back runs from the last file and renames new names to old ones.
    QTest::addRow("take back") << Replay::TakeBack
                               << QStringList {QStringLiteral("/home/ana/photos/xc.jpg -> /home/ana/photos/c.jpg"),
                                               QStringLiteral("/home/ana/music/xb.ogg -> /home/ana/music/b.ogg"),
                                               QStringLiteral("/home/ana/photos/xa.jpg -> /home/ana/photos/a.jpg")};
    // A repeat runs from the first file, from old names to new ones, in the order of the first
    // rename.
    QTest::addRow("repeat") << Replay::Repeat
                            << QStringList {QStringLiteral("/home/ana/photos/a.jpg -> /home/ana/photos/xa.jpg"),
                                            QStringLiteral("/home/ana/music/b.ogg -> /home/ana/music/xb.ogg"),
                                            QStringLiteral("/home/ana/photos/c.jpg -> /home/ana/photos/xc.jpg")};
}

// Taken back from the last file, repeated from the first; each rename asks for the very file
// the rename moved, in the folder it was in.
void TestHistoryRecord::replayRequests()
{
    QFETCH(Replay, replay);
    QFETCH(QStringList, renames);

    const QList<RenameRequest> requests = talvero::replayRequests(recordOf(threeFiles), replay);
    QStringList made;
    for (const RenameRequest& request : requests)
        made.append(request.oldPath + QStringLiteral(" -> ") + request.newPath);
    QCOMPARE(made, renames);
    for (qsizetype i = 0; i < requests.size(); ++i) {
        // Maps request i to the file it replays: for TakeBack with three files, request 0 is file
        // 2 (c.jpg) and request 2 is file 0.
        const RenamedFile& file = threeFiles.at(replay == Replay::TakeBack ? threeFiles.size() - 1 - i : i);
        QVERIFY(requests.at(i).folder == file.folder);
        QVERIFY(requests.at(i).file == file.file);
        // The identity stays marked known after the replay.
        QVERIFY(requests.at(i).file.known);
    }
}

void TestHistoryRecord::followsAMovedFolder()
{
    // The take-back request for c.jpg, which comes first because a take-back starts from the last
    // file.
    const RenameRequest request = talvero::replayRequests(recordOf(threeFiles), Replay::TakeBack).constFirst();
    // Only the folder part of both paths changes: xc.jpg and c.jpg now sit in the new folder, and
    // the folder and file identities are untouched.
    const RenameRequest moved = talvero::inFolder(request, QStringLiteral("/media/backup/pictures"));
    QCOMPARE(moved.oldPath, QStringLiteral("/media/backup/pictures/xc.jpg"));
    QCOMPARE(moved.newPath, QStringLiteral("/media/backup/pictures/c.jpg"));
    QVERIFY(moved.folder == request.folder);
    QVERIFY(moved.file == request.file);
}

void TestHistoryRecord::splitAfterCancel_data()
{
    QTest::addColumn<Replay>("replay");
    QTest::addColumn<QList<bool>>("handled"); // by replay request: the take-back starts at the last file
    QTest::addColumn<QStringList>("done");
    QTest::addColumn<QStringList>("undone");

    const QString a = QStringLiteral("a.jpg");
    const QString b = QStringLiteral("b.ogg");
    const QString c = QStringLiteral("c.jpg");
    // With an empty handled list no request counts as handled: a take-back leaves all three files
    // in done, a repeat leaves all three in undone.
    QTest::addRow("take back, none") << Replay::TakeBack << QList<bool> {} << QStringList {a, b, c} << QStringList {};
    QTest::addRow("take back, the last") << Replay::TakeBack << QList<bool> {true} << QStringList {a, b}
                                         << QStringList {c};
    QTest::addRow("take back, two") << Replay::TakeBack << QList<bool> {true, true} << QStringList {a}
                                    << QStringList {b, c};
    // handled holds one flag per replay request. For TakeBack, request 2 is a.jpg, so a alone is
    // undone, and b and c stay done, in record order.
    QTest::addRow("take back, the first only")
        << Replay::TakeBack << QList<bool> {false, false, true} << QStringList {b, c} << QStringList {a};
    QTest::addRow("repeat, none") << Replay::Repeat << QList<bool> {} << QStringList {} << QStringList {a, b, c};
    QTest::addRow("repeat, the first") << Replay::Repeat << QList<bool> {true} << QStringList {a} << QStringList {b, c};
    QTest::addRow("repeat, two") << Replay::Repeat << QList<bool> {true, true} << QStringList {a, b} << QStringList {c};
    // For Repeat, request 2 is c.jpg, so c alone is done.
    QTest::addRow("repeat, the last only")
        << Replay::Repeat << QList<bool> {false, false, true} << QStringList {c} << QStringList {a, b};
}

// A cancelled replay leaves the files the rename still holds first, the others after them.
void TestHistoryRecord::splitAfterCancel()
{
    QFETCH(Replay, replay);
    QFETCH(QList<bool>, handled);
    QFETCH(QStringList, done);
    QFETCH(QStringList, undone);

    // done holds the files still at their new names, and undone the ones back at their old names.
    const talvero::SplitRecord split = talvero::splitAfterCancel(recordOf(threeFiles), replay, handled);
    // Old names in record order, which is how both parts are compared.
    const auto oldNames = [](const RenameRecord& record) {
        QStringList names;
        for (const RenamedFile& file : filesOf(record))
            names.append(file.oldName);
        return names;
    };
    QCOMPARE(oldNames(split.done), done);
    QCOMPARE(oldNames(split.undone), undone);
}

void TestHistoryRecord::stepToDrop_data()
{
    // count steps, of which index are done; the two protected steps are the parts of a split.
    // dropped is the step to remove, or -1 for none.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("firstProtected");
    QTest::addColumn<int>("lastProtected");
    QTest::addColumn<int>("dropped");

    // Fifty steps all undone, the first redone halfway: the part redone is step 0.
    QTest::addRow("redo of the first, cancelled") << 51 << 1 << 0 << 1 << 50;
    // Step 50, the farthest to redo, is dropped, and both parts are kept.
    QTest::addRow("redo in the middle, cancelled") << 51 << 21 << 20 << 21 << 50;
    // The split step was the farthest one to redo: the oldest step done gives way.
    QTest::addRow("redo of the last, cancelled") << 51 << 50 << 49 << 50 << 0;
    QTest::addRow("undo of the last, cancelled") << 51 << 50 << 49 << 50 << 0;
    QTest::addRow("undo in the middle, cancelled") << 51 << 30 << 29 << 30 << 50;
    // With index 51 of 51 there is no step to redo, and the last step is protected, so step 0
    // goes.
    QTest::addRow("nothing to redo") << 51 << 51 << 49 << 50 << 0;
    // The rows agree with one rule: drop the last step unless it is protected, else the first,
    // else none. Here the last step, 2, is free.
    QTest::addRow("the oldest is protected") << 3 << 2 << 0 << 1 << 2;
    // Both steps are protected, so nothing can be dropped and -1 comes back.
    QTest::addRow("nothing but protected steps") << 2 << 1 << 0 << 1 << -1;
}

void TestHistoryRecord::stepToDrop()
{
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(int, firstProtected);
    QFETCH(int, lastProtected);
    QFETCH(int, dropped);

    QCOMPARE(talvero::stepToDrop(count, index, firstProtected, lastProtected), dropped);
}

QTEST_GUILESS_MAIN(TestHistoryRecord)
#include "tst_historyrecord.moc"
