#include "ApplicationLogger.h"
#include "LogViewerWidget.h"
#include "LogViewerWindow.h"
#include "MPalette.h"
#include "MStyle.h"
#include "OcTest.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"
#include "common/MPaletteWatcher.h"

#include <QApplication>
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
    void screenshots();
};

void TestLogViewerWindow::initTestCase()
{
    QApplication::setStyle(MStyle::create(QApplication::style()));
}

void TestLogViewerWindow::oneWindowWithRememberedGeometry()
{
    TemporarySettingsStore store;
    QPointer<LogViewerWindow> window = LogViewerWindow::instance();
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    QCOMPARE(LogViewerWindow::instance(), window.data());
    QCOMPARE(window->geometry(), QRect(256, 256, 320, 200));
    QCOMPARE(window->windowTitle(), QStringLiteral("Log Viewer"));
    window->showNormal();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->setGeometry(100, 120, 500, 400);
    qInfo() << "seen by the first window";
    QTRY_VERIFY(window->viewer()->findChild<QTextBrowser*>()->toPlainText().contains(QLatin1String("seen by")));
    const QRect closedAt = window->geometry();
    QVERIFY(window->close());
    QTRY_VERIFY(window.isNull());
    QCOMPARE(store.value(QStringLiteral("Logger/LogViewer/Geometry")).toRect(), closedAt);

    LogViewerWindow* reopened = LogViewerWindow::instance();
    QCOMPARE(reopened->geometry(), closedAt);
    QCOMPARE(reopened->viewer()->findChild<QTextBrowser*>()->toPlainText(), QStringLiteral("Waiting for new log events..."));
    QVERIFY(reopened->viewer()->isRunning());
    delete reopened;
}

void TestLogViewerWindow::screenshots()
{
    TemporarySettingsStore store;
    for (bool dark : {false, true}) {
        MPalette palette;
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        LogViewerWindow* window = LogViewerWindow::instance();
        new MPaletteWatcher(&palette, window);
        window->resize(640, 300);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        qDebug() << "A debug line from the chat connection";
        qInfo() << "Operator logged in as <acme/john>";
        qWarning() << "NETWORK_ERROR: the chat server did not answer in time";
        qCritical() << "Room not found by roomId=42.";
        QTRY_VERIFY(window->viewer()->findChild<QTextBrowser*>()->toPlainText().contains(QLatin1String("roomId=42")));
        const QImage image = window->grab().toImage();
        QVERIFY(image.save(Screenshots::pngPath(QStringLiteral("log_viewer") + (dark ? QStringLiteral("_dark") : QStringLiteral("_light")))));
        delete window;
    }
}

OC_TEST_MAIN(TestLogViewerWindow)
#include "tst_LogViewerWindow.moc"
