// Random sequences of every user command, interleaved with changes made behind the
// list's back, checked after every step against a model of what must be true: the rows
// name their files, no file is ever lost, copied or overwritten, nothing outside the
// test folder is touched, and every row that failed says why.
//
// TALVERO_RANDOM_SEED picks the first seed, TALVERO_RANDOM_SEQUENCES and
// TALVERO_RANDOM_STEPS the length of the run; a failure names the seed that reproduces it.

#include "mainwindow/frmmainwindow.h"
#include "names/filenameorder.h"
#include "names/nameparts.h"
#include "names/namerules.h"
#include "table/tabela.h"
#include "table/tooltips.h"
#include "tests/support/modal.h"
#include "tests/support/widgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace {

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

const QString warningIcon = QStringLiteral(":/ikononice/warning.png");

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString missingToolTip(const QString& oldPath)
{
    return talvero::literalToolTip(QStringLiteral("File: ") + oldPath + QStringLiteral(" doesn't exists!"));
}

QString forbiddenToolTip(const QString& oldPath, const QString& newPath)
{
    return QStringLiteral("File name can't contains special characters like: &#47; &#92; &#58; &#42; &#63; &#34; "
                          "&#60; &#62; &#124;<br><br>New File Name: ")
        + escaped(newPath) + QStringLiteral("<br><br>Old File Name: ") + escaped(oldPath);
}

bool isMarked(const QTableWidgetItem* item)
{
    return !item->icon().isNull();
}

// What a rename of one file must come to, given the folder as it stands.
enum class Outcome {
    Unchanged,
    Renamed,
    NameTaken,
    SourceMissing,
    Refused,
};

class Sequence
{
public:
    Sequence(quint32 seed, int steps) : seed(seed), steps(steps), random(seed) { }

    void run();

private:
    // Set-up
    void createTree();
    QString freshContent() { return QStringLiteral("content %1").arg(++contentCounter); }
    void writeFile(const QString& path);
    QString randomName(bool forTyping);
    QString randomPiece(bool forTyping);
    template<typename T>
    const T& pick(const QList<T>& list)
    {
        return list.at(std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(random));
    }
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(int percent) { return number(1, 100) <= percent; }

    // Commands
    void addThroughOpenFiles();
    void dropSomething();
    void sort();
    void move(bool up);
    void removeSelected();
    void removeAll();
    void deleteFromDisk(bool confirm);
    void renameSelected();
    void editName();
    void clickRow();
    void faultBehindTheList();

    // Model and checks
    QList<int> selectRandomRows();
    Outcome predict(const QString& oldPath,
                    const QString& newPath,
                    QMap<QString, QSet<QString>>& entries,
                    QSet<QString>& listed) const;
    void
    expectOutcome(int row, Outcome outcome, const QString& oldPath, const QString& newPath, const QByteArray& content);
    void checkInvariants();
    QString where() const { return QStringLiteral("seed %1, step %2 (%3)").arg(seed).arg(step).arg(command); }
    QByteArray contentAt(const QString& path) const { return testsupport::readFile(path); }

    const quint32 seed;
    const int steps;
    std::mt19937 random;
    int step = 0;
    QString command;
    int contentCounter = 0;

    QTemporaryDir scratch;
    QString tree;
    QString outside;
    QMap<QString, QByteArray> outsideBefore;
    QSet<QByteArray> alive; // contents that must be on disk exactly once
    QStringList expectedPaths; // the list as it must be
    QString sortDirection;

    std::unique_ptr<frmMainWindow> window;
    Tabela* table = nullptr;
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
                                     QStringLiteral("1"),
                                     QStringLiteral("2"),
                                     QStringLiteral("&"),
                                     QStringLiteral("-"),
                                     QStringLiteral("."),
                                     QStringLiteral("😀")};
    if (!forTyping && chance(5))
        return QStringLiteral("<b>");
    return pick(pieces);
}

