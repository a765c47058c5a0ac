/*
 * Checks the HTML built for a room's participants by searching it for exact fragments of markup.
 * Most visitor tests go through visitorHtml(), which fills a fresh model with a room, a talker
 * and, if asked, a visitor related to that room, and then returns the visitor section. The
 * operator tests fill the model themselves and ask for the operator sections instead. Captions are
 * compared in English, and the fragments include the table cell tags, so a change to the row
 * layout or to a caption breaks many tests at once.
 */
#include "room_details_view/impl/RoomDetailsHtmlGenerator.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"
#include "VisitorViewsFixture.h"

#include "qtaux_gui/MPalette.h"

#include <QTest>

#include <memory>

using namespace room_details_dialog;
using namespace visitor_views_fixture;

// The room details text: which rows a visitor and the operators give, what
// is escaped, what markup of the web site survives, and the kept form after
// the visitor left.
class TestRoomDetailsHtmlGenerator : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the settings store outlives the context declared
    // after it.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    MPalette m_palette{nullptr};

    Model* model() const { return m_context->model(); }

    // A one-colour test icon. The size is in device pixels; the size it covers on the page is that
    // divided by the ratio.
    static QImage icon(int width, int height, double ratio)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        // QImage leaves the pixels of a new image uninitialized, so they are filled before use.
        image.fill(Qt::red);
        image.setDevicePixelRatio(ratio);
        return image;
    }

    // Builds room 5 with the single visitor talker 900 and returns its section. With a visitor,
    // visitor 7 is put into the pool and related to the room, and its data feeds the rows; without
    // one, the generator has only the talker's details to go by.
    QString visitorHtml(const QList<QPair<QString, QString>>& details, bool withVisitor, bool onSite = true)
    {
        Room* room = addRoom(model(), 5, QStringLiteral("Anna"));
        setTalkers(room, {{900, QStringLiteral("Anna"), details}});
        if (withVisitor) {
            VisitorData data;
            data.visitorId = 7;
            data.onSite = onSite;
            data.ipAddress = QStringLiteral("203.0.113.7");
            data.hostName = QStringLiteral("host.example.net");
            data.userAgent = QStringLiteral("Agent/1.0");
            // The country code stays empty, so the location text consists of region and city
            // alone.
            data.geo = GeoLocationInfo(0, 0, QString(), QStringLiteral("Bavaria"), QStringLiteral("Munich"), QString(),
                                       60, 0, QString(), QString());
            // The browser gets an icon and the operating system a null image, so one call covers a
            // row with a picture and a row with text only.
            data.userAgentSummary = Visitor::UserAgentSummary(QStringLiteral("Firefox (115.0)"), icon(32, 22, 2),
                                                              QStringLiteral("Linux"), QImage());
            addVisitor(model(), data);
            relate(model(), 7, 5);
        }
        // The generator is created after the model has been filled, and false selects the sections
        // of the talkers who are not operators.
        RoomDetailsHtmlGenerator generator(model(), &m_palette);
        return generator.generateTalkersHtml(room, false);
    }

