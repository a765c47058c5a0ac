/*
 * Exercises MButton from the outside: the size and picture it derives from icon, text, style and
 * palette, its reactions to mouse and keys, its link to an action, and the sharing of its images.
 * Pictures are read either through a temporary MButtonDrawer built on the button or through the
 * button's own image(), and then checked by size or single pixels. Sharing is checked with
 * QImage::cacheKey(), where equal keys mean the same pixel data and not just equal pixels.
 * Data-driven tests take their rows from the slot of the same name ending in _data, which QtTest
 * runs first.
 */
#include "qtaux_widgets_base/info_button/impl/InfoButtonStyle.h"
#include "qtaux_widgets_base/mbutton/MAction.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonDrawer.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"
#include "qtaux_widgets_base/mbutton/impl/OverlayWidgetFloatingButtonStyle.h"

#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/MPalette.h"
#include "WidgetTestUtil.h"

#include "OcTest.h"
#include <QDialog>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace tst_mbutton_cpp {

// A two-colour 16 × 16 drawing: red left half, blue right half.
SvgIcon colouredIcon()
{
    return SvgIcon::fromData("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
                             "<rect x='0' y='0' width='8' height='16' fill='#ff0000'/>"
                             "<rect x='8' y='0' width='8' height='16' fill='#0000ff'/></svg>");
}

// The colour of the most opaque pixel of an image.
QColor strongestPixel(const QImage& image)
{
    // Starts fully transparent and replaces only on a strictly higher alpha, so the first of
    // several equally opaque pixels wins and an empty image gives transparent black. Taking the
    // most opaque pixel avoids the antialiased edges of a glyph, whose colour is less exact.
    QColor best(0, 0, 0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > best.alpha())
                best = c;
        }
    }
    return best;
}

// A top-level window that is already visible when a test adds its button. Qt does not show a child
// created under a visible parent by itself, which is why tests that need a visible button call
// show() on it.
struct ButtonWindow
{
    QWidget window;
    ButtonWindow()
    {
        window.resize(300, 200);
        window.show();
    }
};

// Everything the button emits, in order.
QStringList* recordSignals(MButton* button)
{
    // The list lives exactly as long as the button: the destroyed connection below frees it, so
    // the returned pointer must not be used after the button is gone. Having the button as context
    // object also ties the connections to its lifetime.
    auto* log = new QStringList;
    QObject::connect(button, &QObject::destroyed, button, [log] { delete log; });
    QObject::connect(button, &QAbstractButton::pressed, button, [log] { *log << "pressed"; });
    QObject::connect(button, &QAbstractButton::released, button, [log] { *log << "released"; });
    QObject::connect(button, &QAbstractButton::toggled, button, [log](bool on) { *log << (on ? "toggled on" : "toggled off"); });
    QObject::connect(button, &QAbstractButton::clicked, button, [log] { *log << "clicked"; });
    return log;
}

} // namespace tst_mbutton_cpp

using namespace widget_test_util;
using tst_mbutton_cpp::ButtonWindow;

class TestMButton : public QObject
{
    Q_OBJECT

private slots:
    void emptyButtonIsMarginsAndFrame_data();
    void emptyButtonIsMarginsAndFrame();
    void iconAndText();
    void iconFromAction();
    void glyphTakesTextColour();
    void buttonsOfOneLookShareTheirIcon_data();
    void buttonsOfOneLookShareTheirIcon();
    void focusFrameAndFrameless();
    void radiusIsClamped();
    void mouseClick();
    void doubleClickClicksOnce();
    void keys_data();
    void keys();
    void returnInDialogActsOnce();
    void followsAction();
    void cancelableClick();
    void actionDestroyedAndReplaced();
    void hiddenOwnerSilencesAction();
    void imageCacheAndScaling();
    void hiddenButtonIsComposedOnceForItsSize();
    void buttonsOfOneLookShareTheirImage_data();
    void buttonsOfOneLookShareTheirImage();
};

