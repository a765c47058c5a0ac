/*
 * Tests the crash report dialog in two ways. Some tests build the dialog in this process to check
 * its frame, size and looks; the others start a helper program that really crashes, since a crash
 * here would end the test run. The helper prints marked lines about its dialog, which runHelper()
 * turns into a HelperRun, and leaves a report file, which newestCrashReport() reads. The tests
 * then compare exit code, shown text and stored file with one another.
 */
#include "qtaux_gui/DpiInfo.h"
#include "execution_monitor/ExecutionMonitor.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_mstyle/MStyle.h"
#include "OcTest.h"
#include "Screenshots.h"
#include "error_report/impl/CrashReportDialogImpl.h"
#include "error_report/impl/ErrorReportEditWidget.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using error_report_impl::CrashReportDialogImpl;

namespace tst_crash_report_dialog_cpp {

// Has the shape the tests of real crashes look for: the reason in quotes, the thread, the call
// stack and the closing sentence.
const char kCrashText[] =
    "Unable to continue because of a hardware or system error:\n\n\"Access violation\"\n\n"
    "Thread: Main Thread\n\nCall stack:\n#0 crash()\n\n"
    "Sorry, but this error is unrecoverable, application will be closed.";

// What one helper process left behind. The texts stay empty when the helper did not print them, so
// an empty title stands for a dialog that was not reported.
struct HelperRun
{
    // The starting values describe a failed run, so a result that was not filled in cannot pass as
    // a normal exit.
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString crashDir;
    QString title;
    QString text;
    QString output;
};

// Starts the helper in the given mode, waits for its end and picks the marked parts out of its
// output. The helper must lie in the same folder as the test program.
HelperRun runHelper(const QString& mode, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                    int timeoutMs = 60000)
{
    HelperRun run;
    QProcess process;
    process.setProcessEnvironment(environment);
    // Only standard output is parsed; messages on the error channel must not get mixed into the
    // dialog's text.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QCoreApplication::applicationDirPath() + QLatin1String("/error_report_crash_dialog_helper"),
                  {mode});
    // A helper that hangs is killed, and the second wait collects its status. A killed process
    // does not count as a normal exit, so a deadlock fails the callers' checks instead of blocking
    // the run.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString& line : run.output.split(QLatin1Char('\n'))) {
        // The numbers passed to mid() are the prefix lengths, blank included: 11 for "CRASH-DIR: "
        // and 14 for "DIALOG-TITLE: ". They have to change together with the prefixes.
        if (line.startsWith(QLatin1String("CRASH-DIR: ")))
            run.crashDir = line.mid(11);
        if (line.startsWith(QLatin1String("DIALOG-TITLE: ")))
            run.title = line.mid(14);
    }
    const QString begin = QStringLiteral("DIALOG-TEXT-BEGIN\n");
    const qsizetype from = run.output.indexOf(begin);
    // The first begin marker and the last end marker are used, so a report that quotes the end
    // marker is not cut short.
    const qsizetype to = run.output.lastIndexOf(QLatin1String("\nDIALOG-TEXT-END\n"));
    // The length leaves out the 18 characters of the begin marker: with from 100 and to 150, the
    // text starts at 118 and has 32 characters. If a marker is missing the text stays empty.
    if (from >= 0 && to > from)
        run.text = run.output.mid(from + begin.size(), to - from - begin.size());
    return run;
}

