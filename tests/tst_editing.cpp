/*
 * Tests that editing a file's name in the name column of a Tabela renames that file on disk, and
 * that refused, cancelled or unchanged edits leave both the list and the disk as they were. Each
 * test builds a testsupport::ListedFolder, opens a cell editor with openEditor, types a name and
 * closes the editor with closeEditor, which lets the queued close run. The expected disk state is
 * built by untouchedContents and contentsWithRenamed as sorted "current <- original" lines and
 * compared with folderContents. Tests also check isEditArmed: once an edit ends it must be false,
 * so that later cell changes made by the program rename nothing.
 */
#include "table/tabela.h"
#include "tests/support/widgets.h"
#include "tests/support/wine.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>

namespace {

// The three ways a test opens a cell editor. It is registered as a metatype below so that data
// functions can use it as a column.
enum class Opening {
    DoubleClick,
    F2,
    Typing,
};

// The tooltip for a name with a forbidden character, compared verbatim, including its HTML
// character references. refusedNames_data appends the new and old paths to it.
const QString specialCharactersToolTip = QStringLiteral(
    "File name can't contains special characters like: &#47; &#92; &#58; &#42; &#63; &#34; &#60; &#62; &#124;");

// Returns the focused widget as a QLineEdit, or null when the focus is not on a line edit, which
// callers treat as "no editor opened". Only column 0 is edited. The Typing case sends
// firstCharacter to the table, so the editor opens with that character as its whole text.
QLineEdit* openEditor(Tabela& table, int row, Opening opening, const QString& firstCharacter = QString())
{
    const QModelIndex index = table.model()->index(row, 0);
    switch (opening) {
    case Opening::DoubleClick: {
        // Both clicks land on the centre of the cell, so the row must be visible in the viewport.
        const QPoint centre = table.visualRect(index).center();
        // A single click comes first so that the double-click follows it as it would for a real
        // user.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, centre);
        break;
    }
    case Opening::F2:
        table.setCurrentIndex(index);
        QTest::keyClick(&table, Qt::Key_F2);
        break;
    case Opening::Typing:
        table.setCurrentIndex(index);
        QTest::keyClicks(&table, firstCharacter);
        break;
    }
    // qobject_cast gives nullptr if the focus widget is anything other than a QLineEdit.
    return qobject_cast<QLineEdit*>(table.focusWidget());
}

// Return and Escape close the editor through a queued call; this lets it run.
void closeEditor(QLineEdit* editor, Qt::Key key)
{
    QTest::keyClick(editor, key);
    // Without this turn of the event loop, the commit or cancel would not have happened yet when
    // the caller verifies the result.
    QCoreApplication::processEvents();
}

// Opens the editor of the row with F2, replaces its text by the name and commits it with Return.
bool commitName(Tabela& table, int row, const QString& name)
{
    // Returns false only when no editor opened. Otherwise the result of the commit is left for the
    // caller to verify.
    QLineEdit* editor = openEditor(table, row, Opening::F2);
    if (!editor)
        return false;
    editor->selectAll();
    // Backspace over the selected text empties the editor, so an empty name can be committed when
    // keyClicks types nothing.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, name);
    closeEditor(editor, Qt::Key_Return);
    return true;
}

// The folder's contents when no file has been renamed.
QStringList untouchedContents(const testsupport::ListedFolder& folder)
{
    QStringList lines;
    // Entries ending in '/' are folders, such as "sub/" in refusedNames_data, and are skipped, as
    // are files removed from disk. Example: listed {a.txt, b.txt} with unlisted {sub/} gives
    // {"a.txt <- a.txt", "b.txt <- b.txt"}.
    for (const QString& name : folder.listed + folder.unlisted) {
        if (!folder.gone.contains(name) && !name.endsWith(QLatin1Char('/')))
            lines.append(name + QStringLiteral(" <- ") + name);
    }
    // Sorting makes the comparison independent of the order of listing and of creation.
    lines.sort();
    return lines;
}

// The folder's contents after the file of one row got a new name.
QStringList
contentsWithRenamed(const testsupport::ListedFolder& folder, const QString& original, const QString& newName)
{
    QStringList lines = untouchedContents(folder);
    // Swaps the untouched line of the original for the renamed one. Example: original b.txt and
    // new name new.txt give "new.txt <- b.txt". The list is sorted again because the new name may
    // sort elsewhere.
    lines.removeOne(original + QStringLiteral(" <- ") + original);
    lines.append(newName + QStringLiteral(" <- ") + original);
    lines.sort();
    return lines;
}

// folder.listed keeps the names the folder was created with, so listed.at(row) is the file's
// original name. The row itself must not have moved.
void verifyRenamed(const testsupport::ListedFolder& folder, int row, const QString& newName)
{
    const QTableWidgetItem* item = folder.table.item(row, 0);
    QVERIFY(item);
    QCOMPARE(item->text(), newName);
    QCOMPARE(folder.table.listedPaths().at(row), folder.path(newName));
    // shownText is applied to the tooltip before comparing it with the plain path.
    QCOMPARE(testsupport::shownText(item->toolTip()), folder.path(newName));
    QVERIFY(!testsupport::hasWarningIcon(*item));
    // After a successful rename the edit must be disarmed, so that later changes to a cell are not
    // taken for a name.
    QVERIFY(!folder.table.isEditArmed());
    QCOMPARE(testsupport::folderContents(folder.dir.path()),
             contentsWithRenamed(folder, folder.listed.at(row), newName));
}

// The row shows its old name again with the given failure tooltip, and nothing on disk changed.
void verifyRefused(const testsupport::ListedFolder& folder, int row, const QString& expectedToolTip)
{
    // A refused edit restores the old name in both the cell and the path list, and it marks the
    // row with the warning icon.
    const QTableWidgetItem* item = folder.table.item(row, 0);
    QVERIFY(item);
    QCOMPARE(item->text(), folder.listed.at(row));
    QCOMPARE(folder.table.listedPaths().at(row), folder.path(folder.listed.at(row)));
    QVERIFY2(testsupport::hasWarningIcon(*item), "the row is not marked");
    // An empty expectedToolTip means only that some tooltip must be present, for cases whose text
    // is not fixed.
    if (!expectedToolTip.isEmpty())
        QCOMPARE(item->toolTip(), expectedToolTip);
    else
        QVERIFY(!item->toolTip().isEmpty());
    QVERIFY(!folder.table.isEditArmed());
    // untouchedContents also leaves out files removed before the edit, so a refused rename of a
    // gone file expects it to stay gone.
    QCOMPARE(testsupport::folderContents(folder.dir.path()), untouchedContents(folder));
}

// Checks every listed row against its original path, so rows must also keep their order, and the
// disk must be unchanged.
void verifyNothingRenamed(const testsupport::ListedFolder& folder)
{
    for (int row = 0; row < folder.listed.size(); ++row)
        QCOMPARE(folder.table.listedPaths().at(row), folder.path(folder.listed.at(row)));
    QCOMPARE(testsupport::folderContents(folder.dir.path()), untouchedContents(folder));
}

} // namespace

