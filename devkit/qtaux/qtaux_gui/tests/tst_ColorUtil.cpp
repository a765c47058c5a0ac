/*
 * Checks the colour arithmetic of ColorUtil against hand-computed results: layering translucent
 * colours, averaging, inverting, telling light from dark and turning one colour towards another.
 * Qt Test pairs the slots by name: a slot ending in _data fills a table, and its partner runs once
 * per row and fetches the columns by name. Column names and types must therefore agree between the
 * two halves. Comparisons are exact apart from the rotation, which allows each colour channel to
 * be off by one.
 */
#include "qtaux_gui/ColorUtil.h"

#include "OcTest.h"
#include <QColor>
#include <QList>
#include <QTest>

class TestColorUtil : public QObject
{
    Q_OBJECT

private slots:
    void blendTwo_data();
    void blendTwo();
    void blendList_data();
    void blendList();
    void average_data();
    void average();
    void inverted_data();
    void inverted();
    void isLight_data();
    void isLight();
    void rotateTowards_data();
    void rotateTowards();
};

void TestColorUtil::blendTwo_data()
{
    QTest::addColumn<QColor>("bottom");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("transparent top keeps the bottom")
        << QColor(255, 255, 255) << QColor(0, 0, 0, 0) << QColor(255, 255, 255);
    QTest::newRow("opaque top replaces the bottom")
        << QColor(10, 20, 30, 40) << QColor(200, 100, 50) << QColor(200, 100, 50);
    // A bottom of alpha 0 carries no weight, so its red must not bleed into the result.
    QTest::newRow("over a transparent bottom the top stays")
        << QColor(255, 0, 0, 0) << QColor(0, 0, 0, 128) << QColor(0, 0, 0, 128);
    // Alpha 128 is 128/255 = 0.502, which leaves 255 * 0.498 = 127 of the white.
    QTest::newRow("half black over white is mid grey")
        << QColor(255, 255, 255) << QColor(0, 0, 0, 128) << QColor(127, 127, 127);
    // The top covers half and the bottom fills half of the rest: alpha 0.5 + 0.5 * 0.5 = 0.75.
    // Divided by that alpha, red weighs 0.25 / 0.75 = 1/3 and blue 0.5 / 0.75 = 2/3.
    QTest::newRow("two translucent layers add up their alphas")
        << QColor::fromRgbF(1, 0, 0, 0.5f) << QColor::fromRgbF(0, 0, 1, 0.5f)
        << QColor::fromRgbF(1.0f / 3, 0, 2.0f / 3, 0.75f);
}

void TestColorUtil::blendTwo()
{
    QFETCH(QColor, bottom);
    QFETCH(QColor, top);
    QFETCH(QColor, expected);
    QCOMPARE(ColorUtil::blend(bottom, top).rgba(), expected.rgba());
}

void TestColorUtil::blendList_data()
{
    QTest::addColumn<QList<QColor>>("colors");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("empty") << QList<QColor>{} << QColor();
    QTest::newRow("one colour") << QList<QColor>{QColor(1, 2, 3, 4)} << QColor(1, 2, 3, 4);
    QTest::newRow("the last colour ends on top")
        << QList<QColor>{QColor(255, 255, 255), QColor(255, 0, 0, 128), QColor(0, 0, 255)} << QColor(0, 0, 255);
    // Half white over black gives 128; the fully transparent black on top then changes nothing.
    QTest::newRow("layers compose in order")
        << QList<QColor>{QColor(0, 0, 0), QColor::fromRgbF(1, 1, 1, 0.5f), QColor(0, 0, 0, 0)}
        << QColor(128, 128, 128);
}

