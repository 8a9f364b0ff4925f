/*
 * Drives the main window's rename operation panel through simulated clicks, focus changes and key
 * presses, and checks which controls are enabled, where focus lands, and what each operation
 * signal carries. Every test function gets a new shown, active window from init and loses it in
 * cleanup, so each data row starts on the first tab with focus in txtInsertText. The helpers look
 * widgets up by object name, switch tabs by index, and click buttons near their left edge.
 * Operation signals are caught with QSignalSpy and compared field by field against the values set
 * in the controls.
 */
#include "language/language.h"
#include "mainwindow/frmmainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

// The operation panel: which controls are usable for which choice, where the focus goes,
// and what "Rename" hands to the file list.
class TestPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void insertChoiceEnablesPosition();
    void deleteChoiceEnablesRangeControls();
    void untillEndDisablesCount();
    void deleteRangeToolTipsExplainCounting_data();
    void deleteRangeToolTipsExplainCounting();
    void serializationChoiceEnablesPosition();
    void tabChangeFocusesFirstField_data();
    void tabChangeFocusesFirstField();
    void caseTabLeavesFocusAlone();
    void swapExchangesSearchAndReplacement();
    void enterWalksThroughFields_data();
    void enterWalksThroughFields();
    void enterNeverRenames();
    void renameEmitsCurrentTabsOperation();
    void renameReadsShownNumbers();
    void renameShowsWaitCursorDuringOperation();

private:
    // Every name passed must match a child of the window, because findChild returns nullptr
    // otherwise and the callers use the result without checking it.
    template<typename T>
    T* find(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    void showTab(int index);
    void choose(const char* name);
    void clickRename();

    // Owned here so that cleanup can destroy the window before the next test builds a fresh one.
    std::unique_ptr<frmMainWindow> window;
};

void TestPanel::initTestCase()
{
    // Test mode sends QStandardPaths writable locations to test-specific directories, so anything
    // the window stores there stays out of the user's real locations.
    QStandardPaths::setTestModeEnabled(true);
}

