// Replace with a regular expression, driven through the main window as a user drives it: the
// check box, the pattern and the replacement typed into the fields, the preview, Rename, and
// what the disk and the rows show afterwards.

#include "app/identity.h"
#include "language/language.h"
#include "mainwindow/frmmainwindow.h"
#include "table/tabela.h"
#include "tests/support/files.h"
#include "tests/support/modal.h"
#include "tests/support/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// The settings key that holds the check box's state. init removes it before each test, and
// boxIsRemembered reads it back once a window has been destroyed.
const QString settingKey = QStringLiteral("replaceRegularExpression");
// The reason a row gets when the matcher gives up on its name. Tooltips are expected to end with
// it, and the data table uses it as a refusal reason.
const QString& gaveUp = testsupport::reasons::undecided;
// A name on which "(a+)+$" backtracks until PCRE2's match limit ends it.
QString backtrackingName(int number)
{
    // For example, number 7 gives forty 'a' characters followed by "!7.txt". The '!' keeps "$"
    // from matching after the run of a's, so "(a+)+" tries every way of splitting the run. The
    // number keeps the names distinct, so hundreds of them can share one folder.
    return QString(40, QLatin1Char('a')) + QStringLiteral("!%1.txt").arg(number);
}

// What a row of the preview column shows.
struct Shown
{
    // text is what the preview cell shows, marked is whether the cell carries the warning icon,
    // and toolTip is the raw tooltip. A default Shown, empty and unmarked, stands for a row that
    // has no preview item yet.
    QString text;
    bool marked = false;
    QString toolTip;
};

// One window over a fresh temporary folder: the files exist on disk, they are listed in the table,
// and every row is selected before a test clicks or types anything.
struct Session
{
    explicit Session(const QStringList& names)
    {
        // The files are created before addFiles, so the table receives paths that exist.
        testsupport::createFiles(dir.path(), names);
        window.show();
        table = testsupport::fileTableOf(window);
        table->addFiles(testsupport::absolutePaths(dir.path(), names));
        // Every row is selected, and previewShown waits on exactly the selected rows.
        table->selectAll();
        // Every test starts with tabWidget at index 1, set before any click or keystroke reaches
        // the window.
        find<QTabWidget>("tabWidget")->setCurrentIndex(1);
    }

    // Looks the widget up by object name among all descendants of the window. It returns null when
    // no child of that type has that name, and the helpers below dereference the result without
    // checking.
    template<typename Widget>
    Widget* find(const char* name)
    {
        return window.findChild<Widget*>(QLatin1String(name));
    }

    QLineEdit* search() { return find<QLineEdit>("txtReplaceSearchText"); }
    QLineEdit* replacement() { return find<QLineEdit>("txtReplaceReplaceText"); }
    QCheckBox* regularExpression() { return find<QCheckBox>("chcReplaceRegularExpression"); }

