/*
 * Checks the glyph set from its resource files up to tinted icons in a light and a dark palette,
 * and saves one contact sheet per palette. The tests share process-wide state: the accessors'
 * static icons and the registered resource set. Their order therefore matters: the first two need
 * a process in which no glyph has been asked for, and the last takes the resource set away and
 * puts it back. The tests in between may run with icons that are already loaded.
 */
#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/MPalette.h"
#include "Screenshots.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include <QFile>
#include <QFont>
#include <QFuture>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

namespace tst_glyphs_cpp {

// Counts pixels with any opacity at all, so faint antialiased edge pixels count as much as solid
// ones. A null image has no rows and gives 0.
int visiblePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                ++count;
        }
    }
    return count;
}

// Every glyph at 16 and 32 pixels with its name, on the palette's background.
QImage contactSheet(MPalette* palette)
{
    const QList<QPair<QString, SvgIcon>> glyphs = Glyphs::all();
    const int columns = 8;
    const QSize cell(176, 64);
    // Division rounded up, so that a partly filled last row still gets its space: 157 glyphs in 8
    // columns give 164 / 8 = 20 rows.
    const int rows = int((glyphs.size() + columns - 1) / columns);
    const qreal ratio = 1.0;
    QImage sheet(QSize(columns * cell.width(), rows * cell.height()) * ratio, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(palette->bg0());
    QPainter painter(&sheet);
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(11);
    painter.setFont(font);
    for (int i = 0; i < glyphs.size(); ++i) {
        const QRect box(QPoint((i % columns) * cell.width(), (i / columns) * cell.height()), cell);
        // Row plus column is odd for every second cell, which gives a checkerboard that shows
        // where one glyph's cell ends and the next begins.
        if ((i / columns + i % columns) % 2)
            painter.fillRect(box, palette->bg1());
        const QIcon icon = glyphs[i].second.toIcon(palette);
        icon.paint(&painter, QRect(box.left() + 10, box.top() + 14, 16, 16));
        icon.paint(&painter, QRect(box.left() + 36, box.top() + 6, 32, 32));
        // The third drawing repeats the 16 pixel size in the disabled state, for comparison with
        // the first.
        icon.paint(&painter, QRect(box.left() + 78, box.top() + 14, 16, 16), Qt::AlignCenter, QIcon::Disabled);
        painter.setPen(palette->text(1));
        painter.drawText(box.adjusted(6, 40, -4, 0), Qt::AlignLeft | Qt::AlignTop, glyphs[i].first);
    }
    return sheet;
}

} // namespace tst_glyphs_cpp

// Qt Test runs the private slots in the order of their declaration, so moving a slot here changes
// what state it finds. A slot ending in _data supplies the rows for the slot of the same name
// without that ending.
class TestGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void resourcesAreRegisteredBeforeMain();
    void firstUseFromSeveralThreads();
    void accessorReturnsOneSharedIcon();
    void catalogue();
    void everyGlyphIsASingleColourDrawing_data();
    void everyGlyphIsASingleColourDrawing();
    void everyGlyphRendersInBothPalettes_data();
    void everyGlyphRendersInBothPalettes();
    void missingGlyphIsNull();
    void contactSheets();
    void oneCleanupRemovesTheSet();
};

void TestGlyphs::resourcesAreRegisteredBeforeMain()
{
    // The first test runs before anything asked for a glyph: the set was
    // registered while static objects were made.
    QVERIFY(QFile::exists(QStringLiteral(":/qtaux_glyphs_impl/undo.svg")));
    // The signal glyph is checked too because it is the one whose view box differs from the
    // others.
    QVERIFY(QFile::exists(QStringLiteral(":/qtaux_glyphs_impl/signal.svg")));
}

