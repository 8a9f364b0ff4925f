#include "mainwindow/centring.h"
#include "mainwindow/frmmainwindow.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

// The main window on a screen too small for its designed size of 750 x 505: the offscreen
// screen of 800 x 800 pixels at twice the scale holds 400 x 400.
class TestWindowSize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fittedSize_data();
    void fittedSize();
    void windowFitsTheScreen();
};

void TestWindowSize::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
}

void TestWindowSize::fittedSize_data()
{
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("fitted");

    QTest::addRow("room enough") << QSize(750, 505) << QRect(0, 0, 1920, 1050) << QSize(750, 505);
    QTest::addRow("twice the scale on 1600 x 1000") << QSize(750, 505) << QRect(0, 0, 800, 500) << QSize(750, 500);
    QTest::addRow("panel at the top") << QSize(750, 505) << QRect(0, 32, 800, 468) << QSize(750, 468);
    QTest::addRow("narrow and low") << QSize(750, 505) << QRect(1920, 0, 640, 480) << QSize(640, 480);
}

void TestWindowSize::fittedSize()
{
    QFETCH(QSize, designed);
    QFETCH(QRect, available);
    QFETCH(QSize, fitted);
    QCOMPARE(talvero::fittedSize(designed, available), fitted);
}

void TestWindowSize::windowFitsTheScreen()
{
    frmMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(window.width() <= available.width() && window.height() <= available.height(),
             qPrintable(QStringLiteral("a window of %1 x %2 on a screen area of %3 x %4")
                            .arg(window.width())
                            .arg(window.height())
                            .arg(available.width())
                            .arg(available.height())));
    QCOMPARE(window.size(), talvero::fittedSize(QSize(750, 505), available).expandedTo(window.minimumSize()));
    QCOMPARE(window.pos(), talvero::centredPosition(available, window.size()));
}

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestWindowSize test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsize.moc"
