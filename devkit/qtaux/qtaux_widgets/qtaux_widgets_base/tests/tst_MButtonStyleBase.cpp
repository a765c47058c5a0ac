/*
 * Checks the colours and measures that the base, light, info and floating button styles return,
 * without drawing anything. A StyledButton puts a plain QPushButton into a fixed state under its
 * own palette, and the style is then asked directly about that button. The colour tests are
 * table-driven, with expected values written as overlay counts, colour names or alphas that are
 * resolved against the palette of the row.
 */
#include "qtaux_widgets_base/info_button/impl/InfoButtonStyle.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"
#include "qtaux_widgets_base/mbutton/impl/OverlayWidgetFloatingButtonStyle.h"

#include "qtaux_gui/ColorUtil.h"
#include "qtaux_gui/MPalette.h"

#include "OcTest.h"
#include <QPushButton>
#include <QTest>

namespace tst_mbutton_style_base_cpp {

// Filled by position as enabled, hovered, checked, down. All four are bool, so reordering the
// members would compile and silently mix up the states in the tests.
struct ButtonState
{
    bool enabled = true;
    bool hovered = false;
    bool checked = false;
    bool down = false;
};

// A button in the given state under a palette of its own.
struct StyledButton
{
    QWidget parent;
    MPalette palette;
    QPushButton* button;

    // The palette is attached to the parent, so the button is covered only through its parent
    // chain. setCheckable() has to precede setChecked(), which Qt ignores on a button that is not
    // checkable. Hover is set through the attribute that underMouse() reads, so no window or mouse
    // events are needed.
    StyledButton(bool dark, const ButtonState& state)
    {
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        MPalette::attach(&palette, &parent);
        button = new QPushButton(&parent);
        button->setCheckable(true);
        button->setChecked(state.checked);
        button->setDown(state.down);
        button->setAttribute(Qt::WA_UnderMouse, state.hovered);
        button->setEnabled(state.enabled);
    }
};

// Builds the expected fill by laying a faint layer, alpha 16 of 255, over the colour `times`
// times: white in dark mode, black in light mode. With 0 the colour comes back unchanged.
QColor overlaid(QColor color, bool dark, int times)
{
    const QColor overlay = dark ? QColor(255, 255, 255, 16) : QColor(0, 0, 0, 16);
    for (int i = 0; i < times; ++i)
        color = ColorUtil::blend({color, overlay});
    return color;
}

// Changes nothing but the icon size, so a different corner radius can only come from the style
// reading iconSize() through the virtual call.
class BigInfoButtonStyle : public InfoButtonStyle
{
public:
    QSize iconSize() const override { return QSize(24, 24); }
};

} // namespace tst_mbutton_style_base_cpp

using tst_mbutton_style_base_cpp::ButtonState;
using tst_mbutton_style_base_cpp::StyledButton;

class TestMButtonStyleBase : public QObject
{
    Q_OBJECT

private slots:
    void baseColours_data();
    void baseColours();
    void lightColours_data();
    void lightColours();
    void floatingButtonColours_data();
    void floatingButtonColours();
    void metrics();
    void instancesAreShared();
};

// Hovered, checked and down each add one overlay, so all three together expect 3. A disabled
// button ignores them; its -1 is a filler, since the test returns before using it.
void TestMButtonStyleBase::baseColours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("overlays");
    for (bool dark : {false, true}) {
        const char* mode = dark ? "dark" : "light";
        QTest::addRow("%s idle", mode) << dark << true << false << false << false << 0;
        QTest::addRow("%s hovered", mode) << dark << true << true << false << false << 1;
        QTest::addRow("%s checked", mode) << dark << true << false << true << false << 1;
        QTest::addRow("%s checked hovered down", mode) << dark << true << true << true << true << 3;
        QTest::addRow("%s disabled checked hovered down", mode) << dark << false << true << true << true << -1;
    }
}

void TestMButtonStyleBase::baseColours()
{
    QFETCH(bool, dark);
    QFETCH(bool, enabled);
    QFETCH(bool, hovered);
    QFETCH(bool, checked);
    QFETCH(bool, down);
    QFETCH(int, overlays);
    StyledButton b(dark, {enabled, hovered, checked, down});
    const MButtonStyleBase* style = MButtonStyleBase::instance();
    const MPalette& p = b.palette;
    if (!enabled) {
        // Disabled uses the background one level below the enabled one: 2 instead of 3 in dark
        // mode, 1 instead of 2 in light mode.
        QCOMPARE(style->backgroundColor(b.button), p.bg(dark ? 2 : 1));
        QCOMPARE(style->textColor(b.button), p.text(5));
        QCOMPARE(style->frameColor(b.button), p.text(5)); // the full alpha of the faint shade
        return;
    }
    QCOMPARE(style->backgroundColor(b.button), tst_mbutton_style_base_cpp::overlaid(p.bg(dark ? 3 : 2), dark, overlays));
    const QColor text = p.text(hovered ? 0 : 1);
    QCOMPARE(style->textColor(b.button), text);
    QColor frame = text;
    // The frame is the text colour at half its alpha, by integer division: 255 would become 127.
    // It therefore changes along with the text on hover.
    frame.setAlpha(text.alpha() / 2);
    QCOMPARE(style->frameColor(b.button), frame);
    // An invalid colour means the style asks for no icon colour of its own.
    QVERIFY(!style->iconColor(b.button).isValid());
    QCOMPARE(style->font(b.button), b.button->font());
}

