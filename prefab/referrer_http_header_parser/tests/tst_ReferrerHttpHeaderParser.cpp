/*
 * Checks the source table, the pattern helpers and the public parser against a tab-separated list
 * of expected rows and against hand-written referrers. Qt Test runs initTestCase first and then
 * the other slots in the order of their declaration, which the test of the first table use relies
 * on. Slots ending in "_data" supply the rows for the slot of the same name. The table tests
 * compare the process-wide list with the loaded rows by position, and the last slot writes the
 * icons to image files.
 */
#include "referrer_http_header_parser/ReferrerHttpHeaderParser.h"
#include "referrer_http_header_parser/impl/HostPatternIndex.h"
#include "referrer_http_header_parser/impl/ReferrerSourceList.h"

#include "GrowthRatio.h"
#include "OcTest.h"
#include "Screenshots.h"

#include <QFile>
#include <QPainter>
#include <QSet>
#include <QRegularExpression>
#include <QTest>
#include <QThreadPool>

#include <thread>

using namespace referrer_http_header_parser_impl;
namespace parser = referrer_http_header_parser;

namespace tst_referrer_http_header_parser_cpp {

// Ends with a slash, so that tests only append a file name; a source without an id gives ".png"
// right behind it.
const QString searchIcons = QStringLiteral(":/referrer_http_header_parser/search-engine-icons/");

// One line of the test data, with the fields in column order. The sample is a match text without a
// scheme, already in lower case, because it goes straight to findByHost().
struct Row
{
    QString id;
    QString name;
    QString pattern;
    QString keys;
    int category;
    QString sample;
};

class TestReferrerHttpHeaderParser : public QObject
{
    Q_OBJECT

private:
    // Filled once by initTestCase() and only read afterwards; the row at i describes the source at
    // i in the list.
    QList<Row> m_rows;

private slots:
    void initTestCase()
    {
        QFile file(QStringLiteral(":/referrer_test_data/referrer_sources.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        for (const QByteArray& line : file.readAll().split('\n')) {
            // A file that ends with a line break yields an empty last piece, which is skipped here
            // together with the lines that start with '#'.
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
            // A failed comparison leaves the function, so f[5] below is not reached with too few
            // columns. Empty columns survive the split and count, so a row without an id still has
            // six.
            QCOMPARE(f.size(), 6);
            m_rows.append({f[0], f[1], f[2], f[3], f[4].toInt(), f[5]});
        }
    }

    // Runs first: nothing has built the table yet.
    void firstUseOnSeveralThreadsBuildsOneTable()
    {
        // The warm-up, the two threads and this thread may all ask for the table at about the same
        // time; the addresses compared below show whether they got the same object.
        parser::warmUp();
        const ReferrerSourceList* seen[2] = {};
        // Each thread writes its own element of the array, and this thread reads both only after
        // the joins, so no lock is needed.
        std::thread a([&]() { seen[0] = &ReferrerSourceList::instance(); });
        std::thread b([&]() { seen[1] = &ReferrerSourceList::instance(); });
        a.join();
        b.join();
        const ReferrerSourceList* mine = &ReferrerSourceList::instance();
        QCOMPARE(seen[0], mine);
        QCOMPARE(seen[1], mine);
        // Adding or removing a source row means changing this number as well as the test data.
        QCOMPARE(mine->sources().size(), qsizetype(480));
        // Tasks still running in the global pool are finished before the next test starts.
        QThreadPool::globalInstance()->waitForDone();
    }

    void everyRowIsItsSampleFirstMatch()
    {
        const ReferrerSourceList& list = ReferrerSourceList::instance();
        // Checked first because the loop uses the same index for both lists.
        QCOMPARE(list.sources().size(), m_rows.size());
        for (int i = 0; i < m_rows.size(); ++i) {
            const Row& row = m_rows.at(i);
            const ReferrerSource& source = list.sources().at(i);
            QCOMPARE(source.id(), row.id);
            QCOMPARE(source.name(), row.name);
            QCOMPARE(source.category(), row.category);
            QVERIFY2(QRegExp(row.pattern).isValid(), qPrintable(row.pattern));
            // Match texts are lower case and patterns are matched case-sensitively, so a capital
            // letter in a pattern could never match. Escapes such as "\S" are taken out before the
            // check, since their capital is part of the notation.
            QString unescaped = row.pattern;
            unescaped.remove(QRegularExpression(QStringLiteral(R"(\\[A-Za-z])")));
            QVERIFY2(unescaped == unescaped.toLower(), qPrintable(row.pattern));
            // Empty key text splits into one empty key, not into an empty list.
            QCOMPARE(source.queryKeys(), row.keys.split(QLatin1Char('|')));
            // The result must be this very object, not just one with the same name, so a sample
            // that an earlier row also matches makes the test fail. The message counts rows from 1
            // and shows 0 when nothing matched.
            const ReferrerSource* found = list.findByHost(row.sample);
            QVERIFY2(found == &source, qPrintable(QStringLiteral("%1 (row %2) matched by row %3").arg(row.sample).arg(i + 1).arg(found ? found - list.sources().data() + 1 : 0)));
        }
    }

    // The index in front of the scan gives the scan's own answer.
    void indexedLookupEqualsTheLinearScan()
    {
        const ReferrerSourceList& list = ReferrerSourceList::instance();
        QStringList texts = {QString(), QStringLiteral("example.org"), QStringLiteral("www.google.com/aclk"),
                             QStringLiteral("www.google.com/servicelogin"), QStringLiteral("a.b.c/d.e")};
        // Four variants of each sample put text before it, add a path behind it, move it behind
        // another host and cut its first character. They upset anchors and literal runs, where an
        // index could drop a row that the scan accepts.
        for (const Row& row : std::as_const(m_rows)) {
            texts << QStringLiteral("x.") + row.sample << row.sample + QStringLiteral("/path.html")
                  << QStringLiteral("evil.org/") + row.sample << row.sample.mid(1);
        }
        for (const QString& text : std::as_const(texts))
            QVERIFY2(list.findByHost(text) == list.findByHostLinearly(text), qPrintable(text));
    }

    // A row searched for without its leading optional groups finds the texts
    // that its whole pattern finds, and no others.
    void searchedPatternsFindWhatTheirRowsFind()
    {
        const ReferrerSourceList& list = ReferrerSourceList::instance();
        // The texts with a space matter because "\S+" cannot cross one: in "a b.mail.yahoo.co.jp"
        // an optional "(\S+\.)?" can take "b." but nothing before it.
        QStringList texts = {QString(), QStringLiteral("mail.live.com"), QStringLiteral(".mail.live.com"),
                             QStringLiteral("a b.mail.yahoo.co.jp"), QStringLiteral("mail.live.co m")};
        for (const Row& row : std::as_const(m_rows)) {
            texts << row.sample << QStringLiteral("x.") + row.sample << QStringLiteral("x y/") + row.sample
                  << row.sample.mid(1) << row.sample.chopped(1);
        }
        int changed = 0;
        for (int i = 0; i < m_rows.size(); ++i) {
            const QString& pattern = m_rows.at(i).pattern;
            // When nothing was removed, both sides would search for the same pattern, so such rows
            // are left out.
            if (ReferrerSource::searchedPattern(pattern) == pattern)
                continue;
            ++changed;
            // Compiled from the test data with its leading groups intact, as the reference for
            // matches(), which searches for the shortened pattern.
            const QRegExp whole(pattern);
            for (const QString& text : std::as_const(texts)) {
                QVERIFY2(list.sources().at(i).matches(text) == (whole.indexIn(text) >= 0),
                         qPrintable(pattern + QStringLiteral(" on ") + text));
            }
        }
        // Without this count the test would pass even if no pattern were shortened and nothing had
        // been compared.
        QCOMPARE(changed, 2);
    }

    void searchedPattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("searched");
        QTest::newRow("optional group") << R"((\S+\.)?mail\.live\.com)"
                                        << R"(mail\.live\.com)";
        QTest::newRow("two optional groups") << R"((a)?(b|c)?d)"
                                             << "d";
        // The parentheses inside the brackets are plain characters. The group closes at index 6,
        // so eight characters go and "y" remains.
        QTest::newRow("parenthesis in a class") << R"(([)(]x)?y)"
                                                << "y";
        // The escaped ")" at index 2 does not close the group; the one at index 4 does.
        QTest::newRow("escaped parenthesis") << R"((\)x)?y)"
                                             << "y";
        QTest::newRow("anchored") << R"(^(www\.)?(\S+\.)?facebook\.com)"
                                  << R"(^(www\.)?(\S+\.)?facebook\.com)";
        QTest::newRow("required group") << R"((a|b)c)"
                                        << R"((a|b)c)";
        // Only "?" is treated as optional here, so a group with "*" stays although it may be empty
        // too.
        QTest::newRow("group repeated") << R"((a)*c)"
                                        << R"((a)*c)";
        // Without the first group, "\1" would refer to nothing.
        QTest::newRow("back reference") << R"((a)?b\1)"
                                        << R"((a)?b\1)";
        // The last parenthesis closes nothing, so the pattern is invalid and comes back unchanged.
        QTest::newRow("invalid") << R"((a)?b))"
                                 << R"((a)?b))";
    }
    void searchedPattern()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, searched);
        QCOMPARE(ReferrerSource::searchedPattern(pattern), searched);
    }

    // Referrers that a search trying a pattern's optional run from every
    // start reads in quadratic time, at 512 bytes and at 4 KiB.
    void longReferrersStayLinear_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<QString>("suffix");
        // The long run has no dot before the slash, so a leading "(\S+\.)?" tried from each letter
        // would read the rest of the run every time.
        QTest::newRow("letters before a mail host") << "http://"
                                                    << "a"
                                                    << "/mail.live.com?q=x";
        QTest::newRow("letters before another mail host") << "http://"
                                                          << "a"
                                                          << "/mail.yahoo.com?q=x";
        // Every dot in the run is a possible end of the optional "(\S+\.)?" group, so there are
        // many places to try the host name.
        QTest::newRow("dotted words before a social host") << "http://www."
                                                           << "a."
                                                           << "/facebook.com?q=x";
        QTest::newRow("a long search host") << "http://www.google."
                                            << "a"
                                            << "/aclk/x?q=x";
    }

    void longReferrersStayLinear()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, repeated);
        QFETCH(QString, suffix);
        const auto referrer = [&](int factor) {
            // The prefix and suffix count towards the length, so factor 8 comes to at most the
            // examined maximum. The division rounds down, which leaves "a." one character short
            // when the room is odd.
            const qsizetype room = factor * parser::maxExaminedLength / 8 - prefix.size() - suffix.size();
            return prefix + repeated.repeated(room / repeated.size()) + suffix;
        };
        // A longer referrer would be cut by the parser, and the host name at its end would never
        // be examined.
        QVERIFY(referrer(8).size() <= parser::maxExaminedLength);
        const double ratio = growth_ratio::overEightfoldInput([&](int factor) { parser::parse(referrer(factor)); });
        QVERIFY2(ratio < growth_ratio::linearBound, qPrintable(QString::number(ratio)));
    }

    void requiredLiteral_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("literal");
        QTest::newRow("optional groups") << R"(^(www\.)?(\S+\.)?facebook\.com)"
                                         << "facebook.com";
        // The "\S+" ends the first run. "google." has seven characters and wins over "/aclk",
        // which has five because its last slash is optional.
        QTest::newRow("class and plus") << R"(^(www\.)?google\.\S+/aclk/?$)"
                                        << "google.";
        // The "?" makes the "e" before it optional, so the run stops at "abcd", and "f" alone is
        // shorter.
        QTest::newRow("optional char") << R"(abcde?f)"
                                       << "abcd";
        // A match contains one side or the other, so no run is common to all matches.
        QTest::newRow("top-level choice") << R"(abcdef|ghijkl)"
                                          << "";
        // A class is not a literal character, while an escaped dot is one and joins the words into
        // a single run.
        QTest::newRow("bracket class") << R"(^[a-z][a-z]\.search\.yahoo\.)"
                                       << ".search.yahoo.";
        // The count may be zero, so "x" is not required and splits the text into "abcd" and "yz".
        QTest::newRow("counted") << R"(abcdx{0,2}yz)"
                                 << "abcd";
    }
    void requiredLiteral()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, literal);
        QCOMPARE(HostPatternIndex::requiredLiteral(pattern), literal);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("referrer");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("iconPath");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("secure");
        const QString google = searchIcons + QStringLiteral("google.png");
        const QString googleSecure = searchIcons + QStringLiteral("google_secure.png");
        // The empty referrer has category 0, unlike a text that is merely not recognized, which
        // has 6. Neither gives a null result.
        QTest::newRow("empty") << "" << 0 << ""
                               << ""
                               << ""
                               << "" << false;
        QTest::newRow("bare word") << "hello" << 6 << ""
                                   << ""
                                   << ""
                                   << "" << false;
        QTest::newRow("unknown host") << "http://WWW.Example.org/p?q=x" << 6 << "www.example.org"
                                      << ""
                                      << ""
                                      << ""
                                      << false;
        QTest::newRow("unknown secure") << "HTTPS://www.example.org/" << 6 << "www.example.org"
                                        << ""
                                        << ""
                                        << ""
                                        << true;
        QTest::newRow("google") << "http://www.google.com/search?q=red+car" << 1 << "www.google.com"
                                << "Google"
                                << google << "red+car" << false;
        QTest::newRow("google secure") << "https://www.google.com/search?q=red%20car" << 1 << "www.google.com"
                                       << "Google" << googleSecure << "red car" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://WWW.GOOGLE.COM/search?q=x" << 1 << "www.google.com"
                                           << "Google" << googleSecure << "x" << true;
        // The scheme is plain http, yet the secure flag and the secure icon are expected.
        QTest::newRow("encrypted search over http")
            << "http://encrypted.google.com/search?q=x" << 1 << "encrypted.google.com"
            << "Google" << googleSecure
            << "x" << true;
        QTest::newRow("second google row") << "http://images.google.de/imgres?imgurl=pic" << 1 << "images.google.de"
                                           << "Google" << google << "pic" << false;
        QTest::newRow("cut at #") << "http://www.google.com#q=abc" << 1 << "www.google.com"
                                  << "Google" << google
                                  << "abc" << false;
        // The cut is at the '?', so the fragment belongs to the text before it and the query is
        // "q=abc".
        QTest::newRow("? after #") << "http://www.google.com/url#frag?q=abc" << 1 << "www.google.com"
                                   << "Google"
                                   << google << "abc" << false;
        QTest::newRow("key case") << "http://www.google.com/?Q=Abc" << 1 << "www.google.com"
                                  << "Google" << google
                                  << "abc" << false;
        // The order of the source's keys decides, not the order in the URL: "q" comes before
        // "as_q".
        QTest::newRow("key order") << "http://www.google.com/?as_q=one&q=two" << 1 << "www.google.com"
                                   << "Google"
                                   << google << "two" << false;
        QTest::newRow("empty value") << "http://www.google.com/?q=&q=two" << 1 << "www.google.com"
                                     << "Google"
                                     << google << "two" << false;
        QTest::newRow("encoded &") << "http://www.google.com/?q=a%26b" << 1 << "www.google.com"
                                   << "Google" << google
                                   << "a" << false;
        // The first decoding turns "%2526" into "%26", which does not split the query; the phrase
        // is decoded once more afterwards, which gives "&".
        QTest::newRow("doubly encoded &") << "http://www.google.com/?q=a%2526b" << 1 << "www.google.com"
                                          << "Google"
                                          << google << "a&b" << false;
        // The value is put in lower case while it is still "%41", so the "A" from the second
        // decoding stays a capital.
        QTest::newRow("second decoding keeps case") << "http://www.google.com/?q=%2541" << 1 << "www.google.com"
                                                    << "Google" << google << "A" << false;
        // A '#' behind the '?' is not a cut, so the fragment stays in the value.
        QTest::newRow("fragment in value") << "http://www.google.com/?q=abc#top" << 1 << "www.google.com"
                                           << "Google"
                                           << google << "abc#top" << false;
        QTest::newRow("ad click") << "http://www.google.de/aclk/?utm_term=shoes" << 3 << "www.google.de"
                                  << "Google Ads"
                                  << ":/referrer_http_header_parser/advertisement-icons/google_ads.png"
                                  << "shoes"
                                  << false;
        // Without '?' or '#' there is no match text, so the ad row cannot be found by its path;
        // the expected result is the plain Google source.
        QTest::newRow("ad path without query") << "http://www.google.de/aclk" << 1 << "www.google.de"
                                               << "Google"
                                               << google << "" << false;
        QTest::newRow("excluded sign-in") << "http://www.google.com/servicelogin/?x" << 6 << "www.google.com"
                                          << ""
                                          << ""
                                          << "" << false;
        QTest::newRow("excluded history") << "http://google.co.uk/history/find?q=x" << 6 << "google.co.uk"
                                          << ""
                                          << ""
                                          << "" << false;
        // The exclusion allows at most one slash after "servicelogin", so a longer path is an
        // ordinary Google referrer.
        QTest::newRow("path behind sign-in") << "http://www.google.com/servicelogin/x?q=y" << 1 << "www.google.com"
                                             << "Google" << google << "y" << false;
        // The source has neither id nor keys: the icon path ends in "/.png", and its one empty key
        // finds the part "=abc".
        QTest::newRow("no keys, no id") << "http://www.superinfo.com/?=abc" << 1 << "www.superinfo.com"
                                        << "Super Info" << searchIcons + QStringLiteral(".png") << "abc" << false;
        QTest::newRow("web mail before search") << "http://e.mail.ru/inbox?x=1" << 4 << "e.mail.ru"
                                                << "mail.ru"
                                                << ":/referrer_http_header_parser/mail-service-icons/mailru.png"
                                                << "" << false;
        QTest::newRow("bing under msn") << "http://search.msn.com/results?q=x" << 1 << "search.msn.com"
                                        << "Bing"
                                        << searchIcons + QStringLiteral("bing.png") << "x" << false;
        QTest::newRow("comcast top site") << "http://www.comcast.net/?q=x" << 5 << "www.comcast.net"
                                          << "Comcast"
                                          << ":/referrer_http_header_parser/top-site-icons/comcast.png"
                                          << ""
                                          << false;
        QTest::newRow("earthlink keys") << "http://websearch.earthlink.net/?searchquery=x" << 1
                                        << "websearch.earthlink.net"
                                        << "EarthLink Search"
                                        << searchIcons + QStringLiteral("earthlink.png") << "x" << false;
        QTest::newRow("facebook u") << "http://www.facebook.com/l.php?u=http%3A%2F%2Fa.b%2F" << 2
                                    << "www.facebook.com"
                                    << "Facebook"
                                    << ":/referrer_http_header_parser/social-network-icons/facebook.png"
                                    << "http://a.b/" << false;
    }
    void parse()
    {
        QFETCH(QString, referrer);
        QFETCH(int, category);
        QFETCH(QString, host);
        QFETCH(QString, name);
        QFETCH(QString, iconPath);
        QFETCH(QString, phrase);
        QFETCH(bool, secure);
        const ReferrerInfo info = parser::parse(referrer);
        QVERIFY(!info.isNull());
        QCOMPARE(info.category(), category);
        QCOMPARE(info.host(), host);
        QCOMPARE(info.name(), name);
        QCOMPARE(info.iconPath(), iconPath);
        QCOMPARE(info.searchPhrase(), phrase);
        QCOMPARE(info.isSecure(), secure);
        // A path that ends in "/.png" comes from a source without an id, for which no image is
        // loaded, so the icon is expected to be null although the path is not empty.
        const bool hasIcon = !iconPath.isEmpty() && !iconPath.endsWith(QLatin1String("/.png"));
        QCOMPARE(info.icon().isNull(), !hasIcon);
    }

    void longReferrerIsCut()
    {
        const QString start = QStringLiteral("http://www.google.com/search?q=");
        const ReferrerInfo info = parser::parse(start + QString(64 * 1024, QLatin1Char('a')));
        QCOMPARE(info.category(), int(SearchEngine));
        // The examined length includes everything before the value, so the phrase is shorter than
        // the maximum by the 31 characters of the start.
        QCOMPARE(info.searchPhrase().size(), parser::maxExaminedLength - start.size());
        // A host that lies beyond the cut is not looked at.
        QCOMPARE(parser::parse(QStringLiteral("http://") + QString(64 * 1024, QLatin1Char('a')) + QStringLiteral(".google.com/?q=x"))
                     .category(),
                 int(OtherSite));
    }

    void iconPathByNameAndHost()
    {
        // The text contains both "Google" and "Google Ads"; the expected path shows that the ad
        // row stands first in the table.
        QCOMPARE(parser::iconPathByName(QStringLiteral("came from GOOGLE ADS today")),
                 QStringLiteral(":/referrer_http_header_parser/advertisement-icons/google_ads.png"));
        // The name is searched as plain text, so "Yahoo!" matches with its punctuation, and the
        // mail service is the first row with a name found in it.
        QCOMPARE(parser::iconPathByName(QStringLiteral("a Yahoo! page")),
                 QStringLiteral(":/referrer_http_header_parser/mail-service-icons/mailyahoo.png"));
        QVERIFY(parser::iconPathByName(QStringLiteral("nothing known")).isNull());
        QCOMPARE(parser::iconPathByHost(QStringLiteral("www.google.com")), searchIcons + QStringLiteral("google.png"));
        // A host is taken as it is given: the patterns are lower case, so capitals find nothing.
        QVERIFY(parser::iconPathByHost(QStringLiteral("WWW.GOOGLE.COM")).isNull());
        // The exclusions apply to this lookup too, not only to whole referrers.
        QVERIFY(parser::iconPathByHost(QStringLiteral("www.google.com/servicelogin")).isNull());
    }

    void everyIconLoads()
    {
        const ReferrerSourceList& list = ReferrerSourceList::instance();
        QSet<QString> paths;
        for (const ReferrerSource& source : list.sources()) {
            if (source.id().isEmpty()) {
                QVERIFY(source.icon().isNull());
                continue;
            }
            // The file size follows the DPI that the list was built with: 16 pixels a side at
            // ratio 1 and 32 at ratio 2.
            QVERIFY2(source.icon().size() == QSize(16, 16) * list.iconDpi().devicePixelRatio(),
                     qPrintable(source.iconPath()));
            paths.insert(source.iconPath());
        }
        // Far fewer paths than the 480 rows, because rows with the same id and category share an
        // icon and those without an id are skipped. A new icon changes this number.
        QCOMPARE(paths.size(), 397);
        QVERIFY(!list.secureGoogle().icon().isNull());
        QCOMPARE(list.secureGoogle().iconPath(), searchIcons + QStringLiteral("google_secure.png"));
    }

    // Contact sheets of every icon at twice its size, on light and dark.
    void writeContactSheets()
    {
        QStringList paths;
        for (const ReferrerSource& source : ReferrerSourceList::instance().sources()) {
            // A list with a lookup, not a set, keeps the icons in table order, so the sheets look
            // the same in every run.
            if (!source.id().isEmpty() && !paths.contains(source.iconPath()))
                paths.append(source.iconPath());
        }
        paths.append(searchIcons + QStringLiteral("google_secure.png"));
        const int columns = 25;
        const int cell = 40;
        for (bool dark : {false, true}) {
            // The row count is rounded up: 398 paths in 25 columns need (398 + 24) / 25 = 16 rows,
            // which makes a sheet of 1000 by 640 pixels.
            QImage sheet(columns * cell, int((paths.size() + columns - 1) / columns) * cell, QImage::Format_ARGB32);
            sheet.fill(dark ? QColor(0x20, 0x21, 0x24) : QColor(Qt::white));
            QPainter painter(&sheet);
            for (int i = 0; i < paths.size(); ++i) {
                QString big = paths.at(i);
                // The marker goes before the four characters of ".png", so "bing.png" becomes
                // "bing-@2x.png".
                big.insert(big.size() - 4, QStringLiteral("-@2x"));
                QImage icon(big);
                // Qt reads "@2x" before the extension as a device pixel ratio of 2.
                icon.setDevicePixelRatio(1);
                // A file that is missing gives a null image of size 0 by 0 and fails here with its
                // path.
                QVERIFY2(icon.size() == QSize(32, 32), qPrintable(big));
                // An offset of 4 centres the 32 pixel icon in its 40 pixel cell.
                painter.drawImage((i % columns) * cell + 4, (i / columns) * cell + 4, icon);
            }
            // The painter has to be finished with the image before the sheet is saved.
            painter.end();
            const QString path = Screenshots::pngPath(dark ? QStringLiteral("referrer_icons_dark")
                                                           : QStringLiteral("referrer_icons_light"));
            QVERIFY(!path.isEmpty());
            QVERIFY(sheet.save(path));
        }
    }
};

} // namespace tst_referrer_http_header_parser_cpp

OC_TEST_GUI_MAIN(tst_referrer_http_header_parser_cpp::TestReferrerHttpHeaderParser)

#include "tst_ReferrerHttpHeaderParser.moc"
