/*
 * Checks an action whose icon is drawn from an SVG glyph in the colours of a palette, and static
 * helpers that accept any QAction. The number of changed signals is the main measure: one for a
 * real change, none when a value is set again. In the palette tests the palette is attached to the
 * object that is the action's parent.
 */
#include "qtaux_widgets_base/mbutton/MAction.h"

#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/MPalette.h"

#include "OcTest.h"
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

class TestMAction : public QObject
{
    Q_OBJECT

private slots:
    void nullIconStaysNull();
    void sameIconChangesNothing();
    void iconFollowsPalette();
    void destructiveFlag();
    void staticsOnAnyAction();
    void iconImage_data();
    void iconImage();
};

void TestMAction::nullIconStaysNull()
{
    QObject holder;
    MPalette palette;
    MPalette::attach(&palette, &holder);
    // Declared after its parent, the action is destroyed first, so the parent never tries to
    // delete an object on the stack.
    MAction action(QStringLiteral("Nothing"), &holder);
    QVERIFY(action.icon().isNull());
    // A new palette redraws icons, but it must not make one where no glyph was set.
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    QVERIFY(action.icon().isNull());
    QVERIFY(action.svgIcon().isNull());
}

void TestMAction::sameIconChangesNothing()
{
    MAction action(Glyphs::cut(), QStringLiteral("Cut"), nullptr);
    QSignalSpy changed(&action, &QAction::changed);
    // The key identifies the icon's content, so an equal key afterwards shows that the icon was
    // not built again.
    const qint64 key = action.icon().cacheKey();
    action.setIcon(Glyphs::cut());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(action.icon().cacheKey(), key);
    action.setIcon(Glyphs::paste());
    QCOMPARE(changed.count(), 1);
    QVERIFY(action.svgIcon() == Glyphs::paste());
}

void TestMAction::iconFollowsPalette()
{
    QObject holder;
    MPalette palette;
    MPalette::attach(&palette, &holder);
    MAction action(Glyphs::copyText(), QStringLiteral("Copy"), &holder);
    QSignalSpy changed(&action, &QAction::changed);
    const QImage light = action.icon().pixmap(QSize(16, 16)).toImage();
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    // One signal per palette change is enough for whatever shows the action to update itself.
    QCOMPARE(changed.count(), 1);
    const QImage dark = action.icon().pixmap(QSize(16, 16)).toImage();
    // The glyph is the same, so the images can differ only through the palette.
    QVERIFY(light != dark);
}

void TestMAction::destructiveFlag()
{
    MAction action(QStringLiteral("Delete"), nullptr);
    QSignalSpy changed(&action, &QAction::changed);
    // False is already the initial value, so no signal may come.
    action.setDestructive(false);
    QCOMPARE(changed.count(), 0);
    action.setDestructive(true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(action.isDestructive());
    QVERIFY(MAction::isDestructive(&action));
}

void TestMAction::staticsOnAnyAction()
{
    QAction plain(QStringLiteral("Plain"), nullptr);
    QVERIFY(!MAction::isDestructive(&plain));
    // Null is accepted and treated like an action without the flag.
    QVERIFY(!MAction::isDestructive(nullptr));
    QVERIFY(MAction::svgIcon(&plain).isNull());
    QVERIFY(MAction::svgIcon(nullptr).isNull());
    QCOMPARE(&MAction::svgIcon(&plain), &MAction::svgIcon(nullptr)); // one shared null icon
}

void TestMAction::iconImage_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("1.0") << 1.0 << QSize(20, 20);
    // The size asked for is in logical pixels, so 20 at a ratio of 1.5 gives 30 real ones.
    QTest::newRow("1.5") << 1.5 << QSize(30, 30);
    QTest::newRow("2.0") << 2.0 << QSize(40, 40);
}

void TestMAction::iconImage()
{
    QFETCH(double, ratio);
    QFETCH(QSize, pixels);
    MAction svg(Glyphs::undo(), QStringLiteral("Undo"), nullptr);
    const QImage image = MAction::iconImage(&svg, QSize(20, 20), ratio);
    QCOMPARE(image.size(), pixels);
    QCOMPARE(image.devicePixelRatio(), ratio);

    QAction plain(QStringLiteral("Plain"), nullptr);
    // An action without an icon gives a null image and not an empty one of the requested size.
    QVERIFY(MAction::iconImage(&plain, QSize(20, 20), ratio).isNull());

    // The source is only 8 by 8, smaller than each requested size, yet the image must come out at
    // full size.
    QPixmap red(8, 8);
    red.fill(Qt::red);
    plain.setIcon(QIcon(red));
    const QImage fromIcon = MAction::iconImage(&plain, QSize(20, 20), ratio);
    QCOMPARE(fromIcon.size(), pixels);
    // The middle pixel is read because the edges may be blended or left clear.
    QCOMPARE(fromIcon.pixelColor(pixels.width() / 2, pixels.height() / 2), QColor(Qt::red));
}

OC_TEST_MAIN(TestMAction)
#include "tst_MAction.moc"
