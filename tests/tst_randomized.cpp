// Random sequences of every user command, interleaved with changes made behind the
// list's back, checked after every step against a model of what must be true: the rows
// name their files, no file is ever lost, copied or overwritten, no file the user did not
// list is touched (inside or outside the test folder), and every row that failed says why.
//
// The tree holds names that are not valid text (with look-alike twins that are), and the
// faults include a listed file replaced by another, and a folder swapped for a link. On Windows,
// where every name is text and folders ignore letter case, the model follows the system's name
// rules and letter case, and folders are not swapped for links (Windows makes shortcut files).
//
// TALVERO_RANDOM_SEED picks the first seed, TALVERO_RANDOM_SEQUENCES and
// TALVERO_RANDOM_STEPS the length of the run; a failure names the seed that reproduces it.

#include "engine/batchorder.h"
#include "engine/batchrun.h"
#include "history/batchrecord.h"
#include "history/recovery.h"
#include "mainwindow/frmmainwindow.h"
#include "names/filenameorder.h"
#include "names/forbiddencharacters.h"
#include "names/nameparts.h"
#include "names/namerules.h"
#include "names/patternreplace.h"
#include "names/windowsnames.h"
#include "table/renamehistory.h"
#include "table/tabela.h"
#include "table/tooltips.h"
#include "tests/support/crashingjournal.h"
#include "tests/support/modal.h"
#include "tests/support/recordingsystemcalls.h"
#include "tests/support/widgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QUndoStack>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

#ifdef Q_OS_WIN
// Windows counts the UTF-16 units of a name, 255 at most, which no name made here reaches. In a
// letter of one byte, long names also stay within the bytes that the Linux drive beneath Wine
// takes.
const QChar longNameLetter = QLatin1Char('w');
#else
// Two bytes in UTF-8: a few more of them reach the limit of 255 bytes most drives set.
const QChar longNameLetter(0x0436);
#endif

// Operations a cancel stopped halfway, and batches killed and recovered, over the whole run.
int cutsSeen = 0;
int crashesRecovered = 0;

bool isMarked(const QTableWidgetItem* item)
{
    return !item->icon().isNull();
}

// A file or folder as the system knows it: device and inode, and when it was made (a file
// made in place of a deleted one often gets its inode).
struct Identity
{
    quint64 device = 0;
    quint64 inode = 0;
    quint64 born = 0;
    bool known = false;

    friend bool operator==(const Identity& a, const Identity& b)
    {
        return a.known == b.known && a.device == b.device && a.inode == b.inode && a.born == b.born;
    }
};

#ifdef Q_OS_WIN
// The volume and the file's index, by the older call than the one the program asks.
Identity identityOf(const QByteArray& path, bool followLink)
{
    const std::wstring native = QDir::toNativeSeparators(talvero::decodedName(path)).toStdWString();
    DWORD flags = FILE_FLAG_BACKUP_SEMANTICS;
    if (!followLink)
        flags |= FILE_FLAG_OPEN_REPARSE_POINT;
    const HANDLE handle = ::CreateFileW(native.c_str(),
                                        FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr,
                                        OPEN_EXISTING,
                                        flags,
                                        nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return Identity();
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = ::GetFileInformationByHandle(handle, &information);
    ::CloseHandle(handle);
    if (!known)
        return Identity();
    return Identity {information.dwVolumeSerialNumber,
                     (quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow,
                     0,
                     true};
}
#else
Identity identityOf(const QByteArray& path, bool followLink)
{
    struct statx status;
    if (::statx(AT_FDCWD, path.constData(), followLink ? 0 : AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &status)
        != 0)
        return Identity();
    const quint64 born = (status.stx_mask & STATX_BTIME)
        ? quint64(status.stx_btime.tv_sec) * 1000000000u + status.stx_btime.tv_nsec
        : 0;
    return Identity {(quint64(status.stx_dev_major) << 32) | status.stx_dev_minor, quint64(status.stx_ino), born, true};
}
#endif

QByteArray raw(const QString& path)
{
    return talvero::encodedName(path);
}

// What an entry is, a link not followed.
enum class RawKind {
    Missing,
    File,
    Folder,
    Link,
    Other,
};

RawKind rawKindOf(const QByteArray& path)
{
#ifdef Q_OS_WIN
    const QFileInfo info(talvero::decodedName(path));
    if (info.isSymbolicLink() || info.isJunction())
        return RawKind::Link;
    if (!info.exists())
        return RawKind::Missing;
    return info.isDir() ? RawKind::Folder : info.isFile() ? RawKind::File : RawKind::Other;
#else
    struct stat status;
    if (::lstat(path.constData(), &status) != 0)
        return RawKind::Missing;
    if (S_ISREG(status.st_mode))
        return RawKind::File;
    if (S_ISDIR(status.st_mode))
        return RawKind::Folder;
    return S_ISLNK(status.st_mode) ? RawKind::Link : RawKind::Other;
#endif
}

// An entry of a folder as a plain listing sees it: does it count as a file or a folder? And
// which entry it is, for undo and redo, which rename only the very file a step moved.
struct RawEntry
{
    bool shownKind = false; // a file or a folder, or a link to one
    bool file = false; // a regular file, or a link to one
    Identity identity; // the entry itself, a link not followed
};

QMap<QByteArray, RawEntry> rawEntries(const QByteArray& folder)
{
    QMap<QByteArray, RawEntry> entries;
#ifdef Q_OS_WIN
    const QFileInfoList listed
        = QDir(talvero::decodedName(folder))
              .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : listed) {
        const QByteArray name = raw(info.fileName());
        entries.insert(name,
                       RawEntry {info.isFile() || info.isDir(), info.isFile(), identityOf(folder + '/' + name, false)});
    }
    return entries;
#else
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return entries;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat status;
        const bool found = ::stat((folder + '/' + name).constData(), &status) == 0;
        entries.insert(name,
                       RawEntry {found && (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)),
                                 found && S_ISREG(status.st_mode),
                                 identityOf(folder + '/' + name, false)});
    }
    ::closedir(listing);
    return entries;
#endif
}

bool decodes(const QByteArray& name)
{
    return talvero::encodedName(talvero::decodedName(name)) == name;
}

// The entry a name leads to: the one of that very name; on Windows, where a name leads to its
// entry in any letter case, else the one of the name in other case.
QByteArray entryNamed(const QMap<QByteArray, RawEntry>& names, const QByteArray& name)
{
#ifdef Q_OS_WIN
    if (!names.contains(name)) {
        const QString wanted = talvero::decodedName(name);
        for (auto entry = names.cbegin(); entry != names.cend(); ++entry) {
            if (talvero::decodedName(entry.key()).compare(wanted, Qt::CaseInsensitive) == 0)
                return entry.key();
        }
    }
#else
    Q_UNUSED(names);
#endif
    return name;
}

