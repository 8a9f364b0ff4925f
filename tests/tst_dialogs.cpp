/*
 * Checks the language and About dialogs and the main window actions that open them, using Qt Test.
 * Each test builds a real dialog, drives it with simulated clicks and keys, and then checks its
 * texts, sizes and pixels, the signals it emits, and the language setting it leaves in the store.
 * The helpers in the anonymous namespaces do the shared work: they install translation catalogues,
 * answer message boxes so they do not block, and read the settings store. init() empties that
 * store before every test function and every data row, so each case starts with no language key.
 */
#include "about/frmabout.h"
#include "app/identity.h"
#include "language/frmlanguage.h"
#include "language/language.h"
#include "mainwindow/frmmainwindow.h"
#include "tests/support/debuglines.h"
#include "tests/support/modal.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

namespace {

// Expected text of the information box that follows a stored change of language; it is compared
// word for word in okAfterChangeStoresChoiceAndTellsUser.
const QString changedMessage = QStringLiteral(
    "The language for this application has been changed. The change will take effect the next time the "
    "application is started");

// One catalogue installed for the lifetime of the object; an empty language installs none.
class InstalledCatalogue
{
public:
    // A failed load stops the whole test run through qFatal, because every text check after it
    // would compare against the wrong catalogue.
    explicit InstalledCatalogue(const QString& language)
    {
        if (language.isEmpty())
            return;
        if (!talvero::loadCatalogue(translator, language))
            qFatal("the catalogue of %s does not load", qPrintable(language));
        // Records whether installation succeeded, so the destructor removes only a translator that
        // the application actually holds.
        installed = QCoreApplication::installTranslator(&translator);
    }
    ~InstalledCatalogue()
    {
        if (installed)
            QCoreApplication::removeTranslator(&translator);
    }
    // The application holds the translator by address, so the object must never be copied or moved
    // while it is installed.
    InstalledCatalogue(const InstalledCatalogue&) = delete;
    InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;

private:
    QTranslator translator;
    bool installed = false;
};

// Records every message box that opens while it lives and answers it with OK, so that a box
// that should not appear is counted instead of blocking the test.
class MessageBoxWatcher
{
public:
    // A snapshot of one box, taken before the box closes, so tests can still inspect it after the
    // QMessageBox is gone.
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        bool modal;
    };

    // Registers a callback for widgets whose meta-object is QMessageBox's, which is why the
    // static_cast in the lambda is expected to hold. The callback stays active for as long as the
    // watcher lives.
    MessageBoxWatcher()
        : answer(
            QMessageBox::staticMetaObject,
            [this](QWidget* modal) { answerWithOk(static_cast<QMessageBox*>(modal)); },
            testsupport::ModalAnswer::Times::Every)
    { }

    // Declared before the answer member, so the list is built before answering starts and is
    // destroyed only after answering stops.
    QList<Box> boxes;

private:
    void answerWithOk(QMessageBox* box)
    {
        // The box is recorded before it is closed; after the click its contents would no longer be
        // meaningful.
        boxes.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->isModal()});
        // A box without an OK button is rejected instead, so it still closes and the test goes on.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    // Kept as a member so the registration ends when the watcher goes out of scope; tests open
    // inner blocks for exactly that reason.
    const testsupport::ModalAnswer answer;
};

// How a test leaves a dialog.
enum class Leave { Ok, Cancel, Escape, CloseButton };

} // namespace

// Registers Leave with the meta-type system, which QTest::addColumn<Leave> and QFETCH need in
// order to carry it through data rows.
Q_DECLARE_METATYPE(Leave)

// Receives the links that the desktop would open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Each URL handed to the desktop, in order, so a test can check that exactly one link was
    // opened and which one.
    QList<QUrl> urls;

public slots:
    // QDesktopServices::setUrlHandler calls this slot by its name as a string, so renaming it
    // without changing the handler registrations breaks the link tests.
    void openUrl(const QUrl& url) { urls.append(url); }
};

// Qt Test runs these slots in declaration order. Each name ending in _data supplies the rows for
// the test function of the same name, and init() runs again before every row.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // The expected combo box index and entry text come from the stored value; a value that matches
    // no entry falls back to index 0.
    void languageDialogOpensOnStoredChoice_data();
    void languageDialogOpensOnStoredChoice();
    void languageDialogTexts_data();
    void languageDialogTexts();
    void languageDialogCannotBeResized();
    void okWithoutChangeStoresNothing_data();
    void okWithoutChangeStoresNothing();
    void okAfterChangeStoresChoiceAndTellsUser_data();
    void okAfterChangeStoresChoiceAndTellsUser();
    void choosingTheInitialEntryAgainStoresNothing();
    void unsavedChoiceIsReportedAndKept();
    void leavingWithoutOkStoresNothing_data();
    void leavingWithoutOkStoresNothing();
    void nextStartUsesStoredChoice_data();
    void nextStartUsesStoredChoice();

    void aboutTexts_data();
    void aboutTexts();
    void aboutSizesAreFixed();
    void aboutShowsEmblem();
    void noticeIsReadOnlyButSelectable();
    void webLinkIsShownInItsColour();
    void aboutLinksOpenInDesktopHandlers_data();
    void aboutLinksOpenInDesktopHandlers();
    void aboutOkClosesDialog();

    void dialogActionDisabledWhileOpen_data();
    void dialogActionDisabledWhileOpen();
    void dialogActionsAreIndependent();
    void everyOpeningBuildsNewDialog_data();
    void everyOpeningBuildsNewDialog();
    void reopenedLanguageDialogShowsStoredChoice();
};