QString Sequence::randomName(bool forTyping)
{
    if (!forTyping && chance(4)) {
        // Close to the limit of 255 bytes, so that a longer name is refused by the system.
        return QString(number(118, 125), QChar(0x0436)) + QStringLiteral(".txt");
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
}

void Sequence::run()
{
    QVERIFY(scratch.isValid());
    createTree();
    if (QTest::currentTestFailed())
        return;

    window = std::make_unique<frmMainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    table = testsupport::fileTableOf(*window);
    QVERIFY(table);

    for (step = 0; step < steps; ++step) {
        const int choice = number(1, 100);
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
        else
            faultBehindTheList();
        if (QTest::currentTestFailed())
            return;
        checkInvariants();
        if (QTest::currentTestFailed())
            return;
    }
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

void Sequence::addThroughOpenFiles()
{
    command = QStringLiteral("open files");
    QStringList files;
    QDirIterator walk(tree, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        if (chance(40))
            files.append(path);
    }
    if (!files.isEmpty() && chance(30))
        files.append(files.first());
    table->addFiles(files);
    for (const QString& path : std::as_const(files)) {
        if (!expectedPaths.contains(path))
            expectedPaths.append(path);
    }
}

void Sequence::dropSomething()
{
    QList<QUrl> urls;
    QStringList folders {tree};
    QDirIterator walkFolders(tree, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (walkFolders.hasNext())
        folders.append(walkFolders.next());
    const QString folder = pick(folders);
    urls.append(QUrl::fromLocalFile(folder));
    if (chance(30))
        urls.append(QUrl(QStringLiteral("https://dravonix.example/file.txt")));
    if (chance(30))
        urls.append(QUrl::fromLocalFile(tree + QStringLiteral("/missing file.txt")));
    command = QStringLiteral("drop %1").arg(folder);

    // What the walk of the dropped folder must add: every file that is not hidden and
    // is not inside a hidden folder, once.
    QSet<QString> added;
    QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        if (!expectedPaths.contains(path))
            added.insert(path);
    }

    QVERIFY2(testsupport::dropUrls(*table, urls), qPrintable(where()));

    const QStringList listed = table->listedPaths();
    QVERIFY2(listed.size() == expectedPaths.size() + added.size(), qPrintable(where()));
    QCOMPARE(listed.mid(0, expectedPaths.size()), expectedPaths);
    const QStringList newRows = listed.mid(expectedPaths.size());
    QCOMPARE(QSet<QString>(newRows.cbegin(), newRows.cend()), added);
    for (int row = int(expectedPaths.size()); row < table->rowCount(); ++row)
        QCOMPARE(table->item(row, 0)->toolTip(), talvero::literalToolTip(listed.at(row)));
    expectedPaths = listed;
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
    std::stable_sort(expectedPaths.begin(), expectedPaths.end(), [descending](const QString& a, const QString& b) {
        return descending ? talvero::fileNameLess(b, a) : talvero::fileNameLess(a, b);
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
            expectedPaths.swapItemsAt(row, row - 1);
            moved.append(row - 1);
        }
    } else {
        for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
            if (*it >= expectedPaths.size() - 1)
                continue;
            expectedPaths.swapItemsAt(*it, *it + 1);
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
        expectedPaths.removeAt(*it);
}

void Sequence::removeAll()
{
    command = QStringLiteral("remove all rows");
    testsupport::actionOf(*window, QStringLiteral("actionDeleteAllFiles"))->trigger();
    expectedPaths.clear();
}

void Sequence::deleteFromDisk(bool confirm)
{
    const QList<int> rows = selectRandomRows();
    command = QStringLiteral("delete %1 rows from disk, %2").arg(rows.size()).arg(confirm ? "yes" : "no");
    QList<QByteArray> contents;
    QList<bool> regularFile;
    for (int row : rows) {
        const QFileInfo file(expectedPaths.at(row));
        regularFile.append(file.isFile());
        contents.append(file.isFile() ? contentAt(file.filePath()) : QByteArray());
    }

    const testsupport::MessageBoxAnswer answer(confirm ? QMessageBox::Yes : QMessageBox::No);
    testsupport::actionOf(*window, QStringLiteral("actionDelete_From_Disk"))->trigger();
    QVERIFY2(answer.seen, qPrintable(where()));
    if (!confirm) {
        QCOMPARE(testsupport::selectedRows(*table), rows);
        return;
    }
    // Files that could not be deleted keep their rows, marked with their path.
    QStringList kept;
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        if (regularFile.at(i)) {
            alive.remove(contents.at(i));
            expectedPaths.removeAt(rows.at(i));
        } else {
            kept.append(expectedPaths.at(rows.at(i)));
        }
    }
    QVERIFY2(testsupport::selectedRows(*table).isEmpty(), qPrintable(where()));
    for (const QString& path : std::as_const(kept)) {
        const QTableWidgetItem* item = table->item(int(expectedPaths.indexOf(path)), 0);
        QVERIFY2(item && isMarked(item) && item->toolTip() == talvero::literalToolTip(path),
                 qPrintable(where() + QStringLiteral(": ") + path));
    }
}

Outcome Sequence::predict(const QString& oldPath,
                          const QString& newPath,
                          QMap<QString, QSet<QString>>& entries,
                          QSet<QString>& listed) const
{
    if (newPath == oldPath)
        return Outcome::Unchanged;
    const talvero::NameParts oldParts = talvero::splitPath(oldPath);
    const QString newName = talvero::splitPath(newPath).fileName;
    QSet<QString>& names = entries[oldParts.directory];
    const bool hidden = newName.startsWith(QLatin1Char('.'));
    if (newName == QLatin1String(".") || newName == QLatin1String("..") || (!hidden && names.contains(newName)))
        return Outcome::NameTaken;
    if (!names.contains(oldParts.fileName))
        return Outcome::SourceMissing;
    if (listed.contains(newPath) || names.contains(newName) || newName.isEmpty() || newName.toUtf8().size() > 255
        || !QStringView(newName).isValidUtf16())
        return Outcome::Refused;
    names.remove(oldParts.fileName);
    names.insert(newName);
    listed.remove(oldPath);
    listed.insert(newPath);
    return Outcome::Renamed;
}

void Sequence::expectOutcome(
    int row, Outcome outcome, const QString& oldPath, const QString& newPath, const QByteArray& content)
{
    const QTableWidgetItem* item = table->item(row, 0);
    const QString context = where() + QStringLiteral(", row %1: %2 -> %3").arg(row).arg(oldPath, newPath);
    switch (outcome) {
    case Outcome::Unchanged:
        QVERIFY2(table->listedPaths().at(row) == oldPath, qPrintable(context));
        return;
    case Outcome::Renamed:
        QVERIFY2(table->listedPaths().at(row) == newPath, qPrintable(context));
        QVERIFY2(!isMarked(item), qPrintable(context));
        QVERIFY2(item->toolTip() == talvero::literalToolTip(newPath), qPrintable(context));
        if (!content.isNull())
            QVERIFY2(contentAt(newPath) == content, qPrintable(context));
        expectedPaths[row] = newPath;
        return;
    case Outcome::NameTaken:
    case Outcome::SourceMissing:
    case Outcome::Refused:
        break;
    }
    QVERIFY2(table->listedPaths().at(row) == oldPath, qPrintable(context));
    QVERIFY2(isMarked(item), qPrintable(context));
    QString expected;
    if (outcome == Outcome::NameTaken)
        expected = testsupport::nameTakenToolTip(oldPath, newPath);
    else if (outcome == Outcome::SourceMissing)
        expected = missingToolTip(oldPath);
    else
        expected = testsupport::refusedToolTip(oldPath, newPath);
    QVERIFY2(item->toolTip() == expected, qPrintable(context + QStringLiteral(": ") + item->toolTip()));
}

QMap<QString, QSet<QString>> folderEntries(const QStringList& paths)
{
    QMap<QString, QSet<QString>> entries;
    for (const QString& path : paths) {
        const QString folder = talvero::splitPath(path).directory;
        if (entries.contains(folder))
            continue;
        const QStringList names
            = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        entries.insert(folder, QSet<QString>(names.cbegin(), names.cend()));
    }
    return entries;
}

void Sequence::renameSelected()
{
    const QList<int> rows = selectRandomRows();
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    const int tab = number(0, 4);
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

    // The new name of the k-th processed row, as the chosen operation gives it.
    std::function<std::optional<QString>(const QString&, int)> newName;
    if (tab == 0) {
        const QString inserted = text();
        window->findChild<QLineEdit*>(QStringLiteral("txtInsertText"))->setText(inserted);
        choose({QStringLiteral("rbInsertPrefix"), QStringLiteral("rbInsertSufix"), QStringLiteral("rbInsertPosition")});
        spin("sbInsertPosition", number(0, 12));
        const auto placement
            = talvero::placementFrom(checked("rbInsertPrefix"), checked("rbInsertSufix"), checked("rbInsertPosition"));
        const int position = shown("sbInsertPosition");
        newName = [=](const QString& name, int) { return talvero::insertedName(name, inserted, *placement, position); };
        command = QStringLiteral("insert '%1'").arg(inserted);
    } else if (tab == 1) {
        const QString search = chance(20) ? QString() : randomPiece(true);
        const QString replacement = text();
        window->findChild<QLineEdit*>(QStringLiteral("txtReplaceSearchText"))->setText(search);
        window->findChild<QLineEdit*>(QStringLiteral("txtReplaceReplaceText"))->setText(replacement);
        newName = [=](const QString& name, int) { return talvero::replacedName(name, search, replacement); };
        command = QStringLiteral("replace '%1' by '%2'").arg(search, replacement);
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
        newName = [=](const QString& name, int) {
            return byText ? talvero::nameWithoutText(name, deleted)
                          : talvero::nameWithoutRange(name, from, count, toEnd);
        };
        command = QStringLiteral("delete '%1' or %2, %3, %4").arg(deleted).arg(from).arg(count).arg(toEnd);
    } else if (tab == 3) {
        choose({QStringLiteral("rbCaseToUpper"),
                QStringLiteral("rbCaseToLower"),
                QStringLiteral("rbCaseCapitalizeEveryWord"),
                QStringLiteral("rbCaseInvert")});
        const auto change = talvero::caseChangeFrom(checked("rbCaseToUpper"),
                                                    checked("rbCaseToLower"),
                                                    checked("rbCaseCapitalizeEveryWord"),
                                                    checked("rbCaseInvert"));
        newName = [=](const QString& name, int) -> std::optional<QString> {
            return talvero::caseChangedName(name, *change);
        };
        command = QStringLiteral("case %1").arg(int(*change));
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
        newName = [=](const QString& name, int k) -> std::optional<QString> {
            return talvero::numberedName(name, start + k * increment, *placement, position);
        };
        command = QStringLiteral("number from %1 by %2").arg(start).arg(increment);
    }
    command += QStringLiteral(" on %1 rows").arg(rows.size());

    const QStringList before = expectedPaths;
    QList<QByteArray> contents;
    for (const QString& path : before)
        contents.append(QFileInfo(path).isFile() ? contentAt(path) : QByteArray());
    QMap<QString, QSet<QString>> entries = folderEntries(before);
    QSet<QString> listed(before.cbegin(), before.cend());

    QSignalSpy cellChanges(table, &QTableWidget::cellChanged);
    QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("tbRename")), Qt::LeftButton);
    QVERIFY2(cellChanges.isEmpty(), qPrintable(where()));
    QCOMPARE(testsupport::selectedRows(*table), rows);

    int k = 0;
    for (int row = 0; row < int(before.size()); ++row) {
        if (!rows.contains(row)) {
            QVERIFY2(table->listedPaths().at(row) == before.at(row), qPrintable(where()));
            continue;
        }
        const talvero::NameParts parts = talvero::splitPath(before.at(row));
        const std::optional<QString> name = newName(parts.fileName, k++);
        const QString newPath = name ? talvero::joinDirectory(parts.directory, *name) : before.at(row);
        expectOutcome(
            row, predict(before.at(row), newPath, entries, listed), before.at(row), newPath, contents.at(row));
        if (QTest::currentTestFailed())
            return;
    }
}

