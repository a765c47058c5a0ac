/*
 * Drives a LogViewerWidget through its public calls and its tool bar buttons, and compares the
 * text its browser then shows. Log lines are sent with Qt's own message functions and may show up
 * only after a turn of the event loop, so checks for them retry. The tests share the one
 * ApplicationLogger: initTestCase gives it a baseline configuration, and a test that points it at
 * a temporary folder puts that baseline back as its last step.
 */
#include "application_logger/ApplicationLogger.h"
#include "application_logger_gui/LogViewerWidget.h"
#include "OcTest.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace tst_log_viewer_widget_cpp {

// The match is exact, and null comes back when no button has the text. The start/stop button
// changes its tooltip with the state, so it is found under the stop phrase only while the viewer
// runs.
MButton* buttonWithToolTip(QWidget* viewer, const QString& toolTip)
{
    for (MButton* button : viewer->findChildren<MButton*>()) {
        if (button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

// Plain text has the markup resolved and one newline between paragraphs, so a literal "<b>"
// appears here only if it was escaped on its way into the browser.
QString viewText(QWidget* viewer)
{
    return viewer->findChild<QTextBrowser*>()->toPlainText();
}

void writeFile(const QString& path, const QByteArray& data, int secondsAgo)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(data);
    // Data still buffered would be written on closing and set the modification time to now, so it
    // has to go out before the time is changed.
    file.flush();
    file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime);
}

} // namespace tst_log_viewer_widget_cpp

class TestLogViewerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startStop();
    void liveLinesArePlainText();
    void clearKeepsRunning();
    void logFilesOldestFirst();
    void noLogFiles();
    void lastCrashReportOnly();
    void copyAsText();
    void followsOnlyAtBottom();
    void toolBarSpacing();

private:
    // The configuration that tests with a log folder of their own restore.
    ApplicationLoggerConfig m_initialConfig;
};

void TestLogViewerWidget::initTestCase()
{
    ApplicationLogger* logger = ApplicationLogger::instance();
    m_initialConfig = ApplicationLoggerConfig(false, false, LogSeverity(LogSeverity::Debug), 1048576, 10, false,
                                              QString(), QString());
    logger->setConfig(m_initialConfig);
}

void TestLogViewerWidget::startStop()
{
    using namespace tst_log_viewer_widget_cpp;
    LogViewerWidget viewer;
    QVERIFY(viewer.isRunning());
    QCOMPARE(viewText(&viewer), QStringLiteral("Waiting for new log events..."));
    MButton* startStop = buttonWithToolTip(&viewer, CommonPhrases::stop());
    QVERIFY(startStop);
    // Made after construction, so it counts only the changes from here on: one stop and one start
    // give 2.
    QSignalSpy spy(&viewer, &LogViewerWidget::isRunningChanged);
    startStop->click();
    QVERIFY(!viewer.isRunning());
    QCOMPARE(startStop->toolTip(), CommonPhrases::start());
    // Stopping adds a paragraph and keeps what was shown before.
    QCOMPARE(viewText(&viewer), QStringLiteral("Waiting for new log events...\nStopped"));
    startStop->click();
    QCOMPARE(startStop->toolTip(), CommonPhrases::stop());
    QCOMPARE(viewText(&viewer), QStringLiteral("Waiting for new log events...\nStopped\nWaiting for new log events..."));
    QCOMPARE(spy.count(), 2);
    // Setting the state the viewer already has emits nothing, so the count stays at 2.
    viewer.setRunning(true);
    QCOMPARE(spy.count(), 2);
}

