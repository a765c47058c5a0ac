/*
 * Decodes decimal and hexadecimal character references, and encodes text into them, one UTF-16
 * unit per reference. Anything that is not a complete, valid reference must come out unchanged,
 * and two long inputs make repeated scanning show up as a slow test.
 */
#include "OcTest.h"
#include <QTest>

#include "qtaux_core/prime/HtmlUtil.h"

class TestHtmlUtil : public QObject
{
    Q_OBJECT

private slots:
    void decodeNumericCharacterReferences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("decimal") << "a&#65;b"
                                 << "aAb";
        QTest::newRow("hexadecimal") << "&#x41;&#x263a;" << QString("A") + QChar(0x263a);
        QTest::newRow("upper-case X stays") << "&#X41;"
                                            << "&#X41;";
        QTest::newRow("no semicolon stays") << "&#65 and more"
                                            << "&#65 and more";
        QTest::newRow("named entity stays") << "&amp;&lt;"
                                            << "&amp;&lt;";
        // One reference yields one UTF-16 unit, so 65535 is the highest number decoded and 65536
        // stays as text.
        QTest::newRow("above 16 bits stays") << "&#65536;"
                                             << "&#65536;";
        QTest::newRow("largest 16-bit value") << "&#65535;" << QString(QChar(0xffff));
        QTest::newRow("after another ampersand") << "&&#65;"
                                                 << "&&#65;";
        QTest::newRow("ampersand at the end") << "x&"
                                              << "x&";
        QTest::newRow("hash at the end") << "x&#"
                                         << "x&#";
        QTest::newRow("empty number") << "&#;"
                                      << "&#;";
        // The first reference breaks off at the second ampersand. Decoding must resume there, not
        // behind the semicolon, or "&#65;" would be lost.
        QTest::newRow("failed number read as text") << "&#1&#65;"
                                                    << "&#1A";
        QTest::newRow("semicolon far behind") << "&#a &#66; b;"
                                              << "&#a B b;";
    }

    void decodeNumericCharacterReferences()
    {
        QFETCH(QString, text);
        QFETCH(QString, decoded);
        QCOMPARE(HtmlUtil::decodeNumericCharacterReferences(text), decoded);
    }

    // QCOMPARE treats null and empty strings as equal, so the null result needs its own check.
    void decodeEmptyGivesNull()
    {
        QVERIFY(HtmlUtil::decodeNumericCharacterReferences(QString("")).isNull());
    }

    void decodeStaysFastOnNestedReferences()
    {
        // Many failing references before one distant semicolon.
        const QString text = QString("&#1").repeated(40000) + ";";
        // Only the last "&#1" is directly followed by the semicolon, so it becomes the character 1
        // and the other 39999 stay.
        QCOMPARE(HtmlUtil::decodeNumericCharacterReferences(text), QString("&#1").repeated(39999) + QChar(1));
        // A number of 100 000 digits fits no integer type; it must be left as it is, not wrap
        // around to some character.
        const QString digits = "&#" + QString("1").repeated(100000) + ";";
        QCOMPARE(HtmlUtil::decodeNumericCharacterReferences(digits), digits);
    }

    void encodeNumericCharacterReferences()
    {
        // ASCII stays, even "<", so this is no HTML escaping. The emoji becomes its two
        // surrogates, 55357 and 56832, which decoding joins again.
        const QString text = QString("a<") + QChar(0xe9) + QString::fromUcs4(U"\U0001F600");
        QCOMPARE(HtmlUtil::encodeNumericCharacterReferences(text), QString("a<&#233;&#55357;&#56832;"));
        QCOMPARE(HtmlUtil::decodeNumericCharacterReferences(HtmlUtil::encodeNumericCharacterReferences(text)), text);
    }
};

OC_TEST_GUILESS_MAIN(TestHtmlUtil)
#include "tst_HtmlUtil.moc"
