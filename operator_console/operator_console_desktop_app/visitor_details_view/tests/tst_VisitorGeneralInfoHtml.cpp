/*
 * Checks the HTML of the general information page as a string, without a model, a view or a
 * window. Each test fills a VisitorData, pageOf() turns it into a Visitor and asks for its page,
 * and the test searches the result for exact pieces of markup. The table of rows lists for each
 * case which pieces must be there and which must not. Because the pieces include tags and
 * attributes, a change to the generator's markup has to be made here too.
 */
#include "visitor_details_view/VisitorDetailsView.h"

#include "OcTest.h"
#include "VisitorViewsFixture.h"

#include "country_info/CountryInfo.h"
#include "qtaux_gui/MPalette.h"

#include <QRegularExpression>
#include <QTest>

using namespace visitor_views_fixture;

// QTest stores the values of a data column as metatypes, so addColumn and QFETCH need this for
// VisitorData. The macro has to stand outside of any namespace.
Q_DECLARE_METATYPE(visitor_views_fixture::VisitorData)

// The general information page of one visitor: which rows each kind of
// data gives, what is escaped and what markup of the web site survives.
class TestVisitorGeneralInfoHtml : public QObject
{
    Q_OBJECT

private:
    MPalette m_palette{nullptr};

    // The visitor lives only for this call, which is enough because the page comes back as a
    // finished string.
    QString pageOf(const VisitorData& data) const
    {
        const Visitor visitor(snapshotOf(data));
        return VisitorDetailsView::generalInfoHtml(&visitor, &m_palette);
    }

    // The size is in real pixels; the page is expected to divide it by the ratio.
    static QImage icon(int width, int height, double ratio)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        image.setDevicePixelRatio(ratio);
        return image;
    }

    // The city is left empty on purpose, so that a test can see its row left out while region and
    // zip code are shown.
    static GeoLocationInfo geo(const QString& countryCode)
    {
        return GeoLocationInfo(0, 0, countryCode, QStringLiteral("Bavaria"), QString(), QStringLiteral("80331"), 0, 0,
                               QString(), QString());
    }

