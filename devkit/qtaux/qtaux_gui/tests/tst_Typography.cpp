/*
 * Checks how Typography finds emoji in text, gives them the emoji font in layouts and documents,
 * and renders one emoji to a square image; it also checks the warnings of CustomFontsLoader. The
 * data functions feed the test of the same name, one row per run. The emoji size cache is shared
 * by the whole process, so a test that expects an unsearched side must use one that no other test
 * renders. The Noto Color Emoji font has to be installed.
 */
#include "qtaux_gui/CustomFontsLoader.h"
#include "MessageCapture.h"
#include "qtaux_gui/Typography.h"

#include <QFontInfo>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include "OcTest.h"

class TestTypography : public QObject
{
    Q_OBJECT

private slots:
    void emojiFontIsNotoColorEmoji();
    void emojiRanges_data();
    void emojiRanges();
    void emojiImage_data();
    void emojiImage();
    void emojiSizeIsSearchedOncePerSide();
    void emojiFontFollowsTheBaseFont();
    void documentWithoutEmojiIsUntouched_data();
    void documentWithoutEmojiIsUntouched();
    void documentEmojiGetTheEmojiFont();
    void fontsFolderWarnings();
    void freeTypeSwitchLeavesLinuxArguments();
};

namespace tst_typography {
// U+1F60A lies outside the BMP, so this string holds two UTF-16 units. Positions and lengths below
// count such units: one emoji is 2 long.
QString smile()
{
    return QString::fromUcs4(U"\U0001F60A");
}
} // namespace tst_typography
void TestTypography::emojiFontIsNotoColorEmoji()
{
    const QFont font = Typography::instance()->emojiFont();
    QCOMPARE(font.family(), QStringLiteral("Noto Color Emoji"));
    QCOMPARE(font.pointSizeF(), 14.0);
    QCOMPARE(font.hintingPreference(), QFont::PreferNoHinting);
    // QFont only repeats the family that was asked for; QFontInfo tells which font was really
    // matched, so this fails where the font is missing.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Noto Color Emoji")); // installed
    QCOMPARE(Typography::emojiFamily(false), QStringLiteral("Noto Color Emoji"));
}

void TestTypography::emojiRanges_data()
{
    using namespace tst_typography;
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("startsAndLengths");
    QTest::newRow("empty") << QString() << QList<int>{};
    // These symbols take a single UTF-16 unit each and are expected to stay in the text font.
    QTest::newRow("plain BMP, some drawn as emoji") << QStringLiteral("a ☺ ✂ b") << QList<int>{};
    // The letter is at 0, the emoji at 1 and 3, so the neighbours merge into one range that starts
    // at 1 and is 4 long.
    QTest::newRow("letter, two emoji, letter") << QStringLiteral("a") + smile() + smile() + QStringLiteral("b")
                                               << QList<int>{1, 4};
    // The space at 2 splits them: one range at 0 and one at 3, each 2 long.
    QTest::newRow("two emoji apart") << smile() + QStringLiteral(" ") + smile() << QList<int>{0, 2, 3, 2};
    QTest::newRow("at the end") << QStringLiteral("hi ") + smile() << QList<int>{3, 2};
}

void TestTypography::emojiRanges()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, startsAndLengths);
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSize(11);
    QTextLayout layout(text, font);
    const QList<QTextLayout::FormatRange> ranges = Typography::emojiFormatRanges(layout);
    // The expected list is flat, a start and a length for each range, hence half its size.
    QCOMPARE(ranges.size(), startsAndLengths.size() / 2);
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        QCOMPARE(ranges[i].start, startsAndLengths[2 * i]);
        QCOMPARE(ranges[i].length, startsAndLengths[2 * i + 1]);
        QCOMPARE(ranges[i].format.font().family(), QStringLiteral("Noto Color Emoji"));
    }
}

void TestTypography::emojiImage_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("17") << 17;
    QTest::newRow("64") << 64;
}

void TestTypography::emojiImage()
{
    using namespace tst_typography;
    QFETCH(int, side);
    const QImage image = Typography::emojiFromEmojiFont(smile(), side);
    // Sides 0 and 1 are too small to render and must give a null image.
    if (side <= 1) {
        QVERIFY(image.isNull());
        return;
    }
    QCOMPARE(image.size(), QSize(side, side));
    QCOMPARE(image.devicePixelRatio(), 1.0);
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    // Tiny images have no reliable corner or middle, so the pixels are checked from 17 up. There
    // the middle is sampled at (8, 5).
    if (side >= 17) {
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        // The smiling face is yellow in the middle.
        const QColor middle = image.pixelColor(side / 2, side / 3);
        QVERIFY2(middle.alpha() > 200 && middle.red() > 200 && middle.blue() < 120,
                 qPrintable(middle.name(QColor::HexArgb)));
    }
}

