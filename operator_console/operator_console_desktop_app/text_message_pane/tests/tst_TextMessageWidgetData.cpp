/*
 * Checks how chat records become display HTML and how message markup is reduced to plain text. One
 * group of tests builds a message with the fixture, passes it through TextMessageWidgetData and
 * compares the resulting fields. The other group calls TextMessageHtmlUtil and HtmlAnchor directly
 * on small pieces of markup. Expected HTML is put together by the helpers in the namespace, so a
 * change in the generated markup has to be repeated there. The test class holds no data of its
 * own, and tests that need a model create their own Window.
 */
#include "TextMessagePaneFixture.h"
#include "text_message_pane/impl/TextMessageHtmlUtil.h"
#include "text_message_pane/impl/TextMessageWidgetData.h"

#include "model_core/Room.h"

#include "OcTest.h"
#include <QLocale>
#include <QTest>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextBlock>

using namespace text_message_pane_impl;
using namespace text_message_pane_test;

namespace tst_text_message_widget_data_cpp {

// Opens the content of informational system messages in the rows below; the arrow in the next
// constant opens file transfers instead.
const QString info = QString(QChar(0x2139));
const QString download = QString(QChar(0x2B07));
// Stays as entity text because the content is compared as an HTML string, before a document
// decodes it.
const QString gap = QStringLiteral("&nbsp;&nbsp;");
const QString ft = QStringLiteral("https://files.example/file-transfer/download/");

// The time that the fixture's messages are expected to show. It is formatted through the default
// locale, so the comparison holds on machines with 12-hour and 24-hour clocks alike.
QString timeText()
{
    return QLocale().toString(QTime(14, 5), QLocale::ShortFormat);
}

// Neither overload escapes its arguments, so callers pass text that is already valid HTML. Giving
// both values to a single arg() call fills the markers in one pass: a "%2" inside the href would
// stay as it is instead of being taken for the text marker.
QString link(const QString& href, const char* text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(href, QString::fromUtf8(text));
}

QString link(const QString& href, const QString& text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(href, text);
}

// The preview expected after the links of a file transfer. The address must come in its escaped
// form, just as it stands in the link.
QString imageBlock(const QString& src)
{
    return QStringLiteral("<div style='margin: 4px 0 4px 0;'><img src=\"%1\"/></div>").arg(src);
}

// The targets of the links a document made from the content carries.
QStringList loadedLinkTargets(const QString& html)
{
    // Reading the links back through a document gives the decoded address, which a string
    // comparison of the HTML can't show. A fragment is a run of equal formatting, so a link with
    // mixed formatting inside would be listed once per run.
    QTextDocument document;
    document.setHtml(html);
    QStringList targets;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor())
                targets.append(it.fragment().charFormat().anchorHref());
        }
    }
    return targets;
}

} // namespace tst_text_message_widget_data_cpp

// Qt Test pairs the slots by name: x_data() fills a table and x() then runs once for each of its
// rows. A slot without such a partner runs once.
class TestTextMessageWidgetData : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void hrefIsDecodedOnceAndEscapedOnce();
    void authorOfFileTransfer_data();
    void authorOfFileTransfer();
    void createFromModel();
    void headerLine();
    void extractHref_data();
    void extractHref();
    void placeholdersRoundTrip();
    void anchorText_data();
    void anchorText();
    void htmlToPlainText_data();
    void htmlToPlainText();
    void htmlToPlainTextReadsAsADocument_data();
    void htmlToPlainTextReadsAsADocument();
    void translationBlockIsEscaped();
};