// Gives an empty string when there is no report or it cannot be read; the callers look for certain
// text in it, so they fail then.
QString newestCrashReport(const QString& folder)
{
    // QDir::Time sorts by modification time with the newest first, which makes first() the latest
    // report.
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.log")}, QDir::Files, QDir::Time);
    if (files.isEmpty())
        return QString();
    QFile file(files.first().absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Renders the dialog with a sample report in the light or dark palette and returns its picture.
QImage renderDialog(bool dark)
{
    // Declared before the owner and so destroyed after it, because the owner is given the
    // palette's address.
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    QWidget owner;
    MPalette::attach(&palette, &owner);
    auto* dialog = new CrashReportDialogImpl(QString::fromLatin1(kCrashText)
                                                 + QStringLiteral("\n\n-------------------- Application Info\n\nApplication Name: Operator Console\n"
                                                                  "Application Version: 7.2.6\nDistribution Channel: Web\n\n"),
                                             &owner);
    dialog->resize(dialog->sizeHint());
    dialog->show();
    // Only a warning: the picture is still taken, since grab() renders the widget itself and not
    // the screen.
    if (!QTest::qWaitForWindowExposed(dialog))
        qWarning() << "The crash report dialog was not exposed";
    const QImage image = dialog->grab().toImage();
    // Removed while its owner and the palette still exist; the picture is independent of the
    // widget.
    delete dialog;
    return image;
}

// The screen's available area as it shows the dialog: the dialog where it
// lies, under a plain title bar of the frame's height.
// "x y w h" after the line's prefix in the helper's output.
QRect rectAfter(const QString& output, const QString& prefix)
{
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (!line.startsWith(prefix))
            continue;
        // Only a line with exactly four parts counts, so "DIALOG-FRAME: 5 35 560 640" gives a
        // rectangle at (5, 35) of 560 by 640. Without such a line the result is a null rectangle,
        // which the checks on sizes reject.
        const QStringList parts = line.mid(prefix.size()).split(QLatin1Char(' '));
        if (parts.size() == 4)
            return QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
    }
    return QRect();
}

// The screen's available area as a desktop shows the dialog: the dialog's
// picture under a plain title bar of the frame's height.
QImage screenPicture(const QImage& dialog, const QString& title, const QRect& geometry, const QMargins& frame,
                     const QRect& available)
{
    QImage picture(available.size(), QImage::Format_RGB32);
    picture.fill(QColor(0x3a, 0x4a, 0x5a));
    QPainter painter(&picture);
    // The frame is added around the dialog first: (100, 100) with 550 x 600 and margins 5, 35, 5,
    // 5 becomes (95, 65) with 560 x 640. After fitting, the shift turns screen coordinates into
    // those of the picture, whose origin is the corner of the available area.
    const QRect window =
        WidgetUtil::fitRect(geometry.marginsAdded(frame), QSize(), available).translated(-available.topLeft());
    painter.fillRect(window, QColor(0x30, 0x30, 0x30));
    painter.setPen(Qt::white);
    // The title has the band above the dialog to itself, with 8 pixels free on either side.
    painter.drawText(QRect(window.left() + 8, window.top(), window.width() - 16, frame.top()),
                     Qt::AlignVCenter | Qt::AlignLeft, title);
    // The offset by the left and top margins puts the dialog inside the frame just painted.
    painter.drawImage(window.topLeft() + QPoint(frame.left(), frame.top()), dialog);
    return picture;
}

} // namespace tst_crash_report_dialog_cpp

// Qt Test finds the private slots by name: initTestCase() runs before the tests, and a slot ending
// in "_data" supplies the rows for the test it is named after. A renamed test needs its data slot
// renamed as well.
class TestCrashReportDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frameAndSize();
    void realCrashShowsDialog_data();
    void realCrashShowsDialog();
    void awaitedThreadCrashIsReported_data();
    void awaitedThreadCrashIsReported();
    void screenshots();
    void fitsASmallScreen();
};

void TestCrashReportDialog::initTestCase()
{
    // Done before any test makes a dialog, so that all dialogs in this process are measured and
    // drawn in the same style.
    QApplication::setStyle(MStyle::create(QApplication::style()));
}