// Needed so that QTest data columns and QFETCH can carry Opening values.
Q_DECLARE_METATYPE(Opening)

class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void editorRenamesFile_data();
    void editorRenamesFile();
    void armedChangeRenamesFile_data();
    void armedChangeRenamesFile();
    void caseOnlyEdit();
    void refusedNames_data();
    void refusedNames();
    void successfulEditClearsWarningIcon();
    void editedNameIsUsedAfterwards();

    void editEndingWithoutChange_data();
    void editEndingWithoutChange();
    void changeWhileClearRenamesNothing();
    void refusedNameLeavesNoEditArmed();
    void editorClosedByLosingFocusCommitsOnce();
    void editCommittedAfterListChanged_data();
    void editCommittedAfterListChanged();
};

void TestEditing::initTestCase()
{
    // Qt's test mode points QStandardPaths at test locations, so the program under test does not
    // use the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestEditing::editorRenamesFile_data()
{
    QTest::addColumn<Opening>("opening");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("newName");

    // Rows 0 and 3 of five cover a first row and a middle row. The last case requires a name that
    // looks like an HTML entity to be kept literally, not decoded.
    QTest::addRow("double-click on row 0") << Opening::DoubleClick << 0 << "new name.txt";
    QTest::addRow("double-click on row 3") << Opening::DoubleClick << 3 << "new name.txt";
    QTest::addRow("F2 on row 0") << Opening::F2 << 0 << "new name.txt";
    QTest::addRow("F2 on row 3") << Opening::F2 << 3 << "new name.txt";
    QTest::addRow("typing over row 3") << Opening::Typing << 3 << "new name.txt";
    QTest::addRow("name without dot") << Opening::F2 << 2 << "README";
    QTest::addRow("hidden name") << Opening::F2 << 2 << ".hidden";
    QTest::addRow("name that looks like markup") << Opening::F2 << 1 << "a&amp;b.txt";
}

void TestEditing::editorRenamesFile()
{
    QFETCH(Opening, opening);
    QFETCH(int, row);
    QFETCH(QString, newName);

    // Five files, so that row 3 is neither the first nor the last row.
    testsupport::ListedFolder folder({"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"});
    QVERIFY(testsupport::showAndActivate(folder.table));
    // A double-click prints a debug message. ignoreMessage hides it, and QTest fails the test if
    // it is not printed.
    if (opening == Opening::DoubleClick)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^dvostruki klik")));

    // The first character of the new name is used only by the Typing opening.
    QLineEdit* editor = openEditor(folder.table, row, opening, newName.left(1));
    QVERIFY2(editor, "no editor opened");
    QVERIFY(folder.table.isEditArmed());
    // With Typing, the first character replaces the old name and opens the editor, so only the
    // rest is typed. Example: "new name.txt" is typed as "n" and then "ew name.txt".
    if (opening == Opening::Typing) {
        QCOMPARE(editor->text(), newName.left(1));
        QTest::keyClicks(editor, newName.mid(1));
    } else {
        QCOMPARE(editor->text(), folder.listed.at(row));
        // selectAll makes the typed name replace the old one instead of being inserted into it.
        editor->selectAll();
        QTest::keyClicks(editor, newName);
    }
    closeEditor(editor, Qt::Key_Return);

    verifyRenamed(folder, row, newName);
}

void TestEditing::armedChangeRenamesFile_data()
{
    QTest::addColumn<QString>("newName");

    // The cases cover non-Latin letters, a combining accent, an emoji outside the Basic
    // Multilingual Plane, and a trailing blank.
    QTest::addRow("Latin") << "new.txt";
    QTest::addRow("Cyrillic") << "нова фотографија.jpg";
    QTest::addRow("combining mark") << QStringLiteral("e\u0301te.txt");
    QTest::addRow("emoji") << QStringLiteral("\U0001F600 smile.png");
    QTest::addRow("blank at the end") << "new.txt ";
}

// A double-click arms the edit for any row; the next change of that row's name renames its file.
void TestEditing::armedChangeRenamesFile()
{
    QFETCH(QString, newName);

    testsupport::ListedFolder folder({"a.txt", "b.txt", "c.txt"});
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^dvostruki klik")));
    // Calls the double-click handler directly, without showing the table or opening an editor.
    // That alone must arm the edit.
    folder.table.tabelaDoubleClicked(folder.table.model()->index(2, 0));
    QVERIFY(folder.table.isEditArmed());

    // With the edit armed, this program-made text change is what renames the file.
    folder.table.item(2, 0)->setText(newName);

#ifdef Q_OS_WIN
    // On Windows a name ending in a blank is refused. Its tooltip, as shown, must match
    // refusedText with the old path, the new path and the endsInDotOrBlank reason.
    if (newName.endsWith(QLatin1Char(' '))) {
        verifyRefused(folder, 2, QString());
        QCOMPARE(testsupport::shownText(folder.table.item(2, 0)->toolTip()),
                 testsupport::refusedText(
                     folder.path(folder.listed.at(2)), folder.path(newName), testsupport::reasons::endsInDotOrBlank));
        return;
    }
#endif
    verifyRenamed(folder, 2, newName);
}

void TestEditing::caseOnlyEdit()
{
    // Under Wine the test is skipped with the reason text held in wineKeepsLetterCase.
    if (testsupport::runsUnderWine())
        QSKIP(testsupport::wineKeepsLetterCase);
    testsupport::ListedFolder folder({"a.txt", "photo.JPG"});
    QVERIFY(testsupport::showAndActivate(folder.table));

    // The new name differs from photo.JPG only in letter case. The file must still be renamed and
    // must not be refused as taken.
    QVERIFY(commitName(folder.table, 1, QStringLiteral("photo.jpg")));

    verifyRenamed(folder, 1, QStringLiteral("photo.jpg"));
}

void TestEditing::refusedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("unlisted");
    QTest::addColumn<bool>("fileGone");
    // DIR stands for the temporary folder as the failure tooltips write it; empty when only the
    // mark is checked. A word joiner keeps a line from breaking inside a name, a zero-width space
    // lets it break after the separator before a dot.
    QTest::addColumn<QString>("expectedToolTip");

    // %1 receives the new name as the tooltip writes it, and DIR is replaced in refusedNames. A
    // double quote, < and > appear as entities; ? and | are followed by a word joiner.
    const QString special
        = specialCharactersToolTip + QStringLiteral("<br><br>New File Name: DIR/%1<br><br>Old File Name: DIR/old.txt");
    QTest::addRow("slash") << "a/b.txt" << QStringList() << false << special.arg("a/b.txt");
    QTest::addRow("backslash") << "a\\b.txt" << QStringList() << false << special.arg("a\\b.txt");
    QTest::addRow("colon") << "a:b.txt" << QStringList() << false << special.arg("a:b.txt");
    QTest::addRow("asterisk") << "a*b.txt" << QStringList() << false << special.arg("a*b.txt");
    QTest::addRow("question mark") << "a?b.txt" << QStringList() << false << special.arg("a?\u2060b.txt");
    QTest::addRow("double quote") << "a\"b.txt" << QStringList() << false << special.arg("a&quot;b.txt");
    QTest::addRow("less-than sign") << "a<b.txt" << QStringList() << false << special.arg("a&lt;b.txt");
    QTest::addRow("greater-than sign") << "a>b.txt" << QStringList() << false << special.arg("a&gt;b.txt");
    QTest::addRow("vertical bar") << "a|b.txt" << QStringList() << false << special.arg("a|\u2060b.txt");
    // Even when the file is already gone, a forbidden character is what the tooltip reports.
    QTest::addRow("special character in a gone file") << "a*b.txt" << QStringList() << true << special.arg("a*b.txt");

    const QString taken
        = QStringLiteral("File already exists<br><br>New File Name: DIR/%1<br><br>Old File Name: DIR/old.txt");
    // A name is taken if a listed file, an unlisted file or a folder already uses it. "." and ".."
    // are refused as taken too, written with a zero-width space before the dot.
    QTest::addRow("name of another listed file") << "last.txt" << QStringList() << false << taken.arg("last.txt");
    QTest::addRow("name of an unlisted file")
        << "other.txt" << QStringList {"other.txt"} << false << taken.arg("other.txt");
    QTest::addRow("name of a folder") << "sub" << QStringList {"sub/"} << false << taken.arg("sub");
    QTest::addRow("taken name with an ampersand")
        << "a&b.txt" << QStringList {"a&b.txt"} << false << taken.arg("a&amp;b.txt");
    QTest::addRow("dot") << "." << QStringList() << false << taken.arg("\u200B.");
    QTest::addRow("dot dot") << ".." << QStringList() << false << taken.arg("\u200B..");
    // When the file is gone and the name is taken, the tooltip reports the taken name, not the
    // missing file.
    QTest::addRow("file gone and name taken") << "last.txt" << QStringList() << true << taken.arg("last.txt");

    // A gone file with a free name gives a tooltip naming only the old path.
    QTest::addRow("file gone") << "new.txt" << QStringList() << true << "<p>File: DIR/old.txt doesn't exists!</p>";

    const QString refused
        = QStringLiteral("Can't rename a file<br><br>New File Name: DIR/%1<br><br>Old File Name: DIR/old.txt");
    const QString because = QStringLiteral("<br><br>");
    // An existing hidden file with the same name is refused with the "Can't rename" text plus the
    // hiddenNameTaken reason.
    QTest::addRow("name of a hidden file")
        << ".hidden" << QStringList {".hidden"} << false
        << refused.arg("\u200B.hidden") + because + testsupport::reasons::hiddenNameTaken;
    // 256 single-byte letters, one more than 255. In the markup a zero-width space follows every
    // letter but the last: 256 y's with 255 spaces between them.
    const QString tooLong(256, QLatin1Char('y'));
    // A name no line of a tooltip can hold breaks anywhere.
    const QString tooLongMarkup = QLatin1Char('y') + QStringLiteral("\u200By").repeated(255);
    QTest::addRow("name over 255 bytes") << tooLong << QStringList() << false
                                         << refused.arg(tooLongMarkup) + because + testsupport::reasons::nameTooLong;
    // An empty expected tooltip, so only the mark and a non-empty tooltip are checked.
    QTest::addRow("empty name") << "" << QStringList() << false << QString();
}