    // A click on the box's indicator, where a user clicks.
    void clickBox()
    {
        QCheckBox* box = regularExpression();
        // The point is 6 pixels from the left edge at half the height, which puts the click on the
        // indicator. The box then toggles through its own mouse handling, so the window sees the
        // same signals a user's click would send.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    void type(QLineEdit* field, const QString& text)
    {
        // Focus comes first so each key arrives as typed input and passes through the field's own
        // filtering. keyClicks inserts at the cursor and keeps any text already there;
        // invalidPatternShowsOnTheField relies on this when it appends ")" to an unbalanced
        // pattern.
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(field, text);
    }

    // A plain click, after which most tests read the disk and the rows straight away. The batch
    // test waits for the table to stop being busy first.
    void clickRename() { QTest::mouseClick(find<QToolButton>("tbRename"), Qt::LeftButton); }

    bool previewShown()
    {
        // Polls until every selected row has an item in column 1. qWaitFor's default timeout is
        // five seconds; if the time runs out it returns false, and callers turn that into a
        // failure through QVERIFY.
        return QTest::qWaitFor([this] {
            for (int row : testsupport::selectedRows(*table)) {
                if (!table->item(row, 1))
                    return false;
            }
            return true;
        });
    }

    Shown shown(int row) const
    {
        // Column 1 holds the preview. A row without an item there gives a default Shown.
        const QTableWidgetItem* item = table->item(row, 1);
        if (!item)
            return Shown();
        // The tooltip is kept raw. Callers pass it through shownText to compare wording, or
        // compare it directly with the name column's tooltip.
        return Shown {item->text(), testsupport::hasWarningIcon(*item), item->toolTip()};
    }

    // dir is declared before window, so it is built first and destroyed last: the window goes
    // before the temporary folder is removed. table points into the window and is not owned.
    QTemporaryDir dir;
    frmMainWindow window;
    Tabela* table = nullptr;
};

// The folder's files as folderContents lists them: each name with the file it held at first.
QStringList contents(const QStringList& names, const QStringList& originals)
{
    // Pairs each name with the original at the same index. For example, {"a_b.txt"} against
    // {"a.b.txt"} gives "a_b.txt <- a.b.txt", and an unrenamed file reads "x <- x". originals must
    // be at least as long as names. The lines are sorted, so the comparison does not depend on
    // either list's order.
    QStringList lines;
    for (qsizetype i = 0; i < names.size(); ++i)
        lines.append(names.at(i) + QStringLiteral(" <- ") + originals.at(i));
    return testsupport::sorted(lines);
}

} // namespace

// Qt Test runs initTestCase once, then runs init before each slot, with the slots taken in
// declaration order.
class TestPatternReplace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void renameThroughTheWindow_data();
    void renameThroughTheWindow();
    void fieldsTakeWhatAPatternNeeds();
    void invalidPatternShowsOnTheField();
    void invalidPatternReasonInTheLanguage_data();
    void invalidPatternReasonInTheLanguage();
    void boxIsRemembered();
    void matcherGivesUpOnEveryNameWithinItsBudget();
    void undoAndRedoAReplace();
};

void TestPatternReplace::initTestCase()
{
    // Test mode points QStandardPaths at test locations, away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Silences debug output from the "talvero." categories so the log carries only test output.
    QLoggingCategory::setFilterRules(QStringLiteral("talvero.*.debug=false"));
#ifdef Q_OS_WIN
    // Windows keeps no settings for a program that names no maker, as the program always does.
    talvero::setApplicationIdentity();
#endif
}

void TestPatternReplace::init()
{
    // Each test starts with the box unchecked (renameThroughTheWindow checks this before clicking)
    // and with no stored preview setting. Tests that want the preview switch actionPreview on
    // themselves.
    QSettings().remove(settingKey);
    QSettings().remove(QStringLiteral("preview"));
}

