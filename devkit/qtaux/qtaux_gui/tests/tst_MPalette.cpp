/*
 * Builds light and dark palettes from a base colour and checks every layer that comes out of it:
 * the background and text shades, the named and derived colours, the QPalette roles and the state
 * colours. Expected values are either literal or computed from other colours of the same palette,
 * so a changed shade can show up in several tests. The later tests cover how a palette is attached
 * to a QObject, found through its parents, and how long the connecting object lives.
 */
#include "qtaux_gui/ColorUtil.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/MPalettePointer.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

class TestMPalette : public QObject
{
    Q_OBJECT

private slots:
    void shadeAlphas_data();
    void shadeAlphas();
    void namedColors_data();
    void namedColors();
    void derivedColors_data();
    void derivedColors();
    void defaultPalette();
    void darkFlagFollowsTheShades_data();
    void darkFlagFollowsTheShades();
    void qPaletteRoles_data();
    void qPaletteRoles();
    void buildEmitsChangedAfterEverythingIsUpdated();
    void referencesFollowRebuilds();
    void levelOutOfRangeIsClamped_data();
    void levelOutOfRangeIsClamped();
    void stateColor_data();
    void stateColor();
    void validationColor();
    void lookupThroughParents();
    void firstAttachedPaletteStaysInForce();
    void pointerLifetime();
};

namespace tst_mpalette_cpp {

// QColor's own QRgb constructor drops the alpha; fromRgba() keeps it, which the translucent shades
// in the tables need.
QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

} // namespace tst_mpalette_cpp

void TestMPalette::shadeAlphas_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QList<int>>("backgroundAlphas");
    QTest::addColumn<QList<int>>("textAlphas");
    // One entry per level from 0 to 9, since the test indexes both lists by level. Background
    // overlays fade slowly, text much faster, so level 0 has the strongest contrast.
    QTest::newRow("light") << false << QList<int>{255, 245, 235, 226, 217, 208, 200, 192, 184, 177}
                           << QList<int>{255, 170, 113, 76, 50, 34, 22, 15, 10, 7};
    QTest::newRow("dark") << true << QList<int>{255, 207, 186, 167, 151, 136, 122, 110, 99, 89}
                          << QList<int>{255, 170, 113, 75, 50, 33, 22, 14, 9, 6};
}

void TestMPalette::shadeAlphas()
{
    QFETCH(bool, dark);
    QFETCH(QList<int>, backgroundAlphas);
    QFETCH(QList<int>, textAlphas);
    MPalette palette;
    // White over black (light) or black over white (dark) shows the overlay
    // alpha in every channel.
    if (dark)
        palette.buildDark(Qt::white);
    else
        palette.buildLight(Qt::black);
    for (int level = 0; level < 10; ++level) {
        // Light: white with alpha 235 over black gives red 235, the alpha itself. Dark: black with
        // alpha 207 over white leaves 48, so the alpha is 255 - 48 = 207.
        const int overlay = dark ? 255 - palette.bg(level).red() : palette.bg(level).red();
        QCOMPARE(overlay, backgroundAlphas[level]);
        // Backgrounds are already blended with the base and opaque, whereas text colours keep
        // their alpha and blend with whatever they are painted on.
        QCOMPARE(palette.bg(level).alpha(), 255);
        const QColor expectedText = dark ? QColor(255, 255, 255, textAlphas[level]) : QColor(0, 0, 0, textAlphas[level]);
        QCOMPARE(palette.text(level), expectedText);
    }
    // The numbered accessors are spot-checked against the ones taking a level; they have to agree.
    QCOMPARE(palette.bg0(), palette.bg(0));
    QCOMPARE(palette.bg9(), palette.bg(9));
    QCOMPARE(palette.text3(), palette.text(3));
}

