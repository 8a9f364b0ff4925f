// What a screen reader reads: every control named, in the window's language, and each row's
// outcome, not its name alone.

#include "app/accessibility.h"
#include "language/frmlanguage.h"
#include "language/language.h"
#include "mainwindow/frmmainwindow.h"
#include "table/tabela.h"
#include "tests/support/widgets.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

QAccessibleInterface* accessibleOf(QObject* object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// The cell as a screen reader finds it: through the list's table interface.
QAccessibleInterface* accessibleCell(Tabela& table, int row, int column)
{
    QAccessibleInterface* list = accessibleOf(&table);
    if (!list || !list->tableInterface())
        return nullptr;
    return list->tableInterface()->cellAt(row, column);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void controlsHaveNames_data();
    void controlsHaveNames();
    void swapButtonSaysWhatItDoes();
    void languageComboIsNamedByItsLabel_data();
    void languageComboIsNamedByItsLabel();
    void refusedRowSaysWhy();
    void previewCellsSayTheirKind();
};

void TestAccessibility::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    talvero::installAccessibleWidgets();
}

void TestAccessibility::controlsHaveNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    const QList<std::tuple<const char*, const char*, const char*, const char*>> controls {
        {"txtInsertText", "Text", "Текст", "Tekst"},
        {"sbInsertPosition", "Position", "Позиција", "Pozicija"},
        {"txtReplaceSearchText", "Search Text", "Тражени Текст", "Traženi Tekst"},
        {"txtReplaceReplaceText", "Replace With", "Замени Са", "Zameni Sa"},
        {"txtDeleteText", "Text", "Текст", "Tekst"},
        {"sbDeleteFrom", "From", "Од", "Od"},
        {"sbDeleteTo", "To", "До", "Do"},
        {"sbSerilizationStartFrom", "Start From", "Почни Од", "Počni Od"},
        {"sbSerilizationIncrement", "Increment", "Корак", "Korak"},
        {"sbSerializationPosition", "Position", "Позиција", "Pozicija"},
        {"sbSerializationDigits", "Digits", "Цифре", "Cifre"},
        {"lstRecipe", "Steps of the recipe", "Кораци рецепта", "Koraci recepta"},
        {"cmbRecipes", "Saved recipes", "Сачувани рецепти", "Sačuvani recepti"},
        {"fileTable", "Files to rename", "Датотеке за преименовање", "Datoteke za preimenovanje"},
        {"mainToolBar", "Commands", "Команде", "Komande"},
        {"toolBar", "Help and settings", "Помоћ и подешавања", "Pomoć i podešavanja"},
    };
    for (const auto& [control, english, cyrillic, latin] : controls) {
        QTest::addRow("%s, English", control) << "en_US" << control << english;
        QTest::addRow("%s, Cyrillic", control) << "sr_RS" << control << cyrillic;
        QTest::addRow("%s, Latin", control) << "sr_RS@latin" << control << latin;
    }
}

// Every field and spin box of the tabs is named by its label (or by the choice it belongs to),
// and the list and the tool bars by what they hold, in the window's language.
void TestAccessibility::controlsHaveNames()
{
    QFETCH(QString, language);
    QFETCH(QString, control);
    QFETCH(QString, name);

    const talvero::InstalledCatalogues catalogues(language);
    frmMainWindow window;
    QAccessibleInterface* accessible = accessibleOf(window.findChild<QWidget*>(control));
    QVERIFY2(accessible, qPrintable(control));
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void TestAccessibility::swapButtonSaysWhatItDoes()
{
    frmMainWindow window;
    auto* swap = window.findChild<QAbstractButton*>(QStringLiteral("btnReplaceSwitch"));
    QVERIFY(swap);
    QCOMPARE(swap->toolTip(), QStringLiteral("Swap the search text and the replacement"));
    QCOMPARE(accessibleOf(swap)->text(QAccessible::Name), swap->toolTip());
}

void TestAccessibility::languageComboIsNamedByItsLabel_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");

    QTest::addRow("English") << "en_US"
                             << "Language:";
    QTest::addRow("Cyrillic") << "sr_RS"
                              << "Језик:";
}

