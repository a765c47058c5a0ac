/*
 * Cuts sample texts into plain stretches, web links, www links and e-mail addresses, and checks
 * how single tokens turn into URLs and HTML anchors. The link cases are table rows: the resulting
 * tokens are flattened to a string and compared with the expected one, then a coverage check makes
 * sure they tile the text without gaps or overlaps. Further tables repeat one unit many times, to
 * pin down which of several overlapping candidates wins and to watch how running time grows with
 * length. Positions and lengths count UTF-16 units, as QString does.
 */
#include "OcTest.h"
#include <QTest>

#include "qtaux_core/href_tokenizer/HrefTokenizer.h"

#include "GrowthRatio.h"

namespace tst_href_tokenizer_cpp {

// Tokens written compactly: "Type:text@start" joined by " | ".
QString describe(const QList<HrefToken>& tokens)
{
    // The type name and text go in with one arg call and the start index with a second one, which
    // fills the lowest marker left. Row texts must therefore hold no percent sign followed by a
    // digit.
    QStringList parts;
    for (const HrefToken& token : tokens)
        parts << QStringLiteral("%1:%2@%3").arg(token.type().name(), token.text()).arg(token.startIndex());
    return parts.join(QStringLiteral(" | "));
}

// The links alone, as "Type:length@start" joined by " | ".
QString describeLinks(const QList<HrefToken>& tokens)
{
    // Giving the length in place of the text keeps expected values readable for links of thousands
    // of characters. The plain stretches left out here are still checked by verifyCoverage.
    QStringList parts;
    for (const HrefToken& token : tokens) {
        if (token.type() != HrefTokenType(HrefTokenType::TextNormal))
            parts << QStringLiteral("%1:%2@%3").arg(token.type().name()).arg(token.text().size()).arg(token.startIndex());
    }
    return parts.join(QStringLiteral(" | "));
}

// Walks the tokens with a running position: a token must start where the one before it ended, and
// the last must end at the end of the text. An empty text passes only with no tokens, because
// empty tokens are refused. A failing QCOMPARE leaves just this helper, not the calling test, so
// it is called where nothing after it depends on success.
void verifyCoverage(const QString& text, const QList<HrefToken>& tokens)
{
    int position = 0;
    for (const HrefToken& token : tokens) {
        QCOMPARE(token.startIndex(), position);
        QVERIFY(!token.text().isEmpty());
        QVERIFY(!token.isNull());
        position = token.endIndex();
    }
    QCOMPARE(position, int(text.size()));
}

} // namespace tst_href_tokenizer_cpp