void TestCrashReportDialog::frameAndSize()
{
    // Set before the dialog is made, because the expected window title contains the name.
    QCoreApplication::setApplicationName(QStringLiteral("Operator Console"));
    CrashReportDialogImpl dialog(QString::fromLatin1(tst_crash_report_dialog_cpp::kCrashText), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Fatal Error - Operator Console"));
    QVERIFY(dialog.testAttribute(Qt::WA_DeleteOnClose));
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    // The size is given unscaled and converted for the dialog's own resolution, so the test holds
    // on screens with other scaling.
    const QSize expected = DpiInfo(&dialog).scaled(QSize(550, 640));
    QCOMPARE(dialog.sizeHint(), expected);
    QCOMPARE(dialog.minimumSizeHint(), expected);
    // The hint is the minimum, as far as the screen's available area holds it.
    const QRect available = dialog.screen()->availableGeometry().marginsRemoved(
        WidgetUtil::expectedFrameMargins(&dialog));
    QCOMPARE(dialog.minimumSize(), expected.boundedTo(available.size()));
    // The dialog lives on the stack here; deleting itself on close would free memory that was not
    // allocated on the heap.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    // Asks for less than the minimum, which must hold the dialog at exactly that minimum.
    dialog.resize(200, 200);
    QCOMPARE(dialog.size(), dialog.minimumSize());
    QCOMPARE(dialog.editWidget()->text(), QString::fromLatin1(tst_crash_report_dialog_cpp::kCrashText));
    // findChild() reaches the header label, the first child the edit widget creates. The check has
    // to follow show(), since before that isVisible() is false for any child.
    QVERIFY(!dialog.editWidget()->findChild<QLabel*>()->isVisible());
}

void TestCrashReportDialog::realCrashShowsDialog_data()
{
    // The mode goes to the helper as its argument, the thread name must appear in the report, and
    // hasLogText tells whether the log can be read at the time of the crash.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("threadName");
    QTest::addColumn<bool>("hasLogText");
    QTest::newRow("gui thread") << "gui-thread"
                                << "Main Thread" << true;
    QTest::newRow("worker thread") << "worker-thread"
                                   << "Crashing Worker" << true;
    // The dialog was the last window: closing it must not let the program
    // end normally before the crashed worker wakes up.
    QTest::newRow("worker thread slow to end") << "worker-thread-slow-to-end"
                                               << "Crashing Worker" << true;
    // The worker dies while the logger holds its lock for it: the report
    // comes without the log text instead of waiting for ever.
    QTest::newRow("worker holding the logger's lock") << "worker-holding-logger-lock"
                                                      << "Crashing Worker" << false;
}

void TestCrashReportDialog::realCrashShowsDialog()
{
#ifdef OC_SANITIZE
    QSKIP("A deliberate crash in a sanitizer build");
#endif
    QFETCH(QString, mode);
    QFETCH(QString, threadName);
    QFETCH(bool, hasLogText);
    const tst_crash_report_dialog_cpp::HelperRun run = tst_crash_report_dialog_cpp::runHelper(mode);
    // The crash must be caught and turned into an orderly exit with the monitor's own code; an end
    // by the system's crash handling fails here.
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, ExecutionMonitor::crashExitCode());
    QCOMPARE(run.title, QStringLiteral("Fatal Error - crash_dialog_helper"));
    QVERIFY2(run.output.contains(QLatin1String("DIALOG-MODAL: 1")), qPrintable(run.output));
    const QString& text = run.text;
    // Only the text up to the opening quote is fixed, as the reason depends on the platform. The
    // helper's output is shown on failure.
    QVERIFY2(text.startsWith(QLatin1String("Unable to continue because of a hardware or system error:\n\n\"")),
             qPrintable(run.output));
    QVERIFY(text.contains(QStringLiteral("\n\nThread: ") + threadName + QLatin1String("\n\nCall stack:\n")));
    QVERIFY(text.contains(QLatin1String("Sorry, but this error is unrecoverable, application will be closed."
                                        "\n\n-------------------- Application Info\n\n")));
    // The system information must be there in full, down to the log section, even when the log
    // text itself is missing.
    for (const char* title : {"Process Info", "Hardware Info", "OS Info", "Active Profiles", "Logs"})
        QVERIFY2(text.contains(QStringLiteral("-------------------- ") + QLatin1String(title) + QLatin1Char('\n')), title);
    QCOMPARE(text.contains(QLatin1String("Crash dialog helper started in mode")), hasLogText);
    // The two checks belong together: the account proves that the profile was written at all, so
    // the absence of the secret value is not just due to an empty section.
    QVERIFY(text.contains(QLatin1String("\"m_account\": \"acme\"")));
    QVERIFY(!text.contains(QLatin1String("s3cr3t-value")));
    if (!hasLogText)
        QVERIFY(text.endsWith(QLatin1String("-------------------- Logs\n\n\n\n")));
    // The logged crash report holds the dialog's text (the text edit shows
    // the "\r\n" line ends of log lines and process names as "\n").
    QString stored = tst_crash_report_dialog_cpp::newestCrashReport(run.crashDir);
    // The comparison needs the same line ends on both sides, and the editor's text has no "\r".
    stored.remove(QLatin1Char('\r'));
    // The file may start with something of its own, so only its end is compared. The text is known
    // not to be empty from the checks above, without which endsWith() would prove nothing.
    QVERIFY2(stored.endsWith(text), qPrintable(stored.left(400)));
}

// The GUI thread waits for the thread that crashes, so it never comes to
// show the report: the crashed thread writes it after a few seconds and the
// process ends, instead of both waiting for each other for ever.
void TestCrashReportDialog::awaitedThreadCrashIsReported_data()
{
    QTest::addColumn<QString>("mode");
    // The second row first waits with a time limit and then without one, so a timed wait that
    // ended must not hide the endless wait after it.
    QTest::newRow("wait()") << "worker-awaited";
    QTest::newRow("wait(ms) then wait()") << "worker-awaited-after-timed-wait";
}