void TestLogViewerWidget::liveLinesArePlainText()
{
    LogViewerWidget viewer;
    qInfo() << "visitor wrote <b>bold</b> & <img src=x>";
    QTRY_VERIFY(tst_log_viewer_widget_cpp::viewText(&viewer).contains(
        QLatin1String("visitor wrote <b>bold</b> & <img src=x>")));
    // One paragraph per event, in order; nothing while stopped.
    viewer.setRunning(false);
    qInfo() << "while stopped";
    qInfo() << "stopped again";
    // Gives lines that are already queued their chance to appear; without it the check below could
    // pass merely because nothing had been delivered yet.
    QCoreApplication::processEvents();
    QVERIFY(!tst_log_viewer_widget_cpp::viewText(&viewer).contains(QLatin1String("while stopped")));
    viewer.setRunning(true);
    qWarning() << "after restart";
    // Checking the end of the text also shows that nothing was added after the new line.
    QTRY_VERIFY(tst_log_viewer_widget_cpp::viewText(&viewer).endsWith(QLatin1String("after restart")));
}

void TestLogViewerWidget::clearKeepsRunning()
{
    LogViewerWidget viewer;
    // Taken by its position among the buttons found, so this depends on the order of the viewer's
    // children.
    viewer.findChildren<MButton*>().at(1)->click();
    QVERIFY(viewer.isRunning());
    // Even the waiting line is gone, although the viewer still runs.
    QCOMPARE(tst_log_viewer_widget_cpp::viewText(&viewer), QString());
    qInfo() << "after clear";
    QTRY_VERIFY(tst_log_viewer_widget_cpp::viewText(&viewer).contains(QLatin1String("after clear")));
    viewer.setRunning(false);
    // Clearing leaves the state alone in both cases: running above, stopped here.
    viewer.clear();
    QVERIFY(!viewer.isRunning());
    QCOMPARE(tst_log_viewer_widget_cpp::viewText(&viewer), QString());
}

void TestLogViewerWidget::logFilesOldestFirst()
{
    using namespace tst_log_viewer_widget_cpp;
    QTemporaryDir folder;
    ApplicationLogger* logger = ApplicationLogger::instance();
    logger->setConfig(ApplicationLoggerConfig(false, false, LogSeverity(LogSeverity::Debug), 1048576, 10, false,
                                              QString(), folder.path()));
    // Ages of 30, 20 and 10 seconds must give c, a, b, where sorting by name would give a, b, c.
    // The odd name must come out literally, and the text file, though the newest, must not be
    // listed.
    writeFile(folder.filePath(QStringLiteral("b&<x>.log")), "b", 10);
    writeFile(folder.filePath(QStringLiteral("c.log")), "c", 30);
    writeFile(folder.filePath(QStringLiteral("a.log")), "a", 20);
    writeFile(folder.filePath(QStringLiteral("notes.txt")), "n", 5);
    LogViewerWidget viewer;
    buttonWithToolTip(&viewer, QStringLiteral("Log Files"))->click();
    // Showing the files ends the live view.
    QVERIFY(!viewer.isRunning());
    QCOMPARE(viewText(&viewer), QStringLiteral("c.log\na.log\nb&<x>.log\n"));
    logger->setConfig(m_initialConfig);
}

void TestLogViewerWidget::noLogFiles()
{
    QTemporaryDir folder;
    ApplicationLogger* logger = ApplicationLogger::instance();
    logger->setConfig(ApplicationLoggerConfig(false, false, LogSeverity(LogSeverity::Debug), 1048576, 10, false,
                                              QString(), folder.path()));
    LogViewerWidget viewer;
    viewer.showLogFiles();
    // The message names the absolute path, so the expected text is built the same way.
    QCOMPARE(tst_log_viewer_widget_cpp::viewText(&viewer),
             QStringLiteral("No log files reports found in ") + QDir(folder.path()).absolutePath());
    logger->setConfig(m_initialConfig);
}

