/*
 * Checks the notice shown when screen capture is not permitted: its title, its size hint for plain
 * and marked-up text, and its popup. The size tests build a box directly and compare it with font
 * metrics, while the popup tests open it over a window and reach its tool widget through a string
 * key. Those tests delete that tool before their window goes out of scope.
 */
#include "qtaux_widgets_middle/screen_snipping/impl/ScreenSnippingDisabledMessageBox.h"

#include "qtaux_gui/DpiInfo.h"
#include "MiddleTestUtil.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include <QFontMetrics>
#include <QPointer>
#include <QTest>

namespace tst_screen_snipping_disabled_message_box_cpp {

const QString text = QStringLiteral("Screen Recording permission is not granted for this application.\n"
                                    "Check your System Preferences --> Security & Privacy section to grant it.");

} // namespace tst_screen_snipping_disabled_message_box_cpp

class TestScreenSnippingDisabledMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void sizeHintOfMarkup();
    void popupOpensOneBox();
    void screenshots_data();
    void screenshots();
};

void TestScreenSnippingDisabledMessageBox::construction()
{
    ScreenSnippingDisabledMessageBox box(tst_screen_snipping_disabled_message_box_cpp::text, nullptr);
    QCOMPARE(box.windowTitle(), QStringLiteral("Feature Disabled"));
    // With flags 0 the newline breaks the text, so the width is that of the longer line and the
    // height covers both lines.
    const QSize expected = QFontMetrics(box.font()).size(0, tst_screen_snipping_disabled_message_box_cpp::text);
    QCOMPARE(box.sizeHint(), QSize(expected.width() + DpiInfo(&box).scaledX(10), expected.height()));
}

void TestScreenSnippingDisabledMessageBox::sizeHintOfMarkup()
{
    ScreenSnippingDisabledMessageBox box(QStringLiteral("<b>First</b> line<br>second <i>line</i>"), nullptr);
    // Markup is measured by its visible text: tags drop out, the br becomes a line break, and the
    // bold and italic runs count at the box's ordinary font.
    const QSize expected = QFontMetrics(box.font()).size(0, QStringLiteral("First line\nsecond line"));
    QCOMPARE(box.sizeHint(), QSize(expected.width() + 10, expected.height()));
}

void TestScreenSnippingDisabledMessageBox::popupOpensOneBox()
{
    QWidget window;
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ScreenSnippingDisabledMessageBox::popup(tst_screen_snipping_disabled_message_box_cpp::text, &window);
    // A second call while the first box is open must not add another one to the window.
    ScreenSnippingDisabledMessageBox::popup(tst_screen_snipping_disabled_message_box_cpp::text, &window);
    QCOMPARE(window.findChildren<ScreenSnippingDisabledMessageBox*>().size(), 1);
    QPointer<ToolWidget> tool = ToolWidget::find(ToolWidgetKey(QStringLiteral("ScreenSnippingDisabledMessageBox")));
    QVERIFY(tool);
    delete tool;
}

void TestScreenSnippingDisabledMessageBox::screenshots_data()
{
    rendering::addPaletteRows();
}

void TestScreenSnippingDisabledMessageBox::screenshots()
{
    QFETCH(bool, dark);
    // Declared before the window so that it is destroyed after it, as locals go in reverse order.
    MPalette palette;
    rendering::buildPalette(&palette, dark);
    QWidget window;
    rendering::fillWithPalette(&palette, &window);
    window.resize(640, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ScreenSnippingDisabledMessageBox::popup(tst_screen_snipping_disabled_message_box_cpp::text, &window);
    // Lets pending layout and paint events run before the window is grabbed.
    QCoreApplication::processEvents();
    QVERIFY(rendering::saveScreenshot(window.grab().toImage(), QStringLiteral("qtaux_widgets_middle_snipping_disabled_box"), dark));
    delete ToolWidget::find(ToolWidgetKey(QStringLiteral("ScreenSnippingDisabledMessageBox")));
}

OC_TEST_MAIN(TestScreenSnippingDisabledMessageBox)
#include "tst_ScreenSnippingDisabledMessageBox.moc"