void Sequence::editName()
{
    if (table->rowCount() == 0)
        return;
    const int row = number(0, table->rowCount() - 1);
    const QString oldPath = expectedPaths.at(row);
    const talvero::NameParts parts = talvero::splitPath(oldPath);
    QString typed;
    const int kind = number(0, 9);
    if (kind == 0)
        typed = randomName(true) + QLatin1Char("/\\:*?\"<>|"[number(0, 8)]) + randomName(true);
    else if (kind == 1)
        typed = pick(QStringList {QStringLiteral("."), QStringLiteral(".."), QString()});
    else if (kind == 2 && !expectedPaths.isEmpty())
        typed = talvero::splitPath(pick(expectedPaths)).fileName;
    else if (kind == 3)
        typed = parts.fileName.toUpper();
    else if (kind == 4)
        typed = QString(number(126, 130), QChar(0x0436));
    else
        typed = randomName(true);
    command = QStringLiteral("edit row %1 to '%2'").arg(row).arg(typed);

    const QByteArray content = QFileInfo(oldPath).isFile() ? contentAt(oldPath) : QByteArray();
    QMap<QString, QSet<QString>> entries = folderEntries({oldPath});
    QSet<QString> listed(expectedPaths.cbegin(), expectedPaths.cend());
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
    QVERIFY2(!table->isEditArmed(), qPrintable(where()));
    if (typed.contains(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")))) {
        const QTableWidgetItem* shown = table->item(row, 0);
        QVERIFY2(table->listedPaths().at(row) == oldPath, qPrintable(where()));
        QVERIFY2(isMarked(shown), qPrintable(where()));
        QVERIFY2(shown->toolTip() == forbiddenToolTip(oldPath, newPath), qPrintable(where()));
        return;
    }
    expectOutcome(row, predict(oldPath, newPath, entries, listed), oldPath, newPath, content);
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
    QVERIFY2(table->item(row, 0)->toolTip() == talvero::literalToolTip(expectedPaths.at(row)), qPrintable(where()));
}

void Sequence::faultBehindTheList()
{
    QStringList files;
    for (const QString& path : std::as_const(expectedPaths)) {
        if (QFileInfo(path).isFile())
            files.append(path);
    }
    const int kind = number(0, 3);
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
    } else {
        const QString moved = talvero::joinDirectory(talvero::splitPath(path).directory, randomName(true));
        command = QStringLiteral("fault: %1 renamed to %2").arg(path, moved);
        if (!QFileInfo::exists(moved) && QFileInfo(moved).fileName().toUtf8().size() <= 255)
            QVERIFY(QFile::rename(path, moved));
    }
}