namespace {

// The state of the "language" key: absent, or present with its value.
QVariant storedLanguage()
{
    // Absent and present-but-empty are kept apart: an absent key gives an invalid QVariant, while
    // an empty value gives a valid QVariant holding an empty string. The "no key" and "empty
    // value" rows rely on this difference.
    const QSettings settings;
    return settings.contains(talvero::languageSettingKey) ? settings.value(talvero::languageSettingKey) : QVariant();
}

void storeLanguage(const QVariant& value)
{
    QSettings settings;
    // An invalid QVariant means "no key", so the key is removed rather than stored as an empty
    // value.
    if (value.isValid())
        settings.setValue(talvero::languageSettingKey, value);
    else
        settings.remove(talvero::languageSettingKey);
    // Flushes to the backing store, so the text read back by settingsFileText and by fresh
    // QSettings objects already contains the value.
    settings.sync();
}

QComboBox* languageCombo(QWidget& dialog)
{
    // The object names must match those in the dialog's form. findChild returns null when no child
    // has the name, and the callers use the result directly.
    return dialog.findChild<QComboBox*>(QStringLiteral("cmbLanguage"));
}

QPushButton* button(QWidget& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

// Presses Escape where the keyboard focus of the dialog is, as a user would.
void pressEscape(QWidget& dialog)
{
    // The key goes to the focused widget so that it travels through the same path as a real key
    // press; the dialog itself is only the fallback when nothing has focus.
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, Qt::Key_Escape);
}

QString settingsFileText()
{
#ifdef Q_OS_WIN
    // Windows keeps the settings in the registry: what is there, read apart from the program's
    // settings objects, a line "key=value" each.
    const QSettings registry(QStringLiteral("HKEY_CURRENT_USER\\Software\\Dravonix Ltd.\\Talvero"),
                             QSettings::NativeFormat);
    // Builds the same "key=value" line format that the tests search for in the settings file on
    // other systems.
    QString text;
    for (const QString& key : registry.allKeys())
        text += key + QLatin1Char('=') + registry.value(key).toString() + QLatin1Char('\n');
    // Keys come in the order that allKeys returns them; callers compare the whole text before and
    // after a test, and search within it for one line.
    return text;
#else
    // An unopenable file, including a missing one, gives an empty string, so "no file before and
    // no file after" counts as unchanged.
    QFile file(QSettings().fileName());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
#endif
}

} // namespace

void TestDialogs::initTestCase()
{
    // Redirects the standard locations to test ones, so these tests never read or overwrite a
    // user's real settings.
    QStandardPaths::setTestModeEnabled(true);
    // QSettings objects built without arguments locate their store from the application identity.
    // This call therefore comes before the first test touches QSettings.
    talvero::setApplicationIdentity();
}

void TestDialogs::init()
{
    // A folder a failed run left where the settings file belongs.
    QDir().rmdir(QSettings().fileName());
    QSettings settings;
    // Clearing and syncing gives every test and row an empty store; the dialogs opened in the
    // tests then start on the "System Default" entry unless a test stores something first.
    settings.clear();
    settings.sync();
}

void TestDialogs::languageDialogOpensOnStoredChoice_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");

    // An absent key and an empty value both select entry 0, and the last check shows that neither
    // is rewritten as the other.
    QTest::addRow("no key") << QVariant() << 0 << "System Default";
    QTest::addRow("empty value") << QVariant(QString()) << 0 << "System Default";
    QTest::addRow("American English") << QVariant("en_US") << 1 << "American English";
    QTest::addRow("Serbian") << QVariant("sr_RS") << 2 << "Serbian (Српски)";
    QTest::addRow("Serbian Latin") << QVariant("sr_RS@latin") << 3 << "Serbian Latin (Srpski Latinica)";
    // A well-formed locale with no entry in the list also falls back to entry 0.
    QTest::addRow("unknown language") << QVariant("de_DE") << 0 << "System Default";
    // "SR_RS" differs from "sr_RS" only in case and still selects entry 0, so the match between
    // stored value and entry is case-sensitive.
    QTest::addRow("known value in other case") << QVariant("SR_RS") << 0 << "System Default";
}

void TestDialogs::languageDialogOpensOnStoredChoice()
{
    QFETCH(QVariant, stored);
    QFETCH(int, index);
    QFETCH(QString, entry);

    storeLanguage(stored);
    frmLanguage dialog(nullptr);
    QCOMPARE(languageCombo(dialog)->currentIndex(), index);
    QCOMPARE(languageCombo(dialog)->currentText(), entry);
    // Opening the dialog alone must leave the store exactly as it was, even when the stored value
    // was unknown and the dialog shows something else.
    QCOMPARE(storedLanguage(), stored);
}

