/*
 * Checks the logger settings widget through its real child controls: starting state, load() and
 * save(), change signals, translated texts and rendering. Each test builds its own widget, and
 * Controls finds the children in it, so no widget state passes between tests. The language is
 * shared by the whole process and is therefore reset in cleanup().
 */
#include "application_logger_gui/ApplicationLoggerSettingsWidget.h"
#include "application_logger_gui/impl/LogSeverityLabel.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_mstyle/MStyle.h"
#include "OcTest.h"
#include "Screenshots.h"
#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mspin_box/MSpinBox.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace tst_application_logger_settings_widget_cpp {

// Gives the tests access to the private controls by searching the widget's children. The pointers
// belong to the widget and are valid as long as it lives.
struct Controls
{
    explicit Controls(ApplicationLoggerSettingsWidget* widget)
    {
        // findChildren() lists the boxes in the order they were created, so the indexes follow the
        // widget's initializer list: console, log file, filter. Reordering the members there would
        // silently swap them here.
        const QList<MCheckBox*> boxes = widget->findChildren<MCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
        console = boxes.at(0);
        logFile = boxes.at(1);
        filter = boxes.at(2);
        // The same rule holds here: the size box is created before the count box.
        const QList<MSpinBox*> spins = widget->findChildren<MSpinBox*>(QString(), Qt::FindDirectChildrenOnly);
        size = spins.at(0);
        count = spins.at(1);
        severity = widget->findChild<LogSeverityLabel*>();
        filterText = widget->findChild<QTextEdit*>();
    }

    MCheckBox* console;
    MCheckBox* logFile;
    MCheckBox* filter;
    MSpinBox* size;
    MSpinBox* count;
    LogSeverityLabel* severity;
    QTextEdit* filterText;
};

} // namespace tst_application_logger_settings_widget_cpp

class TestApplicationLoggerSettingsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void initialState();
    void roundTrip_data();
    void roundTrip();
    void filterTextStaysAsTyped_data();
    void filterTextStaysAsTyped();
    void hiddenAndDisabledKeepValues();
    void severityLabelSignals();
    void filterEditsReportChanges();
    void vietnameseTitle();
    void screenshot();
};

void TestApplicationLoggerSettingsWidget::initTestCase()
{
    // Runs once before the tests, so the widgets are built under the application's own style.
    QApplication::setStyle(MStyle::create(QApplication::style()));
}

void TestApplicationLoggerSettingsWidget::cleanup()
{
    // Qt Test calls this after each test function and data row. Without it the German set in
    // vietnameseTitle() would carry over into the screenshots.
    Tr::setLanguage(Tr::English);
}

void TestApplicationLoggerSettingsWidget::initialState()
{
    ApplicationLoggerSettingsWidget widget(nullptr);
    const tst_application_logger_settings_widget_cpp::Controls c(&widget);
    QCOMPARE(widget.title(), QStringLiteral("Application Logger"));
    QVERIFY(!c.console->isChecked());
    QVERIFY(!c.logFile->isChecked());
    QVERIFY(!c.filter->isChecked());
    // The label itself starts at Debug; "Critical" shows that the constructor has loaded the
    // default configuration.
    QCOMPARE(c.severity->text(), QStringLiteral("Critical"));
    QCOMPARE(c.size->value(), 1);
    QCOMPARE(c.count->value(), 1);
    QVERIFY(!c.size->isEnabled());
    QVERIFY(!c.count->isEnabled());
    // isHidden() tells whether the control itself was hidden. isVisible() would be false here in
    // any case, as the widget is not shown.
    QVERIFY(c.filterText->isHidden());
}

void TestApplicationLoggerSettingsWidget::roundTrip_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("shownMegabytes");
    QTest::addColumn<qint64>("savedBytes");
    QTest::newRow("ten megabytes") << qint64(10485760) << 10 << 10 << qint64(10485760);
    // 1572864 / 1048576 is 1.5; the integer division shows 1, and 1 * 1048576 is saved.
    QTest::newRow("a megabyte and a half rounds down") << qint64(1572864) << 3 << 1 << qint64(1048576);
    // 1024 * 1048576 = 1073741824, the upper limit of both spin boxes.
    QTest::newRow("largest") << qint64(1073741824) << 1024 << 1024 << qint64(1073741824);
}

