// What of the command line Qt reads: only what comes before "--", where its own options keep
// working. After "--" every argument is a name for the list, however much it reads like one of
// Qt's options. The application of this test is made the way main() makes the program's.

#include "app/qtarguments.h"
#include "app/startup.h"
#include "table/tabela.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

class TestQtArguments : public QObject
{
    Q_OBJECT

public:
    // Qt's options and a name before "--"; after it, names that Qt would take for its options.
    static QList<QByteArray> givenCommandLine()
    {
        return {"talvero", "-style", "windows", "a.txt", "--", "-reverse", "-style", "plain.txt"};
    }

    explicit TestQtArguments(const QList<QByteArray>& programArguments) : programArguments(programArguments) { }

private slots:
    void initTestCase();
    void cleanup();

    void qtReadsOnlyItsPart();
    void namesAfterTheEndAreListed();
    void withoutQtOptions_data();
    void withoutQtOptions();

private:
    const QList<QByteArray> programArguments;
    QString startFolder;
};

void TestQtArguments::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
    startFolder = QDir::currentPath();
}

void TestQtArguments::cleanup()
{
    QDir::setCurrent(startFolder);
}

// Qt took "-style windows" from before "--", and neither "-reverse" nor "-style plain.txt" from
// after it; the program is left everything but Qt's options.
void TestQtArguments::qtReadsOnlyItsPart()
{
    QCOMPARE(QApplication::style()->name(), QStringLiteral("windows"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    const QList<QByteArray> expected {"talvero", "a.txt", "--", "-reverse", "-style", "plain.txt"};
    QCOMPARE(programArguments, expected);
    // Before there is an application, the program reads Qt's options as Qt then does.
    QCOMPARE(talvero::withoutQtOptions(givenCommandLine()), expected);
}

// The names after "--" are taken from the current folder, as any relative path is: what is
// there is listed, what names nothing is left out.
void TestQtArguments::namesAfterTheEndAreListed()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    testsupport::createFiles(dir.path(), {"a.txt", "-reverse", "plain.txt"});
    const auto before = testsupport::snapshot(dir.path());
    QVERIFY(QDir::setCurrent(dir.path()));

    talvero::Startup startup(programArguments);
    QVERIFY(!startup.exitCode());
    QVERIFY(startup.window().isVisible());
    QCOMPARE(startup.window().layoutDirection(), Qt::LeftToRight);
    const auto* table = testsupport::fileTableOf(startup.window());
    QVERIFY(table);
    QCOMPARE(table->listedPaths(), testsupport::absolutePaths(dir.path(), {"a.txt", "-reverse", "plain.txt"}));
    QCOMPARE(testsupport::snapshot(dir.path()), before);
}

void TestQtArguments::withoutQtOptions_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QList<QByteArray>>("left");

    using Arguments = QList<QByteArray>;
    QTest::addRow("none") << Arguments {"talvero"} << Arguments {"talvero"};
    QTest::addRow("the program's own") << Arguments {"talvero", "a.txt", "--version", "-h", "--bogus"}
                                       << Arguments {"talvero", "a.txt", "--version", "-h", "--bogus"};
    QTest::addRow("Qt's, with their values") << Arguments {"talvero",
                                                           "-platform",
                                                           "offscreen",
                                                           "a.txt",
                                                           "-style",
                                                           "fusion",
                                                           "-reverse",
                                                           "-qwindowtitle",
                                                           "Title",
                                                           "-stylesheet=look.qss",
                                                           "-widgetcount",
                                                           "-session",
                                                           "one",
                                                           "b.txt"}
                                             << Arguments {"talvero", "a.txt", "b.txt"};
    QTest::addRow("with two dashes") << Arguments {"talvero", "--reverse", "--style", "fusion", "--style=windows"}
                                     << Arguments {"talvero"};
    QTest::addRow("nothing after --") << Arguments {"talvero", "-reverse", "--", "-reverse", "-style", "plain.txt"}
                                      << Arguments {"talvero", "--", "-reverse", "-style", "plain.txt"};
    QTest::addRow("a value is not looked for after --")
        << Arguments {"talvero", "-style", "--", "plain.txt"} << Arguments {"talvero", "-style", "--", "plain.txt"};
    QTest::addRow("an option that needs a value, without one")
        << Arguments {"talvero", "a.txt", "-style"} << Arguments {"talvero", "a.txt", "-style"};
    QTest::addRow("an option whose value may be missing, without one")
        << Arguments {"talvero", "a.txt", "-platform"} << Arguments {"talvero", "a.txt"};
    // Qt chooses the platform before it reads -style.
    QTest::addRow("a value taken by an earlier reading")
        << Arguments {"talvero", "-style", "-qwindowtitle", "Title"} << Arguments {"talvero", "-style"};
    QTest::addRow("an option taken as a value")
        << Arguments {"talvero", "-session", "-reverse", "a.txt"} << Arguments {"talvero", "a.txt"};
    QTest::addRow("almost Qt's") << Arguments {"talvero", "-reversed", "-reverse=yes", "---reverse", "-stylish"}
                                 << Arguments {"talvero", "-reversed", "-reverse=yes", "---reverse", "-stylish"};
    QTest::addRow("the program's name is never an option")
        << Arguments {"-reverse", "a.txt"} << Arguments {"-reverse", "a.txt"};
}

void TestQtArguments::withoutQtOptions()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QList<QByteArray>, left);

    QCOMPARE(talvero::withoutQtOptions(arguments), left);
}

int main(int argc, char* argv[])
{
    QList<QByteArray> given = TestQtArguments::givenCommandLine();
    std::vector<char*> pointers;
    for (QByteArray& argument : given)
        pointers.push_back(argument.data());
    talvero::QtArguments arguments(int(pointers.size()), pointers.data());
    QApplication application(arguments.argc(), arguments.argv());
    TestQtArguments test(arguments.programArguments());
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qtarguments.moc"