void TestDialogs::languageDialogTexts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("languageLabel");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");

    // An empty catalogue name installs no translator, so this row checks the untranslated source
    // texts.
    QTest::addRow("English") << QString() << "Language Talvero"
                             << "Please choose the language which should be used for this application:"
                             << "Language:"
                             << QStringList {"System Default",
                                             "American English",
                                             "Serbian (Српски)",
                                             "Serbian Latin (Srpski Latinica)"}
                             << "OK"
                             << "Cancel";
    QTest::addRow("Cyrillic") << "sr_RS"
                              << "Језик Талверо"
                              << "Молимо вас изаберите језик који ће апликација користити:"
                              << "Језик:"
                              << QStringList {"Системски језик",
                                              "Амерички Енглески (American English)",
                                              "Српски",
                                              "Српски Латиница (Srpski Latinica)"}
                              << "У Реду"
                              << "Одустани";
    QTest::addRow("Latin") << "sr_RS@latin"
                           << "Jezik Talvero"
                           << "Molimo vas izaberite jezik koji će aplikacija koristiti:"
                           << "Jezik:"
                           << QStringList {"Sistemski Jezik",
                                           "Američki Engleski (American English)",
                                           "Srpski (Српски)",
                                           "Srpski Latinica"}
                           << "U Redu"
                           << "Odustani";
}

void TestDialogs::languageDialogTexts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, title);
    QFETCH(QString, question);
    QFETCH(QString, languageLabel);
    QFETCH(QStringList, entries);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);

    // The catalogue must be installed before the dialog is built, because the dialog takes its
    // texts at construction.
    const InstalledCatalogue installed(catalogue);
    frmLanguage dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("frmLanguage"));
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label"))->text(), question);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblLanguage"))->text(), languageLabel);

    // Each language is also named in its own language and script, so that whoever cannot read
    // the one shown still finds their own; every entry shows whole.
    QStringList shown;
    for (int i = 0; i < languageCombo(dialog)->count(); ++i)
        shown.append(languageCombo(dialog)->itemText(i));
    QCOMPARE(shown, entries);
    // Widths are only final once the dialog is shown and laid out, so the size checks come after
    // exposure.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QComboBox* combo = languageCombo(dialog);
    // The combo box must be at least as wide as its size hint, which Qt derives from its longest
    // entry. A narrower box would cut off an entry such as the long Latin-script Serbian name.
    QVERIFY2(combo->width() >= combo->sizeHint().width(),
             qPrintable(
                 QStringLiteral("%1 px for entries that need %2").arg(combo->width()).arg(combo->sizeHint().width())));
    // The whole combo box, mapped into dialog coordinates, must lie inside the dialog, so the
    // widened box has not pushed past the dialog's edge.
    QVERIFY(dialog.rect().contains(QRect(combo->mapTo(&dialog, QPoint(0, 0)), combo->size())));
    QCOMPARE(button(dialog, "btnOk")->text(), ok);
    QCOMPARE(button(dialog, "btnCancel")->text(), cancel);
}

void TestDialogs::languageDialogCannotBeResized()
{
    frmLanguage dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Size, minimum and maximum all equal 485 by 148. That pins the dialog, so the resize to 700
    // by 300 below must leave it at 485 by 148.
    QCOMPARE(dialog.size(), QSize(485, 148));
    QCOMPARE(dialog.minimumSize(), QSize(485, 148));
    QCOMPARE(dialog.maximumSize(), QSize(485, 148));
    dialog.resize(700, 300);
    QCOMPARE(dialog.size(), QSize(485, 148));
    // The dialog runs non-modal, which is why the main window tests can check that no modal widget
    // is active.
    QVERIFY(!dialog.isModal());
}

void TestDialogs::okWithoutChangeStoresNothing_data()
{
    QTest::addColumn<QVariant>("stored");

    QTest::addRow("no key") << QVariant();
    QTest::addRow("Serbian") << QVariant("sr_RS");
    // An unknown stored language stays in the store as it is when OK is pressed without any change
    // in the dialog.
    QTest::addRow("unknown language stays in force") << QVariant("de_DE");
}

void TestDialogs::okWithoutChangeStoresNothing()
{
    QFETCH(QVariant, stored);

    storeLanguage(stored);
    // The raw store is captured before the dialog opens, so a write that the value check alone
    // might miss still shows up as a change in the text.
    const QString fileBefore = settingsFileText();
    {
        frmLanguage dialog(nullptr);
        dialog.show();
        QSignalSpy finished(&dialog, &QDialog::finished);
        // Created just before the click, so any box that OK raises is recorded instead of blocking
        // the event loop.
        MessageBoxWatcher boxes;

        QTest::mouseClick(button(dialog, "btnOk"), Qt::LeftButton);

        QVERIFY2(boxes.boxes.isEmpty(), qPrintable(QStringLiteral("unexpected box: ") + boxes.boxes.value(0).text));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(finished.count(), 1);
        // OK ends this dialog with result code 0, the same code that the Cancel, Escape and close
        // paths are checked for.
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        QCOMPARE(storedLanguage(), stored);
    }
    QCOMPARE(settingsFileText(), fileBefore);
}

void TestDialogs::okAfterChangeStoresChoiceAndTellsUser_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("expected");

    QTest::addRow("no key to American English") << QVariant() << 1 << "en_US";
    QTest::addRow("no key to Serbian") << QVariant() << 2 << "sr_RS";
    QTest::addRow("no key to Serbian Latin") << QVariant() << 3 << "sr_RS@latin";
    // Going back to "System Default" stores an empty string as a present key, which the checks in
    // the test tell apart from a missing key.
    QTest::addRow("Serbian to System Default") << QVariant("sr_RS") << 0 << "";
    QTest::addRow("Serbian Latin to Serbian") << QVariant("sr_RS@latin") << 2 << "sr_RS";
    // An unknown stored language, which the dialog shows as entry 0, is replaced by the new
    // choice.
    QTest::addRow("unknown language to Serbian Latin") << QVariant("de_DE") << 3 << "sr_RS@latin";
}