void TestMPalette::namedColors_data()
{
    using tst_mpalette_cpp::argb;
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QList<QColor>>("expected");
    // accent, shade1, shade2, link, linkVisited, shade3, blue, green, indigo,
    // orange, pink, purple, red, skyBlue, yellow, magenta, gray .. gray6.
    QTest::newRow("light") << false << QList<QColor>{argb(0xFF419FD9), argb(0x20000000), argb(0x15000000), argb(0xFF168ACD), argb(0xFF6716CD), argb(0x80000000), argb(0xFF007AFF), argb(0xFF34C759), argb(0xFF5856D6), argb(0xFFFF9500), argb(0xFFFF2D55), argb(0xFFAF52DE), argb(0xFFFF3B30), argb(0xFF5AC8FA), argb(0xFFFFCC00), argb(0xFFFF00FF), argb(0xFF8E8E93), argb(0xFFAEAEB2), argb(0xFFC7C7CC), argb(0xFFD1D1D6), argb(0xFFE5E5EA), argb(0xFFF2F2F7)};
    QTest::newRow("dark") << true << QList<QColor>{argb(0xFF1966B3), argb(0x20FFFFFF), argb(0x15FFFFFF), argb(0xFF54A9F3), argb(0xFF8454F3), argb(0x80FFFFFF), argb(0xFF0A84FF), argb(0xFF30D158), argb(0xFF5E5CE6), argb(0xFFFF9F0A), argb(0xFFFF375F), argb(0xFFBF5AF2), argb(0xFFFF453A), argb(0xFF64D2FF), argb(0xFFFFD60A), argb(0xFFFF00FF), argb(0xFF8E8E93), argb(0xFF636366), argb(0xFF48484A), argb(0xFF3A3A3C), argb(0xFF2C2C2E), argb(0xFF1C1C1E)};
}

void TestMPalette::namedColors()
{
    QFETCH(bool, dark);
    QFETCH(QList<QColor>, expected);
    MPalette palette;
    const QColor base(0x33, 0x66, 0x99);
    dark ? palette.buildDark(base) : palette.buildLight(base);
    // The order has to match the rows of the table, as the colours are compared by index only.
    const QList<QColor> actual{
        palette.accent(), palette.shade1(), palette.shade2(), palette.link(), palette.linkVisited(),
        palette.shade3(), palette.blue(), palette.green(), palette.indigo(), palette.orange(),
        palette.pink(), palette.purple(), palette.red(), palette.skyBlue(), palette.yellow(),
        palette.magenta(), palette.gray(), palette.gray2(), palette.gray3(), palette.gray4(),
        palette.gray5(), palette.gray6()};
    QCOMPARE(actual.size(), expected.size());
    // Comparing one by one lets the failure message give the index and the actual colour with its
    // alpha.
    for (qsizetype i = 0; i < actual.size(); ++i)
        QVERIFY2(actual[i] == expected[i], qPrintable(QString::number(i) + ": " + actual[i].name(QColor::HexArgb)));
    QCOMPARE(palette.baseColor(), base);
}

void TestMPalette::derivedColors_data()
{
    // The rows are shared with qPaletteRoles; they have to provide a bool column called dark, as
    // the test fetches it by that name.
    rendering::addPaletteRows();
}

void TestMPalette::derivedColors()
{
    QFETCH(bool, dark);
    MPalette palette;
    // A clearly coloured base matters here: a grey one has no saturation to lose, and
    // desaturatedBg6() would then equal bg6().
    const QColor base(0x33, 0x66, 0xCC);
    dark ? palette.buildDark(base) : palette.buildLight(base);
    const QColor accent = palette.accent();
    QCOMPARE(palette.accentText(), dark ? accent.lighter(240) : accent.darker(180));
    // The selection is the accent at alpha 76, about 30 %, so what lies beneath it stays visible.
    QCOMPARE(palette.selection(), QColor(accent.red(), accent.green(), accent.blue(), 76));
    QCOMPARE(palette.desaturatedBg6(), HslFilter(0, dark ? -30 : -40, 0).apply(palette.bg6()));
    QVERIFY(palette.desaturatedBg6() != palette.bg6());
    // The shades lie between the overlay and the base colour.
    QCOMPARE(palette.bg0(), dark ? QColor(0, 0, 0) : QColor(255, 255, 255));
    // 89 and 177 are the level 9 alphas from shadeAlphas; the base is the lower layer and the
    // overlay goes on top.
    QCOMPARE(palette.bg9(), ColorUtil::blend(base, dark ? QColor(0, 0, 0, 89) : QColor(255, 255, 255, 177)));
}

void TestMPalette::defaultPalette()
{
    using tst_mpalette_cpp::argb;
    MPalette* palette = MPalette::defaultPalette();
    QVERIFY(palette);
    // Every call returns the same object, and it has no parent that could delete it. Rebuilding it
    // in one test would change it for the tests that follow.
    QCOMPARE(MPalette::defaultPalette(), palette);
    QVERIFY(!palette->parent());
    QCOMPARE(palette->baseColor(), QColor(0x80, 0x80, 0x80));
    QCOMPARE(palette->bg0(), QColor(255, 255, 255));
    QCOMPARE(palette->text0(), QColor(0, 0, 0, 255));
    // The same accent as in the light row of namedColors, although the base differs: the accent
    // does not come from the base colour.
    QCOMPARE(palette->accent(), argb(0xFF419FD9));
    QVERIFY(!palette->isDark());
}

