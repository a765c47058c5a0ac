#include "emoticons_core/Emoticon.h"
#include "emoticons_core/EmoticonList.h"
#include "emoticons_gui/impl/EmoticonRendererImpl.h"

#include <QSvgRenderer>
#include "OcTest.h"
#include <QTest>

using emoticons_impl::EmoticonRendererImpl;

class TestEmoticonImages : public QObject
{
    Q_OBJECT

private slots:
    void everyImageIsASquareSvg();
    void everyEmoticonRendersVisibly();

private:
    static int opaquePixels(const QImage& image);
};

int TestEmoticonImages::opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return count;
}

void TestEmoticonImages::everyImageIsASquareSvg()
{
    for (const Emoticon* emoticon : EmoticonList::instance()->emoticons()) {
        const auto renderer =
            EmoticonRendererImpl::createRendererFromFile(":/svg_emoticons_impl/" + emoticon->svgFileName());
        QVERIFY2(renderer, qPrintable(emoticon->id()));
        QVERIFY2(renderer->defaultSize().height() > 0, qPrintable(emoticon->id()));
        QCOMPARE(renderer->defaultSize().width(), renderer->defaultSize().height());
    }
}

void TestEmoticonImages::everyEmoticonRendersVisibly()
{
    EmoticonRendererImpl renderer;
    for (const Emoticon* emoticon : EmoticonList::instance()->emoticons()) {
        const QImage image = renderer.render(emoticon, 24);
        QVERIFY2(!image.isNull(), qPrintable(emoticon->id()));
        QCOMPARE(image.size(), QSize(24, 24));
        // A picture covers a good part of its square, not just a speck.
        QVERIFY2(opaquePixels(image) >= 24 * 24 / 10, qPrintable(emoticon->id()));
    }
}

OC_TEST_GUI_MAIN(TestEmoticonImages)
#include "tst_EmoticonImages.moc"