void TestCrashReportDialog::awaitedThreadCrashIsReported()
{
#ifdef OC_SANITIZE
    QSKIP("A deliberate crash in a sanitizer build");
#endif
    QFETCH(QString, mode);
    // Half of the usual time limit: if both threads wait for each other, the helper is killed
    // after 30 seconds and the exit status check fails.
    const tst_crash_report_dialog_cpp::HelperRun run =
        tst_crash_report_dialog_cpp::runHelper(mode, QProcessEnvironment::systemEnvironment(), 30000);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, ExecutionMonitor::crashExitCode());
    // No title means that the helper reported no dialog, so the stored file is the only trace of
    // the crash.
    QVERIFY2(run.title.isEmpty(), qPrintable(run.output));
    const QString stored = tst_crash_report_dialog_cpp::newestCrashReport(run.crashDir);
    QVERIFY2(stored.contains(QLatin1String("Unable to continue because of a hardware or system error:\n\n\"")),
             qPrintable(stored.left(400)));
    QVERIFY(stored.contains(QLatin1String("\n\nThread: Crashing Worker\n\nCall stack:\n")));
    // Here the report ends with the closing sentence: no system information follows it, unlike in
    // the reports shown in the dialog.
    QVERIFY(stored.endsWith(QLatin1String("Sorry, but this error is unrecoverable, application will be closed.")));
}

void TestCrashReportDialog::screenshots()
{
    // One picture for each palette, with the suffix "_light" or "_dark" in its name so that
    // neither replaces the other.
    for (bool dark : {false, true}) {
        const QImage image = tst_crash_report_dialog_cpp::renderDialog(dark);
        QVERIFY(!image.isNull());
        QVERIFY(image.save(Screenshots::pngPath(
            QStringLiteral("crash_report_dialog") + (dark ? QStringLiteral("_dark") : QStringLiteral("_light")))));
    }
}

void TestCrashReportDialog::fitsASmallScreen()
{
#ifdef OC_SANITIZE
    QSKIP("A deliberate crash in a sanitizer build");
#endif
    // A real crash on a 1024 x 660 screen, the dialog shown as the program
    // shows it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString screens = folder.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"windowFrameMargins": true,
                   "screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 660, "logicalDpi": 96}]})");
    // Closing writes out what is still buffered; the helper opens the file by its name and must
    // find it complete.
    file.close();
    for (bool dark : {false, true}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Qt's offscreen platform reads its screens from this file, so the size of the real
        // desktop plays no part.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screens);
        const QString grab = folder.filePath(QStringLiteral("dialog.png"));
        environment.insert(QStringLiteral("OC_CRASH_DIALOG_GRAB"), grab);
        environment.insert(QStringLiteral("OC_CRASH_DIALOG_DARK"), dark ? QStringLiteral("1") : QStringLiteral("0"));
        const tst_crash_report_dialog_cpp::HelperRun run =
            tst_crash_report_dialog_cpp::runHelper(QStringLiteral("gui-thread"), environment);
        QCOMPARE(run.exitCode, ExecutionMonitor::crashExitCode());
        const QRect available = tst_crash_report_dialog_cpp::rectAfter(run.output, QStringLiteral("SCREEN-AVAILABLE: "));
        const QRect geometry = tst_crash_report_dialog_cpp::rectAfter(run.output, QStringLiteral("DIALOG-GEOMETRY: "));
        const QRect frame = tst_crash_report_dialog_cpp::rectAfter(run.output, QStringLiteral("DIALOG-FRAME: "));
        // Shows that the helper really ran on the configured screen; otherwise the checks below
        // could pass on a larger one.
        QCOMPARE(available, QRect(0, 0, 1024, 660));
        // On the screen with its frame, and with room for a desktop's title
        // bar above it, as large as the one Qt reckons with.
        QVERIFY2(available.contains(frame), qPrintable(run.output.right(300)));
        // The 40 pixels are the 35 above and 5 below of the title bar margins used for the
        // picture. On this screen the dialog may be at most 620 high, as 620 + 40 = 660.
        QVERIFY2(geometry.height() + 40 <= available.height(), qPrintable(QDebug::toString(geometry)));
        const QImage picture(grab);
        // The picture must show the whole dialog at its final size, or it would not fit the frame
        // painted around it.
        QCOMPARE(picture.size(), geometry.size());
        const QMargins titleBar(5, 35, 5, 5);
        QVERIFY(tst_crash_report_dialog_cpp::screenPicture(picture, run.title, geometry, titleBar, available)
                    .save(Screenshots::pngPath(QStringLiteral("crash_report_dialog_small_screen")
                                               + (dark ? QStringLiteral("_dark") : QStringLiteral("_light")))));
    }
}

// The test class with its Q_OBJECT is defined in this source file, so the code moc generates for
// it has to be included after the class.
OC_TEST_MAIN(TestCrashReportDialog)
#include "tst_CrashReportDialog.moc"