#ifdef Q_OS_WIN
// Whether another entry than the file itself has the name in other letter case, as the folder
// sees it.
bool holdsOtherCase(const QMap<QByteArray, RawEntry>& names, const QByteArray& newName, const QByteArray& oldName)
{
    const QString wanted = talvero::decodedName(newName);
    for (auto entry = names.cbegin(); entry != names.cend(); ++entry) {
        if (entry.key() != newName && entry.key() != oldName
            && talvero::decodedName(entry.key()).compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
#endif

// One row of the list as it must be.
struct Row
{
    QString path;
    Identity folder; // as listed
    Identity file; // as listed; unknown when nothing was there
};

// What makes two rows one file: the folder by identity, and the exact name.
QString keyOf(const Identity& folder, const QString& path)
{
    if (!folder.known)
        return path;
    return QStringLiteral("%1:%2:%3/").arg(folder.device).arg(folder.inode).arg(folder.born)
        + talvero::fileNameOf(path);
}

QString keyOf(const Row& row)
{
    return keyOf(row.folder, row.path);
}

Row rowFor(const QString& path)
{
    return Row {path, identityOf(raw(talvero::directoryOf(path)), true), identityOf(raw(path), false)};
}

// What a rename of one file must come to, given the folder as it stands.
enum class Outcome {
    Unchanged,
    Renamed,
    NameTaken,
    SourceMissing,
    Refused,
};

struct Prediction
{
    Outcome outcome;
    QString reason = QString(); // a refusal's, as its mark words it
};

// The folders of the rows as an operation finds them when it starts, as raw entries, each
// folder once however many paths lead to it; and the files the list holds, by key.
struct Picture
{
    Picture(const QList<Row>& rows, const QSet<QString>& listedKeys) : listedKeys(listedKeys)
    {
        for (const Row& row : rows) {
            const QString key = folderKey(talvero::directoryOf(row.path));
            if (!folders.contains(key))
                folders.insert(key, rawEntries(raw(talvero::directoryOf(row.path))));
        }
    }

    static QString folderKey(const QString& path)
    {
        const Identity identity = identityOf(raw(path), true);
        return identity.known ? QStringLiteral("%1:%2").arg(identity.device).arg(identity.inode) : path;
    }

    QMap<QByteArray, RawEntry>& folder(const QString& path) { return folders[folderKey(path)]; }

    QMap<QString, QMap<QByteArray, RawEntry>> folders;
    QSet<QString> listedKeys;
};

class Sequence
{
public:
    Sequence(quint32 seed, int steps)
        : seed(seed), steps(steps), random(seed), patternRandom(~seed), recipeRandom(seed ^ 0x5bd1e995u)
    { }
    ~Sequence()
    {
        window.reset();
        testsupport::removeRawContents(raw(scratch.path()));
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    void run();

private:
    // Set-up
    void createTree();
#ifdef Q_OS_UNIX
    void createUndecodableTwins(const QString& parent);
#endif
    QString freshContent()
    {
        return QStringLiteral("content %1").arg(++contentCounter);
    }
    void writeFile(const QString& path);
    QString randomName(bool forTyping);
    QString randomPiece(bool forTyping);
    template<typename T>
    const T& pick(const QList<T>& list)
    {
        return list.at(std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(random));
    }
    int number(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random);
    }
    bool chance(int percent)
    {
        return number(1, 100) <= percent;
    }

    // The tree as a walk of its raw names sees it.
    void walkRaw(const QByteArray& folder, bool enterHidden, QList<QByteArray>& files, QList<QByteArray>& folders);

    // Commands
    void addThroughOpenFiles();
    void dropSomething();
    void sort();
    void move(bool up);
    void removeSelected();
    void removeAll();
    void deleteFromDisk(bool confirm);
    // What a step of a rename (one press of a tab, or a recipe's step) makes of a name.
    struct Place
    {
        int walked = 0; // among the selected rows
        int inFolder = 0; // among the selected rows of its folder
        int count = 0; // of selected rows
        int mostInAFolder = 0;
    };
    struct StepModel
    {
        std::function<std::optional<QString>(const QString& name, const Place& place)> newName;
        // Whether the step itself refuses the new name it worked out for a name.
        std::function<bool(const QString& name, const QString& newName)> refusedByRule
            = [](const QString&, const QString&) { return false; };
        // Whether the step can't work out a name at all (a regular expression that gives up on
        // it, as on a name an earlier step of a recipe cut inside a character).
        std::function<bool(const QString& name)> givesUp = [](const QString&) { return false; };
        QString command;
    };
    // Sets the tab up at random, as a user would before pressing Rename or Add Step.
    StepModel setUpTab(int tab);
    void renameSelected();
    void editName();
    void clickRow();
    void faultBehindTheList();
    void interruptedThenRecovered();

    // Model and checks
    QList<int> selectRandomRows();
    QStringList expectedPaths() const;
    QSet<QString> listedKeys() const;
    bool folderIsAsListed(const Row& row) const
    {
        return identityOf(raw(talvero::directoryOf(row.path)), true) == row.folder;
    }
    // Given the file a step moved, only that very file is renamed (undo and redo).
    Prediction predict(const Row& row,
                       const QString& newPath,
                       Picture& picture,
                       const std::optional<Identity>& file = std::nullopt) const;
    // The outcomes of a batch, each file's old row and new path given in row order, and the
    // order in which the batch decides them; given the files a step moved, only those very files
    // are renamed.
    struct BatchPrediction
    {
        QList<Prediction> outcomes;
        QList<qsizetype> decided;
    };
    BatchPrediction predictBatch(const QList<Row>& sources,
                                 const QStringList& targets,
                                 Picture& picture,
                                 const QList<Identity>& files = {}) const;
    // What differs between a row and the outcome predicted for it; empty when nothing does.
    QString mismatch(int row,
                     const Prediction& prediction,
                     const QString& oldPath,
                     const QString& newPath,
                     const QByteArray& content) const;
    // Maybe cancels the next operation, at one of its first system calls.
    void armCancel();

    // The history as it must be: one step per press of Rename and per typed name that renamed
    // a file, each the renames that worked.
    struct Record
    {
        QString folderPath;
        Identity folder;
        QString oldName;
        QString newName;
        Identity file; // the file renamed, as it was found before the rename
    };
    Record recordOf(const Row& row, const QString& newPath, const Identity& file) const;
    void pushStep(const QList<Record>& files);
    void undoOrRedo(bool undo);

    // What the preview showed for a row.
    struct PreviewShown
    {
        QString text;
        bool greyed = false;
        bool marked = false;
        QString toolTip;
    };
    QMap<int, PreviewShown> readPreview(const QList<int>& rows);
    void expectPreviewed(const PreviewShown& shown, int row, const Prediction& prediction, const QString& oldPath);
    void togglePreview();
    void addAnswering(const std::function<void()>& add, int undecodable);
    void checkInvariants();
    QString where() const
    {
        return QStringLiteral("seed %1, step %2 (%3)").arg(seed).arg(step).arg(command);
    }
    QByteArray contentAt(const QString& path) const
    {
        return testsupport::readFile(path);
    }

    const quint32 seed;
    const int steps;
    std::mt19937 random;
    // Replace with a regular expression draws from a stream of its own, so that a seed makes
    // the same choices for every other command as it did before; so do recipes and the
    // numbering's digits and count per folder.
    std::mt19937 patternRandom;
    std::mt19937 recipeRandom;
    int step = 0;
    QString command;
    int contentCounter = 0;

    QTemporaryDir scratch;
    QString tree;
    QString outside;
    QMap<QString, QByteArray> outsideBefore;
    QSet<QByteArray> alive; // contents that must be on disk exactly once
    QMap<QByteArray, QByteArray> untouchable; // raw path -> content: never listed, never changed
    QList<Row> expected; // the list as it must be
    QString sortDirection;
    int swaps = 0;

    std::unique_ptr<frmMainWindow> window;
    Tabela* table = nullptr;

    // The system's calls, counted, so that an operation can be cancelled at a given call:
    // the same point in every run of the same seed.
    testsupport::RecordingSystemCalls calls;
    std::atomic_int cancelAfter {0};
    std::atomic_bool cancelFired {false};
    // Kills a batch the test runs itself at the given call: nothing after it is made.
    int crashAfter = 0;

    QList<QList<Record>> history;
    int historyIndex = 0;
};

void Sequence::writeFile(const QString& path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::NewOnly | QIODevice::WriteOnly), qPrintable(path + QLatin1Char(' ') + where()));
    const QByteArray content = freshContent().toUtf8();
    file.write(content);
    alive.insert(content);
}

QString Sequence::randomPiece(bool forTyping)
{
    static const QStringList pieces {QStringLiteral("a"),
                                     QStringLiteral("b"),
                                     QStringLiteral("A"),
                                     QStringLiteral("B"),
                                     QStringLiteral("x"),
                                     QStringLiteral("ж"),
                                     QStringLiteral("Ж"),
                                     QStringLiteral("ß"),
                                     QStringLiteral("e\u0301"),
                                     QStringLiteral(" "),
                                     QStringLiteral("  "),
                                     QStringLiteral("1"),
                                     QStringLiteral("2"),
                                     QStringLiteral("&"),
                                     QStringLiteral("-"),
                                     QStringLiteral("."),
                                     QStringLiteral("'"),
                                     QStringLiteral("😀")};
    if (!forTyping && chance(5)) {
#ifdef Q_OS_WIN
        // Windows takes no "<" nor ">" in a name: an entity is the markup a tooltip must show as it is.
        return QStringLiteral("&amp;");
#else
        return QStringLiteral("<b>");
#endif
    }
    return pick(pieces);
}

QString Sequence::randomName(bool forTyping)
{
    if (!forTyping && chance(4)) {
        // Close to the limit of 255 bytes, so that a longer name is refused by the system.
        return QString(number(118, 125), longNameLetter) + QStringLiteral(".txt");
    }
    QString name = chance(10) ? QStringLiteral(".") : QString();
    const int pieces = number(1, 3);
    for (int i = 0; i < pieces; ++i)
        name += randomPiece(forTyping);
    static const QStringList suffixes {
        QStringLiteral(".txt"), QStringLiteral(".TXT"), QStringLiteral(".tar.gz"), QString(), QStringLiteral(".")};
    name += pick(suffixes);
    return name;
}

#ifdef Q_OS_UNIX
// A name that is not valid text (a Latin-1 "é") beside its look-alike twin, a real U+FFFD,
// for a folder and for a file. Only the twins may ever be listed.
void Sequence::createUndecodableTwins(const QString& parent)
{
    const QByteArray base = raw(parent) + '/' + QByteArray::number(number(0, 99));
    const QByteArray undecodable = "\xE9";
    const QByteArray twin = "\xEF\xBF\xBD";
    QVERIFY(testsupport::createRawFolder(base + "vacances" + undecodable));
    QVERIFY(QDir().mkdir(QFile::decodeName(base + "vacances" + twin)));
    for (int i = 0; i < number(1, 2); ++i) {
        const QByteArray name = "/photo " + QByteArray::number(i) + ".jpg";
        const QByteArray hidden = base + "vacances" + undecodable + name;
        QVERIFY(testsupport::createRawFile(hidden, hidden));
        untouchable.insert(hidden.mid(raw(tree).size() + 1), hidden);
        writeFile(QFile::decodeName(base + "vacances" + twin + name));
    }
    const QByteArray file = base + "note" + undecodable + ".txt";
    QVERIFY(testsupport::createRawFile(file, file));
    untouchable.insert(file.mid(raw(tree).size() + 1), file);
    writeFile(QFile::decodeName(base + "note" + twin + ".txt"));
}
#endif

void Sequence::createTree()
{
    tree = scratch.path() + QStringLiteral("/tree");
    outside = scratch.path() + QStringLiteral("/outside");
    QDir().mkpath(outside);
    testsupport::createFiles(outside, {QStringLiteral("keep.txt"), QStringLiteral("a.txt"), QStringLiteral("A.TXT")});
    outsideBefore = testsupport::snapshot(outside);

    QStringList folders {tree};
    const int folderCount = number(0, 3);
    for (int i = 0; i < folderCount; ++i) {
        const QString parent = pick(folders);
        const QString folder = parent + QLatin1Char('/') + (chance(20) ? QStringLiteral(".hidden") : QString())
            + QStringLiteral("sub %1").arg(i);
        folders.append(folder);
    }
    for (const QString& folder : std::as_const(folders))
        QVERIFY(QDir().mkpath(folder));

    const int fileCount = number(4, 14);
    for (int i = 0; i < fileCount; ++i) {
        const QString path = pick(folders) + QLatin1Char('/') + randomName(false);
        if (!QFileInfo::exists(path))
            writeFile(path);
        if (QTest::currentTestFailed())
            return;
    }
#ifdef Q_OS_UNIX
    if (chance(50))
        createUndecodableTwins(pick(folders));
#endif
}

void Sequence::run()
{
    QVERIFY(scratch.isValid());
    createTree();
    if (QTest::currentTestFailed())
        return;

    calls.fault = [this](const QString&, const QByteArray&) {
        if (crashAfter > 0 && --crashAfter == 0)
            throw testsupport::SimulatedCrash();
        // The work being cancelled is counted in its own calls: a drop's identities, noted on the
        // GUI thread after the walk when the calls serve one thread, are no part of it.
        if (QThread::currentThread() == qApp->thread())
            return 0;
        if (cancelAfter > 0 && --cancelAfter == 0) {
            cancelFired = true;
            table->cancelWork();
        }
        return 0;
    };
    const testsupport::InstalledSystemCalls installed(calls);
    window = std::make_unique<frmMainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    table = testsupport::fileTableOf(*window);
    QVERIFY(table);
    // Whatever the last sequence left in the settings, this one starts the same every time.
    testsupport::actionOf(*window, QStringLiteral("actionPreview"))->setChecked(chance(50));

    for (step = 0; step < steps; ++step) {
        const int choice = number(1, 113);
        if (choice <= 8)
            addThroughOpenFiles();
        else if (choice <= 16)
            dropSomething();
        else if (choice <= 22)
            sort();
        else if (choice <= 28)
            move(chance(50));
        else if (choice <= 32)
            removeSelected();
        else if (choice <= 33)
            removeAll();
        else if (choice <= 38)
            deleteFromDisk(chance(50));
        else if (choice <= 66)
            renameSelected();
        else if (choice <= 78)
            editName();
        else if (choice <= 82)
            clickRow();
        else if (choice <= 100)
            faultBehindTheList();
        else if (choice <= 104)
            undoOrRedo(true);
        else if (choice <= 108)
            undoOrRedo(false);
        else if (choice <= 110)
            togglePreview();
        else
            interruptedThenRecovered();
        if (QTest::currentTestFailed())
            return;
        if (qEnvironmentVariableIsSet("TALVERO_RANDOM_TRACE"))
            qInfo("%s\n    %s", qPrintable(where()), qPrintable(table->listedPaths().join(QStringLiteral(" | "))));
        checkInvariants();
        if (QTest::currentTestFailed())
            return;
    }
}

QStringList Sequence::expectedPaths() const
{
    QStringList paths;
    for (const Row& row : expected)
        paths.append(row.path);
    return paths;
}

QSet<QString> Sequence::listedKeys() const
{
    QSet<QString> keys;
    for (const Row& row : expected)
        keys.insert(keyOf(row));
    return keys;
}

QList<int> Sequence::selectRandomRows()
{
    QList<int> rows;
    const int percent = pick(QList<int> {0, 20, 50, 100});
    for (int row = 0; row < table->rowCount(); ++row) {
        if (chance(percent))
            rows.append(row);
    }
    testsupport::selectRows(*table, rows);
    return rows;
}

// Regular files and folders below the folder, links not followed; hidden ones too, or not.
void Sequence::walkRaw(const QByteArray& folder, bool enterHidden, QList<QByteArray>& files, QList<QByteArray>& folders)
{
    const QMap<QByteArray, RawEntry> entries = rawEntries(folder);
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        if (!enterHidden && entry.key().startsWith('.'))
            continue;
        const QByteArray path = folder + '/' + entry.key();
        const RawKind kind = rawKindOf(path);
        if (kind == RawKind::File) {
            files.append(path);
        } else if (kind == RawKind::Folder) {
            folders.append(path);
            walkRaw(path, enterHidden, files, folders);
        } else if (kind == RawKind::Link) {
            folders.append(path); // a folder swapped for a link: dropped, it is followed
        }
    }
}

