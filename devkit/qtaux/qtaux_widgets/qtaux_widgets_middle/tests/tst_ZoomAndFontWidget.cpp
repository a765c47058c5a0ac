/*
 * Exercises a widget that holds a zoom percentage and a font family. The tests drive it through
 * its setters, slider, default button and picker, then check the stored values, the sample label
 * and the number of changed signals. Each spy is made once the starting state is set, so it counts
 * just the steps under test. The two tests that click a picker need an exposed window, and they
 * end by waiting until the tool widget under the picker's key is gone. The last test opens the
 * dialog directly and saves pictures per palette row.
 */
#include "qtaux_widgets_middle/zoom_and_font/ZoomAndFontWidget.h"
#include "qtaux_widgets_middle/zoom_and_font/impl/FontFamilyPreviewWidget.h"
#include "qtaux_widgets_middle/zoom_and_font/impl/FontPickerWidget.h"
#include "qtaux_widgets_middle/zoom_and_font/impl/SelectFontFamilyDialog.h"
#include "qtaux_widgets_middle/zoom_and_font/impl/ZoomSteps.h"

#include "execution_monitor/ExecutionMonitor.h"
#include "MiddleTestUtil.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include "OcTest.h"
#include "PlainTips.h"
#include "RenderingHost.h"
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

// Qt Test runs the private slots in the order they are declared here, and a slot named with _data
// supplies the rows for its namesake. As the class sits in a .cpp and has Q_OBJECT, its moc output
// has to be included at the end of the file.
class TestZoomAndFontWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void setZoom_data();
    void setZoom();
    void sliderSteps();
    void fontFamily();
    void sampleShowsTheFamilyAsTyped_data();
    void sampleShowsTheFamilyAsTyped();
    void defaultButton();
    void pickerOpensOneDialog();
    void theOpenDialogAnswersThePickerThatOpenedItLast();
    void receiverClosesTheDialogAtOnce();
    void screenshots_data();
    void screenshots();
};

void TestZoomAndFontWidget::construction()
{
    ZoomAndFontWidget widget;
    QCOMPARE(ZoomSteps::steps(), QList<int>({75, 80, 90, 100, 110, 125, 150, 175, 200, 225, 250}));
    QCOMPARE(widget.zoom(), 100);
    QCOMPARE(widget.slider()->orientation(), Qt::Horizontal);
    // The slider counts positions in the step list, not percent: eleven steps give 0 to 10, and
    // 100 % stands at index 3.
    QCOMPARE(widget.slider()->maximum(), 10);
    QCOMPARE(widget.slider()->value(), 3);
    // QFontInfo gives the family that is really used, which can differ from the one the
    // application font asks for.
    const QString applicationFamily = QFontInfo(QGuiApplication::font()).family();
    QCOMPARE(widget.fontFamily(), applicationFamily);
    QCOMPARE(widget.defaultFontFamily(), applicationFamily);
    QCOMPARE(widget.defaultButton()->text(), QStringLiteral("Default"));
    QCOMPARE(widget.fontPicker()->sampleLabel()->text(), QStringLiteral("100% ") + applicationFamily);
}

void TestZoomAndFontWidget::setZoom_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("changedCount");
    QTest::newRow("a step") << 100 << 125 << 125 << 5 << 1;
    // 95 is equally far from 90 and 100, so this row also fixes the tie: the slider takes the
    // higher step, index 3.
    QTest::newRow("between steps: kept, slider at 100 %") << 100 << 95 << 95 << 3 << 1;
    // The slider moves to the 100 % step and must not take the zoom along.
    QTest::newRow("between steps from another step") << 125 << 95 << 95 << 3 << 1;
    // Out-of-range values are clamped to the ends of the step list, and the clamped value is what
    // gets stored: 10 becomes 75, 1000 becomes 250.
    QTest::newRow("below the first step") << 100 << 10 << 75 << 0 << 1;
    QTest::newRow("above the last step") << 100 << 1000 << 250 << 10 << 1;
    // Setting the value already held must stay silent.
    QTest::newRow("the current zoom") << 100 << 100 << 100 << 3 << 0;
}

void TestZoomAndFontWidget::setZoom()
{
    QFETCH(int, start);
    QFETCH(int, zoom);
    QFETCH(int, stored);
    QFETCH(int, position);
    QFETCH(int, changedCount);
    ZoomAndFontWidget widget;
    widget.setZoom(start);
    // Made after the start value is set, so that reaching 125 in the third row does not count as a
    // change.
    QSignalSpy changed(&widget, &ZoomAndFontWidget::changed);
    widget.setZoom(zoom);
    QCOMPARE(widget.zoom(), stored);
    QCOMPARE(widget.slider()->value(), position);
    QCOMPARE(changed.count(), changedCount);
    // The picker has a zoom of its own, which must follow the stored value, not the requested one:
    // after setZoom(10) it reads 75 and the label starts with "75% ".
    QCOMPARE(widget.fontPicker()->zoom(), stored);
    QVERIFY(widget.fontPicker()->sampleLabel()->text().startsWith(QString::number(stored) + QStringLiteral("% ")));
}

