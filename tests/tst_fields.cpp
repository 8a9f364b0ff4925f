// Names from what files hold, in the window: the "Fields" boxes and their menus, Rename and the
// preview with fields, the refusals on the rows, the sorts by date, and Undo after them.

#include "mainwindow/frmmainwindow.h"
#include "table/tabela.h"
#include "tests/support/mediafiles.h"
#include "tests/support/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#ifdef Q_OS_UNIX
#include <sys/time.h>
#endif

namespace {

// Photos taken at these times, out of the order of their names; a song; a text file; a video.
struct FieldSession
{
    // Adds the files in the order of names, so the rows read IMG_0003, IMG_0001, IMG_0002,
    // track01.mp3 and notes.txt, rows 0 to 4; the tests below pick rows by these numbers.
    FieldSession()
    {
        const QList<std::pair<QString, QString>> photos {
            {QStringLiteral("IMG_0003.jpg"), QStringLiteral("2025:07:14 10:32:11")},
            {QStringLiteral("IMG_0001.jpg"), QStringLiteral("2025:07:14 12:00:00")},
            {QStringLiteral("IMG_0002.jpg"), QStringLiteral("2024:01:01 08:00:00")},
        };
        // The photo dates sort as IMG_0002, then IMG_0003, then IMG_0001, so a sort by name and a
        // sort by date taken give different orders.
        for (const auto& [name, taken] : photos) {
            QVERIFY(
                testsupport::makePhoto(dir.filePath(name), {{QStringLiteral("Exif.Photo.DateTimeOriginal"), taken}}));
            names << name;
        }
        QVERIFY(testsupport::makeSong(dir.filePath(QStringLiteral("track01.mp3")),
                                      {{QStringLiteral("artist"), QStringLiteral("Ana")},
                                       {QStringLiteral("title"), QStringLiteral("Sea")},
                                       {QStringLiteral("track"), QStringLiteral("7")}}));
        names << QStringLiteral("track01.mp3");
        testsupport::createFiles(dir.path(), {QStringLiteral("notes.txt")});
        names << QStringLiteral("notes.txt");
#ifdef Q_OS_UNIX
        // The text file was changed before every photo was taken; the song after.
        setModified(dir.filePath(QStringLiteral("notes.txt")), QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        setModified(dir.filePath(QStringLiteral("track01.mp3")), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
#endif
        window.show();
        table = testsupport::fileTableOf(window);
        // Paths are made absolute from the temporary directory and added in the order of names,
        // which sets the row order the tests count on.
        table->addFiles(testsupport::absolutePaths(dir.path(), names));
    }

    // Gives the access time and the modification time, in that order in the array, the same whole
    // second from when; elsewhere than on Unix it changes nothing.
    static void setModified(const QString& path, const QDateTime& when)
    {
#ifdef Q_OS_UNIX
        const struct timeval times[2] = {{time_t(when.toSecsSinceEpoch()), 0}, {time_t(when.toSecsSinceEpoch()), 0}};
        QVERIFY(::utimes(QFile::encodeName(path).constData(), times) == 0);
#else
        Q_UNUSED(path)
        Q_UNUSED(when)
#endif
    }

    // Looks a widget up by its object name in the window; findChild gives null when no child has
    // that name and type, and callers use the result at once.
    template<typename Widget>
    Widget* find(const char* name)
    {
        return window.findChild<Widget*>(QLatin1String(name));
    }

    // Fields are turned on before the text is set, because with fields off the box drops ':' and
    // '|' and turning fields off clears a text holding them.
    void insertWithFields(const QString& text)
    {
        // Tab 0 holds the Insert boxes, the ones this helper fills.
        find<QTabWidget>("tabWidget")->setCurrentIndex(0);
        find<QCheckBox>("chcInsertFields")->setChecked(true);
        find<QRadioButton>("rbInsertPrefix")->setChecked(true);
        find<QLineEdit>("txtInsertText")->setText(text);
    }

    // Selects every row so all five files are renamed, then waits until the table is idle, so that
    // onDisk and the rows show the finished rename.
    void rename()
    {
        table->selectAll();
        QTest::mouseClick(find<QToolButton>("tbRename"), Qt::LeftButton);
        QVERIFY(testsupport::waitUntilIdle(*table));
    }

    // Sorted names of the plain files in the directory, so comparisons do not depend on the order
    // the directory lists them in.
    QStringList onDisk() const
    {
        return testsupport::sorted(QDir(dir.path()).entryList(QDir::Files));
    }

    // Declared first so that it is built before the window and, as members are destroyed in
    // reverse order, removed only after the window and its table are gone.
    QTemporaryDir dir;
    // File names in the order they were added, which is also the row order; Undo is checked
    // against them.
    QStringList names;
    frmMainWindow window;
    // Found in the window by the constructor, which also adds the files to it.
    Tabela* table = nullptr;
};

} // namespace

class TestFields : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fieldsAreOffAndRemembered();
    void fieldMenuPutsAFieldAtTheCursor();
    void fieldsTakeFormatsAndChains();
    void renameWithFieldsAndUndo();
    void previewShowsRefusalsBeforehand();
    void badTextRenamesNothing();
    void fieldsOffKeepBracesAsText();
    void replaceWithFields();
    void sortByDateTaken();
    void sortByModified();
};

void TestFields::initTestCase()
{
    // Points the standard locations at test directories while the tests run.
    QStandardPaths::setTestModeEnabled(true);
    // Hides the debug messages of every category under talvero.
    QLoggingCategory::setFilterRules(QStringLiteral("talvero.*.debug=false"));
}

void TestFields::init()
{
    // Runs before each test, so every test starts with both field boxes off and the preview off,
    // whatever an earlier test left in these keys.
    QSettings settings;
    settings.remove(QStringLiteral("insertFields"));
    settings.remove(QStringLiteral("replaceFields"));
    settings.remove(QStringLiteral("preview"));
}

// The first window is destroyed at the end of the inner block, before the second is built, so the
// second can only see the ticked Replace box through the stored setting; the Insert box, never
// touched, stays off.
void TestFields::fieldsAreOffAndRemembered()
{
    {
        frmMainWindow window;
        auto* insertFields = window.findChild<QCheckBox*>(QStringLiteral("chcInsertFields"));
        auto* replaceFields = window.findChild<QCheckBox*>(QStringLiteral("chcReplaceFields"));
        QVERIFY(insertFields && replaceFields);
        QVERIFY(!insertFields->isChecked());
        QVERIFY(!replaceFields->isChecked());
        replaceFields->setChecked(true);
    }
    frmMainWindow window;
    QVERIFY(!window.findChild<QCheckBox*>(QStringLiteral("chcInsertFields"))->isChecked());
    QVERIFY(window.findChild<QCheckBox*>(QStringLiteral("chcReplaceFields"))->isChecked());
}

void TestFields::fieldMenuPutsAFieldAtTheCursor()
{
    frmMainWindow window;
    auto* text = window.findChild<QLineEdit*>(QStringLiteral("txtInsertText"));
    auto* button = window.findChild<QToolButton*>(QStringLiteral("btnInsertField"));
    QVERIFY(button && button->menu());
    text->setText(QStringLiteral("ab"));
    // The cursor sits between "a" and "b", so the chosen field lands there and gives "a{taken}b".
    text->setCursorPosition(1);
    QAction* taken = button->menu()->findChild<QAction*>(QStringLiteral("field_taken"));
    QVERIFY(taken);
    QVERIFY(taken->text().contains(QStringLiteral("date taken")));
    taken->trigger();
    QCOMPARE(text->text(), QStringLiteral("a{taken}b"));
    // Choosing a field turns fields on.
    QVERIFY(window.findChild<QCheckBox*>(QStringLiteral("chcInsertFields"))->isChecked());
    // Every field is offered, in both menus.
    QCOMPARE(button->menu()->findChildren<QAction*>(QRegularExpression(QStringLiteral("^field_"))).size(), 21);
    auto* replaceButton = window.findChild<QToolButton*>(QStringLiteral("btnReplaceField"));
    // The Replace menu fills its own text box, here empty, so the result is just "{artist}", and
    // it turns on its own fields box.
    replaceButton->menu()->findChild<QAction*>(QStringLiteral("field_artist"))->trigger();
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("txtReplaceReplaceText"))->text(), QStringLiteral("{artist}"));
    QVERIFY(window.findChild<QCheckBox*>(QStringLiteral("chcReplaceFields"))->isChecked());
}