void TestMButton::emptyButtonIsMarginsAndFrame_data()
{
    // Styles travel as QObject*, a type QtTest can store without further registration, and the
    // test casts them back unchecked. A new row must therefore hold an object that really derives
    // from MButtonStyleBase.
    QTest::addColumn<QObject*>("style");
    QTest::addColumn<QSize>("size");
    // 12 + 12 + 2 × 2/3 = 25.33 → 26; 6 + 6 + 4/3 → 14.
    QTest::newRow("base") << static_cast<QObject*>(MButtonStyleBase::instance()) << QSize(26, 14);
    // No frame is added here: margins of 4 on both sides give 4 + 4 = 8, and the info style's
    // margins of 2 give 2 + 2 = 4.
    QTest::newRow("light") << static_cast<QObject*>(MButtonStyleLight::instance()) << QSize(8, 8);
    QTest::newRow("info") << static_cast<QObject*>(InfoButtonStyle::instance()) << QSize(4, 4);
}

void TestMButton::emptyButtonIsMarginsAndFrame()
{
    QFETCH(QObject*, style);
    QFETCH(QSize, size);
    MButton button;
    button.setButtonStyle(static_cast<MButtonStyleBase*>(style));
    QCOMPARE(button.sizeHint(), size);
    QCOMPARE(button.minimumSizeHint(), size);
    // Maximum lets a layout shrink the button but not widen it past its hint, while Fixed pins the
    // height to the hint.
    QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(button.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

void TestMButton::iconAndText()
{
    MButton iconOnly(Glyphs::copyText(), nullptr);
    // The icon adds its 16 × 16 to the empty button's 26 × 14, giving 42 × 30. No gap is counted
    // as there is no text.
    QCOMPARE(iconOnly.sizeHint(), QSize(26 + 16, 14 + 16));

    MButton both(Glyphs::copyText(), QStringLiteral("Copy"), nullptr);
    const QImage text = MButtonDrawer(&both).textImage();
    QVERIFY(!text.isNull());
    // The gap between icon and text depends on the button's font, so it is computed here in the
    // same way instead of being written as a number. The content image leaves out margins and
    // frame.
    const int gap = QFontMetrics(both.font()).averageCharWidth();
    QCOMPARE(MButtonDrawer(&both).contentImage().size(), QSize(16 + gap + text.width(), qMax(16, text.height())));

    // Hiding the text must keep the string but drop both the text and the gap from the size, which
    // brings it back to that of the icon-only button.
    both.setTextVisible(false);
    QCOMPARE(both.text(), QStringLiteral("Copy"));
    QCOMPARE(both.sizeHint(), iconOnly.sizeHint());

    // Icon above text: the wider of the two, stacked with half an x-height between.
    class AboveStyle : public MButtonStyleBase
    {
    public:
        bool iconAboveText() const override { return true; }
    } above;
    both.setTextVisible(true);
    both.setButtonStyle(&above);
    const int stackGap = QFontMetrics(both.font()).xHeight() / 2;
    QCOMPARE(MButtonDrawer(&both).contentImage().size(), QSize(qMax(16, text.width()), 16 + stackGap + text.height()));
}

void TestMButton::iconFromAction()
{
    ButtonWindow w;
    // An MAction carries an SvgIcon that the button takes over, whereas the plain QAction further
    // down has none to give, so its button ends with a null icon and a null icon image. An icon
    // set on the button itself takes precedence over the action's.
    MAction mAction(Glyphs::undo(), QStringLiteral("Undo"), nullptr);
    MButton button(&mAction, &w.window);
    QVERIFY(button.svgIcon() == Glyphs::undo());
    QVERIFY(button.text().isEmpty()); // the action's text is not taken
    button.setIcon(Glyphs::redo());
    QVERIFY(button.svgIcon() == Glyphs::redo());

    QAction plain(QStringLiteral("Plain"), nullptr);
    MButton plainButton(&plain, &w.window);
    QVERIFY(plainButton.svgIcon().isNull());
    QVERIFY(MButtonDrawer(&plainButton).iconImage().isNull());
}

void TestMButton::glyphTakesTextColour()
{
    ButtonWindow w;
    auto* button = new MButton(Glyphs::copyText(), &w.window);
    const MPalette* palette = MPalette::fromObject(button);
    QColor idle = tst_mbutton_cpp::strongestPixel(MButtonDrawer(button).iconImage());
    // QColor::rgb() leaves the alpha out, so the comparison holds even if the strongest pixel of
    // the glyph is not fully opaque. The palette levels are 1 for idle, 0 for hovered and 5 for
    // disabled.
    QCOMPARE(idle.rgb(), palette->text(1).rgb());
    hoverEnter(button);
    QCOMPARE(tst_mbutton_cpp::strongestPixel(MButtonDrawer(button).iconImage()).rgb(), palette->text(0).rgb());
    // The button is still hovered at this point, so getting level 5 also shows that disabled wins
    // over hovered.
    button->setEnabled(false);
    QCOMPARE(tst_mbutton_cpp::strongestPixel(MButtonDrawer(button).iconImage()).rgb(), palette->text(5).rgb());

    // A coloured drawing keeps its colours unless the style asks for one.
    button->setEnabled(true);
    button->setIcon(tst_mbutton_cpp::colouredIcon());
    const QImage coloured = MButtonDrawer(button).iconImage();
    // Column 2 lies in the red half (0 to 7) and column 13 in the blue half (8 to 15), both well
    // away from the border between them.
    QCOMPARE(coloured.pixelColor(2, 8), QColor(Qt::red));
    QCOMPARE(coloured.pixelColor(13, 8), QColor(Qt::blue));
    class GreenIcons : public MButtonStyleBase
    {
    public:
        QColor iconColor(const QAbstractButton*) const override { return QColor(Qt::green); }
    } green;
    button->setButtonStyle(&green);
    QCOMPARE(MButtonDrawer(button).iconImage().pixelColor(2, 8).rgb(), QColor(Qt::green).rgb());
    // The window owns the button and outlives `green`, so the shared style has to be put back
    // before this local one is destroyed.
    button->setButtonStyle(MButtonStyleBase::instance());
}

void TestMButton::buttonsOfOneLookShareTheirIcon_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("light, idle") << false << false << true;
    QTest::newRow("light, hovered") << false << true << true;
    QTest::newRow("light, disabled") << false << false << false;
    QTest::newRow("dark, idle") << true << false << true;
    QTest::newRow("dark, hovered") << true << true << true;
}

void TestMButton::buttonsOfOneLookShareTheirIcon()
{
    // The tool bars of many rooms show one icon in one look: it is tinted
    // once and shared, and each look still gets its own colour.
    QFETCH(bool, dark);
    QFETCH(bool, hovered);
    QFETCH(bool, enabled);
    ButtonWindow w;
    MPalette palette;
    MPalette::attach(&palette, &w.window);
    auto* first = new MButton(Glyphs::copyText(), &w.window);
    auto* second = new MButton(Glyphs::copyText(), &w.window);
    // Taken before the palette may turn dark, so that it can serve as the reference for size,
    // pixel ratio and, in the unchanged row, the cache key.
    const QImage lightIdle = MButtonDrawer(first).iconImage();
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    for (MButton* button : {first, second}) {
        if (hovered)
            hoverEnter(button);
        button->setEnabled(enabled);
    }
    const QImage a = MButtonDrawer(first).iconImage();
    const QImage b = MButtonDrawer(second).iconImage();
    QCOMPARE(a.cacheKey(), b.cacheKey());
    // Disabled is tested first, so it outranks hovered. The row \"light, hovered\" gives level 0,
    // and both idle rows give level 1.
    const int level = !enabled ? 5 : hovered ? 0
                                             : 1;
    QCOMPARE(tst_mbutton_cpp::strongestPixel(a).rgb(), palette.text(level).rgb());
    QCOMPARE(a.size(), lightIdle.size());
    QCOMPARE(a.devicePixelRatio(), lightIdle.devicePixelRatio());
    // In the \"light, idle\" row nothing has changed since `lightIdle` was taken, so asking again
    // must return the very same image instead of a newly tinted one.
    if (!dark && !hovered && enabled)
        QCOMPARE(a.cacheKey(), lightIdle.cacheKey());

    // Another size of the same icon is an image of its own.
    class LargeIcons : public MButtonStyleBase
    {
    public:
        QSize iconSize() const override { return MButtonStyleBase::iconSize() * 2; }
    } large;
    // The doubled size makes the icon 32 × 32 logical pixels instead of 16 × 16. The colour must
    // still follow the state, as size and tint are independent parts of the look.
    second->setButtonStyle(&large);
    const QImage larger = MButtonDrawer(second).iconImage();
    QCOMPARE(larger.size(), a.size() * 2);
    QCOMPARE(tst_mbutton_cpp::strongestPixel(larger).rgb(), palette.text(level).rgb());
    second->setButtonStyle(MButtonStyleBase::instance());
}

void TestMButton::focusFrameAndFrameless()
{
    ButtonWindow w;
    auto* button = new MButton(QStringLiteral("Focus"), &w.window);
    button->show();
    w.window.activateWindow();
    // Keyboard focus is only granted within the active window, so hasFocus() would be unreliable
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    button->setFocus();
    QVERIFY(button->hasFocus());
    const QImage focused = button->image();
    // The left edge's middle pixel lies on the 2 px highlight-coloured frame.
    const QColor edge = focused.pixelColor(0, focused.height() / 2);
    const QColor highlight = button->palette().color(QPalette::Highlight);
    // The match is loose, under 40 steps in red and in blue, because an edge pixel may be blended
    // with what lies beneath it.
    QVERIFY2(qAbs(edge.red() - highlight.red()) < 40 && qAbs(edge.blue() - highlight.blue()) < 40,
             qPrintable(edge.name(QColor::HexArgb)));
    QCOMPARE(focused.size(), button->sizeHint()); // the frame does not change the size

    // The button keeps its focus here, so a transparent edge pixel shows that this style draws no
    // focus frame and has no idle fill.
    button->setButtonStyle(MButtonStyleLight::instance());
    const QImage frameless = button->image();
    QCOMPARE(frameless.pixelColor(0, frameless.height() / 2).alpha(), 0);
    hoverEnter(button);
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    button->setButtonStyle(MButtonStyleBase::instance());
    // Leaving and entering again makes the button go through a fresh enter under the base style
    // before its cursor is checked.
    hoverLeave(button);
    hoverEnter(button);
    QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
}

void TestMButton::radiusIsClamped()
{
    MButton button(Glyphs::windowClose(), nullptr);
    button.setButtonStyle(OverlayWidgetFloatingButtonStyle::instance());
    const QImage image = button.image();
    // The style asks for a radius of 100, far more than fits, so it is cut to 20, half of the 40
    // px side. Pixel (1, 1) is then about 26 px from the centre and stays clear, while (20, 2) is
    // about 18 px away and shows the fill. Row 2 also lies in the 4 px margin above the icon, so
    // the glyph cannot disturb the alpha of 96.
    QCOMPARE(image.size(), QSize(40, 40)); // 32 + 4 + 4, a circle
    QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
    QCOMPARE(image.pixelColor(20, 2).alpha(), 96);
}

void TestMButton::mouseClick()
{
    ButtonWindow w;
    auto* button = new MButton(QStringLiteral("Click"), &w.window);
    button->setCheckable(true);
    button->show();
    QStringList* log = tst_mbutton_cpp::recordSignals(button);
    hoverEnter(button);
    QVERIFY(button->underMouse());
    press(button);
    QVERIFY(button->isDown());
    release(button);
    QVERIFY(!button->isDown());
    // One click gives two pressed and released pairs. The last four entries have the order that
    // QAbstractButton::click() produces: pressed, the toggle, released, clicked. Listeners to
    // pressed or released must therefore expect two calls per mouse click.
    QCOMPARE(*log, QStringList({"pressed", "released", "pressed", "toggled on", "released", "clicked"}));
    log->clear();

    // Released outside: no click.
    press(button);
    // The leave comes between press and release, so the button must give up the click: released
    // still follows pressed, but there is no toggle and the checked state from the first click
    // stays.
    hoverLeave(button);
    release(button);
    QCOMPARE(*log, QStringList({"pressed", "released"}));
    QVERIFY(button->isChecked());
    QVERIFY(!button->underMouse());

    // Click on press.
    log->clear();
    button->setClickOnPress(true);
    hoverEnter(button);
    // No release is sent before the check, so the click must have come from the press alone.
    press(button);
    QVERIFY(log->contains("clicked"));
}

void TestMButton::doubleClickClicksOnce()
{
    ButtonWindow w;
    auto* button = new MButton(QStringLiteral("Twice"), &w.window);
    button->show();
    // The spy spans the complete double click, so the second press must not count as another
    // click.
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    doubleClick(button);
    QCOMPARE(clicked.count(), 1);
}

void TestMButton::keys_data()
{
    // Keys and modifiers are stored as plain int and cast back to their Qt types in keys(). Return
    // counts only without modifiers and Enter only with the keypad flag, so Shift+Return and a
    // bare Enter expect 0.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0;
    QTest::newRow("Enter without keypad flag") << int(Qt::Key_Enter) << int(Qt::NoModifier) << 0;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
}

void TestMButton::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);
    ButtonWindow w;
    auto* button = new MButton(QStringLiteral("Keys"), &w.window);
    button->show();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.count(), clicks);
}