void TestEditing::refusedNames()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, unlisted);
    QFETCH(bool, fileGone);
    QFETCH(QString, expectedToolTip);

    // old.txt sits in row 1, between two files, so that "last.txt" names another listed file.
    testsupport::ListedFolder folder({"first.txt", "old.txt", "last.txt"});
    folder.createUnlisted(unlisted);
    // Deletes old.txt from disk while the table still lists it.
    if (fileGone)
        folder.removeBehindTheListsBack({"old.txt"});
    QVERIFY(testsupport::showAndActivate(folder.table));

    QVERIFY(commitName(folder.table, 1, typed));

    // A copy of the fetched text receives the folder's path markup in place of every DIR.
    verifyRefused(
        folder, 1, QString(expectedToolTip).replace(QStringLiteral("DIR"), testsupport::pathMarkup(folder.dir.path())));
}

void TestEditing::successfulEditClearsWarningIcon()
{
    testsupport::ListedFolder folder({"a.txt", "b.txt"});
    QVERIFY(testsupport::showAndActivate(folder.table));
    // b.txt is taken, so this first commit is refused and leaves the warning icon that the next,
    // successful commit must clear.
    QVERIFY(commitName(folder.table, 0, QStringLiteral("b.txt")));
    QVERIFY(testsupport::hasWarningIcon(*folder.table.item(0, 0)));

    QVERIFY(commitName(folder.table, 0, QStringLiteral("c.txt")));

    verifyRenamed(folder, 0, QStringLiteral("c.txt"));
    QVERIFY(folder.table.item(0, 0)->icon().isNull());
}