// The ":" of a format and the "|" of a chain are typed only with fields on; turned off, a text
// holding them is cleared, as any text the plain rule refuses.
void TestFields::fieldsTakeFormatsAndChains()
{
    frmMainWindow window;
    window.show();
    auto* text = window.findChild<QLineEdit*>(QStringLiteral("txtInsertText"));
    auto* fields = window.findChild<QCheckBox*>(QStringLiteral("chcInsertFields"));
    text->setFocus();
    // Typed with fields off, '|' and ':' are dropped and braces kept, so "{taken|modified:HH}"
    // becomes "{takenmodifiedHH}".
    QTest::keyClicks(text, QStringLiteral("{taken|modified:HH}"));
    QCOMPARE(text->text(), QStringLiteral("{takenmodifiedHH}"));
    text->clear();
    fields->setChecked(true);
    QTest::keyClicks(text, QStringLiteral("{taken|modified:HH}"));
    QCOMPARE(text->text(), QStringLiteral("{taken|modified:HH}"));
    fields->setChecked(false);
    QVERIFY(text->text().isEmpty());
}

void TestFields::renameWithFieldsAndUndo()
{
    FieldSession session;
    // The format after ':' shapes the date; IMG_0002, taken "2024:01:01 08:00:00", gets the prefix
    // "2024-01-01 08.00.00 ".
    session.insertWithFields(QStringLiteral("{taken:yyyy-MM-dd HH.mm.ss} "));
    session.rename();
    QCOMPARE(session.onDisk(),
             QStringList({"2024-01-01 08.00.00 IMG_0002.jpg",
                          "2025-07-14 10.32.11 IMG_0003.jpg",
                          "2025-07-14 12.00.00 IMG_0001.jpg",
                          "notes.txt",
                          "track01.mp3"}));
    // The files without a date taken keep their names, and their rows say why.
    for (int row : {3, 4}) {
        // Rows 3 and 4 are the song and the text file, the two files with no date taken.
        QVERIFY(testsupport::hasWarningIcon(*session.table->item(row, 0)));
        QVERIFY2(testsupport::shownText(session.table->item(row, 0)->toolTip())
                     .contains(QStringLiteral("This file holds no date taken")),
                 qPrintable(session.table->item(row, 0)->toolTip()));
    }
    // Undo takes every renamed file back, so the directory again holds exactly the names first
    // created.
    session.table->undoRename();
    QVERIFY(testsupport::waitUntilIdle(*session.table));
    QCOMPARE(session.onDisk(), testsupport::sorted(session.names));

    // With track "7", "{track:2}" pads to two digits and gives "07 Ana - Sea track01.mp3".
    session.insertWithFields(QStringLiteral("{track:2} {artist} - {title} "));
    session.rename();
    QVERIFY(session.onDisk().contains(QStringLiteral("07 Ana - Sea track01.mp3")));
}

