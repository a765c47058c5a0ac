/*
 * Checks how one visitor's data becomes the text, icon and page list of a table row. A test fills
 * a VisitorData, sends it through the context's visitor pool, reads the pooled Visitor back by id
 * and wraps it in a provider that points at m_config. Options therefore act through m_config, not
 * through the visitor. Context and config are made new for each data row, so nothing set in one
 * row reaches the next. Page addresses and local times are checked through static functions that
 * need no visitor.
 */
#include "VisitorListFixture.h"

#include "visitor_list_view/impl/VisitorTableColumn.h"
#include "visitor_list_view/impl/VisitorTableModelRowDataDataProvider.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "model_core/VisitorPool.h"

#include <QLocale>
#include <QTest>

#include <limits>
#include <memory>

using namespace visitor_list_test;
using namespace visitor_list_view_impl;

// The texts, icons and recent pages the cell provider makes of one visitor.
class TestVisitorCells : public QObject
{
    Q_OBJECT

private:
    // Declared first, so it is built before any context and destroyed after it: members go in
    // reverse order of declaration.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    VisitorTableConfig m_config;

    // Adds the visitor, reads it back by id and asks a provider made for this one call. A second
    // call with the same id and changed data must give the new text; the referrer test relies on
    // that with visitor 1.
    QString cell(const VisitorData& data, int column)
    {
        addVisitor(m_context.get(), data);
        const Visitor* v = m_context->model()->visitorPool()->visitorByVisitorId(data.visitorId);
        return VisitorTableModelRowDataDataProvider(v, m_context->model(), &m_config, DpiInfo()).text(column);
    }

    // Takes the same path as cell() but returns the HTML list of pages, the current one first.
    QString pages(const VisitorData& data)
    {
        addVisitor(m_context.get(), data);
        const Visitor* v = m_context->model()->visitorPool()->visitorByVisitorId(data.visitorId);
        return VisitorTableModelRowDataDataProvider(v, m_context->model(), &m_config, DpiInfo()).lastVisitedPages();
    }

private slots:
    // QtTest runs this before each test and each data row, so options switched off in one row are
    // back at their defaults in the next.
    void init()
    {
        m_context.reset(createViewContext());
        m_config = VisitorTableConfig();
    }

    void cleanup() { m_context.reset(); }

    // An invalid number falls back to LocationColumn and is logged as critical, while -1 is
    // accepted as AllColumns and logs nothing.
    void columnValues()
    {
        QCOMPARE(VisitorTableColumn(13).name(), QStringLiteral("UserAgentColumn"));
        MessageCapture capture;
        QCOMPARE(int(VisitorTableColumn::fromInt(15)), int(VisitorTableColumn::LocationColumn));
        QVERIFY(capture.contains(QtCriticalMsg, "Trying to create VisitorTableColumn from invalid in value: 15"));
        // Without this the message about 15 would still be counted and the check for zero messages
        // would fail.
        capture.clear();
        QCOMPARE(int(VisitorTableColumn::fromInt(-1)), int(VisitorTableColumn::AllColumns));
        QCOMPARE(capture.count(QtCriticalMsg), 0);
    }

    // Switching off the country or the city removes that part together with its separator; region
    // and postal code stay in all three rows.
    void location_data()
    {
        QTest::addColumn<bool>("countryName");
        QTest::addColumn<bool>("city");
        QTest::addColumn<QString>("text");
        QTest::newRow("all") << true << true << "XZ, Bavaria, Munich, 80331";
        QTest::newRow("no country") << false << true << "Bavaria, Munich, 80331";
        QTest::newRow("no city") << true << false << "XZ, Bavaria, 80331";
    }

    void location()
    {
        QFETCH(bool, countryName);
        QFETCH(bool, city);
        QFETCH(QString, text);
        m_config.setShowCountryName(countryName);
        m_config.setShowCity(city);
        VisitorData data = visitor(1);
        // A code the country list does not know shows as itself.
        data.geo = GeoLocationInfo(1, 2, "XZ", "Bavaria", "Munich", "80331", 60, 0, "", "");
        QCOMPARE(cell(data, VisitorTableColumn::LocationColumn), text);
    }

