/*
 * Exercises the report editor on its own: the text it shows, copies and saves, and what the user
 * is told if a save fails. Saving is started either with the button, which goes through the file
 * dialog, or directly with saveTo(), which returns whether the file was written. File dialogs and
 * message boxes are modal and would block a test, so a FileDialogAnswer or BoxAnswerer has to
 * exist before the step that opens one; its callback acts while that step is still running. Each
 * test builds its own widget, and the class holds no state between tests.
 */
#include "error_report/impl/ErrorReportPhrases.h"
#include "BoxAnswerer.h"
#include "FileDialogAnswer.h"
#include "MessageCapture.h"
#include "OcTest.h"
#include "WriteFailure.h"
#include "error_report/impl/ErrorReportEditWidget.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <functional>

using error_report_impl::ErrorReportEditWidget;

namespace tst_error_report_edit_widget_cpp {

// Compares the tooltip, not a visible caption. Returns null if no button matches;
// showsTextAndHeader() checks that both buttons used by the other tests are found.
MButton* buttonWithText(QWidget* widget, const QString& text)
{
    for (MButton* button : widget->findChildren<MButton*>()) {
        if (button->toolTip() == text)
            return button;
    }
    return nullptr;
}

void typeAtEnd(ErrorReportEditWidget* widget, const QString& text)
{
    auto* edit = widget->findChild<QTextEdit*>();
    // insertPlainText() writes at the cursor, so without this move the text would not be certain
    // to land after the report.
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText(text);
}

} // namespace tst_error_report_edit_widget_cpp

class TestErrorReportEditWidget : public QObject
{
    Q_OBJECT

private slots:
    void showsTextAndHeader();
    void markupStaysText();
    void headerHidden();
    void copiesEditedText();
    void savesEditedText();
    void cancelledSaveWritesNothing();
    void failedSaveIsTold_data();
    void failedSaveIsTold();
    void failedSaveKeepsTheFile_data();
    void failedSaveKeepsTheFile();
    void windowGoesWhileAModalStepIsOpen_data();
    void windowGoesWhileAModalStepIsOpen();
};

void TestErrorReportEditWidget::showsTextAndHeader()
{
    // The angle brackets, the tab, the line break and the ampersand would not all survive if the
    // text were taken as HTML.
    ErrorReportEditWidget widget(QStringLiteral("line <1>\n\tline & 2"), nullptr);
    QCOMPARE(widget.text(), QStringLiteral("line <1>\n\tline & 2"));
    auto* header = widget.findChild<QLabel*>();
    QVERIFY(header);
    QVERIFY(header->text().contains(QLatin1String("<h3 style='margin: 0;'>Technical information that will be sent to us:</h3>")));
    QVERIFY(header->text().contains(QLatin1String("Leave this field blank if you don't want to send this information to us")));
    // isVisible() is false for a child of a window that is not shown, so the widget has to be
    // shown before the header is checked.
    widget.show();
    QVERIFY(header->isVisible());
    QVERIFY(!widget.findChild<QTextEdit*>()->isReadOnly());
    QVERIFY(tst_error_report_edit_widget_cpp::buttonWithText(&widget, QStringLiteral("Save as...")));
    QVERIFY(tst_error_report_edit_widget_cpp::buttonWithText(&widget, QStringLiteral("Copy to Clipboard")));
}

void TestErrorReportEditWidget::markupStaysText()
{
    // Read as HTML, the tags would vanish and &amp; would turn into a bare ampersand; getting the
    // same string back shows that it is kept as plain text.
    const QString text = QStringLiteral("<b>visitor</b> wrote <img src='x'> &amp;");
    ErrorReportEditWidget widget(text, nullptr);
    QCOMPARE(widget.text(), text);
}

void TestErrorReportEditWidget::headerHidden()
{
    ErrorReportEditWidget widget(QStringLiteral("text"), nullptr);
    widget.setHeaderVisible(false);
    // At a width of 400 the copy button must end at column 399, since QRect::right() is the left
    // edge plus the width minus one.
    widget.resize(400, 300);
    widget.show();
    // Child positions are settled only once the window is laid out and shown. It also gives the
    // header check meaning, as in an unshown window the label would count as not visible anyway.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QVERIFY(!widget.findChild<QLabel*>()->isVisible());
    auto* copy = tst_error_report_edit_widget_cpp::buttonWithText(&widget, QStringLiteral("Copy to Clipboard"));
    auto* save = tst_error_report_edit_widget_cpp::buttonWithText(&widget, QStringLiteral("Save as..."));
    // The buttons sit at the right, save before copy.
    QCOMPARE(copy->geometry().right(), widget.width() - 1);
    QVERIFY(save->geometry().right() < copy->geometry().left());
    // The hidden header must leave no gap: the editor moves up to the top edge.
    QCOMPARE(widget.findChild<QTextEdit*>()->geometry().top(), 0);
}