void TestMPalette::darkFlagFollowsTheShades_data()
{
    QTest::addColumn<bool>("darkBuild");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<bool>("isDark");
    QTest::newRow("light from grey") << false << QColor(0x80, 0x80, 0x80) << false;
    // The base colour is chosen to contradict the build: black built light is still light and
    // white built dark is still dark, because bg0 covers the base completely.
    QTest::newRow("light from black") << false << QColor(0, 0, 0) << false;
    QTest::newRow("dark from grey") << true << QColor(0x80, 0x80, 0x80) << true;
    QTest::newRow("dark from white") << true << QColor(255, 255, 255) << true;
    QTest::newRow("dark from saturated blue") << true << QColor(0, 0, 255) << true;
}

void TestMPalette::darkFlagFollowsTheShades()
{
    QFETCH(bool, darkBuild);
    QFETCH(QColor, base);
    QFETCH(bool, isDark);
    MPalette palette;
    darkBuild ? palette.buildDark(base) : palette.buildLight(base);
    QCOMPARE(palette.isDark(), isDark);
    if (darkBuild)
        QCOMPARE(palette.bg0(), QColor(0, 0, 0));
}

void TestMPalette::qPaletteRoles_data()
{
    rendering::addPaletteRows();
}

void TestMPalette::qPaletteRoles()
{
    using tst_mpalette_cpp::argb;
    QFETCH(bool, dark);
    MPalette palette;
    dark ? palette.buildDark(QColor(0x40, 0x70, 0xA0)) : palette.buildLight(QColor(0x40, 0x70, 0xA0));
    const QPalette& p = palette.qPalette();
    const QColor grey(0x80, 0x80, 0x80);
    const QList<QPalette::ColorGroup> groups{QPalette::Active, QPalette::Inactive, QPalette::Disabled};

    // A failing QCOMPARE returns only from this lambda, so the remaining roles are still checked
    // and the test is still marked as failed.
    auto inAllGroups = [&](QPalette::ColorRole role, const QColor& color) {
        for (QPalette::ColorGroup group : groups)
            QCOMPARE(p.color(group, role), color);
    };
    inAllGroups(QPalette::Window, palette.bg3());
    inAllGroups(QPalette::Button, palette.bg1());
    inAllGroups(QPalette::Link, palette.link());
    inAllGroups(QPalette::LinkVisited, palette.linkVisited());
    inAllGroups(QPalette::PlaceholderText, dark ? argb(0x80FFFFFF) : argb(0x80000000));
    inAllGroups(QPalette::ToolTipBase, dark ? palette.bg3() : argb(0xFFFFFFE0));
    // The light tooltip text lies halfway between the two strongest text levels, while the dark
    // one uses level 1 directly.
    inAllGroups(QPalette::ToolTipText, dark ? palette.text1() : ColorUtil::average({palette.text0(), palette.text1()}));
    inAllGroups(QPalette::Light, palette.bg0());
    inAllGroups(QPalette::Midlight, ColorUtil::average({palette.bg0(), palette.bg1()}));
    inAllGroups(QPalette::Mid, ColorUtil::average({palette.bg1(), palette.bg9()}));
    inAllGroups(QPalette::Dark, palette.bg9());
    inAllGroups(QPalette::Shadow, dark ? QColor(Qt::white) : QColor(Qt::black));
    inAllGroups(QPalette::BrightText, ColorUtil::inverted(palette.text0()));
    // The same mix as Midlight, so alternate rows differ only slightly from a light Base, which is
    // bg0.
    inAllGroups(QPalette::AlternateBase, ColorUtil::average({palette.bg0(), palette.bg1()}));

    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        QCOMPARE(p.color(QPalette::Active, role), palette.text0());
        QCOMPARE(p.color(QPalette::Inactive, role), palette.text0());
        QCOMPARE(p.color(QPalette::Disabled, role), grey);
    }
    QCOMPARE(p.color(QPalette::Active, QPalette::Base), dark ? palette.bg2() : palette.bg0());
    QCOMPARE(p.color(QPalette::Inactive, QPalette::Base), dark ? palette.bg2() : palette.bg0());
    // A disabled Base equals the Window colour bg3, so a disabled field loses its contrast with
    // the window around it.
    QCOMPARE(p.color(QPalette::Disabled, QPalette::Base), palette.bg3());
    QCOMPARE(p.color(QPalette::Active, QPalette::Highlight), palette.accent());
    QCOMPARE(p.color(QPalette::Inactive, QPalette::Highlight), palette.accent());
    // The disabled highlight is a background shade instead of the accent, so a disabled selection
    // is not coloured by the accent.
    QCOMPARE(p.color(QPalette::Disabled, QPalette::Highlight), dark ? palette.bg6() : palette.bg4());
    QCOMPARE(p.color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::white));
    QCOMPARE(p.color(QPalette::Inactive, QPalette::HighlightedText), QColor(Qt::white));
    QCOMPARE(p.color(QPalette::Disabled, QPalette::HighlightedText), grey);
}

