/*
 * Tests the country table through its public functions and compares it with the XML and flag
 * images in the resource. The first slot must meet an unbuilt table, since it checks that
 * concurrent first use yields one shared instance; the later slots read that same table. They
 * cover exact-match lookups, record order and uniqueness, selected rows, and the size of each
 * flag. The last slot draws the flags onto sheets saved as PNG files for viewing by eye.
 */
#include "country_info/CountryInfo.h"
#include "country_info/impl/CountryInfoList.h"

#include "OcTest.h"
#include "Screenshots.h"
#include "qtaux_core/xml_config/XmlConfig.h"

#include <QPainter>
#include <QSet>
#include <QTest>
#include <QThreadPool>

#include <thread>

using country_info_impl::CountryInfoList;

namespace tst_country_info_cpp {

// Qt Test runs the private slots in the order of their declaration, which the first slot depends
// on. The class has no fields; what the slots share is the process-wide table.
class TestCountryInfo : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: nothing has built the table yet.
    void firstUseOnSeveralThreadsBuildsOneTable()
    {
        // Queues the pool job without waiting, so that it competes with the two threads below to
        // build the table.
        warmUpCountryInfo();
        // Each thread writes only its own element, and both are read after the joins, so no lock
        // is needed.
        const CountryInfo* seen[2] = {};
        std::thread a([&]() { seen[0] = &findCountryInfoByCountryCode(QStringLiteral("US")); });
        std::thread b([&]() { seen[1] = &findCountryInfoByCountryName(QStringLiteral("United States")); });
        a.join();
        b.join();
        // Lets the warm-up job finish too, so that the checks below run after all three
        // contenders.
        QThreadPool::globalInstance()->waitForDone();
        const CountryInfo* mine = &findCountryInfoByCountryCode(QStringLiteral("US"));
        QVERIFY(!mine->isNull());
        // Addresses are compared, not contents: a second table would hold equal records at other
        // places. The second thread searched by name, so this also shows that both indexes lead to
        // the same record.
        QCOMPARE(seen[0], mine);
        QCOMPARE(seen[1], mine);
        QCOMPARE(&countryInfoList(), &CountryInfoList::instance().countryInfoList());
    }