void TestPatternReplace::renameThroughTheWindow_data()
{
    // Each row gives the starting names, whether to tick the box, the pattern and replacement to
    // type, and the names expected on disk and in the rows after Rename.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("regularExpression");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QStringList>("newNames");
    // For each row, why it is refused (empty: not refused), and the name it was refused.
    QTest::addColumn<QStringList>("reasons");
    QTest::addColumn<QStringList>("refusedNames");
    // The one message Rename gives instead of renaming anything.
    QTest::addColumn<QString>("message");

    const QString impossible = testsupport::reasons::impossibleName;
    // "(\d+)" captures "0001", so the result is "Photo 0001" with ".JPG" kept. notes.txt does not
    // match and keeps its name.
    QTest::addRow("groups") << QStringList {"IMG_0001.JPG", "IMG_0002.JPG", "notes.txt"} << true << R"(IMG_(\d+))"
                            << R"(Photo \1)" << QStringList {"Photo 0001.JPG", "Photo 0002.JPG", "notes.txt"}
                            << QStringList {"", "", ""} << QStringList {"", "", ""} << QString();
    QTest::addRow("swapped groups") << QStringList {"Artist - Title.mp3"} << true << "(.+) - (.+)"
                                    << R"(\2 - \1)" << QStringList {"Title - Artist.mp3"} << QStringList {""}
                                    << QStringList {""} << QString();
    // All three digit runs are replaced: "a1b22c333" becomes "a#b#c#".
    QTest::addRow("every match") << QStringList {"a1b22c333.txt"} << true << R"(\d+)"
                                 << "#" << QStringList {"a#b#c#.txt"} << QStringList {""} << QStringList {""}
                                 << QString();
    // "^" matches the empty string at the start, so the prefix is inserted once per name,
    // including a name with no extension.
    QTest::addRow("zero-length matches") << QStringList {"abc.txt", "def"} << true << "^"
                                         << "x-" << QStringList {"x-abc.txt", "x-def"} << QStringList {"", ""}
                                         << QStringList {"", ""} << QString();
    // \w takes Cyrillic letters too: "Фото" is captured and swapped with "1".
    QTest::addRow("cyrillic with \\w") << QStringList {"Фото 1.jpg"} << true << R"((\w+) (\d))"
                                       << R"(\2 \1)" << QStringList {"1 Фото.jpg"} << QStringList {""}
                                       << QStringList {""} << QString();
    // "jpg" appears only in the extension, and the name stays as it is, so the pattern never
    // reaches the extension.
    QTest::addRow("extension untouched") << QStringList {"photo.jpg"} << true << "jpg"
                                         << "png" << QStringList {"photo.jpg"} << QStringList {""} << QStringList {""}
                                         << QString();
    QTest::addRow("no match") << QStringList {"file.txt", "IMG_1.JPG"} << true << R"(\d{3})"
                              << "x" << QStringList {"file.txt", "IMG_1.JPG"} << QStringList {"", ""}
                              << QStringList {"", ""} << QString();
    // Replacing all of "abc" with nothing leaves an empty name, which is refused. keep.txt does
    // not match and is left alone.
    QTest::addRow("empty result refused")
        << QStringList {"abc", "keep.txt"} << true << "^abc$"
        << "" << QStringList {"abc", "keep.txt"} << QStringList {impossible, ""} << QStringList {"", ""} << QString();
    // "\2" names a group the pattern lacks, and the refused name keeps the literal "\2b.txt".
    QTest::addRow("forbidden character refused")
        << QStringList {"ab.txt"} << true << "(a)"
        << R"(\2)" << QStringList {"ab.txt"} << QStringList {impossible} << QStringList {R"(\2b.txt)"} << QString();
    // "b.txt" is decided at once by "^b$" and becomes "c.txt". On the backtracking name the
    // matcher gives up, and the row is refused under its unchanged name.
    QTest::addRow("matcher gives up") << QStringList {"b.txt", backtrackingName(1)} << true << "^b$|(a+)+$"
                                      << "c" << QStringList {"c.txt", backtrackingName(1)} << QStringList {"", gaveUp}
                                      << QStringList {"", backtrackingName(1)} << QString();
    // One message box replaces the whole rename, and nothing moves on disk.
    QTest::addRow("invalid pattern") << QStringList {"ab.txt", "b.txt"} << true << "(ab"
                                     << "x" << QStringList {"ab.txt", "b.txt"} << QStringList {"", ""}
                                     << QStringList {"", ""}
                                     << "The regular expression \"(ab\" is not valid: missing closing parenthesis "
                                        "(at position 3). Nothing is renamed.";
    // Without the box, "." is only a dot. "Holiday holiday.jpg" has no dot outside its extension
    // and stays.
    QTest::addRow("unchecked: a dot is a dot") << QStringList {"a.b.txt", "Holiday holiday.jpg"} << false << "."
                                               << "_" << QStringList {"a_b.txt", "Holiday holiday.jpg"}
                                               << QStringList {"", ""} << QStringList {"", ""} << QString();
    QTest::addRow("unchecked: parentheses are text")
        << QStringList {"(1) x.txt"} << false << "(1)"
        << "2" << QStringList {"2 x.txt"} << QStringList {""} << QStringList {""} << QString();
    // Plain-text matching ignores case, so both "Holiday" and "holiday" change.
    QTest::addRow("unchecked: any case") << QStringList {"Holiday holiday.jpg"} << false << "holiday"
                                         << "Trip" << QStringList {"Trip Trip.jpg"} << QStringList {""}
                                         << QStringList {""} << QString();
}