class TestHrefTokenizer : public QObject
{
    Q_OBJECT

private slots:
    void tokenize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tokens");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no links") << "just text."
                                  << "TextNormal:just text.@0";
        QTest::newRow("link is the whole text") << "http://a.com/x"
                                                << "Url:http://a.com/x@0";
        // Schemes match in capitals too, and the text keeps its spelling. The first link covers 0
        // to 8, the five characters of " and " reach 13, so the second starts at 14.
        QTest::newRow("links at both ends")
            << "www.a.com and HTTPS://B.COM/"
            << "WwwUrl:www.a.com@0 | TextNormal: and @9 | Url:HTTPS://B.COM/@14";
        QTest::newRow("digit prefix") << "see ww2.a.com"
                                      << "TextNormal:see @0 | WwwUrl:ww2.a.com@4";
        // The link is 14 characters long and starts at 1, so the closing quote at 15 begins the
        // next plain token. Quote and bracket then stay together in one token.
        QTest::newRow("stops at quote and angle bracket")
            << "\"http://a.com/x\"<b>"
            << "TextNormal:\"@0 | Url:http://a.com/x@1 | TextNormal:\"<b>@15";
        // The closing parenthesis and the full stop are legal in a path, so they stay in the link
        // even though a reader would take them as punctuation.
        QTest::newRow("trailing punctuation belongs to the path")
            << "(see http://a.com/x)."
            << "TextNormal:(see @0 | Url:http://a.com/x).@5";
        // A host that fails must not swallow what follows: the search goes on behind it, and the
        // failed piece merges with the space into one plain token of 8 characters.
        QTest::newRow("rejected www resumes after it")
            << "www.-x- www.b.com"
            << "TextNormal:www.-x- @0 | WwwUrl:www.b.com@8";
        // The "www" here follows a letter, so it is the middle of a word and no candidate.
        QTest::newRow("no word boundary") << "awww.b.com"
                                          << "TextNormal:awww.b.com@0";
        // The address takes 22 characters from 5 on. The full stop at 27 has no domain part after
        // it and goes back to the plain text.
        QTest::newRow("email") << "mail bob.s+x@ex-ample.co.uk."
                               << "TextNormal:mail @0 | EmailAddress:bob.s+x@ex-ample.co.uk@5 | TextNormal:.@27";
        QTest::newRow("mailto kept") << "MAILTO:a@b.cd"
                                     << "EmailAddress:MAILTO:a@b.cd@0";
        // The part after the last dot has 17 letters, which is too many, and there is no earlier
        // dot to fall back to, so the whole text stays plain.
        QTest::newRow("top-level part too long")
            << "a@b.abcdefghijklmnopq"
            << "TextNormal:a@b.abcdefghijklmnopq@0";
        QTest::newRow("last dot that fits")
            << "a@b.c.abcdefghijklmnopq"
            << "EmailAddress:a@b.c@0 | TextNormal:.abcdefghijklmnopq@5";
        QTest::newRow("email inside url user information dropped")
            << "ftp://bob@ex.com/f"
            << "Url:ftp://bob@ex.com/f@0";
        QTest::newRow("www local part")
            << "www.bob@example.com"
            << "WwwUrl:www.bob@0 | TextNormal:@example.com@7";
        QTest::newRow("adjacent email and url")
            << "a@b.com,http://c.com"
            << "EmailAddress:a@b.com@0 | TextNormal:,@7 | Url:http://c.com@8";
        // The opening tag is 23 characters long, so the address starts at 23. The URL in the tag
        // and the one in the anchor's content both stay text, while the one behind the closing tag
        // is found again at 49.
        QTest::newRow("url inside an anchor stays text, email does not")
            << "<a href=\"http://x.com\">me@x.com http://y.com</a> http://z.com"
            << "TextNormal:<a href=\"http://x.com\">@0 | EmailAddress:me@x.com@23 | TextNormal: http://y.com</a> @31"
               " | Url:http://z.com@49";
        // With a line break between the tags the pair does not count as an anchor, so the URL
        // inside is found. It ends at 23, before the closing tag.
        QTest::newRow("anchor across a line break is not one")
            << "<A href=x>\nhttp://y.com</A>"
            << "TextNormal:<A href=x>\n@0 | Url:http://y.com@11 | TextNormal:</A>@23";
        // The lone surrogate counts as one unit, which puts the link at 3: "x", the surrogate and
        // the space come before it.
        QTest::newRow("unpaired surrogate does not stop detection")
            << QString("x") + QChar(0xd800) + " www.a.com"
            << QString("TextNormal:x") + QChar(0xd800) + " @0 | WwwUrl:www.a.com@3";
    }

    void tokenize()
    {
        using namespace tst_href_tokenizer_cpp;
        QFETCH(QString, text);
        QFETCH(QString, tokens);
        HrefTokenizer tokenizer;
        const QList<HrefToken> result = tokenizer.tokenize(text);
        QCOMPARE(describe(result), tokens);
        verifyCoverage(text, result);
    }

    // Combining marks (vowel signs, viramas, accents, points) belong to the
    // letter before them: hosts, paths and addresses are not cut at them.
    void linksWithCombiningMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tokens");
        // Wraps the link as "see ... now" and expects it as one unbroken token. The end position
        // is 4 plus the length of the decoded QString, since the UTF-8 byte count would be too
        // large for these scripts.
        const auto row = [](const char* name, const char* link, const char* type) {
            QTest::newRow(name) << QStringLiteral("see %1 now").arg(QString::fromUtf8(link))
                                << QStringLiteral("TextNormal:see @0 | %1:%2@4 | TextNormal: now@%3")
                                       .arg(QString::fromLatin1(type), QString::fromUtf8(link))
                                       .arg(4 + QString::fromUtf8(link).size());
        };
        row("Devanagari host", "http://उदाहरण.परीकषा", "Url");
        row("Devanagari host and path", "https://उदाहरण.भारत/पृष्ठ/नमस्ते?खोज=हिंदी", "Url");
        row("Devanagari www host", "www.उदाहरण.com/नमस्ते", "WwwUrl");
        row("Malayalam path", "https://example.com/മലയാളം/താൾ", "Url");
        row("Malayalam host", "http://ഉദാഹരണം.ഭാരതം/", "Url");
        row("Thai host and path", "http://ตัวอย่าง.ไทย/หน้าแรก", "Url");
        row("Hebrew points in the path", "http://example.co.il/שָׁלוֹם/עִבְרִית", "Url");
        // The letter behind the accent matters: a link cut at the mark would lose both the mark
        // and the final "s".
        row("accent written as a mark", "http://a.com/cafe\u0301s", "Url");
        row("Devanagari local part", "नमस्ते@example.com", "EmailAddress");
        row("Thai domain", "info@ตัวอย่าง.ไทย", "EmailAddress");
        row("Malayalam top-level part", "a@b.ഭാരതം", "EmailAddress");
        // A letter with its mark stands before "www": inside a word.
        QTest::newRow("no boundary after a mark") << QString::fromUtf8("कीwww.a.com")
                                                  << QString::fromUtf8("TextNormal:कीwww.a.com@0");
    }

    // Works because the data function above fills the same "text" and "tokens" columns that
    // tokenize() fetches; rename them in both tables or in neither.
    void linksWithCombiningMarks() { tokenize(); }

    // Texts without spaces made of one repeated unit: the links found are
    // those the straightforward search (which re-read the rest of the text
    // for every candidate) found.
    void repeatedUnitsFindTheSameLinks_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("links");
        // Everything behind the first question mark is query, so the host is empty. The later
        // units fail in the same way, which leaves no link at all.
        QTest::newRow("http://? x3") << "http://?" << 3 << "";
        QTest::newRow("http://? x300") << "http://?" << 300 << "";
        QTest::newRow("ftp://?a=b& x3") << "ftp://?a=b&" << 3 << "";
        QTest::newRow("ftp://?a=b& x300") << "ftp://?a=b&" << 300 << "";
        QTest::newRow("www. x3") << "www." << 3 << "WwwUrl:12@0";
        // The text has 1200 characters. The candidate at 172 would run for 1028, the one at 176
        // for 1024, and that is the first one accepted.
        QTest::newRow("www. x300: the last host that is short enough") << "www." << 300 << "WwwUrl:1024@176";
        QTest::newRow("a@ x3") << "a@" << 3 << "";
        QTest::newRow("a@ x300") << "a@" << 300 << "";
        QTest::newRow("http:// x3") << "http://" << 3 << "Url:21@0";
        QTest::newRow("http:// x300") << "http://" << 300 << "Url:2100@0";
        QTest::newRow("query and fragment x3") << "http://?a#b" << 3 << "";
        // A unit has 15 characters. The link takes 12 of them, up to "#a", and stops at the second
        // hash sign, so the next links start at 15 and 30.
        QTest::newRow("www with fragments x3")
            << "www.x.com/#a#b?" << 3 << "WwwUrl:12@0 | WwwUrl:12@15 | WwwUrl:12@30";
        QTest::newRow("large port x300") << "http://a:99999" << 300 << "Url:8@0";
        QTest::newRow("user information x300") << "http://u:p@h/" << 300 << "Url:3900@0";
        QTest::newRow("addresses with trailing dot x3")
            << "a@b.c." << 3 << "EmailAddress:7@0 | EmailAddress:9@8";
        QTest::newRow("mailto x3") << "mailto:a@b.c" << 3 << "EmailAddress:18@0 | EmailAddress:11@19 | EmailAddress:5@31";
    }

    void repeatedUnitsFindTheSameLinks()
    {
        using namespace tst_href_tokenizer_cpp;
        QFETCH(QString, unit);
        QFETCH(int, count);
        QFETCH(QString, links);
        const QString text = unit.repeated(count);
        HrefTokenizer tokenizer;
        const QList<HrefToken> tokens = tokenizer.tokenize(text);
        QCOMPARE(describeLinks(tokens), links);
        verifyCoverage(text, tokens);
    }

    void toUrl_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain text") << int(HrefTokenType::TextNormal) << "x"
                                    << "";
        QTest::newRow("url") << int(HrefTokenType::Url) << "https://a.com/x"
                             << "https://a.com/x";
        QTest::newRow("www") << int(HrefTokenType::WwwUrl) << "www.a.com"
                             << "http://www.a.com";
        QTest::newRow("email") << int(HrefTokenType::EmailAddress) << "a@b.com"
                               << "mailto:a@b.com";
        QTest::newRow("email with capital scheme")
            << int(HrefTokenType::EmailAddress) << "MAILTO:a@b.com"
            << "mailto:a@b.com";
    }

    void toUrl()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QString, url);
        QCOMPARE(HrefToken(HrefTokenType::fromInt(type), text, 0).toUrl().toString(), url);
    }

    void toHtmlAnchorEscapes()
    {
        // Plain text gets no anchor, only the escaping of markup characters.
        QCOMPARE(HrefToken(HrefTokenType::TextNormal, "a<b & \"c\"", 0).toHtmlAnchor(),
                 QString("a&lt;b &amp; &quot;c&quot;"));
        // The "%1" must come through untouched by string formatting. In the href it is encoded as
        // "%251" and "<" as "%3C", while the visible label keeps the "%1" and uses HTML entities
        // instead.
        const HrefToken url(HrefTokenType::Url, "http://a.com/?x=%1&y=<", 0);
        QCOMPARE(url.toHtmlAnchor(),
                 QString("<a href=\"http://a.com/?x=%251&amp;y=%3C\">http://a.com/?x=%1&amp;y=&lt;</a>"));
        QCOMPARE(HrefToken(HrefTokenType::WwwUrl, "www.a.com", 0).toHtmlAnchor("#ff0000"),
                 QString("<a style=\"color:#ff0000\" href=\"http://www.a.com\">www.a.com</a>"));
    }

    void typeNamesAndDescriptions()
    {
        QCOMPARE(HrefTokenType(HrefTokenType::EmailAddress).name(), QString("EmailAddress"));
        // fromInt accepts numbers outside the enum. Their name is the number itself and asking for
        // it logs a critical message. ignoreMessage has to come before the call, and the test
        // fails if the announced message does not appear.
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_value: 7");
        QCOMPARE(HrefTokenType::fromInt(7).name(), QString("7"));
        const HrefToken bogus(HrefTokenType::fromInt(9), "x", 0);
        // toUrl logs twice for an unknown type: once from looking up the name, once for the case
        // it does not handle. The result is then an empty URL.
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_value: 9");
        QTest::ignoreMessage(QtCriticalMsg, "Unhandled case: \"9\"");
        QVERIFY(bogus.toUrl().isEmpty());

        const HrefToken token(HrefTokenType::WwwUrl, "www.a.com", 4);
        QCOMPARE(token.toString(), QString("HrefToken[m_type=WwwUrl, m_text=www.a.com, m_startIndex=4]"));
        // The end is exclusive: start 4 plus 9 characters gives 13.
        QCOMPARE(token.endIndex(), 13);
        const HrefToken null;
        QVERIFY(null.isNull());
        QCOMPARE(null.toString(), QString("HrefToken[Null]"));
        QCOMPARE(null.type(), HrefTokenType(HrefTokenType::TextNormal));
        QCOMPARE(null.startIndex(), 0);
    }

    // Each text is 100 000 characters of a shape that makes a naive search
    // re-read the rest of the text for every candidate.
    void longTextsStayLinear_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("links");
        QTest::newRow("dotted words without at sign") << QString("a.").repeated(50000) << 0;
        QTest::newRow("dotted words before double at") << QString("a.").repeated(49999) + "@@" << 0;
        QTest::newRow("many e-mail addresses") << QString("a@b.c ").repeated(16666) + "xxxx" << 16666;
        QTest::newRow("rejected www hosts") << QString("www.-").repeated(20000) << 0;
        QTest::newRow("unclosed ip literals") << QString("http://[").repeated(12500) << 0;
        QTest::newRow("schemes before a far question mark") << QString("http://!").repeated(12499) + "?xxxxxxx" << 0;
        QTest::newRow("unclosed anchors") << QString("<a x>").repeated(20000) << 0;
        QTest::newRow("many links") << QString("http://a.b/ ").repeated(8333) + "xxxx" << 8333;
        QTest::newRow("one long link") << "http://a.com/" + QString("x").repeated(99987) << 1;
        QTest::newRow("schemes before a far fragment") << QString("http://?").repeated(12499) + "#xxxxxxx" << 0;
        QTest::newRow("rejected hosts in one long run") << QString("ftp://?a=b&").repeated(9090) + "xxxxxxxxxx" << 0;
    }

    // A text without spaces of one repeated unit, each a link candidate
    // whose URL runs to the end of the text and which the URL check turns
    // down: each was once confirmed by reading the whole rest of the text.
    void rejectedCandidatesStayLinear_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("www host with an underscore, port and path") << "www.a_b:80/";
        QTest::newRow("www host of another script, port and path") << QString::fromUtf8("www.\u00e4:80/");
        QTest::newRow("idn www host, port and path") << QString::fromUtf8("www.b\u00fccher.de:80/");
        QTest::newRow("www path read as an authority") << "www.a://x_y!/";
        QTest::newRow("scheme and a host taken only as ipvfuture") << "http://v1.-/";
    }

    void rejectedCandidatesStayLinear()
    {
        using namespace tst_href_tokenizer_cpp;
        QFETCH(QString, unit);
        // Both lengths are whole numbers of units with a factor of exactly 8. For the 11-character
        // unit that is 744 units (8184 characters) against 5952 (65472); dividing 65536 by 11
        // instead would give 5957 and skew the ratio.
        const QString shortText = unit.repeated(8192 / unit.size());
        const QString longText = unit.repeated(8 * (8192 / unit.size()));
        HrefTokenizer tokenizer;
        // Makes sure the candidates really are turned down. If one were accepted as a link, the
        // timing below would measure something else.
        QCOMPARE(describeLinks(tokenizer.tokenize(shortText)), QString());
        // Linear work takes about 8 times as long for the long text, while reading the rest again
        // for every candidate would come near 64 times. Comparing two runs on the same machine
        // avoids a fixed time limit.
        const double ratio = growth_ratio::overEightfoldInput(
            [&](int factor) { HrefTokenizer().tokenize(factor == 1 ? shortText : longText); });
        QVERIFY2(ratio < growth_ratio::linearBound, qPrintable(QString::number(ratio)));
    }

    void longTextsStayLinear()
    {
        using namespace tst_href_tokenizer_cpp;
        QFETCH(QString, text);
        QFETCH(int, links);
        QCOMPARE(text.size(), 100000);
        QList<HrefToken> tokens;
        // The block may run several times, so it builds a fresh tokenizer and overwrites the
        // tokens on each pass. No time limit is asserted here; the checks below look at the last
        // result.
        QBENCHMARK
        {
            HrefTokenizer tokenizer;
            tokens = tokenizer.tokenize(text);
        }
        verifyCoverage(text, tokens);
        const auto found = std::count_if(tokens.cbegin(), tokens.cend(), [](const HrefToken& token) {
            return token.type() != HrefTokenType(HrefTokenType::TextNormal);
        });
        QCOMPARE(int(found), links);
    }
};

// The .moc include has to follow the class because a class with Q_OBJECT is defined in this source
// file and not in a header.
OC_TEST_GUILESS_MAIN(TestHrefTokenizer)
#include "tst_HrefTokenizer.moc"