void TestApplicationLoggerSettingsWidget::roundTrip()
{
    QFETCH(qint64, bytes);
    QFETCH(int, files);
    QFETCH(int, shownMegabytes);
    QFETCH(qint64, savedBytes);
    ApplicationLoggerSettingsWidget widget(nullptr);
    const tst_application_logger_settings_widget_cpp::Controls c(&widget);
    QSignalSpy changed(&widget, &ApplicationLoggerSettingsWidget::changed);
    // The folder is set on purpose: the expected configuration below has an empty one, which
    // proves that save() drops it.
    const ApplicationLoggerConfig loaded(true, true, LogSeverity(LogSeverity::Info), bytes, files, true,
                                         QStringLiteral("*network*\n*controller*"), QStringLiteral("/somewhere/else"));
    widget.load(loaded);
    // The exact number is left open, because several controls can each report their own change
    // during one load().
    QVERIFY(changed.count() >= 1);
    QCOMPARE(c.size->value(), shownMegabytes);
    QCOMPARE(c.count->value(), files);
    QCOMPARE(c.severity->text(), QStringLiteral("Info"));
    QVERIFY(c.size->isEnabled());
    QVERIFY(!c.filterText->isHidden());
    const ApplicationLoggerConfig saved = widget.save();
    const ApplicationLoggerConfig expected(true, true, LogSeverity(LogSeverity::Info), savedBytes, files, true,
                                           QStringLiteral("*network*\n*controller*"), QString());
    // Compared as text first, since a failing QCOMPARE prints both strings while the QVERIFY below
    // would give just the expression.
    QCOMPARE(saved.toString(), expected.toString());
    QVERIFY(saved == expected);
}

void TestApplicationLoggerSettingsWidget::filterTextStaysAsTyped_data()
{
    QTest::addColumn<QString>("filter");
    QTest::newRow("markup") << QStringLiteral("*<b>network</b>*\n*controller*");
    // Read as HTML, this would come back as "*<*".
    QTest::newRow("entity") << QStringLiteral("*&lt;*");
    // As HTML this would become an image object, and its source text would be gone from
    // toPlainText().
    QTest::newRow("image tag") << QStringLiteral("<img src=\"/nonexistent/x.png\">");
}

// The stored filter is shown and saved as typed, never taken for markup.
void TestApplicationLoggerSettingsWidget::filterTextStaysAsTyped()
{
    QFETCH(QString, filter);
    ApplicationLoggerSettingsWidget widget(nullptr);
    const tst_application_logger_settings_widget_cpp::Controls c(&widget);
    widget.load(ApplicationLoggerConfig(false, false, LogSeverity(LogSeverity::Info), 1048576, 1, true, filter,
                                        QString()));
    QCOMPARE(c.filterText->toPlainText(), filter);
    QCOMPARE(widget.save().logEventFilterConfig(), filter);
}

void TestApplicationLoggerSettingsWidget::hiddenAndDisabledKeepValues()
{
    ApplicationLoggerSettingsWidget widget(nullptr);
    const tst_application_logger_settings_widget_cpp::Controls c(&widget);
    // The file size is 5242880 bytes, which the size box shows as 5, so nothing is lost to
    // rounding.
    widget.load(ApplicationLoggerConfig(false, true, LogSeverity(LogSeverity::Warning), 5 * 1048576, 7, true,
                                        QStringLiteral("*kept*"), QString()));
    // Unchecking goes through onChanged() to adjustControls(), which disables the two spin boxes;
    // the next line hides the filter text in the same way.
    c.logFile->setChecked(false);
    c.filter->setChecked(false);
    QVERIFY(!c.size->isEnabled());
    QVERIFY(!c.count->isEnabled());
    QVERIFY(c.filterText->isHidden());
    const ApplicationLoggerConfig saved = widget.save();
    // The values survive although their controls are disabled or hidden, so a user who switches
    // the option on again finds them unchanged.
    QCOMPARE(saved.logFileMaximumSizeInBytes(), qint64(5 * 1048576));
    QCOMPARE(saved.logFilesMaximumNumber(), 7);
    QVERIFY(!saved.writeLogEventsToLogFile());
    QVERIFY(!saved.isLogFilterEnabled());
    QCOMPARE(saved.logEventFilterConfig(), QStringLiteral("*kept*"));
}