// What the preview shows is what Rename then does, on the disk and on the rows.
void TestPatternReplace::renameThroughTheWindow()
{
    QFETCH(QStringList, names);
    QFETCH(bool, regularExpression);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QStringList, newNames);
    QFETCH(QStringList, reasons);
    QFETCH(QStringList, refusedNames);
    QFETCH(QString, message);

    Session session(names);
    QVERIFY(testsupport::showAndActivate(session.window));
    // The preview is switched on before typing, so it follows the fields as they change.
    testsupport::actionOf(session.window, QStringLiteral("actionPreview"))->setChecked(true);
    QVERIFY(!session.regularExpression()->isChecked());
    if (regularExpression)
        session.clickBox();
    QCOMPARE(session.regularExpression()->isChecked(), regularExpression);
    session.type(session.search(), pattern);
    session.type(session.replacement(), replacement);
    // Confirms that the fields kept every typed character, so no filter altered the pattern under
    // test.
    QCOMPARE(session.search()->text(), pattern);
    QCOMPARE(session.replacement()->text(), replacement);
    QVERIFY(session.previewShown());

    // The preview is recorded before Rename so it can be compared with what Rename then does.
    QList<Shown> predicted;
    for (int row = 0; row < session.table->rowCount(); ++row)
        predicted.append(session.shown(row));
    // Refusal tooltips name the path a row had before Rename.
    const QStringList pathsBefore = session.table->listedPaths();

    // Created before the click so that a message box shown during Rename is answered with Ok. seen
    // records whether one appeared, and text records its wording.
    const testsupport::MessageBoxAnswer answer(QMessageBox::Ok);
    session.clickRename();
    QCOMPARE(answer.seen, !message.isEmpty());
    if (answer.seen)
        QCOMPARE(answer.text, message);

    // The disk, the row texts and the listed paths must all agree with newNames.
    QCOMPARE(testsupport::folderContents(session.dir.path()), contents(newNames, names));
    QCOMPARE(testsupport::rowTexts(*session.table), newNames);
    QCOMPARE(session.table->listedPaths(), testsupport::absolutePaths(session.dir.path(), newNames));
    for (int row = 0; row < session.table->rowCount(); ++row) {
        const QTableWidgetItem* name = session.table->item(row, 0);
        const QString context = QStringLiteral("row %1 (%2)").arg(row).arg(names.at(row));
        if (!message.isEmpty()) {
            // Nothing was done, and the preview said why for every row.
            QVERIFY2(!testsupport::hasWarningIcon(*name), qPrintable(context));
            QVERIFY2(predicted.at(row).marked, qPrintable(context));
            QCOMPARE(predicted.at(row).text, names.at(row));
            QCOMPARE(testsupport::shownText(predicted.at(row).toolTip), message);
        } else if (!reasons.at(row).isEmpty()) {
            // A refused row shows the refusal, with its old and refused paths, on the name column.
            // The preview tooltip must match it word for word.
            QVERIFY2(testsupport::hasWarningIcon(*name), qPrintable(context));
            QCOMPARE(testsupport::shownText(name->toolTip()),
                     testsupport::refusedText(pathsBefore.at(row),
                                              session.dir.path() + QLatin1Char('/') + refusedNames.at(row),
                                              reasons.at(row)));
            QVERIFY2(predicted.at(row).marked, qPrintable(context));
            QCOMPARE(predicted.at(row).toolTip, name->toolTip());
        } else {
            QVERIFY2(!testsupport::hasWarningIcon(*name), qPrintable(context));
            // Renamed and unchanged rows alike were previewed unmarked, with exactly the final
            // name.
            QVERIFY2(!predicted.at(row).marked, qPrintable(context));
            QCOMPARE(predicted.at(row).text, newNames.at(row));
        }
    }
}