void TestTextMessageWidgetData::records_data()
{
    using namespace tst_text_message_widget_data_cpp;
    // Travels as an int and is cast back to TextMessageType in records().
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("authorId");
    QTest::addColumn<QString>("text");
    // In these rows the author type is 0 for informational messages, 1 for operators and 2 for
    // visitors, including a visitor's file transfer. The format is 1 where the text is kept as
    // typed and 2 where the content is HTML built from a system message.
    QTest::addColumn<int>("authorType");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("hasFileTransferLinks");

    const int system = TextMessageType::System;
    const int visitor = TextMessageType::Visitor;
    const int op = TextMessageType::Operator;

    // Only the CR LF pair is folded into LF; the next row shows that a CR on its own is left in
    // place.
    QTest::newRow("visitor, CR LF") << visitor << qint64(500) << "line one\r\nline two" << 2 << 1
                                    << "line one\nline two" << false;
    QTest::newRow("visitor, lone CR stays") << visitor << qint64(500) << "a\rb" << 2 << 1 << "a\rb" << false;
    // Operator text isn't escaped or stripped at this stage: the tags stay in the content, and
    // format 1 goes with it.
    QTest::newRow("own operator message") << op << myOperatorNumber << "<b>as typed</b>" << 1 << 1
                                          << "<b>as typed</b>" << false;
    QTest::newRow("colleague") << op << qint64(1) << "hi" << 1 << 1 << "hi" << false;
    // System markup is reduced to plain text first and only then gets the sign, the time and the
    // gap in front, so the bold tags vanish while the entities of the gap survive.
    QTest::newRow("informational") << system << qint64(0) << "Chat <b>closed</b>" << 0 << 2
                                   << info + " " + timeText() + gap + "Chat closed" << false;
    QTest::newRow("informational keeps only the anchor's text")
        << system << qint64(0) << "See " + link(QStringLiteral("http://docs.example/"), "the docs") + " now." << 0 << 2
        << info + " " + timeText() + gap + "See the docs now." << false;
    // The references decode to a literal img tag during the reduction and must be escaped again
    // afterwards. Without the second step the content would hold a real image element.
    QTest::newRow("informational text is escaped")
        << system << qint64(0) << "&lt;img src=&quot;http://x/y.png&quot;&gt; &amp; more" << 0 << 2
        << info + " " + timeText() + gap + "&lt;img src=&quot;http://x/y.png&quot;&gt; &amp; more" << false;
    // The address and the author both fit a transfer, yet the result is informational with author
    // type 0. The table for extractHref() holds the matching rule: an HREF in capitals gives no
    // address.
    QTest::newRow("capitalised anchor is informational")
        << system << qint64(500) << "<A HREF=\"" + ft + "x.png\">x.png</A>" << 0 << 2
        << info + " " + timeText() + gap + "x.png" << false;
    // An anchor that is never closed doesn't count as a link; its text is kept as ordinary words.
    QTest::newRow("anchor without closing tag")
        << system << qint64(500) << "Hello <a href=\"" + ft + "x.png\">x.png" << 0 << 2
        << info + " " + timeText() + gap + "Hello x.png" << false;

    // The words around the anchors are dropped and the links follow one another without a
    // separator. The previews come after the last link, here for a.JPG alone: the suffix is
    // matched regardless of case, and b.txt is no image.
    QTest::newRow("file transfer, upper-case suffix")
        << system << qint64(500)
        << "Files: " + link(ft + "a.JPG", "a.JPG") + " and " + link(ft + "b.txt", "b.txt") + " sent" << 2 << 2
        << download + gap + link(ft + "a.JPG", "a.JPG") + link(ft + "b.txt", "b.txt") + imageBlock(ft + "a.JPG")
        << true;
    QTest::newRow("upper-case PNG") << system << qint64(500) << link(ft + "p.PNG", "p.PNG") << 2 << 2
                                    << download + gap + link(ft + "p.PNG", "p.PNG") + imageBlock(ft + "p.PNG")
                                    << true;
    // Two identical anchors collapse into one, so the file isn't offered twice.
    QTest::newRow("duplicate anchors give one link")
        << system << qint64(500) << link(ft + "d.zip", "d.zip") + " " + link(ft + "d.zip", "d.zip") << 2 << 2
        << download + gap + link(ft + "d.zip", "d.zip") << true;
    // The list of links takes only addresses under the transfer path, while previews are made for
    // image links from elsewhere too. The gif therefore appears as an image but not as a link.
    QTest::newRow("image outside the transfer path still previewed")
        << system << qint64(500) << link(ft + "d.zip", "d.zip") + link(QStringLiteral("https://cdn.example/pic.gif"), "pic") << 2
        << 2 << download + gap + link(ft + "d.zip", "d.zip") + imageBlock("https://cdn.example/pic.gif") << true;
    // A closing tag with no opening one before it must not be paired with the anchor that follows,
    // or that link and its preview would be lost.
    QTest::newRow("stray closing tag before the first anchor")
        << system << qint64(500) << "oops</a> " + link(ft + "f.png", "f.png") << 2 << 2
        << download + gap + link(ft + "f.png", "f.png") + imageBlock(ft + "f.png") << true;
    // The text is decoded and escaped again, which gives back the same string. Decoding alone
    // would turn it into a bold element inside the link.
    QTest::newRow("link text is escaped")
        << system << qint64(500) << link(ft + "t.txt", "&lt;b&gt;x&lt;/b&gt;") << 2 << 2
        << download + gap + link(ft + "t.txt", "&lt;b&gt;x&lt;/b&gt;") << true;
    // Decoded, the address holds bare double quotes. They have to be turned back into references
    // in both href and src, because a bare quote would end the attribute and make the rest of the
    // address a new one.
    QTest::newRow("quote in href stays inside the attribute")
        << system << qint64(500) << link(ft + "q&quot;onclick=&quot;x.png", "q") << 2 << 2
        << download + gap + link(ft + "q&quot;onclick=&quot;x.png", "q") + imageBlock(ft + "q&quot;onclick=&quot;x.png")
        << true;
}