void TestApplicationLoggerSettingsWidget::severityLabelSignals()
{
    ApplicationLoggerSettingsWidget widget(nullptr);
    const tst_application_logger_settings_widget_cpp::Controls c(&widget);
    QSignalSpy widgetChanged(&widget, &ApplicationLoggerSettingsWidget::changed);
    QSignalSpy labelChanged(c.severity, &LogSeverityLabel::changed);
    // Critical is already the starting severity, so neither the label nor the widget may report a
    // change.
    c.severity->setSeverity(LogSeverity(LogSeverity::Critical));
    QCOMPARE(labelChanged.count(), 0);
    QCOMPARE(widgetChanged.count(), 0);
    c.severity->setSeverity(LogSeverity(LogSeverity::Fatal));
    QCOMPARE(c.severity->text(), QStringLiteral("Fatal"));
    QCOMPARE(labelChanged.count(), 1);
    // One real change gives one signal from the label, which the widget passes on as exactly one
    // changed().
    QCOMPARE(widgetChanged.count(), 1);
    QCOMPARE(widget.save().logSeverity().value(), int(LogSeverity::Fatal));
}

void TestApplicationLoggerSettingsWidget::filterEditsReportChanges()
{
    ApplicationLoggerSettingsWidget widget(nullptr);
    const tst_application_logger_settings_widget_cpp::Controls c(&widget);
    QSignalSpy changed(&widget, &ApplicationLoggerSettingsWidget::changed);
    c.filterText->insertPlainText(QStringLiteral("a"));
    c.filterText->insertPlainText(QStringLiteral("b"));
    // Each insertion is one edit and one signal. The filter box is unchecked here, so a hidden
    // text control reports its edits as well.
    QCOMPARE(changed.count(), 2);
    // Pasted markup stays text.
    QVERIFY(!c.filterText->acceptRichText());
}

void TestApplicationLoggerSettingsWidget::vietnameseTitle()
{
    Tr::setLanguage(Tr::Vietnamese);
    ApplicationLoggerSettingsWidget widget(nullptr);
    // Neither the title's table nor the severity names have a Vietnamese text, so English is
    // expected for both.
    QCOMPARE(widget.title(), QStringLiteral("Application Logger"));
    QCOMPARE(widget.findChild<LogSeverityLabel*>()->text(), QStringLiteral("Critical"));
    Tr::setLanguage(Tr::German);
    // A second widget is needed, because the title is read once in the constructor and the first
    // one keeps its English text.
    ApplicationLoggerSettingsWidget german(nullptr);
    QCOMPARE(german.title(), QStringLiteral("Anwendungsprotokoll"));
}

void TestApplicationLoggerSettingsWidget::screenshot()
{
    for (bool dark : {false, true}) {
        // Declared before the window and therefore destroyed after it, so the window does not
        // outlive the palette attached to it.
        MPalette palette;
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        QWidget window;
        MPalette::attach(&palette, &window);
        window.setPalette(palette.qPalette());
        window.setAutoFillBackground(true);
        auto* widget = new ApplicationLoggerSettingsWidget(&window);
        widget->load(ApplicationLoggerConfig(true, true, LogSeverity(LogSeverity::Info), 10485760, 10, true,
                                             QStringLiteral("*network*"), QString()));
        window.resize(460, 420);
        // The window has no layout, so the widget has to be given its size separately.
        widget->resize(460, 420);
        window.show();
        // Waits until the window is really on screen before its picture is taken.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // save() returns false if the image cannot be written, which fails the test. The suffix
        // keeps the light and the dark picture apart.
        QVERIFY(window.grab().toImage().save(Screenshots::pngPath(
            QStringLiteral("logger_settings") + (dark ? QStringLiteral("_dark") : QStringLiteral("_light")))));
    }
}

// The test class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be
// included after it.
OC_TEST_MAIN(TestApplicationLoggerSettingsWidget)
#include "tst_ApplicationLoggerSettingsWidget.moc"