void TestEditing::editedNameIsUsedAfterwards()
{
    testsupport::ListedFolder folder({"a.txt", "b.txt"});
    QVERIFY(testsupport::showAndActivate(folder.table));
    QVERIFY(commitName(folder.table, 1, QStringLiteral("new.txt")));
    verifyRenamed(folder, 1, QStringLiteral("new.txt"));
    // A failed QVERIFY inside verifyRenamed returns only from that helper, so the test stops here
    // itself.
    if (QTest::currentTestFailed())
        return;

    // A click shows the new path; an operation starts from the new name.
    folder.table.tabelaClicked(folder.table.model()->index(1, 0));
    QCOMPARE(folder.table.item(1, 0)->toolTip(), folder.path(QStringLiteral("new.txt")));
    testsupport::selectRows(folder.table, {1});
    // The operation must start from the edited name. The expected result, "xnew.txt" on disk from
    // b.txt, shows that it used new.txt rather than the original.
    folder.table.table_ubaci(QStringLiteral("x"), true, false, false, 0);

    QCOMPARE(folder.table.item(1, 0)->text(), QStringLiteral("xnew.txt"));
    QCOMPARE(testsupport::folderContents(folder.dir.path()),
             contentsWithRenamed(folder, QStringLiteral("b.txt"), QStringLiteral("xnew.txt")));
}