void TestPanel::init()
{
    window = std::make_unique<frmMainWindow>();
    window->show();
    // Focus checks need an active window, since hasFocus stays false for widgets in an inactive
    // one, so every test waits here first.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestPanel::cleanup()
{
    window.reset();
}

void TestPanel::showTab(int index)
{
    // The tests use index 0 for insert, 1 for replace, 2 for delete, 3 for case and 4 for
    // serialization.
    find<QTabWidget>("tabWidget")->setCurrentIndex(index);
}

// Clicks a radio button or check box on its indicator, where a user would.
void TestPanel::choose(const char* name)
{
    auto* button = find<QAbstractButton>(name);
    // The empty modifier set means a plain click, and y is half the height, so for a 20-pixel-high
    // button the click lands at (6, 10).
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void TestPanel::clickRename()
{
    QTest::mouseClick(find<QToolButton>("tbRename"), Qt::LeftButton);
}

// Runs on tab 0 without calling showTab, because that is the tab a fresh window opens on.
void TestPanel::insertChoiceEnablesPosition()
{
    auto* position = find<QSpinBox>("sbInsertPosition");

    choose("rbInsertPosition");
    QVERIFY(position->isEnabled());
    QVERIFY(position->hasFocus());

    choose("rbInsertSufix");
    QVERIFY(!position->isEnabled());
    QVERIFY(find<QLineEdit>("txtInsertText")->hasFocus());

    // Going back to the position choice first re-enables the box, so the prefix check proves that
    // choosing prefix itself disables it.
    choose("rbInsertPosition");
    choose("rbInsertPrefix");
    QVERIFY(!position->isEnabled());
    QVERIFY(find<QLineEdit>("txtInsertText")->hasFocus());
}

void TestPanel::deleteChoiceEnablesRangeControls()
{
    showTab(2);
    auto* text = find<QLineEdit>("txtDeleteText");
    auto* from = find<QSpinBox>("sbDeleteFrom");
    auto* count = find<QSpinBox>("sbDeleteTo");
    auto* untilEnd = find<QCheckBox>("chcDeleteUntillEnd");
    auto* byPosition = find<QRadioButton>("rbDeletePosition");

    // Focus is put on the radio button beforehand, so the check below shows that choosing the
    // position range leaves focus there instead of moving it into From.
    byPosition->setFocus();
    choose("rbDeletePosition");
    QVERIFY(from->isEnabled() && count->isEnabled() && untilEnd->isEnabled());
    QVERIFY(!text->isEnabled());
    QVERIFY(byPosition->hasFocus());

    choose("chcDeleteUntillEnd");
    QVERIFY(!count->isEnabled());

    // Back to text: the check box keeps its state while disabled...
    choose("rbDeleteText");
    QVERIFY(text->isEnabled());
    QVERIFY(text->hasFocus());
    QVERIFY(!from->isEnabled() && !count->isEnabled() && !untilEnd->isEnabled());
    QVERIFY(untilEnd->isChecked());

    // ...so choosing the range again leaves the count disabled.
    choose("rbDeletePosition");
    QVERIFY(from->isEnabled() && untilEnd->isEnabled());
    QVERIFY(!count->isEnabled());
}

void TestPanel::untillEndDisablesCount()
{
    showTab(2);
    choose("rbDeletePosition");
    auto* untilEnd = find<QCheckBox>("chcDeleteUntillEnd");
    auto* count = find<QSpinBox>("sbDeleteTo");

    choose("chcDeleteUntillEnd");
    QVERIFY(untilEnd->isChecked());
    QVERIFY(!count->isEnabled());
    // A second click unchecks the box and must make the count editable again.
    choose("chcDeleteUntillEnd");
    QVERIFY(count->isEnabled());
}

void TestPanel::deleteRangeToolTipsExplainCounting_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("count");

    // Each row pairs a locale name with the exact tooltip text expected from each spin box; the
    // Cyrillic row uses a Cyrillic file name in its example.
    QTest::addRow("American English")
        << "en_US"
        << "The first character to delete, counted from 0: From 2 starts at the third character. From 2 and To 3 "
           "turn abcdefgh.txt into abfgh.txt."
        << "How many characters to delete, starting at From (not the position of the last one). From 2 and To 3 "
           "turn abcdefgh.txt into abfgh.txt.";
    QTest::addRow("Serbian in Cyrillic")
        << "sr_RS"
        << "Први знак који се брише, бројано од 0: „Од“ 2 почиње од трећег знака. „Од“ 2 и „До“ 3 претварају "
           "абвгдђеж.txt у абђеж.txt."
        << "Колико знакова се брише, почев од „Од“ (а не место последњег знака). „Од“ 2 и „До“ 3 претварају "
           "абвгдђеж.txt у абђеж.txt.";
    QTest::addRow("Serbian in Latin script")
        << "sr_RS@latin"
        << "Prvi znak koji se briše, brojano od 0: „Od“ 2 počinje od trećeg znaka. „Od“ 2 i „Do“ 3 pretvaraju "
           "abcdefgh.txt u abfgh.txt."
        << "Koliko znakova se briše, počev od „Od“ (a ne mesto poslednjeg znaka). „Od“ 2 i „Do“ 3 pretvaraju "
           "abcdefgh.txt u abfgh.txt.";
}

// "From" counts from 0 and "To" is a number of characters, not a position: both spin boxes
// say so, with an example, in the window's language.
void TestPanel::deleteRangeToolTipsExplainCounting()
{
    QFETCH(QString, language);
    QFETCH(QString, from);
    QFETCH(QString, count);

    // catalogues is constructed before translated and lives until the function returns, so the
    // whole lifetime of that window falls inside it.
    const talvero::InstalledCatalogues catalogues(language);
    // This is a separate window that is never shown, so only its texts are read and focus is never
    // involved.
    const frmMainWindow translated;
    QCOMPARE(translated.findChild<QSpinBox*>(QStringLiteral("sbDeleteFrom"))->toolTip(), from);
    QCOMPARE(translated.findChild<QSpinBox*>(QStringLiteral("sbDeleteTo"))->toolTip(), count);
}

void TestPanel::serializationChoiceEnablesPosition()
{
    showTab(4);
    auto* position = find<QSpinBox>("sbSerializationPosition");
    auto* suffix = find<QRadioButton>("rbSerializationSufix");

    choose("rbSerializationPosition");
    QVERIFY(position->isEnabled());
    QVERIFY(position->hasFocus());

    // As on the delete tab, focus is moved to the button first, so the check that follows shows
    // that choosing suffix leaves focus on it.
    suffix->setFocus();
    choose("rbSerializationSufix");
    QVERIFY(!position->isEnabled());
    QVERIFY(suffix->hasFocus());

    // Position is chosen again before prefix, so prefix starts from an enabled box.
    choose("rbSerializationPosition");
    choose("rbSerializationPrefix");
    QVERIFY(!position->isEnabled());
}

void TestPanel::tabChangeFocusesFirstField_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focused");

    // The insert tab is left out because it is already current at startup, and the case tab has
    // its own test because it moves no focus.
    QTest::newRow("replace") << 1 << "txtReplaceSearchText";
    QTest::newRow("delete") << 2 << "txtDeleteText";
    QTest::newRow("serialization") << 4 << "sbSerilizationStartFrom";
}