void TestTextMessageWidgetData::records()
{
    // Only the inputs are fetched here; QTEST reads the expected value from the column named in
    // its second argument.
    QFETCH(int, type);
    QFETCH(qint64, authorId);
    QFETCH(QString, text);
    Window window;
    const TextMessageWidgetData data = TextMessageWidgetData::fromTextMessage(
        window.context.get(), message(11, TextMessageType(type), authorId, QStringLiteral("Nick"), text, QStringLiteral("trans\r\nlated")));
    QVERIFY(!data.m_isNull);
    QTEST(data.m_authorType, "authorType");
    QTEST(data.m_contentFormat, "format");
    QTEST(data.m_content, "content");
    QTEST(data.m_hasFileTransferLinks, "hasFileTransferLinks");
    // The translation goes through the same folding of CR LF as the message text.
    QCOMPARE(data.m_translatedText, QStringLiteral("trans\nlated"));
    QCOMPARE(data.m_textMessageId, qint64(11));
    QCOMPARE(data.m_originatorSessionId, qint64(111));
    QCOMPARE(data.m_messageAuthorId, authorId);
    QCOMPARE(data.m_originatorNickName, QStringLiteral("Nick"));
}

void TestTextMessageWidgetData::hrefIsDecodedOnceAndEscapedOnce()
{
    using namespace tst_text_message_widget_data_cpp;
    Window window;
    // Decoded once, the address ends in "a&b.png"; escaped once, it is "a&amp;b.png" again, equal
    // to the input. Escaping without decoding first would give "a&amp;amp;b.png", which the check
    // further down rules out.
    const QString href = ft + QStringLiteral("a&amp;b.png");
    const TextMessageWidgetData data = TextMessageWidgetData::fromTextMessage(
        window.context.get(), message(1, TextMessageType::System, 500, QString(), link(href, QStringLiteral("p"))));
    QVERIFY(data.m_content.contains(QStringLiteral("href=\"") + href + QStringLiteral("\"")));
    QVERIFY(data.m_content.contains(QStringLiteral("src=\"") + href + QStringLiteral("\"")));
    QVERIFY(!data.m_content.contains(QStringLiteral("&amp;amp;")));
    // The preview is an image and not an anchor, so exactly one target is expected although the
    // address occurs twice.
    QCOMPARE(loadedLinkTargets(data.m_content), QStringList{ft + QStringLiteral("a&b.png")});
}