    // The rows read the same visitor, built in texts(), and differ only in the column they ask
    // for.
    void texts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        // Trailing colons of a field name shrink to one, while an inner colon stays: "Name:" with
        // "Bob" gives "Name: Bob", and "a:b::" with "30" gives "a:b: 30".
        QTest::newRow("custom fields") << int(VisitorTableColumn::CustomFieldsColumn) << "Name: Bob, a:b: 30";
        QTest::newRow("unknown referrer") << int(VisitorTableColumn::ReferrerColumn) << "";
        // Hours wrap at a day: the visit runs from 1000 to 90001000 ms, which is 25 hours, and the
        // text keeps only the hour beyond the first 24.
        QTest::newRow("duration of 25 hours") << int(VisitorTableColumn::DurationColumn) << "01:00:00";
        QTest::newRow("hits") << int(VisitorTableColumn::HitsColumn) << "1";
        QTest::newRow("browser") << int(VisitorTableColumn::BrowserColumn) << "Firefox 120";
    }

    void texts()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        VisitorData data = visitor(1);
        data.customFields = {{"Name:", "Bob"}, {"a:b::", "30"}};
        data.userAgentSummary = Visitor::UserAgentSummary("Firefox 120", QImage(), "Linux", QImage());
        data.pages = pagesAt({"https://shop.example/"});
        data.createdUtcMillis = 1000;
        // The navigations are updated by visitor id, so the visitor has to be in the pool first.
        addVisitor(m_context.get(), data);
        // One page from its arrival to 25 hours later.
        m_context->model()->visitorPool()->updateVisitorNavigations(
            1, {WebPage(0, "https://shop.example/", 1000, 1000 + 25 * 3600 * 1000LL)});
        const Visitor* v = m_context->model()->visitorPool()->visitorByVisitorId(1);
        QCOMPARE(VisitorTableModelRowDataDataProvider(v, m_context->model(), &m_config, DpiInfo()).text(column), text);
    }

    // The server's exit time of the last page lies before the visit began:
    // the visit shows as no time at all, not as negative parts.
    void aDurationBelowZeroShowsAsZero_data()
    {
        QTest::addColumn<qint64>("created");
        QTest::addColumn<qint64>("exit");
        // The casts are needed: QtTest wants each value to have exactly its column's type, and a
        // plain 5000 would be an int. The duration here is 4000 - 5000 = -1000 ms.
        QTest::newRow("a second before") << qint64(5000) << qint64(4000);
        // 3600000 - 93600000 = -90000000 ms, which is minus 25 hours; dropping the whole day would
        // still leave minus one hour.
        QTest::newRow("25 hours before") << qint64(93600000) << qint64(3600000);
        // 1 minus the largest qint64 is the smallest qint64 plus 2, so the difference itself still
        // fits, though its size is extreme.
        QTest::newRow("at the start of time") << std::numeric_limits<qint64>::max() << qint64(1);
    }

    void aDurationBelowZeroShowsAsZero()
    {
        QFETCH(qint64, created);
        QFETCH(qint64, exit);
        VisitorData data = visitor(1);
        data.pages = pagesAt({"https://shop.example/"});
        data.createdUtcMillis = created;
        addVisitor(m_context.get(), data);
        m_context->model()->visitorPool()->updateVisitorNavigations(1, {WebPage(0, "https://shop.example/", 1, exit)});
        const Visitor* v = m_context->model()->visitorPool()->visitorByVisitorId(1);
        // Guards the row itself: if the duration were not negative here, the zero text below would
        // prove nothing.
        QVERIFY(v->fullDurationMillis() < 0);
        const int column = int(VisitorTableColumn::DurationColumn);
        QCOMPARE(VisitorTableModelRowDataDataProvider(v, m_context->model(), &m_config, DpiInfo()).text(column),
                 QStringLiteral("00:00:00"));
    }

    // A search phrase in the summary is shown even when the referrer is "Unknown". With extraction
    // off the cell shows the referrer's full address, although the summary still holds the phrase.
    void referrerShowsTheSearchPhrase()
    {
        VisitorData data = visitor(1);
        data.referrer = "Unknown";
        data.referrerSummary = Visitor::IconTextSummary("Search", QImage(), "red shoes");
        QCOMPARE(cell(data, VisitorTableColumn::ReferrerColumn), QStringLiteral("red shoes"));
        m_config.setExtractSearchPhrase(false);
        data.referrer = "https://search.example/?q=red+shoes";
        QCOMPARE(cell(data, VisitorTableColumn::ReferrerColumn), data.referrer);
    }

    // Mode 0 keeps the whole address, 1 cuts the protocol and 2 cuts the host as well. An address
    // of which nothing is left reads "Home Page".
    void pageUrls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::newRow("full") << "https://shop.example/a/b" << 0 << "https://shop.example/a/b";
        QTest::newRow("full, empty") << "" << 0 << "Home Page";
        QTest::newRow("no protocol") << "https://shop.example/a/b" << 1 << "shop.example/a/b";
        // There is no protocol to cut here, yet the leading slash still goes.
        QTest::newRow("no protocol, leading slash") << "/a/b" << 1 << "a/b";
        QTest::newRow("path") << "https://shop.example/a/b" << 2 << "a/b";
        QTest::newRow("path of the home page") << "https://shop.example/" << 2 << "Home Page";
        // For this address mode 7 gives the same text as mode 2, whereas mode 0 would return the
        // address as it is.
        QTest::newRow("unknown mode") << "https://shop.example/" << 7 << "Home Page";
    }

    void pageUrls()
    {
        QFETCH(QString, url);
        QFETCH(int, mode);
        QFETCH(QString, text);
        QCOMPARE(VisitorTableModelRowDataDataProvider::formatPageUrl(url, mode), text);
    }

    // A single page gives only the current page, without the heading for recent ones. The address
    // is escaped, as its angle brackets would otherwise act as formatting in the rich text.
    void recentPages()
    {
        VisitorData one = visitor(1);
        one.pages = pagesAt({"https://shop.example/<b>"});
        QCOMPARE(pages(one), QStringLiteral("<b>Current page:</b><br/>https://shop.example/&lt;b&gt;<br/>"));

        // Of eight pages p8, the last, is the current one. p7 down to p2 follow, numbered by their
        // place in the visit, which makes six recent pages; p1 drops out.
        VisitorData eight = visitor(2);
        QStringList locations;
        for (int i = 1; i <= 8; ++i)
            locations.append(QStringLiteral("p%1").arg(i));
        eight.pages = pagesAt(locations);
        const QString html = pages(eight);
        QVERIFY(html.startsWith(QStringLiteral("<b>Current page:</b><br/>p8<br/><br/><b>Recent pages:</b><br/>")));
        QVERIFY(html.contains(QStringLiteral("<b>7.</b> p7<br/>")));
        QVERIFY(html.endsWith(QStringLiteral("<b>2.</b> p2<br/>")));
        QVERIFY(!html.contains(QStringLiteral("<b>1.</b>")));
    }

    // Addresses of a megabyte: the tool tip's pages hold their starts, each
    // ending in an ellipsis.
    void recentPagesOfAnyLengthAreCut()
    {
        VisitorData data = visitor(1);
        // 1 << 20 is 1048576 characters. The limit of 10000 holds for both pages together, while
        // the last check wants at least 1000 characters after the "b" to survive the cut.
        const QString path(1 << 20, QLatin1Char('p'));
        data.pages = pagesAt({"https://shop.example/a" + path, "https://shop.example/b" + path});
        const QString html = pages(data);
        QVERIFY2(html.size() < 10000, qPrintable(QString::number(html.size())));
        // U+2026 is the ellipsis, expected once for each of the two pages.
        QCOMPARE(html.count(QChar(0x2026)), 2);
        QVERIFY(html.contains("shop.example/b" + QString(1000, QLatin1Char('p'))));
    }

    // 23:30 plus two hours passes midnight to 1:30, a further whole day changes nothing, and 0:30
    // minus 23 hours goes back past midnight to the same 1:30.
    void localTimeWraps()
    {
        // Formatted with the current locale, so the test does not depend on a 12-hour or 24-hour
        // clock.
        const QString expected = QLocale().toString(QTime(1, 30), QLocale::ShortFormat);
        QCOMPARE(VisitorTableModelRowDataDataProvider::localTimeText(QTime(23, 30), 2 * 3600), expected);
        QCOMPARE(VisitorTableModelRowDataDataProvider::localTimeText(QTime(23, 30), 2 * 3600 + 86400), expected);
        QCOMPARE(VisitorTableModelRowDataDataProvider::localTimeText(QTime(0, 30), -23 * 3600), expected);
    }

    // Both offsets are any int32 the server sends: the visitor's local time
    // is UTC plus their sum in minutes, worked out without overflow.
    void localTimeOfServerOffsets_data()
    {
        QTest::addColumn<int>("timeZoneMins");
        QTest::addColumn<int>("dayLightSavingMins");
        QTest::addColumn<QTime>("localAtUtcNoon");
        constexpr int max = std::numeric_limits<int>::max();
        constexpr int min = std::numeric_limits<int>::min();
        QTest::newRow("an hour and an hour") << 60 << 60 << QTime(14, 0);
        // 35791394 minutes are 2147483640 seconds, just inside int32; the 1440 minutes more make
        // 2147570040, which is beyond it. After whole days 194 minutes remain, so noon becomes
        // 15:14.
        QTest::newRow("seconds beyond int32") << 1440 << 35791394 << QTime(15, 14);
        // 2147483647 minutes leave 127 after whole days of 1440 minutes: 2:07 past noon.
        QTest::newRow("int32 max daylight saving") << 0 << max << QTime(14, 7);
        // -2147483648 minutes leave -128 after whole days: 2:08 before noon.
        QTest::newRow("int32 min daylight saving") << 0 << min << QTime(9, 52);
        // Here even the sum in minutes, 4294967294, does not fit an int32. It leaves 254 minutes,
        // so noon becomes 16:14.
        QTest::newRow("both int32 max") << max << max << QTime(16, 14);
        QTest::newRow("both int32 min") << min << min << QTime(7, 44);
        QTest::newRow("a day behind, int32 min") << -1440 << min << QTime(9, 52);
    }

    void localTimeOfServerOffsets()
    {
        QFETCH(int, timeZoneMins);
        QFETCH(int, dayLightSavingMins);
        QFETCH(QTime, localAtUtcNoon);
        const GeoLocationInfo geo(1, 2, "DE", "", "", "", timeZoneMins, dayLightSavingMins, "", "");
        const int offsetSecs = VisitorTableModelRowDataDataProvider::localTimeOffsetSecs(geo);
        QCOMPARE(VisitorTableModelRowDataDataProvider::localTimeText(QTime(12, 0), offsetSecs),
                 QLocale().toString(localAtUtcNoon, QLocale::ShortFormat));
    }

    // One provider is made before the options change and asked again afterwards. It holds a
    // pointer to m_config, so an option switched off must take effect on the next call.
    void iconsFollowTheirOptions()
    {
        // A new QImage of this kind has undefined pixels until it is filled. Browser and system
        // get this same image, which the cacheKey comparison depends on.
        QImage flag(16, 11, QImage::Format_ARGB32);
        flag.fill(Qt::red);
        VisitorData data = visitor(1);
        data.userAgentSummary = Visitor::UserAgentSummary("Firefox", flag, "Linux", flag);
        addVisitor(m_context.get(), data);
        addRoom(m_context.get(), 5);
        setRelations(m_context.get(), {{1, 5}});
        const Visitor* v = m_context->model()->visitorPool()->visitorByVisitorId(1);
        VisitorTableModelRowDataDataProvider provider(v, m_context->model(), &m_config, DpiInfo());
        QVERIFY(!provider.icon(VisitorTableColumn::BrowserColumn).isNull());
        QVERIFY(!provider.icon(VisitorTableColumn::ChatStatusColumn).isNull());
        QVERIFY(provider.icon(VisitorTableColumn::HostColumn).isNull());
        // One image gives one shared pixmap.
        QCOMPARE(provider.icon(VisitorTableColumn::BrowserColumn).cacheKey(),
                 provider.icon(VisitorTableColumn::OsColumn).cacheKey());
        m_config.setShowBrowserIcon(false);
        m_config.setShowChatStatusIcon(false);
        QVERIFY(provider.icon(VisitorTableColumn::BrowserColumn).isNull());
        QVERIFY(provider.icon(VisitorTableColumn::ChatStatusColumn).isNull());
    }
};

// The class is defined in a .cpp file, so the .moc include below has to bring in the code that
// Q_OBJECT needs.
OC_TEST_MAIN(TestVisitorCells)
#include "tst_VisitorCells.moc"