void TestEditing::editEndingWithoutChange_data()
{
    // The key is stored as an int and cast back to Qt::Key when the editor is closed.
    QTest::addColumn<int>("closingKey");

    QTest::addRow("cancelled") << int(Qt::Key_Escape);
    QTest::addRow("committed unchanged") << int(Qt::Key_Return);
}

// An edit that changes nothing renames nothing, and the changes the program makes to cells
// afterwards are not taken for the user's name.
void TestEditing::editEndingWithoutChange()
{
    QFETCH(int, closingKey);

    testsupport::ListedFolder folder({"a.txt", "b.txt"});
    QVERIFY(testsupport::showAndActivate(folder.table));
    QLineEdit* editor = openEditor(folder.table, 1, Opening::F2);
    QVERIFY(editor);
    // Text is typed only before Escape, so that the cancel really discards a change. Return
    // commits the unchanged "b.txt".
    if (closingKey == Qt::Key_Escape)
        QTest::keyClicks(editor, QStringLiteral("typed.txt"));
    closeEditor(editor, Qt::Key(closingKey));

    QCOMPARE(folder.table.item(1, 0)->text(), QStringLiteral("b.txt"));
    QVERIFY(folder.table.item(1, 0)->icon().isNull());
    verifyNothingRenamed(folder);

    // The program then adds a row and handles a click. Neither of these cell changes may be taken
    // for a name the user typed.
    testsupport::createFiles(folder.dir.path(), {QStringLiteral("added.txt")});
    folder.table.addFiles({folder.path(QStringLiteral("added.txt"))});
    folder.table.tabelaClicked(folder.table.model()->index(0, 0));

    QVERIFY(!folder.table.isEditArmed());
    QCOMPARE(testsupport::rowTexts(folder.table), (QStringList {"a.txt", "b.txt", "added.txt"}));
    QCOMPARE(testsupport::folderContents(folder.dir.path()),
             (QStringList {"a.txt <- a.txt", "added.txt <- added.txt", "b.txt <- b.txt"}));
}