void TestPatternReplace::fieldsTakeWhatAPatternNeeds()
{
    Session session({QStringLiteral("a.txt")});
    QVERIFY(testsupport::showAndActivate(session.window));

    // Unchecked, both fields refuse what a name can't hold.
    session.type(session.search(), QStringLiteral("a*b"));
    // Plain text refuses "*", so "a*b" arrives as "ab".
    QCOMPARE(session.search()->text(), QStringLiteral("ab"));
    session.search()->clear();

    session.clickBox();
    // With the box checked, the search field accepts characters a pattern may need, "*", "?", "|",
    // ":", quotes, angle brackets and "/" among them.
    const QString pattern = QStringLiteral(R"(\w*?|(x)[y]:"<>/)");
    session.type(session.search(), pattern);
    QCOMPARE(session.search()->text(), pattern);
    session.type(session.replacement(), QStringLiteral(R"(\1:*?"<>|/x)"));
    // The replacement field keeps the backslash but still drops ":*?\"<>|/", leaving "\1x".
    QCOMPARE(session.replacement()->text(), QStringLiteral(R"(\1x)"));

    // Unchecked again, a text its field can no longer hold goes.
    session.clickBox();
    // Both fields held characters that plain text refuses, so both were cleared.
    QVERIFY(session.search()->text().isEmpty());
    QVERIFY(session.replacement()->text().isEmpty());
    session.type(session.search(), QStringLiteral("a(*)"));
    // "*" is dropped again, while the parentheses stay: "a(*)" becomes "a()".
    QCOMPARE(session.search()->text(), QStringLiteral("a()"));
    session.type(session.replacement(), QStringLiteral(R"(\1)"));
    // Plain text drops the backslash, so "\1" becomes "1".
    QCOMPARE(session.replacement()->text(), QStringLiteral("1"));

    // A pattern that a name could hold stays when the box is unchecked.
    session.clickBox();
    session.search()->clear();
    session.type(session.search(), QStringLiteral("(b)"));
    session.clickBox();
    // "(b)" holds only characters plain text accepts, so it survives the box being unchecked.
    QCOMPARE(session.search()->text(), QStringLiteral("(b)"));
}

void TestPatternReplace::invalidPatternShowsOnTheField()
{
    Session session({QStringLiteral("a.txt")});
    QVERIFY(testsupport::showAndActivate(session.window));
    QLineEdit* search = session.search();
    // The field's usual look and tooltip, kept so later steps can check that they come back
    // exactly.
    const QString usualSheet = search->styleSheet();
    const QString usualTip = search->toolTip();

    session.clickBox();
    session.type(search, QStringLiteral("<b>x</b>("));
    // The unbalanced "(" marks the field through its style sheet and puts the reason on its
    // tooltip. The position, 9, is the pattern's length, where the closing parenthesis was
    // expected.
    QVERIFY(search->styleSheet() != usualSheet);
    // The pattern is shown as typed, never read as markup.
    QCOMPARE(testsupport::shownText(search->toolTip()),
             QStringLiteral("The regular expression \"<b>x</b>(\" is not valid: missing closing parenthesis (at "
                            "position 9). Nothing is renamed."));

    // The ")" is appended, which balances the pattern. Style sheet and tooltip return to their
    // exact earlier values.
    session.type(search, QStringLiteral(")"));
    QCOMPARE(search->styleSheet(), usualSheet);
    QCOMPARE(search->toolTip(), usualTip);

    session.type(search, QStringLiteral("["));
    QVERIFY(search->styleSheet() != usualSheet);
    // Plain text again: the pattern goes, and the field looks as usual.
    session.clickBox();
    // The text holds characters plain text refuses, so it is cleared, and the field's error look
    // goes with it.
    QVERIFY(search->text().isEmpty());
    QCOMPARE(search->styleSheet(), usualSheet);
    QCOMPARE(search->toolTip(), usualTip);
}

void TestPatternReplace::invalidPatternReasonInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("reason");

    QTest::addRow("English, class") << "en_US"
                                    << "[abc"
                                    << "The regular expression \"[abc\" is not valid: missing terminating ] for "
                                       "character class (at position 4). Nothing is renamed.";
    QTest::addRow("Cyrillic, class")
        << "sr_RS"
        << "[abc"
        << "Регуларни израз „[abc“ није исправан: недостаје „]“ на крају класе знакова (на "
           "позицији 4). Ништа се не преименује.";
    QTest::addRow("Latin, class") << "sr_RS@latin"
                                  << "[abc"
                                  << "Regularni izraz „[abc“ nije ispravan: nedostaje „]“ na kraju klase znakova (na "
                                     "poziciji 4). Ništa se ne preimenuje.";
    QTest::addRow("Cyrillic, parenthesis") << "sr_RS"
                                           << "(ab"
                                           << "Регуларни израз „(ab“ није исправан: недостаје затворена заграда (на "
                                              "позицији 3). Ништа се не преименује.";
    QTest::addRow("Latin, unmatched parenthesis")
        << "sr_RS@latin"
        << "ab)"
        << "Regularni izraz „ab)“ nije ispravan: zatvorena zagrada nema otvorenu pre sebe (na poziciji 2). Ništa se "
           "ne preimenuje.";
    QTest::addRow("Cyrillic, nothing to repeat")
        << "sr_RS"
        << "*.jpg"
        << "Регуларни израз „*.jpg“ није исправан: квантификатор не стоји после нечега што може да се понавља (на "
           "позицији 0). Ништа се не преименује.";
    QTest::addRow("Latin, quantifier") << "sr_RS@latin"
                                       << "a{3,1}"
                                       << "Regularni izraz „a{3,1}“ nije ispravan: brojevi u kvantifikatoru {} nisu po "
                                          "redu (na poziciji 5). Ništa se ne preimenuje.";
    QTest::addRow("Cyrillic, backslash at the end") << "sr_RS"
                                                    << "ab\\"
                                                    << "Регуларни израз „ab\\“ није исправан: „\\“ на крају израза (на "
                                                       "позицији 3). Ништа се не преименује.";
    QTest::addRow("Latin, range") << "sr_RS@latin"
                                  << "[z-a]"
                                  << "Regularni izraz „[z-a]“ nije ispravan: opseg u klasi znakova nije po redu (na "
                                     "poziciji 3). Ništa se ne preimenuje.";
}

