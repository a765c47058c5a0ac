#include "error_report/ErrorReportDialog.h"
#include "error_report/impl/ErrorReportDialogImpl.h"
#include "error_report/impl/ErrorReportDialogSendResultWidget.h"
#include "error_report/impl/ErrorReportDialogUserFeedbackWidget.h"
#include "error_report/impl/ErrorReportEditWidget.h"
#include "error_report/impl/ErrorReportPhrases.h"

#include "application_logger/ApplicationLogger.h"
#include "qtaux_gui/MPalette.h"
#include "MessageCapture.h"
#include "Screenshots.h"
#include "TemporarySettingsStore.h"
#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"
#include "stand_in/TlsStandIn.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QUrlQuery>

#include <memory>

using error_report_impl::ErrorReportDialogImpl;
using error_report_impl::ErrorReportDialogSendResultWidget;

namespace tst_error_report_dialog_cpp {

// The CRLF pairs come back from the editor as single line feeds, which is why formPage() compares
// the same text with plain \n.
const QString kPrefix = QStringLiteral("Account Name: acme\r\nOperator Login: bob\r\n\r\n");
// Heads the log part of a report. In the expected texts each file entry brings its own leading
// line feed, and two line feeds close the part even if it has no entries.
const QString kLogSection = QStringLiteral("-------------------- Log Files\n");

// Replaces the whole editor content, prefix and system information included, so that a test can
// compare the report text exactly.
void setEditorText(ErrorReportDialogImpl* dialog, const QString& text)
{
    dialog->editWidget()->findChild<QTextEdit*>()->setPlainText(text);
}

// A log file in the logger's folder, last changed the given time ago.
void writeLogFile(const QString& name, const QByteArray& content, qint64 ageSeconds)
{
    QFile file(ApplicationLogger::instance()->logsDir().absoluteFilePath(name));
    // A failed QVERIFY marks the test as failed but returns from this helper only.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    // The bytes have to be on disk before the time is set: written out later, at the close, they
    // would move the modification time back to now.
    file.flush();
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

// Goes by the logger's own list of files, the place a report's log part is drawn from, so
// leftovers cannot slip into an expected text.
void removeLogFiles()
{
    for (const QFileInfo& info : ApplicationLogger::instance()->logFiles())
        QFile::remove(info.absoluteFilePath());
}

// Finds the label by its exact markup and returns null if there is none;
// onlyHttpsEndpointsAreUsed() takes that null as proof that no sending began.
QLabel* sendingLabel(QWidget* dialog)
{
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text() == "<h2>" + ErrorReportPhrases::sendingErrorReport() + "</h2>")
            return label;
    }
    return nullptr;
}

} // namespace tst_error_report_dialog_cpp

// The dialog against an error-report endpoint stand-in on 127.0.0.1 over TLS.
class TestErrorReportDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before and cleanup() after each test function, and again for each data
    // row.
    void init();
    void cleanup();
    void cleanupTestCase();
    void formPage();
    void reportText_data();
    void reportText();
    void newestLogFilesFirstUntilTheSizeLimit();
    void postsTheDecodedFormOverTls();
    void failedSendSaysSo_data();
    void failedSendSaysSo();
    void anAnswerPastItsBoundIsAFailure_data();
    void anAnswerPastItsBoundIsAFailure();
    void onlyHttpsEndpointsAreUsed_data();
    void onlyHttpsEndpointsAreUsed();
    void closingWhileSendingLeavesTheRequestToEnd();
    void closingOverTheResultPageRejects();
    void screenshots_data();
    void screenshots();

private:
    ErrorReportDialogImpl* createDialog(const QUrl& uploadUrl);
    QUrl uploadUrl() const { return QUrl(m_server->baseUrl() + "/cgi-bin/windows-operator-console.cgi"); }
    void submitAndWaitForResult(ErrorReportDialogImpl* dialog);

    StandInHttpServer* m_server = nullptr;
    // The system information names the active profiles.
    std::unique_ptr<TemporarySettingsStore> m_store;
    // Declared after m_store, so plain member destruction would also remove the config first, the
    // order cleanupTestCase() keeps.
    std::unique_ptr<ApplicationConfig> m_config;
    // The dialog deletes itself on close. The QPointer turns null then, which the closing tests
    // wait for and which keeps cleanup() from deleting twice.
    QPointer<ErrorReportDialogImpl> m_dialog;
    // The ampersands are raw here; in the result page's HTML they must appear as &amp;.
    const QUrl m_supportChatUrl = QUrl("https://support.example.com/chat?source=error_report&company=acme&operator=bob");
};