// Adds files as the given call does, maybe cancelled at a random call, and answers the one
// message about files left out. A cancelled addition adds nothing and says nothing; otherwise
// the message comes exactly when names that are not valid text were found, and counts them.
void Sequence::addAnswering(const std::function<void()>& add, int undecodable)
{
    QString text;
    const testsupport::ModalAnswer answer([&text](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            text = box->text();
            box->accept();
        }
    });
    armCancel();
    add();
    cancelAfter = 0;
    if (cancelFired) {
        QVERIFY2(!answer.seen() && table->listedPaths() == expectedPaths(), qPrintable(where()));
        ++cutsSeen;
        return;
    }
    QVERIFY2(answer.seen() == (undecodable > 0), qPrintable(where() + QStringLiteral(": ") + text));
    if (undecodable > 0) {
        const QString line
            = QStringLiteral("Names that are not valid text in the system's encoding: %1").arg(undecodable);
        QVERIFY2(text.split(QLatin1Char('\n')).contains(line), qPrintable(where() + QStringLiteral(": ") + text));
    }
}

void Sequence::addThroughOpenFiles()
{
    command = QStringLiteral("open files");
    QList<QByteArray> found;
    QList<QByteArray> folders;
    walkRaw(raw(tree), true, found, folders);
    QStringList chosen;
    for (const QByteArray& path : std::as_const(found)) {
        if (chance(40))
            chosen.append(talvero::decodedName(path)); // the dialog's text of the name
    }
    if (!chosen.isEmpty() && chance(30))
        chosen.append(chosen.first());

    // A path whose text could stand for a name that is not valid text, as well as for the
    // name it reads as, cannot say which of the two the user chose: it is left out.
    const auto ambiguous = [](const QString& path) {
        const QStringList parts = path.split(QLatin1Char('/'));
        for (qsizetype i = 1; i < parts.size(); ++i) {
            if (!parts.at(i).contains(QChar::ReplacementCharacter))
                continue;
            const QByteArray parent = raw(parts.mid(0, i).join(QLatin1Char('/')));
            const QMap<QByteArray, RawEntry> siblings = rawEntries(parent.isEmpty() ? QByteArray("/") : parent);
            for (auto sibling = siblings.cbegin(); sibling != siblings.cend(); ++sibling) {
                if (!decodes(sibling.key()) && talvero::decodedName(sibling.key()) == parts.at(i))
                    return true;
            }
        }
        return false;
    };
    int undecodable = 0;
    QSet<QString> keys = listedKeys();
    QList<Row> added;
    for (const QString& path : std::as_const(chosen)) {
        if (ambiguous(path)) {
            ++undecodable;
            continue;
        }
        const Row row = rowFor(path);
        if (!keys.contains(keyOf(row))) {
            keys.insert(keyOf(row));
            added.append(row);
        }
    }
    addAnswering([&] { table->addFiles(chosen); }, undecodable);
    if (cancelFired || QTest::currentTestFailed())
        return;
    expected.append(added);
}

void Sequence::dropSomething()
{
    QList<QByteArray> files;
    QList<QByteArray> folders {raw(tree)};
    walkRaw(raw(tree), true, files, folders);
    const QByteArray folder = pick(folders);
    QList<QByteArray> dropped {folder};
    if (chance(30))
        dropped.append(raw(tree) + "/missing file.txt");
    command = QStringLiteral("drop %1").arg(talvero::decodedName(folder));

    // What the walk of the dropped folder must add: every file that is not hidden and is not
    // inside a hidden folder, once, but for names that are not valid text, which are counted.
    int undecodable = 0;
    QList<QByteArray> walked;
    if (!decodes(folder)) {
        ++undecodable;
    } else {
        std::function<void(const QByteArray&)> walk = [&](const QByteArray& at) {
            const QMap<QByteArray, RawEntry> entries = rawEntries(at);
            for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
                if (entry.key().startsWith('.'))
                    continue;
                const QByteArray path = at + '/' + entry.key();
                const RawKind kind = rawKindOf(path);
                if (kind != RawKind::File && kind != RawKind::Folder)
                    continue;
                if (!decodes(entry.key()))
                    ++undecodable;
                else if (kind == RawKind::File)
                    walked.append(path);
                else
                    walk(path);
            }
        };
        walk(folder);
    }
    QSet<QString> keys = listedKeys();
    QSet<QString> added;
    for (const QByteArray& path : std::as_const(walked)) {
        const Row row = rowFor(talvero::decodedName(path));
        if (!keys.contains(keyOf(row))) {
            keys.insert(keyOf(row));
            added.insert(row.path);
        }
    }

    addAnswering([&] { QVERIFY2(testsupport::dropLocalPaths(*table, dropped), qPrintable(where())); }, undecodable);
    if (cancelFired || QTest::currentTestFailed())
        return;

    const QStringList listed = table->listedPaths();
    QVERIFY2(listed.size() == expected.size() + added.size(),
             qPrintable(where() + QStringLiteral("\nlisted: ") + listed.join(QStringLiteral(" | "))
                        + QStringLiteral("\nadded:  ")
                        + QStringList(added.cbegin(), added.cend()).join(QStringLiteral(" | "))));
    QCOMPARE(listed.mid(0, expected.size()), expectedPaths());
    const QStringList newRows = listed.mid(expected.size());
    QCOMPARE(QSet<QString>(newRows.cbegin(), newRows.cend()), added);
    for (int row = int(expected.size()); row < table->rowCount(); ++row) {
        QCOMPARE(table->item(row, 0)->toolTip(), talvero::pathToolTip(listed.at(row)));
        expected.append(rowFor(listed.at(row)));
    }
}

void Sequence::sort()
{
    const int how = number(0, 2);
    bool descending = false;
    if (how == 0) {
        command = QStringLiteral("sort ascending");
        testsupport::actionOf(*window, QStringLiteral("actionSort_Ascending"))->trigger();
    } else if (how == 1) {
        command = QStringLiteral("sort descending");
        descending = true;
        testsupport::actionOf(*window, QStringLiteral("actionSort_Descending"))->trigger();
    } else {
        command = QStringLiteral("header click");
        descending = sortDirection == QLatin1String("asc");
        sortDirection = descending ? QStringLiteral("desc") : QStringLiteral("asc");
        emit table->horizontalHeader()->sectionClicked(0);
    }
    std::stable_sort(expected.begin(), expected.end(), [descending](const Row& a, const Row& b) {
        return descending ? talvero::fileNameLess(b.path, a.path) : talvero::fileNameLess(a.path, b.path);
    });
}

void Sequence::move(bool up)
{
    const QList<int> rows = selectRandomRows();
    command
        = QStringLiteral("move %1 rows %2").arg(up ? QStringLiteral("up") : QStringLiteral("down")).arg(rows.size());
    QSignalSpy cellChanges(table, &QTableWidget::cellChanged);
    testsupport::actionOf(*window, up ? QStringLiteral("actionUp") : QStringLiteral("actionDown"))->trigger();
    QVERIFY2(cellChanges.isEmpty(), qPrintable(where()));

    QList<int> moved;
    if (up) {
        for (int row : rows) {
            if (row == 0)
                continue;
            expected.swapItemsAt(row, row - 1);
            moved.append(row - 1);
        }
    } else {
        for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
            if (*it >= expected.size() - 1)
                continue;
            expected.swapItemsAt(*it, *it + 1);
            moved.append(*it + 1);
        }
    }
    std::sort(moved.begin(), moved.end());
    QCOMPARE(testsupport::selectedRows(*table), moved);
}

void Sequence::removeSelected()
{
    const QList<int> rows = selectRandomRows();
    command = QStringLiteral("remove %1 rows").arg(rows.size());
    testsupport::actionOf(*window, QStringLiteral("actionDeleteSelectedFiles"))->trigger();
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        expected.removeAt(*it);
}

void Sequence::removeAll()
{
    command = QStringLiteral("remove all rows");
    testsupport::actionOf(*window, QStringLiteral("actionDeleteAllFiles"))->trigger();
    expected.clear();
}