void TestDialogs::okAfterChangeStoresChoiceAndTellsUser()
{
    QFETCH(QVariant, stored);
    QFETCH(int, chosen);
    QFETCH(QString, expected);

    storeLanguage(stored);
    {
        frmLanguage dialog(nullptr);
        dialog.show();
        // The dialog must be exposed before the entry is changed and OK is clicked, so the click
        // reaches a visible button.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy finished(&dialog, &QDialog::finished);
        languageCombo(dialog)->setCurrentIndex(chosen);
        MessageBoxWatcher boxes;

        QTest::mouseClick(button(dialog, "btnOk"), Qt::LeftButton);

        QCOMPARE(boxes.boxes.size(), 1);
        const MessageBoxWatcher::Box& box = boxes.boxes.first();
        QCOMPARE(box.title, QStringLiteral("Message Talvero"));
        QCOMPARE(box.text, changedMessage);
        QCOMPARE(box.icon, QMessageBox::Information);
        // Only the OK button is offered; MessageBoxWatcher clicks it, and the test then checks
        // that the dialog has closed.
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.modal);

        QVERIFY(!dialog.isVisible());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 0);

        // The empty string is stored as a present key, not by removing it.
        QVERIFY(QSettings().contains(talvero::languageSettingKey));
        QCOMPARE(QSettings().value(talvero::languageSettingKey).toString(), expected);
    }
    const QString fileText = settingsFileText();
    // Each stored line must end right after the value. For the "Serbian to System Default" row
    // this means finding "language=" followed directly by a newline.
    QVERIFY2(fileText.contains(QStringLiteral("language=") + expected + QLatin1Char('\n')), qPrintable(fileText));
}

// A choice that cannot be written (a folder stands where the settings file belongs) is not
// reported as saved, and the program keeps the choice it had.
void TestDialogs::unsavedChoiceIsReportedAndKept()
{
#ifdef Q_OS_WIN
    // This test needs a folder where the settings file should be, and the registry store has no
    // such file.
    QSKIP("Windows keeps the settings in the registry, where no folder can stand in the way of writing them");
#endif
    storeLanguage(QStringLiteral("sr_RS"));
    const QString settingsFile = QSettings().fileName();
    {
        frmLanguage dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The stored "sr_RS" selects entry 2, which confirms the starting point before the store
        // is broken.
        QCOMPARE(languageCombo(dialog)->currentIndex(), 2);
        // The settings file is replaced by a folder of the same name, so the next attempt to write
        // the settings cannot create the file.
        QVERIFY(QFile::remove(settingsFile));
        QVERIFY(QDir().mkdir(settingsFile));
        // The guard removes the folder however the block is left, including through a failed check
        // that returns early; init() also removes such a leftover before the next test.
        const auto restore = qScopeGuard([&settingsFile] { QDir().rmdir(settingsFile); });
        // Entry 3 is "sr_RS@latin", the value that must not appear as saved afterwards.
        languageCombo(dialog)->setCurrentIndex(3);
        MessageBoxWatcher boxes;

        QTest::mouseClick(button(dialog, "btnOk"), Qt::LeftButton);

        QCOMPARE(boxes.boxes.size(), 1);
        const MessageBoxWatcher::Box& box = boxes.boxes.first();
        QCOMPARE(box.title, QStringLiteral("Message Talvero"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY2(box.text.startsWith(QStringLiteral("The language could not be saved")), qPrintable(box.text));
        // The warning must name the settings path in the platform's own separator style, so the
        // user can find the blocking item.
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(settingsFile)), qPrintable(box.text));
        QVERIFY(!dialog.isVisible());
        // No settings object of the program takes the choice for saved.
        QVERIFY(QSettings().value(talvero::languageSettingKey).toString() != QStringLiteral("sr_RS@latin"));
    }
    // Once the guard has run, the path must hold a regular file or nothing at all. A folder still
    // standing there would break every later test.
    QVERIFY(QFileInfo(settingsFile).isFile() || !QFileInfo::exists(settingsFile));
}