void TestErrorReportDialog::initTestCase()
{
    rendering::useProgramStyle();
    // Checked first so that a certificate problem is reported with its own text and not as a
    // server that did not start.
    QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
    m_server = startTlsStandIn(this);
    QVERIFY(m_server);
    // The store is made before the config and dropped after it, so the config never outlives it.
    m_store = std::make_unique<TemporarySettingsStore>();
    m_config = std::make_unique<ApplicationConfig>(nullptr);
    QVERIFY(m_config->createProfile(QStringLiteral("Work")));
}

void TestErrorReportDialog::init()
{
    using namespace tst_error_report_dialog_cpp;
    m_server->clearRequests();
    m_server->clearQueuedResponses();
    // A handler set by one test, as in anAnswerPastItsBoundIsAFailure(), would otherwise go on
    // answering in the tests after it.
    m_server->setHandler(nullptr);
    m_server->setDefaultResponse(StandInResponse::reply(200, "OK"));
    removeLogFiles();
}

void TestErrorReportDialog::cleanup()
{
    using namespace tst_error_report_dialog_cpp;
    // Does nothing if the dialog has already deleted itself, as the QPointer is null by then.
    delete m_dialog;
    removeLogFiles();
}

void TestErrorReportDialog::cleanupTestCase()
{
    m_config.reset();
    m_store.reset();
}

// Makes a dialog without a parent and leaves it to cleanup(). Call it once per test: a second call
// would overwrite m_dialog, and cleanup() would no longer reach the first dialog. The cast relies
// on create() returning the Impl class.
ErrorReportDialogImpl* TestErrorReportDialog::createDialog(const QUrl& uploadUrl)
{
    using namespace tst_error_report_dialog_cpp;
    m_dialog = static_cast<ErrorReportDialogImpl*>(ErrorReportDialog::create(uploadUrl, m_supportChatUrl, kPrefix, nullptr));
    return m_dialog;
}

void TestErrorReportDialog::submitAndWaitForResult(ErrorReportDialogImpl* dialog)
{
    dialog->submitButton()->click();
    // Polls while running the event loop, which the network reply needs in order to arrive.
    QTRY_VERIFY(dialog->resultWidget());
}