void Sequence::deleteFromDisk(bool confirm)
{
    const QList<int> rows = selectRandomRows();
    command = QStringLiteral("delete %1 rows from disk, %2").arg(rows.size()).arg(confirm ? "yes" : "no");
    // A row's file is deleted only if it is still the very file that was listed, in the
    // folder it was listed in.
    QList<QByteArray> contents;
    QList<bool> deletable;
    for (int row : rows) {
        const Row& listed = expected.at(row);
        const Identity now = identityOf(raw(listed.path), false);
        const QFileInfo file(listed.path);
        const bool same = folderIsAsListed(listed) && now.known && !(file.isDir() && !file.isSymLink())
            && (!listed.file.known || now == listed.file);
        deletable.append(same);
        contents.append(same ? contentAt(listed.path) : QByteArray());
    }

    QList<QString> toolTipsBefore;
    for (int row = 0; row < table->rowCount(); ++row)
        toolTipsBefore.append(table->item(row, 0)->toolTip()
                              + (isMarked(table->item(row, 0)) ? QStringLiteral("!") : QString()));
    const QList<Row> before = expected;

    // With no row selected the command is disabled and asks nothing.
    QAction* deleteFromDisk = testsupport::actionOf(*window, QStringLiteral("actionDelete_From_Disk"));
    QVERIFY2(deleteFromDisk->isEnabled() == !rows.isEmpty(), qPrintable(where()));
    if (rows.isEmpty())
        return;
    if (confirm)
        armCancel();
    const testsupport::MessageBoxAnswer answer(confirm ? QMessageBox::Yes : QMessageBox::No);
    deleteFromDisk->trigger();
    cancelAfter = 0;
    QVERIFY2(answer.seen, qPrintable(where()));
    if (!confirm) {
        QCOMPARE(testsupport::selectedRows(*table), rows);
        return;
    }
    QVERIFY2(testsupport::selectedRows(*table).isEmpty(), qPrintable(where()));

    // Which rows are left: the list keeps its order, so they are found in turn.
    const QStringList after = table->listedPaths();
    QList<int> rowAfter(before.size(), -1);
    for (int row = 0, next = 0; row < before.size() && next < after.size(); ++row) {
        if (after.at(next) == before.at(row).path)
            rowAfter[row] = next++;
    }
    // From the last row up; a cancel stops after a file, and leaves the rest untouched.
    bool cut = false;
    QList<int> removed;
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        const int row = rows.at(i);
        const QTableWidgetItem* item = rowAfter.at(row) < 0 ? nullptr : table->item(rowAfter.at(row), 0);
        const bool untouched
            = item && item->toolTip() + (isMarked(item) ? QStringLiteral("!") : QString()) == toolTipsBefore.at(row);
        bool asPredicted = false;
        if (!cut && deletable.at(i)) {
            asPredicted = !item;
        } else if (!cut && item && isMarked(item)) {
            const QStringList lines = testsupport::shownText(item->toolTip()).split(QLatin1Char('\n'));
            asPredicted = lines.first() == before.at(row).path && lines.size() == 3;
        }
        if (asPredicted) {
            if (deletable.at(i)) {
                alive.remove(contents.at(i));
                removed.append(row);
            }
            continue;
        }
        QVERIFY2(cancelFired && untouched, qPrintable(where() + QStringLiteral(": ") + before.at(row).path));
        if (!cut)
            ++cutsSeen;
        cut = true;
    }
    for (int row : std::as_const(removed))
        expected.removeAt(row);
}

Prediction
Sequence::predict(const Row& row, const QString& newPath, Picture& picture, const std::optional<Identity>& file) const
{
    const QString& oldPath = row.path;
    if (newPath == oldPath)
        return {Outcome::Unchanged};
    // A folder swapped for another one behind the list's back: nothing in it is the user's.
    if (!folderIsAsListed(row))
        return {Outcome::SourceMissing};
    const talvero::NameParts oldParts = talvero::splitPath(oldPath);
    const QString newName = talvero::splitPath(newPath).fileName;
    const QByteArray newRaw = raw(newName);
    QMap<QByteArray, RawEntry>& names = picture.folder(oldParts.directory);
    const bool hidden = newName.startsWith(QLatin1Char('.'));
    if (newName == QLatin1String(".") || newName == QLatin1String(".."))
        return {Outcome::NameTaken};
    // Something other than a file under the listed name is never renamed in its place; the
    // name checks come first.
    const QByteArray oldRaw = entryNamed(names, raw(oldParts.fileName));
#ifdef Q_OS_WIN
    const talvero::WindowsNameRule windowsRule = talvero::windowsNameRule(newName);
#else
    const auto windowsRule = talvero::WindowsNameRule::Allowed;
#endif
    if (!newName.isEmpty() && QStringView(newName).isValidUtf16() && windowsRule == talvero::WindowsNameRule::Allowed
        && !picture.listedKeys.contains(keyOf(row.folder, newPath)) && names.contains(oldRaw)
        && !names.value(oldRaw).file) {
        // A name a listing shows is taken first, whatever holds the listed name.
        if (!hidden && names.contains(newRaw) && names.value(newRaw).shownKind)
            return {Outcome::NameTaken};
        return {Outcome::Refused, testsupport::reasons::fileReplaced};
    }
    if (!hidden && names.contains(newRaw) && names.value(newRaw).shownKind)
        return {Outcome::NameTaken};
    if (!names.contains(oldRaw))
        return {Outcome::SourceMissing};
    // The reasons in the order the program asks: the name itself, the other rows, the system.
    if (newName.isEmpty() || !QStringView(newName).isValidUtf16())
        return {Outcome::Refused, testsupport::reasons::impossibleName};
    if (windowsRule == talvero::WindowsNameRule::DeviceName)
        return {Outcome::Refused, testsupport::reasons::deviceName};
    if (windowsRule == talvero::WindowsNameRule::EndsInDotOrBlank)
        return {Outcome::Refused, testsupport::reasons::endsInDotOrBlank};
    if (picture.listedKeys.contains(keyOf(row.folder, newPath)))
        return {Outcome::Refused, testsupport::reasons::listedElsewhere};
    // A row names a file: a folder that took its name is not renamed in its place.
    if (!names.value(oldRaw).file)
        return {Outcome::Refused, testsupport::reasons::fileReplaced};
    if (file) {
        const RawEntry& source = names[oldRaw];
        if (!source.file || !(source.identity == *file))
            return {Outcome::Refused, testsupport::reasons::fileReplaced};
    }
    if (names.contains(newRaw))
        return {Outcome::Refused, testsupport::reasons::hiddenNameTaken};
#ifdef Q_OS_WIN
    // The folder ignores letter case: another entry with the name in other case holds it, while
    // the file itself takes it in any case.
    if (holdsOtherCase(names, newRaw, oldRaw))
        return {Outcome::Refused, testsupport::reasons::caseClash};
    if (newName.size() > 255)
        return {Outcome::Refused, testsupport::reasons::nameTooLong};
#else
    if (newRaw.size() > 255)
        return {Outcome::Refused, testsupport::reasons::nameTooLong};
#endif
    names.insert(newRaw, names.take(oldRaw));
    picture.listedKeys.remove(keyOf(row));
    picture.listedKeys.insert(keyOf(row.folder, newPath));
    return {Outcome::Renamed};
}

// A batch moves every file once its new name is free: the order is the batch's own, and each
// move is decided as a single rename would be. A cycle moves one file aside to a hidden name
// first; if the cycle cannot be closed, its moves are taken back and its files keep their names.
Sequence::BatchPrediction Sequence::predictBatch(const QList<Row>& sources,
                                                 const QStringList& targets,
                                                 Picture& picture,
                                                 const QList<Identity>& files) const
{
    const auto fileOf = [&files](qsizetype i) {
        return files.isEmpty() ? std::optional<Identity>() : std::optional<Identity>(files.at(i));
    };
    QList<talvero::RenameRequest> requests;
    for (qsizetype i = 0; i < sources.size(); ++i)
        requests.append(talvero::RenameRequest {sources.at(i).path, targets.at(i), talvero::FileIdentity()});
    BatchPrediction batch;
    batch.outcomes.resize(sources.size());
    QList<qsizetype> cycle;
    Row aside;
    bool movedAside = false;
#ifdef Q_OS_WIN
    // Windows folders compare names through NTFS's up-case table.
    const talvero::NameFolding folding = talvero::NameFolding::UpcaseTable;
#else
    const talvero::NameFolding folding = talvero::NameFolding::None;
#endif
    for (const talvero::BatchMove& move : talvero::orderBatch(requests, [folding](QStringView) { return folding; })) {
        const qsizetype i = move.request;
        const Row& source = sources.at(i);
        switch (move.kind) {
        case talvero::BatchMove::Direct:
            batch.outcomes[i] = predict(source, targets.at(i), picture, fileOf(i));
            if (move.insideCycle)
                cycle.append(i);
            else
                batch.decided.append(i);
            break;
        case talvero::BatchMove::ToTemporary:
            cycle.clear();
            aside = Row {talvero::joinDirectory(talvero::directoryOf(source.path), QStringLiteral(".talvero-model")),
                         source.folder,
                         source.file};
            batch.outcomes[i] = predict(source, aside.path, picture, fileOf(i));
            movedAside = batch.outcomes.at(i).outcome == Outcome::Renamed;
            if (!movedAside)
                cycle.append(i);
            break;
        case talvero::BatchMove::FromTemporary:
            if (movedAside) {
                batch.outcomes[i] = predict(aside, targets.at(i), picture, fileOf(i));
                if (batch.outcomes.at(i).outcome != Outcome::Renamed) {
                    for (auto done = cycle.crbegin(); done != cycle.crend(); ++done) {
                        if (batch.outcomes.at(*done).outcome != Outcome::Renamed)
                            continue;
                        const Row moved {targets.at(*done), sources.at(*done).folder, sources.at(*done).file};
                        if (predict(moved, sources.at(*done).path, picture, fileOf(*done)).outcome == Outcome::Renamed)
                            batch.outcomes[*done] = {Outcome::NameTaken};
                    }
                    predict(aside, source.path, picture, fileOf(i));
                }
                cycle.append(i);
            }
            batch.decided.append(cycle);
            cycle.clear();
            break;
        }
    }
    return batch;
}