void TestMPalette::buildEmitsChangedAfterEverythingIsUpdated()
{
    MPalette palette;
    bool darkWhenSignalled = false;
    QColor windowWhenSignalled;
    // Sender and receiver live in the same thread, so the lambda runs inside the build call and
    // sees the palette exactly as a listener would at the moment of the signal.
    connect(&palette, &MPalette::changed, this, [&] {
        darkWhenSignalled = palette.isDark();
        windowWhenSignalled = palette.qPalette().color(QPalette::Window);
    });
    QSignalSpy spy(&palette, &MPalette::changed);
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    QCOMPARE(spy.count(), 1);
    // The flag starts as false, so it is true only if the dark state was already set when
    // changed() was emitted. Emitting before the update would leave the old value here.
    QVERIFY(darkWhenSignalled);
    QCOMPARE(windowWhenSignalled, palette.bg3());
    palette.buildLight(QColor(0x80, 0x80, 0x80));
    QCOMPARE(spy.count(), 2);
    // The flag was true after the dark build; only a second signal, sent after the light values
    // were in place, can have reset it.
    QVERIFY(!darkWhenSignalled);
}

void TestMPalette::referencesFollowRebuilds()
{
    MPalette palette;
    // Both references are taken before the rebuild and read after it. A build therefore has to
    // assign to the existing colour objects; replacing the storage would leave such references
    // dangling.
    const QColor& background = palette.bg0();
    const QColor& text = palette.text(0);
    palette.buildDark(QColor(10, 20, 30));
    QCOMPARE(background, QColor(0, 0, 0));
    QCOMPARE(text, QColor(255, 255, 255));
}

void TestMPalette::levelOutOfRangeIsClamped_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("expectedLevel");
    // Levels run from 0 to 9; a value below goes to 0 and a value above to 9, however far off it
    // is.
    QTest::newRow("-1") << -1 << 0;
    QTest::newRow("10") << 10 << 9;
    QTest::newRow("very large") << 1000 << 9;
}

void TestMPalette::levelOutOfRangeIsClamped()
{
    QFETCH(int, level);
    QFETCH(int, expectedLevel);
    MPalette palette;
    // The test fails if the message does not appear. Each call uses up one expected message, so it
    // is announced again before text().
    QTest::ignoreMessage(QtCriticalMsg, "Wrong contrastLevel arg, out of range.");
    // Comparing addresses shows that the clamped call returns the very colour object of the
    // nearest level, not merely an equal colour.
    QCOMPARE(&palette.bg(level), &palette.bg(expectedLevel));
    QTest::ignoreMessage(QtCriticalMsg, "Wrong contrastLevel arg, out of range.");
    QCOMPARE(&palette.text(level), &palette.text(expectedLevel));
}

void TestMPalette::stateColor_data()
{
    using tst_mpalette_cpp::argb;
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QColor>("expected");
    // Dark colours are lightened with white at alpha 32, light ones darkened with black at alpha
    // 16, half as strong.
    const QColor lightOverlay = argb(0x20FFFFFF);
    const QColor darkOverlay = argb(0x10000000);
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    QTest::newRow("disabled is grey even when hovered and pressed")
        << QColor(255, 0, 0) << false << true << true << QColor(85, 85, 85);
    QTest::newRow("idle keeps the colour") << QColor(255, 0, 0) << true << false << false << QColor(255, 0, 0);
    QTest::newRow("hovered dark colour gets white")
        << black << true << true << false << ColorUtil::blend(black, lightOverlay);
    QTest::newRow("hovered and pressed gets it twice")
        << black << true << true << true << ColorUtil::blend({black, lightOverlay, lightOverlay});
    QTest::newRow("pressed light colour gets black")
        << white << true << false << true << ColorUtil::blend(white, darkOverlay);
    QTest::newRow("grey 128 counts as light")
        << QColor(128, 128, 128) << true << true << false << ColorUtil::blend(QColor(128, 128, 128), darkOverlay);
    QTest::newRow("grey 127 counts as dark")
        << QColor(127, 127, 127) << true << true << false << ColorUtil::blend(QColor(127, 127, 127), lightOverlay);
}

