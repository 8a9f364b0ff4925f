// A row stands for exactly the file the user chose: never a look-alike path, never a file
// that took a listed file's place, never one file twice, and a new name never leads out of
// the file's folder.

#include "language/language.h"
#include "mainwindow/frmmainwindow.h"
#include "names/nameparts.h"
#include "table/tabela.h"
#include "tests/support/modal.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray latin1E = "\xE9"; // "é" in Latin-1: not valid UTF-8
const QByteArray replacement = "\xEF\xBF\xBD"; // U+FFFD in UTF-8: what "é" above reads as

QByteArray raw(const QString& path)
{
    return QFile::encodeName(path);
}

// Runs the work, answering every message box it opens; returns what the boxes said.
QString boxesDuring(const std::function<void()>& work)
{
    QStringList texts;
    const testsupport::ModalAnswer answer(
        [&texts](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts.append(box->text());
                box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)->click();
            }
        },
        testsupport::ModalAnswer::Times::Every);
    work();
    return texts.join(QLatin1Char('\n'));
}

QString leftOutLine(int count)
{
    return QStringLiteral("Names that are not valid text in the system's encoding: %1").arg(count);
}

// A temporary folder that is emptied by raw names, which QTemporaryDir cannot do.
struct RawFolder
{
    ~RawFolder() { testsupport::removeRawContents(raw(dir.path())); }
    QByteArray path(const QByteArray& relative = QByteArray()) const
    {
        return relative.isEmpty() ? raw(dir.path()) : raw(dir.path()) + '/' + relative;
    }
    QTemporaryDir dir;
};

} // namespace

class TestSafety : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void twinFolderIsNeverTouched_data();
    void twinFolderIsNeverTouched();
    void chosenLookAlikeIsLeftOut();
    void folderSwappedForALink();
    void fileReplacedUnderItsName();
    void oneFileOneRow_data();
    void oneFileOneRow();
    void newNameNeverLeavesItsFolder_data();
    void newNameNeverLeavesItsFolder();
    void relativePathsAreMadeAbsolute();
    void emptiedNameSaysSo();
    void pathsTooLongAreCounted();
    void doubleClickOnRenameIsOneRequest();
    void runningNumberStopsAtTheTop();
    void markKeepsBlanksOfNames_data();
    void markKeepsBlanksOfNames();
    void reasonsAreTranslated_data();
    void reasonsAreTranslated();
};

void TestSafety::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("talvero.*.debug=false"));
}

void TestSafety::twinFolderIsNeverTouched_data()
{
    QTest::addColumn<bool>("deleteFromDisk");
    QTest::addRow("delete from disk") << true;
    QTest::addRow("rename") << false;
}