// Why a pattern does not compile is said in the window's language, with the language's
// quotation marks and the place where the pattern went wrong.
void TestPatternReplace::invalidPatternReasonInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, pattern);
    QFETCH(QString, reason);

    // Constructed before the Session, so the window is built while this object lives, and it stays
    // alive to the end of the test.
    const talvero::InstalledCatalogues catalogues(language);
    Session session({QStringLiteral("a.txt")});
    QVERIFY(testsupport::showAndActivate(session.window));
    session.clickBox();
    // setText rather than typing. The reason must be on the tooltip as soon as setText returns,
    // since nothing waits in between.
    session.search()->setText(pattern);

    QCOMPARE(testsupport::shownText(session.search()->toolTip()), reason);
}

void TestPatternReplace::boxIsRemembered()
{
    {
        // A session with no files. The setting is read only after the block destroys the window,
        // so it must have been written by then.
        Session session({});
        QVERIFY(!session.regularExpression()->isChecked());
        session.clickBox();
    }
    QCOMPARE(QSettings().value(settingKey).toBool(), true);
    {
        Session session({});
        QVERIFY(session.regularExpression()->isChecked());
        // Its rules come with it.
        session.type(session.search(), QStringLiteral("a*"));
        // Restored as checked, the box brings its field rules with it, so "*" is kept.
        QCOMPARE(session.search()->text(), QStringLiteral("a*"));
        session.clickBox();
    }
    QCOMPARE(QSettings().value(settingKey).toBool(), false);
    Session session({});
    // The unchecked state is remembered just as the checked one was.
    QVERIFY(!session.regularExpression()->isChecked());
}

