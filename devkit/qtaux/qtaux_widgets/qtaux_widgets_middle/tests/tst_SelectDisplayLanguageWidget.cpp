/*
 * Tests a widget that offers languages as radio buttons and reports the user's choice. The widget
 * reads the current Tr language when it is built and checks the matching button; later changes
 * come through setLanguage() or a click and are announced by displayLanguageSelected. The Tr
 * language is global, so a case that changes it declares a LanguageGuard first. Button indexes
 * follow the order of the offered list, on which the expected lists of checked states rely.
 */
#include "qtaux_widgets_middle/select_display_language/SelectDisplayLanguageWidget.h"

#include "MiddleTestUtil.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include <QSignalSpy>
#include <QTest>

namespace tst_select_display_language_widget_cpp {

// The languages the options page offers, in its order.
const QList<Tr::LanguageId> offered = {Tr::German, Tr::English, Tr::French, Tr::Russian, Tr::Chinese, Tr::Vietnamese};

// Returns one entry per button in button order, so a comparison shows both which button is checked
// and that no second one is.
QList<bool> checkedStates(const SelectDisplayLanguageWidget& widget)
{
    QList<bool> states;
    for (const MCheckBox* button : widget.radioButtons())
        states.append(button->isChecked());
    return states;
}

// Restores the display language a test changed.
struct LanguageGuard
{
    // Read when the guard is created, so the guard has to be declared before the test calls
    // Tr::setLanguage().
    Tr::LanguageId saved = Tr::language();
    // Runs on the early return of a failed QCOMPARE as well, so a failure does not change the
    // language for later cases.
    ~LanguageGuard() { Tr::setLanguage(saved); }
};

} // namespace tst_select_display_language_widget_cpp

class TestSelectDisplayLanguageWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buttons();
    void construction_data();
    void construction();
    void setLanguage_data();
    void setLanguage();
    void clicks();
    void gallery_data();
    void gallery();
};

void TestSelectDisplayLanguageWidget::initTestCase()
{
    // Makes the enum known to the meta-type system, which signal spies and queued connections use
    // to store such arguments.
    qRegisterMetaType<Tr::LanguageId>();
}

void TestSelectDisplayLanguageWidget::buttons()
{
    using namespace tst_select_display_language_widget_cpp;
    SelectDisplayLanguageWidget widget(offered, nullptr);
    QStringList texts;
    for (const MCheckBox* button : widget.radioButtons()) {
        texts.append(button->text());
        QCOMPARE(button->mode(), MCheckBox::RadioButton);
        QCOMPARE(button->parentWidget(), &widget);
    }
    // A label joins the language's own name and its English name; English, where both are the
    // same, appears once.
    QCOMPARE(texts,
             QStringList({QStringLiteral("Deutsch - German"), QStringLiteral("English"), QStringLiteral("Français - French"),
                          QStringLiteral("Русский - Russian"), QStringLiteral("中文 - Chinese"), QStringLiteral("Tiếng Việt - Vietnamese")}));
    // Index 4 is Chinese in the offered list. The button carries its language's number as a
    // dynamic property, not its position.
    QCOMPARE(widget.radioButtons().at(4)->property("LanguageId").toInt(), 10);
}

void TestSelectDisplayLanguageWidget::construction_data()
{
    QTest::addColumn<Tr::LanguageId>("current");
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<Tr::LanguageId>("language");
    QTest::newRow("current in the list") << Tr::Russian << QList<bool>{false, false, false, true, false, false} << Tr::Russian;
    // Spanish is not offered, so no button is checked; language() still has to return something
    // and falls back to English.
    QTest::newRow("current not in the list: English reported") << Tr::Spanish << QList<bool>(6, false) << Tr::English;
}