void TestZoomAndFontWidget::sliderSteps()
{
    ZoomAndFontWidget widget;
    QSignalSpy changed(&widget, &ZoomAndFontWidget::changed);
    // Moving the slider does set the zoom, unlike the slider's own adjustment after setZoom():
    // position 4 is the fifth step, 110.
    widget.slider()->setValue(4);
    QCOMPARE(widget.zoom(), 110);
    QCOMPARE(changed.count(), 1);
    widget.slider()->setValue(10);
    QCOMPARE(widget.zoom(), 250);
    QCOMPARE(changed.count(), 2);
    // The sample is drawn at the zoomed size: 250 % of the application font's point size, hence
    // the factor 2.5.
    const QFont sample = widget.fontPicker()->sampleLabel()->font();
    QCOMPARE(sample.pointSizeF(), QGuiApplication::font().pointSizeF() * 2.5);
}

void TestZoomAndFontWidget::fontFamily()
{
    ZoomAndFontWidget widget;
    QSignalSpy changed(&widget, &ZoomAndFontWidget::changed);
    widget.setFontFamily(widget.fontFamily());
    QCOMPARE(changed.count(), 0);
    widget.setZoom(125);
    widget.setFontFamily(QStringLiteral("DejaVu Serif"));
    // One signal for the zoom and one for the family; setting the family it already had added
    // none.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(widget.fontFamily(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(widget.fontPicker()->sampleLabel()->text(), QStringLiteral("125% DejaVu Serif"));
    QCOMPARE(widget.fontPicker()->sampleLabel()->font().family(), QStringLiteral("DejaVu Serif"));
    // A family that is not installed is shown by its requested name.
    widget.setFontFamily(QStringLiteral("No Such Family"));
    QCOMPARE(widget.fontPicker()->sampleLabel()->text(), QStringLiteral("125% No Such Family"));
}

void TestZoomAndFontWidget::sampleShowsTheFamilyAsTyped_data()
{
    plain_tips::addOutsideTextRows();
}

// The family comes from the stored setting and from the fonts' own names.
void TestZoomAndFontWidget::sampleShowsTheFamilyAsTyped()
{
    QFETCH(QString, text);
    // A picker on its own starts at 100 %, which is where the expected "100% " prefix comes from.
    FontPickerWidget picker;
    picker.setFontFamily(text);
    const QLabel* label = picker.sampleLabel();
    const QString expected = QStringLiteral("100% ") + text;
    // The text property must hold the family unchanged; whether it is also displayed that way
    // depends on the label's format and is checked separately below.
    QCOMPARE(label->text(), expected);
    // What the label shows: its text as it stands in plain format, else
    // what Qt makes of it.
    const bool asTyped = label->textFormat() == Qt::PlainText
        || (label->textFormat() == Qt::AutoText && plain_tips::showsAsTyped(label->text(), expected));
    QVERIFY2(asTyped, qPrintable(label->text()));
}

// A receiver of the choice deletes the dialog there and then: the dialog
// touches nothing of itself after that.
void TestZoomAndFontWidget::receiverClosesTheDialogAtOnce()
{
    // Without a parent the dialog belongs to this test, and the QPointer turns null as soon as it
    // is deleted.
    QPointer<SelectFontFamilyDialog> dialog = new SelectFontFamilyDialog(false, nullptr);
    auto* preview = dialog->findChild<FontFamilyPreviewWidget*>();
    QVERIFY(preview);
    QStringList chosen;
    // The lambda captures by reference, so the delete goes through the same QPointer that is
    // checked at the end. It runs while the dialog is still emitting done.
    connect(dialog, &SelectFontFamilyDialog::done, this, [&](const QString& family) {
        chosen << family;
        delete dialog;
    });
    // Stands in for a mouse click. The preview is a descendant of the dialog, so it is destroyed
    // during its own signal, and neither may be used once this returns.
    emit preview->clicked();
    QCOMPARE(chosen.size(), 1);
    QVERIFY(dialog.isNull());
}

void TestZoomAndFontWidget::defaultButton()
{
    ZoomAndFontWidget widget;
    widget.setDefaultFontFamily(QStringLiteral("DejaVu Sans"));
    QSignalSpy changed(&widget, &ZoomAndFontWidget::changed);
    widget.defaultButton()->click();
    QCOMPARE(changed.count(), 1); // the zoom is 100 already: only the family changes
    QCOMPARE(widget.fontFamily(), QStringLiteral("DejaVu Sans"));
    widget.setZoom(200);
    widget.setFontFamily(QStringLiteral("DejaVu Serif"));
    changed.clear();
    widget.defaultButton()->click();
    // Zoom and family both differ from their defaults here, so one click gives two signals.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(widget.zoom(), 100);
    QCOMPARE(widget.fontFamily(), QStringLiteral("DejaVu Sans"));
    // Everything is at its default by now, so another click must change nothing and the count
    // stays at two.
    widget.defaultButton()->click();
    QCOMPARE(changed.count(), 2);
}