    // Each row gives the kind of lookup, the text to look up and the code expected back. An empty
    // expected code means that the lookup must miss.
    void lookups_data()
    {
        QTest::addColumn<bool>("byCode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("code");
        QTest::newRow("US") << true << "US"
                            << "US";
        QTest::newRow("lower case") << true << "us"
                                    << "";
        QTest::newRow("blank in front") << true << " US"
                                        << "";
        QTest::newRow("empty code") << true << ""
                                    << "";
        // The table holds this country under its qualified name only, so the bare "Georgia" in the
        // next row misses.
        QTest::newRow("qualified name") << false << "Georgia (country)"
                                        << "GE";
        QTest::newRow("bare name") << false << "Georgia"
                                   << "";
        QTest::newRow("accent") << false << "Curaçao"
                                << "CW";
        QTest::newRow("no accent") << false << "Curacao"
                                   << "";
    }
    void lookups()
    {
        QFETCH(bool, byCode);
        QFETCH(QString, key);
        QFETCH(QString, code);
        const CountryInfo& info = byCode ? findCountryInfoByCountryCode(key) : findCountryInfoByCountryName(key);
        // One column serves both outcomes: for "us" the expected code is empty, so the record must
        // be null, while for "US" it must not be.
        QCOMPARE(info.isNull(), code.isEmpty());
        QCOMPARE(info.countryCode(), code);
        if (code.isEmpty()) {
            // Every miss must give the very same null object, hence the comparison of addresses.
            QCOMPARE(&info, &CountryInfoList::nullCountryInfo());
            QCOMPARE(info.population(), 0);
            QVERIFY(info.countryFlag().isNull());
            QCOMPARE(info.toString(), QStringLiteral("CountryInfo[Null]"));
        }
    }

    void recordsInResourceOrder()
    {
        const QList<CountryInfo>& list = countryInfoList();
        QCOMPARE(list.size(), qsizetype(249));
        QCOMPARE(list.first().countryCode(), QStringLiteral("AF"));
        QCOMPARE(list.last().countryCode(), QStringLiteral("ZW"));
        QCOMPARE(list.first().toString(),
                 QStringLiteral("CountryInfo[m_countryCode=AF, m_countryName=Afghanistan, "
                                "m_countryFlagPath=:/country_info/flags/af.png, m_capital=Kabul, "
                                "m_subcontinent=Asia, m_currency=Afghan afghani, m_currencyCode=AFN, "
                                "m_population=25500100]"));
        // Gives the position of a code in the list, or -1 when it is absent. The explicit
        // qsizetype keeps both return types equal, as the deduced return type of the lambda
        // requires.
        const auto indexOf = [&](const char* code) {
            for (qsizetype i = 0; i < list.size(); ++i) {
                if (list.at(i).countryCode() == QLatin1String(code))
                    return i;
            }
            return qsizetype(-1);
        };
        // These three neighbours show that the resource order is kept: sorting by code would put
        // BA ahead of BO and BQ.
        QVERIFY(indexOf("BO") + 1 == indexOf("BQ") && indexOf("BQ") + 1 == indexOf("BA"));
        QSet<QString> codes, names;
        for (const CountryInfo& info : list) {
            codes.insert(info.countryCode());
            names.insert(info.countryName());
        }
        // A set drops duplicates, so equal sizes mean that no code and no name occurs twice.
        QCOMPARE(codes.size(), list.size());
        QCOMPARE(names.size(), list.size());
    }

    void rowsGivenInFull()
    {
        const CountryInfo& ax = findCountryInfoByCountryCode(QStringLiteral("AX"));
        QCOMPARE(ax.countryFlagPath(), QStringLiteral(":/country_info/flags/ax.png"));
        // Several currencies stay in one string exactly as the resource has them: here with a
        // blank after the comma, for FR below without one.
        QCOMPARE(ax.currencyCode(), QStringLiteral("EUR, SEK"));
        const CountryInfo& aq = findCountryInfoByCountryCode(QStringLiteral("AQ"));
        // A row with "N/A" texts and population 0 is still a real record; only isNull() tells it
        // from a miss.
        QVERIFY(!aq.isNull());
        QCOMPARE(aq.capital(), QStringLiteral("N/A"));
        QCOMPARE(aq.population(), 0);
        QCOMPARE(aq.currencyCode(), QStringLiteral("N/A"));
        QCOMPARE(findCountryInfoByCountryCode(QStringLiteral("CN")).population(), 1359280000);
        QCOMPARE(findCountryInfoByCountryCode(QStringLiteral("FR")).currencyCode(), QStringLiteral("EUR,XPF"));
        QCOMPARE(findCountryInfoByCountryCode(QStringLiteral("GD")).capital(), QString::fromUtf8("St. George’s"));
        QCOMPARE(findCountryInfoByCountryCode(QStringLiteral("RU")).subcontinent(), QStringLiteral("Nothern Asia"));
    }

    // Every row carries all nine attributes, numbers that parse, and its flag
    // at both sizes.
    void resourceRowsAndFlags()
    {
        const XmlConfig root = XmlConfig::fromFile(QStringLiteral(":/country_info/country_info.xml"));
        const QList<const XmlConfig*> rows = root.children(QStringLiteral("country"));
        QCOMPARE(rows.size(), qsizetype(249));
        const QStringList names = {"code", "name", "capital", "population", "subcontinent", "currency",
                                   "currency-code", "center-latitude", "center-longitude"};
        for (const XmlConfig* row : rows) {
            QStringList present;
            for (const auto& pair : row->attributes().pairs())
                present.append(pair.first);
            // Comparing lists checks the order of the attributes as well as their presence, and an
            // extra attribute fails too.
            QCOMPARE(present, names);
            int population;
            double coordinate;
            // Only the success of the parsing matters here; the values are discarded.
            QVERIFY(row->intAttribute(QStringLiteral("population"), &population));
            QVERIFY(row->doubleAttribute(QStringLiteral("center-latitude"), &coordinate));
            QVERIFY(row->doubleAttribute(QStringLiteral("center-longitude"), &coordinate));
        }
        for (const CountryInfo& info : countryInfoList()) {
            QCOMPARE(QImage(info.countryFlagPath()).size(), QSize(24, 15));
            QString big = info.countryFlagPath();
            // The last four characters are ".png", so the suffix goes in front of them: "ax.png"
            // becomes "ax-@2x.png".
            big.insert(big.size() - 4, QStringLiteral("-@2x"));
            QImage bigFlag(big);
            bigFlag.setDevicePixelRatio(1);
            QCOMPARE(bigFlag.size(), QSize(48, 30));
            QVERIFY(!info.countryFlag().isNull());
        }
    }

    // Contact sheets of every flag at its double size, on light and dark.
    void writeContactSheets()
    {
        const QList<CountryInfo>& list = countryInfoList();
        const int columns = 16;
        const int cellWidth = 56;
        const int cellHeight = 38;
        for (bool dark : {false, true}) {
            // The row count is rounded up so that a partly filled last row fits: 249 flags in 16
            // columns give (249 + 15) / 16 = 16 rows, a sheet of 896 by 608 pixels.
            QImage sheet(columns * cellWidth, int((list.size() + columns - 1) / columns) * cellHeight,
                         QImage::Format_ARGB32);
            sheet.fill(dark ? QColor(0x20, 0x21, 0x24) : QColor(Qt::white));
            QPainter painter(&sheet);
            for (int i = 0; i < list.size(); ++i) {
                QString big = list.at(i).countryFlagPath();
                big.insert(big.size() - 4, QStringLiteral("-@2x"));
                QImage flag(big);
                // Qt gives an image loaded from an "@2x" file a pixel ratio of 2, and the painter
                // would then draw it at half size.
                flag.setDevicePixelRatio(1);
                // A 48 by 30 flag with a margin of 4 on each side fills its 56 by 38 cell. Flag 17
                // falls in column 1, row 1, and is drawn at (60, 42).
                painter.drawImage((i % columns) * cellWidth + 4, (i / columns) * cellHeight + 4, flag);
            }
            // Painting has to be finished before the sheet is saved.
            painter.end();
            const QString path =
                Screenshots::pngPath(dark ? QStringLiteral("country_flags_dark") : QStringLiteral("country_flags_light"));
            QVERIFY(!path.isEmpty());
            QVERIFY(sheet.save(path));
        }
    }
};

} // namespace tst_country_info_cpp

OC_TEST_GUI_MAIN(tst_country_info_cpp::TestCountryInfo)

#include "tst_CountryInfo.moc"