void TestSelectDisplayLanguageWidget::construction()
{
    using namespace tst_select_display_language_widget_cpp;
    QFETCH(Tr::LanguageId, current);
    QFETCH(QList<bool>, checked);
    QFETCH(Tr::LanguageId, language);
    LanguageGuard guard;
    // Has to come before the widget is built, because the constructor picks the button to check.
    Tr::setLanguage(current);
    SelectDisplayLanguageWidget widget(offered, nullptr);
    QCOMPARE(checkedStates(widget), checked);
    QCOMPARE(widget.language(), language);
}

void TestSelectDisplayLanguageWidget::setLanguage_data()
{
    QTest::addColumn<Tr::LanguageId>("language");
    QTest::addColumn<int>("signalCount");
    QTest::addColumn<Tr::LanguageId>("result");
    QTest::newRow("another offered language") << Tr::Chinese << 1 << Tr::Chinese;
    // The signal stands for a change of the checked button, so setting the language that is
    // already checked sends none.
    QTest::newRow("the checked language") << Tr::English << 0 << Tr::English;
    // A language without a button is ignored: English stays checked and no signal is sent.
    QTest::newRow("not offered") << Tr::Turkish << 0 << Tr::English;
}

void TestSelectDisplayLanguageWidget::setLanguage()
{
    using namespace tst_select_display_language_widget_cpp;
    QFETCH(Tr::LanguageId, language);
    QFETCH(int, signalCount);
    QFETCH(Tr::LanguageId, result);
    LanguageGuard guard;
    Tr::setLanguage(Tr::English);
    SelectDisplayLanguageWidget widget(offered, nullptr);
    // Connected after construction, so the initial check mark cannot be counted.
    QSignalSpy selected(&widget, &SelectDisplayLanguageWidget::displayLanguageSelected);
    widget.setLanguage(language);
    QCOMPARE(selected.count(), signalCount);
    QCOMPARE(widget.language(), result);
    // Holds for each row: a refused language must not leave the group without a checked button.
    QCOMPARE(checkedStates(widget).count(true), 1);
}

void TestSelectDisplayLanguageWidget::clicks()
{
    using namespace tst_select_display_language_widget_cpp;
    LanguageGuard guard;
    Tr::setLanguage(Tr::German);
    SelectDisplayLanguageWidget widget(offered, nullptr);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy selected(&widget, &SelectDisplayLanguageWidget::displayLanguageSelected);

    // Index 5 is Vietnamese. German, at index 0, was checked until now and must lose its mark, as
    // the list of states below shows.
    middle_test_util::click(widget.radioButtons().at(5));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(widget.language(), Tr::Vietnamese);
    QCOMPARE(checkedStates(widget), (QList<bool>{false, false, false, false, false, true}));

    // A click on the checked button changes nothing.
    middle_test_util::click(widget.radioButtons().at(5));
    // The count is still 1 from the first click, and the button stays checked instead of being
    // toggled off.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(widget.language(), Tr::Vietnamese);
}

void TestSelectDisplayLanguageWidget::gallery_data()
{
    rendering::addPaletteRows();
}

void TestSelectDisplayLanguageWidget::gallery()
{
    using namespace tst_select_display_language_widget_cpp;
    QFETCH(bool, dark);
    LanguageGuard guard;
    Tr::setLanguage(Tr::French);
    MPalette palette;
    rendering::buildPalette(&palette, dark);
    QWidget window;
    rendering::fillWithPalette(&palette, &window);
    auto* widget = new SelectDisplayLanguageWidget(offered, &window);
    widget->move(12, 12);
    // The hint is widened to at least 240 and keeps its own height: 180x150 would become 240x150.
    widget->resize(widget->sizeHint().expandedTo(QSize(240, 0)));
    // Adds 24 for a margin of 12 on both sides, matching the move() to (12, 12).
    window.resize(widget->width() + 24, widget->height() + 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(rendering::saveScreenshot(window.grab().toImage(), QStringLiteral("qtaux_widgets_middle_display_language"), dark));
}

OC_TEST_MAIN(TestSelectDisplayLanguageWidget)
#include "tst_SelectDisplayLanguageWidget.moc"