void TestGlyphs::firstUseFromSeveralThreads()
{
    // No glyph has been asked for yet: the threads race for every first load.
    QList<QFuture<QList<QPair<QString, SvgIcon>>>> futures;
    for (int i = 0; i < 6; ++i)
        futures.append(QtConcurrent::run([] { return Glyphs::all(); }));
    // The test's own thread joins the race instead of waiting for the workers, making seven
    // callers in all.
    const QList<QPair<QString, SvgIcon>> expected = Glyphs::all();
    for (auto& future : futures) {
        // result() blocks until that worker has finished, so the comparison sees a complete list.
        const QList<QPair<QString, SvgIcon>> result = future.result();
        QCOMPARE(result.size(), expected.size());
        for (qsizetype i = 0; i < result.size(); ++i) {
            QVERIFY(!result[i].second.isNull());
            QCOMPARE(result[i].second, expected[i].second);
        }
    }
}

void TestGlyphs::accessorReturnsOneSharedIcon()
{
    const SvgIcon& first = Glyphs::undo();
    const SvgIcon& second = Glyphs::undo();
    // Comparing addresses, not contents, proves that both calls return the same static object.
    QCOMPARE(&first, &second);
    QVERIFY(!first.isNull());
    QVERIFY(first.toImage(QSize(32, 32), Qt::KeepAspectRatio).isGrayscale());
    // load() builds a new icon on each call, so this compares two separate objects by value.
    QCOMPARE(Glyphs::load(QStringLiteral("undo")), first);
}

void TestGlyphs::catalogue()
{
    const QList<QPair<QString, SvgIcon>> all = Glyphs::all();
    // The count and the first and last names pin the catalogue: adding or removing a glyph means
    // changing 157 here and in the uniqueness check below, and possibly the index of signal.
    QCOMPARE(all.size(), 157);
    QCOMPARE(all.first().first, QStringLiteral("addUser"));
    QCOMPARE(all.first().second, Glyphs::addUser());
    QCOMPARE(all.last().first, QStringLiteral("reject"));
    QCOMPARE(all.last().second, Glyphs::reject());

    QStringList names;
    QSet<QString> unique;
    for (const auto& [name, icon] : all) {
        names.append(name);
        unique.insert(name);
    }
    // A name listed twice would leave the set smaller than the list.
    QCOMPARE(unique.size(), 157);
    QVERIFY(names.indexOf(QStringLiteral("diagnostics")) < names.indexOf(QStringLiteral("calendar")));
    QVERIFY(names.indexOf(QStringLiteral("search")) < names.indexOf(QStringLiteral("calendar")));
    QVERIFY(names.indexOf(QStringLiteral("settings")) < names.indexOf(QStringLiteral("calendar")));
    QVERIFY(names.indexOf(QStringLiteral("phoneBusy")) < names.indexOf(QStringLiteral("phoneOffHookFilled")));
    // The index counts from 0, so signal is the 151st entry.
    QCOMPARE(names.indexOf(QStringLiteral("signal")), 150);
    QCOMPARE(all[names.indexOf(QStringLiteral("windowClose"))].second, Glyphs::windowClose());
    QCOMPARE(all[names.indexOf(QStringLiteral("copyText"))].second, Glyphs::copyText());
}

void TestGlyphs::everyGlyphIsASingleColourDrawing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<SvgIcon>("icon");
    // The glyph's name is also the row's name, so a failure report tells which drawing is at
    // fault.
    for (const auto& [name, icon] : Glyphs::all())
        QTest::newRow(qPrintable(name)) << name << icon;
}