void TestPanel::tabChangeFocusesFirstField()
{
    QFETCH(int, tab);
    QFETCH(QString, focused);

    // This startup check makes sure that any change in focus afterwards comes from the tab switch.
    QVERIFY(find<QLineEdit>("txtInsertText")->hasFocus());
    showTab(tab);
    // On failure the message gives the object name of the widget that actually has focus, or
    // nothing if no widget has it.
    QVERIFY2(window->findChild<QWidget*>(focused)->hasFocus(),
             qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()));
}

void TestPanel::caseTabLeavesFocusAlone()
{
    auto* table = window->findChild<QWidget*>(QStringLiteral("fileTable"));
    // The table holds focus before the switch, so any focus the case tab took would show up as the
    // table losing it.
    table->setFocus();
    showTab(3);
    QVERIFY(table->hasFocus());
}

void TestPanel::swapExchangesSearchAndReplacement()
{
    showTab(1);
    auto* search = find<QLineEdit>("txtReplaceSearchText");
    auto* replacement = find<QLineEdit>("txtReplaceReplaceText");
    replacement->setText(QStringLiteral("abc"));
    replacement->setFocus();

    // The first swap exchanges "abc" with an empty field, and focus then goes to the search field
    // even though the replacement field had it.
    QTest::mouseClick(find<QPushButton>("btnReplaceSwitch"), Qt::LeftButton);
    QCOMPARE(search->text(), QStringLiteral("abc"));
    QCOMPARE(replacement->text(), QString());
    QVERIFY(search->hasFocus());

    // The second swap has text in both fields; "x y" shows that inner spaces survive the exchange.
    replacement->setText(QStringLiteral("x y"));
    QTest::mouseClick(find<QPushButton>("btnReplaceSwitch"), Qt::LeftButton);
    QCOMPARE(search->text(), QStringLiteral("x y"));
    QCOMPARE(replacement->text(), QStringLiteral("abc"));
}

void TestPanel::enterWalksThroughFields_data()
{
    QTest::addColumn<int>("tab");
    // The rows show Return moving to the next enabled field and wrapping to the tab's first one.
    // For example, on the delete tab Return on rbDeletePosition goes to rbDeleteText while it is
    // unchecked, but to sbDeleteFrom once it is checked. With chcDeleteUntillEnd also checked,
    // sbDeleteFrom skips the disabled sbDeleteTo.
    QTest::addColumn<QStringList>("clicked"); // choices made first, by clicking
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    const QStringList none;
    QTest::newRow("insert text") << 0 << none << "txtInsertText"
                                 << "rbInsertPrefix";
    QTest::newRow("insert prefix") << 0 << none << "rbInsertPrefix"
                                   << "rbInsertSufix";
    QTest::newRow("insert suffix") << 0 << none << "rbInsertSufix"
                                   << "rbInsertPosition";
    QTest::newRow("insert position unchecked") << 0 << none << "rbInsertPosition"
                                               << "txtInsertText";
    QTest::newRow("insert position checked") << 0 << QStringList {"rbInsertPosition"} << "rbInsertPosition"
                                             << "sbInsertPosition";
    QTest::newRow("insert position number") << 0 << QStringList {"rbInsertPosition"} << "sbInsertPosition"
                                            << "txtInsertText";
    QTest::newRow("replace search") << 1 << none << "txtReplaceSearchText"
                                    << "txtReplaceReplaceText";
    QTest::newRow("replace replacement") << 1 << none << "txtReplaceReplaceText"
                                         << "txtReplaceSearchText";
    QTest::newRow("delete text") << 2 << none << "txtDeleteText"
                                 << "rbDeletePosition";
    QTest::newRow("delete position unchecked") << 2 << none << "rbDeletePosition"
                                               << "rbDeleteText";
    QTest::newRow("delete position checked") << 2 << QStringList {"rbDeletePosition"} << "rbDeletePosition"
                                             << "sbDeleteFrom";
    QTest::newRow("delete from, count enabled") << 2 << QStringList {"rbDeletePosition"} << "sbDeleteFrom"
                                                << "sbDeleteTo";
    QTest::newRow("delete from, count disabled")
        << 2 << QStringList {"rbDeletePosition", "chcDeleteUntillEnd"} << "sbDeleteFrom"
        << "chcDeleteUntillEnd";
    QTest::newRow("delete count") << 2 << QStringList {"rbDeletePosition"} << "sbDeleteTo"
                                  << "chcDeleteUntillEnd";
    QTest::newRow("delete until end") << 2 << QStringList {"rbDeletePosition"} << "chcDeleteUntillEnd"
                                      << "rbDeleteText";
    QTest::newRow("delete text choice checked") << 2 << none << "rbDeleteText"
                                                << "txtDeleteText";
    QTest::newRow("delete text choice unchecked") << 2 << QStringList {"rbDeletePosition"} << "rbDeleteText"
                                                  << "rbDeletePosition";
    QTest::newRow("case upper") << 3 << none << "rbCaseToUpper"
                                << "rbCaseToLower";
    QTest::newRow("case lower") << 3 << none << "rbCaseToLower"
                                << "rbCaseCapitalizeEveryWord";
    QTest::newRow("case capitalize") << 3 << none << "rbCaseCapitalizeEveryWord"
                                     << "rbCaseInvert";
    QTest::newRow("case invert") << 3 << none << "rbCaseInvert"
                                 << "rbCaseToUpper";
    QTest::newRow("number start") << 4 << none << "sbSerilizationStartFrom"
                                  << "sbSerilizationIncrement";
    QTest::newRow("number increment") << 4 << none << "sbSerilizationIncrement"
                                      << "rbSerializationPrefix";
    QTest::newRow("number prefix") << 4 << none << "rbSerializationPrefix"
                                   << "rbSerializationSufix";
    QTest::newRow("number suffix") << 4 << none << "rbSerializationSufix"
                                   << "rbSerializationPosition";
    QTest::newRow("number position unchecked") << 4 << none << "rbSerializationPosition"
                                               << "sbSerilizationStartFrom";
    QTest::newRow("number position checked")
        << 4 << QStringList {"rbSerializationPosition"} << "rbSerializationPosition"
        << "sbSerializationPosition";
    QTest::newRow("number position number") << 4 << QStringList {"rbSerializationPosition"} << "sbSerializationPosition"
                                            << "sbSerilizationStartFrom";
}