void TestColorUtil::blendList()
{
    QFETCH(QList<QColor>, colors);
    QFETCH(QColor, expected);
    const QColor result = ColorUtil::blend(colors);
    // Validity is compared by itself because an invalid QColor reports the rgba value of opaque
    // black, so rgba alone could not tell the two apart.
    QCOMPARE(result.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(result.rgba(), expected.rgba());
    // The pointer-and-count form has to agree with the list form, for the empty list too.
    QCOMPARE(ColorUtil::blend(colors.constData(), colors.size()), result);
}

void TestColorUtil::average_data()
{
    QTest::addColumn<QList<QColor>>("colors");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("empty") << QList<QColor>{} << QColor();
    // 255 / 2 = 127.5 is cut to 127, not rounded up.
    QTest::newRow("black and white") << QList<QColor>{Qt::black, Qt::white} << QColor(127, 127, 127);
    // Blue is (30 + 61 + 90) / 3 = 60.33, cut to 60. The alphas 0, 100 and 7 neither weight the
    // channels nor reach the result, which is opaque.
    QTest::newRow("alphas play no part")
        << QList<QColor>{QColor(10, 20, 30, 0), QColor(20, 40, 61, 100), QColor(30, 60, 90, 7)}
        << QColor(20, 40, 60, 255);
}

void TestColorUtil::average()
{
    QFETCH(QList<QColor>, colors);
    QFETCH(QColor, expected);
    QCOMPARE(ColorUtil::average(colors), expected);
}

void TestColorUtil::inverted_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("expected");
    // Each colour channel becomes 255 minus itself, 10 to 245 for example, while the alpha of 40
    // is left alone.
    QTest::newRow("keeps the alpha") << QColor(10, 20, 30, 40) << QColor(245, 235, 225, 40);
    QTest::newRow("black to white") << QColor(0, 0, 0) << QColor(255, 255, 255);
    QTest::newRow("invalid stays invalid") << QColor() << QColor();
}

void TestColorUtil::inverted()
{
    QFETCH(QColor, color);
    QFETCH(QColor, expected);
    QCOMPARE(ColorUtil::inverted(color), expected);
}

void TestColorUtil::isLight_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("light");
    // This row and the next pin the threshold for greys: it lies between 128 and 129.
    QTest::newRow("grey 128 is not light") << QColor(128, 128, 128) << false;
    QTest::newRow("grey 129 is light") << QColor(129, 129, 129) << true;
    // Yellow and red have the same HSL lightness and the same HSV value, so neither measure could
    // give the two answers expected here.
    QTest::newRow("pure yellow is light") << QColor(255, 255, 0) << true;
    QTest::newRow("pure red is dark") << QColor(255, 0, 0) << false;
}

void TestColorUtil::isLight()
{
    QFETCH(QColor, color);
    QFETCH(bool, light);
    QCOMPARE(ColorUtil::isLight(color), light);
}

void TestColorUtil::rotateTowards_data()
{
    QTest::addColumn<QColor>("from");
    QTest::addColumn<QColor>("to");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("no turn keeps the colour and its alpha")
        << QColor(255, 0, 0, 90) << QColor(0, 255, 0) << 0.0 << QColor(255, 0, 0, 90);
    QTest::newRow("a full turn reaches the other hue")
        << QColor(255, 0, 0) << QColor(0, 255, 0) << 1.0 << QColor(0, 255, 0);
    // A straight mix would give about 128 per channel. A turn of 45 degrees between the red and
    // green axes keeps the distance from black instead: 255 * 0.707 = 180.
    QTest::newRow("half a turn lies between")
        << QColor(255, 0, 0) << QColor(0, 255, 0) << 0.5 << QColor(180, 180, 0);
    QTest::newRow("fractions beyond 1 count as 1")
        << QColor(255, 0, 0) << QColor(0, 0, 255) << 7.0 << QColor(0, 0, 255);
}

void TestColorUtil::rotateTowards()
{
    QFETCH(QColor, from);
    QFETCH(QColor, to);
    QFETCH(double, fraction);
    QFETCH(QColor, expected);
    const QColor result = ColorUtil::rotateTowards(from, to, fraction);
    // The colour channels may be off by one from rounding; the alpha is compared exactly below.
    QVERIFY2(qAbs(result.red() - expected.red()) <= 1 && qAbs(result.green() - expected.green()) <= 1
                 && qAbs(result.blue() - expected.blue()) <= 1,
             qPrintable(result.name()));
    QCOMPARE(result.alpha(), expected.alpha());
}

OC_TEST_GUILESS_MAIN(TestColorUtil)
#include "tst_ColorUtil.moc"