void TestLogViewerWidget::lastCrashReportOnly()
{
    using namespace tst_log_viewer_widget_cpp;
    ApplicationLogger* logger = ApplicationLogger::instance();
    // Crash reports are kept in the logger's own folder, not in a temporary one, so the test
    // empties it before and after.
    logger->removeAllCrashReports();
    LogViewerWidget viewer;
    viewer.showLastCrashReport();
    QCOMPARE(viewText(&viewer), QStringLiteral("No crash reports found in ") + logger->crashReportsDir().absolutePath());
    const QDir dir = logger->crashReportsDir();
    // Names and times disagree on purpose: crash-03 is last by name, but crash-02 is the newest at
    // 10 seconds, and its content is the one expected.
    writeFile(dir.filePath(QStringLiteral("crash-01.log")), "old", 30);
    writeFile(dir.filePath(QStringLiteral("crash-03.log")), "middle", 20);
    // The two escaped bytes are the UTF-8 form of U+00E9, so the comparison below holds only if
    // the file is decoded as UTF-8.
    writeFile(dir.filePath(QStringLiteral("crash-02.log")), "newest <b>x</b> & \xc3\xa9\n\tline", 10);
    // Running again first, so that the stop seen after the click comes from the click.
    viewer.setRunning(true);
    buttonWithToolTip(&viewer, QStringLiteral("Crash Reports"))->click();
    QVERIFY(!viewer.isRunning());
    QCOMPARE(viewText(&viewer), QStringLiteral("newest <b>x</b> & \u00e9\n\tline"));
    // Preformatted text is what keeps the report's tabs and line breaks in the view.
    QVERIFY(viewer.findChild<QTextBrowser*>()->toHtml().contains(QLatin1String("<pre")));
    logger->removeAllCrashReports();
}

void TestLogViewerWidget::copyAsText()
{
    LogViewerWidget viewer;
    // Stopped first, so that no log line can slip into the text compared below.
    viewer.setRunning(false);
    // Emptied so that text left from earlier cannot satisfy the check.
    QApplication::clipboard()->clear();
    tst_log_viewer_widget_cpp::buttonWithToolTip(&viewer, QStringLiteral("Copy as text"))->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Waiting for new log events...\nStopped"));
}

void TestLogViewerWidget::followsOnlyAtBottom()
{
    LogViewerWidget viewer;
    // Small enough for the 60 lines below to overflow the view and give the scroll bar a range.
    viewer.resize(300, 200);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QScrollBar* scrollBar = viewer.findChild<QTextBrowser*>()->verticalScrollBar();
    for (int i = 0; i < 60; ++i)
        qInfo() << "filling line" << i;
    QTRY_VERIFY(scrollBar->maximum() > 0);
    QTRY_COMPARE(scrollBar->value(), scrollBar->maximum());
    scrollBar->setValue(0);
    // Taken before the next line is logged: the range growing past it tells that the line has
    // arrived, and only then does a value still at 0 mean anything.
    const int maximum = scrollBar->maximum();
    qInfo() << "while reading above";
    QTRY_VERIFY(scrollBar->maximum() > maximum);
    QCOMPARE(scrollBar->value(), 0);
    scrollBar->setValue(scrollBar->maximum());
    qInfo() << "at the bottom again";
    QTRY_VERIFY(tst_log_viewer_widget_cpp::viewText(&viewer).contains(QLatin1String("at the bottom again")));
    // Not retried: by the time the text is there, the view must have scrolled as well.
    QCOMPARE(scrollBar->value(), scrollBar->maximum());
}

void TestLogViewerWidget::toolBarSpacing()
{
    LogViewerWidget viewer;
    auto* row = viewer.findChild<QHBoxLayout*>();
    QVERIFY(row);
    QCOMPARE(row->contentsMargins(), QMargins(2, 2, 2, 2));
    QCOMPARE(row->spacing(), 4);
    // Counts layout items, which include any spacers as well as the widgets.
    QCOMPARE(row->count(), 6);
    QCOMPARE(viewer.sizeHint(), QSize(480, 480));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file.
OC_TEST_MAIN(TestLogViewerWidget)
#include "tst_LogViewerWidget.moc"