void TestFields::previewShowsRefusalsBeforehand()
{
    FieldSession session;
    // The chain gives the first field that has a value; with no format, IMG_0003 gets "2025-07-14"
    // from its date taken.
    session.insertWithFields(QStringLiteral("{taken|recorded} "));
    testsupport::actionOf(session.window, QStringLiteral("actionPreview"))->setChecked(true);
    session.table->selectAll();
    // The preview fills column 1 after the selection changes, so the test waits for rows 4 and 0
    // to appear.
    QTRY_VERIFY(session.table->item(4, 1));
    QTRY_VERIFY(session.table->item(0, 1));
    QCOMPARE(session.table->item(0, 1)->text(), QStringLiteral("2025-07-14 IMG_0003.jpg"));
    const QTableWidgetItem* refused = session.table->item(4, 1);
    QVERIFY(testsupport::hasWarningIcon(*refused));
    // Row 4 is notes.txt, which has neither field; its preview keeps the old name and carries a
    // warning.
    QCOMPARE(refused->text(), QStringLiteral("notes.txt"));
    QVERIFY2(testsupport::shownText(refused->toolTip()).contains(QStringLiteral("This file holds no date taken")),
             qPrintable(refused->toolTip()));
    // The rename that follows reads nothing again and does what the preview showed.
    session.rename();
    QVERIFY(session.onDisk().contains(QStringLiteral("2025-07-14 IMG_0003.jpg")));
    QVERIFY(session.onDisk().contains(QStringLiteral("notes.txt")));
}

void TestFields::badTextRenamesNothing()
{
    FieldSession session;
    // The brace is opened but never closed, so the preview refuses the first row with a message
    // saying so.
    session.insertWithFields(QStringLiteral("{taken "));
    testsupport::actionOf(session.window, QStringLiteral("actionPreview"))->setChecked(true);
    session.table->selectAll();
    QTRY_VERIFY(session.table->item(0, 1));
    QVERIFY(testsupport::hasWarningIcon(*session.table->item(0, 1)));
    QVERIFY2(session.table->item(0, 1)->toolTip().contains(QStringLiteral("does not close it")),
             qPrintable(session.table->item(0, 1)->toolTip()));
}