// Colours are given by name because the palette they come from exists only once the test has built
// its button. Only checked rows expect a fill: the accent, lightened when hovered, or text5 when
// pressed. The disabled row is also down, yet keeps the plain accent.
void TestMButtonStyleBase::lightColours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("text");
    for (bool dark : {false, true}) {
        const char* mode = dark ? "dark" : "light";
        QTest::addRow("%s idle", mode) << dark << true << false << false << false << "transparent"
                                       << "text1";
        QTest::addRow("%s hovered", mode) << dark << true << true << false << false << "transparent"
                                          << "text0";
        QTest::addRow("%s checked", mode) << dark << true << false << true << false << "accent"
                                          << "white";
        QTest::addRow("%s checked hovered", mode) << dark << true << true << true << false << "accent110"
                                                  << "white";
        QTest::addRow("%s checked pressed", mode) << dark << true << true << true << true << "text5"
                                                  << "white";
        QTest::addRow("%s disabled checked", mode) << dark << false << false << true << true << "accent"
                                                   << "text5";
    }
}

void TestMButtonStyleBase::lightColours()
{
    QFETCH(bool, dark);
    QFETCH(bool, enabled);
    QFETCH(bool, hovered);
    QFETCH(bool, checked);
    QFETCH(bool, down);
    QFETCH(QString, fill);
    QFETCH(QString, text);
    StyledButton b(dark, {enabled, hovered, checked, down});
    const MPalette& p = b.palette;
    // Translates the names used in the rows. QHash::value() returns an invalid colour for an
    // unknown name, so a misspelt row fails instead of passing unnoticed.
    const QHash<QString, QColor> colours = {{"transparent", QColor(0, 0, 0, 0)}, {"accent", p.accent()}, {"accent110", p.accent().lighter(110)}, {"text0", p.text(0)}, {"text1", p.text(1)}, {"text5", p.text(5)}, {"white", QColor(255, 255, 255)}};
    QCOMPARE(MButtonStyleLight::instance()->backgroundColor(b.button), colours.value(fill));
    QCOMPARE(MButtonStyleLight::instance()->textColor(b.button), colours.value(text));
    // The info style must give the same fill as the light style in every row; its text colour is
    // not compared here.
    QCOMPARE(InfoButtonStyle::instance()->backgroundColor(b.button), colours.value(fill));
}

void TestMButtonStyleBase::floatingButtonColours_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("fillAlpha");
    QTest::addColumn<int>("textAlpha");
    // Hovered and pressed each raise both alphas by 32: the fill goes 96, 128, 160 and the text
    // 191, 223, 255. The last row shows that being disabled makes no difference to a hovered
    // button.
    QTest::newRow("idle") << true << false << false << 96 << 191;
    QTest::newRow("hovered") << true << true << false << 128 << 223;
    QTest::newRow("hovered and pressed") << true << true << true << 160 << 255;
    QTest::newRow("disabled and hovered") << false << true << false << 128 << 223;
}

void TestMButtonStyleBase::floatingButtonColours()
{
    QFETCH(bool, enabled);
    QFETCH(bool, hovered);
    QFETCH(bool, down);
    QFETCH(int, fillAlpha);
    QFETCH(int, textAlpha);
    StyledButton b(false, {enabled, hovered, false, down});
    const auto* style = OverlayWidgetFloatingButtonStyle::instance();
    QCOMPARE(style->backgroundColor(b.button), QColor(128, 128, 128, fillAlpha));
    QCOMPARE(style->textColor(b.button), QColor(255, 255, 255, textAlpha));
}

void TestMButtonStyleBase::metrics()
{
    const MButtonStyleBase* base = MButtonStyleBase::instance();
    QCOMPARE(base->iconSize(), QSize(16, 16));
    QCOMPARE(base->contentMargins(), QMargins(12, 6, 12, 6));
    // QCOMPARE compares floating-point values with a small tolerance, so the fraction need not
    // match bit for bit.
    QCOMPARE(base->frameWidth(), 2.0 / 3.0);
    QCOMPARE(base->cornerRadius(), 6.0);
    QVERIFY(!base->iconAboveText());
    QCOMPARE(MButtonStyleLight::instance()->contentMargins(), QMargins(4, 4, 4, 4));
    QCOMPARE(MButtonStyleLight::instance()->frameWidth(), 0.0);
    QCOMPARE(InfoButtonStyle::instance()->contentMargins(), QMargins(2, 2, 2, 2));
    QCOMPARE(InfoButtonStyle::instance()->cornerRadius(), 16.0);
    QCOMPARE(OverlayWidgetFloatingButtonStyle::instance()->iconSize(), QSize(32, 32));
    QCOMPARE(OverlayWidgetFloatingButtonStyle::instance()->cornerRadius(), 100.0);
    QCOMPARE(OverlayWidgetFloatingButtonStyle::instance()->frameWidth(), 0.0);
    // The info style's radius follows a subclass's icon size.
    QCOMPARE(tst_mbutton_style_base_cpp::BigInfoButtonStyle().cornerRadius(), 24.0);
}

void TestMButtonStyleBase::instancesAreShared()
{
    QCOMPARE(MButtonStyleBase::instance(), MButtonStyleBase::instance());
    // The light and info styles must each have an instance of their own; an instance() merely
    // inherited from a common base would return the same object. Both are cast to QObject* to give
    // the comparison one common type.
    QVERIFY(static_cast<QObject*>(MButtonStyleLight::instance()) != static_cast<QObject*>(InfoButtonStyle::instance()));
    // Without a parent, no other QObject deletes the shared instance along with its children.
    QVERIFY(MButtonStyleBase::instance()->parent() == nullptr);
}

OC_TEST_MAIN(TestMButtonStyleBase)
#include "tst_MButtonStyleBase.moc"