void TestMButton::returnInDialogActsOnce()
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* ok = new MButton(QStringLiteral("OK"), &dialog);
    auto* other = new MButton(QStringLiteral("Other"), &dialog);
    // Buttons in a dialog are auto-default unless told otherwise, and QPushButton clicks those on
    // Return by itself. Switching it off makes this the case where MButton has to handle the key.
    other->setAutoDefault(false);
    layout->addWidget(ok);
    layout->addWidget(other);
    ok->setDefault(true);
    dialog.show();
    QSignalSpy okClicked(ok, &QAbstractButton::clicked);
    QSignalSpy otherClicked(other, &QAbstractButton::clicked);

    // The default button: QPushButton clicks it; the button adds no second click.
    QTest::keyClick(ok, Qt::Key_Return);
    QCOMPARE(okClicked.count(), 1);
    // A button the dialog does not click itself: clicked once, and the key
    // does not travel on to the dialog's default button.
    QTest::keyClick(other, Qt::Key_Return);
    QCOMPARE(otherClicked.count(), 1);
    QCOMPARE(okClicked.count(), 1);
}

void TestMButton::followsAction()
{
    ButtonWindow w;
    QAction action(QStringLiteral("Bold"), nullptr);
    action.setCheckable(true);
    action.setToolTip(QStringLiteral("Make it bold"));
    auto* button = new MButton(&w.window);
    // Passing true makes the button take the action's text as well and follow it later, as the
    // change from \"Bold\" to \"Heavy\" shows.
    button->setAction(&action, true);
    QCOMPARE(button->text(), QStringLiteral("Bold"));
    QVERIFY(button->isCheckable());
    QCOMPARE(button->toolTip(), QStringLiteral("Make it bold"));
    action.setChecked(true);
    QVERIFY(button->isChecked());
    action.setEnabled(false);
    QVERIFY(!button->isEnabled());
    action.setEnabled(true);
    action.setText(QStringLiteral("Heavy"));
    QCOMPARE(button->text(), QStringLiteral("Heavy"));
    action.setVisible(false);
    QVERIFY(button->isHidden());
    action.setVisible(true);

    QSignalSpy triggered(&action, &QAction::triggered);
    // Action and button are both checked before this click. One toggle must leave both unchecked;
    // if each side toggled and then passed its change on, they could flip back or trigger twice.
    click(button);
    QCOMPARE(triggered.count(), 1);
    QVERIFY(!action.isChecked());
    QVERIFY(!button->isChecked());

    button->resetAction();
    QVERIFY(!button->action());
    click(button);
    // The count is still 1 from the earlier click, because after resetAction() a click no longer
    // reaches the action.
    QCOMPARE(triggered.count(), 1);
}