void TestGlyphs::everyGlyphIsASingleColourDrawing()
{
    QFETCH(QString, name);
    QFETCH(SvgIcon, icon);
    QVERIFY(!icon.isNull());
    const QSvgRenderer renderer(icon.data());
    // The view box is the coordinate area the drawing is fitted from; signal is the one exception
    // to the 16 × 16 rule.
    const QRectF expectedBox = name == QLatin1String("signal") ? QRectF(0, 0, 640, 512) : QRectF(0, 0, 16, 16);
    QCOMPARE(renderer.viewBoxF(), expectedBox);
    // Black (or near-black) on transparent, so that tinting works.
    const QImage image = icon.toImage(QSize(48, 48), Qt::KeepAspectRatio).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(image.isGrayscale());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                QVERIFY2(qRed(image.pixel(x, y)) < 48, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
}

void TestGlyphs::everyGlyphRendersInBothPalettes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<SvgIcon>("icon");
    QTest::addColumn<bool>("dark");
    // Each glyph gets one row per palette, 314 rows for 157 glyphs; the suffix keeps the row names
    // distinct.
    for (const bool dark : {false, true}) {
        for (const auto& [name, icon] : Glyphs::all())
            QTest::addRow("%s, %s", qPrintable(name), dark ? "dark" : "light") << name << icon << dark;
    }
}

void TestGlyphs::everyGlyphRendersInBothPalettes()
{
    QFETCH(SvgIcon, icon);
    QFETCH(bool, dark);
    MPalette palette;
    rendering::buildPalette(&palette, dark);
    const QImage image = icon.toIcon(&palette).pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(16, 16));
    // A blank image would pass the colour loop below without a single comparison, so some visible
    // pixels are required first.
    QVERIFY(tst_glyphs_cpp::visiblePixels(image) >= 8);
    // rgb() returns the colour with full alpha, and so does qRgb() below; the comparison therefore
    // covers only red, green and blue. Antialiased edges may vary in opacity but must keep exactly
    // this tint.
    const QRgb tint = palette.text0().rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 0)
                QCOMPARE(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)), tint);
        }
    }
}

void TestGlyphs::missingGlyphIsNull()
{
    // Both messages must really appear, in these exact words, or Qt Test fails the test. The
    // second is written by SvgIcon::fromFile(), where QDebug adds the quotes around the file name.
    QTest::ignoreMessage(QtCriticalMsg, "File does not exist: \":/qtaux_glyphs_impl/noSuchGlyph.svg\" .");
    QTest::ignoreMessage(QtCriticalMsg, "Cannot read svg file: \":/qtaux_glyphs_impl/noSuchGlyph.svg\"");
    const SvgIcon icon = Glyphs::load(QStringLiteral("noSuchGlyph"));
    QVERIFY(icon.isNull());
    // A null palette is fine here because toIcon() returns an empty QIcon for a null icon before
    // it makes an engine.
    QVERIFY(icon.toIcon(nullptr).isNull());
}

void TestGlyphs::contactSheets()
{
    for (const bool dark : {false, true}) {
        MPalette palette;
        rendering::buildPalette(&palette, dark);
        const QImage sheet = tst_glyphs_cpp::contactSheet(&palette);
        QVERIFY(!sheet.isNull());
        const QString path = Screenshots::pngPath(dark ? QStringLiteral("qtaux_glyphs_dark") : QStringLiteral("qtaux_glyphs_light"));
        QVERIFY(!path.isEmpty());
        // No format is passed, so QImage chooses it from the suffix of the path.
        QVERIFY(sheet.save(path));
    }
}

void TestGlyphs::oneCleanupRemovesTheSet()
{
    const QString path = QStringLiteral(":/qtaux_glyphs_impl/undo.svg");
    // Registered by its static object and again by the loader, the set is
    // removed by a single cleanup; icons already made keep their bytes.
    QVERIFY(!Glyphs::undo().isNull());
    Q_CLEANUP_RESOURCE(qtaux_glyphs);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!Glyphs::undo().toImage(QSize(16, 16), Qt::KeepAspectRatio).isNull());
    // load() registers the set only on its first call in the process, so it would not bring the
    // files back; the test has to do it.
    Q_INIT_RESOURCE(qtaux_glyphs);
    QVERIFY(QFile::exists(path));
}

OC_TEST_GUI_MAIN(TestGlyphs)
#include "tst_Glyphs.moc"
