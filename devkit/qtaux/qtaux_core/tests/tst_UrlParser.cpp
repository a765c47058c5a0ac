#include "OcTest.h"
#include <QTest>

#include "qtaux_core/href_tokenizer/impl/UrlParser.h"

class TestUrlParser : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("withoutScheme");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("error");

        QTest::newRow("plain") << "http://a.com/x/y.html rest" << false << true << "http://a.com/x/y.html"
                               << "";
        QTest::newRow("leading blank") << " http://a.com" << false << false << ""
                                       << "";
        QTest::newRow("ends before a tab") << "http://a.com\tx" << false << true << "http://a.com"
                                           << "";
        QTest::newRow("empty authority and path") << "http://" << false << false << ""
                                                  << "Path after empty authority is empty or doesn't start with '/'";
        QTest::newRow("local file") << "file:///tmp/x.txt" << false << true << "file:///tmp/x.txt"
                                    << "";
        QTest::newRow("no scheme") << "nocolon/x" << false << false << ""
                                   << "Scheme not found";
        QTest::newRow("bad scheme") << "1http://a.com" << false << false << ""
                                    << "Scheme contains invalid characters";
        QTest::newRow("port") << "https://a.com:8443/p" << false << true << "https://a.com:8443/p"
                              << "";
        QTest::newRow("empty port") << "http://a.com:/p" << false << true << "http://a.com:/p"
                                    << "";
        QTest::newRow("port too big") << "http://a.com:65536/p" << false << true << "http://a.com"
                                      << "Port value exceeds maximum";
        QTest::newRow("port with letters") << "http://a.com:80ab/p" << false << true << "http://a.com"
                                           << "Port not a number";
        QTest::newRow("query and fragment") << "http://a.com/p?x=1&y=%20#top. more" << false << true
                                            << "http://a.com/p?x=1&y=%20#top."
                                            << "";
        QTest::newRow("fragment before question mark") << "http://a.com/p#f?x" << false << true
                                                       << "http://a.com/p#f?x"
                                                       << "";
        QTest::newRow("query ends at an invalid character")
            << "http://a.com/p?q=1\"x#frag" << false << true << "http://a.com/p?q=1"
            << "";
        QTest::newRow("punctuation after a path") << "http://a.com/x)., next" << false << true
                                                  << "http://a.com/x).,"
                                                  << "";
        QTest::newRow("stops at angle bracket") << "http://a.com/x<b>" << false << true << "http://a.com/x"
                                                << "";
        QTest::newRow("at sign in the path") << "http://a.com/x@y" << false << true << "http://a.com/x@y"
                                             << "";
        QTest::newRow("user information") << "ftp://user:pw@host.com/f" << false << true
                                          << "ftp://user:pw@host.com/f"
                                          << "";
        QTest::newRow("www host ends at at sign") << "www.a.com@b.com" << true << true << "www.a.com"
                                                  << "";
        QTest::newRow("www with path") << "www.a.com/p?q#f" << true << true << "www.a.com/p?q#f"
                                       << "";
        QTest::newRow("www without host") << "www" << true << true << "www"
                                          << "";
        QTest::newRow("www rejected host")
            << "www.-a-" << true << false << ""
            << "Invalid hostname (contains invalid characters); source was \"www.-a-\"; host = \"\"";
        QTest::newRow("ipv6 literal") << "http://[::1]:8080/x" << false << true << "http://[::1]:8080/x"
                                      << "";
        QTest::newRow("ipv6 bracket missing") << "http://[::1/x" << false << false << ""
                                              << "IPv6 enclosing bracket not found";
        QTest::newRow("ipv6 invalid") << "http://[1::2::3]/x" << false << false << ""
                                      << "Invalid IPv6 or IPvFuture";
        QTest::newRow("ipvfuture") << "http://[v1.x:y]/" << false << true << "http://[v1.x:y]/"
                                   << "";
        QTest::newRow("unicode host and path") << QString::fromUtf8("http://b\xc3\xbc"
                                                                    "cher.de/\xc3\xa4")
                                               << false
                                               << true << QString::fromUtf8("http://b\xc3\xbc"
                                                                            "cher.de/\xc3\xa4")
                                               << "";
        QTest::newRow("ideographic full stop") << QString::fromUtf8("www.a\xe3\x80\x82"
                                                                    "com x")
                                               << true << true
                                               << QString::fromUtf8("www.a\xe3\x80\x82"
                                                                    "com")
                                               << "";
    }

    void parse()
    {
        QFETCH(QString, input);
        QFETCH(bool, withoutScheme);
        QFETCH(bool, valid);
        QFETCH(QString, url);
        QFETCH(QString, error);
        UrlParser parser;
        // A failed candidate first: nothing of it may leak into the next one.
        parser.parse(u"1x://[", false);
        parser.parse(input, withoutScheme);
        QCOMPARE(parser.isValid(), valid);
        if (valid)
            QCOMPARE(parser.url().toString(), url);
        QCOMPARE(parser.errorString(), error);
    }

    void pieces()
    {
        UrlParser parser;
        QVERIFY(parser.parse(u"https://me:secret@example.com:8080/a/b?x=1#frag", false));
        QCOMPARE(parser.scheme().toString(), QString("https"));
        QCOMPARE(parser.userName().toString(), QString("me"));
        QCOMPARE(parser.password().toString(), QString("secret"));
        QCOMPARE(parser.host().toString(), QString("example.com"));
        QCOMPARE(parser.port().toString(), QString("8080"));
        QCOMPARE(parser.path().toString(), QString("/a/b"));
        QCOMPARE(parser.query().toString(), QString("x=1"));
        QCOMPARE(parser.fragment().toString(), QString("frag"));

        // After a port error the parse stops but the URL up to the port holds.
        QVERIFY(!parser.parse(u"http://a.com:99999", false));
        QVERIFY(parser.isValid());
        QCOMPARE(parser.url().toString(), QString("http://a.com"));
    }

    // Texts on which a parser that had read the earlier starts of the same
    // text once took a combining mark, or the rest of a percent triplet, for
    // the start of a step of its remembered run.
    void aReusedParserReadsLikeAFreshOne_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letter and mark") << QString::fromUtf8("a\u0301");
        QTest::newRow("digit, mark and slash") << QString::fromUtf8("1\u0301/");
        QTest::newRow("letter, mark and colon") << QString::fromUtf8("a\u0301:");
        QTest::newRow("spacing mark and full stop") << QString::fromUtf8("w\u0903.");
        QTest::newRow("mark outside the basic plane") << QString::fromUtf8("a\U0001D165b");
        QTest::newRow("triplet before a mark") << QString::fromUtf8("%1F\u0301a");
        QTest::newRow("www host with marks") << QString::fromUtf8("www.e\u0301x\u0301.com/p\u0301?q#f");
    }

    void aReusedParserReadsLikeAFreshOne()
    {
        QFETCH(QString, text);
        // What a parse found, each piece as its place in the text.
        const auto reading = [&text](bool result, const UrlParser& parser) {
            const auto at = [&text](QStringView piece) {
                return piece.isNull() ? QString("null")
                                      : QString("%1+%2").arg(piece.data() - text.constData()).arg(piece.size());
            };
            return QStringList{QString::number(result), QString::number(parser.isValid()), at(parser.url()),
                               parser.errorString(), at(parser.scheme()), at(parser.userName()), at(parser.host()),
                               at(parser.port()), at(parser.path()), at(parser.query()), at(parser.fragment())}
                .join(' ');
        };
        UrlParser reused;
        for (qsizetype start = 0; start < text.size(); ++start) {
            for (const bool withoutScheme : {false, true}) {
                const QStringView candidate = QStringView(text).sliced(start);
                const QString reusedReading = reading(reused.parse(candidate, withoutScheme), reused);
                UrlParser fresh;
                QCOMPARE(reusedReading, reading(fresh.parse(candidate, withoutScheme), fresh));
            }
        }
    }

    void ipLiterals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ipv6");
        QTest::addColumn<bool>("ipvFuture");
        QTest::newRow("::") << "::" << true << false;
        QTest::newRow("::1") << "::1" << true << false;
        QTest::newRow("1::") << "1::" << true << false;
        QTest::newRow("eight groups") << "1:2:3:4:5:6:7:ffff" << true << false;
        QTest::newRow("seven groups and compression") << "1:2:3:4:5:6:7::" << true << false;
        QTest::newRow("nine groups") << "1:2:3:4:5:6:7:8:9" << false << false;
        QTest::newRow("seven groups") << "1:2:3:4:5:6:7" << false << false;
        QTest::newRow("two compressions") << "1::2::3" << false << false;
        QTest::newRow("five digits") << "12345::" << false << false;
        QTest::newRow("single leading colon") << ":1:2:3:4:5:6:7" << false << false;
        QTest::newRow("six groups and ipv4") << "1:2:3:4:5:6:1.2.3.4" << true << false;
        QTest::newRow("compressed ipv4") << "::ffff:192.168.0.1" << true << false;
        QTest::newRow("five groups and ipv4") << "1:2:3:4:5:1.2.3.4" << false << false;
        QTest::newRow("ipv4 leading zero") << "::ffff:192.168.01.1" << false << false;
        QTest::newRow("ipv4 octet too big") << "::ffff:256.1.1.1" << false << false;
        QTest::newRow("ipv4 three octets") << "::ffff:1.2.3" << false << false;
        QTest::newRow("too long") << QString("1:").repeated(23) + "1" << false << false;
        QTest::newRow("letter") << "::g" << false << false;
        QTest::newRow("future") << "v1.a" << false << true;
        QTest::newRow("future with colons") << "vFe.a:b!$" << false << true;
        QTest::newRow("future without tail") << "v1." << false << false;
        QTest::newRow("future upper-case V") << "V1.a" << false << false;
        QTest::newRow("future without version") << "v.ab" << false << false;
        QTest::newRow("future with slash") << "v1.a/b" << false << false;
    }

    void ipLiterals()
    {
        QFETCH(QString, text);
        QFETCH(bool, ipv6);
        QFETCH(bool, ipvFuture);
        QCOMPARE(UrlParser::isIPv6Address(text), ipv6);
        QCOMPARE(UrlParser::isIPvFuture(text), ipvFuture);
    }
};

OC_TEST_GUILESS_MAIN(TestUrlParser)
#include "tst_UrlParser.moc"