void TestMButton::cancelableClick()
{
    ButtonWindow w;
    MAction action(QStringLiteral("Delete"), nullptr);
    action.setCheckable(true);
    auto* button = new MButton(&action, &w.window);
    bool cancel = true;
    // The handler writes its answer through the pointer during the signal, so the button can read
    // it before it decides whether to trigger. `cancel` is captured by reference, which lets the
    // test change the answer between clicks.
    connect(&action, &MAction::clicked, this, [&cancel](bool* cancelTrigger) { *cancelTrigger = cancel; });
    QSignalSpy triggered(&action, &QAction::triggered);
    click(button);
    QCOMPARE(triggered.count(), 0);
    QVERIFY(!action.isChecked());
    // A checkable button would normally toggle on a click, so a cancelled click must leave the
    // button unchecked as well as the action.
    QVERIFY(!button->isChecked());
    cancel = false;
    click(button);
    QCOMPARE(triggered.count(), 1);
    QVERIFY(action.isChecked());
    QVERIFY(button->isChecked());
}

void TestMButton::actionDestroyedAndReplaced()
{
    ButtonWindow w;
    auto* button = new MButton(&w.window);
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    {
        QAction doomed(QStringLiteral("Doomed"), nullptr);
        doomed.setCheckable(true);
        doomed.setChecked(true);
        doomed.setEnabled(false);
        // The action dies at the end of this block while the button still uses it. The button must
        // drop its pointer but keep the last state it took over: checked, disabled and labelled
        // \"Doomed\".
        button->setAction(&doomed, true);
    }
    QVERIFY(!button->action());
    QVERIFY(button->isChecked() && !button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Doomed"));

    // One action after another: only the current one triggers, once per click.
    QAction first(QStringLiteral("First"), nullptr);
    QAction second(QStringLiteral("Second"), nullptr);
    QSignalSpy firstTriggered(&first, &QAction::triggered);
    QSignalSpy secondTriggered(&second, &QAction::triggered);
    // Each action is set twice on purpose. If old connections survived a replacement, the single
    // click would trigger `first` as well and `second` twice; the expected counts are 0 and 1.
    button->setAction(&first, false);
    button->resetAction();
    button->setAction(&second, false);
    button->setAction(&first, false);
    button->setAction(&second, false);
    click(button);
    QCOMPARE(firstTriggered.count(), 0);
    QCOMPARE(secondTriggered.count(), 1);

    // An action the button owns goes with it.
    QPointer<QAction> owned = new QAction(QStringLiteral("Owned"), button);
    button->setAction(owned, false);
    button->resetAction();
    QVERIFY(owned.isNull());
}

void TestMButton::hiddenOwnerSilencesAction()
{
    ButtonWindow w;
    auto* button = new MButton(&w.window);
    auto* action = new QAction(QStringLiteral("Owned"), button);
    button->setAction(action, false);
    button->show();
    QSignalSpy triggered(action, &QAction::triggered);
    button->hide();
    // The trigger comes straight from the action, without a click, so it is the hidden state of
    // the owning button that holds the signal back. Showing the button again restores it.
    action->trigger();
    QCOMPARE(triggered.count(), 0);
    button->show();
    action->trigger();
    QCOMPARE(triggered.count(), 1);
    // The raw pointer dangles once the button is deleted, as a QObject deletes its children, so
    // the check needs a guard created beforehand.
    QPointer<QAction> guard(action);
    delete button;
    QVERIFY(guard.isNull());
}

void TestMButton::imageCacheAndScaling()
{
    ButtonWindow w;
    auto* button = new MButton(QStringLiteral("Cache"), &w.window);
    button->show();
    const QSize hint = button->sizeHint();
    button->resize(hint);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    // Repainting and grabbing at the hinted size must reuse the composed image, so this key has to
    // survive both.
    const qint64 key = button->image().cacheKey();
    button->repaint();
    button->grab();
    QCOMPARE(button->image().cacheKey(), key); // painting does not compose anew

    button->resize(hint + QSize(1, 1));
    QImage grabbed = button->grab().toImage();
    const QColor background = grabbed.pixelColor(0, 0); // outside the rounded corner
    // The last column is the one extra pixel beyond the hinted width. It shows background only if
    // the image was not stretched to cover it.
    QCOMPARE(grabbed.pixelColor(grabbed.width() - 1, hint.height() / 2), background); // drawn unscaled

    button->resize(hint + QSize(30, 0));
    grabbed = button->grab().toImage();
    // Both samples lie 8 px in from an edge, inside the 12 px side margin, so they show plain
    // fill. With 30 px of extra width and no stretching, the right one would lie outside the
    // picture.
    QCOMPARE(grabbed.pixelColor(grabbed.width() - 8, hint.height() / 2), grabbed.pixelColor(8, hint.height() / 2)); // stretched
    QCOMPARE(button->image().cacheKey(), key); // the cache keeps the unscaled image

    button->setEnabled(false);
    QVERIFY(button->image().cacheKey() != key); // a state change drops it
}

void TestMButton::hiddenButtonIsComposedOnceForItsSize()
{
    // Counts the compositions: each asks the style for its margins once.
    class CountingStyle : public MButtonStyleBase
    {
    public:
        // The method is const in the base class, so the counter below has to be mutable.
        QMargins contentMargins() const override
        {
            ++compositions;
            return MButtonStyleBase::contentMargins();
        }
        mutable int compositions = 0;
    };
    // Declared before `owner`, so it is destroyed after the button that uses it.
    CountingStyle style;
    auto owner = std::make_unique<QWidget>();
    auto& button = *new MButton(QStringLiteral("Room"), owner.get());
    button.setButtonStyle(&style);
    // Setting the style may already have asked for margins, so counting starts here. The three
    // size queries that follow must together cost one composition.
    style.compositions = 0;
    const QSize first = button.sizeHint();
    QCOMPARE(button.sizeHint(), first);
    QCOMPARE(button.minimumSizeHint(), first);
    QCOMPARE(style.compositions, 1);

    // Whatever changes the look changes the size the layouts get.
    button.setText(QStringLiteral("Room with a longer name"));
    const QSize longer = button.sizeHint();
    QVERIFY(longer.width() > first.width());
    QCOMPARE(button.sizeHint(), longer);
    QCOMPARE(style.compositions, 2);
    QFont font = button.font();
    font.setPointSizeF(font.pointSizeF() * 2);
    button.setFont(font);
    QVERIFY(button.sizeHint().height() > longer.height());
    emit style.changed();
    button.sizeHint();
    // The new text took the count to 2, the larger font to 3 and the style's changed signal to 4.
    // Each is composed only when the size is next asked for.
    QCOMPARE(style.compositions, 4);

    // Shown, it measures the image it paints.
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
    const int beforePaint = style.compositions;
    button.grab();
    // The image may hold more pixels than its logical size on a high-density screen, so the hint
    // is compared with the device-independent size.
    QCOMPARE(button.sizeHint(), button.image().deviceIndependentSize().toSize());
    QVERIFY(style.compositions <= beforePaint + 1);
}

void TestMButton::buttonsOfOneLookShareTheirImage_data()
{
    QTest::addColumn<QString>("change");
    // The row name doubles as the data value, and the test picks the change by comparing this
    // string. A new row also needs its own branch in `apply`.
    for (const char* change :
         {"text", "text hidden", "font", "icon", "hovered", "disabled", "focused", "dark palette", "style"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void TestMButton::buttonsOfOneLookShareTheirImage()
{
    // Every room's tool bar shows buttons of the same looks: each look is
    // composed once and shared, and whatever changes a look after the
    // buttons were made gives the changed button a picture of its own.
    QFETCH(QString, change);
    ButtonWindow w;
    MPalette palette;
    MPalette::attach(&palette, &w.window);
    auto* layout = new QVBoxLayout(&w.window);
    // Something else keeps the keyboard focus: a focused button looks framed.
    auto* focusHolder = new QWidget(&w.window);
    focusHolder->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(focusHolder);
    focusHolder->setFocus();
    MButton* buttons[2];
    // The loop variable is a reference to the array slot, so the new buttons end up in `buttons`.
    for (MButton*& button : buttons) {
        button = new MButton(Glyphs::copyText(), QStringLiteral("Copy"), &w.window);
        layout->addWidget(button);
    }
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const QImage before = buttons[0]->image();
    QCOMPARE(buttons[1]->image().cacheKey(), before.cacheKey());

    const auto apply = [&](MButton* button) {
        if (change == "text") {
            button->setText(QStringLiteral("Cop"));
        } else if (change == "text hidden") {
            button->setTextVisible(false);
        } else if (change == "font") {
            QFont font = button->font();
            font.setBold(true);
            button->setFont(font);
        } else if (change == "icon") {
            button->setIcon(Glyphs::undo());
        } else if (change == "hovered") {
            hoverEnter(button);
        } else if (change == "disabled") {
            button->setEnabled(false);
        } else if (change == "focused") {
            w.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w.window));
            button->setFocus();
            QVERIFY(button->hasFocus());
        } else if (change == "dark palette") {
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        } else if (change == "style") {
            button->setButtonStyle(MButtonStyleLight::instance());
        }
    };
    apply(buttons[0]);
    const QImage changed = buttons[0]->image();
    QVERIFY(changed.cacheKey() != before.cacheKey());
    // A new key alone could come from composing the same picture again, so the pixels are compared
    // too.
    QVERIFY(changed != before);
    QCOMPARE(buttons[0]->sizeHint(), changed.deviceIndependentSize().toSize());
    if (change == "dark palette")
        QCOMPARE(buttons[1]->image().cacheKey(), changed.cacheKey()); // the palette is the window's
    else
        QCOMPARE(buttons[1]->image().cacheKey(), before.cacheKey());
    // The window is already active, so the second button only has to take the focus, which moves
    // it away from the first. In each case it must then get the image composed for the first
    // button's look.
    if (change == "focused")
        buttons[1]->setFocus();
    else
        apply(buttons[1]);
    QCOMPARE(buttons[1]->image().cacheKey(), changed.cacheKey());
}

// The class with Q_OBJECT is defined in this .cpp file, so its generated moc code has to be
// included here, after the class.
OC_TEST_MAIN(TestMButton)
#include "tst_MButton.moc"