// A pattern that backtracks without end gives up on every name of a batch within a budget
// for the whole batch: Rename ends at once, every such row says why, and a name the pattern
// decides in a few steps is renamed all the same. The preview said so beforehand.
void TestPatternReplace::matcherGivesUpOnEveryNameWithinItsBudget()
{
    QStringList names;
    // Four hundred backtracking names and one quick name at the end, which makes the last row
    // index 400.
    for (int i = 0; i < 400; ++i)
        names.append(backtrackingName(i));
    names.append(QStringLiteral("b.txt"));
    Session session(names);
    QVERIFY(testsupport::showAndActivate(session.window));
    testsupport::actionOf(session.window, QStringLiteral("actionPreview"))->setChecked(true);
    session.clickBox();
    // The alternatives are in the reverse order from the data table's row, and "b.txt" still
    // matches through "^b$".
    session.type(session.search(), QStringLiteral("(a+)+$|^b$"));
    session.type(session.replacement(), QStringLiteral("x"));
    QVERIFY(session.previewShown());
    const int last = int(names.size()) - 1;
    for (int row = 0; row < last; ++row) {
        const Shown shown = session.shown(row);
        // Each backtracking row is previewed unchanged and marked, and its tooltip ends with the
        // give-up reason.
        QVERIFY2(shown.marked && shown.text == names.at(row), qPrintable(names.at(row)));
        QVERIFY2(testsupport::shownText(shown.toolTip).endsWith(gaveUp), qPrintable(shown.toolTip));
    }
    QCOMPARE(session.shown(last).text, QStringLiteral("x.txt"));

    session.clickRename();
    // Rename can leave the table busy, so the test waits until it is idle before reading the disk.
    // QTRY_VERIFY polls up to its default of five seconds.
    QTRY_VERIFY(!session.table->isBusy());
    QStringList namesNow = names;
    // Only the last file changes name.
    namesNow.last() = QStringLiteral("x.txt");
    QCOMPARE(testsupport::folderContents(session.dir.path()), contents(namesNow, names));
    QCOMPARE(testsupport::rowTexts(*session.table), namesNow);
    for (int row = 0; row < last; ++row) {
        QVERIFY2(testsupport::hasWarningIcon(*session.table->item(row, 0)), qPrintable(names.at(row)));
        QVERIFY(testsupport::shownText(session.table->item(row, 0)->toolTip()).endsWith(gaveUp));
    }
    // The quick name's row carries no warning.
    QVERIFY(!testsupport::hasWarningIcon(*session.table->item(last, 0)));
}

void TestPatternReplace::undoAndRedoAReplace()
{
    // The preview stays off in this test, and Rename works without it.
    const QStringList names {QStringLiteral("IMG_0001.JPG"), QStringLiteral("IMG_0002.JPG")};
    const QStringList renamed {QStringLiteral("Photo 0001.JPG"), QStringLiteral("Photo 0002.JPG")};
    Session session(names);
    QVERIFY(testsupport::showAndActivate(session.window));
    session.clickBox();
    // The lower-case "img_" still renames "IMG_", so matching ignores case with the box checked as
    // well.
    session.type(session.search(), QStringLiteral(R"(img_(\d+))"));
    session.type(session.replacement(), QStringLiteral(R"(Photo \1)"));
    session.clickRename();
    QCOMPARE(testsupport::folderContents(session.dir.path()), contents(renamed, names));

    QAction* undo = testsupport::actionOf(session.window, QStringLiteral("actionUndo"));
    QAction* redo = testsupport::actionOf(session.window, QStringLiteral("actionRedo"));
    // The undo text counts the renamed files: 2 here.
    QCOMPARE(undo->text(), QStringLiteral("Undo Replace of 2 files"));
    undo->trigger();
    // After undo, every file is back under its first name, so each line reads "x <- x".
    QCOMPARE(testsupport::folderContents(session.dir.path()), contents(names, names));
    QCOMPARE(testsupport::rowTexts(*session.table), names);
    QCOMPARE(redo->text(), QStringLiteral("Redo Replace of 2 files"));
    // Redo repeats the same two renames, on disk and in the rows.
    redo->trigger();
    QCOMPARE(testsupport::folderContents(session.dir.path()), contents(renamed, names));
    QCOMPARE(testsupport::rowTexts(*session.table), renamed);
}

// QTEST_MAIN supplies main and runs the slots. The moc output is included at the end because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestPatternReplace)
#include "tst_patternreplace.moc"
