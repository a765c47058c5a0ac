/*
 * Checks how decodeServerMessageText turns the text of a server message into plain text: character
 * references become characters, known emoticon image tags become emoji, and what it does not know
 * stays as written. A table of short inputs runs row by row through decodes(), while one long
 * generated text, built together with its expected result, serves both a correctness test and a
 * benchmark. The small tag and emoji helpers keep the input and the expected output of these cases
 * in step.
 */
#include "chat_server_event_handler/impl/MessageTextDecoding.h"

#include "OcTest.h"
#include <QTest>

using namespace chat_server_event_handler_impl;

class TestMessageTextDecoding : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void longTextDecodesEveryReferenceAndTag();
    void benchmarkLongText();

private:
    static QString longText(QString* pExpected);
    // An emoticon image tag of the older message format.
    static QString smileTag(const QString& name);
    static QString smile() { return QString::fromUcs4(U"\U0001F642"); }
    static QString wink() { return QString::fromUcs4(U"\U0001F609"); }
};

QString TestMessageTextDecoding::smileTag(const QString& name)
{
    return QStringLiteral("<img src=\"/img/room/smile/%1.gif\">").arg(name);
}

void TestMessageTextDecoding::decodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("escaped markup becomes plain characters") << "&lt;b&gt;x&lt;/b&gt;"
                                                             << "<b>x</b>";
    QTest::newRow("markup stays text") << "<b>x</b>"
                                       << "<b>x</b>";
    // The leading space goes, but the one made from &nbsp; stays, so trimming has to come before
    // decoding and not after it.
    QTest::newRow("trimmed before decoding") << " a&nbsp;"
                                             << "a ";
    QTest::newRow("hexadecimal and decimal references") << "&#x41;&#66;"
                                                        << "AB";
    QTest::newRow("unknown name kept") << "x &bogus; y"
                                       << "x &bogus; y";
    QTest::newRow("decimal outside basic plane") << "&#128512;" << QString::fromUcs4(U"\U0001F600");
    // Only the decimal form reaches past U+FFFF: 0x1F600 is the same number as 128512 in the row
    // above, yet it stays undecoded.
    QTest::newRow("hexadecimal outside basic plane kept") << "&#x1F600;"
                                                          << "&#x1F600;";
    QTest::newRow("names of the table") << "&copy; &eacute;&AMP;&percnt;&thetasym;" << QString::fromUtf8("\u00A9 \u00E9&%\u03D1");
    QTest::newRow("names are case-sensitive") << "&Amp; &COPY;"
                                              << "&Amp; &COPY;";
    // A rich-text document read these as other characters or dropped them.
    QTest::newRow("logical and, or, spaces of a width")
        << "&and;&or; a&emsp;b&thinsp;c" << QString::fromUtf8("\u2227\u2228 a\u2003b\u2009c");
    // 1114112 is 0x110000, one past U+10FFFF; the second number does not even fit in 32 bits.
    QTest::newRow("decimal past the last code point kept") << "&#1114112; &#99999999999;"
                                                           << "&#1114112; &#99999999999;";
    // Decoding is a single pass: &amp; gives an ampersand, and the "lt;" behind it must not join
    // it to form a new reference.
    QTest::newRow("decoded ampersand not decoded again") << "&amp;lt;"
                                                         << "&lt;";
    QTest::newRow("known tag becomes the emoticon's character")
        << "hi " + smileTag("smile") + "!"
        << "hi " + smile() + "!";
    // An unknown tag must not stop the scan, nor swallow the known tag that follows it directly.
    QTest::newRow("unknown tag stays, following known tag replaced")
        << smileTag("frown") + smileTag("wink") << smileTag("frown") + wink();
    QTest::newRow("image name compared case-sensitively") << smileTag("Wink") << smileTag("Wink");
    QTest::newRow("older id, not the emoticon's own id")
        << smileTag("open-mouthed") + smileTag("grinning-face-with-big-eyes")
        << QString::fromUcs4(U"\U0001F603") + smileTag("grinning-face-with-big-eyes");
    QTest::newRow("other image tags stay") << "<img src=\"/img/room/wink.gif\">"
                                           << "<img src=\"/img/room/wink.gif\">";
    QTest::newRow("tags and references together") << "&lt;" + smileTag("smile") + "&gt;"
                                                  << "<" + smile() + ">";
}

void TestMessageTextDecoding::decodes()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(decodeServerMessageText(text), decoded);
}

// Cycles through four kinds of piece, adding each to the text and its decoded form to the expected
// string, until the text has at least 20000 characters. pExpected is written without a check, so
// it must not be null.
QString TestMessageTextDecoding::longText(QString* pExpected)
{
    QString text;
    QString expected;
    for (int i = 0; text.size() < 20000; ++i) {
        switch (i % 4) {
        case 0:
            text += "&amp;";
            expected += "&";
            break;
        case 1:
            text += smileTag("smile");
            expected += smile();
            break;
        case 2:
            text += smileTag("frown");
            expected += smileTag("frown");
            break;
        default:
            // The code stays within 65 to 90, a letter from A to Z: i = 3 gives "word&#68;" and
            // "wordD".
            text += "word&#" + QString::number(65 + i % 26) + ";";
            expected += "word" + QString(QChar(65 + i % 26));
        }
    }
    *pExpected = expected;
    return text;
}

void TestMessageTextDecoding::longTextDecodesEveryReferenceAndTag()
{
    QString expected;
    const QString text = longText(&expected);
    QVERIFY(text.size() >= 20000);
    QCOMPARE(decodeServerMessageText(text), expected);
}

void TestMessageTextDecoding::benchmarkLongText()
{
    QString expected;
    const QString text = longText(&expected);
    QString decoded;
    // The macro may repeat its body, so the input is built before it and the result compared after
    // it, outside the measured time.
    QBENCHMARK
    {
        decoded = decodeServerMessageText(text);
    }
    QCOMPARE(decoded, expected);
}

OC_TEST_MAIN(TestMessageTextDecoding)
#include "tst_MessageTextDecoding.moc"