void TestTypography::emojiSizeIsSearchedOncePerSide()
{
    using namespace tst_typography;
    const int side = 41;
    // -1 means that this side hasn't been searched yet. 41 isn't among the sides of
    // emojiImage_data, which share the cache.
    QCOMPARE(typography_impl::EmojiSizeCache::find(side), -1);
    const QImage first = Typography::emojiFromEmojiFont(smile(), side);
    const int pixelSize = typography_impl::EmojiSizeCache::find(side);
    QVERIFY(pixelSize > 0 && pixelSize <= side);
    const int count = typography_impl::EmojiSizeCache::count();
    // The second rendering must give the same pixels and leave the cache as it was, with no entry
    // added and the found size unchanged.
    QCOMPARE(Typography::emojiFromEmojiFont(smile(), side), first);
    QCOMPARE(typography_impl::EmojiSizeCache::count(), count);
    QCOMPARE(typography_impl::EmojiSizeCache::find(side), pixelSize);
}

void TestTypography::emojiFontFollowsTheBaseFont()
{
    QFont base(QStringLiteral("Noto Sans"));
    base.setPointSize(10);
    base.setWeight(QFont::Bold);
    base.setItalic(true);
    const QFont fitted = Typography::emojiFontFor(base);
    QCOMPARE(fitted.family(), QStringLiteral("Noto Color Emoji"));
    QCOMPARE(fitted.weight(), QFont::Bold);
    QVERIFY(fitted.italic());
    // Larger than the text by the emoji factor, corrected by the glyph's height.
    QVERIFY(fitted.pointSizeF() > 10.0);
    // Setting a pixel size drops the point size, and pointSizeF() of such a font is -1. The result
    // must still be in points and larger: at 96 dpi, 20 pixels are 15 points against 10.
    QFont pixelBase = base;
    pixelBase.setPixelSize(20);
    QVERIFY(Typography::emojiFontFor(pixelBase).pointSizeF() > Typography::emojiFontFor(base).pointSizeF());
}

void TestTypography::documentWithoutEmojiIsUntouched_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("plain") << QStringLiteral("Hello ☺");
}

void TestTypography::documentWithoutEmojiIsUntouched()
{
    QFETCH(QString, text);
    QTextDocument document;
    document.setPlainText(text);
    // Both values are read after setPlainText(), which changes them itself. An edit by
    // applyEmojiFont(), even of formats alone, would show up in them.
    const int revision = document.revision();
    const int undoSteps = document.availableUndoSteps();
    Typography::applyEmojiFont(&document);
    QCOMPARE(document.revision(), revision);
    QCOMPARE(document.availableUndoSteps(), undoSteps);
    QVERIFY(document.isUndoRedoEnabled());
}

void TestTypography::documentEmojiGetTheEmojiFont()
{
    using namespace tst_typography;
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Noto Sans"), 12));
    QTextCursor cursor(&document);
    // The resulting positions: "ab" at 0 and 1, the emoji at 2 and 3, the block separator at 4,
    // the second emoji at 5 and 6, "c" at 7.
    cursor.insertText(QStringLiteral("ab") + smile());
    cursor.insertBlock();
    cursor.insertText(smile() + QStringLiteral("c"));
    Typography::applyEmojiFont(&document);
    QVERIFY(document.isUndoRedoEnabled());
    // Inside a block, charFormat() describes the character before the cursor, so position 4
    // reports the emoji that ends there. Text without a font of its own reports the document's
    // default font.
    auto familyAt = [&](int position) {
        QTextCursor at(&document);
        at.setPosition(position);
        return at.charFormat().font().family();
    };
    QCOMPARE(familyAt(2), QStringLiteral("Noto Sans")); // after "ab"
    QCOMPARE(familyAt(4), QStringLiteral("Noto Color Emoji")); // after the first emoji
    QCOMPARE(familyAt(7), QStringLiteral("Noto Color Emoji")); // second block, after its emoji
    QCOMPARE(familyAt(8), QStringLiteral("Noto Sans")); // after "c"
}

void TestTypography::fontsFolderWarnings()
{
    QTemporaryDir dir;
    MessageCapture capture;
    CustomFontsLoader::loadFontsFromDir(dir.path());
    CustomFontsLoader::loadFontsFromDir(dir.path() + QStringLiteral("/missing"));
    QFile bad(dir.filePath(QStringLiteral("bad.ttf")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a font");
    // Closing writes the buffered bytes to disk, so that the loader finds the broken content and
    // not an empty file.
    bad.close();
    CustomFontsLoader::loadFontsFromDir(dir.path());
    // One warning per call, in the order of the calls. The third call finds a *.ttf file, so it
    // complains about that file and no longer about an empty folder.
    QCOMPARE(capture.texts(), (QStringList{QStringLiteral("No *.ttf files found in ") + dir.path(), QStringLiteral("Font directory not found: ") + dir.path() + QStringLiteral("/missing"), QStringLiteral("Failed to load font: ") + bad.fileName()}));
}

void TestTypography::freeTypeSwitchLeavesLinuxArguments()
{
    // Only usable before the application exists; its arguments part is for
    // Windows. Here only the flag is read: it is off unless the switch ran.
    QVERIFY(!Typography::isFreeTypeFontEngineRequested());
    QCOMPARE(Typography::emojiFamily(true), QStringLiteral("Noto Color Emoji")); // no QVN font installed
}

OC_TEST_GUI_MAIN(TestTypography)
#include "tst_Typography.moc"