void TestPanel::enterWalksThroughFields()
{
    QFETCH(int, tab);
    QFETCH(QStringList, clicked);
    QFETCH(QString, from);
    QFETCH(QString, to);

    showTab(tab);
    // Choices are clicked in list order, so rbDeletePosition enables chcDeleteUntillEnd before
    // that box is clicked.
    for (const QString& name : clicked)
        choose(qPrintable(name));

    auto* start = window->findChild<QWidget*>(from);
    start->setFocus();
    QVERIFY(start->hasFocus());
    // The key goes to whatever widget has focus, which the check just above proved is the start
    // widget.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(window->findChild<QWidget*>(to)->hasFocus(), qPrintable(focus ? focus->objectName() : QString()));

    // The keypad's Enter does the same.
    start->setFocus();
    // The keypad key arrives as Key_Enter with KeypadModifier and has to act like Return.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(window->findChild<QWidget*>(to)->hasFocus());
}

void TestPanel::enterNeverRenames()
{
    // Both spies are attached before any key press, so any rename started by Return would be
    // counted.
    QSignalSpy zamena(window.get(), &frmMainWindow::zamena);
    QSignalSpy ubaci(window.get(), &frmMainWindow::ubaci);
    showTab(1);
    find<QLineEdit>("txtReplaceReplaceText")->setFocus();
    // The first Return wraps from the replacement field back to search, and the second is pressed
    // there, so both fields of the tab are tried.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(find<QLineEdit>("txtReplaceSearchText")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(zamena.count(), 0);
    QCOMPARE(ubaci.count(), 0);
}