void TestZoomAndFontWidget::pickerOpensOneDialog()
{
    QWidget window;
    window.resize(700, 500);
    auto* widget = new ZoomAndFontWidget(&window);
    // Set on the outer widget and read back from the picker below, to show that the restriction is
    // passed on.
    widget->setFixedPitchOnly(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    FontPickerWidget* picker = widget->fontPicker();
    QVERIFY(picker->isFixedPitchOnly());
    middle_test_util::click(picker);
    QPointer<SelectFontFamilyDialog> dialog = window.findChild<SelectFontFamilyDialog*>();
    QVERIFY(dialog);
    // A click while the dialog is open must reuse it instead of adding a second one to the window.
    middle_test_util::click(picker);
    QCOMPARE(window.findChildren<SelectFontFamilyDialog*>().size(), 1);
    QVERIFY(ToolWidget::find(ToolWidgetKey(QStringLiteral("FontPickerWidget"))));

    QSignalSpy changed(widget, &ZoomAndFontWidget::changed);
    // Emitting done by hand replaces choosing a preview, so the test does not depend on which
    // fonts the dialog lists.
    emit dialog->done(QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(widget->fontFamily(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(changed.count(), 1);
    delete dialog;
    // The tool widget goes later than the dialog it held, so this runs the event loop until the
    // key is free; the next test opens its dialog under the same key.
    QTRY_VERIFY(!ToolWidget::find(ToolWidgetKey(QStringLiteral("FontPickerWidget"))));
}

void TestZoomAndFontWidget::theOpenDialogAnswersThePickerThatOpenedItLast()
{
    QWidget window;
    window.resize(700, 500);
    auto* layout = new QVBoxLayout(&window);
    auto* first = new ZoomAndFontWidget(&window);
    auto* second = new ZoomAndFontWidget(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Kept for the end: the first widget opened the dialog, yet the choice must not reach it.
    const QString family = first->fontFamily();
    middle_test_util::click(first->fontPicker());
    QPointer<SelectFontFamilyDialog> dialog = window.findChild<SelectFontFamilyDialog*>();
    QVERIFY(dialog);
    // The second picker finds the dialog already open and takes it over, so from here on its
    // answer belongs to the second widget.
    middle_test_util::click(second->fontPicker());
    QCOMPARE(window.findChildren<SelectFontFamilyDialog*>().size(), 1);

    emit dialog->done(QStringLiteral("DejaVu Serif"));
    QCOMPARE(second->fontFamily(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(first->fontFamily(), family);
    delete dialog;
    QTRY_VERIFY(!ToolWidget::find(ToolWidgetKey(QStringLiteral("FontPickerWidget"))));
}

void TestZoomAndFontWidget::screenshots_data()
{
    rendering::addPaletteRows();
}

void TestZoomAndFontWidget::screenshots()
{
    QFETCH(bool, dark);
    // Declared before both windows that are filled from it, so it is destroyed after them.
    MPalette palette;
    rendering::buildPalette(&palette, dark);
    QWidget window;
    rendering::fillWithPalette(&palette, &window);
    auto* layout = new QVBoxLayout(&window);
    auto* widget = new ZoomAndFontWidget(&window);
    widget->setZoom(125);
    widget->setFontFamily(QStringLiteral("DejaVu Serif"));
    layout->addWidget(widget);
    layout->addStretch();
    window.resize(420, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(rendering::saveScreenshot(window.grab().toImage(), QStringLiteral("qtaux_widgets_middle_zoom_and_font"), dark));

    // The family dialog on a larger window, its visible previews drawn.
    QWidget host;
    rendering::fillWithPalette(&palette, &host);
    host.resize(900, 560);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // A child added to a window that is already visible stays hidden until it is shown itself.
    auto* picker = new FontPickerWidget(&host);
    picker->show();
    picker->onClicked();
    auto* dialog = host.findChild<SelectFontFamilyDialog*>();
    QVERIFY(dialog);
    // Every job that painting started has delivered its picture.
    host.grab();
    const auto previews = dialog->findChildren<FontFamilyPreviewWidget*>();
    // A picture one pixel wide marks a preview whose job is still running. The jobs deliver
    // through the event loop, so the wait keeps it turning, for at most ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(std::none_of(previews.begin(), previews.end(),
                                          [](const FontFamilyPreviewWidget* p) { return p->previewImage().width() == 1; }),
                             10000);
    // The wait above would also pass if no preview had ever started a job, so at least one real
    // picture is required.
    QVERIFY(std::any_of(previews.begin(), previews.end(),
                        [](const FontFamilyPreviewWidget* p) { return p->previewImage().width() > 1; }));
    QVERIFY(rendering::saveScreenshot(host.grab().toImage(), QStringLiteral("qtaux_widgets_middle_font_family_dialog"), dark));
    delete dialog;
}

// Qt Test calls this once before the first test, wherever it is declared. The callback drops the
// report text.
void TestZoomAndFontWidget::initTestCase()
{
    // What the program's main does before any monitored work runs.
    ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
}

OC_TEST_MAIN(TestZoomAndFontWidget)
#include "tst_ZoomAndFontWidget.moc"