// A file transfer comes as a system message whoever sent it, so the side it is shown on must
// follow from the author's id: 1 for ids known to belong to operators, 2 for the rest.
void TestTextMessageWidgetData::authorOfFileTransfer_data()
{
    QTest::addColumn<qint64>("authorId");
    QTest::addColumn<int>("authorType");
    QTest::newRow("logged-in operator") << myOperatorNumber << 1;
    QTest::newRow("operator in the pool") << qint64(2) << 1;
    QTest::newRow("anyone else") << qint64(99) << 2;
}

void TestTextMessageWidgetData::authorOfFileTransfer()
{
    using namespace tst_text_message_widget_data_cpp;
    QFETCH(qint64, authorId);
    Window window;
    const TextMessageWidgetData data = TextMessageWidgetData::fromTextMessage(
        window.context.get(), message(1, TextMessageType::System, authorId, QString(), link(ft + "f.pdf", "f")));
    QTEST(data.m_authorType, "authorType");
}

void TestTextMessageWidgetData::createFromModel()
{
    Window window;
    // create() looks the message up by room id and message id, so the room and its pool must be
    // filled before the call.
    Room* room = window.addRoom(1);
    room->textMessagePool()->addTextMessage(message(5, TextMessageType::Visitor, 500, QStringLiteral("Ann"),
                                                    QStringLiteral("hello")));
    const TextMessageWidgetData data = TextMessageWidgetData::create(window.context.get(), 1, 5);
    QCOMPARE(data.m_content, QStringLiteral("hello"));
    QCOMPARE(data.m_originatorNickName, QStringLiteral("Ann"));
    // Two records built separately from an unchanged model must be equal by value.
    QCOMPARE(data, TextMessageWidgetData::create(window.context.get(), 1, 5));

    // An unknown room gives a null record equal to a default one, with content that is null and
    // not merely empty. An unknown message in an existing room ends the same way below.
    const TextMessageWidgetData noRoom = TextMessageWidgetData::create(window.context.get(), 2, 5);
    QVERIFY(noRoom.m_isNull);
    QCOMPARE(noRoom, TextMessageWidgetData());
    QVERIFY(noRoom.m_content.isNull());
    QVERIFY(TextMessageWidgetData::create(window.context.get(), 1, 6).m_isNull);
    QVERIFY(data != noRoom);
}

void TestTextMessageWidgetData::headerLine()
{
    using namespace tst_text_message_widget_data_cpp;
    Window window;
    const TextMessageWidgetData data = TextMessageWidgetData::fromTextMessage(
        window.context.get(), message(1, TextMessageType::Visitor, 500, QStringLiteral("Ann"), QStringLiteral("x")));
    // U+2066 is the left-to-right isolate: it keeps the digits of the time in order after a
    // nickname written from right to left.
    QCOMPARE(data.nickNameAndTimeText(), QStringLiteral("Ann ") + QChar(0x2066) + timeText());
    QVERIFY(TextMessageWidgetData().nickNameAndTimeText().isNull());
}

void TestTextMessageWidgetData::extractHref_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("href");
    QTest::newRow("double quotes") << "<a href=\"http://a/b\">x</a>"
                                   << "http://a/b";
    // The numeric references are one decimal and one hexadecimal: &#50; is "2" and &#x33; is "3",
    // hence y=23. The no-break space stays U+00A0 and doesn't become an ordinary space.
    QTest::newRow("named and numeric references")
        << "<a href=\"http://a/?x=1&amp;y=&#50;&#x33;&lt;&nbsp;\">x</a>"
        << "http://a/?x=1&y=23<" + QString(QChar(0xA0));
    // A second decoding pass would shorten the result to a single "&".
    QTest::newRow("decoded once") << "<a href=\"http://a/?x=&amp;amp;\">x</a>"
                                  << "http://a/?x=&amp;";
    QTest::newRow("unknown reference stays") << "<a href=\"http://a/?x=&bogus;&\">x</a>"
                                             << "http://a/?x=&bogus;&";
    // Only a lower-case href in double quotes is read. This row and the two after it expect a null
    // string, not an empty one.
    QTest::newRow("single quotes") << "<a href='http://a/'>x</a>" << QString();
    QTest::newRow("capital attribute") << "<a HREF=\"http://a/\">x</a>" << QString();
    QTest::newRow("no closing quote") << "<a href=\"http://a/>x</a>" << QString();
}