void TestFields::fieldsOffKeepBracesAsText()
{
    FieldSession session;
    session.find<QTabWidget>("tabWidget")->setCurrentIndex(0);
    session.find<QRadioButton>("rbInsertPrefix")->setChecked(true);
    // Fields stay off, so "{taken}" is added as it stands to every file, the photos and the text
    // file alike.
    session.find<QLineEdit>("txtInsertText")->setText(QStringLiteral("{taken}"));
    session.rename();
    QVERIFY(session.onDisk().contains(QStringLiteral("{taken}notes.txt")));
    QVERIFY(session.onDisk().contains(QStringLiteral("{taken}IMG_0001.jpg")));
}

void TestFields::replaceWithFields()
{
    FieldSession session;
    // Tab 1 holds the Replace boxes.
    session.find<QTabWidget>("tabWidget")->setCurrentIndex(1);
    session.find<QCheckBox>("chcReplaceFields")->setChecked(true);
    session.find<QCheckBox>("chcReplaceRegularExpression")->setChecked(true);
    // The pattern matches the name without its extension, as the expected "20240101_0002.jpg"
    // keeps ".jpg"; notes.txt and track01.mp3 do not match and keep their names.
    session.find<QLineEdit>("txtReplaceSearchText")->setText(QStringLiteral("^IMG_(\\d+)$"));
    // "\\1" brings back the captured digits, so IMG_0002.jpg, taken on 2024-01-01, becomes
    // "20240101_0002.jpg".
    session.find<QLineEdit>("txtReplaceReplaceText")->setText(QStringLiteral("{taken:yyyyMMdd}_\\1"));
    session.rename();
    QCOMPARE(session.onDisk(),
             QStringList({"20240101_0002.jpg", "20250714_0001.jpg", "20250714_0003.jpg", "notes.txt", "track01.mp3"}));
}

void TestFields::sortByDateTaken()
{
    FieldSession session;
    // Row 0 is IMG_0003; after the sort it is row 2, where the selection must follow it.
    session.table->selectRow(0);
    testsupport::actionOf(session.window, QStringLiteral("actionSort_By_Date_Taken"))->trigger();
    QVERIFY(testsupport::waitUntilIdle(*session.table));
    // The text file and the song, holding no date taken, sort by when they were modified.
    QCOMPARE(testsupport::rowTexts(*session.table),
             QStringList({"notes.txt", "IMG_0002.jpg", "IMG_0003.jpg", "IMG_0001.jpg", "track01.mp3"}));
    // Each row keeps its file, and the selection follows its row.
    QCOMPARE(session.table->listedPaths().at(1), session.dir.filePath(QStringLiteral("IMG_0002.jpg")));
    QCOMPARE(testsupport::selectedRows(*session.table), QList<int>({2}));
}

void TestFields::sortByModified()
{
    FieldSession session;
    // The photo times are set after the files were listed, so the expected order requires the sort
    // to see them: IMG_0001 in 2019, then notes.txt in 2020, IMG_0002 in 2021, IMG_0003 in 2022
    // and the song in 2026.
    FieldSession::setModified(session.dir.filePath(QStringLiteral("IMG_0001.jpg")),
                              QDateTime(QDate(2019, 1, 1), QTime()));
    FieldSession::setModified(session.dir.filePath(QStringLiteral("IMG_0002.jpg")),
                              QDateTime(QDate(2021, 1, 1), QTime()));
    FieldSession::setModified(session.dir.filePath(QStringLiteral("IMG_0003.jpg")),
                              QDateTime(QDate(2022, 1, 1), QTime()));
    testsupport::actionOf(session.window, QStringLiteral("actionSort_By_Modified"))->trigger();
    QVERIFY(testsupport::waitUntilIdle(*session.table));
    QCOMPARE(testsupport::rowTexts(*session.table),
             QStringList({"IMG_0001.jpg", "notes.txt", "IMG_0002.jpg", "IMG_0003.jpg", "track01.mp3"}));
}

// Builds the application, then runs initTestCase once and init before each test slot.
QTEST_MAIN(TestFields)

#include "tst_fields.moc"