void TestErrorReportEditWidget::copiesEditedText()
{
    ErrorReportEditWidget widget(QStringLiteral("report"), nullptr);
    tst_error_report_edit_widget_cpp::typeAtEnd(&widget, QStringLiteral(" and my note"));
    // Emptied first, so that text left there earlier cannot satisfy the comparison.
    QApplication::clipboard()->clear();
    tst_error_report_edit_widget_cpp::buttonWithText(&widget, QStringLiteral("Copy to Clipboard"))->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("report and my note"));
}

void TestErrorReportEditWidget::savesEditedText()
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("saved.log"));
    ErrorReportEditWidget widget(QStringLiteral("report \u00e9"), nullptr);
    tst_error_report_edit_widget_cpp::typeAtEnd(&widget, QStringLiteral("\nedited"));
    widget.show();
    QString proposed;
    QString caption;
    QStringList filters;
    // Runs inside the click() below, while the file dialog is open. It notes what the dialog
    // proposed before it enters the test's own target, so nothing is written to the home folder.
    FileDialogAnswer answer([&](QFileDialog* dialog) {
        proposed = dialog->selectedFiles().value(0);
        caption = dialog->windowTitle();
        filters = dialog->nameFilters();
        // Typed into the focused file name field: selectFile() leaves a
        // focused field as it is.
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (fileName == nullptr) {
            // QFAIL returns from this callback only. Without the reject the dialog would stay open
            // and click() would not return.
            dialog->reject();
            QFAIL("The file dialog has no file name field");
        }
        fileName->setText(target);
        // QFileDialog::accept() is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // The file name carries whole seconds. A click at 12:00:00.700 gives the stamp 12:00:00, which
    // would seem to lie before the click; one second of slack allows for that.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    tst_error_report_edit_widget_cpp::buttonWithText(&widget, QStringLiteral("Save as..."))->click();
    QCOMPARE(caption, QStringLiteral("Save Error Report"));
    QCOMPARE(filters, QStringList{QStringLiteral("Text Files (*.log *.txt)")});
    // The home folder and a crash report name with the time to the second.
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    QVERIFY2(proposed.startsWith(home + QLatin1String("/crash-")), qPrintable(proposed));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("/crash-(\\d\\d-\\d\\d-\\d{4}-\\d\\d-\\d\\d-\\d\\d)\\.log$")).match(proposed);
    QVERIFY2(match.hasMatch(), qPrintable(proposed));
    // Crash report names carry the time in UTC.
    QDateTime stamp = QDateTime::fromString(match.captured(1), QStringLiteral("dd-MM-yyyy-hh-mm-ss"));
    // fromString() yields local time. This keeps the clock digits and declares them UTC, where a
    // conversion would shift them by the local offset.
    stamp.setTimeSpec(Qt::UTC);
    QVERIFY2(stamp >= before && stamp <= QDateTime::currentDateTimeUtc(), qPrintable(proposed));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("report \u00e9\nedited"));
}

void TestErrorReportEditWidget::cancelledSaveWritesNothing()
{
    QTemporaryDir folder;
    ErrorReportEditWidget widget(QStringLiteral("report"), nullptr);
    widget.show();
    MessageCapture capture;
    FileDialogAnswer answer([&](QFileDialog* dialog) {
        // Points the dialog at the temporary folder, where the check below looks for a file
        // written in spite of the cancel.
        dialog->setDirectory(folder.path());
        dialog->reject();
    });
    tst_error_report_edit_widget_cpp::buttonWithText(&widget, QStringLiteral("Save as..."))->click();
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    // Cancelling is not a failure, so nothing about a file that cannot be opened may be logged.
    QVERIFY2(!capture.containsAnywhere(QStringLiteral("Can't open file")), qPrintable(capture.lines().join('\n')));
}

void TestErrorReportEditWidget::failedSaveIsTold_data()
{
    QTest::addColumn<QString>("target");
    // Written into the buffer, refused when it is written out at the close.
    QTest::newRow("full device") << QStringLiteral("/dev/full");
    // A folder in the file's place (the tests may run as root, whom file
    // permissions do not stop).
    QTest::newRow("folder in the file's place") << QStringLiteral("report<b>.log");
}