void Sequence::checkInvariants()
{
    // The rows and their paths.
    const QStringList listed = table->listedPaths();
    QVERIFY2(listed == expectedPaths,
             qPrintable(where() + QStringLiteral("\nlisted:   ") + listed.join(QStringLiteral(" | "))
                        + QStringLiteral("\nexpected: ") + expectedPaths.join(QStringLiteral(" | "))));
    QVERIFY2(table->rowCount() == listed.size() && table->listedCount() == listed.size(), qPrintable(where()));
    QVERIFY2(QSet<QString>(listed.cbegin(), listed.cend()).size() == listed.size(), qPrintable(where()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        QVERIFY2(item && item->text() == talvero::splitPath(listed.at(row)).fileName,
                 qPrintable(where() + QStringLiteral(", row %1").arg(row)));
        // A marked row says why, about its own file.
        if (isMarked(item)) {
            const QString path = listed.at(row);
            const QString tip = item->toolTip();
            const bool explained = tip == talvero::literalToolTip(path) || tip == missingToolTip(path)
                || tip.endsWith(QStringLiteral("<br><br>Old File Name: ") + escaped(path));
            QVERIFY2(explained, qPrintable(where() + QStringLiteral(", row %1: ").arg(row) + tip));
        }
    }

    // Every file that must exist does, once, with its own content, and nothing was copied.
    QHash<QByteArray, int> found;
    const QMap<QString, QByteArray> files = testsupport::snapshot(tree);
    for (const QByteArray& content : files)
        ++found[content];
    for (const QByteArray& content : std::as_const(alive))
        QVERIFY2(found.value(content) == 1,
                 qPrintable(where() + QStringLiteral(": '%1' found %2 times").arg(content).arg(found.value(content))));
    QVERIFY2(found.size() == alive.size(), qPrintable(where() + QStringLiteral(": unexpected files on disk")));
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
    qInfo("%d sequences of %d steps passed", sequences, steps);
}

QTEST_MAIN(TestRandomized)
#include "tst_randomized.moc"
