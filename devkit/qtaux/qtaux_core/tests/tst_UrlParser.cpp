#include "OcTest.h"
#include <QTest>

#include "qtaux_core/href_tokenizer/impl/UrlParser.h"

#include <QUrl>

namespace tst_url_parser_cpp {

bool qUrlTakes(QStringView text)
{
    return QUrl(text.toString(), QUrl::TolerantMode).isValid();
}

} // namespace tst_url_parser_cpp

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

    // QUrl is handed only the start of a URL that decides its verdict; the
    // verdict must be the one QUrl gives the whole text, for every piece of
    // each text (each start, each end) and for each candidate the parser
    // confirms there. `decisive` is what decides the whole text.
    void confirmingTheDecisiveStartGivesQUrlsVerdict_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decisive");
        QTest::newRow("host, port, path, query, fragment")
            << "http://a.com:8080/x/y?q=1#f"
            << "http://a.com:8080/";
        QTest::newRow("user information and a large port") << "http://u:p@a.com:99999/x"
                                                           << "http://u:p@a.com:99999/";
        QTest::newRow("ipv6 with a colon in the path") << "http://u@[::1]:80/x:y"
                                                       << "http://u@[::1]:80/";
        QTest::newRow("ipv6 zone") << "http://[::1%25eth0]:1/x"
                                   << "http://[::1%25eth0]:1/";
        QTest::newRow("ipvfuture of two digits") << "http://[v12.x]/p"
                                                 << "http://[v12.x]/";
        QTest::newRow("host taken only as ipvfuture") << "http://v1.-/p/q"
                                                      << "http://v1.-/";
        QTest::newRow("percent in the host") << "http://a%41b.c%2F/p"
                                             << "http://a%41b.c%2F/";
        QTest::newRow("query right after the host") << "http://a.com?x/y#z"
                                                    << "http://a.com?";
        QTest::newRow("fragment right after the host") << "http://a.com#x?y"
                                                       << "http://a.com#";
        QTest::newRow("empty authority") << "file:///tmp/x"
                                         << "file:///";
        QTest::newRow("trailing punctuation") << "ftp://a.com/x).,;:"
                                              << "ftp://a.com/";
        QTest::newRow("scheme without authority") << "mailto:a@b.c/x"
                                                  << "mailto:";
        QTest::newRow("encoded slashes after a scheme") << "a:%2F%2Fx"
                                                        << "a:";
        QTest::newRow("scheme and one slash") << "http:/a//b"
                                              << "http:";
        QTest::newRow("www host with underscore, port and path") << "www.a_b:80/x/y"
                                                                 << "www.a_b:";
        QTest::newRow("www host of another script") << QString::fromUtf8("www.\u00e4:80/p") << QString::fromUtf8("www.\u00e4:");
        QTest::newRow("idn www host") << QString::fromUtf8("www.b\u00fccher.de:80/p")
                                      << QString::fromUtf8("www.b\u00fccher.de:");
        QTest::newRow("ideographic full stop") << QString::fromUtf8("www.a\u3002b:1/x") << QString::fromUtf8("www.a\u3002b:");
        QTest::newRow("www host read as a scheme") << "www.a:80/x:y"
                                                   << "www.a:";
        QTest::newRow("www path read as an authority") << "www.a://x_y!/z"
                                                       << "www.a://x_y!/";
        QTest::newRow("www path read as an authority with a bad port") << "www.a://u@h:99999/z"
                                                                       << "www.a://u@h:99999/";
        QTest::newRow("www path read as an empty authority") << "www.a:///z"
                                                             << "www.a:///";
        QTest::newRow("relative path with a slash first") << "www.a/b:c"
                                                          << "www.a/";
        QTest::newRow("relative path, query first") << "www.a?b:c/"
                                                    << "www.a?";
        QTest::newRow("relative path, colon first") << "w_a:b/c"
                                                    << "w_a:";
        QTest::newRow("encoded colon") << "x%3Ay:z/"
                                       << "x%3Ay:";
        QTest::newRow("network path") << "//a:b/c"
                                      << "//a:b/";
        QTest::newRow("leading colon") << ":x/y"
                                       << ":";
        QTest::newRow("leading digit") << "1a:b"
                                       << "1a:";
        QTest::newRow("scheme alone") << "http:"
                                      << "http:";
        QTest::newRow("scheme letters alone") << "www"
                                              << "www";
        QTest::newRow("space and quote") << "http://a b\"c/d"
                                         << "http://a b\"c/";
        QTest::newRow("outside the basic plane") << QString::fromUtf8("http://\U0001F600.com/x") << QString::fromUtf8("http://\U0001F600.com/");
    }

    void confirmingTheDecisiveStartGivesQUrlsVerdict()
    {
        using namespace tst_url_parser_cpp;
        QFETCH(QString, text);
        QFETCH(QString, decisive);
        const QStringView whole(text);
        QCOMPARE(whole.first(UrlParser::decisiveLength(whole)).toString(), decisive);
        UrlParser parser;
        for (qsizetype start = 0; start < whole.size(); ++start) {
            for (qsizetype end = start + 1; end <= whole.size(); ++end) {
                const QStringView piece = whole.sliced(start, end - start);
                QCOMPARE(qUrlTakes(piece.first(UrlParser::decisiveLength(piece))), qUrlTakes(piece));
            }
            for (const bool withoutScheme : {false, true}) {
                parser.parse(whole.sliced(start), withoutScheme);
                QCOMPARE(parser.isValid(), !parser.url().isEmpty() && qUrlTakes(parser.url()));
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