void TestErrorReportEditWidget::failedSaveIsTold()
{
    QFETCH(QString, target);
    QTemporaryDir folder;
    // An absolute target is used as it is. A relative one is first made as a folder inside the
    // temporary folder, so that opening it as a file fails.
    if (!target.startsWith(QLatin1Char('/'))) {
        QVERIFY(QDir(folder.path()).mkdir(target));
        target = folder.filePath(target);
    }
    ErrorReportEditWidget widget(QStringLiteral("report"), nullptr);
    widget.show();
    MessageCapture capture;
    BoxAnswerer answerer;
    QVERIFY(!widget.saveTo(target));
    QCOMPARE(answerer.count, 1);
    QCOMPARE(answerer.icon, QMessageBox::Warning);
    QCOMPARE(answerer.title, QStringLiteral("Save Error Report"));
    // The box text is HTML. Turning it back into plain text compares what the user reads: the <b>
    // in the folder's name survives only if it was escaped.
    QTextDocument shown;
    shown.setHtml(answerer.text);
    QCOMPARE(shown.toPlainText(), QStringLiteral("The error report could not be saved to \"%1\".").arg(target));
    QVERIFY2(capture.contains(QtCriticalMsg, target), qPrintable(capture.lines().join('\n')));

    // A file that can be written: no box.
    QVERIFY(widget.saveTo(folder.filePath(QStringLiteral("good.log"))));
    // Still one, from the failed save: a save that works opens no box.
    QCOMPARE(answerer.count, 1);
}

void TestErrorReportEditWidget::failedSaveKeepsTheFile_data()
{
    // The enum travels as an int, which needs no metatype registration, and is cast back in the
    // test.
    QTest::addColumn<int>("kind");
    QTest::newRow("file-size limit") << int(WriteFailure::FileSizeLimit);
    QTest::newRow("read-only folder") << int(WriteFailure::ReadOnlyFolder);
}

// A report saved before is chosen again and the new save fails: the file
// stays as it was, the failure is told, and a later save still works.
void TestErrorReportEditWidget::failedSaveKeepsTheFile()
{
    QFETCH(int, kind);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("report.log"));
    const QByteArray good = "the report saved before\n";
    {
        // The inner block closes the file, so its content is on disk before the write failure is
        // set up.
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(good), good.size());
    }
    // Longer than the file-size limit.
    const QString report = QString(4000, QLatin1Char('r'));
    ErrorReportEditWidget widget(report, nullptr);
    widget.show();
    BoxAnswerer answerer;
    MessageCapture capture;
    {
        // Lasts to the end of this block, so the save further down runs under normal conditions
        // again.
        const WriteFailure failure(WriteFailure::Kind(kind), folder.path());
        // If the failure is not in force, the test stops here, as a save that went through would
        // prove nothing.
        QVERIFY(failure.isEffective());
        QVERIFY(!widget.saveTo(target));
    }
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Neither truncated nor partly overwritten: the earlier report is still there byte for byte.
    QCOMPARE(file.readAll(), good);
    file.close();
    // Nothing else may remain in the folder either, such as a partly written helper file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.log")});
    QCOMPARE(answerer.count, 1);
    QCOMPARE(answerer.icon, QMessageBox::Warning);
    QVERIFY2(capture.contains(QtCriticalMsg, target), qPrintable(capture.lines().join('\n')));

    QVERIFY(widget.saveTo(target));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The new report replaces the old content completely and is not appended to it.
    QCOMPARE(QString::fromUtf8(file.readAll()), report);
    QCOMPARE(answerer.count, 1);
}

void TestErrorReportEditWidget::windowGoesWhileAModalStepIsOpen_data()
{
    QTest::addColumn<bool>("failureBox");
    QTest::newRow("save dialog") << false;
    QTest::newRow("box of a failed save") << true;
}

// The report's window is closed with its main window while the file dialog
// or the failure box is open over it: the dialog goes with the window.
void TestErrorReportEditWidget::windowGoesWhileAModalStepIsOpen()
{
    QFETCH(bool, failureBox);
    // Allocated on the heap because the callback deletes it in the middle of the test; the editor
    // is its child and goes with it.
    auto* window = new QWidget;
    QPointer<ErrorReportEditWidget> widget = new ErrorReportEditWidget(QStringLiteral("report"), window);
    window->show();
    bool opened = false;
    // Deletes the window while saveTo() or the button's click is still on the call stack, so
    // whatever runs there after the modal step must not touch the widget any more.
    auto closeWindow = [&](QDialog*) {
        opened = true;
        delete window;
    };
    // Both answerers are in place for either row; the row decides whether a message box or the
    // file dialog opens.
    BoxAnswerer boxes(closeWindow);
    FileDialogAnswer files(closeWindow);
    if (failureBox)
        QVERIFY(!widget->saveTo(QStringLiteral("/dev/full")));
    else
        tst_error_report_edit_widget_cpp::buttonWithText(widget, QStringLiteral("Save as..."))->click();
    // Shows that the modal step was really reached, so the window went while it was open.
    QVERIFY(opened);
    QVERIFY(widget.isNull());
}

OC_TEST_MAIN(TestErrorReportEditWidget)
#include "tst_ErrorReportEditWidget.moc"