// "vacances" + Latin-1 "é" reads as "vacances" + U+FFFD, the name of its twin. Dropped,
// neither the folder nor its files may stand for the twin's.
void TestSafety::twinFolderIsNeverTouched()
{
    QFETCH(bool, deleteFromDisk);
    RawFolder root;
    const QByteArray undecodable = root.path("vacances" + latin1E);
    const QByteArray twin = root.path("vacances" + replacement);
    QVERIFY(testsupport::createRawFolder(undecodable));
    QVERIFY(testsupport::createRawFolder(twin));
    for (const QByteArray& name : {QByteArray("a.txt"), QByteArray("b.txt")}) {
        QVERIFY(testsupport::createRawFile(undecodable + '/' + name, "undecodable " + name));
        QVERIFY(testsupport::createRawFile(twin + '/' + name, "twin " + name));
    }

    Tabela table;
    QString said = boxesDuring([&] { QVERIFY(testsupport::dropLocalPaths(table, {undecodable})); });
    QCOMPARE(table.rowCount(), 0);
    QVERIFY2(said.split(QLatin1Char('\n')).contains(leftOutLine(1)), qPrintable(said));

    said = boxesDuring([&] { QVERIFY(testsupport::dropLocalPaths(table, {root.path()})); });
    QVERIFY2(said.split(QLatin1Char('\n')).contains(leftOutLine(1)), qPrintable(said));
    QCOMPARE(testsupport::sorted(table.listedPaths()),
             (QStringList {QFile::decodeName(twin + "/a.txt"), QFile::decodeName(twin + "/b.txt")}));

    testsupport::selectRows(table, {0, 1});
    if (deleteFromDisk) {
        said = boxesDuring([&] { table.deleteSelectedFromDisk(); });
        QCOMPARE(table.rowCount(), 0);
    } else {
        table.table_ubaci(QStringLiteral("x"), true, false, false, 0);
    }
    const QMap<QByteArray, QByteArray> left = testsupport::rawSnapshot(root.path());
    QCOMPARE(left.value("vacances" + latin1E + "/a.txt"), QByteArray("undecodable a.txt"));
    QCOMPARE(left.value("vacances" + latin1E + "/b.txt"), QByteArray("undecodable b.txt"));
    if (deleteFromDisk) {
        QCOMPARE(left.size(), 2);
    } else {
        QCOMPARE(left.value("vacances" + replacement + "/xa.txt"), QByteArray("twin a.txt"));
        QCOMPARE(left.size(), 4);
    }
}

// The file dialog shows a name that is not valid text with a replacement character: the
// text it returns reads the same as the twin's, so it cannot tell which the user chose.
void TestSafety::chosenLookAlikeIsLeftOut()
{
    RawFolder root;
    QVERIFY(testsupport::createRawFile(root.path("note" + latin1E + ".txt"), "undecodable"));
    QVERIFY(testsupport::createRawFile(root.path("note" + replacement + ".txt"), "twin"));
    QVERIFY(testsupport::createRawFile(root.path("plain " + replacement + ".txt"), "no look-alike"));

    Tabela table;
    const QString said = boxesDuring([&] {
        table.addFiles({QFile::decodeName(root.path("note" + latin1E + ".txt")),
                        QFile::decodeName(root.path("note" + replacement + ".txt")),
                        QFile::decodeName(root.path("plain " + replacement + ".txt"))});
    });
    QVERIFY2(said.split(QLatin1Char('\n')).contains(leftOutLine(2)), qPrintable(said));
    QCOMPARE(table.listedPaths(), QStringList {QFile::decodeName(root.path("plain " + replacement + ".txt"))});
}

// The files were listed in "photos"; then another program moved "photos" away and put a
// link to another folder in its place. Nothing in the other folder may be renamed or deleted.
void TestSafety::folderSwappedForALink()
{
    QTemporaryDir root;
    testsupport::createFiles(root.path(),
                             {QStringLiteral("photos/a.txt"),
                              QStringLiteral("photos/b.txt"),
                              QStringLiteral("other/a.txt"),
                              QStringLiteral("other/b.txt")});
    Tabela table;
    QVERIFY(testsupport::dropUrls(table, testsupport::urlsFor(root.path(), {QStringLiteral("photos")})));
    QCOMPARE(table.rowCount(), 2);
    QVERIFY(QDir(root.path()).rename(QStringLiteral("photos"), QStringLiteral("photos.moved")));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("other")), root.filePath(QStringLiteral("photos"))));
    const auto before = testsupport::folderContents(root.path());

    testsupport::selectRows(table, {0, 1});
    table.table_ubaci(QStringLiteral("x"), true, false, false, 0);
    QCOMPARE(testsupport::folderContents(root.path()), before);
    for (int row = 0; row < 2; ++row) {
        QVERIFY(testsupport::hasWarningIcon(*table.item(row, 0)));
        QCOMPARE(testsupport::shownText(table.item(row, 0)->toolTip()),
                 QStringLiteral("File: ") + table.listedPaths().at(row) + QStringLiteral(" doesn't exists!"));
    }

    testsupport::selectRows(table, {0, 1});
    boxesDuring([&] { table.deleteSelectedFromDisk(); });
    QCOMPARE(testsupport::folderContents(root.path()), before);
    QCOMPARE(table.rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        QVERIFY(testsupport::hasWarningIcon(*table.item(row, 0)));
        QVERIFY(table.item(row, 0)->toolTip().endsWith(
            QStringLiteral("The folder at this path is not the one the file was listed in")));
    }
}