void TestTextMessageWidgetData::extractHref()
{
    QFETCH(QString, markup);
    QFETCH(QString, href);
    const QString extracted = TextMessageHtmlUtil::extractHref(markup);
    QCOMPARE(extracted, href);
    // QCOMPARE treats a null and an empty QString as equal, so the difference needs a check of its
    // own.
    QCOMPARE(extracted.isNull(), href.isNull());
}

void TestTextMessageWidgetData::placeholdersRoundTrip()
{
    using namespace tst_text_message_widget_data_cpp;
    // The sample repeats its first anchor and puts "cafe" directly against it, to show that
    // neighbouring text isn't swallowed. The second anchor has a capital tag name, which is
    // accepted here.
    const QString first = link(QStringLiteral("http://a/"), QStringLiteral("one"));
    const QString second = QStringLiteral("<A href=\"http://b/\">two</A>");
    const QString text = QStringLiteral("cafe") + first + QStringLiteral(" beef ") + second + first;
    // Three anchors occur in the text but only two differ, so the repeated one shares an entry and
    // its placeholder.
    const QList<HtmlAnchor> anchors = TextMessageHtmlUtil::extractAnchors(text);
    QCOMPARE(anchors.size(), 2);
    QCOMPARE(anchors.at(0).m_html, first);
    QCOMPARE(anchors.at(0).m_placeholder.size(), 40);
    QCOMPARE(anchors.at(1).m_plainText, QStringLiteral("two"));
    const QString replaced = TextMessageHtmlUtil::replaceAnchorsWithPlaceholders(anchors, text);
    // Both occurrences of the first anchor are replaced by the same placeholder, which is why
    // putting the anchors back restores the text exactly.
    QCOMPARE(replaced, QStringLiteral("cafe") + anchors.at(0).m_placeholder + QStringLiteral(" beef ") + anchors.at(1).m_placeholder + anchors.at(0).m_placeholder);
    QCOMPARE(TextMessageHtmlUtil::replacePlaceholdersWithAnchors(anchors, replaced), text);
}

void TestTextMessageWidgetData::anchorText_data()
{
    // There is no column for an expected value: the text stored in an anchor is compared with what
    // htmlToPlainText() gives for the same markup, so the two must change together.
    QTest::addColumn<QString>("markup");
    QTest::newRow("plain") << "<a href=\"http://a/\">the  docs\n here </a>";
    QTest::newRow("markup inside") << "<a href=\"http://a/\"><b>bold</b> text</a>";
    QTest::newRow("reference") << "<a href=\"http://a/\">a&amp;b&nbsp;&nbsp;c</a>";
    // A reader that ends the tag at the first ">" would leak the rest of the attributes into the
    // text.
    QTest::newRow("quoted >") << "<a title=\"x>y\" href=\"http://a/\">t</a>";
    QTest::newRow("no-break space") << QStringLiteral("<a href=\"http://a/\">a\u00a0\u00a0b</a>");
    QTest::newRow("empty") << "<a href=\"http://a/\"></a>";
}

void TestTextMessageWidgetData::anchorText()
{
    QFETCH(QString, markup);
    QCOMPARE(HtmlAnchor::fromHtml(markup).m_plainText, TextMessageHtmlUtil::htmlToPlainText(markup));
}

void TestTextMessageWidgetData::htmlToPlainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    // The outer white space goes, the end of a paragraph becomes one line break, and the no-break
    // space comes out as an ordinary one.
    QTest::newRow("paragraphs and spaces") << "  <p>a&nbsp;b</p><p>c</p>  "
                                           << "a b\nc";
    QTest::newRow("image becomes a space") << "x<img src=\"y.png\">z"
                                           << "x z";
    // The space standing in for the image is itself trimmed away, which leaves nothing.
    QTest::newRow("only an image") << "<img src=\"y.png\">"
                                   << "";
    // A rich-text document drops everything after a "<" that opens no tag.
    QTest::newRow("lone less-than stays text") << "1 < 2 and 3 <4 <b>5</b>"
                                               << "1 < 2 and 3 <4 5";
    // The expected text is written out by hand because the document can't serve as the reference
    // for these names.
    QTest::newRow("references the document misreads") << "a&emsp;b &and; &or;"
                                                      << QString::fromUtf8("a b \u2227 \u2228");
}