void TestPanel::renameEmitsCurrentTabsOperation()
{
    QSignalSpy ubaci(window.get(), &frmMainWindow::ubaci);
    QSignalSpy zamena(window.get(), &frmMainWindow::zamena);
    QSignalSpy obrisi(window.get(), &frmMainWindow::obrisi);
    QSignalSpy slova(window.get(), &frmMainWindow::slova);
    QSignalSpy serijalizovanje(window.get(), &frmMainWindow::serijalizovanje);
    const auto counts = [&] {
        // The counts are listed in a fixed order: ubaci, zamena, obrisi, slova, serijalizovanje.
        return QList<qsizetype> {ubaci.count(), zamena.count(), obrisi.count(), slova.count(), serijalizovanje.count()};
    };

    // Insert, with nothing on the list: the signal goes out all the same.
    QTest::keyClicks(find<QLineEdit>("txtInsertText"), QStringLiteral("new "));
    choose("rbInsertPosition");
    find<QSpinBox>("sbInsertPosition")->setValue(7);
    // The first rename runs on tab 0 because no tab was switched beforehand.
    clickRename();
    QCOMPARE(counts(), QList<qsizetype>({1, 0, 0, 0, 0}));
    // The list holds the typed text, three flags of which only the third is true after choosing
    // position, and the 7 set in the spin box.
    QCOMPARE(ubaci.takeFirst(), QVariantList({QStringLiteral("new "), false, false, true, 7}));

    showTab(1);
    find<QLineEdit>("txtReplaceSearchText")->setText(QStringLiteral("holiday"));
    find<QLineEdit>("txtReplaceReplaceText")->setText(QStringLiteral("Trip"));
    clickRename();
    QCOMPARE(zamena.takeFirst(), QVariantList({QStringLiteral("holiday"), QStringLiteral("Trip")}));

    // Delete by position with "Untill End": the disabled count is passed all the same.
    showTab(2);
    find<QLineEdit>("txtDeleteText")->setText(QStringLiteral("ab"));
    choose("rbDeletePosition");
    find<QSpinBox>("sbDeleteFrom")->setValue(2);
    find<QSpinBox>("sbDeleteTo")->setValue(3);
    choose("chcDeleteUntillEnd");
    clickRename();
    // The text "ab" is passed even though the position range was chosen, and the 3 for the count
    // is still fifth.
    QCOMPARE(obrisi.takeFirst(), QVariantList({false, QStringLiteral("ab"), true, 2, 3, true}));

    showTab(3);
    choose("rbCaseInvert");
    clickRename();
    // Only the last of the four flags is set, because invert was the only case choice clicked.
    QCOMPARE(slova.takeFirst(), QVariantList({false, false, false, true}));

    showTab(4);
    find<QSpinBox>("sbSerilizationStartFrom")->setValue(95);
    find<QSpinBox>("sbSerilizationIncrement")->setValue(5);
    choose("rbSerializationSufix");
    clickRename();
    // The start value 95 and the increment 5 come first, followed by the flags for the suffix
    // choice.
    QCOMPARE(serijalizovanje.takeFirst(), QVariantList({95, 5, false, true, false, 0, 2, false}));

    // takeFirst removes one captured emission from each spy, so all zeros here mean each click
    // emitted exactly one signal, for its own tab only.
    QCOMPARE(counts(), QList<qsizetype>({0, 0, 0, 0, 0}));
}

void TestPanel::renameReadsShownNumbers()
{
    QSignalSpy ubaci(window.get(), &frmMainWindow::ubaci);
    QSignalSpy obrisi(window.get(), &frmMainWindow::obrisi);

    // A box cleared by the user supplies 0 before its value is committed.
    choose("rbInsertPosition");
    auto* position = find<QSpinBox>("sbInsertPosition");
    position->setValue(12);
    position->setFocus();
    // Ctrl+A selects the whole text and Backspace clears it. No editing-finished step follows, so
    // the spin box's committed value can still be 12.
    QTest::keyClick(position, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(position, Qt::Key_Backspace);
    clickRename();
    // Element 4 of ubaci is the position, the slot that held 7 in the earlier test.
    QCOMPARE(ubaci.takeFirst().at(4).toInt(), 0);

    // An unfinished 0 in a box whose minimum is 1 is passed as shown.
    showTab(2);
    choose("rbDeletePosition");
    auto* count = find<QSpinBox>("sbDeleteTo");
    count->setFocus();
    QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
    // The typed "0" replaces the selected text, and no commit happens before Rename is clicked.
    QTest::keyClicks(count, QStringLiteral("0"));
    clickRename();
    // Element 4 of obrisi is the count, the slot that held 3 in the earlier test.
    QCOMPARE(obrisi.takeFirst().at(4).toInt(), 0);
}

void TestPanel::renameShowsWaitCursorDuringOperation()
{
    QList<int> shapesDuringOperation;
    // The lambda runs while ubaci is being emitted and records the shape of any override cursor,
    // or -1 when there is none.
    connect(window.get(), &frmMainWindow::ubaci, this, [&] {
        const QCursor* cursor = QApplication::overrideCursor();
        shapesDuringOperation.append(cursor ? cursor->shape() : -1);
    });
    // No override cursor exists beforehand, so one seen during the signal must come from the
    // rename.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    clickRename();
    // Exactly one entry is expected, because a rename on the insert tab emits ubaci once even with
    // empty text.
    QCOMPARE(shapesDuringOperation, QList<int>({Qt::WaitCursor}));
    // The override has to be gone again once the click returns.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// QTEST_MAIN supplies main, creating the QApplication these widget tests need. The moc include is
// required because TestPanel declares Q_OBJECT inside this .cpp file.
QTEST_MAIN(TestPanel)
#include "tst_panel.moc"