void TestDialogs::choosingTheInitialEntryAgainStoresNothing()
{
    storeLanguage(QStringLiteral("sr_RS"));
    frmLanguage dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    languageCombo(dialog)->setFocus(Qt::OtherFocusReason);
    // Up and then Down move from entry 2 to 1 and back to 2, so the choice changes twice but ends
    // where it began.
    QTest::keyClick(languageCombo(dialog), Qt::Key_Up);
    QCOMPARE(languageCombo(dialog)->currentIndex(), 1);
    QTest::keyClick(languageCombo(dialog), Qt::Key_Down);
    QCOMPARE(languageCombo(dialog)->currentIndex(), 2);
    MessageBoxWatcher boxes;

    QTest::mouseClick(button(dialog, "btnOk"), Qt::LeftButton);

    // Only the final entry counts: it equals the one the dialog opened on, so no box appears and
    // the store keeps "sr_RS".
    QCOMPARE(boxes.boxes.size(), 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(storedLanguage(), QVariant(QStringLiteral("sr_RS")));
}

void TestDialogs::leavingWithoutOkStoresNothing_data()
{
    // The Ok value is never used in these rows; the switch below treats it as a mistake in the
    // data.
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<QVariant>("stored");

    QTest::addRow("Cancel, no key") << Leave::Cancel << QVariant();
    QTest::addRow("Cancel, Serbian") << Leave::Cancel << QVariant("sr_RS");
    QTest::addRow("Escape, no key") << Leave::Escape << QVariant();
    QTest::addRow("Escape, Serbian Latin") << Leave::Escape << QVariant("sr_RS@latin");
    QTest::addRow("close button, no key") << Leave::CloseButton << QVariant();
    // The title-bar close path must not overwrite an unknown language either.
    QTest::addRow("close button, unknown language") << Leave::CloseButton << QVariant("de_DE");
}

void TestDialogs::leavingWithoutOkStoresNothing()
{
    QFETCH(Leave, leave);
    QFETCH(QVariant, stored);

    storeLanguage(stored);
    const QString fileBefore = settingsFileText();
    {
        frmLanguage dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy finished(&dialog, &QDialog::finished);
        // A different entry is chosen first, so that storing it would show.
        languageCombo(dialog)->setCurrentIndex(languageCombo(dialog)->currentIndex() == 2 ? 3 : 2);
        MessageBoxWatcher boxes;

        switch (leave) {
        case Leave::Cancel:
            QTest::mouseClick(button(dialog, "btnCancel"), Qt::LeftButton);
            break;
        case Leave::Escape:
            pressEscape(dialog);
            break;
        case Leave::CloseButton:
            // close() sends the same close event as the window's close button.
            dialog.close();
            break;
        case Leave::Ok:
            QFAIL("not a way of leaving without OK");
        }

        QCOMPARE(boxes.boxes.size(), 0);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        QCOMPARE(storedLanguage(), stored);
    }
    // Compared after the dialog is destroyed, so the store must stay untouched through destruction
    // as well.
    QCOMPARE(settingsFileText(), fileBefore);
}

void TestDialogs::nextStartUsesStoredChoice_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("catalogueLoads");
    QTest::addColumn<QString>("serbianEntry");

    QTest::addRow("Serbian") << 2 << "sr_RS" << true << "Српски";
    QTest::addRow("Serbian Latin") << 3 << "sr_RS@latin" << true << "Srpski";
    // "en_US" has no catalogue, so loading fails and the translation check is skipped; the
    // serbianEntry value of this row is never compared.
    QTest::addRow("American English") << 1 << "en_US" << false << "Serbian";
}

void TestDialogs::nextStartUsesStoredChoice()
{
    QFETCH(int, chosen);
    QFETCH(QString, language);
    QFETCH(bool, catalogueLoads);
    QFETCH(QString, serbianEntry);

    {
        frmLanguage dialog(nullptr);
        dialog.show();
        languageCombo(dialog)->setCurrentIndex(chosen);
        MessageBoxWatcher boxes;
        QTest::mouseClick(button(dialog, "btnOk"), Qt::LeftButton);
        QCOMPARE(boxes.boxes.size(), 1);
    }

    // The next start reads the store afresh, on a system whose own locale has no catalogue.
    const QString startLanguage = talvero::startupLanguage(QSettings(), QStringLiteral("de_DE"));
    QCOMPARE(startLanguage, language);
    QTranslator translator;
    QCOMPARE(talvero::loadCatalogue(translator, startLanguage), catalogueLoads);
    if (catalogueLoads)
        QCOMPARE(translator.translate("frmLanguage", "Serbian"), serbianEntry);
}

void TestDialogs::aboutTexts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("aboutTab");
    QTest::addColumn<QString>("thanksTab");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("allRightsReserved");

    // An empty catalogue leaves the source texts in place; the version number is expected to be
    // the same in all three rows.
    QTest::addRow("English") << QString() << "Version 0.1.0"
                             << "About Talvero"
                             << "About"
                             << "Thanks To"
                             << "OK"
                             << "All Rights Reserved";
    QTest::addRow("Cyrillic") << "sr_RS"
                              << "Верзија 0.1.0"
                              << "О Програму Талверо"
                              << "О Програму"
                              << "Захваљујући"
                              << "У Реду"
                              << "Сва Права Задржана";
    QTest::addRow("Latin") << "sr_RS@latin"
                           << "Verzija 0.1.0"
                           << "O Programu Talvero"
                           << "O Programu"
                           << "Zahvaljujući"
                           << "U Redu"
                           << "Sva Prava Zadržana";
}

void TestDialogs::aboutTexts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, version);
    QFETCH(QString, title);
    QFETCH(QString, aboutTab);
    QFETCH(QString, thanksTab);
    QFETCH(QString, ok);
    QFETCH(QString, allRightsReserved);

    const InstalledCatalogue installed(catalogue);
    frmAbout dialog(nullptr);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), version);
    QCOMPARE(dialog.windowTitle(), title);
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->count(), 2);
    // Tab 0 must be current when the dialog is built, so the About tab is the one shown first.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), aboutTab);
    QCOMPARE(tabs->tabText(1), thanksTab);
    QCOMPARE(button(dialog, "btnOK")->text(), ok);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblAllRightsReserved"))->text(), allRightsReserved);
}

