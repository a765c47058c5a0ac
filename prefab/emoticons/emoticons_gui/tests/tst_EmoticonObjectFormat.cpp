/*
 * Checks what a QTextCharFormat carries once it stands for an emoticon. applyEmoticonFormat()
 * writes the object type, the emoticon, its symbolic text and the vertical alignment;
 * isEmoticonFormat(), emoticonOfFormat() and symbolicTextOfFormat() read them back. The tests
 * cover this round trip, the properties that must survive it, and formats that have the object
 * type but none of the rest.
 */
#include "emoticons_core/Emoticon.h"
#include "emoticons_core/EmoticonList.h"
#include "emoticons_gui/EmoticonObjectFormat.h"
#include "emoticons_gui/impl/EmoticonUtilsImpl.h"

#include "emoticons/EmoticonTestData.h"
#include "OcTest.h"
#include <QTest>
#include <QTextCharFormat>
#include <QTextImageFormat>

using emoticon_test_data::emoticonById;
using emoticons_impl::EmoticonUtilsImpl;

class TestEmoticonObjectFormat : public QObject
{
    Q_OBJECT

private slots:
    void applyStoresTheEmoticonAndItsText_data();
    void applyStoresTheEmoticonAndItsText();
    void applyKeepsTheRestOfTheFormat();
    void recognisesEmoticonFormatsByObjectTypeAlone();
    void formatsWithoutPropertiesGiveNothing();
};

void TestEmoticonObjectFormat::applyStoresTheEmoticonAndItsText_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    // An empty text is replaced by the emoticon's first code, here ":-)", whereas a given code
    // such as ":)" in the next row is kept as it is.
    QTest::newRow("empty text: the first code") << "slightly-smiling-face"
                                                << ""
                                                << ":-)";
    QTest::newRow("given code") << "slightly-smiling-face"
                                << ":)"
                                << ":)";
    // Without codes there is nothing to fall back on, so the stored text stays empty.
    QTest::newRow("no codes, empty text") << "grinning-face"
                                          << ""
                                          << "";
    QTest::newRow("no codes, character text") << "grinning-face" << QString::fromUcs4(U"\U0001F600")
                                              << QString::fromUcs4(U"\U0001F600");
}

void TestEmoticonObjectFormat::applyStoresTheEmoticonAndItsText()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    const Emoticon* emoticon = emoticonById(id);
    QTextCharFormat format;
    EmoticonUtilsImpl::applyEmoticonFormat(format, emoticon, text);
    QVERIFY(isEmoticonFormat(format));
    // Written as a number on purpose of the check: comparing with the constant would still pass if
    // its value changed.
    QCOMPARE(format.objectType(), 4097);
    QCOMPARE(format.property(EmoticonProperty).userType(), QMetaType::LongLong);
    // Compares pointers: the format leads back to the very same Emoticon object, not to an equal
    // one.
    QCOMPARE(EmoticonUtilsImpl::emoticonOfFormat(format), emoticon);
    // An empty stored text reads the same as a missing one, so the row with no codes needs this
    // check to prove that the property was set.
    QVERIFY(format.hasProperty(SymbolicTextProperty));
    QCOMPARE(symbolicTextOfFormat(format), stored);
    QCOMPARE(format.verticalAlignment(), QTextCharFormat::AlignBottom);
}

void TestEmoticonObjectFormat::applyKeepsTheRestOfTheFormat()
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setFontUnderline(true);
    format.setAnchor(true);
    format.setAnchorHref(QStringLiteral("https://example.test/"));
    format.setForeground(Qt::red);
    // Copied before the emoticon is applied, so it holds just the weight, underline, link and
    // colour.
    QTextCharFormat expected = format;
    EmoticonUtilsImpl::applyEmoticonFormat(format, emoticonById(QStringLiteral("winking-face")), QString());
    // These four are what applying an emoticon may set. With them cleared, any other property
    // added, changed or lost makes the formats differ.
    for (int property : {int(QTextFormat::ObjectType), EmoticonProperty, SymbolicTextProperty,
                         int(QTextFormat::TextVerticalAlignment)}) {
        format.clearProperty(property);
    }
    QCOMPARE(format, expected);
}

void TestEmoticonObjectFormat::recognisesEmoticonFormatsByObjectTypeAlone()
{
    // An image format is an object format too, but with Qt's own object type, so merely having a
    // type must not be enough.
    QTextImageFormat image;
    image.setName(QStringLiteral("picture.png"));
    QVERIFY(!isEmoticonFormat(image));
    QVERIFY(!isEmoticonFormat(QTextCharFormat()));
    QTextCharFormat bare;
    // The object type is the only thing set, and it suffices without an emoticon or text.
    bare.setObjectType(4097);
    QVERIFY(isEmoticonFormat(bare));
}

// A format recognised as an emoticon's may still hold no emoticon: the lookup then gives null and
// the text is empty. Code that asks isEmoticonFormat() first must still check the pointer.
void TestEmoticonObjectFormat::formatsWithoutPropertiesGiveNothing()
{
    QTextCharFormat bare;
    bare.setObjectType(4097);
    QCOMPARE(EmoticonUtilsImpl::emoticonOfFormat(bare), nullptr);
    QCOMPARE(symbolicTextOfFormat(bare), QString());
}

OC_TEST_GUI_MAIN(TestEmoticonObjectFormat)
#include "tst_EmoticonObjectFormat.moc"