void TestErrorReportDialog::formPage()
{
    ErrorReportDialogImpl* dialog = createDialog(uploadUrl());
    QCOMPARE(dialog->windowTitle(), ErrorReportPhrases::errorReport());
    // The closing tests depend on this attribute: they wait for m_dialog to become null after
    // close().
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    // CustomizeWindowHint switches off the default title bar hints, so the window has just the
    // ones listed: system menu, title and close button, without minimize or maximize.
    QCOMPARE(dialog->windowFlags(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QCOMPARE(dialog->sizeHint(), QSize(550, 640));
    QCOMPARE(dialog->minimumSizeHint(), QSize(550, 640));
    // It opens at that size as far as the screen's available area holds it.
    const QRect available = dialog->screen()->availableGeometry().marginsRemoved(
        WidgetUtil::expectedFrameMargins(dialog));
    // Each dimension is cut on its own: with 1280 x 600 available, the expected size is 550 x 600.
    QCOMPARE(dialog->size(), QSize(550, 640).boundedTo(available.size()));
    // The prefix directly followed by the system information.
    QVERIFY2(dialog->editWidget()->text().startsWith("Account Name: acme\nOperator Login: bob\n\n-------------------- "),
             qPrintable(dialog->editWidget()->text().left(80)));
    QVERIFY(!dialog->logFilesCheckBox()->isChecked());
    QCOMPARE(dialog->logFilesCheckBox()->text(), ErrorReportPhrases::sendLogFilesContent());
    QCOMPARE(dialog->submitButton()->text(), ErrorReportPhrases::submitInformation());
}

void TestErrorReportDialog::reportText_data()
{
    using namespace tst_error_report_dialog_cpp;
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("withOldLogFile");
    QTest::addColumn<QString>("editorText");
    QTest::addColumn<QString>("expected");
    const QString edited = QStringLiteral("edited by the operator");
    // The old log file is there to show that an unticked box leaves out even the log heading.
    QTest::newRow("not ticked") << false << true << edited << edited;
    // Without a single log file the heading is left out too, whereas a file that is merely too
    // old, as in the next row, still brings the heading with nothing under it.
    QTest::newRow("ticked, no log files") << true << false << edited << edited;
    QTest::newRow("ticked, only a log file older than a day")
        << true << true << edited << edited + kLogSection + "\n\n";
    QTest::newRow("ticked, editor emptied") << true << true << QString() << kLogSection + "\n\n";
}

void TestErrorReportDialog::reportText()
{
    using namespace tst_error_report_dialog_cpp;
    QFETCH(bool, ticked);
    QFETCH(bool, withOldLogFile);
    QFETCH(QString, editorText);
    QFETCH(QString, expected);
    if (withOldLogFile)
        writeLogFile("old.log", "from the day before yesterday\n", 2 * 24 * 3600);
    ErrorReportDialogImpl* dialog = createDialog(uploadUrl());
    setEditorText(dialog, editorText);
    dialog->logFilesCheckBox()->setChecked(ticked);
    QCOMPARE(dialog->technicalInformationText(), expected);
}

void TestErrorReportDialog::newestLogFilesFirstUntilTheSizeLimit()
{
    using namespace tst_error_report_dialog_cpp;
    writeLogFile("a-oldest.log", "oldest, small\n", 3600);
    // The heading and the two newer entries already take more than 100 characters, so a file 100
    // short of the limit no longer fits, while the 14 bytes of a-oldest.log would. The ages run
    // from one minute to one hour, all within a day, so age excludes none of them.
    writeLogFile("b-big.log", QByteArray(ErrorReportDialogImpl::kMaxReportTextLength - 100, 'x'), 1800);
    // The two escaped bytes are the UTF-8 form of U+00E4. The expected text has that one
    // character, so the file must be decoded as UTF-8.
    writeLogFile("c-newer.log", "newer \xc3\xa4\n", 600);
    writeLogFile("d-newest.log", "newest\n", 60);
    ErrorReportDialogImpl* dialog = createDialog(uploadUrl());
    setEditorText(dialog, "info");
    dialog->logFilesCheckBox()->setChecked(true);
    // The big file would pass the limit: the walk ends there, though the
    // oldest one would still fit.
    QCOMPARE(dialog->technicalInformationText(),
             "info" + kLogSection + "\n----------Log file: d-newest.log\nnewest\n"
                 + "\n----------Log file: c-newer.log\nnewer " + QChar(0xe4) + "\n" + "\n\n");
}

void TestErrorReportDialog::postsTheDecodedFormOverTls()
{
    using namespace tst_error_report_dialog_cpp;
    ErrorReportDialogImpl* dialog = createDialog(uploadUrl());
    dialog->show();
    // Holds the characters that form encoding has to escape: plus, equals, ampersand, space, a
    // line break and a non-ASCII letter.
    const QString comment = QStringLiteral("1+1 = 2 & more\nsecond line \u00e9");
    dialog->feedbackWidget()->textEdit()->setPlainText(comment);
    setEditorText(dialog, "tech a+b");

    // Held until the test answers: the overlay covers the form, without a
    // close button.
    m_server->setDefaultResponse(StandInResponse::hold());
    dialog->submitButton()->click();
    // One held exchange means the request has arrived and is unanswered, so the dialog stays in
    // its sending state for the checks below.
    QTRY_COMPARE(m_server->heldExchanges().size(), 1);
    QLabel* sending = sendingLabel(dialog);
    QVERIFY(sending);
    QVERIFY(sending->isVisible());
    OverlayWidget* overlay = nullptr;
    // Climbs from the label through its parents and stops at the first OverlayWidget; without one
    // the pointer stays null and the next check fails.
    for (QObject* o = sending->parent(); o && !overlay; o = o->parent())
        overlay = qobject_cast<OverlayWidget*>(o);
    QVERIFY(overlay);
    QCOMPARE(overlay->parentWidget(), dialog);
    // Each direct child must be the label, contain it or be hidden. A visible close button beside
    // it would fail here.
    for (QWidget* child : overlay->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY(child == sending || child->isAncestorOf(sending) || !child->isVisible());

    const RecordedRequest request = m_server->requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path(), QByteArray("/cgi-bin/windows-operator-console.cgi"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // In a form body a plus sign reads as a space. Real pluses must therefore go out as %2B and
    // spaces as %20, so "1+1 = 2" becomes "1%2B1%20%3D%202".
    QVERIFY(!request.body.contains('+'));
    QVERIFY(request.body.contains("1%2B1%20%3D%202%20%26%20more"));
    const auto items = request.formItems();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).first, QStringLiteral("additional-info"));
    QCOMPARE(items.at(0).second, comment);
    QCOMPARE(items.at(1).first, QStringLiteral("windows-console-log"));
    // The log box was left unticked, so the field holds the editor text and nothing more.
    QCOMPARE(items.at(1).second, QStringLiteral("tech a+b"));

    m_server->heldExchanges().first()->respond(200, "OK");
    QTRY_VERIFY(dialog->resultWidget());
    QVERIFY(dialog->resultWidget()->isVisible());
    QVERIFY(!dialog->submitButton()->isVisible());
    // Uses the pointer taken during sending, so the overlay has to be hidden after the reply, not
    // deleted.
    QVERIFY(!overlay->isVisible());
    const QString message = dialog->resultWidget()->messageLabel()->text();
    QVERIFY(message.contains(ErrorReportPhrases::errorReportSent()));
    QVERIFY(message.contains("href='https://support.example.com/chat?source=error_report&amp;company=acme&amp;operator=bob'"));
    QVERIFY(dialog->resultWidget()->messageLabel()->openExternalLinks());

    // Ok ends the dialog as accepted.
    QSignalSpy accepted(dialog, &QDialog::accepted);
    dialog->resultWidget()->okButton()->click();
    QTRY_COMPARE(accepted.size(), 1);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void TestErrorReportDialog::failedSendSaysSo_data()
{
    QTest::addColumn<bool>("dropConnection");
    QTest::newRow("server error") << false;
    QTest::newRow("connection dropped") << true;
}

void TestErrorReportDialog::failedSendSaysSo()
{
    QFETCH(bool, dropConnection);
    // An HTTP error status and a connection that ends without an answer must both lead to the same
    // failure page.
    m_server->setDefaultResponse(dropConnection ? StandInResponse::drop() : StandInResponse::reply(500, "broken"));
    ErrorReportDialogImpl* dialog = createDialog(uploadUrl());
    dialog->show();
    submitAndWaitForResult(dialog);
    const QString message = dialog->resultWidget()->messageLabel()->text();
    QVERIFY(message.contains(ErrorReportPhrases::errorWhileSending()));
    QVERIFY(!message.contains(ErrorReportPhrases::errorReportSent()));
    // The support link has to be offered after a failure as well.
    QVERIFY(message.contains("support.example.com/chat"));
}

// The endpoint's answer is held to its bound as it arrives: one that goes
// on past it fails the sending, logged once, instead of growing in memory.
void TestErrorReportDialog::anAnswerPastItsBoundIsAFailure_data()
{
    QTest::addColumn<qint64>("bodyBytes");
    QTest::addColumn<bool>("sent");
    // The bound itself is still allowed; the first byte beyond it is what fails.
    QTest::newRow("just within") << ErrorReportDialogImpl::kMaxReplyBytes << true;
    QTest::newRow("one byte past") << ErrorReportDialogImpl::kMaxReplyBytes + 1 << false;
}

void TestErrorReportDialog::anAnswerPastItsBoundIsAFailure()
{
    QFETCH(qint64, bodyBytes);
    QFETCH(bool, sent);
    // Both rows answer with status 200, so the length of the body alone decides the outcome. The
    // length is captured by value because the handler runs later, from the event loop.
    m_server->setHandler([bodyBytes](StandInExchange* exchange) { exchange->streamBody(200, bodyBytes); });
    MessageCapture log;
    ErrorReportDialogImpl* dialog = createDialog(uploadUrl());
    dialog->show();
    submitAndWaitForResult(dialog);
    const QString message = dialog->resultWidget()->messageLabel()->text();
    QCOMPARE(message.contains(ErrorReportPhrases::errorReportSent()), sent);
    QCOMPARE(message.contains(ErrorReportPhrases::errorWhileSending()), !sent);
    QCOMPARE(log.texts().filter("Reply too large").size(), sent ? 0 : 1);
}

void TestErrorReportDialog::onlyHttpsEndpointsAreUsed_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("plain http") << QStringLiteral("http://%1/cgi-bin/windows-operator-console.cgi");
    QTest::newRow("empty") << QString();
    // The last number, read as a port, lies beyond 65535, so QUrl treats the address as invalid.
    QTest::newRow("malformed") << QStringLiteral("https://%1:99999999/x");
}

void TestErrorReportDialog::onlyHttpsEndpointsAreUsed()
{
    using namespace tst_error_report_dialog_cpp;
    QFETCH(QString, url);
    MessageCapture log;
    // arg() is called only if there is a place marker, since on the empty string it would just log
    // a warning about a missing argument.
    ErrorReportDialogImpl* dialog = createDialog(QUrl(url.contains("%1") ? url.arg(m_server->authority()) : url));
    dialog->show();
    dialog->submitButton()->click();
    // A request that must not come cannot be waited for, so this gives a wrongly started one time
    // to reach the server before the count is checked.
    QTest::qWait(100);
    QVERIFY(!sendingLabel(dialog));
    QVERIFY(dialog->submitButton()->isVisible());
    QCOMPARE(m_server->requests().size(), 0);
}

void TestErrorReportDialog::closingWhileSendingLeavesTheRequestToEnd()
{
    m_server->setDefaultResponse(StandInResponse::hold());
    ErrorReportDialogImpl* dialog = createDialog(uploadUrl());
    dialog->show();
    dialog->submitButton()->click();
    QTRY_COMPARE(m_server->heldExchanges().size(), 1);
    dialog->close();
    // The deletion is deferred to the event loop, which this check runs. From here on the raw
    // dialog pointer must not be used.
    QTRY_VERIFY(m_dialog.isNull());
    // The answer comes after the dialog is gone, so a reply handler that still reached into it
    // would show up during the wait below.
    m_server->heldExchanges().first()->respond(200, "OK");
    // The request runs to its end with nobody to tell.
    QTest::qWait(200);
}

void TestErrorReportDialog::closingOverTheResultPageRejects()
{
    // init() left the server replying 200, so the report is sent; even so, only the Ok button
    // accepts and closing the window rejects.
    ErrorReportDialogImpl* dialog = createDialog(uploadUrl());
    dialog->show();
    submitAndWaitForResult(dialog);
    QSignalSpy accepted(dialog, &QDialog::accepted);
    QSignalSpy rejected(dialog, &QDialog::rejected);
    dialog->close();
    QTRY_VERIFY(m_dialog.isNull());
    // The spies keep their own record of signals, so they can be read after the dialog is deleted.
    QCOMPARE(rejected.size(), 1);
    QCOMPARE(accepted.size(), 0);
}

void TestErrorReportDialog::screenshots_data()
{
    // The shared rows have to supply the bool column "dark" that screenshots() fetches.
    rendering::addPaletteRows();
}

void TestErrorReportDialog::screenshots()
{
    using namespace tst_error_report_dialog_cpp;
    QFETCH(bool, dark);
    // Declared before mainWindow and so destroyed after it: the attached palette outlives the
    // window and its child dialog even if a check returns early.
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    QWidget mainWindow;
    MPalette::attach(&palette, &mainWindow);
    // createDialog() passes no parent, but here the dialog needs mainWindow, which carries the
    // palette.
    m_dialog = static_cast<ErrorReportDialogImpl*>(
        ErrorReportDialog::create(uploadUrl(), m_supportChatUrl, kPrefix, &mainWindow));
    m_dialog->show();
    m_dialog->feedbackWidget()->textEdit()->setPlainText("The visitor list stays empty after a reconnect.");
    // Lets pending layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
    QVERIFY(m_dialog->grab().toImage().save(Screenshots::pngPath("error_report_dialog_form" + suffix)));
    m_server->setDefaultResponse(StandInResponse::reply(500, "broken"));
    submitAndWaitForResult(m_dialog);
    QCoreApplication::processEvents();
    QVERIFY(m_dialog->grab().toImage().save(Screenshots::pngPath("error_report_dialog_result" + suffix)));
    // Removes the dialog while its parent and the palette still exist; cleanup() then finds a null
    // pointer.
    delete m_dialog;
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
OC_TEST_MAIN(TestErrorReportDialog)
#include "tst_ErrorReportDialog.moc"
