/*
 * Tests that the main window fits the screen's available area, frame included, on a screen too
 * small for its designed size. A table of cases checks talvero::fittedSize on its own: the
 * designed size is kept where there is room and otherwise cut to the area less the frame. A real
 * window is then shown, and its size and position are compared with what fittedSize and
 * centredPosition give. main sets the scale factor before the application exists, and initTestCase
 * checks that it took effect.
 */
#include "mainwindow/centring.h"
#include "mainwindow/frmmainwindow.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

// The main window on a screen too small for its designed size of 750 x 505: the offscreen
// screen of 800 x 800 pixels at twice the scale holds 400 x 400, frame included.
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
    // The scale set in main must be in force, or the screen would not hold the 400 x 400 the
    // window case relies on.
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
}

void TestWindowSize::fittedSize_data()
{
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("fitted");

    const QMargins titleBar(1, 27, 1, 1);
    QTest::addRow("room enough") << QSize(750, 505) << QRect(0, 0, 1920, 1050) << QMargins() << QSize(750, 505);
    QTest::addRow("room enough with the frame")
        << QSize(750, 505) << QRect(0, 0, 1920, 1050) << titleBar << QSize(750, 505);
    QTest::addRow("twice the scale on 1600 x 1000")
        << QSize(750, 505) << QRect(0, 0, 800, 500) << QMargins() << QSize(750, 500);
    // The width 750 fits within 800 less 1 + 1, so it stays; the height is 500 less 27 + 1, which
    // leaves 472.
    QTest::addRow("twice the scale on 1600 x 1000, with a title bar")
        << QSize(750, 505) << QRect(0, 0, 800, 500) << titleBar << QSize(750, 472);
    QTest::addRow("panel at the top") << QSize(750, 505) << QRect(0, 32, 800, 468) << QMargins() << QSize(750, 468);
    QTest::addRow("narrow and low, with a frame all round")
        << QSize(750, 505) << QRect(1920, 0, 640, 480) << QMargins(4, 4, 4, 4) << QSize(632, 472);
}

void TestWindowSize::fittedSize()
{
    QFETCH(QSize, designed);
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QSize, fitted);
    QCOMPARE(talvero::fittedSize(designed, available, frame), fitted);
}

void TestWindowSize::windowFitsTheScreen()
{
    frmMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The frame the platform puts around the window (the offscreen one, a thin one all round)
    // fits the screen's area too, not only the window inside it.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins frame = window.windowHandle()->frameMargins();
    // With no frame, the containment check below would test only the window itself.
    QVERIFY(!frame.isNull());
    // Polled rather than checked once, since the frame's geometry may settle after the window is
    // exposed.
    QTRY_VERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("a frame of %1 x %2 at %3, %4 on a screen area of %5 x %6")
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(available.width())
                                .arg(available.height())));
    // The window never shrinks below its minimum size, so the expected size is the fitted one
    // raised to that minimum.
    QCOMPARE(window.size(), talvero::fittedSize(QSize(750, 505), available, frame).expandedTo(window.minimumSize()));
    QCOMPARE(window.pos(), talvero::centredPosition(available, window.frameGeometry().size()));
}

int main(int argc, char* argv[])
{
    // Set before QApplication is constructed, since the scale factor is read when the application
    // starts.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestWindowSize test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsize.moc"