// Return commits on the next turn of the event loop; the focus may leave the editor first,
// which commits and closes it. The late commit of the closed editor must change nothing, and
// must leave no later change of a cell taken for a name the user typed.
void TestEditing::editorClosedByLosingFocusCommitsOnce()
{
    testsupport::ListedFolder folder({"a.txt", "b.txt"});
    QVERIFY(testsupport::showAndActivate(folder.table));
    QLineEdit* editor = openEditor(folder.table, 1, Opening::F2);
    QVERIFY(editor);
    // The text is set directly instead of typed, because only the timing of the commit matters
    // here.
    editor->setText(QStringLiteral("typed.txt"));

    // Return queues the commit. Moving the focus to the table before the event loop runs closes
    // the editor by focus loss, and processEvents then runs the late commit.
    QTest::keyClick(editor, Qt::Key_Return);
    folder.table.setFocus();
    QCoreApplication::processEvents();

    QVERIFY(!folder.table.isEditArmed());
    QCOMPARE(testsupport::rowTexts(folder.table), (QStringList {"a.txt", "typed.txt"}));
    // Once the edit is disarmed, this program-made change to row 0 must leave a.txt on disk as it
    // is.
    folder.table.item(0, 0)->setText(QStringLiteral("other.txt"));
    QCOMPARE(testsupport::folderContents(folder.dir.path()), (QStringList {"a.txt <- a.txt", "typed.txt <- b.txt"}));
}

void TestEditing::changeWhileClearRenamesNothing()
{
    testsupport::ListedFolder folder({"a.txt", "b.txt"});
    // The table is never shown or clicked, so nothing has armed an edit.
    QVERIFY(!folder.table.isEditArmed());

    // Neither a text change nor a tooltip change of an unarmed cell may rename a file or set a
    // warning icon.
    folder.table.item(0, 0)->setText(QStringLiteral("other.txt"));
    folder.table.item(1, 0)->setToolTip(QStringLiteral("tip"));

    verifyNothingRenamed(folder);
    QVERIFY(folder.table.item(0, 0)->icon().isNull());
}

void TestEditing::refusedNameLeavesNoEditArmed()
{
    testsupport::ListedFolder folder({"a.txt", "b.txt"});
    QVERIFY(testsupport::showAndActivate(folder.table));
    // The colon makes this commit a refusal.
    QVERIFY(commitName(folder.table, 0, QStringLiteral("a:b.txt")));
    QVERIFY(!folder.table.isEditArmed());

    // Changes made by the program from here on must not rename anything.
    folder.table.item(1, 0)->setText(QStringLiteral("zzz.txt"));
    testsupport::createFiles(folder.dir.path(), {QStringLiteral("added.txt")});
    folder.table.addFiles({folder.path(QStringLiteral("added.txt"))});

    // The list still holds b.txt, even though the cell of row 1 now reads zzz.txt.
    QCOMPARE(folder.table.listedPaths(),
             (QStringList {folder.path(QStringLiteral("a.txt")),
                           folder.path(QStringLiteral("b.txt")),
                           folder.path(QStringLiteral("added.txt"))}));
    QCOMPARE(testsupport::folderContents(folder.dir.path()),
             (QStringList {"a.txt <- a.txt", "added.txt <- added.txt", "b.txt <- b.txt"}));
}