void TestMPalette::stateColor()
{
    QFETCH(QColor, color);
    QFETCH(bool, enabled);
    QFETCH(bool, hovered);
    QFETCH(bool, pressed);
    QFETCH(QColor, expected);
    QCOMPARE(MPalette().stateColor(color, enabled, hovered, pressed), expected);
}

void TestMPalette::validationColor()
{
    MPalette palette;
    QCOMPARE(palette.validationColor(true), palette.green());
    // Invalid input is marked with magenta, not with the palette's red.
    QCOMPARE(palette.validationColor(false), palette.magenta());
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    // A factor below 100 makes lighter() darken: the green of the dark palette drops from a value
    // of 209 to about 157, roughly three quarters.
    QCOMPARE(palette.validationColor(true), palette.green().lighter(75));
    QCOMPARE(palette.validationColor(false), palette.magenta().lighter(75));
    QVERIFY(palette.validationColor(true).value() < palette.green().value());
}

void TestMPalette::lookupThroughParents()
{
    // The palettes are declared before the objects they are attached to, so they outlive them when
    // the locals are destroyed in reverse order.
    MPalette a;
    MPalette b;
    QObject root;
    auto* child = new QObject(&root);
    auto* grandChild = new QObject(child);
    MPalette::attach(&a, &root);

    QCOMPARE(MPalette::fromObject(&root), &a);
    // Nothing is attached to the grandchild or its parent, so the search climbs to the root.
    QCOMPARE(MPalette::fromObject(grandChild), &a);

    // The nearest palette wins: b now covers the child and everything below it, while the root
    // keeps a.
    MPalette::attach(&b, child);
    QCOMPARE(MPalette::fromObject(child), &b);
    QCOMPARE(MPalette::fromObject(grandChild), &b);
    QCOMPARE(MPalette::fromObject(&root), &a);

    QObject orphan;
    // fromObject() falls back to the default palette and accepts a null object, so its callers get
    // a palette here; find() below returns null when nothing is attached.
    QCOMPARE(MPalette::fromObject(&orphan), MPalette::defaultPalette());
    QCOMPARE(MPalette::fromObject(nullptr), MPalette::defaultPalette());

    // Only children of the object's own chain count, not its descendants.
    QCOMPARE(MPalettePointer::find(grandChild)->palette(), &b);
    QCOMPARE(MPalettePointer::find(&orphan), nullptr);

    // A child that merely looks like a pointer is not one.
    QObject impostor;
    auto* namedAlike = new QObject(&impostor);
    namedAlike->setObjectName(QStringLiteral("MPalettePointer"));
    // A child that has only the object name must not be taken for one; the name alone is no proof
    // of the type.
    QCOMPARE(MPalette::fromObject(&impostor), MPalette::defaultPalette());
}

void TestMPalette::firstAttachedPaletteStaysInForce()
{
    MPalette a;
    MPalette b;
    QObject target;
    MPalette::attach(&a, &target);
    MPalette::attach(&b, &target);
    // Attaching a second palette to the same object does not replace the first. To change the
    // colours of such an object, rebuild its palette instead.
    QCOMPARE(MPalette::fromObject(&target), &a);
}

void TestMPalette::pointerLifetime()
{
    // A QPointer becomes null when its object is deleted, so the checks below can tell which of
    // the two objects is still alive.
    QPointer<MPalette> palette = new MPalette;
    QPointer<MPalettePointer> pointer;
    {
        QObject target;
        MPalette::attach(palette, &target);
        pointer = MPalettePointer::find(&target);
        QVERIFY(pointer);
        QCOMPARE(pointer->objectName(), QStringLiteral("MPalettePointer"));
        // The target owns the pointer object as its child, which ties the attachment to the
        // target's lifetime.
        QCOMPARE(pointer->parent(), &target);
    }
    // Leaving the block destroyed the target and the pointer with it. The palette belongs to
    // neither of them, so it survives and the test has to delete it.
    QVERIFY(!pointer);
    QVERIFY(palette);
    delete palette.data();
}

OC_TEST_GUI_MAIN(TestMPalette)
#include "tst_MPalette.moc"