QString Sequence::mismatch(int row,
                           const Prediction& prediction,
                           const QString& oldPath,
                           const QString& newPath,
                           const QByteArray& content) const
{
    const QTableWidgetItem* item = table->item(row, 0);
    const QString context = where()
        + QStringLiteral(", row %1: %2 -> %3, expected outcome %4: ")
              .arg(row)
              .arg(oldPath, newPath)
              .arg(int(prediction.outcome));
    const QString shown = testsupport::shownText(item->toolTip());
    switch (prediction.outcome) {
    case Outcome::Unchanged:
        return table->listedPaths().at(row) == oldPath ? QString() : context + QStringLiteral("renamed");
    case Outcome::Renamed:
        if (table->listedPaths().at(row) != newPath || isMarked(item))
            return context + shown;
        if (item->toolTip() != talvero::pathToolTip(newPath))
            return context + QStringLiteral("tooltip ") + item->toolTip();
        if (!content.isNull() && contentAt(newPath) != content)
            return context + QStringLiteral("content");
        return QString();
    case Outcome::NameTaken:
    case Outcome::SourceMissing:
    case Outcome::Refused:
        break;
    }
    if (table->listedPaths().at(row) != oldPath || !isMarked(item))
        return context + QStringLiteral("not marked: ") + shown;
    // What the mark reads: every name exactly as it is on the disk, blanks and markup included.
    QString expectedText;
    if (prediction.outcome == Outcome::NameTaken)
        expectedText = testsupport::nameTakenText(oldPath, newPath);
    else if (prediction.outcome == Outcome::SourceMissing)
        expectedText = QStringLiteral("File: ") + oldPath + QStringLiteral(" doesn't exists!");
    else
        expectedText = testsupport::refusedText(oldPath, newPath, prediction.reason);
    return shown == expectedText ? QString()
                                 : context + QStringLiteral("\n") + shown + QStringLiteral("\n") + expectedText;
}

void Sequence::armCancel()
{
    cancelFired = false;
    cancelAfter = chance(30) ? number(1, 12) : 0;
    if (cancelAfter > 0)
        command += QStringLiteral(", cancelled at call %1").arg(int(cancelAfter));
}

Sequence::StepModel Sequence::setUpTab(int tab)
{
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    tabs->setCurrentIndex(tab);
    const auto text = [this] { return chance(15) ? QString() : randomName(true); };
    const auto choose = [this](const QStringList& names) { window->findChild<QAbstractButton*>(pick(names))->click(); };
    const auto spin = [this](const char* name, int value) {
        window->findChild<QSpinBox*>(QString::fromLatin1(name))->setValue(value);
    };
    const auto shown
        = [this](const char* name) { return window->findChild<QSpinBox*>(QString::fromLatin1(name))->value(); };
    const auto checked = [this](const char* name) {
        return window->findChild<QAbstractButton*>(QString::fromLatin1(name))->isChecked();
    };

    StepModel model;
    if (tab == 0) {
        const QString inserted = text();
        window->findChild<QLineEdit*>(QStringLiteral("txtInsertText"))->setText(inserted);
        choose({QStringLiteral("rbInsertPrefix"), QStringLiteral("rbInsertSufix"), QStringLiteral("rbInsertPosition")});
        spin("sbInsertPosition", number(0, 12));
        const auto placement
            = talvero::placementFrom(checked("rbInsertPrefix"), checked("rbInsertSufix"), checked("rbInsertPosition"));
        const int position = shown("sbInsertPosition");
        model.newName = [=](const QString& name, const Place&) {
            return talvero::insertedName(name, inserted, *placement, position);
        };
        model.command = QStringLiteral("insert '%1'").arg(inserted);
    } else if (tab == 1) {
        const QString search = chance(20) ? QString() : randomPiece(true);
        const QString replacement = text();
        const auto draw = [this](int high) { return std::uniform_int_distribution<int>(0, high)(patternRandom); };
        // The box first: unchecking it clears a text its fields no longer take.
        auto* regularExpression = window->findChild<QCheckBox*>(QStringLiteral("chcReplaceRegularExpression"));
        const bool byPattern = draw(99) < 35;
        if (regularExpression->isChecked() != byPattern)
            regularExpression->click();
        if (byPattern) {
            static const QStringList patterns {QStringLiteral("^"),
                                               QStringLiteral("$"),
                                               QStringLiteral("x*"),
                                               QStringLiteral(R"((\w)(\w))"),
                                               QStringLiteral(R"(\d+)"),
                                               QStringLiteral("(.+) (.+)"),
                                               QStringLiteral("[aж]"),
                                               QStringLiteral(R"(\W)"),
                                               QStringLiteral("^(.)(.*)$"),
                                               QStringLiteral("b|$")};
            // A reference to a group the pattern lacks stays a backslash, which is refused.
            static const QStringList replacements {QStringLiteral(R"(\2\1)"),
                                                   QStringLiteral(R"(\1)"),
                                                   QStringLiteral(R"([\1])"),
                                                   QStringLiteral(R"(\1 \1)"),
                                                   QStringLiteral("-"),
                                                   QString()};
            const QString pattern = patterns.at(draw(int(patterns.size()) - 1));
            const QString patternReplacement
                = draw(99) < 30 ? replacement : replacements.at(draw(int(replacements.size()) - 1));
            window->findChild<QLineEdit*>(QStringLiteral("txtReplaceSearchText"))->setText(pattern);
            window->findChild<QLineEdit*>(QStringLiteral("txtReplaceReplaceText"))->setText(patternReplacement);
            const QRegularExpression compiled = talvero::namePattern(pattern);
            model.newName = [=](const QString& name, const Place&) -> std::optional<QString> {
                const talvero::PatternReplacement replaced
                    = talvero::patternReplacedName(name, compiled, patternReplacement);
                if (replaced.result != talvero::PatternResult::Replaced)
                    return std::nullopt;
                return replaced.fileName;
            };
            model.refusedByRule = [](const QString& name, const QString& newName) {
                return newName != name && talvero::containsForbiddenCharacter(newName);
            };
            model.givesUp = [=](const QString& name) {
                return talvero::patternReplacedName(name, compiled, patternReplacement).result
                    == talvero::PatternResult::GaveUp;
            };
            model.command = QStringLiteral("replace pattern '%1' by '%2'").arg(pattern, patternReplacement);
        } else {
            window->findChild<QLineEdit*>(QStringLiteral("txtReplaceSearchText"))->setText(search);
            window->findChild<QLineEdit*>(QStringLiteral("txtReplaceReplaceText"))->setText(replacement);
            model.newName
                = [=](const QString& name, const Place&) { return talvero::replacedName(name, search, replacement); };
            model.command = QStringLiteral("replace '%1' by '%2'").arg(search, replacement);
        }
    } else if (tab == 2) {
        const QString deleted = chance(20) ? QString() : randomPiece(true);
        window->findChild<QLineEdit*>(QStringLiteral("txtDeleteText"))->setText(deleted);
        choose({QStringLiteral("rbDeleteText"), QStringLiteral("rbDeletePosition")});
        spin("sbDeleteFrom", number(0, 6));
        spin("sbDeleteTo", number(1, 6));
        auto* untilEnd = window->findChild<QCheckBox*>(QStringLiteral("chcDeleteUntillEnd"));
        if (untilEnd->isEnabled() && chance(30))
            untilEnd->click();
        const bool byText = checked("rbDeleteText");
        const int from = shown("sbDeleteFrom");
        const int count = shown("sbDeleteTo");
        const bool toEnd = untilEnd->isChecked();
        model.newName = [=](const QString& name, const Place&) {
            return byText ? talvero::nameWithoutText(name, deleted)
                          : talvero::nameWithoutRange(name, from, count, toEnd);
        };
        model.command = QStringLiteral("delete '%1' or %2, %3, %4").arg(deleted).arg(from).arg(count).arg(toEnd);
    } else if (tab == 3) {
        choose({QStringLiteral("rbCaseToUpper"),
                QStringLiteral("rbCaseToLower"),
                QStringLiteral("rbCaseCapitalizeEveryWord"),
                QStringLiteral("rbCaseInvert")});
        const auto change = talvero::caseChangeFrom(checked("rbCaseToUpper"),
                                                    checked("rbCaseToLower"),
                                                    checked("rbCaseCapitalizeEveryWord"),
                                                    checked("rbCaseInvert"));
        model.newName = [=](const QString& name, const Place&) -> std::optional<QString> {
            return talvero::caseChangedName(name, *change);
        };
        model.command = QStringLiteral("case %1").arg(int(*change));
    } else {
        spin("sbSerilizationStartFrom", number(0, 99));
        spin("sbSerilizationIncrement", number(1, 99));
        choose({QStringLiteral("rbSerializationPrefix"),
                QStringLiteral("rbSerializationSufix"),
                QStringLiteral("rbSerializationPosition")});
        spin("sbSerializationPosition", number(0, 8));
        const int start = shown("sbSerilizationStartFrom");
        const int increment = shown("sbSerilizationIncrement");
        const auto placement = talvero::placementFrom(
            checked("rbSerializationPrefix"), checked("rbSerializationSufix"), checked("rbSerializationPosition"));
        const int position = shown("sbSerializationPosition");
        // The digits and the count per folder draw from the recipes' stream.
        const int digits = std::uniform_int_distribution<int>(0, 1)(recipeRandom) == 0
            ? talvero::defaultDigits
            : std::uniform_int_distribution<int>(0, 10)(recipeRandom);
        const bool perFolder = std::uniform_int_distribution<int>(0, 2)(recipeRandom) == 0;
        spin("sbSerializationDigits", digits);
        auto* eachFolder = window->findChild<QCheckBox*>(QStringLiteral("chcSerializationPerFolder"));
        if (eachFolder->isChecked() != perFolder)
            eachFolder->click();
        model.newName = [=](const QString& name, const Place& place) -> std::optional<QString> {
            const int counted = perFolder ? place.inFolder : place.walked;
            const int most = perFolder ? place.mostInAFolder : place.count;
            const int width = digits == talvero::autoDigits
                ? talvero::digitCount(std::max(start, talvero::runningNumber(start, increment, most - 1)))
                : digits;
            return talvero::numberedName(
                name, talvero::runningNumber(start, increment, counted), *placement, position, width);
        };
        model.command = QStringLiteral("number from %1 by %2, %3 digits%4")
                            .arg(start)
                            .arg(increment)
                            .arg(digits)
                            .arg(perFolder ? QStringLiteral(", per folder") : QString());
    }
    return model;
}