private slots:
    // QTest calls this before each test function and each data row, so the dark palette that one
    // test builds does not reach the next.
    void init() { m_palette.buildLight(QColor(0x80, 0x80, 0x80)); }

    void theStyleSheetTakesThePalettesColours()
    {
        const QString page = pageOf(VisitorData{});
        // The start of the page is compared character by character, white space included. The
        // colours are written with their alpha part, as the page is expected to write them.
        QVERIFY(page.startsWith("<html><head><style>\ntd {\n\tpadding: 2px;\n\tvertical-align: middle;\n}\na{\n\tcolor: "
                                + m_palette.link().name(QColor::HexArgb) + ";\n}\n.section-name {\n\tcolor: "
                                + m_palette.text(1).name(QColor::HexArgb)
                                + ";\n\tfont-size: large;\n\tfont-weight: bold;\n\twhite-space: nowrap;\n}\n"
                                  ".field-name {\n\tcolor: "
                                + m_palette.text(2).name(QColor::HexArgb)
                                + ";\n\tfont-weight: bold;\n\twhite-space: nowrap;\n}\n</style></head><body>"));
        // The same palette object is rebuilt, so a different page shows that its colours are read
        // on each call and not kept from the first.
        m_palette.buildDark(QColor(0x80, 0x80, 0x80));
        QVERIFY(pageOf(VisitorData{}) != page);
    }

    void rows_data()
    {
        QTest::addColumn<VisitorData>("data");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");

        VisitorData known;
        known.geo = geo("DE");
        known.ipAddress = "203.0.113.7";
        // The ampersand shows the escaping: a&b.example has to appear as a&amp;b.example.
        known.hostName = "a&b.example";
        const CountryInfo& germany = findCountryInfoByCountryCode("DE");
        QTest::newRow("known country") << known
                                       << QStringList{"<td class=\"field-name\">Country:</td><td>" + germany.countryName(),
                                                      "<td class=\"section-name\" colspan=\"2\">Country Info</td>",
                                                      "<td class=\"field-name\">Country Flag:</td><td><img width=",
                                                      "<td>a&amp;b.example</td>", "Zip Code:</td><td>80331</td>"}
                                       << QStringList{"City:", "Custom Fields"};

        // A code without a known country is shown as it stands, and the right-hand cell stays in
        // the table but is empty.
        VisitorData unknown;
        unknown.geo = geo("XX");
        QTest::newRow("unknown country code") << unknown
                                              << QStringList{"Country:</td><td>XX</td>", "</table></td><td></td></tr>"}
                                              << QStringList{"Country Info"};
        // With no code at all the Country row goes too, while the region, which does not depend on
        // the code, remains.
        VisitorData noCode;
        noCode.geo = geo(QString());
        QTest::newRow("empty country code") << noCode << QStringList{"Region:</td><td>Bavaria</td>"}
                                            << QStringList{"Country:", "Country Info"};

        VisitorData fields;
        // Order arrives with its tags escaped and comes out as real bold text. An image becomes
        // the text [image], and an empty value gives no row. In Bad the script tags go but the
        // text x() stays, and the link loses its address and its click handler. The plain mail
        // address becomes a link.
        fields.customFields = {{"Order", "&lt;b&gt;VIP&lt;/b&gt;"}, {"Photo", "<img alt=\"x\" src=\"http://t.example/a.png\">"}, {"Empty", ""}, {"Bad", "<script>x()</script><a href=\"javascript:y()\" onclick=\"z\">s</a>"}, {"Mail", "write to a@example.com"}};
        QTest::newRow("custom fields") << fields
                                       << QStringList{"Order:</td><td><b>VIP</b></td>", "Photo:</td><td>[image]</td>",
                                                      "Bad:</td><td>x()<a>s</a></td>",
                                                      "<a href=\"mailto:a@example.com\">a@example.com</a>"}
                                       << QStringList{"Empty:", "<script", "javascript", "onclick", "<img alt"};
        QTest::newRow("no custom fields") << VisitorData{} << QStringList{}
                                          << QStringList{"Custom Fields", "<table width=\"100%\"><tr><td><table><tr><td "
                                                                          "class=\"section-name\" colspan=\"2\">Custom"};

        // Two kinds of missing data differ here: Referrer and User Agent keep their rows with an
        // empty cell, while Current Page, Browser and OS disappear. The pages are cleared because
        // a default VisitorData has one.
        VisitorData unknownReferrer;
        unknownReferrer.userAgent = "";
        unknownReferrer.pages.clear();
        QTest::newRow("unknown referrer, no pages, empty user agent")
            << unknownReferrer
            << QStringList{"<td class=\"field-name\" colspan=\"2\">Referrer:</td><td></td></tr>",
                           "<td class=\"field-name\" colspan=\"2\">User Agent:</td><td></td></tr>"}
            << QStringList{"Current Page:", "Browser:", "OS:"};

        VisitorData searched;
        searched.referrer = "https://search.example/?q=red+shoes&x=1";
        // The phrase becomes the text of the link and the full address its target, each escaped in
        // its own way of use: & in the address, the angle brackets in the phrase.
        searched.referrerSummary = Visitor::IconTextSummary("Search", QImage(), "red <shoes>");
        QTest::newRow("search phrase")
            << searched
            << QStringList{"Referrer:</td><td><a href=\"https://search.example/?q=red+shoes&amp;x=1\">red &lt;shoes&gt;</a>",
                           "Current Page:</td><td><a href=\"https://shop.example/\">https://shop.example/</a></td>"}
            << QStringList{};

        VisitorData icons;
        // The browser's name is empty and the system's is null, and the two give different rows:
        // an empty name keeps a second, empty cell after the icon, a null one leaves the icon
        // alone in the row. The 32 by 22 icon at ratio 2 is written as 16 by 11.
        icons.userAgentSummary = Visitor::UserAgentSummary("", icon(32, 22, 2), QString(), icon(16, 16, 1));
        QTest::newRow("icons")
            << icons
            << QStringList{"Browser:</td><td align=\"right\"><img width=\"16\" height=\"11\" src=\"data:image/png;base64,",
                           "\"/></td><td></td></tr>",
                           "OS:</td><td><img width=\"16\" height=\"16\" src=\"data:image/png;base64,"}
            << QStringList{};
    }

    void rows()
    {
        QFETCH(VisitorData, data);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        const QString page = pageOf(data);
        // A failure prints the piece in question and the whole page, since the piece alone would
        // not show what came instead.
        for (const QString& part : shown)
            QVERIFY2(page.contains(part), qPrintable(part + "\n" + page));
        for (const QString& part : absent)
            QVERIFY2(!page.contains(part), qPrintable(part + "\n" + page));
    }

    void longFieldsAreCut_data()
    {
        QTest::addColumn<VisitorData>("data");
        // 1 << 20 is 1048576 characters, far above the limit of 40000 that the test sets for the
        // whole page.
        const QString text(1 << 20, QLatin1Char('7'));
        VisitorData ip;
        ip.ipAddress = text;
        VisitorData host;
        host.hostName = text;
        VisitorData city;
        city.geo = GeoLocationInfo(0, 0, "DE", "Bavaria", text, "80331", 0, 0, QString(), QString());
        VisitorData isp;
        // Two long fields at once, so both have to be cut for the page to stay within the limit.
        isp.geo = GeoLocationInfo(0, 0, "DE", "Bavaria", "Munich", text, 0, 0, text, QString());
        VisitorData custom;
        custom.customFields = {{"Order", text}};
        VisitorData page;
        // The address of a page is used both as link text and as link target, so cutting only the
        // text would still leave the page too long.
        page.pages = pagesAt({"https://shop.example/" + text});
        QTest::newRow("IP address") << ip;
        QTest::newRow("host") << host;
        QTest::newRow("city") << city;
        QTest::newRow("zip code and ISP") << isp;
        QTest::newRow("custom field") << custom;
        QTest::newRow("current page") << page;
    }

    // A field of a megabyte from the server: the page (which the table's tool
    // tip and the details window lay out) holds its start and an ellipsis.
    void longFieldsAreCut()
    {
        QFETCH(VisitorData, data);
        const QString page = pageOf(data);
        // The three checks belong together: the page is small, yet at least 1000 characters of the
        // field are still there, and the ellipsis marks the cut.
        QVERIFY2(page.size() < 40000, qPrintable(QString::number(page.size())));
        QVERIFY(page.contains(QString(1000, QLatin1Char('7'))));
        QVERIFY(page.contains(QChar(0x2026)));
    }

    void thePopulationIsGroupedByThousands()
    {
        VisitorData data;
        data.geo = geo("DE");
        // At least one group with a comma is required, so 83,000,000 would match and 83000000
        // would not. The number itself is left open, so new country data does not break the test.
        static const QRegularExpression population(QStringLiteral("Population:</td><td>\\d{1,3}(,\\d{3})+</td>"));
        QVERIFY(population.match(pageOf(data)).hasMatch());
    }
};

// The moc file included below has to follow the class, because the class with Q_OBJECT is defined
// in this source file and not in a header.
OC_TEST_MAIN(TestVisitorGeneralInfoHtml)
#include "tst_VisitorGeneralInfoHtml.moc"