void TestEditing::editCommittedAfterListChanged_data()
{
    QTest::addColumn<QString>("change");

    QTest::addRow("files added") << "add";
    QTest::addRow("files dropped") << "drop";
    QTest::addRow("earlier row taken off") << "remove";
    QTest::addRow("rows sorted") << "sort";
    QTest::addRow("row moved up") << "move";
}

// The list changes while a name is being edited; the name the user then commits still
// renames the file whose name was opened for editing.
void TestEditing::editCommittedAfterListChanged()
{
    QFETCH(QString, change);

    // c.txt is in row 1, between a.txt and b.txt, so that sorting, removing row 0 and moving it up
    // each change its row while it is being edited.
    testsupport::ListedFolder folder({"a.txt", "c.txt", "b.txt"});
    // Files arriving from another folder must be neither renamed nor moved; this is checked at the
    // end.
    QTemporaryDir elsewhere;
    testsupport::createFiles(elsewhere.path(), {QStringLiteral("x.txt"), QStringLiteral("y.txt")});
    const QStringList arriving = testsupport::absolutePaths(elsewhere.path(), {"x.txt", "y.txt"});
    QVERIFY(testsupport::showAndActivate(folder.table));
    // QPointer becomes null if the list change deletes the editor, so the check below does not
    // touch a deleted widget.
    QPointer<QLineEdit> editor = openEditor(folder.table, 1, Opening::F2);
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("new.txt"));

    if (change == QLatin1String("drop")) {
        QVERIFY(testsupport::dropUrls(folder.table, testsupport::urlsFor(elsewhere.path(), {"x.txt", "y.txt"})));
        // Three listed rows plus the two dropped files.
        QCOMPARE(folder.table.rowCount(), 5);
    } else if (change == QLatin1String("add")) {
        folder.table.addFiles(arriving);
        QCOMPARE(folder.table.rowCount(), 5);
    } else if (change == QLatin1String("remove")) {
        testsupport::selectRows(folder.table, {0});
        folder.table.removeSelectedRows();
        // Removing row 0 takes a.txt off the list only. The final disk check shows that the file
        // itself stays.
        QCOMPARE(folder.table.rowCount(), 2);
    } else if (change == QLatin1String("sort")) {
        // Sorting prints one start message and one quoted path per row, three in all. The path
        // pattern depends on the platform's form of absolute paths.
        QTest::ignoreMessage(QtDebugMsg, "pocetak soritanja");
        for (int i = 0; i < 3; ++i)
#ifdef Q_OS_WIN
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\"[A-Za-z]:/")));
#else
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\"/")));
#endif
        folder.table.sortAscending();
    } else if (change == QLatin1String("move")) {
        testsupport::selectRows(folder.table, {1});
        folder.table.moveRowsUp();
    }
    // The typed name is never dropped: every change of the list commits it first (adding
    // files too, since no name may be renamed while the list works).
    QVERIFY(!editor || !editor->isVisible());

    // Each cell's text must still match the file name of the path in the same row, so cells and
    // paths moved together.
    for (int row = 0; row < folder.table.rowCount(); ++row)
        QCOMPARE(folder.table.item(row, 0)->text(), QFileInfo(folder.table.listedPaths().at(row)).fileName());
    // The rename reached c.txt, the file opened for editing, whatever row it ended up in.
    QCOMPARE(testsupport::folderContents(folder.dir.path()),
             (QStringList {"a.txt <- a.txt", "b.txt <- b.txt", "new.txt <- c.txt"}));
    QVERIFY(folder.table.listedPaths().contains(folder.path(QStringLiteral("new.txt"))));
    QVERIFY(!folder.table.isEditArmed());
    // The added or dropped files keep their names in their own folder.
    QCOMPARE(testsupport::folderContents(elsewhere.path()), (QStringList {"x.txt <- x.txt", "y.txt <- y.txt"}));
}

// QTEST_MAIN supplies main() and the application object that these widget tests need.
QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