void TestDialogs::aboutSizesAreFixed()
{
    frmAbout dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* emblem = dialog.findChild<QFrame*>(QStringLiteral("fSlika"));
    QVERIFY(emblem);

    // The three attempts are the fixed size itself, a larger one and a smaller one; each must end
    // at 450 by 474 with the emblem unchanged at 128 by 128.
    for (const QSize& attempt : {QSize(450, 474), QSize(900, 700), QSize(200, 150)}) {
        dialog.resize(attempt);
        QCOMPARE(dialog.size(), QSize(450, 474));
        QCOMPARE(emblem->size(), QSize(128, 128));
    }
    QCOMPARE(dialog.minimumSize(), QSize(450, 474));
    QCOMPARE(dialog.maximumSize(), QSize(450, 474));
    QCOMPARE(emblem->minimumSize(), QSize(128, 128));
    QCOMPARE(emblem->maximumSize(), QSize(128, 128));
}

void TestDialogs::aboutShowsEmblem()
{
    frmAbout dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* emblem = dialog.findChild<QFrame*>(QStringLiteral("fSlika"));

    // Where the emblem is opaque, the frame shows its picture pixel for pixel.
    const QImage emblemImage(QStringLiteral(":/ikononice/TLV.png"));
    // The picture must be exactly the frame's size, so pixel coordinates in the picture and in the
    // grabbed frame match one for one.
    QCOMPARE(emblemImage.size(), QSize(128, 128));
    const QImage shown = emblem->grab().toImage();
    QCOMPARE(shown.size(), emblemImage.size());

    int opaque = 0;
    int differing = 0;
    for (int y = 0; y < emblemImage.height(); ++y) {
        for (int x = 0; x < emblemImage.width(); ++x) {
            const QRgb wanted = emblemImage.pixel(x, y);
            // Pixels that are not fully opaque blend with the background behind them, so only
            // fully opaque ones are compared.
            if (qAlpha(wanted) != 255)
                continue;
            ++opaque;
            // Masking with 0xffffff keeps the red, green and blue channels and drops alpha,
            // because the grabbed frame and the source image may carry different alpha values.
            differing += (shown.pixel(x, y) & 0xffffff) != (wanted & 0xffffff);
        }
    }
    // At least 1000 of the 16384 pixels (128 times 128) must be opaque; otherwise an almost
    // transparent picture would pass without comparing anything.
    QVERIFY(opaque > 1000);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 opaque pixels of the emblem differ").arg(differing)));
}

void TestDialogs::noticeIsReadOnlyButSelectable()
{
    frmAbout dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* notice = dialog.findChild<QTextEdit*>(QStringLiteral("textEdit"));
    QVERIFY(notice->isEnabled());
    QVERIFY(notice->isReadOnly());
    const QString text = notice->toPlainText();
    QVERIFY(text.contains(QStringLiteral("deletions cannot")));

    notice->setFocus(Qt::OtherFocusReason);
    // Typing, Delete and Backspace all go to the viewport, which is where a read-only QTextEdit
    // receives its key events; none of them may change the text.
    QTest::keyClicks(notice->viewport(), QStringLiteral("xyz"));
    QTest::keyClick(notice->viewport(), Qt::Key_Delete);
    QTest::keyClick(notice->viewport(), Qt::Key_Backspace);
    QCOMPARE(notice->toPlainText(), text);

    // Dragging across the first line selects part of it.
    QWidget* viewport = notice->viewport();
    // The drag runs along y = 8 from x = 6 to half the viewport width, which stays within the
    // first line of the notice.
    const QPoint start(6, 8);
    const QPoint end(viewport->width() / 2, 8);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(viewport, end);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
    const QString selected = notice->textCursor().selectedText();
    // The selection must be non-empty and part of the notice, which shows that read-only still
    // lets the user select text.
    QVERIFY2(!selected.isEmpty() && text.contains(selected), qPrintable(QStringLiteral("selected: ") + selected));
    // Selecting must not change the text either.
    QCOMPARE(notice->toPlainText(), text);
}

void TestDialogs::webLinkIsShownInItsColour()
{
    frmAbout dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage web = dialog.findChild<QLabel*>(QStringLiteral("lblWeb"))->grab().toImage();

    // The underline is drawn in the link's own colour; rounding on the way to the screen may move
    // a channel by one or two, while the palette's own link colour is far from it.
    const QColor linkColour(0x2d, 0x76, 0xd0);
    // A tolerance of 2 per channel absorbs rounding on the way to the screen. For example, a pixel
    // of 0x2e, 0x75, 0xd1 counts, while one that is 3 away in any channel does not.
    const auto near = [](int a, int b) { return qAbs(a - b) <= 2; };
    int found = 0;
    for (int y = 0; y < web.height(); ++y) {
        for (int x = 0; x < web.width(); ++x) {
            const QColor pixel = web.pixelColor(x, y);
            found += near(pixel.red(), linkColour.red()) && near(pixel.green(), linkColour.green())
                && near(pixel.blue(), linkColour.blue());
        }
    }
    // More than 20 matching pixels are required, enough for the underline and text of the link, so
    // a few stray pixels alone cannot satisfy the check.
    QVERIFY2(found > 20, qPrintable(QStringLiteral("%1 pixels in the link colour").arg(found)));
}

void TestDialogs::aboutLinksOpenInDesktopHandlers_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("tab");
    // The plain text that comes before the link on its label; its width tells the click where the
    // link starts.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QUrl>("url");

    QTest::addRow("web") << "lblWeb" << 0 << "web: " << QUrl("https://dravonix.example/talvero");
    QTest::addRow("e-mail") << "lblEmail" << 0 << "email: " << QUrl("mailto:talvero@dravonix.example");
    QTest::addRow("design team") << "lblContributor1" << 1 << "" << QUrl("mailto:design@dravonix.example");
    QTest::addRow("QA team") << "lblContributor2" << 1 << "" << QUrl("mailto:qa@dravonix.example");
}

