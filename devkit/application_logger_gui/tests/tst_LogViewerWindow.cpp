/*
 * Checks that LogViewerWindow exists once at a time, remembers its geometry in the settings and
 * follows a given palette, and saves a light and a dark picture of it. Each test that opens a
 * window first makes a TemporarySettingsStore for the geometry, and ends with the window
 * destroyed, so that the next instance() call makes a new one.
 */
#include "application_logger/ApplicationLogger.h"
#include "application_logger_gui/LogViewerWidget.h"
#include "application_logger_gui/LogViewerWindow.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_mstyle/MStyle.h"
#include "OcTest.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

class TestLogViewerWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneWindowWithRememberedGeometry();
    void followsThePaletteItIsGiven();
    void screenshots();
};

void TestLogViewerWindow::initTestCase()
{
    QApplication::setStyle(MStyle::create(QApplication::style()));
}

void TestLogViewerWindow::oneWindowWithRememberedGeometry()
{
    TemporarySettingsStore store;
    // The QPointer turns null when the window is destroyed, which is how the test later sees that
    // closing also deletes it.
    QPointer<LogViewerWindow> window = LogViewerWindow::instance();
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    QCOMPARE(LogViewerWindow::instance(), window.data());
    // Never opened before: the middle of the screen, not a postage stamp.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The empty rectangle stands for no remembered geometry.
    QCOMPARE(window->geometry(), WidgetUtil::defaultWindowGeometryIn(screen, QRect()));
    QVERIFY(window->width() > screen.width() / 2 && window->height() > screen.height() / 2);
    QCOMPARE(window->windowTitle(), QStringLiteral("Log Viewer"));
    window->showNormal();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->setGeometry(100, 120, 500, 400);
    qInfo() << "seen by the first window";
    QTRY_VERIFY(window->viewer()->findChild<QTextBrowser*>()->toPlainText().contains(QLatin1String("seen by")));
    // Read back rather than assumed, as the window system may adjust the geometry asked for.
    const QRect closedAt = window->geometry();
    QVERIFY(window->close());
    // Retried because the window may be deleted only after close() has returned.
    QTRY_VERIFY(window.isNull());
    QCOMPARE(store.value(QStringLiteral("Logger/LogViewer/Geometry")).toRect(), closedAt);

    LogViewerWindow* reopened = LogViewerWindow::instance();
    QCOMPARE(reopened->geometry(), closedAt);
    // The new window starts afresh, without the lines the first one showed.
    QCOMPARE(reopened->viewer()->findChild<QTextBrowser*>()->toPlainText(), QStringLiteral("Waiting for new log events..."));
    QVERIFY(reopened->viewer()->isRunning());
    delete reopened;

    // A place remembered from a larger screen is brought back inside this one.
    store.setValue(QStringLiteral("Logger/LogViewer/Geometry"),
                   QRect(screen.right() - 100, screen.top() + 10, screen.width() + 300, 300));
    // The stored place starts 100 pixels left of the screen's right edge and is 300 wider than the
    // screen, so both position and width have to change. The height of 300 fits and must survive.
    LogViewerWindow* moved = LogViewerWindow::instance();
    QVERIFY(screen.contains(moved->geometry()));
    QCOMPARE(moved->height(), 300);
    delete moved;
}

void TestLogViewerWindow::followsThePaletteItIsGiven()
{
    TemporarySettingsStore store;
    QPointer<LogViewerWindow> window = LogViewerWindow::instance();
    QVERIFY(!MPalette::fromObject(window)->isDark());
    // Has no owner, so the test can delete it below while the window still follows it.
    auto* program = new MPalette;
    program->buildDark(QColor(0x30, 0x60, 0x90));
    window->followPalette(program);
    // Fetched once and kept: the checks below read this same object after each change of the
    // program's palette, so it has to be updated in place.
    const MPalette* shown = MPalette::fromObject(window->viewer());
    QVERIFY(shown->isDark());
    QCOMPARE(shown->baseColor(), QColor(0x30, 0x60, 0x90));
    QCOMPARE(window->palette().color(QPalette::Window), shown->qPalette().color(QPalette::Window));
    // It follows the switch back to light, and keeps the colours when the
    // palette goes away with its window.
    program->buildLight(QColor(0x80, 0x80, 0x80));
    QVERIFY(!shown->isDark());
    // Dark again before the deletion, so that a fall back to the light colours the window began
    // with would be noticed.
    program->buildDark(QColor(0x80, 0x80, 0x80));
    delete program;
    QVERIFY(MPalette::fromObject(window)->isDark());
    // A new palette can be followed after the earlier one has gone.
    window->followPalette(MPalette::defaultPalette());
    QVERIFY(!MPalette::fromObject(window)->isDark());
    delete window;
}

void TestLogViewerWindow::screenshots()
{
    TemporarySettingsStore store;
    for (bool dark : {false, true}) {
        // Declared before the window and still alive when the window is deleted at the end of the
        // pass.
        MPalette palette;
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        LogViewerWindow* window = LogViewerWindow::instance();
        window->followPalette(&palette);
        window->resize(640, 300);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // One line of each severity for the picture; the angle brackets in the second must appear
        // as text.
        qDebug() << "A debug line from the chat connection";
        qInfo() << "Operator logged in as <acme/john>";
        qWarning() << "NETWORK_ERROR: the chat server did not answer in time";
        qCritical() << "Room not found by roomId=42.";
        // Waits for the line logged last, so that the picture is not taken before it shows.
        QTRY_VERIFY(window->viewer()->findChild<QTextBrowser*>()->toPlainText().contains(QLatin1String("roomId=42")));
        const QImage image = window->grab().toImage();
        QVERIFY(image.save(Screenshots::pngPath(QStringLiteral("log_viewer") + (dark ? QStringLiteral("_dark") : QStringLiteral("_light")))));
        // The next pass then gets a new window instead of this one.
        delete window;
    }
}

OC_TEST_MAIN(TestLogViewerWindow)
#include "tst_LogViewerWindow.moc"
