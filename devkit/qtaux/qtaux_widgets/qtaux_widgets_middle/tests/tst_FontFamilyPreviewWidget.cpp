/*
 * Checks the preview picture of a font family, the widget that shows it and the dialog that lists
 * such widgets. The picture is first drawn directly through the static drawPreview and measured by
 * its ink. It is then read from the widget, which holds a null image until it is first painted.
 * The dialog tests compare its list with QFontDatabase and follow a click through the done signal
 * to the dialog's deletion. The DejaVu Sans, Serif and Sans Mono families must be installed.
 */
#include "qtaux_widgets_middle/zoom_and_font/impl/DrawFontFamilyPreviewImageTask.h"
#include "qtaux_widgets_middle/zoom_and_font/impl/FontFamilyPreviewWidget.h"
#include "qtaux_widgets_middle/zoom_and_font/impl/SelectFontFamilyDialog.h"

#include "execution_monitor/ExecutionMonitor.h"
#include "MiddleTestUtil.h"
#include "qtaux_widgets_base/layout/AdaptiveLayoutWidgetList.h"

#include "OcTest.h"
#include <QFontDatabase>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace tst_font_family_preview_widget_cpp {

// The columns that hold ink, and the rows.
QRect inkRect(const QImage& image)
{
    // A null QRect is neutral for the union, so the first inked pixel sets the rectangle and an
    // image without ink returns a null one. Pixels (3, 4) and (7, 2) give left 3, top 2, right 7,
    // bottom 4.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace tst_font_family_preview_widget_cpp

// Qt Test runs initTestCase before the other slots, wherever it stands. The class is defined in a
// source file, so its moc output is included at the end.
class TestFontFamilyPreviewWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void previewPicture();
    void jobStartsOnFirstPaintOnly();
    void dialogLists_data();
    void dialogLists();
    void clickReportsFamilyAndCloses();
};

void TestFontFamilyPreviewWidget::previewPicture()
{
    // Height 32: pixel size 16, drawn at x = 9 with its baseline at y = 23.
    const QImage image = DrawFontFamilyPreviewImageTask::drawPreview(QStringLiteral("DejaVu Sans"), QSize(160, 32), Qt::black);
    QCOMPARE(image.size(), QSize(160, 32));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    const QRect ink = tst_font_family_preview_widget_cpp::inkRect(image);
    // The first letter's side bearing may move its ink up to two pixels right of the drawing
    // position.
    QVERIFY(ink.left() >= 9 && ink.left() <= 11);
    // "DejaVu Sans": capitals stand on the baseline, the "j" goes below it.
    QVERIFY(ink.top() >= 23 - 16);
    // Letters standing on the baseline end at about row 23, so ink below it shows that the
    // descender was not clipped.
    QVERIFY(ink.bottom() > 23);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    QVERIFY(ink.bottom() <= 23 + QFontMetrics(font).descent());
}

void TestFontFamilyPreviewWidget::jobStartsOnFirstPaintOnly()
{
    // Declared before the window, so that it outlives the widgets that use it.
    MPalette palette;
    rendering::buildPalette(&palette, true);
    QWidget window;
    MPalette::attach(&palette, &window);
    auto* preview = new FontFamilyPreviewWidget(QStringLiteral("DejaVu Serif"), &window);
    auto* hidden = new FontFamilyPreviewWidget(QStringLiteral("DejaVu Sans"), &window);
    // Hidden explicitly, because showing the window would otherwise show, and paint, this child
    // too.
    hidden->hide();
    QCOMPARE(preview->sizeHint(), QSize(160, 32));
    QCOMPARE(preview->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(preview->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    preview->resize(preview->sizeHint());
    QVERIFY(preview->previewImage().isNull());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // repaint() paints before it returns, so the image must be set at once; its final size is
    // waited for, as the job may finish later.
    preview->repaint();
    QVERIFY(!preview->previewImage().isNull());
    QTRY_COMPARE(preview->previewImage().size(), QSize(160, 32));
    const QImage picture = preview->previewImage();
    QCOMPARE(tst_font_family_preview_widget_cpp::inkRect(picture).isEmpty(), false);
    // Drawn in the palette's strongest text colour.
    bool hasTextColour = false;
    // Only fully opaque pixels count: at the antialiased edges the premultiplied format rounds the
    // colour.
    for (int x = 0; x < picture.width() && !hasTextColour; ++x)
        for (int y = 0; y < picture.height() && !hasTextColour; ++y)
            hasTextColour = picture.pixelColor(x, y).rgb() == palette.text0().rgb() && qAlpha(picture.pixel(x, y)) == 255;
    QVERIFY(hasTextColour);
    // A repaint never starts another job; a preview never painted never starts one.
    preview->repaint();
    // Equal cache keys mean the very same image data; comparing pixels would miss a second job
    // with the same result.
    QCOMPARE(preview->previewImage().cacheKey(), picture.cacheKey());
    QVERIFY(hidden->previewImage().isNull());
}

void TestFontFamilyPreviewWidget::dialogLists_data()
{
    QTest::addColumn<bool>("fixedPitchOnly");
    QTest::newRow("every family") << false;
    QTest::newRow("fixed pitch only") << true;
}

void TestFontFamilyPreviewWidget::dialogLists()
{
    QFETCH(bool, fixedPitchOnly);
    SelectFontFamilyDialog dialog(fixedPitchOnly, nullptr);
    QStringList expected;
    for (const QString& family : QFontDatabase::families()) {
        if (!fixedPitchOnly || QFontDatabase::isFixedPitch(family))
            expected.append(family);
    }
    QStringList listed;
    // The cast is unchecked and relies on the list holding nothing but previews.
    for (QWidget* widget : dialog.widgetList()->widgets())
        listed.append(static_cast<FontFamilyPreviewWidget*>(widget)->fontFamily());
    QCOMPARE(listed, expected);
    QCOMPARE(dialog.widgetList()->maximumColumns(), 5);
    QVERIFY(dialog.windowTitle().startsWith(QStringLiteral("Select Font Family - ")));
    if (fixedPitchOnly)
        QVERIFY(listed.contains(QStringLiteral("DejaVu Sans Mono")));
    else
        QVERIFY(listed.contains(QStringLiteral("DejaVu Serif")));
}

void TestFontFamilyPreviewWidget::clickReportsFamilyAndCloses()
{
    // Created on the heap because the dialog is expected to delete itself after the click; the
    // QPointer then turns null.
    QPointer<SelectFontFamilyDialog> dialog = new SelectFontFamilyDialog(true, nullptr);
    dialog->resize(600, 300);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QSignalSpy done(dialog.data(), &SelectFontFamilyDialog::done);
    auto* preview = static_cast<FontFamilyPreviewWidget*>(dialog->widgetList()->widgets().first());
    middle_test_util::click(preview);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toString(), preview->fontFamily());
    QTRY_VERIFY(dialog.isNull());
}

void TestFontFamilyPreviewWidget::initTestCase()
{
    // What the program's main does before any monitored work runs.
    ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
}

OC_TEST_MAIN(TestFontFamilyPreviewWidget)
#include "tst_FontFamilyPreviewWidget.moc"
