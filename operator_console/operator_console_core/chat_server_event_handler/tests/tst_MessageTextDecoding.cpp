#include "FakeEmoticons.h"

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
    void tagsStayWithoutEmoticonTable();
    void longTextDecodesEveryReferenceAndTag();
    void benchmarkLongText();

private:
    static QString longText(QString* pExpected);
};

void TestMessageTextDecoding::decodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("escaped markup becomes plain characters") << "&lt;b&gt;x&lt;/b&gt;" << "<b>x</b>";
    QTest::newRow("markup stays text") << "<b>x</b>" << "<b>x</b>";
    QTest::newRow("trimmed before decoding") << " a&nbsp;" << "a ";
    QTest::newRow("hexadecimal and decimal references") << "&#x41;&#66;" << "AB";
    QTest::newRow("unknown name kept") << "x &bogus; y" << "x &bogus; y";
    QTest::newRow("decimal outside basic plane") << "&#128512;" << QString::fromUcs4(U"\U0001F600");
    QTest::newRow("hexadecimal outside basic plane kept") << "&#x1F600;" << "&#x1F600;";
    QTest::newRow("decoded ampersand not decoded again") << "&amp;lt;" << "&lt;";
    QTest::newRow("known tag becomes its id") << "hi " + FakeEmoticons::tag("smile") + "!" << "hi :)!";
    QTest::newRow("unknown tag stays, following known tag replaced")
        << FakeEmoticons::tag("frown") + FakeEmoticons::tag("wink")
        << FakeEmoticons::tag("frown") + ";)";
    QTest::newRow("tags and references together") << "&lt;" + FakeEmoticons::tag("smile") + "&gt;" << "<:)>";
}

void TestMessageTextDecoding::decodes()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    FakeEmoticons emoticons;
    QCOMPARE(decodeServerMessageText(text), decoded);
}

void TestMessageTextDecoding::tagsStayWithoutEmoticonTable()
{
    const QString text = FakeEmoticons::tag("smile") + "&amp;";
    QCOMPARE(decodeServerMessageText(text), FakeEmoticons::tag("smile") + "&");
}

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
            text += FakeEmoticons::tag("smile");
            expected += ":)";
            break;
        case 2:
            text += FakeEmoticons::tag("frown");
            expected += FakeEmoticons::tag("frown");
            break;
        default:
            text += "word&#" + QString::number(65 + i % 26) + ";";
            expected += "word" + QString(QChar(65 + i % 26));
        }
    }
    *pExpected = expected;
    return text;
}

void TestMessageTextDecoding::longTextDecodesEveryReferenceAndTag()
{
    FakeEmoticons emoticons;
    QString expected;
    const QString text = longText(&expected);
    QVERIFY(text.size() >= 20000);
    QCOMPARE(decodeServerMessageText(text), expected);
}

void TestMessageTextDecoding::benchmarkLongText()
{
    FakeEmoticons emoticons;
    QString expected;
    const QString text = longText(&expected);
    QString decoded;
    QBENCHMARK {
        decoded = decodeServerMessageText(text);
    }
    QCOMPARE(decoded, expected);
}

OC_TEST_MAIN(TestMessageTextDecoding)
#include "tst_MessageTextDecoding.moc"