void TestDialogs::aboutLinksOpenInDesktopHandlers()
{
    QFETCH(QString, label);
    QFETCH(int, tab);
    QFETCH(QString, before);
    QFETCH(QUrl, url);

    UrlRecorder desktop;
    // Both schemes are routed to the recorder, so clicking a link records it instead of starting a
    // browser or mail program.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &desktop, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &desktop, "openUrl");
    // The guard unregisters the handlers even when a check fails, so later tests do not send links
    // to a destroyed recorder.
    const auto restore = qScopeGuard([] {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    });

    frmAbout dialog(nullptr);
    // The tab is chosen before showing, because labels on a hidden tab are not visible and cannot
    // be clicked.
    dialog.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* link = dialog.findChild<QLabel*>(label);
    QVERIFY(link && link->isVisible());
    // The label must open links itself; only then does QLabel hand the click to QDesktopServices.
    QVERIFY(link->openExternalLinks());

    // A point a little inside the link text on the label's first line.
    const QFontMetrics metrics(link->font());
    // The text is assumed to be centred vertically in the label. For example, a label 30 px high
    // with a 18 px size hint gives textTop 3, and a 16 px line height puts the click at y 11.
    const int textTop = (link->height() - link->sizeHint().height()) / 2;
    // x starts at the left of the contents, skips the prefix ("web: " or "email: ", or nothing on
    // the thanks tab) and goes 8 px into the link text.
    const QPoint onLink(link->contentsRect().left() + metrics.horizontalAdvance(before) + 8,
                        textTop + metrics.height() / 2);
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, onLink);

    // Exactly one URL must be recorded, and it must be the expected one; a second handler call or
    // a wrong target fails the check.
    QCOMPARE(desktop.urls, QList<QUrl> {url});
}

void TestDialogs::aboutOkClosesDialog()
{
    frmAbout dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);

    QTest::mouseClick(button(dialog, "btnOK"), Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(finished.count(), 1);
    // As with the language dialog, OK ends this dialog with result code 0.
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
}

void TestDialogs::dialogActionDisabledWhileOpen_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Leave>("leave");

    // Only actions and leaving paths that the dialog actually offers are listed; the About dialog
    // has no Cancel button.
    QTest::addRow("About, OK") << "actionAbout" << Leave::Ok;
    QTest::addRow("About, Escape") << "actionAbout" << Leave::Escape;
    QTest::addRow("About, close button") << "actionAbout" << Leave::CloseButton;
    QTest::addRow("Language, OK") << "actionLanguage" << Leave::Ok;
    QTest::addRow("Language, Cancel") << "actionLanguage" << Leave::Cancel;
    QTest::addRow("Language, Escape") << "actionLanguage" << Leave::Escape;
    QTest::addRow("Language, close button") << "actionLanguage" << Leave::CloseButton;
}

void TestDialogs::dialogActionDisabledWhileOpen()
{
    QFETCH(QString, action);
    QFETCH(Leave, leave);

    frmMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* opener = testsupport::actionOf(window, action);
    QVERIFY(opener && opener->isEnabled());

    opener->trigger();

    // Only direct children are counted: the window must own the dialog itself, and only one may
    // exist after the first trigger.
    const QList<QDialog*> dialogs = window.findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(dialogs.size(), 1);
    QDialog* dialog = dialogs.first();
    QCOMPARE(dialog->parent(), &window);
    QCOMPARE(dialog->metaObject()->className(), action == QLatin1String("actionAbout") ? "frmAbout" : "frmLanguage");
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isWindow());
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    // No modal widget may be active, so the main window stays usable while the dialog is open.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!opener->isEnabled());

    // A disabled action cannot open a second dialog.
    opener->trigger();
    // Triggering a disabled QAction does nothing, so the count stays at 1.
    QCOMPARE(window.findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);

    testsupport::DebugLines debug;
    // Closing the dialog must produce this exact debug line; ignoreMessage also makes the test
    // fail if the line never appears.
    QTest::ignoreMessage(QtDebugMsg, "ugaseno: 0");
    MessageBoxWatcher boxes;
    switch (leave) {
    case Leave::Ok:
        // The two dialogs name their OK buttons differently ("btnOK" and "btnOk"), so the name is
        // picked by action.
        QTest::mouseClick(button(*dialog, action == QLatin1String("actionAbout") ? "btnOK" : "btnOk"), Qt::LeftButton);
        break;
    case Leave::Cancel:
        QTest::mouseClick(button(*dialog, "btnCancel"), Qt::LeftButton);
        break;
    case Leave::Escape:
        pressEscape(*dialog);
        break;
    case Leave::CloseButton:
        dialog->close();
        break;
    }

    QVERIFY(!dialog->isVisible());
    // The action comes back on whichever way the dialog was left.
    QVERIFY(opener->isEnabled());
    QCOMPARE(debug.lines, QStringList {QStringLiteral("ugaseno: 0")});
    QCOMPARE(boxes.boxes.size(), 0);
    // The store was empty and the language dialog opened on "System Default", so even OK here
    // stores nothing and raises no box.
    QVERIFY(!storedLanguage().isValid());
}