// Another program saved a new file under a listed name, in the listed folder: it holds the
// name and folder the user chose, so a rename may take it; a deletion may not.
void TestSafety::fileReplacedUnderItsName()
{
    testsupport::ListedFolder folder({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    for (const QString& name : {QStringLiteral("a.txt"), QStringLiteral("b.txt")}) {
        QVERIFY(QFile::remove(folder.path(name)));
        QFile replaced(folder.path(name));
        QVERIFY(replaced.open(QIODevice::WriteOnly));
        replaced.write("new " + name.toUtf8());
    }

    testsupport::selectRows(folder.table, {0});
    folder.table.table_ubaci(QStringLiteral("x"), true, false, false, 0);
    QCOMPARE(testsupport::readFile(folder.path(QStringLiteral("xa.txt"))), QByteArray("new a.txt"));

    testsupport::selectRows(folder.table, {1});
    boxesDuring([&] { folder.table.deleteSelectedFromDisk(); });
    QCOMPARE(testsupport::readFile(folder.path(QStringLiteral("b.txt"))), QByteArray("new b.txt"));
    QVERIFY(testsupport::hasWarningIcon(*folder.table.item(1, 0)));
    QVERIFY(folder.table.item(1, 0)->toolTip().endsWith(
        QStringLiteral("Another file or folder has taken the listed file's place")));
}

void TestSafety::oneFileOneRow_data()
{
    QTest::addColumn<bool>("dropped");
    QTest::addRow("open files") << false;
    QTest::addRow("drop") << true;
}

// Five spellings of one file are one row; two hard links are two names, so two rows.
void TestSafety::oneFileOneRow()
{
    QFETCH(bool, dropped);
    QTemporaryDir root;
    testsupport::createFiles(root.path(), {QStringLiteral("real/a.txt")});
    const QString real = root.filePath(QStringLiteral("real"));
    QVERIFY(QFile::link(real, root.filePath(QStringLiteral("viasym"))));
    QVERIFY(::link(raw(real + QStringLiteral("/a.txt")), raw(real + QStringLiteral("/one.txt"))) == 0);
    QVERIFY(::link(raw(real + QStringLiteral("/a.txt")), raw(real + QStringLiteral("/two.txt"))) == 0);

    const QStringList spellings {
        real + QStringLiteral("/a.txt"),
        real + QStringLiteral("/./a.txt"),
        real + QStringLiteral("//a.txt"),
        real + QStringLiteral("/../real/a.txt"),
        root.filePath(QStringLiteral("viasym/a.txt")),
        real + QStringLiteral("/one.txt"),
        real + QStringLiteral("/two.txt"),
    };
    Tabela table;
    if (dropped) {
        QList<QByteArray> paths;
        for (const QString& spelling : spellings)
            paths.append(raw(spelling));
        QVERIFY(testsupport::dropLocalPaths(table, paths));
    } else {
        table.addFiles(spellings);
    }
    QCOMPARE(table.listedPaths(),
             (QStringList {real + QStringLiteral("/a.txt"),
                           real + QStringLiteral("/one.txt"),
                           real + QStringLiteral("/two.txt")}));

    // ".." is resolved on the disk: through a link it leads out of the link's target.
    Tabela other;
    other.addFiles({root.filePath(QStringLiteral("viasym/../real/a.txt"))});
    QCOMPARE(other.listedPaths(), QStringList {QDir(root.path()).canonicalPath() + QStringLiteral("/real/a.txt")});
}

// The panel keeps separators out of what it passes on; the list holds to the same rule for
// whatever reaches it, so that a file never leaves its folder.
void TestSafety::newNameNeverLeavesItsFolder_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");

    QTest::addRow("into a subfolder") << "a"
                                      << "sub/a";
    QTest::addRow("up a folder") << "a"
                                 << "../a";
    QTest::addRow("into the root") << "a"
                                   << "/";
}

void TestSafety::newNameNeverLeavesItsFolder()
{
    QFETCH(QString, search);
    QFETCH(QString, replacement);

    QTemporaryDir outer;
    testsupport::createFiles(outer.path(), {QStringLiteral("inner/a.txt"), QStringLiteral("inner/sub/keep.txt")});
    const auto before = testsupport::snapshot(outer.path());
    Tabela table;
    table.addFiles({outer.filePath(QStringLiteral("inner/a.txt"))});
    testsupport::selectRows(table, {0});
    table.table_zamena(search, replacement);

    QCOMPARE(testsupport::snapshot(outer.path()), before);
    QVERIFY(testsupport::hasWarningIcon(*table.item(0, 0)));
    QVERIFY(testsupport::shownText(table.item(0, 0)->toolTip()).endsWith(testsupport::reasons::impossibleName));

    // The insert slot, given a separator, holds to the same rule.
    table.table_ubaci(QStringLiteral("/x"), false, true, false, 0);
    QCOMPARE(testsupport::snapshot(outer.path()), before);
}

void TestSafety::relativePathsAreMadeAbsolute()
{
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {QStringLiteral("a.txt")});
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    Tabela table;
    table.addFiles({QStringLiteral("a.txt")});
    QDir::setCurrent(previous);

    QCOMPARE(table.listedPaths(), QStringList {QDir(folder.path()).absoluteFilePath(QStringLiteral("a.txt"))});
    testsupport::selectRows(table, {0});
    table.table_ubaci(QStringLiteral("x"), true, false, false, 0);
    QCOMPARE(testsupport::folderContents(folder.path()), QStringList {QStringLiteral("xa.txt <- a.txt")});
}