void Sequence::renameSelected()
{
    const QList<int> rows = selectRandomRows();
    const int tab = number(0, 4);
    // A recipe of a few steps now and then, drawn from a stream of its own; with every step
    // switched off, Rename works from the tab shown, the last one set up.
    const bool byRecipe = std::uniform_int_distribution<int>(0, 3)(recipeRandom) == 0;
    QList<StepModel> stepModels;
    if (!byRecipe) {
        stepModels.append(setUpTab(tab));
        command = stepModels.first().command;
    } else {
        auto* list = window->findChild<QListWidget*>(QStringLiteral("lstRecipe"));
        const int stepCount = std::uniform_int_distribution<int>(1, 4)(recipeRandom);
        StepModel last;
        command = QStringLiteral("recipe:");
        for (int i = 0; i < stepCount; ++i) {
            last = setUpTab(std::uniform_int_distribution<int>(0, 4)(recipeRandom));
            window->findChild<QAbstractButton*>(QStringLiteral("btnAddStep"))->click();
            // Let go of the step, so that the next tab set up leaves it as it is.
            list->clearSelection();
            const bool on = std::uniform_int_distribution<int>(0, 5)(recipeRandom) != 0;
            if (!on)
                list->item(list->count() - 1)->setCheckState(Qt::Unchecked);
            else
                stepModels.append(last);
            command += QStringLiteral(" [%1%2]").arg(last.command, on ? QString() : QStringLiteral(", off"));
        }
        if (stepModels.isEmpty())
            stepModels.append(last);
    }
    // The steps one after the other: the first that refuses a name refuses the file.
    struct Made
    {
        std::optional<QString> name;
        QString refusal; // the reason, where a step refuses the file
    };
    const auto made = [&stepModels](const QString& name, const Place& place) {
        QString current = name;
        bool changed = false;
        for (const StepModel& each : std::as_const(stepModels)) {
            if (each.givesUp(current))
                return Made {std::nullopt, testsupport::reasons::undecided};
            const std::optional<QString> next = each.newName(current, place);
            if (next && each.refusedByRule(current, *next))
                return Made {*next, testsupport::reasons::impossibleName};
            if (next) {
                current = *next;
                changed = true;
            }
        }
        // Every operation, and a recipe as a whole, refuses a name it leaves with nothing before
        // its extension; a recipe judges only the name its last step makes.
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (changed && dot > 0 && current.size() > 1 && name.mid(dot) == current)
            return Made {current, testsupport::reasons::impossibleName};
        return Made {changed ? std::optional<QString>(current) : std::nullopt, QString()};
    };
    command += QStringLiteral(" on %1 rows").arg(rows.size());

    const QList<Row> before = expected;
    QList<QByteArray> contents;
    QList<Identity> identities;
    QList<QString> toolTipsBefore;
    for (const Row& row : before) {
        contents.append(QFileInfo(row.path).isFile() ? contentAt(row.path) : QByteArray());
        identities.append(identityOf(raw(row.path), false));
    }
    for (int row = 0; row < table->rowCount(); ++row)
        toolTipsBefore.append(table->item(row, 0)->toolTip()
                              + (isMarked(table->item(row, 0)) ? QStringLiteral("!") : QString()));
    Picture picture(before, listedKeys());

    const QMap<int, PreviewShown> preview = readPreview(rows);
    if (QTest::currentTestFailed())
        return;

    armCancel();
    QSignalSpy cellChanges(table, &QTableWidget::cellChanged);
    QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("tbRename")), Qt::LeftButton);
    cancelAfter = 0;
    QVERIFY2(cellChanges.isEmpty(), qPrintable(where()));
    QCOMPARE(testsupport::selectedRows(*table), rows);
    QList<Record> renamed;

    // The batch decides its files in its own order; a cancelled operation stops between two
    // files (never inside a cycle), and the files it did not reach are untouched. Those it
    // reached came out as they would have without the cancel.
    const auto untouched = [&](int row) {
        return table->listedPaths().at(row) == before.at(row).path
            && table->item(row, 0)->toolTip() + (isMarked(table->item(row, 0)) ? QStringLiteral("!") : QString())
            == toolTipsBefore.at(row);
    };
    // Each selected row's place among them, and among those of its folder, the folder known by
    // what it was when the row was listed.
    QList<Place> places;
    QHash<QString, int> inFolders;
    for (int row : rows) {
        const Row& listed = before.at(row);
        const QString folder
            = listed.folder.known ? keyOf(listed.folder, QString()) : talvero::directoryOf(listed.path);
        places.append(Place {int(places.size()), inFolders[folder]++, int(rows.size()), 0});
    }
    int mostInAFolder = 0;
    for (const int inFolder : std::as_const(inFolders))
        mostInAFolder = std::max(mostInAFolder, inFolder);
    for (Place& place : places)
        place.mostInAFolder = mostInAFolder;
    int k = 0;
    QList<int> changedRows;
    QList<Row> sources;
    QStringList targets;
    QHash<int, QString> newPaths;
    for (int row = 0; row < int(before.size()); ++row) {
        if (!rows.contains(row)) {
            QVERIFY2(untouched(row), qPrintable(where()));
            continue;
        }
        const talvero::NameParts parts = talvero::splitPath(before.at(row).path);
        const Made result = made(parts.fileName, places.at(k++));
        const std::optional<QString>& name = result.name;
        const QString newPath = name ? talvero::joinDirectory(parts.directory, *name) : before.at(row).path;
        newPaths.insert(row, newPath);
        if (!result.refusal.isEmpty()) {
            // Refused before the batch, and marked whether or not the batch was cancelled.
            const Prediction refused {Outcome::Refused, result.refusal};
            const QString wrong = mismatch(row, refused, before.at(row).path, newPath, contents.at(row));
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            if (preview.contains(row))
                expectPreviewed(preview.value(row), row, refused, before.at(row).path);
            continue;
        }
        if (newPath == before.at(row).path) {
            QVERIFY2(untouched(row), qPrintable(where()));
            if (preview.contains(row))
                expectPreviewed(preview.value(row), row, {Outcome::Unchanged}, before.at(row).path);
            continue;
        }
        changedRows.append(row);
        sources.append(before.at(row));
        targets.append(newPath);
    }
    const BatchPrediction batch = predictBatch(sources, targets, picture);
    bool cut = false;
    for (const qsizetype index : batch.decided) {
        const int row = changedRows.at(index);
        const QString& newPath = newPaths.value(row);
        const Prediction& prediction = batch.outcomes.at(index);
        const QString wrong = cut ? QStringLiteral("after the cut")
                                  : mismatch(row, prediction, before.at(row).path, newPath, contents.at(row));
        if (wrong.isEmpty()) {
            if (prediction.outcome == Outcome::Renamed) {
                expected[row].path = newPath;
                renamed.append(recordOf(before.at(row), newPath, identities.at(row)));
            }
            // What the preview showed before Rename is what Rename did.
            if (preview.contains(row) && !cancelFired)
                expectPreviewed(preview.value(row), row, prediction, before.at(row).path);
            continue;
        }
        QVERIFY2(cancelFired && untouched(row), qPrintable(wrong));
        if (!cut)
            ++cutsSeen;
        cut = true;
    }
    pushStep(renamed);
    if (byRecipe)
        window->findChild<QAbstractButton*>(QStringLiteral("btnClearRecipe"))->click();
}

Sequence::Record Sequence::recordOf(const Row& row, const QString& newPath, const Identity& file) const
{
    return Record {
        talvero::directoryOf(row.path), row.folder, talvero::fileNameOf(row.path), talvero::fileNameOf(newPath), file};
}

void Sequence::pushStep(const QList<Record>& files)
{
    if (files.isEmpty())
        return;
    history.resize(historyIndex);
    history.append(files);
    if (history.size() > 50)
        history.removeFirst();
    historyIndex = int(history.size());
}

QMap<int, Sequence::PreviewShown> Sequence::readPreview(const QList<int>& rows)
{
    QMap<int, PreviewShown> shown;
    if (!table->isPreviewShown() || rows.isEmpty())
        return shown;
    const bool ready = QTest::qWaitFor([&] {
        for (int row : rows) {
            if (!table->item(row, 1))
                return false;
        }
        return true;
    });
    if (!ready) {
        QTest::qFail(qPrintable(where() + QStringLiteral(": no preview")), __FILE__, __LINE__);
        return shown;
    }
    const QColor greyed = table->palette().color(QPalette::Disabled, QPalette::Text);
    for (int row : rows) {
        const QTableWidgetItem* item = table->item(row, 1);
        shown.insert(
            row, PreviewShown {item->text(), item->foreground().color() == greyed, isMarked(item), item->toolTip()});
    }
    return shown;
}

void Sequence::expectPreviewed(const PreviewShown& shown, int row, const Prediction& prediction, const QString& oldPath)
{
    const QString context = where() + QStringLiteral(", preview of row %1: ").arg(row) + shown.text;
    switch (prediction.outcome) {
    case Outcome::Unchanged:
        QVERIFY2(shown.greyed && !shown.marked && shown.text == talvero::fileNameOf(oldPath), qPrintable(context));
        return;
    case Outcome::Renamed:
        QVERIFY2(!shown.greyed && !shown.marked && shown.text == table->item(row, 0)->text(), qPrintable(context));
        return;
    case Outcome::NameTaken:
    case Outcome::SourceMissing:
    case Outcome::Refused:
        break;
    }
    QVERIFY2(shown.marked && shown.text == talvero::fileNameOf(oldPath)
                 && shown.toolTip == table->item(row, 0)->toolTip(),
             qPrintable(context + QStringLiteral(" / ") + shown.toolTip));
}