void TestTextMessageWidgetData::htmlToPlainText()
{
    QFETCH(QString, html);
    QTEST(TextMessageHtmlUtil::htmlToPlainText(html), "text");
}

void TestTextMessageWidgetData::htmlToPlainTextReadsAsADocument_data()
{
    QTest::addColumn<QString>("html");
    // Pairs of row name and markup. The expected text is worked out by a QTextDocument when the
    // row runs, so a new row needs only these two strings.
    const char* const rows[][2] = {
        {"plain text", "Chat closed by the visitor."},
        {"bold and italic", "Chat <b>closed</b> by <i>the</i> visitor"},
        {"span, font and underline", "<span style=\"color:red\">a</span> <font color=\"#f00\">b</font> <u>c</u>"},
        {"anchor", "See <a href=\"http://docs.example/?a=1&amp;b=2\">the docs</a> now."},
        {"anchor in capitals", "<A HREF=\"http://x.example/\">X</A>"},
        {"line break", "one<br>two<br/>three"},
        {"paragraphs", "<p>one</p><p>two</p>"},
        {"nested blocks", "<div><div>a</div><div><p>b</p></div></div>c"},
        {"list", "<ul><li>a</li><li>b</li></ul>"},
        {"table", "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>"},
        {"heading and rule", "<h1>Title</h1><hr/>text"},
        {"white space folded", "  a \t\n  b  \r\n c  "},
        {"named references", "&lt;b&gt; &amp; &quot;q&quot; &apos;s&apos; &copy; &eacute;&Eacute; &euro;"},
        {"no-break spaces", "a&nbsp;&nbsp;b&nbsp;"},
        {"numeric references", "&#65;&#x42;&#128512; &#x1F600;"},
        {"unknown and broken references", "&bogus; &amp &#; & x;"},
        {"image", "x<img src=\"y.png\">z"},
        {"comment", "a<!-- <b>hidden</b> -->b"},
        {"style and script", "<style>p {color: red}</style>a<script>var x = '<b>';</script>b"},
        {"head and title", "<html><head><title>T</title></head><body>text</body></html>"},
        {"quoted greater-than in attribute", "<a title=\"1 > 0\" href=\"h\">x</a>y"},
        {"unclosed tag at end", "text <b"},
        {"preformatted", "<pre>a  b\n  c</pre>d"},
        {"empty", ""},
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromUtf8(row[1]);
}

// The plain text a rich-text document gives, as the reduction was made
// before: the reader must give the same for the markup system messages use.
void TestTextMessageWidgetData::htmlToPlainTextReadsAsADocument()
{
    QFETCH(QString, html);
    QTextDocument document;
    document.setHtml(html);
    QString expected = document.toPlainText().trimmed();
    // A document marks an image with U+FFFC, which the first trimming doesn't remove. Once it is
    // replaced by a space, a second trimming is needed for an image at either end of the text.
    expected.replace(QChar(0xFFFC), QLatin1Char(' '));
    QCOMPARE(TextMessageHtmlUtil::htmlToPlainText(html), expected.trimmed());
}

void TestTextMessageWidgetData::translationBlockIsEscaped()
{
    // Each line of the translation is escaped and wrapped in a div of its own, so the line break
    // shows without a br element.
    QCOMPARE(TextMessageHtmlUtil::translationBlockHtml(QStringLiteral("<img src=x>\n&")),
             QStringLiteral("<hr/><div>&lt;img src=x&gt;</div><div>&amp;</div>"));
}

// The Q_OBJECT class is defined in a source file, so the moc output has to be included after it.
OC_TEST_MAIN(TestTextMessageWidgetData)
#include "tst_TextMessageWidgetData.moc"
