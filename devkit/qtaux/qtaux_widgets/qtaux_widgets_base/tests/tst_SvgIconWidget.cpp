/*
 * Checks the size hints and the rendered image of SvgIconWidget, reading the image pixel by pixel
 * for the tint and for the grey look when disabled. The widget renders its current state on
 * request, so each test changes one property and takes the image again.
 */
#include "qtaux_widgets_base/common/SvgIconWidget.h"

#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/MPalette.h"

#include "OcTest.h"

#include <QTest>

class TestSvgIconWidget : public QObject
{
    Q_OBJECT

private slots:
    void sizeHint();
    void tintAndDisabledLook();
};

void TestSvgIconWidget::sizeHint()
{
    SvgIconWidget widget(Glyphs::windowClose(), nullptr);
    QCOMPARE(widget.sizeHint(), QSize(16, 16));
    widget.setIconSize(QSize(24, 20));
    QCOMPARE(widget.minimumSizeHint(), QSize(24, 20));
    SvgIconWidget empty;
    // Given a real size so that the null image comes from the missing icon and not from an empty
    // area.
    empty.resize(16, 16);
    QVERIFY(empty.image().isNull());
}

void TestSvgIconWidget::tintAndDisabledLook()
{
    SvgIconWidget widget(Glyphs::squarePlus(), nullptr);
    widget.resize(16, 16);
    widget.setColor(QColor(200, 0, 0));
    const QImage tinted = widget.image();
    int opaque = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor color = tinted.pixelColor(x, y);
            // Faint edge pixels are left out, since colour read back at low alpha is imprecise.
            if (color.alpha() > 128) {
                ++opaque;
                QVERIFY(color.red() > 170 && color.green() < 30 && color.blue() < 30);
            }
        }
    }
    // Without this a blank image would pass, as the loop would have checked nothing.
    QVERIFY(opaque > 0);
    widget.setEnabled(false);
    const QImage disabled = widget.image();
    int maxAlpha = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor color = disabled.pixelColor(x, y);
            maxAlpha = std::max(maxAlpha, color.alpha());
            if (color.alpha() > 0)
                QCOMPARE(color.hslSaturation(), 0);
        }
    }
    QVERIFY(maxAlpha <= 103);
    widget.setEnabled(true);
    // Disabling must not lose the tint: enabled again, the image is the same pixel for pixel.
    QCOMPARE(widget.image(), tinted);
}

OC_TEST_MAIN(TestSvgIconWidget)

#include "tst_SvgIconWidget.moc"