// Undo puts the last step's files back, the last one first; redo renames them again. A file
// no longer where the step left it keeps its place, and its row, if listed, says why.
void Sequence::undoOrRedo(bool undo)
{
    QAction* action
        = testsupport::actionOf(*window, undo ? QStringLiteral("actionUndo") : QStringLiteral("actionRedo"));
    const bool possible = undo ? historyIndex > 0 : historyIndex < history.size();
    command = undo ? QStringLiteral("undo") : QStringLiteral("redo");
    QVERIFY2(action->isEnabled() == possible, qPrintable(where()));
    if (!possible)
        return;
    const int stepIndex = undo ? historyIndex - 1 : historyIndex;
    const QList<Record> files = history.at(stepIndex);
    command += QStringLiteral(" of %1 files").arg(files.size());

    // The renames it makes, in order, as rows of the list would see them.
    QList<Row> sources;
    QList<QString> targets;
    QList<Identity> identities;
    QList<int> rows;
    const QSet<QString> keys = listedKeys();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const Record& file = files.at(undo ? files.size() - 1 - i : i);
        const QString from = talvero::joinDirectory(file.folderPath, undo ? file.newName : file.oldName);
        int row = -1;
        for (int listed = 0; listed < expected.size(); ++listed) {
            if (keyOf(expected.at(listed)) == keyOf(file.folder, from))
                row = listed;
        }
        // A listed file is where its row says, though its folder moved since the step.
        const QString folderPath = row < 0 ? file.folderPath : talvero::directoryOf(expected.at(row).path);
        sources.append(Row {talvero::joinDirectory(folderPath, undo ? file.newName : file.oldName), file.folder, {}});
        targets.append(talvero::joinDirectory(folderPath, undo ? file.oldName : file.newName));
        identities.append(file.file);
        rows.append(row);
    }
    QList<QByteArray> contents;
    for (const Row& source : std::as_const(sources))
        contents.append(QFileInfo(source.path).isFile() ? contentAt(source.path) : QByteArray());
    Picture picture(sources, keys);
    const int stepsBefore = table->renameHistory()->count();

    armCancel();
    // Files that could not be moved are reported once the work is over.
    int reports = 0;
    const testsupport::ModalAnswer reportAnswer(
        QMessageBox::staticMetaObject,
        [&reports](QWidget* modal) {
            ++reports;
            static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
        },
        testsupport::ModalAnswer::Times::Every);
    action->trigger();
    cancelAfter = 0;

    // The batch decides in its own order, and a cancel stops it between two of its files.
    const BatchPrediction batch = predictBatch(sources, targets, picture, identities);
    const auto movedBy = [&](qsizetype handled) {
        qsizetype moved = 0;
        for (qsizetype i = 0; i < handled; ++i)
            moved += batch.outcomes.at(batch.decided.at(i)).outcome == Outcome::Renamed;
        return moved;
    };
    // How many files moved: all of them, none (the step stayed), or the part the history now
    // keeps apart. The step moves only as far as its files did. In a full history the split
    // step's parts make one step too many: the farthest step to redo gives way, or, with none but
    // the parts, the oldest step, and the parts move down by one.
    const QUndoStack* steps = table->renameHistory();
    const auto sizeOf
        = [steps](int step) { return static_cast<const RenameStep*>(steps->command(step))->files.size(); };
    const bool full = stepsBefore == 50;
    const bool split = steps->count() > stepsBefore || (full && sizeOf(stepIndex) != files.size());
    qsizetype moved = files.size();
    if (split) {
        const qsizetype firstPart = sizeOf(full && stepIndex >= 49 ? stepIndex - 1 : stepIndex);
        moved = undo ? files.size() - firstPart : firstPart;
    } else if (steps->index() == historyIndex) {
        moved = 0;
    }
    // How far it got: all of it, or, cancelled, as far as the files that moved tell. Files the
    // batch refused at the end of that stretch may or may not have been reached.
    qsizetype handled = files.size();
    qsizetype surelyHandled = files.size();
    if (cancelFired) {
        while (handled > 0 && movedBy(handled) > moved)
            --handled;
        surelyHandled = handled;
        while (surelyHandled > 0 && movedBy(surelyHandled - 1) == moved)
            --surelyHandled;
    }
    QVERIFY2(movedBy(handled) == moved, qPrintable(where()));
    QVERIFY2(reports == 0 || moved < files.size(), qPrintable(where()));
    QVERIFY2(cancelFired || reports == (moved < files.size() ? 1 : 0), qPrintable(where()));
    if (handled < files.size())
        ++cutsSeen;
    QSet<qsizetype> reached;
    QSet<qsizetype> perhapsReached;
    for (qsizetype i = 0; i < handled; ++i)
        (i < surelyHandled ? reached : perhapsReached).insert(batch.decided.at(i));
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const int row = rows.at(i);
        const Prediction& prediction = batch.outcomes.at(i);
        if (perhapsReached.contains(i))
            continue;
        if (!reached.contains(i)) {
            QVERIFY2(row < 0 || table->listedPaths().at(row) == sources.at(i).path, qPrintable(where()));
            continue;
        }
        if (row >= 0) {
            const QString wrong = mismatch(row, prediction, sources.at(i).path, targets.at(i), contents.at(i));
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        } else if (prediction.outcome == Outcome::Renamed) {
            QVERIFY2(contentAt(targets.at(i)) == contents.at(i),
                     qPrintable(where() + QStringLiteral(": ") + targets.at(i)));
        }
        if (prediction.outcome == Outcome::Renamed && row >= 0)
            expected[row].path = targets.at(i);
    }
    // The history: the step moves to the other side, or, when only some of its files moved,
    // becomes two: the files still on the step's side, and those that reached the other one.
    if (moved == files.size()) {
        historyIndex += undo ? -1 : 1;
    } else if (moved > 0) {
        QList<Record> stayed;
        QList<Record> crossed;
        for (qsizetype i = 0; i < files.size(); ++i) {
            const qsizetype request = undo ? files.size() - 1 - i : i;
            const bool movedOver = reached.contains(request) && batch.outcomes.at(request).outcome == Outcome::Renamed;
            (movedOver ? crossed : stayed).append(files.at(i));
        }
        history.replace(stepIndex, undo ? stayed : crossed);
        history.insert(stepIndex + 1, undo ? crossed : stayed);
        historyIndex = stepIndex + 1;
        if (history.size() > 50 && history.size() - 1 > stepIndex + 1) {
            history.removeLast();
        } else if (history.size() > 50) {
            history.removeFirst();
            --historyIndex;
        }
    }
    QCOMPARE(table->renameHistory()->count(), int(history.size()));
    QCOMPARE(table->renameHistory()->index(), historyIndex);
}

void Sequence::togglePreview()
{
    QAction* preview = testsupport::actionOf(*window, QStringLiteral("actionPreview"));
    command = preview->isChecked() ? QStringLiteral("preview off") : QStringLiteral("preview on");
    preview->trigger();
    QCOMPARE(table->columnCount(), preview->isChecked() ? 2 : 1);
}

void Sequence::editName()
{
    if (table->rowCount() == 0)
        return;
    const int row = number(0, table->rowCount() - 1);
    const QString oldPath = expected.at(row).path;
    const talvero::NameParts parts = talvero::splitPath(oldPath);
    QString typed;
    const int kind = number(0, 9);
    if (kind == 0)
        typed = randomName(true) + QLatin1Char("/\\:*?\"<>|"[number(0, 8)]) + randomName(true);
    else if (kind == 1)
        typed = pick(QStringList {QStringLiteral("."), QStringLiteral(".."), QString()});
    else if (kind == 2)
        typed = talvero::splitPath(pick(expectedPaths())).fileName;
    else if (kind == 3)
        typed = parts.fileName.toUpper();
    else if (kind == 4)
        typed = QString(number(126, 130), longNameLetter);
    else
        typed = randomName(true);
    command = QStringLiteral("edit row %1 to '%2'").arg(row).arg(typed);

    const QByteArray content = QFileInfo(oldPath).isFile() ? contentAt(oldPath) : QByteArray();
    const Identity file = identityOf(raw(oldPath), false);
    Picture picture({expected.at(row)}, listedKeys());
    const QString newPath = talvero::joinDirectory(parts.directory, typed);

    QTableWidgetItem* item = table->item(row, 0);
    table->scrollToItem(item);
    table->editItem(item);
    QLineEdit* editor = nullptr;
    for (QLineEdit* candidate : table->viewport()->findChildren<QLineEdit*>()) {
        if (candidate->isVisible())
            editor = candidate; // closed editors linger, hidden, until they are deleted
    }
    QVERIFY2(editor, qPrintable(where()));
    editor->setText(typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits on the next turn of the event loop

    if (typed == parts.fileName) {
        QCOMPARE(table->listedPaths().at(row), oldPath);
        return;
    }
    // Under load, the commit may take a few more turns of the event loop.
    QTRY_VERIFY2(!table->isEditArmed(), qPrintable(where()));
    if (typed.contains(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")))) {
        const QTableWidgetItem* shown = table->item(row, 0);
        QVERIFY2(table->listedPaths().at(row) == oldPath, qPrintable(where()));
        QVERIFY2(isMarked(shown), qPrintable(where()));
        const QString expectedText
            = QStringLiteral("File name can't contains special characters like: / \\ : * ? \" < > |"
                             "\n\nNew File Name: ")
            + newPath + QStringLiteral("\n\nOld File Name: ") + oldPath;
        QVERIFY2(testsupport::shownText(shown->toolTip()) == expectedText, qPrintable(where()));
        return;
    }
    const Prediction prediction = predict(expected.at(row), newPath, picture);
    const QString wrong = mismatch(row, prediction, oldPath, newPath, content);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    if (prediction.outcome == Outcome::Renamed) {
        pushStep({recordOf(expected.at(row), newPath, file)});
        expected[row].path = newPath;
    }
}

void Sequence::clickRow()
{
    if (table->rowCount() == 0)
        return;
    const int row = number(0, table->rowCount() - 1);
    command = QStringLiteral("click row %1").arg(row);
    QTableWidgetItem* item = table->item(row, 0);
    table->scrollToItem(item);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(item).center());
    QVERIFY2(!isMarked(table->item(row, 0)), qPrintable(where()));
    QVERIFY2(table->item(row, 0)->toolTip() == talvero::pathToolTip(expected.at(row).path), qPrintable(where()));
}

void Sequence::faultBehindTheList()
{
    QStringList files;
    for (const Row& row : std::as_const(expected)) {
        if (QFileInfo(row.path).isFile())
            files.append(row.path);
    }
    const int kind = number(0, 5);
#ifdef Q_OS_WIN
    // A link Qt makes on Windows is a shortcut file, not a folder.
    if (kind == 5) {
        command = QStringLiteral("fault: none");
        return;
    }
#endif
    if (kind == 5) {
        // A folder of listed files moved away, and a link to another folder put in its place.
        QStringList folders;
        for (const Row& row : std::as_const(expected)) {
            const QString folder = talvero::directoryOf(row.path);
            // Only a real folder, reached through no link: what it holds is found by its path.
            const QFileInfo info(folder);
            if (folder != tree && info.isDir() && info.canonicalFilePath() == QDir::cleanPath(info.absoluteFilePath())
                && !folders.contains(folder))
                folders.append(folder);
        }
        if (folders.isEmpty())
            return;
        const QString folder = pick(folders);
        const QString moved = folder + QStringLiteral(".moved %1").arg(++swaps);
        const QString other = pick(QStringList {tree, talvero::directoryOf(folder)});
        command = QStringLiteral("fault: %1 swapped for a link to %2").arg(folder, other);
        QVERIFY(QDir().rename(folder, moved));
        QVERIFY(QFile::link(other, folder));
        // What the moved folder holds is still there, under the new folder's name.
        QMap<QByteArray, QByteArray> shifted;
        const QByteArray from = raw(folder).mid(raw(tree).size() + 1) + '/';
        const QByteArray to = raw(moved).mid(raw(tree).size() + 1) + '/';
        for (auto entry = untouchable.cbegin(); entry != untouchable.cend(); ++entry)
            shifted.insert(entry.key().startsWith(from) ? to + entry.key().mid(from.size()) : entry.key(), *entry);
        untouchable = shifted;
        return;
    }
    if (files.isEmpty() || kind == 3) {
        // A new file under a name an operation may well want next.
        const QString base = files.isEmpty() ? tree + QStringLiteral("/a.txt") : pick(files);
        const talvero::NameParts parts = talvero::splitPath(base);
        const QStringList candidates {
            talvero::insertedName(parts.fileName, QStringLiteral("x"), talvero::Placement::Prefix, 0),
            talvero::caseChangedName(parts.fileName, talvero::CaseChange::Upper),
            talvero::caseChangedName(parts.fileName, talvero::CaseChange::Lower),
            talvero::numberedName(parts.fileName, 1, talvero::Placement::Prefix, 0),
            QStringLiteral(".") + parts.fileName,
        };
        const QString path = talvero::joinDirectory(parts.directory, pick(candidates));
        command = QStringLiteral("fault: new file %1").arg(path);
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()
            && QFileInfo(path).fileName().toUtf8().size() <= 255)
            writeFile(path);
        return;
    }
    const QString path = pick(files);
    const QByteArray content = contentAt(path);
    if (kind == 0) {
        command = QStringLiteral("fault: %1 deleted").arg(path);
        QVERIFY(QFile::remove(path));
        alive.remove(content);
    } else if (kind == 1) {
        command = QStringLiteral("fault: %1 replaced by a folder").arg(path);
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        alive.remove(content);
    } else if (kind == 2) {
        const QString moved = talvero::joinDirectory(talvero::splitPath(path).directory, randomName(true));
        command = QStringLiteral("fault: %1 renamed to %2").arg(path, moved);
        if (!QFileInfo::exists(moved) && QFileInfo(moved).fileName().toUtf8().size() <= 255)
            QVERIFY(QFile::rename(path, moved));
    } else {
        // Another program saves a new file under the listed name: a rename may take it, a
        // deletion may not.
        command = QStringLiteral("fault: %1 replaced by another file").arg(path);
        QVERIFY(QFile::remove(path));
        alive.remove(content);
        writeFile(path);
    }
}

