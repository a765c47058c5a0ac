/*
 * Checks that UrlPathSegment::encode escapes outside text so that it fills exactly one segment of
 * a URL path. Each data row pairs a text with its expected encoding. The test compares the two,
 * then sets the encoded text between two fixed segments and checks that QUrl reads the same text
 * back.
 */
#include "qtaux_network/network/UrlPathSegment.h"

#include "OcTest.h"
#include <QTest>
#include <QUrl>

// Outside text put into a URL path stays one segment of that path.
class tst_UrlPathSegment : public QObject
{
    Q_OBJECT

private slots:
    void textStaysOneSegment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("plain") << "acme"
                               << "acme";
        QTest::newRow("unreserved kept") << "a-b.c_d~e9"
                                         << "a-b.c_d~e9";
        QTest::newRow("query cut") << "a?b"
                                   << "a%3Fb";
        QTest::newRow("fragment") << "a#b"
                                  << "a%23b";
        QTest::newRow("path walk") << "a/../admin"
                                   << "a%2F..%2Fadmin";
        // The percent sign is escaped too, so text that already looks encoded is not decoded
        // twice: a%2Fb travels as a%252Fb and comes back as a%2Fb.
        QTest::newRow("percent") << "a%2Fb"
                                 << "a%252Fb";
        QTest::newRow("blank and plus") << "acme co+1"
                                        << "acme%20co%2B1";
        QTest::newRow("backslash") << "a\\b"
                                   << "a%5Cb";
        QTest::newRow("utf-8") << QString::fromUtf8("caf\xc3\xa9") << "caf%C3%A9";
        QTest::newRow("line break") << "a\r\nb"
                                    << "a%0D%0Ab";
    }

    void textStaysOneSegment()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(UrlPathSegment::encode(text), encoded);
        const QUrl url = QUrl::fromEncoded("https://host.test/refer/" + UrlPathSegment::encode(text).toLatin1()
                                           + "/operator");
        QVERIFY(url.isValid());
        QVERIFY(!url.hasQuery());
        QVERIFY(!url.hasFragment());
        // The three slashes are the fixed ones around refer and operator. Unescaped, a/../admin
        // would bring the count to five.
        QCOMPARE(url.path(QUrl::FullyEncoded).count('/'), 3);
        QCOMPARE(url.path(QUrl::FullyDecoded), "/refer/" + text + "/operator");
    }
};

OC_TEST_GUILESS_MAIN(tst_UrlPathSegment)
#include "tst_UrlPathSegment.moc"