// The combo box is named by its label, and its value is the chosen entry: a screen reader says
// "Language: System Default", not the entry twice.
void TestAccessibility::languageComboIsNamedByItsLabel()
{
    QFETCH(QString, language);
    QFETCH(QString, name);

    const talvero::InstalledCatalogues catalogues(language);
    frmLanguage dialog;
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("cmbLanguage"));
    QVERIFY(combo);
    QAccessibleInterface* accessible = accessibleOf(combo);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::ComboBox);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Value), combo->currentText());

    // Its list of entries is still there to walk, and a change of entry shows in its value.
    QCOMPARE(accessible->childCount(), 1);
    QAccessibleInterface* entries = accessible->child(0);
    QVERIFY(entries);
    QCOMPARE(entries->childCount(), combo->count());
    combo->setCurrentIndex(2);
    QCOMPARE(accessible->text(QAccessible::Value), combo->itemText(2));
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

// A marked row's name cell gives the reason, which otherwise only its tooltip shows; a row
// without a mark gives none.
void TestAccessibility::refusedRowSaysWhy()
{
    testsupport::ListedFolder folder({"aq.txt", "bq.txt"});
    folder.createUnlisted({"a.txt"});
    testsupport::selectRows(folder.table, {0, 1});
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\"datoteka sa tim imenom vec postoji")));
    folder.table.table_zamena(QStringLiteral("q"), QString());
    QCOMPARE(testsupport::rowTexts(folder.table), QStringList({"aq.txt", "b.txt"}));

    QAccessibleInterface* refused = accessibleCell(folder.table, 0, 0);
    QVERIFY(refused);
    QCOMPARE(refused->text(QAccessible::Name), QStringLiteral("aq.txt"));
    QCOMPARE(refused->text(QAccessible::Description),
             testsupport::nameTakenText(folder.path(QStringLiteral("aq.txt")), folder.path(QStringLiteral("a.txt"))));
    QAccessibleInterface* renamed = accessibleCell(folder.table, 1, 0);
    QVERIFY(renamed);
    QCOMPARE(renamed->text(QAccessible::Name), QStringLiteral("b.txt"));
    QCOMPARE(renamed->text(QAccessible::Description), QString());

    // A click takes the mark away, and the reason with it.
    folder.table.tabelaClicked(folder.table.model()->index(0, 0));
    QCOMPARE(accessibleCell(folder.table, 0, 0)->text(QAccessible::Description), QString());
}

// The preview's cells say what Rename would do with the row: give it the new name, leave it
// as it is, or refuse it, and why.
void TestAccessibility::previewCellsSayTheirKind()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList names {"a.txt", "b.txt", "xc.txt"};
    testsupport::createFiles(dir.path(), names);
    testsupport::createFiles(dir.path(), {"xa.txt"});
    frmMainWindow window;
    window.show();
    Tabela* table = testsupport::fileTableOf(window);
    table->addFiles(testsupport::absolutePaths(dir.path(), names));
    testsupport::actionOf(window, QStringLiteral("actionPreview"))->setChecked(true);
    table->selectAll();
    window.findChild<QLineEdit*>(QStringLiteral("txtInsertText"))->setText(QStringLiteral("x"));
    QVERIFY(QTest::qWaitFor([table] { return table->item(0, 1) && table->item(1, 1) && table->item(2, 1); }));

    const auto description = [table](int row) {
        QAccessibleInterface* cell = accessibleCell(*table, row, 1);
        return cell ? cell->text(QAccessible::Description) : QStringLiteral("(no cell)");
    };
    QCOMPARE(accessibleCell(*table, 0, 1)->text(QAccessible::Name), QStringLiteral("a.txt"));
    QVERIFY2(description(0).startsWith(QStringLiteral("Refused: File already exists")), qPrintable(description(0)));
    QCOMPARE(accessibleCell(*table, 1, 1)->text(QAccessible::Name), QStringLiteral("xb.txt"));
    QCOMPARE(description(1), QStringLiteral("New name"));
    QCOMPARE(accessibleCell(*table, 2, 1)->text(QAccessible::Name), QStringLiteral("xxc.txt"));
    QCOMPARE(description(2), QStringLiteral("New name"));

    // A text that changes no name leaves every row as it is.
    window.findChild<QLineEdit*>(QStringLiteral("txtInsertText"))->clear();
    QVERIFY(QTest::qWaitFor([table] { return table->item(1, 1) && table->item(1, 1)->text() == "b.txt"; }));
    QCOMPARE(description(1), QStringLiteral("Unchanged"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