private slots:
    void init()
    {
        // Each test gets a model of its own, because the tests reuse the same room, talker and
        // visitor ids.
        m_context.reset(createViewContext());
        m_palette.buildLight(QColor(0x80, 0x80, 0x80));
    }

    void cleanup() { m_context.reset(); }

    void aKnownVisitorSupersedesItsDetailKeys()
    {
        // Four of these keys name facts the pool visitor supplies itself, so their rows are
        // dropped, even for "IP Address:" with its trailing colon. "Order" is not such a key and
        // must stay. The values differ from the visitor's own data, which shows where each row
        // came from.
        const QString html = visitorHtml({{"IP Address:", "10.0.0.1"},
                                          {"Referrer", "https://old.example/"},
                                          {"Browser/OS", "Mozilla/5.0 (X11; Linux x86_64)"},
                                          {"Host Name", "old.example"},
                                          {"Order", "42"}},
                                         true);
        QVERIFY(html.contains(">Visitor - Anna<"));
        QVERIFY(!html.contains("10.0.0.1"));
        // One check covers two details, since both the referrer and the host name contain this
        // text.
        QVERIFY(!html.contains("old.example"));
        QVERIFY(html.contains("<b>Order:</b></font></td><td valign=\"left\">42</td>"));
        // Location without a country code: region, comma, space, city.
        QVERIFY(html.contains("<b>Location:</b></font></td><td valign=\"left\">Bavaria, Munich</td>"));
        QVERIFY(html.contains("<b>Local&nbsp;time:</b>"));
        QVERIFY(html.contains("203.0.113.7"));
        // The fragment stops inside the style attribute, because the link colour that follows is
        // not fixed by the test.
        QVERIFY(html.contains("<b>Current&nbsp;page:</b></font></td><td valign=\"left\"><a style=\"color:"));
        // The referrer "Unknown" without an icon gives no row.
        QVERIFY(!html.contains("<b>Referrer:</b>"));
        // 32 x 22 pixels at device pixel ratio 2 cover 16 x 11.
        QVERIFY(html.contains("width=\"16\" height=\"11\"/> Firefox (115.0)</td>"));
        // The text follows the cell's opening tag directly: a null icon leaves no image tag
        // behind.
        QVERIFY(html.contains("<b>OS:</b></font></td><td valign=\"left\">Linux</td>"));
        QVERIFY(html.contains("<b>User&nbsp;agent:</b></font></td><td valign=\"left\">Agent/1.0</td>"));
    }

    void anAbsentVisitorShowsItsDetails()
    {
        // Trailing colons are taken off a key before it is compared, however many there are, so
        // "IP Address::" counts as "IP Address" and is shown under the caption "IP".
        const QString html = visitorHtml({{"IP Address::", "10.0.0.1"},
                                          {"ip address", "10.0.0.2"},
                                          {"Browser/OS", "Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Firefox/115.0"},
                                          {"Host Name", "a&b.example"}},
                                         false);
        QVERIFY(html.contains("<b>IP:</b></font></td><td valign=\"left\">10.0.0.1</td>"));
        // Only the exact key counts; another spelling is a detail of its own.
        QVERIFY(html.contains("<b>ip&nbsp;address:</b></font></td><td valign=\"left\">10.0.0.2</td>"));
        // The single "Browser/OS" detail yields three rows: browser and operating system, derived
        // from the user agent string, and the string itself.
        QVERIFY(html.contains("<b>Browser:</b>"));
        QVERIFY(html.contains("<b>OS:</b>"));
        QVERIFY(html.contains("<b>User&nbsp;agent:</b></font></td><td valign=\"left\">Mozilla/5.0"));
        // The host name is plain text, so its ampersand must arrive escaped.
        QVERIFY(html.contains(">a&amp;b.example</td>"));
        // The generator was given no geo location here, so there is nothing to derive a local time
        // from.
        QVERIFY(!html.contains("<b>Local&nbsp;time:</b>"));
    }

    // Details of a megabyte from the server: the page holds their starts,
    // each ending in an ellipsis.
    void longDetailsAreCut()
    {
        // 1 << 20 gives 1,048,576 characters. The text is used as an address, a user agent, a
        // caption and the tail of a link, so each of these paths has to cut it on its own.
        const QString text(1 << 20, QLatin1Char('7'));
        const QString html = visitorHtml({{"IP Address", text}, {"Browser/OS", text}, {text, "value"}, {"Note", "see https://x.example/" + text}},
                                         false);
        QVERIFY2(html.size() < 40000, qPrintable(QString::number(html.size())));
        // At least one ellipsis for each of the four details; a detail that fills several rows may
        // add more.
        QVERIFY(html.count(QChar(0x2026)) >= 4);
    }

    void aVisitorOffTheSiteHasNoCurrentPage()
    {
        QVERIFY(!visitorHtml({}, true, false).contains("Current&nbsp;page"));
    }

    void longCaptionsBreakOnlyAfterTwentyFiveCharacters()
    {
        // "aaaa bbbb cccc dddd eeeee" is exactly 25 characters: four words of four, one of five
        // and four spaces. Those four spaces become non-breaking, while the next one, at index 25,
        // stays an ordinary space where the line may wrap.
        const QString caption = QStringLiteral("aaaa bbbb cccc dddd eeeee ffff");
        QCOMPARE(caption.size(), 30);
        const QString html = visitorHtml({{caption, "x"}}, false);
        QVERIFY(html.contains("<b>aaaa&nbsp;bbbb&nbsp;cccc&nbsp;dddd&nbsp;eeeee ffff:</b>"));
    }

    // Each row holds a detail value, a fragment the page must contain and one it must not. The
    // values go through entity decoding and the sanitizer, so what is checked is the markup left
    // at the end.
    void detailMarkup_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("absent");
        // The markup arrives with its angle brackets escaped. It is decoded once and then treated
        // as markup, so the bold tag takes effect and is not shown as text.
        QTest::newRow("escaped bold") << "&lt;b&gt;VIP&lt;/b&gt;"
                                      << "<b>VIP</b>"
                                      << "&lt;";
        // An image gives way to the text "[image]", so showing the page loads nothing from the
        // address in the detail.
        QTest::newRow("image") << "see <img alt=\"x\" src=\"http://t.example/x.png\"> here"
                               << "see [image] here"
                               << "<img";
        // Only the tags go. The text between them stays as harmless plain text, which is why
        // "alert(1)" is still expected.
        QTest::newRow("script") << "<script>alert(1)</script>ok"
                                << "alert(1)ok"
                                << "<script";
        QTest::newRow("iframe") << "<iframe src=\"https://t.example/\"></iframe>x"
                                << "x"
                                << "<iframe";
        QTest::newRow("event attribute") << "<b onclick=\"steal()\">b</b>"
                                         << "<b>b</b>"
                                         << "onclick";
        // The anchor itself survives but loses its href, since the scheme is not accepted; the
        // mail link in the next row keeps its own.
        QTest::newRow("script link") << "<a href=\"javascript:alert(1)\">x</a>"
                                     << "<a>x</a>"
                                     << "javascript";
        // Nothing is removed from this value, so the last column merely names a fragment that does
        // not occur.
        QTest::newRow("mail link") << "<a href=\"mailto:a@example.com\">mail</a>"
                                   << "<a href=\"mailto:a@example.com\">mail</a>"
                                   << "<script";
    }

    void detailMarkup()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QFETCH(QString, absent);
        const QString html = visitorHtml({{"Note", value}}, false);
        QVERIFY2(html.contains(shown), qPrintable(html));
        QVERIFY2(!html.contains(absent), qPrintable(html));
    }

    void operatorsShowTheirDetails()
    {
        // Departments come as one string separated by <br>, which the page shows as a comma and a
        // space.
        setOperators(model(), 2, QStringLiteral("Sales<br>Support"));
        Room* room = addRoom(model(), 5, QStringLiteral("Anna"));
        // Talker 900 is not an operator. It makes hasVisitorTalker() true, yet must give no
        // section when the operators are asked for.
        setTalkers(room, {{900, QStringLiteral("Anna"), {}}, {100, QStringLiteral("op1"), {}}, {101, QStringLiteral("op2"), {}}});
        RoomDetailsHtmlGenerator generator(model(), &m_palette);
        QVERIFY(generator.hasVisitorTalker(room));
        const QString html = generator.generateTalkersHtml(room, true);
        QVERIFY(html.indexOf(">Operator - op1<") < html.indexOf(">Operator - op2<"));
        QVERIFY(html.contains(">Sales, Support</td>"));
        QVERIFY(html.contains("mailto:op1@example.com"));
        QVERIFY(html.contains("<b>Room:</b></font></td><td valign=\"left\">2</td>"));
        QVERIFY(!html.contains("Visitor - Anna"));

        // The capture has to exist before the call, so that the critical message about the null
        // operator reaches it.
        MessageCapture capture;
        QCOMPARE(generator.generateOperatorDetailsHtml(nullptr), QString());
        QVERIFY(capture.contains(QtCriticalMsg, "Operator is null"));
    }

    // Departments are plain text, escaped once: in the text around links
    // and in the links found in it.
    void departments_data()
    {
        QTest::addColumn<QString>("departments");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("two departments") << "Sales<br>Support" << QStringList{">Sales, Support</td>"};
        // "<Lab>" has to appear as text. Were departments treated as markup like the free-form
        // details, it would be taken for a tag and its name would be lost.
        QTest::newRow("ampersand, less-than and quotes")
            << "R&D <Lab> \"A\" 'B'" << QStringList{">R&amp;D &lt;Lab&gt; &quot;A&quot; &#39;B&#39;</td>"};
        // The expected text is split in two around the link's style attribute, whose value the
        // test leaves open.
        QTest::newRow("link with an ampersand")
            << "Sales<br>https://d.example/?a=1&b=2"
            << QStringList{">Sales, <a style=",
                           " href=\"https://d.example/?a=1&amp;b=2\">https://d.example/?a=1&amp;b=2</a></td>"};
    }

    void departments()
    {
        QFETCH(QString, departments);
        QFETCH(QStringList, shown);
        setOperators(model(), 1, departments);
        Room* room = addRoom(model(), 5, QStringLiteral("Anna"));
        setTalkers(room, {{100, QStringLiteral("op1"), {}}});
        const QString html = RoomDetailsHtmlGenerator(model(), &m_palette).generateTalkersHtml(room, true);
        for (const QString& piece : shown)
            QVERIFY2(html.contains(piece), qPrintable(html));
        // These are what an escaped character turns into when it is escaped again: "&" becomes
        // "&amp;" and then "&amp;amp;".
        for (const char* twice : {"&amp;amp;", "&amp;lt;", "&amp;quot;", "&amp;#39;"})
            QVERIFY2(!html.contains(QLatin1String(twice)), qPrintable(html));
    }

    // A link in a detail's markup opens the address its text stands for.
    void linksInDetailMarkupAreEscapedOnce()
    {
        // Decoding the value once gives "?a=1&amp;b=2", which is markup for the address
        // "?a=1&b=2". Written into the href and the link text, that address is escaped once more
        // and ends as "?a=1&amp;b=2" in both places.
        const QString html = visitorHtml({{"Note", "see https://d.example/?a=1&amp;amp;b=2 now"}}, false);
        QVERIFY2(html.contains("href=\"https://d.example/?a=1&amp;b=2\">https://d.example/?a=1&amp;b=2</a> now"),
                 qPrintable(html));
        QVERIFY2(!html.contains("&amp;amp;"), qPrintable(html));
    }

    void theKeptFormDropsOnlyTheCurrentPage()
    {
        const QString html = visitorHtml({}, true);
        const QString kept = RoomDetailsHtmlGenerator(model(), &m_palette).generateHtmlOfLeftVisitor(html);
        QVERIFY(!kept.contains("Current&nbsp;page"));
        QVERIFY(!kept.contains("https://shop.example/"));
        QVERIFY(kept.contains("203.0.113.7"));
        // Applying the step to its own result changes nothing, so it may run again on a document
        // that has already lost the row.
        QCOMPARE(RoomDetailsHtmlGenerator(model(), &m_palette).generateHtmlOfLeftVisitor(kept), kept);
    }
};

OC_TEST_MAIN(TestRoomDetailsHtmlGenerator)
#include "tst_RoomDetailsHtmlGenerator.moc"