// Deleting every character of "README" empties its name: the mark says so in words.
void TestSafety::emptiedNameSaysSo()
{
    testsupport::ListedFolder folder({QStringLiteral("README")});
    testsupport::selectRows(folder.table, {0});
    folder.table.table_obrisi(false, QString(), true, 0, 0, true);
    QCOMPARE(testsupport::snapshot(folder.dir.path()).keys(), QStringList {QStringLiteral("README")});
    QCOMPARE(testsupport::shownText(folder.table.item(0, 0)->toolTip()),
             testsupport::refusedText(folder.path(QStringLiteral("README")),
                                      folder.dir.path() + QLatin1Char('/'),
                                      testsupport::reasons::impossibleName));
}

// A tree deeper than the longest path the system takes: the files below the limit are
// listed, the others counted.
void TestSafety::pathsTooLongAreCounted()
{
    RawFolder root;
    testsupport::createFiles(root.dir.path(), {QStringLiteral("top.txt")});
    int folder = ::open(root.path().constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(folder >= 0);
    const QByteArray level(200, 'd');
    qsizetype depth = root.path().size();
    int listable = 1;
    int tooLong = 0;
    for (int i = 0; i < 25; ++i) {
        QVERIFY(::mkdirat(folder, level.constData(), 0755) == 0);
        const int inner = ::openat(folder, level.constData(), O_RDONLY | O_DIRECTORY);
        ::close(folder);
        folder = inner;
        QVERIFY(folder >= 0);
        depth += 1 + level.size();
        const int file = ::openat(folder, "f.txt", O_WRONLY | O_CREAT, 0644);
        QVERIFY(file >= 0);
        ::close(file);
        // A folder too long is counted once, and not entered.
        if (depth + 6 <= 4095)
            ++listable;
        else if (depth <= 4095)
            ++tooLong;
        else
            break;
    }
    ::close(folder);
    if (depth <= 4095)
        ++tooLong; // the last folder's own name made the path too long
    Tabela table;
    const QString said = boxesDuring([&] { QVERIFY(testsupport::dropLocalPaths(table, {root.path()})); });
    QCOMPARE(table.rowCount(), listable);
    QVERIFY2(said.contains(QStringLiteral("Paths longer than the system allows: ")), qPrintable(said));
}

// A double-click on "Rename" runs the operation once.
void TestSafety::doubleClickOnRenameIsOneRequest()
{
    QTemporaryDir folder;
    testsupport::createFiles(folder.path(), {QStringLiteral("a.txt")});
    frmMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Tabela* table = testsupport::fileTableOf(window);
    table->addFiles({folder.filePath(QStringLiteral("a.txt"))});
    testsupport::selectRows(*table, {0});
    window.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(4);

    auto* rename = window.findChild<QToolButton*>(QStringLiteral("tbRename"));
    const QPointF centre = QRectF(rename->rect()).center();
    const QPointF global = rename->mapToGlobal(centre);
    for (const QEvent::Type type : {QEvent::MouseButtonPress,
                                    QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QCoreApplication::postEvent(rename,
                                    new QMouseEvent(type, centre, global, Qt::LeftButton, held, Qt::NoModifier));
    }
    QCoreApplication::processEvents();
    QTRY_COMPARE(testsupport::folderContents(folder.path()), QStringList {QStringLiteral("01a.txt <- a.txt")});
}

// The running number is a 32-bit number; at its top it stays there.
void TestSafety::runningNumberStopsAtTheTop()
{
    testsupport::ListedFolder folder({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    testsupport::selectRows(folder.table, {0, 1});
    folder.table.table_serijalizovanje(INT_MAX - 1, 5, true, false, false, 0);
    QCOMPARE(testsupport::folderContents(folder.dir.path()),
             (QStringList {QStringLiteral("2147483646a.txt <- a.txt"), QStringLiteral("2147483647b.txt <- b.txt")}));
}

void TestSafety::markKeepsBlanksOfNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("two leading blanks") << "  img'";
    QTest::addRow("two blanks inside") << "b)  :x";
    QTest::addRow("a trailing blank") << "last ";
    QTest::addRow("a tab") << "a\tb";
}

// Rich text folds a run of blanks into one; a mark shows every name as it is on the disk.
void TestSafety::markKeepsBlanksOfNames()
{
    QFETCH(QString, name);
    testsupport::ListedFolder folder({name});
    folder.createUnlisted({QStringLiteral("x") + name});
    testsupport::selectRows(folder.table, {0});
    folder.table.table_ubaci(QStringLiteral("x"), true, false, false, 0);
    QCOMPARE(testsupport::shownText(folder.table.item(0, 0)->toolTip()),
             testsupport::nameTakenText(folder.path(name), folder.path(QStringLiteral("x") + name)));
}

void TestSafety::reasonsAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reason");
    QTest::addRow("Cyrillic") << "sr_RS"
                              << "Име је предугачко за систем датотека";
    QTest::addRow("Latin") << "sr_RS@latin"
                           << "Ime je predugačko za sistem datoteka";
}

// A refusal says why in the user's language.
void TestSafety::reasonsAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, reason);
    const talvero::InstalledCatalogues catalogues(language);
    testsupport::ListedFolder folder({QStringLiteral("a.txt")});
    testsupport::selectRows(folder.table, {0});
    folder.table.table_ubaci(QString(252, QLatin1Char('x')), true, false, false, 0);
    QVERIFY(testsupport::shownText(folder.table.item(0, 0)->toolTip()).endsWith(QStringLiteral("\n\n") + reason));
}

QTEST_MAIN(TestSafety)
#include "tst_safety.moc"
