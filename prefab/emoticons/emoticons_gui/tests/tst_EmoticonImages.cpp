/*
 * Checks the whole set of emoticon pictures in the resources rather than samples. Two tests walk
 * through EmoticonList: one loads each SVG and looks at its default size, the other draws each
 * emoticon through a shared EmoticonRendererImpl and counts visible pixels. The last test takes a
 * few emoticons by id and compares the icon they hand out with the file's bytes.
 */
#include "emoticons_core/Emoticon.h"
#include "emoticons_core/EmoticonList.h"
#include "emoticons_gui/impl/EmoticonRendererImpl.h"
#include "qtaux_gui/SvgIcon.h"

#include <QFile>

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
    void svgIconIsTheEmoticonsImage_data();
    void svgIconIsTheEmoticonsImage();

private:
    static int opaquePixels(const QImage& image);
};

// Counts every pixel with an alpha above 0, so half-transparent edges count too. A null image has
// no rows and gives 0.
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
        // Without this, a default size of 0 x 0 would pass as a square.
        QVERIFY2(renderer->defaultSize().height() > 0, qPrintable(emoticon->id()));
        QCOMPARE(renderer->defaultSize().width(), renderer->defaultSize().height());
    }
}

void TestEmoticonImages::everyEmoticonRendersVisibly()
{
    // One renderer serves the whole list, so a mix-up of cached pictures between emoticons
    // wouldn't show here, only an empty or wrongly sized one.
    EmoticonRendererImpl renderer;
    for (const Emoticon* emoticon : EmoticonList::instance()->emoticons()) {
        const QImage image = renderer.render(emoticon, 24);
        QVERIFY2(!image.isNull(), qPrintable(emoticon->id()));
        QCOMPARE(image.size(), QSize(24, 24));
        // A picture covers a good part of its square, not just a speck.
        QVERIFY2(opaquePixels(image) >= 24 * 24 / 10, qPrintable(emoticon->id()));
    }
}

void TestEmoticonImages::svgIconIsTheEmoticonsImage_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("file");
    QTest::newRow("smile") << "grinning-face"
                           << "01-smiles/grinning-face.svg";
    QTest::newRow("animal") << "monkey-face"
                            << "02-animals-and-nature/monkey-face.svg";
    QTest::newRow("symbol") << "warning"
                            << "07-symbols/warning.svg";
    // The file name can't be derived from the id in this row, so the icon has to go by the
    // emoticon's stored file name.
    QTest::newRow("file named apart from its id") << "thumbs-up"
                                                  << "08-hand-signs/thumbs-up-sign.svg";
}

void TestEmoticonImages::svgIconIsTheEmoticonsImage()
{
    QFETCH(QString, id);
    QFETCH(QString, file);
    // Stays null if no emoticon has the id, which the check after the loop reports before the
    // pointer is used.
    const Emoticon* emoticon = nullptr;
    for (const Emoticon* candidate : EmoticonList::instance()->emoticons()) {
        if (candidate->id() == id)
            emoticon = candidate;
    }
    QVERIFY(emoticon != nullptr);
    const SvgIcon icon = emoticon->svgIcon();
    QVERIFY(!icon.isNull());
    QFile image(":/svg_emoticons_impl/" + file);
    QVERIFY(image.open(QIODevice::ReadOnly));
    QCOMPARE(icon.data(), image.readAll());
    // Ignoring the aspect ratio makes the result exactly the size asked for.
    const QImage drawn = icon.toImage(QSize(24, 24), Qt::IgnoreAspectRatio);
    QCOMPARE(drawn.size(), QSize(24, 24));
    // 24 * 24 / 10 is 57 in whole numbers, the same threshold as for the renderer's pictures.
    QVERIFY(opaquePixels(drawn) >= 24 * 24 / 10);
}

OC_TEST_GUI_MAIN(TestEmoticonImages)
#include "tst_EmoticonImages.moc"