// The listed files of one folder trade names (a rotation, or a shift onto a fresh name) in a
// batch that is killed at a random system call; the next run finishes it or takes it back from
// its record. Finished, every file has its new name; taken back, or put back afterwards by a
// batch the other way, every file has the name its row shows.
void Sequence::interruptedThenRecovered()
{
    command = QStringLiteral("interrupted then recovered");
    QMap<QString, QList<int>> rowsOfFolder;
    for (int row = 0; row < expected.size(); ++row) {
        const Row& listed = expected.at(row);
        if (folderIsAsListed(listed) && listed.file.known && identityOf(raw(listed.path), false) == listed.file
            && QFileInfo(listed.path).isFile())
            rowsOfFolder[talvero::directoryOf(listed.path)].append(row);
    }
    QList<QList<int>> groups;
    for (const QList<int>& rows : std::as_const(rowsOfFolder)) {
        if (rows.size() >= 2)
            groups.append(rows);
    }
    if (groups.isEmpty())
        return;
    const QList<int> rows = pick(groups);
    QMap<QString, QByteArray> contentOf;
    for (const int row : rows)
        contentOf.insert(expected.at(row).path, contentAt(expected.at(row).path));

    QList<talvero::RenameRequest> forward;
    const bool shift = chance(50);
    const QString fresh
        = talvero::directoryOf(expected.at(rows.first()).path) + QStringLiteral("/shifted %1").arg(++contentCounter);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString& from = expected.at(rows.at(i)).path;
        const QString to = shift && i == 0 ? fresh : expected.at(rows.at((i + rows.size() - 1) % rows.size())).path;
        forward.append(talvero::RenameRequest {from, to, talvero::FileIdentity()});
    }
    QTemporaryDir records;
    const QString recordPath = records.filePath(QStringLiteral("batch.record"));
    crashAfter = number(1, int(rows.size()) * 6 + 10);
    bool crashed = false;
    {
        talvero::BatchRecordFile record(recordPath, talvero::RecordPurpose::NewStep, talvero::OperationKind::Insert);
        talvero::RenameEngine engine(calls);
        try {
            talvero::BatchRun(engine, calls, &record)
                .run(
                    forward, [] { return false; }, [](qsizetype, const talvero::RenameOutcome&) {});
        } catch (const testsupport::SimulatedCrash&) {
            crashed = true;
        }
    }
    crashAfter = 0;
    const std::optional<talvero::RecordedBatch> batch = talvero::readBatchRecord(recordPath);
    const bool finish = chance(50);
    if (crashed && batch) {
        ++crashesRecovered;
        talvero::Recovery(*batch, calls)
            .carryOut(finish ? talvero::RecoveryAim::Finish : talvero::RecoveryAim::TakeBack);
    } else if (!crashed) {
        QVERIFY2(batch && batch->ended, qPrintable(where()));
    }
    const bool renamed = !crashed || (batch && finish);
    if (renamed) {
        for (const talvero::RenameRequest& request : std::as_const(forward))
            QVERIFY2(contentAt(request.newPath) == contentOf.value(request.oldPath),
                     qPrintable(where() + QStringLiteral(": not at its new name: ") + request.newPath));
        // Put back by a batch the other way, so that the rows name their files again.
        QList<talvero::RenameRequest> back;
        for (const talvero::RenameRequest& request : std::as_const(forward))
            back.append(talvero::RenameRequest {request.newPath, request.oldPath, talvero::FileIdentity()});
        talvero::RenameEngine engine(calls);
        talvero::BatchRun(engine, calls)
            .run(
                back, [] { return false; }, [](qsizetype, const talvero::RenameOutcome&) {});
    }
    for (auto file = contentOf.cbegin(); file != contentOf.cend(); ++file)
        QVERIFY2(contentAt(file.key()) == *file,
                 qPrintable(where() + QStringLiteral(": not under its own name again: ") + file.key()));
    QVERIFY2(!QFileInfo::exists(fresh), qPrintable(where()));
}

void Sequence::checkInvariants()
{
    // The rows and their paths.
    const QStringList listed = table->listedPaths();
    QVERIFY2(listed == expectedPaths(),
             qPrintable(where() + QStringLiteral("\nlisted:   ") + listed.join(QStringLiteral(" | "))
                        + QStringLiteral("\nexpected: ") + expectedPaths().join(QStringLiteral(" | "))));
    QVERIFY2(table->rowCount() == listed.size() && table->listedCount() == listed.size(), qPrintable(where()));
    // One file, one row. Two rows show the same path only when the folder of one of them was
    // swapped for another behind the list's back: that row stands for a file elsewhere now.
    QVERIFY2(listedKeys().size() == listed.size(), qPrintable(where() + QStringLiteral(": one file, two rows")));
    QSet<QString> pathsOfListedFolders;
    for (const Row& row : std::as_const(expected)) {
        if (!folderIsAsListed(row))
            continue;
        QVERIFY2(!pathsOfListedFolders.contains(row.path), qPrintable(where() + QStringLiteral(": ") + row.path));
        pathsOfListedFolders.insert(row.path);
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        QVERIFY2(item && item->text() == talvero::splitPath(listed.at(row)).fileName,
                 qPrintable(where() + QStringLiteral(", row %1").arg(row)));
        // A marked row says why, about its own file.
        if (isMarked(item)) {
            const QString path = listed.at(row);
            const QString shown = testsupport::shownText(item->toolTip());
            const QStringList lines = shown.split(QLatin1Char('\n'));
            const bool explained = lines.first() == path
                || shown == QStringLiteral("File: ") + path + QStringLiteral(" doesn't exists!")
                || lines.contains(QStringLiteral("Old File Name: ") + path);
            QVERIFY2(explained, qPrintable(where() + QStringLiteral(", row %1: ").arg(row) + shown));
        }
    }

    // Every file that must exist does, once, with its own content, and nothing was copied;
    // the files that were never listable still have their very names.
    QHash<QByteArray, int> found;
    const QMap<QByteArray, QByteArray> files = testsupport::rawSnapshot(raw(tree));
    for (const QByteArray& content : files)
        ++found[content];
    for (const QByteArray& content : std::as_const(alive))
        QVERIFY2(found.value(content) == 1,
                 qPrintable(where() + QStringLiteral(": '%1' found %2 times").arg(content).arg(found.value(content))));
    for (auto file = untouchable.cbegin(); file != untouchable.cend(); ++file)
        QVERIFY2(files.value(file.key()) == *file,
                 qPrintable(where() + QStringLiteral(": a file never listed changed")));
    QVERIFY2(found.size() == alive.size() + untouchable.size(),
             qPrintable(where() + QStringLiteral(": unexpected files on disk")));
    QVERIFY2(testsupport::snapshot(outside) == outsideBefore,
             qPrintable(where() + QStringLiteral(": outside touched")));
}

} // namespace

class TestRandomized : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sequences();
};

void TestRandomized::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The list writes a diagnostic line for every sorted path and failed rename.
    QLoggingCategory::setFilterRules(QStringLiteral("talvero.*.debug=false"));
}

void TestRandomized::sequences()
{
    const auto firstSeed = quint32(environmentNumber("TALVERO_RANDOM_SEED", 20261213));
    const int sequences = environmentNumber("TALVERO_RANDOM_SEQUENCES", 40);
    const int steps = environmentNumber("TALVERO_RANDOM_STEPS", 60);
    for (int i = 0; i < sequences; ++i) {
        Sequence sequence(firstSeed + quint32(i), steps);
        sequence.run();
        if (QTest::currentTestFailed()) {
            qWarning("reproduce with TALVERO_RANDOM_SEED=%u TALVERO_RANDOM_SEQUENCES=1", firstSeed + quint32(i));
            return;
        }
    }
    qInfo("%d sequences of %d steps passed, %d operations cancelled halfway, %d batches killed and recovered",
          sequences,
          steps,
          cutsSeen,
          crashesRecovered);
}

QTEST_MAIN(TestRandomized)
#include "tst_randomized.moc"