void TestDialogs::dialogActionsAreIndependent()
{
    frmMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* about = testsupport::actionOf(window, QStringLiteral("actionAbout"));
    auto* language = testsupport::actionOf(window, QStringLiteral("actionLanguage"));

    about->trigger();
    QVERIFY(!about->isEnabled());
    QVERIFY(language->isEnabled());

    language->trigger();
    QVERIFY(!about->isEnabled());
    QVERIFY(!language->isEnabled());
    // QPointer becomes null if a dialog is deleted, so the checks below would notice a dialog that
    // closing one of them had destroyed.
    QPointer<frmAbout> aboutDialog = window.findChild<frmAbout*>();
    QPointer<frmLanguage> languageDialog = window.findChild<frmLanguage*>();
    QVERIFY(aboutDialog && aboutDialog->isVisible());
    QVERIFY(languageDialog && languageDialog->isVisible());

    QTest::ignoreMessage(QtDebugMsg, "ugaseno: 0");
    aboutDialog->close();
    // Closing the About dialog enables only its own action; the language dialog stays open and its
    // action stays disabled.
    QVERIFY(about->isEnabled());
    QVERIFY(!language->isEnabled());
    QVERIFY(languageDialog->isVisible());

    QTest::ignoreMessage(QtDebugMsg, "ugaseno: 0");
    languageDialog->close();
    QVERIFY(about->isEnabled());
    QVERIFY(language->isEnabled());
}

void TestDialogs::everyOpeningBuildsNewDialog_data()
{
    QTest::addColumn<QString>("action");

    QTest::addRow("About") << "actionAbout";
    QTest::addRow("Language") << "actionLanguage";
}

void TestDialogs::everyOpeningBuildsNewDialog()
{
    QFETCH(QString, action);

    frmMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* opener = testsupport::actionOf(window, action);

    QSet<QDialog*> seen;
    for (int opening = 1; opening <= 3; ++opening) {
        opener->trigger();
        const QList<QDialog*> dialogs = window.findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly);
        // The count grows by one with each opening (1, 2, 3) because finished dialogs stay as
        // hidden children of the window.
        QCOMPARE(dialogs.size(), opening);
        QDialog* shown = nullptr;
        for (QDialog* dialog : dialogs) {
            if (dialog->isVisible()) {
                QVERIFY2(!shown, "more than one dialog is shown");
                shown = dialog;
            }
        }
        QVERIFY(shown);
        // The visible dialog must be a new object each time, never one of the earlier ones shown
        // again.
        QVERIFY2(!seen.contains(shown), "an earlier dialog was shown again");
        seen.insert(shown);

        testsupport::DebugLines debug;
        QTest::ignoreMessage(QtDebugMsg, "ugaseno: 0");
        pressEscape(*shown);
        // A finished dialog must survive the deferred deletions of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(opener->isEnabled());
        QCOMPARE(debug.lines, QStringList {QStringLiteral("ugaseno: 0")});
    }

    const QList<QDialog*> kept = window.findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly);
    // All three dialogs are still children of the window, and all of them are hidden.
    QCOMPARE(kept.size(), 3);
    for (QDialog* dialog : kept)
        QVERIFY(!dialog->isVisible());
}

void TestDialogs::reopenedLanguageDialogShowsStoredChoice()
{
    frmMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* language = testsupport::actionOf(window, QStringLiteral("actionLanguage"));

    language->trigger();
    frmLanguage* first = window.findChild<frmLanguage*>();
    // The store is empty after init(), so the first dialog opens on entry 0.
    QCOMPARE(languageCombo(*first)->currentIndex(), 0);
    languageCombo(*first)->setCurrentIndex(3);
    {
        // The block ends the watcher right after the single expected box, before the second dialog
        // is opened.
        MessageBoxWatcher boxes;
        QTest::ignoreMessage(QtDebugMsg, "ugaseno: 0");
        QTest::mouseClick(button(*first, "btnOk"), Qt::LeftButton);
        QCOMPARE(boxes.boxes.size(), 1);
    }
    QCOMPARE(storedLanguage(), QVariant(QStringLiteral("sr_RS@latin")));

    language->trigger();
    const QList<frmLanguage*> dialogs = window.findChildren<frmLanguage*>();
    QCOMPARE(dialogs.size(), 2);
    // findChildren makes no promise about order, so the new dialog is taken as whichever one is
    // not the first.
    frmLanguage* second = dialogs.first() == first ? dialogs.last() : dialogs.first();
    QVERIFY(second->isVisible());
    // The new dialog reads the store when it is built, so it opens on entry 3, the "sr_RS@latin"
    // choice just saved.
    QCOMPARE(languageCombo(*second)->currentIndex(), 3);
    QCOMPARE(languageCombo(*second)->currentText(), QStringLiteral("Serbian Latin (Srpski Latinica)"));

    // The window keeps its language until the next start.
    QCOMPARE(window.windowTitle(), QStringLiteral("Talvero"));
    QCOMPARE(language->text(), QStringLiteral("Language"));
    // Closing the second dialog must again produce the debug line; ignoreMessage fails the test if
    // it does not appear.
    QTest::ignoreMessage(QtDebugMsg, "ugaseno: 0");
    second->close();
}

// Creates the application object the widgets need, then runs every test slot in declaration order.
QTEST_MAIN(TestDialogs)

#include "tst_dialogs.moc"
